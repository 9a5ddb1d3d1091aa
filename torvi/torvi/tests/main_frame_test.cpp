// The main frame of a signed-on program: the messages the other deliverables send it, the
// client notices of the broker's switchboard, its commands and its close.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <boost/function.hpp>

#include "base/time.h"
#include "base/virtual_time_for_testing.h"
#include "common_api/comm_data.h"
#include "common_api/module_messages.h"
#include "config_store/config_data.h"
#include "config_store/res_mgr.h"
#include "crypt/text_cipher.h"
#include "mfc/docking/dockable_pane.h"
#include "order_ticket/msg_bok.h"
#include "testsupport/pump_for_testing.h"
#include "testsupport/temp_folder_for_testing.h"
#include "testsupport/torvi_app_fixture.h"
#include "torvi/client_message_data.h"
#include "torvi/mainfrm.h"
#include "torvi/torvi_messages.h"
#include "torvi/torvi_resource_ids.h"
#include "torvi/wnd_for_notify_upgrade.h"
#include "torviapi/reply_records.h"
#include "ui/widget_module.h"
#include "win32/code_page.h"
#include "win32/message_queue.h"
#include "win32/registry.h"
#include "win32/thread.h"
#include "win32/ui_test_hooks.h"
#include "win32/window.h"

namespace torvi_test {
namespace {

using ::testing::ElementsAre;
using testsupport::PumpUntil;

// Pumps the UI thread until `condition` holds, also under virtual time; false after 20
// seconds of real time.
bool PumpUntilHolds(const std::function<bool()>& condition) {
  // The limit is real time, so a frozen virtual clock cannot stretch it. The condition is tested
  // before the deadline, so one that already holds returns true without pumping, and one that
  // comes true in the last pump still counts when the 20 seconds are over.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    win32::PumpUntilIdleForTesting();
    std::this_thread::yield();
  }
  return true;
}

// Tests change hooks_ and then install them through a new scoped_hooks_; the recording hooks fill
// shown_ and icons_ of this object. Hooks that act during the sign-on have to be installed before
// Start().
class MainFrameTest : public TorviAppTest {
 protected:
  // Null once there is no frame. Tests that close the frame therefore keep the handle in a local
  // first and ask IsWindow about that.
  HWND frame() const { return Frame() ? Frame()->GetSafeHwnd() : nullptr; }

  // A client-online push to the signed-on trader through the broker's switchboard.
  void PushNotice(const std::string& subject, int prompt_now) {
    // PushNotice("First", 0) sends Subject="First", Message2Client="text of First" and
    // PromptMsgNow="0". The subject goes in as it stands, so it must hold no double quote or
    // markup character.
    const std::string line =
        "push-trade trader02 <ANSWERS API=\"CLIENT_ONLINE_PUSH\" AccountID=\"B1\" Action=\"1\" "
        "EServiceType=\"3\" PromptMsgNow=\"" +
        std::to_string(prompt_now) + "\" Subject=\"" + subject + "\" Message2Client=\"text of " + subject +
        "\" RequestBy=\"desk\"/>";
    broker_.server().RunControlLine(line);
  }

  void RecordNotices() {
    // A null notice is recorded as "(empty pane)" rather than skipped, so a call without a notice
    // still shows up in the counts the tests compare.
    hooks_.show_client_notice = [this](CMainFrame&, const boost::shared_ptr<ClientMessageData>& notice) {
      shown_.push_back(notice ? std::u16string(notice->GetSubject().GetString()) : u"(empty pane)");
    };
    hooks_.set_notice_icon = [this](CMainFrame&, UINT icon) { icons_.push_back(icon); };
    // Assigning straight from make_unique would build the new scope while the old one was alive
    // and destroy the old one last. The reset ends the old scope first, so the two never overlap.
    scoped_hooks_.reset();
    scoped_hooks_ = std::make_unique<ScopedModuleHooksForTesting>(hooks_);
  }

  // Sent, not posted: the command's handler has returned before the test reads what it did.
  void Command(UINT id) { ::SendMessageW(frame(), WM_COMMAND, id, 0); }

  // The client account pane as its library makes it; `caption` gets the caption it was given.
  void MakeClientAccountPane(CString* caption = nullptr) {
    // The hook keeps the pointer, not the string, so the caller's CString must outlive the frame's
    // creation in Start().
    hooks_.create_client_account_pane = [caption](CMainFrame& frame, const CString& text) {
      if (caption != nullptr) *caption = text;
      return MakeStandInAccountPane(frame, text);
    };
    scoped_hooks_.reset();
    scoped_hooks_ = std::make_unique<ScopedModuleHooksForTesting>(hooks_);
  }

  // What an update handler set.
  struct CheckState : CCmdUI {
    void Enable(BOOL on) override { enabled = on != FALSE; }
    void SetCheck(int value) override { check = value; }
    // Starts as false, so a true here can only come from a handler that called Enable.
    bool enabled = false;
    // Handlers under test set 0 or 1, so -1 tells that SetCheck was not called at all.
    int check = -1;
  };

  std::vector<std::u16string> shown_;
  std::vector<UINT> icons_;
};

// A worker sends functions in three ways while the test thread pumps. Each function notes the
// thread it ran on and whether the send had already returned by then.
TEST_F(MainFrameTest, WorkersFunctionsRunOnTheUIThreadWhileTheSenderWaits) {
  ASSERT_TRUE(Start());
  const DWORD ui_thread = GetCurrentThreadId();
  HWND window = frame();
  // Both defaults are the failing values: a function that never ran leaves thread 0 and
  // returned_before true, and the checks after the join catch it.
  struct Run {
    DWORD thread = 0;
    bool returned_before = true;
  };
  Run through_3237;
  Run through_3239;
  Run through_widget_module;
  std::atomic<bool> done{false};
  std::thread worker([&] {
    std::atomic<bool> returned{false};
    for (auto [message, run] :
         {std::pair{kWmRunUiFunction, &through_3237}, std::pair{kWmSafeCloseDone, &through_3239}}) {
      // Lowered before each send and raised after it. Were the send to return before the function
      // had run, the function could see true and the check would fail.
      returned = false;
      // The pointer is copied with an init capture because `run` is a structured binding, which
      // C++17 does not let a lambda capture by name.
      boost::function<void()> function = [&, run = run] {
        run->thread = GetCurrentThreadId();
        run->returned_before = returned;
      };
      ::SendMessageW(window, message, 0, reinterpret_cast<LPARAM>(&function));
      returned = true;
    }
    returned = false;
    WidgetModule::SendFuncToMainThread([&] {
      through_widget_module.thread = GetCurrentThreadId();
      through_widget_module.returned_before = returned;
    });
    returned = true;
    done = true;
  });
  // The worker's sends finish only while this thread handles messages, so joining without pumping
  // first would leave both threads waiting for each other. Once done is set, the worker has no
  // send left.
  ASSERT_TRUE(PumpUntil([&] { return done.load(); }));
  worker.join();
  for (const Run* run : {&through_3237, &through_3239, &through_widget_module}) {
    EXPECT_EQ(run->thread, ui_thread);
    EXPECT_FALSE(run->returned_before) << "the sender waits until the function has run";
  }

  // Without a function nothing runs and the frame goes on.
  boost::function<void()> empty;
  // Both forms of "no function" are tried: the address of an empty boost::function, whose call
  // would throw bad_function_call, and on the next message a null pointer.
  EXPECT_EQ(::SendMessageW(window, kWmRunUiFunction, 0, reinterpret_cast<LPARAM>(&empty)), 0);
  EXPECT_EQ(::SendMessageW(window, kWmSafeCloseDone, 0, 0), 0);
  EXPECT_TRUE(::IsWindow(window));
}

TEST_F(MainFrameTest, TheSessionsReportToTheFrameAndTheUpdatersRequestClosesItWithoutAsking) {
  ASSERT_TRUE(Start());
  // Found by its title, the way another process would find it, and then compared with the window
  // the frame itself holds.
  HWND hidden = ::FindWindowW(nullptr, u"__DAZAROVA__");
  ASSERT_NE(hidden, nullptr);
  ASSERT_NE(Frame()->GetUpgradeWindow(), nullptr);
  EXPECT_EQ(hidden, Frame()->GetUpgradeWindow()->GetSafeHwnd());
  EXPECT_FALSE(::IsWindowVisible(hidden));
  // Kept in a local because the frame is gone by the time the last check asks whether this window
  // still exists.
  const HWND window = frame();
  win32::MessageSpyForTesting spy(window);
  spy.KeepOnly({WM_UPDATER_CLOSE_REQUEST, kWmDataFeedConnected});

  // The frame is the sessions' net-event window: a data feed connected again tells it. The
  // data feed comes back by itself, and may come back once more with the trade session's
  // new logon, at any time from here on.
  broker_.server().DropConnections();
  ASSERT_TRUE(PumpUntil([&] { return !spy.ids(window).empty(); })) << spy.Trace();
  EXPECT_EQ(spy.messages()[0].message, kWmDataFeedConnected);

  // The updater asks through the hidden window; the frame closes without a question.
  ::SendMessageW(hidden, WM_UPDATER_CLOSE_REQUEST, 7, 9);
  // Searched by message id, not by position, since a second data feed notice may arrive before the
  // request. Empty until the request has reached the frame.
  const auto close_request = [&]() -> std::optional<win32::SpiedMessage> {
    for (const win32::SpiedMessage& message : spy.messages()) {
      if (message.message == WM_UPDATER_CLOSE_REQUEST) return message;
    }
    return std::nullopt;
  };
  ASSERT_TRUE(PumpUntil([&] { return close_request().has_value(); }))
      << spy.Trace() << ::testing::PrintToString(boxes_);
  // The two arbitrary values 7 and 9 come out unchanged, so the hidden window hands on both
  // parameters.
  EXPECT_EQ(close_request()->wParam, 7u);
  EXPECT_EQ(close_request()->lParam, 9);
  EXPECT_TRUE(PumpUntil([&] { return !::IsWindow(window); }));
  EXPECT_THAT(boxes_, ::testing::IsEmpty());
  // The flag is a global that outlives the frame; left set, it would let a later test's close skip
  // the question.
  g_bExitWithoutAsking = FALSE;
}

TEST_F(MainFrameTest, TheSignOnDataPostsTheDefaultLayoutTheServersTextAndTheLogonWarning) {
  // The profile of the trader as the program names it, with the default layout already made.
  std::string profile;
  // The registry path below needs the name in the form encryptDecrypt gives it, not the plain
  // trader name; a value written under another key would not be found in the second round.
  ASSERT_TRUE(encryptDecrypt(testsupport::kSecondTrader, profile, 1));
  HKEY key = nullptr;
  const std::u16string workspace = u"Software\\TORVICLIENTG\\" + win32::Utf8ToUtf16(profile) + u"\\Workspace";
  // The first round has no LayoutWindows value, error 8003 in PinExpiry and PasswordRemind 1, and
  // expects all three messages. The second has LayoutWindows 1 and both fields 0, and expects
  // none.
  for (const bool layout_made : {false, true}) {
    SCOPED_TRACE(layout_made);
    if (layout_made) {
      ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, workspace.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                                KEY_ALL_ACCESS, nullptr, &key, nullptr),
                0);
      const DWORD one = 1;
      RegSetValueExW(key, u"LayoutWindows", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&one), sizeof(one));
      RegCloseKey(key);
    }
    // Used only as a point inside the start at which the logon record is already there and can
    // still be changed before the frame acts on it.
    hooks_.setup_main_frame_ui = [layout_made](CMainFrame&) {
      logon_rsp& logon = CCommData::GetInstance()->m_UserLogin;
      logon.PinExpiry = layout_made ? 0 : 8003;
      logon.PasswordRemind = layout_made ? 0 : 1;
    };
    scoped_hooks_.reset();
    scoped_hooks_ = std::make_unique<ScopedModuleHooksForTesting>(hooks_);
    // Made before Start(), when there is no frame window to name, so it watches without one; the
    // check below picks out the frame's messages with ids(frame()).
    win32::MessageSpyForTesting spy;
    spy.KeepOnly({WM_ARRANGE_DEFAULT_LAYOUT, WM_SHOW_SERVER_ERROR, WM_SHOW_LOGON_WARNING});
    boxes_.clear();
    ASSERT_TRUE(Start());
    // Two boxes for three messages: the layout message shows none.
    if (!layout_made) ASSERT_TRUE(PumpUntil([&] { return boxes_.size() == 2u; }));
    // Gives a message that should not come the chance to arrive before the second round finds the
    // list empty.
    win32::PumpUntilIdleForTesting();
    if (layout_made) {
      EXPECT_TRUE(spy.ids().empty()) << spy.Trace();
    } else {
      EXPECT_THAT(spy.ids(frame()),
                  ElementsAre(WM_ARRANGE_DEFAULT_LAYOUT, WM_SHOW_SERVER_ERROR, WM_SHOW_LOGON_WARNING));
      EXPECT_EQ(boxes_[0], u"Not allowed for this account");
      WCHAR warning[256] = {};
      CResMgr::GetInstance()->LoadResString(IDS_LOGON_WARNING, warning);
      EXPECT_EQ(boxes_[1], std::u16string(warning));
      // If the resource were not loaded, the zeroed buffer would equal an empty box and the
      // comparison above would prove nothing.
      EXPECT_FALSE(boxes_[1].empty());
    }
    EndWithoutAsking();
  }
}

TEST_F(MainFrameTest, AServerErrorShowsTheServersTextInTheUILanguageExceptTheSilentOne) {
  ASSERT_TRUE(Start());
  // The silent error answers 1 and shows nothing; an error the frame shows in a box of its own
  // answers 0.
  EXPECT_EQ(::SendMessageW(frame(), WM_API_ERROR, kSilentApiError, 0), 1);
  EXPECT_TRUE(boxes_.empty());
  EXPECT_EQ(::SendMessageW(frame(), WM_API_ERROR, 8003, 0), 0);
  // Both the configuration and the resource manager are switched, then the same error 8003 is sent
  // again, so the two texts differ by language alone.
  CConfigData::GetInstance()->SetLangue(2);
  CResMgr::GetInstance()->SwitchLang(2);
  ::SendMessageW(frame(), WM_API_ERROR, 8003, 0);
  EXPECT_THAT(boxes_, ElementsAre(u"Not allowed for this account", u"此账户不允许"));

  // A request the terminal failed itself has no server text: the order module's error box
  // tells it with its own, rather than an empty box.
  for (const int error : {kReplyErrNotSent, kReplyErrConnectionLost}) {
    SCOPED_TRACE(error);
    ::SendMessageW(frame(), WM_API_ERROR, static_cast<WPARAM>(error), 0);
    // The box is still open after SendMessage has returned, so it does not block the frame as a
    // modal one would.
    ASSERT_EQ(CMsgBok::OpenBoxes().GetCount(), 1);
    CMsgBok* box = CMsgBok::OpenBoxes().GetHead();
    EXPECT_EQ(box->GetErrorNo(), error);
    EXPECT_FALSE(box->GetBody().IsEmpty());
    // Closed before the next error, whose check again expects exactly one open box.
    box->DestroyWindow();
    win32::PumpUntilIdleForTesting();
  }
  EXPECT_EQ(boxes_.size(), 2u) << "no box of the frame's own";

  // The order module's box, once it is there, shows them instead.
  std::vector<std::pair<int, LPARAM>> shown;
  hooks_.show_api_error = [&](int error, CWnd* owner) { shown.emplace_back(error, reinterpret_cast<LPARAM>(owner)); };
  scoped_hooks_.reset();
  scoped_hooks_ = std::make_unique<ScopedModuleHooksForTesting>(hooks_);
  ::SendMessageW(frame(), WM_API_ERROR, 8101, reinterpret_cast<LPARAM>(Frame()));
  ::SendMessageW(frame(), WM_API_ERROR, kSilentApiError, 0);
  // A single entry: the owner came through lParam, and the silent error was dropped before the
  // hook.
  EXPECT_THAT(shown, ElementsAre(std::pair{8101, reinterpret_cast<LPARAM>(Frame())}));
  EXPECT_EQ(boxes_.size(), 2u);
}

TEST_F(MainFrameTest, QueuedNoticesBlinkUntilEachWasShownInTurnAndAnUrgentOneShowsAtOnce) {
  RecordNotices();
  ASSERT_TRUE(Start());
  // Created after Start(), so the sign-on runs on real time and only the blinking depends on
  // Advance.
  base::VirtualTimeForTesting clock;
  for (const char* subject : {"First", "Second", "Third"}) PushNotice(subject, 0);
  ASSERT_TRUE(PumpUntilHolds([&] { return Frame()->GetQueuedNoticeCount() == 3; }));
  EXPECT_TRUE(Frame()->IsNoticeWaiting());
  EXPECT_TRUE(shown_.empty());
  icons_.clear();
  for (int tick = 0; tick < 4; ++tick) {
    // One period at a time, pumped after each, so that every tick is handled before the next falls
    // due. Four ticks give bright, dim, bright, dim.
    clock.Advance(base::TimeDelta::FromMilliseconds(kNoticeBlinkMs));
    win32::PumpUntilIdleForTesting();
  }
  EXPECT_THAT(icons_, ElementsAre(kNoticeIcon, kNoticeIconDim, kNoticeIcon, kNoticeIconDim)) << "blinking";

  PushNotice("Urgent", 1);
  ASSERT_TRUE(PumpUntilHolds([&] { return shown_.size() == 1; }));
  EXPECT_EQ(shown_[0], u"Urgent");
  // The urgent notice goes past the queue: the three waiting ones stay, while GetLastNotice
  // already gives the urgent one.
  EXPECT_EQ(Frame()->GetQueuedNoticeCount(), 3u);
  EXPECT_EQ(Frame()->GetLastNotice()->GetMessage(), u"text of Urgent");

  // Each command takes the oldest waiting notice, so three of them empty the queue in the order of
  // arrival.
  for (int click = 0; click < 3; ++click) Command(ID_SHOW_NEXT_NOTICE);
  EXPECT_THAT(shown_, ElementsAre(u"Urgent", u"First", u"Second", u"Third"));
  EXPECT_FALSE(Frame()->IsNoticeWaiting());
  EXPECT_EQ(Frame()->GetLastNotice()->GetSubject(), u"Third");
  icons_.clear();
  for (int tick = 0; tick < 3; ++tick) {
    clock.Advance(base::TimeDelta::FromMilliseconds(kNoticeBlinkMs));
    win32::PumpUntilIdleForTesting();
  }
  EXPECT_TRUE(icons_.empty()) << "the blinking stopped";
  Command(ID_SHOW_NEXT_NOTICE);
  // Still the four from before; a hook call with no notice would have added "(empty pane)" as a
  // fifth.
  EXPECT_EQ(shown_.size(), 4u) << "nothing waits";
}

TEST_F(MainFrameTest, ClosingAsksFirstAndNoKeepsTheFrameAndItsTimers) {
  RecordNotices();
  ASSERT_TRUE(Start());
  base::VirtualTimeForTesting clock;
  // The waiting notice keeps the blink timer going, which makes icons_ the probe for whether the
  // frame's timers are alive.
  PushNotice("Pending", 0);
  ASSERT_TRUE(PumpUntilHolds([&] { return Frame()->IsNoticeWaiting(); }));

  // IDCANCEL is the refusal here: the frame, its timers and the hidden window must stay, and
  // nothing may be saved.
  box_answer_ = IDCANCEL;
  ::PostMessageW(frame(), WM_CLOSE, 0, 0);
  ASSERT_TRUE(PumpUntilHolds([&] { return boxes_.size() == 1; }));
  EXPECT_EQ(boxes_[0], u"Are you sure to exit?");
  icons_.clear();
  clock.Advance(base::TimeDelta::FromMilliseconds(kNoticeBlinkMs));
  win32::PumpUntilIdleForTesting();
  EXPECT_EQ(icons_.size(), 1u) << "the blink timer still runs";
  HWND hidden = Frame()->GetUpgradeWindow() ? Frame()->GetUpgradeWindow()->GetSafeHwnd() : nullptr;
  EXPECT_TRUE(::IsWindow(hidden));
  EXPECT_THAT(steps_, ::testing::Not(::testing::Contains("save order state")));

  box_answer_ = IDOK;
  // Emptied so that entries 0 and 1 below are the first steps of the accepted close.
  steps_.clear();
  const HWND window = frame();
  ::SendMessageW(window, WM_CLOSE, 0, 0);
  EXPECT_EQ(boxes_.size(), 2u);
  ASSERT_GE(steps_.size(), 2u);
  EXPECT_EQ(steps_[0], "save order state");
  EXPECT_EQ(steps_[1], "save workspace state");
  // The frame still exists here: the hidden window goes at once, the frame only when the safe exit
  // ends.
  EXPECT_EQ(Frame()->GetUpgradeWindow(), nullptr);
  EXPECT_FALSE(::IsWindow(hidden)) << "the hidden window went";
  // A second close while the safe exit still runs asks nothing and saves nothing again.
  ::SendMessageW(window, WM_CLOSE, 0, 0);
  EXPECT_EQ(boxes_.size(), 2u);
  EXPECT_EQ(std::count(steps_.begin(), steps_.end(), "save order state"), 1);
  icons_.clear();
  clock.Advance(base::TimeDelta::FromMilliseconds(kNoticeBlinkMs * 3));
  win32::PumpUntilIdleForTesting();
  EXPECT_TRUE(icons_.empty()) << "the timers were killed";
  ASSERT_TRUE(PumpUntilHolds([&] { return !::IsWindow(window); })) << "the end of the safe exit closes the frame";
}

TEST_F(MainFrameTest, AnExitWithoutAQuestionEndsWithTheSafeExitAndAForcedOneStartsTheProgramAgain) {
  int stopped_alerts = 0;
  hooks_.stop_price_alerts = [&](CMainFrame&) { ++stopped_alerts; };
  // Says in both rounds that running alerts want the program kept open, so a frame that closes
  // anyway shows that neither kind of exit heeds it.
  hooks_.price_alerts_keep_open = [](CMainFrame&) { return 1; };
  scoped_hooks_.reset();
  scoped_hooks_ = std::make_unique<ScopedModuleHooksForTesting>(hooks_);
  // A do-nothing script stands where the program file would be and is made executable, so the
  // restart has a file to name.
  testsupport::WriteTextFile(ProgramFolder() + "/Torvi", "#!/bin/sh\n");
  std::filesystem::permissions(ProgramFolder() + "/Torvi", std::filesystem::perms::owner_all);
  for (const bool forced : {true, false}) {
    SCOPED_TRACE(forced);
    stopped_alerts = 0;
    // The shell's requests add up over the rounds, so the check counts from here: one more for the
    // forced exit, none for the other.
    const std::size_t started = shell_.requests().size();
    ASSERT_TRUE(Start());
    // Exactly one of the two flags is on in each round; both are globals and are cleared at the
    // end of it.
    g_bForcedExit = forced;
    g_bExitWithoutAsking = !forced;
    EXPECT_EQ(CloseAndRun(), 0) << "the frame closed when the safe exit ended";
    EXPECT_TRUE(boxes_.empty()) << "no question, and no running alert keeps the program open";
    EXPECT_EQ(stopped_alerts, forced ? 0 : 1) << "a forced exit leaves the price alerts alone";
    EXPECT_EQ(Frame(), nullptr);
    EndApplication();
    ASSERT_EQ(shell_.requests().size(), started + (forced ? 1 : 0));
    if (forced) EXPECT_EQ(shell_.requests().back().target, ProgramFolder() + "/Torvi") << "a new sign-on";
    g_bForcedExit = FALSE;
    g_bExitWithoutAsking = FALSE;
  }
}

TEST_F(MainFrameTest, CommandsReachTheirOwnRowsBeforeTheCatchAllRanges) {
  ASSERT_TRUE(Start());
  const struct {
    // 40003 has a handler and 40004 right after it has none, which keeps the test from passing on
    // a frame that claims every id.
    UINT id;
    bool handled;
  } commands[] = {{30515, true}, {30529, true}, {32879, true}, {32989, true}, {40003, true},
                  {44434, true}, {44690, true}, {44973, true}, {32880, true}, {40004, false}};
  for (const auto& command : commands) {
    SCOPED_TRACE(command.id);
    // OnCmdMsg answers TRUE when some handler took the command, so no menu or window is needed to
    // try a row.
    EXPECT_EQ(Frame()->OnCmdMsg(command.id, CN_COMMAND, nullptr, nullptr) != FALSE, command.handled);
  }
  EXPECT_TRUE(::IsWindow(frame()));
}

TEST_F(MainFrameTest, TheClientAccountPaneFloatsWhereTheFrameSaysAndItsCommandShowsIt) {
  CString caption;
  MakeClientAccountPane(&caption);
  ASSERT_TRUE(Start());
  CDockablePane* pane = Frame()->GetClientAccountPane();
  ASSERT_NE(pane, nullptr);
  EXPECT_EQ(caption, CString(u"Client Account B1 ") +
                         CCommData::GetInstance()->GetAccountName(CCommData::GetInstance()->m_UserLogin.AccountID));
  EXPECT_TRUE(pane->IsFloating());
  // In the floating mode the pane is shown where it floats.
  CConfigData::GetInstance()->SetUIStyle(0);
  // Hidden first, here and before the command, so that being visible afterwards can only come from
  // the request.
  pane->ShowPane(FALSE, FALSE, FALSE);
  ::SendMessageW(frame(), WM_SHOW_CLIENT_ACCOUNT, 0, 0);
  EXPECT_TRUE(pane->IsVisible());
  pane->ShowPane(FALSE, FALSE, FALSE);
  Command(ID_SHOW_CLIENT_ACCOUNT);
  EXPECT_TRUE(pane->IsVisible());
  // The configuration is a singleton that outlives this frame, so the style does not stay at
  // floating.
  CConfigData::GetInstance()->SetUIStyle(1);
}

TEST_F(MainFrameTest, APanesRequestForTheAccountShowsTheAccountPaneOnlyWithItsRight) {
  int menu_updates = 0;
  hooks_.update_windows_menu = [&](CMainFrame&) { ++menu_updates; };
  MakeClientAccountPane();
  for (const bool with_right : {false, true}) {
    SCOPED_TRACE(with_right);
    // The rounds differ in right 17 alone, so the changed answer depends on it. The seed is set
    // before the broker starts.
    for (testbroker::SeedTitle& title : broker_.seed().titles) {
      if (title.id == "T02")
        title.rights = with_right ? std::vector<std::string>{"1", "2", "17"} : std::vector<std::string>{"1", "2"};
    }
    broker_.Start();
    ASSERT_TRUE(Start());
    // Right 2 is granted in both rounds, so it marks the arrival of the rights; waiting for 17
    // would time out in the first.
    ASSERT_TRUE(PumpUntil([] { return CCommData::GetInstance()->HaveThisRight(2) != 0; })) << "the user's rights";
    CDockablePane* pane = Frame()->GetClientAccountPane();
    ASSERT_NE(pane, nullptr);
    pane->ShowPane(FALSE, FALSE, FALSE);
    const CString account(u"B1");
    EXPECT_EQ(::SendMessageW(frame(), WM_PANE_NOTIFY, kPaneAsksForAccount, reinterpret_cast<LPARAM>(&account)),
              with_right ? 0 : 1);
    EXPECT_EQ(pane->IsVisible() != FALSE, with_right);

    menu_updates = 0;
    EXPECT_EQ(::SendMessageW(frame(), WM_PANE_NOTIFY, kPaneOpened, 0), 0);
    ::SendMessageW(frame(), WM_PANES_CHANGED, 0, 0);
    // One update for the opened pane and one for WM_PANES_CHANGED.
    EXPECT_EQ(menu_updates, 2);
    EXPECT_EQ(::SendMessageW(frame(), WM_PANE_NOTIFY, 1, 0), 0);
    EndWithoutAsking();
  }
}

TEST_F(MainFrameTest, APaneCommandIsCheckedWhileItsPaneIsVisibleAndActivationsAreEnabled) {
  ASSERT_TRUE(Start());
  // The same number serves as the pane's id and as its command, which is how the update handler
  // finds the pane.
  constexpr UINT kPaneCommand = 32990;
  // Freed with its window, as the frame's own panes are.
  struct Pane : CDockablePane {
    // Runs after the window is destroyed; the object is gone after the delete, so nothing may
    // follow it.
    void PostNcDestroy() override {
      CDockablePane::PostNcDestroy();
      delete this;
    }
  };
  auto* pane = new Pane;
  ASSERT_TRUE(
      pane->Create(u"Orders", Frame(), CRect(0, 0, 200, 200), TRUE, kPaneCommand, WS_CHILD | WS_VISIBLE | CBRS_LEFT));
  pane->EnableDocking(CBRS_ALIGN_ANY);
  Frame()->DockPane(pane);
  const auto update = [&](UINT id) {
    // A fresh state for each call, so a check or enable from an earlier update cannot carry over.
    CheckState state;
    state.m_nID = id;
    Frame()->OnCmdMsg(id, CN_UPDATE_COMMAND_UI, &state, nullptr);
    return state;
  };
  for (const BOOL visible : {TRUE, FALSE}) {
    pane->ShowPane(visible, FALSE, FALSE);
    EXPECT_EQ(update(kPaneCommand).check, visible ? 1 : 0);
  }
  EXPECT_EQ(update(kPaneCommand + 1).check, -1) << "no pane: the state stays";
  EXPECT_TRUE(update(ID_SHOW_CLIENT_ACCOUNT).enabled);
  EXPECT_TRUE(update(44003).enabled);
  EXPECT_FALSE(update(44004).enabled);
}

}  // namespace
}  // namespace torvi_test
