// The money side of the client's account window against the test broker: trader02 signs
// on, the balance pane beside the account's tabs shows B1's HK futures balance, and the
// OPEN POSITION tab lists the long HSIF4 lot B1 carried over from the previous day.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <boost/make_shared.hpp>

#include "account/account_document.h"
#include "account/account_frame_panes.h"
#include "account/account_frames.h"
#include "account/accountdoc_pane.h"
#include "account/positions/account_balance_dock_pane.h"
#include "account/positions/position_main_view.h"
#include "account/positions/position_summary_view.h"
#include "common_api/symbol_position_detail.h"
#include "common_api/symbol_position_summary.h"
#include "testsupport/pump_for_testing.h"
#include "testsupport/torvi_app_fixture.h"
#include "torvi/mainfrm.h"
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

}  // namespace
}  // namespace torvi_test
