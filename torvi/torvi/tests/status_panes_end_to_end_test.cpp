// The status panes against the test broker: the system status pane, made by its run-time
// class, lists the broker's three services with their versions and databases in the UI
// language and comes back from the stored pane list at the next start; a pane closed before
// its answers hears none; and the connection status pane shows the data feed disconnected
// when the broker drops it, and connected again once the terminal is back on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common_api/server_connect_status.h"
#include "common_api/ui_torvi_api_delegate.h"
#include "shell_frame_fixture.h"
#include "testsupport/ink_for_testing.h"
#include "testsupport/monitoring_pane_fixture.h"
#include "testsupport/pump_for_testing.h"
#include "torvi/status_panes/server_connect_status_pane.h"
#include "torvi/status_panes/torvi_system_status_pane.h"
#include "ui/panes/popup_frames.h"
#include "win32/ui_test_hooks.h"

namespace torvi_test {
namespace {

constexpr UINT kConnectStatusCommand = 32926;

std::vector<std::string> Row(CGridListCtrlEx& list, int row, int columns) { return RowTexts(list, row, 1, columns); }

class StatusPanesTest : public ShellFrameTest {
 protected:
  StatusPanesTest() {
    const TorviModuleHooks program = ProgramModuleHooks();
    hooks_.panes.system_status = program.panes.system_status;
    hooks_.panes.server_connect_status = program.panes.server_connect_status;
    scoped_hooks_.reset();
    scoped_hooks_ = std::make_unique<ScopedModuleHooksForTesting>(hooks_);
  }

  TorviSystemStatusPane* SystemStatusPane() {
    const auto panes = Frame()->GetPanesOfClass(RUNTIME_CLASS(TorviSystemStatusPane));
    return panes.empty() ? nullptr : static_cast<TorviSystemStatusPane*>(panes.back());
  }
  TorviSystemStatusPane* MakeSystemStatusPane() {
    CRuntimeClass* pane_class = hooks_.panes.system_status.runtime_class;
    return DYNAMIC_DOWNCAST(
        TorviSystemStatusPane,
        Frame()->CreatePaneByClass(pane_class, TorviSystemStatusPane::kPaneId, TorviSystemStatusPane::kPaneId,
                                   TorviSystemStatusPane::kPaneId, TorviSystemStatusPane::kIcon));
  }
  // Every service answered: the last row has its database.
  static bool Answered(TorviSystemStatusPane& pane) {
    return pane.GetList().GetItemCount() == 3 && !pane.GetList().GetItemText(2, 3).IsEmpty() &&
           !pane.GetList().GetItemText(0, 3).IsEmpty() && !pane.GetList().GetItemText(1, 3).IsEmpty();
  }
};

class StatusPanesLanguageTest : public StatusPanesTest, public ::testing::WithParamInterface<int> {};

TEST_P(StatusPanesLanguageTest, TheSystemStatusPaneListsTheServicesAndComesBackFromTheStoredPanes) {
  const int language = GetParam();
  const bool english = language == 0;
  UseLanguage(language);
  ASSERT_TRUE(StartAndSettle());
  TorviSystemStatusPane* pane = MakeSystemStatusPane();
  ASSERT_NE(pane, nullptr);
  ASSERT_TRUE(testsupport::PumpUntil([&] { return Answered(*pane); }));
  EXPECT_EQ(Row(pane->GetList(), 0, 3), (std::vector<std::string>{"HKF OAPI", "3.8.1", "TESTBROKER_HKF_OAPI"}));
  EXPECT_EQ(Row(pane->GetList(), 1, 3), (std::vector<std::string>{"NHK OAPI", "3.8.2", "TESTBROKER_NHK_OAPI"}));
  EXPECT_EQ(Row(pane->GetList(), 2, 3), (std::vector<std::string>{"AE API", "3.8.3", "TESTBROKER_API"}));
  EXPECT_EQ(ColumnHeading(pane->GetList(), 1), english ? "Server" : "服务器");
  EXPECT_EQ(ColumnHeading(pane->GetList(), 2), english ? "Version" : "版本");
  EXPECT_EQ(ColumnHeading(pane->GetList(), 3), english ? "DB" : "数据库");
  CWnd* frame = pane->GetParent();
  EXPECT_TRUE(frame->IsKindOf(RUNTIME_CLASS(CPopupPaneCaptionStableSizeFrameWnd)));
  CString caption;
  frame->GetWindowText(caption);
  EXPECT_EQ(Utf8(caption), english ? "System Status" : "系统状态");
  frame->UpdateWindow();
  WritePicture(frame->GetSafeHwnd(), std::string("torvi_system_status_") + (english ? "en_US" : "zh_CN"));
  CRect rect;
  frame->GetWindowRect(&rect);
  EXPECT_GT(testsupport::InkInForTesting(win32::RenderWindowToImageForTesting(frame->GetSafeHwnd()),
                                         CRect(0, 0, rect.Width(), rect.Height())),
            500);
  EXPECT_EQ(CloseAndRun(), 0);
  EndApplication();

  // The stored pane list names the class, which makes the pane again; it asks once more.
  ASSERT_TRUE(StartAndSettle());
  pane = SystemStatusPane();
  ASSERT_NE(pane, nullptr) << "restored by its run-time class";
  ASSERT_TRUE(testsupport::PumpUntil([&] { return Answered(*pane); }));
  EXPECT_EQ(Row(pane->GetList(), 2, 3)[0], "AE API");
  pane->GetParent()->SendMessage(WM_CLOSE);
  win32::PumpUntilIdleForTesting();
  EXPECT_EQ(SystemStatusPane(), nullptr);
  EXPECT_EQ(CloseAndRun(), 0);
  EndApplication();
}

TEST_F(StatusPanesTest, APaneClosedBeforeItsAnswersHearsNone) {
  ASSERT_TRUE(StartAndSettle());
  TorviSystemStatusPane* pane = MakeSystemStatusPane();
  ASSERT_NE(pane, nullptr);
  // Closed at once: its answers come for a session that has gone.
  pane->GetParent()->SendMessage(WM_CLOSE);
  win32::PumpUntilIdleForTesting();
  EXPECT_EQ(SystemStatusPane(), nullptr);
  // A second pane asked after the first still gets every answer.
  TorviSystemStatusPane* second = MakeSystemStatusPane();
  ASSERT_NE(second, nullptr);
  ASSERT_TRUE(testsupport::PumpUntil([&] { return Answered(*second); }));
  EXPECT_EQ(CloseAndRun(), 0);
  EndApplication();
}

TEST_P(StatusPanesLanguageTest, ADroppedDataFeedShowsDisconnectedAndThenConnectedAgain) {
  const bool english = GetParam() == 0;
  UseLanguage(GetParam());
  ASSERT_TRUE(StartAndSettle());
  ServerConnectStatus* status = UITorviApiDelegate::GetInstance()->GetServerConnectStatus();
  ASSERT_TRUE(testsupport::PumpUntil([&] {
    return status->GetServerStatusList().size() > 1 &&
           status->GetServerStatusList()[1].status == ServerConnectStatus::STATUS_CONNECTED;
  }));
  Command(kConnectStatusCommand);
  win32::PumpUntilIdleForTesting();
  const auto panes = Frame()->GetPanesOfClass(RUNTIME_CLASS(ServerConnectStatusPane));
  ASSERT_FALSE(panes.empty());
  auto* pane = static_cast<ServerConnectStatusPane*>(panes.back());
  const std::string connected = english ? "Connected" : "已连接";
  const std::string disconnected = english ? "Disconnected" : "未连接";
  ASSERT_EQ(Row(pane->GetList(), 1, 4)[3], connected);
  // The pane's slot runs before this one, so each change is read as the pane shows it.
  std::vector<std::string> shown;
  boost::signals2::scoped_connection watch = status->RegisterStatusCallback([&](ServerConnectStatus*) {
    const std::string text = Row(pane->GetList(), 1, 4)[3];
    if (shown.empty() || shown.back() != text) shown.push_back(text);
  });
  shown.clear();

  broker_.server().RunControlLine("drop-data-feed");
  ASSERT_TRUE(testsupport::PumpUntil([&] { return shown.size() >= 2 && shown.back() == connected; }))
      << ::testing::PrintToString(shown);
  EXPECT_EQ(shown, (std::vector<std::string>{disconnected, connected}));
  EXPECT_EQ(Row(pane->GetList(), 1, 4)[0], english ? "Data Feed Server" : "行情服务器");
  EXPECT_EQ(Row(pane->GetList(), 0, 4)[3], connected) << "the trade server stays on";
  watch.disconnect();
  EXPECT_EQ(CloseAndRun(), 0);
  EndApplication();
}

INSTANTIATE_TEST_SUITE_P(Languages, StatusPanesLanguageTest, ::testing::Values(0, 2));

}  // namespace
}  // namespace torvi_test
