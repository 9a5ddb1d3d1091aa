// The monitoring panes end to end: the account executive signs on to the test broker with a
// stored pane list that holds the margin call monitor and the online open positions, and
// uses them as a person does: the three account types converted at the pushed rates, F5,
// the CSV export, the margin call report from a row's menu, open positions of both markets
// filtered by type and side, and the account pane brought forward by an ACCOUNT ID click;
// the company position's sums of the seed per class and symbol, with a node the person
// opened still open after F5; and the audit trail's entries of an order trader02 created,
// amended and cancelled, filtered by its account.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "base/wall_clock_for_testing.h"
#include "monitor/audit_trail_pane.h"
#include "monitor/company_position.h"
#include "monitor/margin_call_list_ctrl.h"
#include "monitor/margin_call_monitor.h"
#include "monitor/margin_call_view.h"
#include "monitor/online_open_position_pane.h"
#include "testsupport/monitoring_pane_fixture.h"
#include "testsupport/pump_for_testing.h"
#include "testsupport/record_text_for_testing.h"
#include "testsupport/torvi_app_fixture.h"
#include "torvi/mainfrm.h"
#include "torvi/torvi.h"
#include "torvi/workspace_state.h"
#include "torviapi/requests/order_entry_requests.h"
#include "win32/controls.h"
#include "win32/listview.h"
#include "win32/ui_test_hooks.h"

namespace torvi_test {
namespace {

constexpr UINT kMonitorId = 32930;
constexpr UINT kOpenPositionId = 32919;
constexpr UINT kAuditTrailId = 32941;
constexpr UINT kCompanyPositionId = 32942;

class MonitoringEndToEndTest : public TorviAppTest {
 protected:
  MonitoringEndToEndTest() : TorviAppTest(Device::kRegistered, User::kAccountExecutive) {
    UseProgramFrameHooks();
    hooks_.create_client_account_pane = [](CMainFrame& frame, const CString& caption) {
      return MakeStandInAccountPane(frame, caption);
    };
    scoped_hooks_.reset();
    scoped_hooks_ = std::make_unique<ScopedModuleHooksForTesting>(hooks_);
    // The person picks the first of the executive's accounts the sign-on lists (OK), and
    // answers what the test says after that.
    dialog_answer_ = [this](const win32::ModalRequest& request) {
      if (request.kind == win32::ModalKind::kWindow && request.window != nullptr && !signed_on_) {
        ::PostMessageW(request.window, WM_COMMAND, IDOK, 0);
        return win32::ModalReply::Drive();
      }
      return answer_ ? answer_(request) : win32::ModalReply::End(IDCANCEL);
    };
  }

  template <class Pane>
  Pane* PaneOf(UINT id) {
    return dynamic_cast<Pane*>(Frame()->FindPaneByID(id));
  }
  // The program's run with the panes made and its pane list stored, then a start that
  // brings them back from it.
  void StartWithStoredPanes(const std::vector<std::pair<CRuntimeClass*, UINT>>& panes = {
                                {RUNTIME_CLASS(CMarginCallMonitor), kMonitorId},
                                {RUNTIME_CLASS(COnlineOpenPositionPane), kOpenPositionId}}) {
    ASSERT_TRUE(Start());
    win32::PumpUntilIdleForTesting();
    for (const auto& [pane_class, id] : panes) {
      ASSERT_NE(Frame()->CreatePaneByClass(pane_class, id, id, 129, 0), nullptr) << pane_class->m_lpszClassName;
    }
    ASSERT_TRUE(CWorkspaceState(Frame(), Frame()->GetDockingManager()).SavePaneList());
    EndWithoutAsking();
    dialogs_.clear();
    ASSERT_TRUE(Start());
    win32::PumpUntilIdleForTesting();
    signed_on_ = true;
  }

  bool signed_on_ = false;
  std::function<win32::ModalReply(const win32::ModalRequest&)> answer_;
};

TEST_F(MonitoringEndToEndTest, TheAccountExecutiveUsesBothPanesBroughtBackFromTheStoredPaneList) {
  ASSERT_EQ(broker_.server().RunControlLine("push-rates-on-registration on"), "push-rates-on-registration: on");
  for (const char* line :
       {"open-position AB01 HSIF4 B 2 17200 2024-01-15", "open-position AB02 HSI16400CF S 3 180 2024-01-16",
        "open-position AB03 CME\\NQ\\2403 S 1 17400.25 2024-01-18"}) {
    ASSERT_EQ(broker_.server().RunControlLine(line).rfind("open-position: ", 0), 0u) << line;
  }
  StartWithStoredPanes();
  auto* monitor = PaneOf<CMarginCallMonitor>(kMonitorId);
  auto* positions = PaneOf<COnlineOpenPositionPane>(kOpenPositionId);
  ASSERT_NE(monitor, nullptr) << "the monitor from the stored pane list";
  ASSERT_NE(positions, nullptr) << "the open positions from the stored pane list";
  // Room for the rows, as a person makes it.
  for (CWnd* pane : {static_cast<CWnd*>(monitor), static_cast<CWnd*>(positions)}) {
    CWnd* floating = pane->GetParent();
    ASSERT_NE(floating, nullptr);
    floating->SetWindowPos(nullptr, 0, 0, 1200, 640, SWP_NOMOVE | SWP_NOZORDER);
  }
  win32::PumpUntilIdleForTesting();

  // The three account types, converted at the pushed rates, with their totals.
  const auto loaded = [monitor] {
    for (int row = 0; row < 3; ++row) {
      if (monitor->GetView(row)->GetList().GetItemCount() == 0) return false;
    }
    return true;
  };
  ASSERT_TRUE(testsupport::PumpUntil(loaded));
  AccountMarginCallMonitorView& futures = *monitor->GetView(0);
  const auto row = futures.GetGridMode().GetItemAt(0);
  ASSERT_TRUE(row);
  const testbroker::SeedAccount* account = broker_.seed().FindAccount(row->GetAccountID());
  ASSERT_NE(account, nullptr);
  EXPECT_DOUBLE_EQ(row->GetCashBalance(), account->cash + 1000.0 * 7.8) << "HKD and USD at 7.8";
  CString total;
  ASSERT_EQ(futures.GetHeaderTotalText(5, total), 1);
  EXPECT_FALSE(total.IsEmpty());

  // F5 loads again; the export writes the three parts.
  const int load = monitor->GetMode().GetLoad();
  const auto before = futures.GetData();
  MSG key{futures.GetList().GetSafeHwnd(), WM_KEYDOWN, VK_F5, 0, 0, {}};
  CWnd::WalkPreTranslateTree(Frame()->GetSafeHwnd(), &key);
  EXPECT_EQ(monitor->GetMode().GetLoad(), load + 1);
  ASSERT_TRUE(testsupport::PumpUntil(
      [&] { return futures.GetData() != before && !futures.GetData()->GetRows().empty() && loaded(); }));
  const std::string csv_path = environment_.folder().Native("margin calls.csv");
  UINT menu_answer = CMarginCallMonitor::kExportCommand;
  answer_ = [&](const win32::ModalRequest& request) {
    if (request.kind == win32::ModalKind::kSaveFile) {
      return win32::ModalReply::File(win32::Utf8ToUtf16(csv_path));
    }
    if (request.kind == win32::ModalKind::kPopupMenu) return win32::ModalReply::End(static_cast<INT_PTR>(menu_answer));
    return win32::ModalReply::End(IDCANCEL);
  };
  monitor->SendMessage(WM_CONTEXTMENU, 0, MAKELPARAM(10, 10));
  win32::PumpUntilIdleForTesting();
  std::ifstream file(csv_path, std::ios::binary);
  std::stringstream csv;
  csv << file.rdbuf();
  for (const char* part : {"Futures PART \r\n", "Stock Options PART \r\n", "GFutures PART \r\n"}) {
    EXPECT_NE(csv.str().find(part), std::string::npos) << part;
  }

  // A right-click on a row and "Add To Margin Call Report" file its account.
  menu_answer = CMarginCallMonitor::kReportCommand;
  // The monitor's floating frame above the other one, where the person clicks.
  ::SetWindowPos(monitor->GetParent()->GetSafeHwnd(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  win32::PumpUntilIdleForTesting();
  CRect cell;
  ASSERT_TRUE(futures.GetList().GetCellRect(0, 3, LVIR_BOUNDS, cell));
  win32::ClickForTesting(futures.GetList().GetSafeHwnd(), cell.CenterPoint(), win32::MouseButtonForTesting::kRight);
  win32::PumpUntilIdleForTesting();
  monitor->SendMessage(WM_CONTEXTMENU, 0, MAKELPARAM(10, 10));
  ASSERT_TRUE(testsupport::PumpUntil([&] {
    return broker_.server().RunControlLine("margin-call-report").find(row->GetAccountID()) != std::string::npos;
  }));

  // Open positions of both markets, then futures buys alone.
  HWND request = ::GetDlgItem(positions->GetSafeHwnd(), COnlineOpenPositionPane::kRequestButton);
  positions->SendMessage(WM_COMMAND, MAKEWPARAM(COnlineOpenPositionPane::kRequestButton, BN_CLICKED),
                         reinterpret_cast<LPARAM>(request));
  CMultipurposeGridListCtrl& grid = positions->GetGrid();
  ASSERT_TRUE(testsupport::PumpUntil([&] { return grid.GetItemCount() == 3 && !positions->IsBusy(); }));
  std::string markets;
  for (int at = 0; at < grid.GetItemCount(); ++at) markets += Utf8(grid.GetItemText(at, 3)) + " ";
  EXPECT_NE(markets.find("HKF"), std::string::npos) << markets;
  EXPECT_NE(markets.find("NHK"), std::string::npos) << markets;
  for (UINT box : {COnlineOpenPositionPane::kTypeBox, COnlineOpenPositionPane::kBuySellBox}) {
    HWND control = ::GetDlgItem(positions->GetSafeHwnd(), static_cast<int>(box));
    ::SendMessageW(control, CB_SETCURSEL, 1, 0);
    positions->SendMessage(WM_COMMAND, MAKEWPARAM(box, CBN_SELCHANGE), reinterpret_cast<LPARAM>(control));
  }
  positions->SendMessage(WM_COMMAND, MAKEWPARAM(COnlineOpenPositionPane::kRequestButton, BN_CLICKED),
                         reinterpret_cast<LPARAM>(request));
  ASSERT_TRUE(testsupport::PumpUntil([&] { return !positions->IsBusy(); }));
  ASSERT_TRUE(testsupport::PumpUntil([&] { return grid.GetItemCount() == 1; }));
  EXPECT_EQ(Utf8(grid.GetItemText(0, 1)), "AB01");
  EXPECT_EQ(Utf8(grid.GetItemText(0, 9)), "Buy");
  // The positions' frame above the monitor's, where the person looks.
  ::SetWindowPos(positions->GetParent()->GetSafeHwnd(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  win32::PumpUntilIdleForTesting();
  const win32::WindowImageForTesting image = win32::RenderWindowToImageForTesting(grid.GetSafeHwnd());
  ASSERT_TRUE(grid.GetCellRect(0, 9, LVIR_BOUNDS, cell));
  int blue = 0;
  for (int y = cell.top; y < cell.bottom; ++y) {
    for (int x = cell.left; x < cell.right; ++x) blue += image.PixelAt(x, y) == RGB(0, 0, 255) ? 1 : 0;
  }
  EXPECT_GT(blue, 0) << "a buy in blue";

  // An ACCOUNT ID click brings the account pane forward.
  CDockablePane* account_pane = Frame()->GetClientAccountPane();
  ASSERT_NE(account_pane, nullptr);
  Frame()->ShowPane(account_pane, FALSE, FALSE, FALSE);
  win32::PumpUntilIdleForTesting();
  ASSERT_FALSE(account_pane->IsVisible());
  ::SetWindowPos(monitor->GetParent()->GetSafeHwnd(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  win32::PumpUntilIdleForTesting();
  ASSERT_TRUE(futures.GetList().GetCellRect(0, 2, LVIR_BOUNDS, cell));
  win32::ClickForTesting(futures.GetList().GetSafeHwnd(), cell.CenterPoint());
  win32::PumpUntilIdleForTesting();
  EXPECT_TRUE(account_pane->IsVisible());

  EndWithoutAsking();
}

// The tree's node of that text under `parent`; null when there is none.
CTreeListItem* ChildOf(CTreeListItem* parent, const char* text) {
  for (CTreeListItem* child = parent ? parent->GetChild() : nullptr; child; child = child->GetNextSibling()) {
    if (Utf8(CString(child->GetText(0))) == text) return child;
  }
  return nullptr;
}

TEST_F(MonitoringEndToEndTest, TheCompanyPositionBroughtBackFromTheStoredPaneListSumsTheSeedPerClassAndSymbol) {
  StartWithStoredPanes({{RUNTIME_CLASS(CCompanyPosition), kCompanyPositionId}});
  auto* pane = PaneOf<CCompanyPosition>(kCompanyPositionId);
  ASSERT_NE(pane, nullptr) << "the company position from the stored pane list";
  CCompanyPositionTree& tree = pane->GetTree();
  ASSERT_TRUE(testsupport::PumpUntil([&] { return pane->GetMarketNode(true) && pane->GetMarketNode(false); }));
  // Each level's columns PREVLONG to SHORT and TOTALLONG to NET.
  const auto numbers = [](CTreeListItem* node) {
    if (node == nullptr) return std::string("missing");
    std::string text;
    for (int column : {1, 2, 3, 4, 5, 7, 8, 9})
      text += (text.empty() ? "" : " ") + Utf8(CString(node->GetText(column)));
    return text;
  };
  const auto at = [&tree](const std::vector<const char*>& path) {
    CTreeListItem* node = tree.GetRootItem();
    for (const char* text : path) node = ChildOf(node, text);
    return node;
  };
  // The seed's COMPANYPOSITIONS, summed: HSIF4 12/4 30/10 and HSIG4 3/8 5/5 in HSI, and so on.
  const struct {
    std::vector<const char*> path;
    const char* numbers;
  } cases[] = {
      {{"HKF", "INDEX FUTURES", "HSI"}, "15 12 3 35 15 50 27 23"},
      {{"HKF", "INDEX FUTURES", "HSI", "HSIF4"}, "12 4 8 30 10 42 14 28"},
      {{"HKF", "INDEX FUTURES", "HHI", "HHIF4"}, "0 2 -2 0 5 0 7 -7"},
      {{"HKF", "INDEX FUTURES"}, "15 14 1 35 20 50 34 16"},
      {{"HKF", "INDEX OPTIONS", "HSIO"}, "13 8 5 8 5 21 13 8"},
      {{"HKF", "INDEX OPTIONS", "HSIO", "2024-02", "Call"}, "12 2 10 5 2 17 4 13"},
      {{"HKF", "INDEX OPTIONS", "HSIO", "2024-02", "Put", "HSI16400PF"}, "0 6 -6 1 3 1 9 -8"},
      {{"HKF", "INDEX OPTIONS", "HSIO", "2024-03", "Call", "HSI16400CG"}, "1 0 1 2 0 3 0 3"},
      {{"HKF", "STOCK OPTIONS", "TCH TCH", "2024-02", "Call", "TCH300C4"}, "5 1 4 2 2 7 3 4"},
      {{"NHK", "NHK", "INDEX FUTURES", "NQ"}, "2 1 1 4 5 6 6 0"},
      {{"NHK", "NHK", "INDEX FUTURES", "NQ", "CME\\NQ\\2403"}, "2 1 1 3 1 5 2 3"},
      {{"NHK", "NHK", "INDEX OPTIONS", "QNO", "2024-03", "Put", "CME\\QNO\\2403\\P17300"}, "0 2 -2 0 1 0 3 -3"},
      {{"NHK", "NHK"}, "3 3 0 6 7 9 10 -1"},
  };
  for (const auto& c : cases) EXPECT_EQ(numbers(at(c.path)), c.numbers) << c.path.back();

  // F5 asks again, and the class node the person opened is still open.
  CWnd* floating = pane->GetParent();
  ASSERT_NE(floating, nullptr);
  // Its floating frame above the others, where the person clicks.
  ::SetWindowPos(floating->GetSafeHwnd(), HWND_TOP, 0, 0, 1280, 520, SWP_NOMOVE);
  win32::PumpUntilIdleForTesting();
  // A double click on INDEX FUTURES, the row under HKF, opens it.
  CRect header;
  ::GetWindowRect(::GetWindow(tree.GetSafeHwnd(), GW_CHILD), &header);
  win32::DoubleClickForTesting(tree.GetSafeHwnd(),
                               POINT{tree.GetColumnWidth(0) - 4, header.Height() + tree.GetItemHeight() * 3 / 2});
  win32::PumpUntilIdleForTesting();
  ASSERT_NE(at({"HKF", "INDEX FUTURES"})->GetState(TLIS_EXPANDED), 0u);
  MSG key{tree.GetSafeHwnd(), WM_KEYDOWN, VK_F5, 0, 0, {}};
  CWnd::WalkPreTranslateTree(Frame()->GetSafeHwnd(), &key);
  EXPECT_TRUE(pane->IsBusy()) << "both markets asked again";
  EXPECT_EQ(pane->GetMarketNode(true), nullptr) << "the tree emptied";
  ASSERT_TRUE(testsupport::PumpUntil([&] {
    return !pane->IsBusy() && pane->GetMarketNode(true) && pane->GetMarketNode(false) && at({"NHK", "NHK"});
  }));
  EXPECT_NE(at({"HKF", "INDEX FUTURES"})->GetState(TLIS_EXPANDED), 0u) << "still open after F5";
  EXPECT_EQ(numbers(at({"HKF", "INDEX FUTURES", "HSI"})), "15 12 3 35 15 50 27 23");

  EndWithoutAsking();
}

TEST_F(MonitoringEndToEndTest, TheAuditTrailListsTheSecondTradersOrderCreatedAmendedAndCancelled) {
  // The pane's log date starts two hours before it was made, which is yesterday in the day's
  // first two hours: the day's clock stands at ten in the morning, so that the date it
  // offers is the day the broker logs the orders whenever the test runs.
  base::Time::Exploded today{};
  base::Time::Now().LocalExplode(&today);
  today.hour = 10;
  today.minute = 0;
  today.second = 0;
  today.millisecond = 0;
  base::WallClockForTesting clock(base::Time::FromLocalExploded(today));
  StartWithStoredPanes({{RUNTIME_CLASS(CAuditTrailPane), kAuditTrailId}});
  auto* trail = PaneOf<CAuditTrailPane>(kAuditTrailId);
  ASSERT_NE(trail, nullptr) << "the audit trail from the stored pane list";
  CWnd* floating = trail->GetParent();
  ASSERT_NE(floating, nullptr);
  floating->SetWindowPos(nullptr, 0, 0, 1280, 520, SWP_NOMOVE | SWP_NOZORDER);
  ASSERT_TRUE(testsupport::PumpUntil([&] { return trail->GetActionBox().GetCount() > 1; })) << "the action names";
  // trader02 enters an order on its account B1, amends and cancels it through its
  // own session, as its own terminal would.
  std::string order_no;
  {
    // Its device registered through the SMS conversation first, as on its first sign-on.
    testsupport::SessionEvent registered;
    ASSERT_TRUE(broker_.RegisterBySms(testsupport::kSecondTrader, testsupport::kSecondTraderPassword, &registered));
    std::unique_ptr<testsupport::TradeClientForTesting> trader =
        broker_.Connect(testsupport::kSecondTrader, testsupport::kSecondTraderPassword);
    ASSERT_TRUE(trader->LogOn("B1"));
    const testbroker::SeedSymbol* symbol = broker_.seed().FindSymbol("HSIF4");
    ASSERT_NE(symbol, nullptr);
    const std::string low = std::to_string(static_cast<int>(symbol->close) - 800);
    const std::string lower = std::to_string(static_cast<int>(symbol->close) - 810);
    testsupport::ReplyView reply;
    tagCLIENT_ORDER_REQUESTCREATE order;
    testsupport::PutText(order.AccountID, "B1");
    order.BuySell = 1;
    order.Status = 1;
    order.Qty = 2;
    testsupport::PutText(order.Symbol, "HSIF4");
    testsupport::PutText(order.Exchange, "HKF");
    testsupport::PutText(order.Price, low);
    testsupport::PutText(order.RequestBy, testsupport::kSecondTrader);
    ASSERT_TRUE(trader->WaitForReply(trader->api()->Req_client_order_requestcreate(&order), &reply));
    order_no = reply.answer.Get("OrderNo");
    ASSERT_FALSE(order_no.empty()) << reply.xml;
    ClientOrderRequestAmendField amend;
    testsupport::PutText(amend.OrderNo, order_no);
    testsupport::PutText(amend.AccountID, "B1");
    amend.Status = 3;
    amend.FromQty = 2;
    amend.ToQty = 3;
    testsupport::PutText(amend.FromPrice, low);
    testsupport::PutText(amend.ToPrice, lower);
    ASSERT_TRUE(trader->WaitForReply(trader->api()->Req_client_order_requestamend(&amend), &reply));
    ASSERT_EQ(reply.answer.Get("OrderNo"), order_no) << reply.xml;
    ClientOrderRequestCancelField cancel;
    testsupport::PutText(cancel.OrderNo, order_no);
    testsupport::PutText(cancel.AccountID, "B1");
    ASSERT_TRUE(trader->WaitForReply(trader->api()->Req_client_order_requestcancel(&cancel), &reply));
    ASSERT_EQ(reply.answer.Get("RetStatus"), "1") << reply.xml;
  }

  // The account typed in, "ALL" chosen, REQUEST pressed.
  ::SetWindowTextW(::GetDlgItem(trail->GetSafeHwnd(), CAuditTrailPane::kAccountEdit), u"B1");
  trail->GetActionBox().SetCurSel(0);
  HWND request = ::GetDlgItem(trail->GetSafeHwnd(), CAuditTrailPane::kRequestButton);
  trail->SendMessage(WM_COMMAND, MAKEWPARAM(CAuditTrailPane::kRequestButton, BN_CLICKED),
                     reinterpret_cast<LPARAM>(request));
  CMultipurposeGridListCtrl& grid = trail->GetGrid();
  ASSERT_TRUE(testsupport::PumpUntil([&] { return grid.GetItemCount() >= 3; }));
  std::vector<std::string> entries;
  for (int row = 0; row < grid.GetItemCount(); ++row) {
    if (Utf8(grid.GetItemText(row, 6)) != order_no) continue;
    entries.push_back(Utf8(grid.GetItemText(row, 2)) + " " + Utf8(grid.GetItemText(row, 4)) + " " +
                      Utf8(grid.GetItemText(row, 5)));
  }
  EXPECT_EQ(entries, (std::vector<std::string>{"Create Order trader02 B1", "Amend Order trader02 B1",
                                               "Cancel Order trader02 B1"}));

  EndWithoutAsking();
}

}  // namespace
}  // namespace torvi_test
