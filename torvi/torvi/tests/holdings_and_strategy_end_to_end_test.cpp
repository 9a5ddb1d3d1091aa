// The client's STOCK HOLDING and strategy position tabs against the test broker: trader02
// signs on with B1 trading stock options and of strategy type 1. The holding tab lists the
// broker's holdings over the client's instrument vouchers and follows a holdings push; the
// strategy tab lists B1's positions, splits the one of 10 through the split dialog, moves a
// position by its Strategy cell's pick list, and SUMMARY shows one row per strategy.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "account/account_document.h"
#include "account/accountdoc_pane.h"
#include "account/instrument_voucher/client_instrument_voucher_view.h"
#include "account/positions/stock_holding_view.h"
#include "account/strategy/strategy_cell.h"
#include "account/strategy/strategy_position_summary_view.h"
#include "account/strategy/strategy_position_view.h"
#include "testbroker/broker_server.h"
#include "testbroker/reply_document.h"
#include "testbroker/switchboard.h"
#include "testsupport/pump_for_testing.h"
#include "testsupport/torvi_app_fixture.h"
#include "torvi/mainfrm.h"
#include "ui/widgets/list_popup.h"
#include "win32/code_page.h"
#include "win32/listview.h"
#include "win32/modal_responder.h"
#include "win32/ui_test_hooks.h"

namespace torvi_test {
namespace {

using View = CStrategyPositionView;

std::string Text(const CString& text) { return win32::Utf16ToUtf8(text.GetString()); }

void ClickCentreOf(HWND window) {
  RECT client{};
  ::GetClientRect(window, &client);
  win32::ClickForTesting(window, POINT{client.right / 2, client.bottom / 2});
}

class HoldingsAndStrategyEndToEndTest : public TorviAppTest {
 protected:
  HoldingsAndStrategyEndToEndTest() {
    broker_.Stop();
    for (testbroker::SeedAccount& account : broker_.seed().accounts) {
      if (account.id != "B1") continue;
      account.entitlements |= 2;
      account.information["GFIO"] = {{{"StrategyType", 1}}};
    }
    broker_.Start();
    UseProgramAccountHooks();
    scoped_hooks_.reset();
    scoped_hooks_ = std::make_unique<ScopedModuleHooksForTesting>(hooks_);
  }

  CAccountDocument* Document() {
    auto* pane = DYNAMIC_DOWNCAST(CAccountdocPane, Frame()->GetDockingManager()->FindPaneByID(41011, TRUE));
    return pane != nullptr ? pane->GetAccountDocument() : nullptr;
  }
  template <class ViewClass>
  ViewClass* Tab() {
    CAccountDocument* document = Document();
    return document != nullptr ? dynamic_cast<ViewClass*>(document->GetView(RUNTIME_CLASS(ViewClass))) : nullptr;
  }
  static std::vector<std::string> Rows(CListCtrl& list, std::vector<int> columns) {
    std::vector<std::string> rows;
    for (int row = 0; row < list.GetItemCount(); ++row) {
      std::string line;
      for (int column : columns) line += (line.empty() ? "" : "|") + Text(list.GetItemText(row, column));
      rows.push_back(line);
    }
    return rows;
  }
  // The strategy tab's rows as "SKey qty/strategy", in list order, sorted for comparison.
  static std::vector<std::string> Positions(CStrategyPositionView& tab) {
    std::vector<std::string> rows = Rows(tab.GetListForTesting(), {2, View::kQtyColumn, View::kStrategyColumn});
    std::sort(rows.begin(), rows.end());
    return rows;
  }
  static int RowOf(CStrategyPositionView& tab, const char* skey) {
    CListCtrl& list = tab.GetListForTesting();
    for (int row = 0; row < list.GetItemCount(); ++row) {
      if (Text(list.GetItemText(row, 2)) == skey) return row;
    }
    return -1;
  }
  static void Reflush(CStrategyPositionView& tab) {
    tab.SendMessage(WM_COMMAND, MAKEWPARAM(View::kRefreshButton, BN_CLICKED),
                    reinterpret_cast<LPARAM>(tab.GetDlgItem(View::kRefreshButton)->GetSafeHwnd()));
  }
};

TEST_F(HoldingsAndStrategyEndToEndTest, TheHoldingTabShowsTheBrokersHoldingsOverTheVouchersAndFollowsAPush) {
  ASSERT_TRUE(Start());
  win32::PumpUntilIdleForTesting();
  ASSERT_TRUE(testsupport::PumpUntil([&] { return Tab<CStockHoldingView>() != nullptr; }));
  CStockHoldingView& holdings = *Tab<CStockHoldingView>();
  CMultipurposeGridListCtrl& list = holdings.GetListForTesting();
  const std::vector<int> columns = {1, 5, 6, 7};
  ASSERT_TRUE(testsupport::PumpUntil([&] { return list.GetItemCount() == 2; }));
  // Remained is Total less Covered.
  EXPECT_EQ((std::vector<std::string>{"TCH|2,000|500|1,500", "XYZ|300|0|300"}), Rows(list, columns));
  auto* page = dynamic_cast<StockHodingFrameView*>(holdings.GetParentFrame()->GetParent());
  ASSERT_NE(nullptr, page);
  EXPECT_NE(nullptr, dynamic_cast<ClientInstrumentVoucherView*>(page->GetInnerFrame()->GetSplitter().GetPane(1, 0)))
      << "the client's instrument vouchers below";

  testbroker::AnswerElement push("ANSWER", "CLIENT_STOCKHOLDING_PUSH");
  push.Set("AccountID", "B1").Set("Action", 1);
  push.AddChild("SUMMARY").AddChild("R").Set("SymbolClass", "TCH").Set("HoldShare", 2000).Set("CoverShare", 1200);
  EXPECT_EQ(1, broker_.server().Push(testbroker::BrokerPort::kTrade, testbroker::PushTarget::Login("trader02"), push));
  EXPECT_TRUE(testsupport::PumpUntil([&] {
    return Rows(list, columns) == std::vector<std::string>{"TCH|2,000|1,200|800"};
  })) << testing::PrintToString(Rows(list, columns));

  EXPECT_EQ(0, CloseAndRun());
  EndApplication();
}

TEST_F(HoldingsAndStrategyEndToEndTest, ThePositionOf10IsSplitAPickMovesAPositionAndTheSummaryHasAStrategyARow) {
  ASSERT_TRUE(Start());
  win32::PumpUntilIdleForTesting();
  ASSERT_TRUE(testsupport::PumpUntil([&] { return Tab<CStrategyPositionView>() != nullptr; }));
  CStrategyPositionView& tab = *Tab<CStrategyPositionView>();
  ASSERT_TRUE(testsupport::PumpUntil([&] { return tab.GetListForTesting().GetItemCount() == 3; }));
  EXPECT_EQ((std::vector<std::string>{"B1-S1|1|0", "B1-S2|2|1", "B1-S3|10|2"}), Positions(tab));

  // Split Qty on the position of 10, typed as a person types it.
  tab.GetListForTesting().SetSelectionMark(RowOf(tab, "B1-S3"));
  {
    win32::testing::ScopedModalResponder responder([&](const win32::ModalRequest& request) {
      if (request.kind != win32::ModalKind::kWindow) return win32::ModalReply::End(IDOK);
      std::vector<HWND> edits;
      for (HWND child = ::GetWindow(request.window, GW_CHILD); child != nullptr;
           child = ::GetWindow(child, GW_HWNDNEXT)) {
        WCHAR name[16] = {};
        ::GetClassNameW(child, name, 16);
        if (std::u16string(u"Edit") == name) edits.push_back(child);
      }
      const char16_t* inputs[] = {u"4", u"6", u"1", u"2"};
      for (std::size_t index = 0; index < edits.size() && index < 4; ++index) {
        ClickCentreOf(edits[index]);
        win32::KeyPressForTesting(VK_END);
        win32::KeyPressForTesting(VK_BACK);
        win32::TypeTextForTesting(inputs[index]);
      }
      ClickCentreOf(::GetDlgItem(request.window, IDOK));
      return win32::ModalReply::Drive();
    });
    tab.OnSplitQty();
    ASSERT_EQ(1u, responder.requests().size());
  }
  // The split is on its way; Reflush then lists the broker's book.
  ASSERT_TRUE(testsupport::PumpUntil([&] {
    if (tab.GetRefreshButtonForTesting().IsWindowEnabled()) Reflush(tab);
    return Positions(tab) == std::vector<std::string>{"B1-S1|1|0", "B1-S2|2|1", "B1-S3-1|4|1", "B1-S3-2|6|2"};
  })) << testing::PrintToString(Positions(tab));
  // A Reflush pressed on the last pass may still have its answer to come, which lists the
  // rows again and closes an open pick list: the pick waits until none is under way.
  ASSERT_TRUE(testsupport::PumpUntil([&] {
    return tab.GetRefreshButtonForTesting().IsWindowEnabled() &&
           Positions(tab) == std::vector<std::string>{"B1-S1|1|0", "B1-S2|2|1", "B1-S3-1|4|1", "B1-S3-2|6|2"};
  }));
  win32::PumpUntilIdleForTesting();

  // Pick 2 in the Strategy cell of the position of 1.
  CMultipurposeGridListCtrl& list = tab.GetListForTesting();
  const int row = RowOf(tab, "B1-S1");
  CRect cell;
  list.GetCellRect(row, View::kStrategyColumn, LVIR_BOUNDS, cell);
  list.Scroll(CSize(cell.left - 200, 0));
  win32::PumpUntilIdleForTesting();
  list.GetCellRect(row, View::kStrategyColumn, LVIR_BOUNDS, cell);
  win32::ClickForTesting(list.GetSafeHwnd(), cell.CenterPoint());
  win32::PumpUntilIdleForTesting();
  CListPopup* popup = tab.GetStrategyCell()->GetPopup();
  ASSERT_TRUE(popup != nullptr && popup->IsWindowVisible());
  for (int item = 0; item < popup->GetRowCount(); ++item) {
    if (popup->GetRowText(item) != CString(u"2")) continue;
    CRect place;
    popup->GetList().GetItemRect(item, &place, LVIR_BOUNDS);
    win32::ClickForTesting(popup->GetList().GetSafeHwnd(), place.CenterPoint());
  }
  win32::PumpUntilIdleForTesting();
  // The broker's book, as Reflush lists it, has the position under strategy 2.
  ASSERT_TRUE(testsupport::PumpUntil([&] {
    if (tab.GetRefreshButtonForTesting().IsWindowEnabled()) Reflush(tab);
    return Positions(tab) == std::vector<std::string>{"B1-S1|1|2", "B1-S2|2|1", "B1-S3-1|4|1", "B1-S3-2|6|2"};
  })) << testing::PrintToString(Positions(tab));

  tab.OnClickButtonSummary();
  CStrategySummaryDlg* summary = tab.GetSummaryDialog();
  ASSERT_NE(nullptr, summary);
  EXPECT_TRUE(testsupport::PumpUntil([&] {
    return Rows(summary->GetListForTesting(), {1}) == std::vector<std::string>{"1", "2"};
  })) << testing::PrintToString(Rows(summary->GetListForTesting(), {1}));

  EXPECT_EQ(0, CloseAndRun());
  EndApplication();
}

}  // namespace
}  // namespace torvi_test
