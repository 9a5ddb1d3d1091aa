// The connection status pane on the signed-on frame: a row per server with its host, port and
// state, a change of the session's status list shown at once, headings and texts in the UI
// language, and its picture; a list of one server, or with a type it does not know; a pane
// closed before its caption task runs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common_api/comm_data.h"
#include "common_api/server_connect_status.h"
#include "common_api/ui_torvi_api_delegate.h"
#include "config_store/cfg_manager.h"
#include "mfc/string_conversion.h"
#include "shell_frame_fixture.h"
#include "testsupport/ink_for_testing.h"
#include "testsupport/monitoring_pane_fixture.h"
#include "testsupport/pump_for_testing.h"
#include "torvi/status_panes/server_connect_status_pane.h"
#include "torvi/torvi_messages.h"
#include "win32/code_page.h"
#include "win32/listview.h"
#include "win32/ui_test_hooks.h"

namespace torvi_test {
namespace {

constexpr UINT kStatusCommand = 32926;

class ServerConnectStatusPaneTest : public ShellFrameTest, public ::testing::WithParamInterface<int> {
 protected:
  ServerConnectStatusPaneTest() {
    hooks_.panes.server_connect_status = ProgramModuleHooks().panes.server_connect_status;
    scoped_hooks_.reset();
    scoped_hooks_ = std::make_unique<ScopedModuleHooksForTesting>(hooks_);
  }
  ServerConnectStatusPane* Open() {
    Command(kStatusCommand);
    win32::PumpUntilIdleForTesting();
    const auto panes = Frame()->GetPanesOfClass(RUNTIME_CLASS(ServerConnectStatusPane));
    return panes.empty() ? nullptr : static_cast<ServerConnectStatusPane*>(panes.back());
  }
  static std::vector<std::string> Row(ServerConnectStatusPane& pane, int row) {
    return RowTexts(pane.GetList(), row, 1, 4);
  }
  static std::string Heading(ServerConnectStatusPane& pane, int column) {
    return ColumnHeading(pane.GetList(), column);
  }
};

TEST_P(ServerConnectStatusPaneTest, ARowPerServerFollowsTheStatusListAtOnceInTheUILanguage) {
  const int language = GetParam();
  UseLanguage(language);
  ASSERT_TRUE(StartAndSettle());
  ServerConnectStatus* status = UITorviApiDelegate::GetInstance()->GetServerConnectStatus();
  const ServerConnectStatus::ServerStatus feed_before = status->GetServerStatusList()[1].status;
  status->SetServerStatus(ServerConnectStatus::SERVER_DATA_FEED, ServerConnectStatus::STATUS_CONNECTED);
  ServerConnectStatusPane* pane = Open();
  ASSERT_NE(pane, nullptr);
  ASSERT_EQ(pane->GetList().GetItemCount(), 3);
  const bool english = language == 0;
  std::u16string host;
  unsigned port = 0;
  CCommData::GetInstance()->GetTradeSrvinfo(host, port);
  EXPECT_EQ(Row(*pane, 0),
            (std::vector<std::string>{english ? "Trade Server" : "交易服务器", Utf8(CString(host.c_str())),
                                      std::to_string(port), english ? "Connected" : "已连接"}));
  EXPECT_EQ(Row(*pane, 1)[3], english ? "Connected" : "已连接");
  EXPECT_EQ(Heading(*pane, 1), english ? "Server" : "服务器");
  EXPECT_EQ(Heading(*pane, 4), english ? "Status" : "状态");

  status->SetServerStatus(ServerConnectStatus::SERVER_DATA_FEED, ServerConnectStatus::STATUS_DISCONNECTED);
  EXPECT_EQ(Row(*pane, 1)[0], english ? "Data Feed Server" : "行情服务器");
  EXPECT_EQ(Row(*pane, 1)[3], english ? "Disconnected" : "未连接") << "at once";
  pane->GetParent()->UpdateWindow();
  // Every row, the third too, lies whole inside the list and the list inside the pane: the
  // pane cannot be made larger by the user.
  CRect client;
  pane->GetList().GetClientRect(&client);
  CRect list_rect;
  pane->GetList().GetWindowRect(&list_rect);
  CRect pane_rect;
  pane->GetClientRect(&pane_rect);
  pane->ScreenToClient(&list_rect);
  EXPECT_TRUE(list_rect.left >= pane_rect.left && list_rect.top >= pane_rect.top &&
              list_rect.right <= pane_rect.right && list_rect.bottom <= pane_rect.bottom)
      << "the list lies inside the pane";
  for (int row = 0; row < pane->GetList().GetItemCount(); ++row) {
    CRect item;
    ASSERT_TRUE(pane->GetList().GetItemRect(row, &item, LVIR_BOUNDS));
    EXPECT_GE(item.top, 0) << row;
    EXPECT_LE(item.bottom, client.bottom) << "row " << row << " is cut off";
  }
  WritePicture(pane->GetParent()->GetSafeHwnd(),
               std::string("torvi_server_connect_status_") + (english ? "en_US" : "zh_CN"));
  CRect frame;
  pane->GetParent()->GetWindowRect(&frame);
  EXPECT_GT(testsupport::InkInForTesting(win32::RenderWindowToImageForTesting(pane->GetParent()->GetSafeHwnd()),
                                         CRect(0, 0, frame.Width(), frame.Height())),
            500);
  status->SetServerStatus(ServerConnectStatus::SERVER_DATA_FEED, ServerConnectStatus::STATUS_CONNECTED);
  EXPECT_EQ(Row(*pane, 1)[3], english ? "Connected" : "已连接") << "and back";

  // Once the pane is gone its slot is no longer called (a call would reach a freed pane).
  pane->GetParent()->SendMessage(WM_CLOSE);
  win32::PumpUntilIdleForTesting();
  EXPECT_TRUE(Frame()->GetPanesOfClass(RUNTIME_CLASS(ServerConnectStatusPane)).empty());
  status->SetServerStatus(ServerConnectStatus::SERVER_DATA_FEED, feed_before);
}

INSTANTIATE_TEST_SUITE_P(Languages, ServerConnectStatusPaneTest, ::testing::Values(0, 2));

using ServerConnectStatusRowsTest = ServerConnectStatusPaneTest;

TEST_F(ServerConnectStatusRowsTest, OneServerGivesOneRowAndAnUnknownTypeAnEmptyOne) {
  ASSERT_TRUE(StartAndSettle());
  ServerConnectStatusPane* pane = Open();
  ASSERT_NE(pane, nullptr);
  const struct {
    std::vector<std::pair<int, int>> pairs;
    std::vector<std::vector<std::string>> rows;
  } kCases[] = {
      {{{0, 0}}, {{"Trade Server", "", "", "Connected"}}},
      {{{0, 1}, {3, 0}}, {{"Trade Server", "", "", "Disconnected"}, {"", "", "", ""}}},
      {{{2, 7}}, {{"Market Data Server", "", "", "Disconnected"}}},
      {{}, {}},
  };
  for (const auto& c : kCases) {
    pane->ShowStatusRows(c.pairs);
    std::vector<std::vector<std::string>> rows;
    for (int row = 0; row < pane->GetList().GetItemCount(); ++row) {
      std::vector<std::string> cells = Row(*pane, row);
      // A server's host and port are the sign-on's: here only that a known server has them.
      if (!cells[0].empty()) {
        EXPECT_FALSE(cells[1].empty() || cells[2].empty()) << cells[0];
        cells[1].clear();
        cells[2].clear();
      }
      rows.push_back(cells);
    }
    EXPECT_EQ(rows, c.rows) << ::testing::PrintToString(c.pairs);
  }
}

TEST_F(ServerConnectStatusRowsTest, APaneClosedBeforeItsCaptionTaskHearsNothingOfIt) {
  ASSERT_TRUE(StartAndSettle());
  win32::MessageSpyForTesting spy(frame());
  spy.SetFilter([](const win32::SpiedMessage& message) {
    return message.message == WM_PANE_NOTIFY && message.wParam == kPaneOpened;
  });
  // Opened and left to run: its caption task names the frame and tells the main frame.
  ServerConnectStatusPane* pane = Open();
  ASSERT_NE(pane, nullptr);
  CString caption;
  pane->GetParent()->GetWindowText(caption);
  const std::string server = Utf8(CString(CCfgManager::Instance()->GetNetWorkInfo().ServerName));
  EXPECT_FALSE(server.empty());
  EXPECT_EQ(Utf8(caption), "Server Connect Status --- " + server);
  const std::size_t opened = spy.messages().size();
  pane->GetParent()->SendMessage(WM_CLOSE);
  win32::PumpUntilIdleForTesting();
  ASSERT_TRUE(Frame()->GetPanesOfClass(RUNTIME_CLASS(ServerConnectStatusPane)).empty());

  // Closed before the task runs: the task goes with the pane.
  spy.Clear();
  Command(kStatusCommand);
  const auto panes = Frame()->GetPanesOfClass(RUNTIME_CLASS(ServerConnectStatusPane));
  ASSERT_EQ(panes.size(), 1u);
  panes.back()->GetParent()->SendMessage(WM_CLOSE);
  win32::PumpUntilIdleForTesting();
  EXPECT_TRUE(Frame()->GetPanesOfClass(RUNTIME_CLASS(ServerConnectStatusPane)).empty());
  EXPECT_EQ(spy.messages().size() + 1, opened);
}

}  // namespace
}  // namespace torvi_test
