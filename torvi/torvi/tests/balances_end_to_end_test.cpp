// The money side of the client's account window against the test broker: trader02 signs
// on, the balance pane beside the account's tabs shows B1's HK futures balance, and the
// OPEN POSITION tab lists the long HSIF4 lot B1 carried over from the previous day, follows
// a filled buy and the market's steps, and closes the position.
#include <gtest/gtest.h>

#include <cfloat>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <boost/make_shared.hpp>

#include "account/account_document.h"
#include "account/account_exports.h"
#include "account/account_frame_panes.h"
#include "account/account_frames.h"
#include "account/accountdoc_pane.h"
#include "account/positions/account_balance_dock_pane.h"
#include "account/positions/position_main_view.h"
#include "account/positions/position_summary_view.h"
#include "common_api/i_master.h"
#include "common_api/symbol_position_detail.h"
#include "common_api/symbol_position_summary.h"
#include "testsupport/pump_for_testing.h"
#include "testsupport/torvi_app_fixture.h"
#include "torvi/mainfrm.h"
#include "win32/code_page.h"
#include "win32/modal_responder.h"
#include "win32/ui_test_hooks.h"

namespace torvi_test {
namespace {

class BalancesEndToEndTest : public TorviAppTest {
 protected:
  BalancesEndToEndTest() {
    UseProgramAccountHooks();
    scoped_hooks_.reset();
    scoped_hooks_ = std::make_unique<ScopedModuleHooksForTesting>(hooks_);
  }

  CAccountdocPane* AccountPane() {
    return DYNAMIC_DOWNCAST(CAccountdocPane, Frame()->GetDockingManager()->FindPaneByID(41011, TRUE));
  }
  // The client's position tab once the account window is up, or null.
  CPositionMainView* PositionTab() {
    CAccountdocPane* pane = AccountPane();
    CAccountDocument* document = pane != nullptr ? pane->GetAccountDocument() : nullptr;
    return document != nullptr ? dynamic_cast<CPositionMainView*>(document->GetPosMainView()) : nullptr;
  }
};

// The futures summary of `symbol` in the tab, or null.
PositionSummaryPtr FuturesSummary(CPositionSummaryView& view, const std::string& symbol) {
  for (const PositionSummaryPtr& summary : view.GetGroup(CPositionSummaryView::kFuturesGroup)) {
    if (summary->get_symbol() == symbol) return summary;
  }
  return nullptr;
}

TEST_F(BalancesEndToEndTest, TheBalancePaneShowsB1sFuturesFiguresAndThePositionTabItsPreviousLot) {
  ASSERT_TRUE(Start());
  win32::PumpUntilIdleForTesting();
  CAccountdocPane* pane = AccountPane();
  ASSERT_NE(nullptr, pane);
  auto* frame = DYNAMIC_DOWNCAST(CAccountClientMainFrame, ModuleHooks().account_document_window(*pane));
  ASSERT_NE(nullptr, frame);
  ASSERT_NE(nullptr, frame->GetAccountPanes());
  auto* balance = DYNAMIC_DOWNCAST(CAccountBlanceDockPane, &frame->GetAccountPanes()->BalancePane());
  ASSERT_NE(nullptr, balance);

  // The HK futures column holds B1's balance from the broker: its handling AE, its period and
  // its control level.
  EXPECT_TRUE(testsupport::PumpUntil([&] { return balance->GetCellText(21, 1) == CString(u"AE01"); }));
  EXPECT_TRUE(balance->GetCellText(10, 1) == CString(u"Overnight"));
  EXPECT_TRUE(balance->GetCellText(18, 1) == CString(u"STD"));

  ASSERT_NE(nullptr, pane->GetAccountDocument());
  auto* positions = dynamic_cast<CPositionMainView*>(pane->GetAccountDocument()->GetPosMainView());
  ASSERT_NE(nullptr, positions);
  EXPECT_EQ(&positions->GetHub(), balance->GetPositionControl());
  CPositionSummaryView* summaries = positions->GetSummaryView();
  ASSERT_NE(nullptr, summaries);
  ASSERT_TRUE(testsupport::PumpUntil([&] { return FuturesSummary(*summaries, "HSIF4") != nullptr; }));
  const PositionSummaryPtr held = FuturesSummary(*summaries, "HSIF4");
  EXPECT_EQ(1, held->get_pre_net_qty());
  EXPECT_EQ(1, held->get_net_qty());
  auto lots = boost::make_shared<SymbolPositionSummary::DetailList>();
  held->GetPositionDetail(lots);
  ASSERT_EQ(1u, lots->size()) << "the previous day's lot";
  EXPECT_EQ("P0000001", (*lots)[0]->get_order_no());
  EXPECT_EQ("20240129", (*lots)[0]->get_trade_date());

  EXPECT_EQ(0, CloseAndRun());
  EndApplication();
}

// Whether a summary has the market's price: DBL_MAX stands for none yet.
bool Priced(const PositionSummaryPtr& summary) {
  return summary != nullptr && summary->get_market_price() > 0 && summary->get_market_price() != DBL_MAX;
}

// The lots of a summary, in the order the summary keeps them.
std::vector<boost::shared_ptr<const SymbolPositionDetail>> LotsOf(const SymbolPositionSummary& summary) {
  auto lots = boost::make_shared<SymbolPositionSummary::DetailList>();
  summary.GetPositionDetail(lots);
  return std::vector<boost::shared_ptr<const SymbolPositionDetail>>(lots->begin(), lots->end());
}

// trader02 buys 2 HSIF4 above the market, which fills at once: the tab's row adds the two
// to the carried lot. The market's next steps move its profit and loss. Close, confirmed,
// sells the net at the market and the row ends flat.
TEST_F(BalancesEndToEndTest, ABuyFillsIntoThePositionTabThePriceStepsMoveItsPLAndCloseLeavesItFlat) {
  ASSERT_TRUE(Start());
  win32::PumpUntilIdleForTesting();
  ASSERT_TRUE(testsupport::PumpUntil([&] { return PositionTab() != nullptr && PositionTab()->GetSummaryView(); }));
  CPositionMainView* positions = PositionTab();
  CPositionSummaryView& summaries = *positions->GetSummaryView();
  PositionSummaryPtr held;
  ASSERT_TRUE(testsupport::PumpUntil([&] {
    held = FuturesSummary(summaries, "HSIF4");
    return Priced(held);
  })) << "the carried lot, valued at the market";
  ASSERT_EQ(1, held->get_net_qty());

  IMaster* master = AccountModule::GetMaster();
  ASSERT_NE(nullptr, master);
  master->EnterOrder(u"B1", u"HSIF4", 0, held->get_market_price() + 50, 2, 1, 0, 0, CString());
  ASSERT_TRUE(testsupport::PumpUntil([&] {
    held = FuturesSummary(summaries, "HSIF4");
    return held != nullptr && held->get_net_qty() == 3;
  })) << "the fill reached the tab; net "
      << (held ? held->get_net_qty() : -1);
  EXPECT_EQ(2, held->get_long_qty()) << "today's long";
  EXPECT_EQ(1, held->get_pre_net_qty());
  ASSERT_TRUE(testsupport::PumpUntil([&] {
    held = FuturesSummary(summaries, "HSIF4");
    int quantity = 0;
    for (const auto& lot : LotsOf(*held)) quantity += lot->get_order_qty();
    return Priced(held) && LotsOf(*held).size() >= 2 && quantity == 3;
  })) << "the carried lot and the new fill, 3 in all";
  EXPECT_EQ("P0000001", LotsOf(*held).front()->get_order_no()) << "the carried lot first";

  // The market steps until the position's profit and loss is another. A step may leave the
  // symbol where it was (the walk stays put one time in three), so the market steps again
  // while the change has not come; one that comes late is still seen at the next wait.
  const double before = held->get_floating_profit_loss();
  bool moved = false;
  for (int step = 0; step < 20 && !moved; ++step) {
    broker_.server().StepPrices();
    moved = testsupport::PumpUntil(
        [&] {
          const PositionSummaryPtr now = FuturesSummary(summaries, "HSIF4");
          return Priced(now) && now->get_floating_profit_loss() != before;
        },
        std::chrono::milliseconds(5000));
  }
  EXPECT_TRUE(moved) << "the profit and loss follows the market";

  // Close, as a person presses it with the row selected; the confirmation is answered OK.
  // The broker pushes the futures position to each of the account's futures currency modes,
  // and the market's prices reach the mode that registered for them last: the person selects
  // the row that shows the market price.
  int row = -1;
  ASSERT_TRUE(testsupport::PumpUntil([&] {
    row = -1;
    for (int r = 0; r < summaries.GetGrid().GetItemCount() && row < 0; ++r) {
      const PositionSummaryPtr at = summaries.GetRowAt(r);
      if (at && at->get_symbol() == "HSIF4" && Priced(at)) row = r;
    }
    return row >= 0;
  })) << "a row shows the market price";
  summaries.GetGrid().SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  summaries.SelectRow(row);
  win32::PumpUntilIdleForTesting();
  std::vector<std::string> asked;
  win32::testing::ScopedModalResponder responder([&](const win32::ModalRequest& request) {
    asked.push_back(win32::Utf16ToUtf8(request.caption + u" " + request.text));
    return win32::ModalReply::End(IDOK);
  });
  CWnd* close = positions->GetDlgItem(CPositionMainView::kCloseButton);
  ASSERT_NE(nullptr, close);
  EXPECT_TRUE(close->IsWindowEnabled()) << "a held row enables Close";
  positions->SendMessage(WM_COMMAND, MAKEWPARAM(CPositionMainView::kCloseButton, BN_CLICKED),
                         reinterpret_cast<LPARAM>(close->GetSafeHwnd()));
  EXPECT_FALSE(asked.empty()) << "the close was confirmed";
  EXPECT_TRUE(testsupport::PumpUntil([&] {
    for (const PositionSummaryPtr& summary : summaries.GetGroup(CPositionSummaryView::kFuturesGroup)) {
      if (summary->get_symbol() == "HSIF4" && summary->get_net_qty() != 0) return false;
    }
    return true;
  })) << "the closing sale filled and the row is flat; asked: "
      << testing::PrintToString(asked) << ", net "
      << (FuturesSummary(summaries, "HSIF4") ? FuturesSummary(summaries, "HSIF4")->get_net_qty() : 0);

  EXPECT_EQ(0, CloseAndRun());
  EndApplication();
}

}  // namespace
}  // namespace torvi_test
