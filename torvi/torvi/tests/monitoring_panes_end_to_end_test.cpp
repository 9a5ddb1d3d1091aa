// The monitoring panes end to end: the account executive signs on to the test broker with a
// stored pane list that holds the margin call monitor and the online open positions, and
// uses them as a person does: the three account types converted at the pushed rates, F5,
// the CSV export, the margin call report from a row's menu, open positions of both markets
// filtered by type and side, and the account pane brought forward by an ACCOUNT ID click.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "margin_call_list_ctrl.h"
#include "margin_call_monitor.h"
#include "margin_call_view.h"
#include "monitoring_pane_fixture.h"
#include "online_open_position_pane.h"
#include "testsupport/pump_for_testing.h"
#include "testsupport/torvi_app_fixture.h"
#include "torvi/mainfrm.h"
#include "torvi/torvi.h"
#include "torvi/workspace_state.h"
#include "win32/controls.h"
#include "win32/listview.h"
#include "win32/ui_test_hooks.h"

namespace torvi_test {
namespace {

constexpr UINT kMonitorId = 32930;
constexpr UINT kOpenPositionId = 32919;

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
  // The program's run with both panes made and its pane list stored, then a start that
  // brings them back from it.
  void StartWithStoredPanes() {
    ASSERT_TRUE(Start());
    win32::PumpUntilIdleForTesting();
    ASSERT_NE(Frame()->CreatePaneByClass(RUNTIME_CLASS(CMarginCallMonitor), kMonitorId, kMonitorId, 129, 0), nullptr);
    ASSERT_NE(Frame()->CreatePaneByClass(RUNTIME_CLASS(COnlineOpenPositionPane), kOpenPositionId, kOpenPositionId, 129, 0),
              nullptr);
    ASSERT_TRUE(CWorkspaceState(Frame(), Frame()->GetDockingManager()).SavePaneList());
    g_bExitWithoutAsking = TRUE;
    CloseAndRun();
    EndApplication();
    g_bExitWithoutAsking = FALSE;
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
  for (const char* line : {"open-position AB01 HSIF4 B 2 17200 2024-01-15", "open-position AB02 HSI16400CF S 3 180 2024-01-16",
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
  MSG key{futures.GetList().GetSafeHwnd(), WM_KEYDOWN, VK_F5, 0};
  CWnd::WalkPreTranslateTree(Frame()->GetSafeHwnd(), &key);
  EXPECT_EQ(monitor->GetMode().GetLoad(), load + 1);
  ASSERT_TRUE(testsupport::PumpUntil([&] {
    return futures.GetData() != before && !futures.GetData()->GetRows().empty() && loaded();
  }));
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
  ASSERT_TRUE(futures.GetList().GetCellRect(0, 2, LVIR_BOUNDS, cell));
  win32::ClickForTesting(futures.GetList().GetSafeHwnd(), cell.CenterPoint());
  win32::PumpUntilIdleForTesting();
  EXPECT_TRUE(account_pane->IsVisible());

  g_bExitWithoutAsking = TRUE;
  CloseAndRun();
  EndApplication();
  g_bExitWithoutAsking = FALSE;
}

}  // namespace
}  // namespace torvi_test
