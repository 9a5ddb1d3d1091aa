// The signed-on main frame with its own steps (ribbon, modes, stored panes) as the program
// runs them, and test panes standing in for the pane libraries: the pane factory and its
// openers, the two window modes, the stored pane list and the frame's PNGs.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "base/virtual_time_for_testing.h"
#include "config_store/config_data.h"
#include "config_store/res_mgr.h"
#include "mfc/archive.h"
#include "mfc/docking/dockable_pane.h"
#include "mfc/framework_ids.h"
#include "mfc/mdi_ex.h"
#include "mfc/mem_file.h"
#include "mfc/ribbon/ribbon_category.h"
#include "mfc/settings_store.h"
#include "shell_frame_fixture.h"
#include "testsupport/ink_for_testing.h"
#include "testsupport/pump_for_testing.h"
#include "testsupport/torvi_app_fixture.h"
#include "torvi/mainfrm.h"
#include "torvi/pane_table.h"
#include "torvi/stored_pane_list.h"
#include "torvi/torvi_messages.h"
#include "torvi/torvi_rlabel.h"
#include "torvi/workspace_state.h"
#include "ui/panes/rc_dockable_pane.h"
#include "win32/message_queue.h"
#include "win32/system_metrics.h"
#include "win32/ui_test_hooks.h"
#include "win32/window.h"

namespace torvi_test {
namespace {

TEST_F(ShellFrameTest, TheFirstStartArrangesTheDefaultPanes) {
  ASSERT_TRUE(StartAndSettle());
  EXPECT_EQ(VisiblePaneIds(), (std::set<UINT>{41600})) << "the market price pane";
  CWnd* chart = Frame()->FindPaneByID(41400);
  ASSERT_NE(chart, nullptr) << "the K-line chart pane";
  CString caption;
  chart->GetWindowText(caption);
  EXPECT_EQ(caption, CString(u"Kchart"));
}

TEST_F(ShellFrameTest, AFirstStartInMdiModeMaximisesTheFrameSoTheArrangedPanesLieInsideIt) {
  CConfigData::GetInstance()->SetUIStyle(1);
  ASSERT_TRUE(StartAndSettle());
  ASSERT_TRUE(Frame()->IsMDIMode());
  EXPECT_TRUE(Frame()->IsZoomed());
  // The arrangement's right-hand panes end 10 pixels before the screen's right edge.
  CRect client;
  ::GetWindowRect(Frame()->m_hWndMDIClient, &client);
  EXPECT_GE(client.right, GetSystemMetrics(SM_CXSCREEN) - 10);
  EXPECT_GE(client.bottom, GetSystemMetrics(SM_CYSCREEN) * 17 / 28) << "the lower panes' top edge is inside";
}

TEST_F(ShellFrameTest, CommandsOpenRangePanesWithTheFirstFreeIdAndTheRangesLimit) {
  ASSERT_TRUE(StartAndSettle());
  Command(32893);
  Command(32893);
  EXPECT_EQ(VisiblePaneIds(), (std::set<UINT>{41600, 41601, 41602}));
  CWnd* first = Frame()->FindPaneByID(41601);
  ASSERT_NE(first, nullptr);
  CString caption;
  first->GetWindowText(caption);
  EXPECT_EQ(caption, CMainFrame::GetPaneTitle(41601));
  EXPECT_EQ(caption, CString(u"Market Price"));

  // The depth range holds 100 panes; the 101st is refused.
  for (int i = 0; i < 100; ++i) ASSERT_EQ(::SendMessageW(frame(), WM_OPEN_ADV_PRICE_DEPTH, 0, 0), 0) << i;
  EXPECT_EQ(::SendMessageW(frame(), WM_OPEN_ADV_PRICE_DEPTH, 0, 0), -1);
  // A closed pane's ID is used again.
  CWnd* depth = Frame()->FindPaneByID(41105);
  ASSERT_NE(depth, nullptr);
  Frame()->ClosePane(depth->GetParent(), depth);
  win32::PumpUntilIdleForTesting();
  ASSERT_EQ(Frame()->FindPaneByID(41105), nullptr);
  EXPECT_EQ(::SendMessageW(frame(), WM_OPEN_ADV_PRICE_DEPTH, 0, 0), 0);
  EXPECT_NE(Frame()->FindPaneByID(41105), nullptr);
}

TEST_F(ShellFrameTest, ACommandWhosePaneLibraryIsMissingIsNotHandled) {
  hooks_.panes.market_price.runtime_class = nullptr;
  scoped_hooks_.reset();
  scoped_hooks_ = std::make_unique<ScopedModuleHooksForTesting>(hooks_);
  ASSERT_TRUE(StartAndSettle());
  EXPECT_FALSE(Frame()->OnCmdMsg(32893, CN_COMMAND, nullptr, nullptr));
  EXPECT_TRUE(Frame()->OnCmdMsg(32888, CN_COMMAND, nullptr, nullptr)) << "the program's own pane";
  EXPECT_TRUE(Frame()->OnCmdMsg(30545, CN_COMMAND, nullptr, nullptr));
}

TEST_F(ShellFrameTest, SwitchingToMdiTwiceConvertsThePanesOnceAndBackAgain) {
  ASSERT_TRUE(StartAndSettle());
  Command(ID_SYSTEM_MESSAGE_PANE);
  ASSERT_EQ(VisiblePaneIds(), (std::set<UINT>{32888, 41600}));
  Command(ID_SWITCH_TO_MDI);
  Command(ID_SWITCH_TO_MDI);
  win32::PumpUntilIdleForTesting();
  EXPECT_TRUE(Frame()->IsMDIMode());
  EXPECT_EQ(CConfigData::GetInstance()->GetUIStyle(), 1);
  for (UINT id : {32888u, 41600u}) {
    CWnd* pane = Frame()->FindPaneByID(id);
    ASSERT_NE(pane, nullptr) << id;
    EXPECT_NE(DYNAMIC_DOWNCAST(CMDIChildWndEx, pane->GetParent()), nullptr) << id << " is a tabbed document";
  }
  EXPECT_EQ(VisiblePaneIds(), (std::set<UINT>{32888, 41600})) << "no pane made or lost twice";

  Command(ID_SWITCH_TO_FLOATING);
  win32::PumpUntilIdleForTesting();
  EXPECT_FALSE(Frame()->IsMDIMode());
  for (UINT id : {32888u, 41600u}) {
    auto* pane = DYNAMIC_DOWNCAST(CDockablePane, Frame()->FindPaneByID(id));
    ASSERT_NE(pane, nullptr) << id;
    EXPECT_TRUE(pane->IsFloating()) << id;
  }
}

TEST_F(ShellFrameTest, TheStoredPaneListMakesThePanesAgainAndSkipsIdsThatAreOpen) {
  ASSERT_TRUE(StartAndSettle());
  Command(32893);
  Command(ID_SYSTEM_MESSAGE_PANE);
  ASSERT_TRUE(CWorkspaceState(Frame(), Frame()->GetDockingManager()).SavePaneList());
  // One pane closes; the load makes it again and leaves the open ones alone.
  CWnd* second = Frame()->FindPaneByID(41601);
  ASSERT_NE(second, nullptr);
  Frame()->ClosePane(second->GetParent(), second);
  win32::PumpUntilIdleForTesting();
  ASSERT_EQ(VisiblePaneIds(), (std::set<UINT>{32888, 41600}));
  CWnd* kept = Frame()->FindPaneByID(41600);
  CWorkspaceState state(Frame(), Frame()->GetDockingManager());
  ASSERT_TRUE(state.LoadPaneList());
  win32::PumpUntilIdleForTesting();
  EXPECT_EQ(Frame()->FindPaneByID(41600), kept);
  CWnd* again = Frame()->FindPaneByID(41601);
  ASSERT_NE(again, nullptr);
  EXPECT_TRUE(again->IsKindOf(RUNTIME_CLASS(CRCDockablePane)));
  CString caption;
  again->GetWindowText(caption);
  EXPECT_EQ(caption, CMainFrame::GetPaneTitle(41601));
  int count = 0;
  for (CDockablePane* pane : Frame()->GetVisibleRcPanes(true)) count += PaneIdOf(pane) == 41600 ? 1 : 0;
  EXPECT_EQ(count, 1);
}

TEST_F(ShellFrameTest, ACutStoredListKeepsThePanesBeforeTheCutAndMakesNothingAfterIt) {
  ASSERT_TRUE(StartAndSettle());
  // The default K-line pane, which the list would hold too, is closed first: the list holds
  // the three panes this test closes and makes again.
  CWnd* chart = Frame()->FindPaneByID(41400);
  ASSERT_NE(chart, nullptr);
  Frame()->ClosePane(chart->GetParent(), chart);
  // The chart pane goes through the safe close, which ends once its work has stopped.
  ASSERT_TRUE(testsupport::PumpUntil([&] { return Frame()->FindPaneByID(41400) == nullptr; }));
  Command(32893);
  Command(ID_SYSTEM_MESSAGE_PANE);
  ASSERT_TRUE(CWorkspaceState(Frame(), Frame()->GetDockingManager()).SavePaneList());
  BYTE* bytes = nullptr;
  UINT size = 0;
  {
    CSettingsStoreSP maker;
    CSettingsStore& store = maker.Create(FALSE, TRUE);
    ASSERT_TRUE(store.Open(CWorkspaceState::StorageKey()));
    ASSERT_TRUE(store.Read(CWorkspaceState::kValueName, &bytes, &size));
  }
  std::unique_ptr<BYTE[]> record(bytes);
  // The entries in the order the frame stored them.
  std::vector<UINT> stored;
  {
    CMemFile file(record.get(), size);
    CArchive archive(&file, CArchive::load);
    for (const torvi::StoredPane& entry : torvi::ReadStoredPaneList(archive)) stored.push_back(entry.id);
  }
  ASSERT_EQ(stored.size(), 3u);
  // The stored list cut in its last entry; the panes it names close.
  {
    CSettingsStoreSP maker;
    CSettingsStore& store = maker.Create(FALSE, FALSE);
    ASSERT_TRUE(store.CreateKey(CWorkspaceState::StorageKey()));
    ASSERT_TRUE(store.Write(CWorkspaceState::kValueName, record.get(), size - 4));
  }
  for (UINT id : {41600u, 41601u, 32888u}) {
    CWnd* pane = Frame()->FindPaneByID(id);
    ASSERT_NE(pane, nullptr) << id;
    Frame()->ClosePane(pane->GetParent(), pane);
  }
  win32::PumpUntilIdleForTesting();
  ASSERT_TRUE(VisiblePaneIds().empty());
  ASSERT_TRUE(CWorkspaceState(Frame(), Frame()->GetDockingManager()).LoadPaneList());
  win32::PumpUntilIdleForTesting();
  EXPECT_EQ(VisiblePaneIds(), (std::set<UINT>{stored[0], stored[1]})) << "the last entry was cut";
  EXPECT_TRUE(::IsWindow(frame()));
}

TEST_F(ShellFrameTest, ALanguageCommandKeepsTheFrameTitleRetitlesTheRibbonAndPanesAndTellsThePanes) {
  ASSERT_TRUE(StartAndSettle());
  Command(ID_SYSTEM_MESSAGE_PANE);
  CWnd* pane = Frame()->FindPaneByID(ID_SYSTEM_MESSAGE_PANE);
  ASSERT_NE(pane, nullptr);
  CWnd* market = Frame()->FindPaneByID(41600);
  ASSERT_NE(market, nullptr);
  win32::MessageSpyForTesting spy;
  spy.KeepOnly({WM_SET_LANG});
  Command(44354);  // traditional Chinese
  EXPECT_EQ(CConfigData::GetInstance()->GetLangue(), 1);
  EXPECT_EQ(Frame()->GetLanguageIndex(), 1);
  CString title;
  Frame()->GetWindowText(title);
  EXPECT_EQ(title, CString(u"TORVI CLIENT")) << "the frame keeps its own title";
  EXPECT_EQ(CString(Frame()->GetRibbonBar().GetCategory(0)->GetName()), CString(u"檢視"));
  CString caption;
  pane->GetParent()->GetWindowText(caption);
  EXPECT_EQ(caption, CString(u"系統訊息"));
  std::set<HWND> told;
  for (const auto& message : spy.messages()) {
    if (message.wParam == 1) told.insert(message.hwnd);
  }
  EXPECT_TRUE(told.count(pane->GetSafeHwnd()));
  EXPECT_TRUE(told.count(market->GetSafeHwnd()));
  // And back: the ribbon's texts come from the element table.
  Command(44352);
  EXPECT_EQ(CString(Frame()->GetRibbonBar().GetCategory(0)->GetName()), CString(u"View"));
  pane->GetParent()->GetWindowText(caption);
  EXPECT_EQ(caption, CString(u"System Message"));
}

TEST_F(ShellFrameTest, AReconnectWaitEndsWhenTheConnectionIsBackAndAnotherLoginClosesTheFrame) {
  ASSERT_TRUE(StartAndSettle());
  ::SendMessageW(frame(), WM_RECONNECT_WAIT_START, 0, 0);
  EXPECT_TRUE(Frame()->IsReconnectWaiting());
  ::SendMessageW(frame(), WM_RECONNECT_WAIT_STOP, 0, 0);
  EXPECT_FALSE(Frame()->IsReconnectWaiting());
  EXPECT_TRUE(::IsWindow(frame()));

  const HWND window = frame();
  ::PostMessageW(window, WM_MULTIPLE_LOGIN, 0, 0);
  ASSERT_TRUE(testsupport::PumpUntil([&] { return !::IsWindow(window); }));
  ASSERT_FALSE(boxes_.empty());
  EXPECT_NE(boxes_.front().find(u"This user login at another place."), std::u16string::npos);
  EXPECT_TRUE(g_bForcedExit);
  g_bForcedExit = FALSE;
}

TEST_F(ShellFrameTest, AReconnectWaitThatRunsOutAfterSixtySecondsClosesWithoutAskingToStartAgain) {
  ASSERT_TRUE(StartAndSettle());
  const HWND window = frame();
  boxes_.clear();
  base::VirtualTimeForTesting clock;
  const auto pass = [&clock](int seconds) {
    for (int passed = 0; passed < seconds; ++passed) {
      clock.Advance(base::TimeDelta::FromSeconds(1));
      win32::PumpUntilIdleForTesting();
    }
  };
  ::SendMessageW(window, WM_RECONNECT_WAIT_START, 0, 0);
  pass(59);
  EXPECT_TRUE(::IsWindow(window));
  EXPECT_TRUE(boxes_.empty());
  pass(2);
  ASSERT_EQ(1u, boxes_.size()) << "the time-out's box, and no exit question";
  EXPECT_NE(boxes_[0].find(u"The program will restart."), std::u16string::npos);
  EXPECT_TRUE(g_bForcedExit) << "a forced exit starts the program again";
  // The safe exit's chain ends the frame. It runs on the process threads, however slowly a
  // loaded machine runs them, and needs no time of the clock to pass.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (::IsWindow(window) && std::chrono::steady_clock::now() < deadline) {
    win32::PumpUntilIdleForTesting();
    std::this_thread::yield();
  }
  EXPECT_FALSE(::IsWindow(window));
  g_bForcedExit = FALSE;
}

TEST_F(ShellFrameTest, AnotherLoginOverAModalDialogWarnsAndClosesWithoutAskingAndLeavesTheAlertsAlone) {
  auto stops = std::make_shared<int>(0);
  hooks_.stop_price_alerts = [stops](CMainFrame&) { ++*stops; };
  scoped_hooks_.reset();
  scoped_hooks_ = std::make_unique<ScopedModuleHooksForTesting>(hooks_);
  ASSERT_TRUE(StartAndSettle());
  const HWND window = frame();
  HWND about = nullptr;
  // The About box stays open while the other login arrives.
  dialog_answer_ = [&](const win32::ModalRequest& request) {
    about = request.window;
    ::PostMessageW(window, WM_MULTIPLE_LOGIN, 0, 0);
    return win32::ModalReply::Drive();
  };
  boxes_.clear();
  Command(ID_APP_ABOUT);
  ASSERT_TRUE(testsupport::PumpUntil([&] { return !::IsWindow(window); }));
  ASSERT_NE(nullptr, about);
  EXPECT_FALSE(::IsWindow(about));
  ASSERT_EQ(1u, boxes_.size()) << "the warning, and no exit question";
  EXPECT_NE(boxes_[0].find(u"This user login at another place."), std::u16string::npos);
  EXPECT_EQ(0, *stops);
  EXPECT_TRUE(g_bForcedExit);
  g_bForcedExit = FALSE;
}

TEST_F(ShellFrameTest, LogOutAsksUnlessARunningPriceAlertAskedAndOnlyTheFirstAnswerCloses) {
  auto running = std::make_shared<int>(1);
  hooks_.price_alerts_keep_open = [running](CMainFrame&) { return *running; };
  scoped_hooks_.reset();
  scoped_hooks_ = std::make_unique<ScopedModuleHooksForTesting>(hooks_);
  ASSERT_TRUE(StartAndSettle());
  const HWND window = frame();
  boxes_.clear();
  Command(ID_LOG_OUT);
  EXPECT_TRUE(boxes_.empty()) << "the price alert pane dealt with the user";
  EXPECT_TRUE(::IsWindow(window));

  *running = 0;
  box_answer_ = IDCANCEL;
  Command(ID_LOG_OUT);
  ASSERT_EQ(1u, boxes_.size());
  EXPECT_NE(boxes_[0].find(u"Are you sure to exit?"), std::u16string::npos);
  EXPECT_TRUE(::IsWindow(window));
  EXPECT_FALSE(g_bForcedExit);

  box_answer_ = IDOK;
  Command(ID_LOG_OUT);
  ASSERT_TRUE(testsupport::PumpUntil([&] { return !::IsWindow(window); }));
  EXPECT_EQ(2u, boxes_.size()) << "the close asked nothing more";
  EXPECT_TRUE(g_bForcedExit);
  g_bForcedExit = FALSE;
}

// The application menu's Exit has its handler, so it shows enabled, and closes the program as
// the main window's close box does: it asks, and ends without starting the terminal again.
TEST_F(ShellFrameTest, TheApplicationMenusExitAsksAsTheCloseBoxDoesAndEndsWithoutARestart) {
  ASSERT_TRUE(StartAndSettle());
  const HWND window = frame();
  AFX_CMDHANDLERINFO handler{};
  EXPECT_TRUE(Frame()->OnCmdMsg(ID_APP_EXIT, CN_COMMAND, nullptr, &handler));
  boxes_.clear();
  box_answer_ = IDCANCEL;
  Command(ID_APP_EXIT);
  ASSERT_EQ(1u, boxes_.size());
  EXPECT_NE(boxes_[0].find(u"Are you sure to exit?"), std::u16string::npos);
  EXPECT_TRUE(::IsWindow(window));

  box_answer_ = IDOK;
  Command(ID_APP_EXIT);
  ASSERT_TRUE(testsupport::PumpUntil([&] { return !::IsWindow(window); }));
  EXPECT_EQ(2u, boxes_.size());
  EXPECT_FALSE(g_bForcedExit) << "an exit, not a log-out";
}

// The ribbon's connection labels show a lost session as soon as it drops, long before the
// reconnect gives up: a green dot while connected, a red one once the broker is gone, beside
// the labels' texts in the UI language. The ribbon's pictures are written as PNG files.
class ConnectionLabelsTest : public ShellFrameTest, public ::testing::WithParamInterface<int> {};

TEST_P(ConnectionLabelsTest, TheLabelsShowALostSessionAtOnce) {
  const int language = GetParam();
  UseLanguage(language);
  ASSERT_TRUE(StartAndSettle());
  CMainFrame* main = Frame();
  const auto states = [main] {
    return std::vector<int>{main->GetConnectionLabel(0)->GetState(), main->GetConnectionLabel(1)->GetState()};
  };
  // Pixels of the label's rectangle in the ribbon's picture that are clearly red, or green.
  const auto dots = [main](int kind, bool green) {
    win32::PumpUntilIdleForTesting();
    const win32::WindowImageForTesting image = win32::RenderWindowToImageForTesting(main->GetRibbonBar().GetSafeHwnd());
    const CRect rect = main->GetConnectionLabel(kind)->GetRect();
    int count = 0;
    for (int y = rect.top; y < rect.bottom; ++y) {
      for (int x = rect.left; x < rect.right; ++x) {
        const COLORREF pixel = image.PixelAt(x, y);
        if (pixel == CLR_INVALID) continue;
        const int r = GetRValue(pixel), g = GetGValue(pixel), b = GetBValue(pixel);
        count += green ? (g > 130 && r < 90 && b < 110) : (r > 170 && g < 90 && b < 90);
      }
    }
    return count;
  };
  const std::string name = language == 0 ? "en_US" : "zh_CN";
  ASSERT_TRUE(testsupport::PumpUntil([&] { return states() == std::vector<int>{1, 1}; }));
  for (int kind = 0; kind < 2; ++kind) {
    EXPECT_GT(dots(kind, true), 40) << kind;
    EXPECT_EQ(0, dots(kind, false)) << kind;
  }
  const std::string connected = ::testing::TempDir() + "torvi_connection_labels_connected_" + name + ".png";
  ASSERT_TRUE(win32::RenderWindowToPngForTesting(main->GetRibbonBar().GetSafeHwnd(), connected));
  std::printf("Connected: %s\n", connected.c_str());

  broker_.Stop();
  ASSERT_TRUE(testsupport::PumpUntil([&] { return states() == std::vector<int>{0, 0}; }));
  for (int kind = 0; kind < 2; ++kind) {
    EXPECT_GT(dots(kind, false), 40) << kind;
    EXPECT_EQ(0, dots(kind, true)) << kind;
  }
  EXPECT_EQ(CString(language == 0 ? u"Trade" : u"交易"), main->GetConnectionLabel(0)->GetStateText(0));
  EXPECT_TRUE(::IsWindow(frame())) << "the terminal waits for the reconnect";
  const std::string lost = ::testing::TempDir() + "torvi_connection_labels_lost_" + name + ".png";
  ASSERT_TRUE(win32::RenderWindowToPngForTesting(main->GetRibbonBar().GetSafeHwnd(), lost));
  std::printf("Lost: %s\n", lost.c_str());
}

INSTANTIATE_TEST_SUITE_P(Languages, ConnectionLabelsTest, ::testing::Values(0, 2),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return info.param == 0 ? std::string("English") : std::string("SimplifiedChinese");
                         });

TEST_F(ShellFrameTest, ADataFeedBackReachesTheFloatingPanesAndAFontChangeThePanesOfEitherMode) {
  ASSERT_TRUE(StartAndSettle());
  Command(ID_SYSTEM_MESSAGE_PANE);
  const HWND message_pane = Frame()->FindPaneByID(ID_SYSTEM_MESSAGE_PANE)->GetSafeHwnd();
  const HWND market = Frame()->FindPaneByID(41600)->GetSafeHwnd();
  win32::MessageSpyForTesting spy;
  spy.KeepOnly({WM_DF_CONNECTED, WM_SET_FONT_SIZE});
  const auto heard = [&](UINT message, HWND window) {
    int count = 0;
    for (const auto& m : spy.messages()) count += m.message == message && m.hwnd == window ? 1 : 0;
    return count;
  };

  // The broker drops the data feed; once it is back the frame passes it on (on a loaded
  // machine the feed may come back more than once while the trade session logs on again).
  broker_.server().DropConnections();
  ASSERT_TRUE(testsupport::PumpUntil([&] { return heard(WM_DF_CONNECTED, market) >= 1; })) << spy.Trace();
  EXPECT_EQ(heard(WM_DF_CONNECTED, message_pane), heard(WM_DF_CONNECTED, market));
  ::SendMessageW(frame(), WM_FONT_CHANGED, 12, 0);
  EXPECT_EQ(heard(WM_SET_FONT_SIZE, market), 1) << "floating";
  EXPECT_EQ(heard(WM_SET_FONT_SIZE, message_pane), 1);

  // Tabbed documents float no more: the data feed's return is not theirs, the font is.
  Command(ID_SWITCH_TO_MDI);
  spy.Clear();
  ::SendMessageW(frame(), WM_DF_CONNECTED, 0, 0);
  EXPECT_EQ(heard(WM_DF_CONNECTED, market), 0);
  ::SendMessageW(frame(), WM_FONT_CHANGED, 14, 0);
  EXPECT_EQ(heard(WM_SET_FONT_SIZE, market), 1) << "MDI";
  EXPECT_EQ(heard(WM_SET_FONT_SIZE, message_pane), 1);
}

class ShellFrameScreenshotTest : public ShellFrameTest, public ::testing::WithParamInterface<int> {};

TEST_P(ShellFrameScreenshotTest, TheViewCategoryWithAFloatingMessagePaneAndMdiModeWithTwoTabs) {
  const int language = GetParam();
  const std::string suffix = language == 0 ? "en_US" : "zh_TW";
  UseLanguage(language);
  ASSERT_TRUE(StartAndSettle());
  CMainFrame* frame = Frame();
  frame->ShowWindow(SW_RESTORE);
  frame->SetWindowPos(nullptr, 0, 0, 1440, 160, SWP_NOZORDER);
  CMFCRibbonBar& ribbon = frame->GetRibbonBar();
  ASSERT_GE(ribbon.GetCategoryCount(), 2);
  CMFCRibbonCategory* view = ribbon.GetCategory(0);
  ASSERT_NE(view, nullptr);
  ribbon.SetActiveCategory(view);
  EXPECT_FALSE(CString(view->GetName()).IsEmpty());
  Command(ID_SYSTEM_MESSAGE_PANE);
  auto* pane = DYNAMIC_DOWNCAST(CDockablePane, frame->FindPaneByID(ID_SYSTEM_MESSAGE_PANE));
  ASSERT_NE(pane, nullptr);
  EXPECT_TRUE(pane->IsFloating());
  Screenshot("torvi_view_category_" + suffix);
  const win32::WindowImageForTesting image = win32::RenderWindowToImageForTesting(frame->GetSafeHwnd());
  CRect bar;
  ribbon.GetWindowRect(&bar);
  CRect window;
  frame->GetWindowRect(&window);
  bar.OffsetRect(-window.left, -window.top);
  EXPECT_GT(testsupport::InkInForTesting(image, bar), 200) << "the View category's texts and icons";
  const std::string pane_path = ::testing::TempDir() + "torvi_message_pane_" + suffix + ".png";
  EXPECT_TRUE(win32::RenderWindowToPngForTesting(pane->GetParent()->GetSafeHwnd(), pane_path));
  std::printf("Message pane: %s\n", pane_path.c_str());

  Command(32893);
  Command(ID_SWITCH_TO_MDI);
  frame->ShowWindow(SW_RESTORE);
  frame->SetWindowPos(nullptr, 0, 0, 1000, 700, SWP_NOZORDER);
  Screenshot("torvi_mdi_mode_" + suffix);
  EXPECT_TRUE(frame->IsMDIMode());
}

INSTANTIATE_TEST_SUITE_P(Languages, ShellFrameScreenshotTest, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return info.param == 0 ? std::string("English") : std::string("TraditionalChinese");
                         });

}  // namespace
}  // namespace torvi_test
