// A sign-on from end to end against the test broker, through the module's sign-on events
// object: a good sign-on with its three secondary sessions, a demanded password change run
// by the sign-on dialog and the change-password dialog as a person answers them, a
// cancelled sign-on, and what refused ones say (wrong passwords up to the lock, an unknown
// login, a server that refuses the connection). The post-logon loader is not built: the tests report its completion
// (state 8) from the API thread, as it will.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "broker_session_fixture.h"
#include "common_api/comm_data.h"
#include "config_store/config_data.h"
#include "config_store/config_folder_for_testing.h"
#include "config_store/res_mgr.h"
#include "kit_testing/idle_steps.h"
#include "kit_testing/ui_test_host.h"
#include "sign_on/sign_on_module.h"
#include "sign_on_event/sign_on_module_event.h"
#include "sign_on_window_for_testing.h"
#include "testsupport/context_delegate_for_testing.h"
#include "testsupport/log_capture_for_testing.h"
#include "testsupport/pump_for_testing.h"
#include "testsupport/shown_window_for_testing.h"
#include "threads/sent_message_wait.h"
#include "torvi_core/torvi_process_thread.h"
#include "ui/widgets/trv_message_box.h"
#include "win32/code_page.h"
#include "win32/dialog_message.h"
#include "win32/listview.h"
#include "win32/message_queue.h"
#include "win32/modal_responder.h"
#include "win32/tchar.h"
#include "win32/thread.h"
#include "win32/ui_test_hooks.h"
#include "win32/window.h"

namespace {

using kit_testing::IdleSteps;
using testsupport::MakeClosure;
using testsupport::PumpUntil;
using testsupport::ShownWindowCaptioned;

// The controls a person uses: the sign-on dialog's password, LOGIN (CANCEL while signing
// in) and Exit, and the change-password dialog's user and three entries.
constexpr int kPasswordEdit = 5027;
constexpr int kLoginButton = 5032;
constexpr int kExitButton = 5111;
constexpr int kChangeUserCombo = 5037;
constexpr int kOldPasswordEdit = 5038;
constexpr int kNewPasswordEdit = 5039;
constexpr int kConfirmPasswordEdit = 5040;

// The text of a message box, and the string that says the old password is wrong.
constexpr int kBoxText = 9012;
constexpr UINT kOldPasswordErrorText = 5107;

constexpr char16_t kNewPassword[] = u"Newpass#25";

CString ItemText(HWND dialog, int id) {
  // Starts zeroed, so a missing dialog or control gives an empty text. Some conditions below rely
  // on this while they wait for a dialog. Text beyond 255 characters is cut.
  WCHAR text[256] = {};
  ::GetDlgItemTextW(dialog, id, text, 256);
  return CString(text);
}

// Clicks the middle of the control. A client rectangle starts at 0, 0, so half of right and bottom
// is the centre: a button of 80 by 24 is clicked at 40, 12.
void Click(HWND dialog, int id) {
  HWND control = ::GetDlgItem(dialog, id);
  RECT client{};
  ::GetClientRect(control, &client);
  win32::ClickForTesting(control, POINT{client.right / 2, client.bottom / 2});
}

// Counts the matches that do not overlap in the whole text. Despite the name, two matches on one
// line count as two.
int LinesMatching(const std::string& text, const std::string& pattern) {
  const std::regex expression(pattern);
  return static_cast<int>(
      std::distance(std::sregex_iterator(text.begin(), text.end(), expression), std::sregex_iterator()));
}

// The post-logon loader's last word, from its thread; `reported` turns true after it.
void ReportLoadingComplete(std::atomic<bool>* reported = nullptr) {
  // Only queues the report and returns. The task reads m_pEvent when it runs, so the events object
  // must still be registered then. The flag is set after the call, so whoever sees it true knows
  // that state 8 has been handled. The flag has to outlive the task.
  TorviProcessThread::PostTask(TorviProcessThread::API, FROM_HERE, MakeClosure([reported] {
                                 ILoginEvent::m_pEvent->NotifyLoginStatus(kSignOnComplete);
                                 if (reported) reported->store(true);
                               }));
}

class SignOnFlowTest : public BrokerSessionTest {
 protected:
  SignOnFlowTest() {
    broker_.RegisterDevice(testsupport::kSecondTrader);
    config_store::SetConfigFolderForTesting(CString(win32::Utf8ToUtf16(environment_.folder().Native("Config"))));
    // The terminal has its language library loaded before it signs on.
    CConfigData::GetInstance()->SetLangue(0);
    CResMgr::GetInstance()->SwitchLang(0);
  }
  ~SignOnFlowTest() override {
    // The module's threads report to the events object until they are stopped.
    module_.reset();
    events_.reset();
    // Done after the events object is gone, so that the global pointer does not keep pointing at
    // it when the next test begins.
    ILoginEvent::m_pEvent = previous_event_;
    config_store::SetConfigFolderForTesting(CString());
  }

  // The current account as the REQUEST thread, where the logon's completion sets it, sees it.
  static std::string CurrentAccount() {
    // The read takes its turn behind the tasks queued on that thread, so it does not race with the
    // logon that sets the account. The local is complete when the call returns.
    std::string account;
    EXPECT_TRUE(common_api::RunOnThreadServingSentMessages(
        TorviProcessThread::REQUEST,
        testsupport::MakeClosure([&account] { account = CCommData::GetInstance()->GetCurAccountID(); })));
    return account;
  }

  // The broker, the module and the events object the dialogs call.
  void StartSignOn() {
    // The events object is created after the start, so it takes the place of the recorder and
    // receives the trade session's reports. The account is cleared first so that a test can tell
    // when a logon has set it.
    Start();
    CCommData::GetInstance()->SetCurAccountID("");
    events_ = std::make_unique<CSignOnModuleEvent>();
  }

  sNetworkInfo BrokerNetwork() {
    sNetworkInfo network{};
    wcscpy_s(network.ServerName, u"Local");
    // Going through pointers loses the array sizes, so the capacity is passed by hand.
    for (WCHAR* host : {network.MainIP, network.DFIP, network.MDIP, network.ReportIP})
      wcscpy_s(host, 100, u"127.0.0.1");
    wcscpy_s(network.MainPort, win32::Utf8ToUtf16(broker_.trade_port()).c_str());
    wcscpy_s(network.DFPort, win32::Utf8ToUtf16(broker_.data_feed_port()).c_str());
    wcscpy_s(network.MDPort, win32::Utf8ToUtf16(broker_.market_data_port()).c_str());
    // Deliberately not the broker's port. The report session still connects, because its server is
    // taken from the market-data entry.
    wcscpy_s(network.ReportPort, u"1");
    return network;
  }

  // The sign-on configuration of a terminal that remembers `user` and the broker's network.
  void RememberUserAndNetwork(const char16_t* user) {
    // The network is saved first; the login settings below then refer to it by the name "Local".
    sNetworkInfo network = BrokerNetwork();
    events_->SaveNetWorkInfo(&network);
    sLoginInfo info;
    info.UserE = {CString(user)};
    wcscpy_s(info.LastuserE, user);
    info.Saveuser = 1;
    info.NetworkOption = {CString(u"Local")};
    wcscpy_s(info.NetworkOptionCurrent, u"Local");
    info.Selectserver = 1;
    info.Saveserver = 1;
    events_->SaveLoginInfo(&info);
  }

  // Runs the sign-on through the library's entry. Message boxes are answered with OK and
  // recorded; each other modal window is handed to the next of `dialogs_`, in turn.
  int RunSignOn(const std::function<void(IdleSteps& steps)>& drive) {
    IdleSteps steps;
    // The steps are queued once, when the first window that is not a message box opens. Later
    // windows join the same sequence.
    bool driven = false;
    win32::testing::ScopedModalResponder responder([&](const win32::ModalRequest& request) {
      // Looks only among window objects that already exist. A handle without one, or one of
      // another class, gives null and is treated as a dialog to drive.
      if (DYNAMIC_DOWNCAST(CTrvMessageBox, CWnd::FromHandlePermanent(request.window)) != nullptr) {
        // The text has to be read here, because the box is ended by the reply.
        boxes_.push_back(ItemText(request.window, kBoxText));
        return win32::ModalReply::End(IDOK);
      }
      // The order of opening is the index: the sign-on dialog is 0 and the next dialog is 1.
      // Closed dialogs stay in the list.
      windows_.push_back(request.window);
      if (!driven) {
        driven = true;
        // Queues steps and returns; they run later, while the dialog is open. What the steps
        // capture by reference must therefore live until RunSignOn returns.
        drive(steps);
        // Whatever is still open some time after the last step is closed, the innermost first.
        steps.ThenWhen([] { return false; },
                       [this] {
                         for (auto window = windows_.rbegin(); window != windows_.rend(); ++window)
                           ::PostMessageW(*window, WM_CLOSE, 0, 0);
                       },
                       std::chrono::seconds(20));
      }
      return win32::ModalReply::Drive();
    });
    ISignOnModule module;
    // Blocks until the sign-on dialog ends. The tests see 1 when the completion ended it and 0
    // when it was closed without one.
    return module.SignOnModuleRun(0);
  }

  HWND SignOnDialog() const { return windows_.empty() ? nullptr : windows_[0]; }
  // Null until a second window has opened, so it serves as a wait condition. It does not turn null
  // again when that window closes.
  HWND ChangeDialog() const { return windows_.size() < 2 ? nullptr : windows_[1]; }

  // Read while the fixture is being built, before StartSignOn creates the object that takes over
  // the pointer.
  ILoginEvent* const previous_event_ = ILoginEvent::m_pEvent;
  std::unique_ptr<CSignOnModuleEvent> events_;
  std::vector<HWND> windows_;
  // The texts of the message boxes shown.
  std::vector<CString> boxes_;
};

TEST_F(SignOnFlowTest, AGoodSignOnConnectsTheThreeSessionsAndEndsWithTheLoadersCompletion) {
  testsupport::LogCaptureForTesting log;
  StartSignOn();
  // A plain recording window takes the place of the dialog here, so each message of the sign-on
  // can be counted.
  SignOnWindowForTesting window;
  sLoginParam param{};
  param.hLoginWnd = window.GetSafeHwnd();
  wcscpy_s(param.userName, u"trader02");
  wcscpy_s(param.password, u"Second#2024");
  param.networkInfo = BrokerNetwork();
  events_->StartLogon(param);

  ASSERT_TRUE(PumpUntil([&] { return AllServersConnected(status()); }));
  // The K-line and the report session share the market-data port.
  ASSERT_TRUE(PumpUntil([&] { return LinesMatching(log.Text(), "market-data#[0-9]+ [^ ]+ accepted") == 2; }));
  EXPECT_EQ(0, Occurrences(log.Text(), "refused: unknown session code"));
  EXPECT_EQ("B1", CCommData::GetInstance()->GetCurAccountID());
  // Reported only after the account is set and the sessions are up, as the last event of a good
  // sign-on.
  ReportLoadingComplete();
  ASSERT_TRUE(PumpUntil([&] { return !window.messages().empty(); }));
  // The wait above ends with the first message. The flush brings in any others, so that the size
  // of one below means something.
  ASSERT_TRUE(window.Flush());
  ASSERT_EQ(1u, window.messages().size()) << "states 1 and 7 post nothing";
  EXPECT_EQ(static_cast<LPARAM>(kSignOnComplete), window.messages()[0].lparam);
  EXPECT_TRUE(login_event().calls().empty()) << "every report went to the module's events object";
}

TEST_F(SignOnFlowTest, ADemandedChangeRunsTheChangeDialogAndTheSignOnGoesOnWithTheNewPassword) {
  testsupport::LogCaptureForTesting log;
  StartSignOn();
  RememberUserAndNetwork(u"first01");
  CString user_in_change_dialog;
  // Set on the API thread and polled by the steps on the UI thread, hence atomic.
  std::atomic<bool> loaded{false};
  const int result = RunSignOn([&](IdleSteps& steps) {
    steps.Then([&] {
      ::SetDlgItemTextW(SignOnDialog(), kPasswordEdit, u"First#2024");
      Click(SignOnDialog(), kLoginButton);
    });
    // Opening the second window is the sign that the broker has demanded the change.
    steps.ThenWhen([&] { return ChangeDialog() != nullptr; },
                   [&] {
                     HWND change = ChangeDialog();
                     // The loader finishes while the user is still typing: the sign-on waits for the change.
                     ReportLoadingComplete(&loaded);
                     user_in_change_dialog = ItemText(change, kChangeUserCombo);
                     ::SetDlgItemTextW(change, kOldPasswordEdit, u"First#2024");
                     ::SetDlgItemTextW(change, kNewPasswordEdit, kNewPassword);
                     ::SetDlgItemTextW(change, kConfirmPasswordEdit, kNewPassword);
                   });
    // Waits until the completion has been handled while the dialog is still open. OK clicked
    // earlier could let the logon go on first, and the hold would not be exercised.
    steps.ThenWhen([&] { return loaded.load(); }, [&] { Click(ChangeDialog(), IDOK); });
  });
  EXPECT_EQ(1, result) << "the held completion ended the sign-on once the logon went on";
  EXPECT_EQ(u"first01", user_in_change_dialog);
  ASSERT_EQ(1u, boxes_.size()) << "the change is confirmed in one box";
  ASSERT_TRUE(PumpUntil([&] { return AllServersConnected(status()); }));
  EXPECT_EQ("F1", CCommData::GetInstance()->GetCurAccountID());
  // The password that the cache holds for the next logon. It has to be the new one, since the
  // reconnect below uses no dialog.
  std::u16string user;
  std::u16string password;
  CCommData::GetInstance()->GetLogindata(user, password);
  EXPECT_EQ(kNewPassword, password);

  // The broker drops every connection; the trade session's own reconnect proves the new
  // password, the old one would be refused.
  const int logons = Occurrences(log.Text(), "first01 logged on to F1");
  broker_.server().DropConnections();
  ASSERT_TRUE(PumpUntil([&] { return Occurrences(log.Text(), "first01 logged on to F1") == logons + 1; }));
  EXPECT_EQ(0, Occurrences(log.Text(), "ErrNo=\"9904\"")) << "no wrong password";
  // Neither password may appear in the log, in spite of the change and the two logons.
  for (const char* secret : {"First#2024", "Newpass#25"}) EXPECT_EQ(0, Occurrences(log.Text(), secret)) << secret;
}

TEST_F(SignOnFlowTest, AWrongOldPasswordIsRefusedAndCancellingTheChangeStopsTheSignOn) {
  testsupport::LogCaptureForTesting log;
  StartSignOn();
  RememberUserAndNetwork(u"first01");
  std::atomic<bool> loaded{false};
  bool ok_enabled_again = false;
  // Starts with a marker, so an empty text at the end proves that the field was read and found
  // cleared.
  CString password_after_cancel = u"?";
  const int result = RunSignOn([&](IdleSteps& steps) {
    steps.Then([&] {
      ::SetDlgItemTextW(SignOnDialog(), kPasswordEdit, u"First#2024");
      Click(SignOnDialog(), kLoginButton);
    });
    steps.ThenWhen([&] { return ChangeDialog() != nullptr; },
                   [&] {
                     ReportLoadingComplete(&loaded);
                     ::SetDlgItemTextW(ChangeDialog(), kOldPasswordEdit, u"Wrong#2024");
                     ::SetDlgItemTextW(ChangeDialog(), kNewPasswordEdit, kNewPassword);
                     ::SetDlgItemTextW(ChangeDialog(), kConfirmPasswordEdit, kNewPassword);
                   });
    steps.ThenWhen([&] { return loaded.load(); }, [&] { Click(ChangeDialog(), IDOK); });
    // The refusal appears in a message box, which the responder records and answers. The change
    // dialog then has to be usable again, so OK must be enabled before the cancel.
    steps.ThenWhen([&] { return !boxes_.empty(); },
                   [&] {
                     ok_enabled_again = ::IsWindowEnabled(::GetDlgItem(ChangeDialog(), IDOK)) != FALSE;
                     Click(ChangeDialog(), IDCANCEL);
                   });
    // The broker's own record of the closed trade connection shows that the cancel has reached the
    // server. Only then is the sign-on dialog looked at.
    steps.ThenWhen([&] { return LinesMatching(log.Text(), "trade#[0-9]+ [^ ]+ closed: ") == 1; },
                   [&] { password_after_cancel = ItemText(SignOnDialog(), kPasswordEdit); });
    steps.Then([&] { Click(SignOnDialog(), kExitButton); });
  });
  EXPECT_EQ(0, result) << "the completion held for the change is dropped with it";
  ASSERT_EQ(1u, boxes_.size());
  WCHAR refusal[256] = {};
  // Checked for success first, so that the comparison below is not made against a text that failed
  // to load.
  ASSERT_NE(0, CResMgr::GetInstance()->LoadResString(kOldPasswordErrorText, refusal));
  EXPECT_EQ(CString(refusal), boxes_[0]);
  EXPECT_TRUE(ok_enabled_again);
  EXPECT_TRUE(password_after_cancel.IsEmpty()) << "back to idle";
  EXPECT_EQ("", CCommData::GetInstance()->GetCurAccountID()) << "the logon never went on";
  // The broker kept the old password.
  EXPECT_TRUE(broker_.Connect(testsupport::kFirstLogonUser, testsupport::kFirstLogonPassword)->LogOn("F1"));
}

TEST_F(SignOnFlowTest, CancellingARunningSignOnDisconnectsGoesIdleAndDropsALateCompletion) {
  testsupport::LogCaptureForTesting log;
  StartSignOn();
  RememberUserAndNetwork(u"trader02");
  CString idle_button;
  CString button_after_cancel;
  CString password_after_cancel;
  std::atomic<bool> late_completion{false};
  const int result = RunSignOn([&](IdleSteps& steps) {
    steps.Then([&] {
      // Read before the first click, because the same button changes its caption to the cancel
      // wording while a sign-on runs.
      idle_button = ItemText(SignOnDialog(), kLoginButton);
      ::SetDlgItemTextW(SignOnDialog(), kPasswordEdit, u"Second#2024");
      Click(SignOnDialog(), kLoginButton);
    });
    // Logged on, its secondary sessions under way, and loading when the user cancels. (The
    // status list hears of them only once the UI thread's own loop runs.)
    steps.ThenWhen([&] { return CurrentAccount() == "B1"; }, [&] { Click(SignOnDialog(), kLoginButton); });
    // The completion is sent only after the broker saw the connection close, which makes it truly
    // late.
    steps.ThenWhen([&] { return LinesMatching(log.Text(), "trade#[0-9]+ [^ ]+ closed: ") == 1; },
                   [&] { ReportLoadingComplete(&late_completion); });
    // The flag says that the late report has been handled, so the idle state read here is the
    // state after it.
    steps.ThenWhen([&] { return late_completion.load(); },
                   [&] {
                     button_after_cancel = ItemText(SignOnDialog(), kLoginButton);
                     password_after_cancel = ItemText(SignOnDialog(), kPasswordEdit);
                   });
    steps.Then([&] { Click(SignOnDialog(), kExitButton); });
  });
  EXPECT_EQ(0, result) << "the late completion never ends the dialog";
  EXPECT_EQ(idle_button, button_after_cancel) << "back to idle";
  EXPECT_TRUE(password_after_cancel.IsEmpty());
  EXPECT_TRUE(boxes_.empty());
  FlushUi();
  // After the flush the count is still one, so no second trade connection has come and gone since
  // the cancel.
  EXPECT_EQ(1, LinesMatching(log.Text(), "trade#[0-9]+ [^ ]+ closed: ")) << "the trade session was dropped for good";
}

// The sign-on companions against the broker: a device registration with its SMS code, a
// password that the verification demands, and the choice among several accounts.

CString LangText(UINT id) {
  // Zeroed, so a string that cannot be loaded gives an empty text and not stray characters.
  WCHAR text[256] = {};
  CResMgr::GetInstance()->LoadResString(id, text);
  return CString(text);
}

TEST_F(SignOnFlowTest, ARegistrationWithTheSmsCodeRemembersTheLoginAndItsDeviceSignsOn) {
  testsupport::LogCaptureForTesting log;
  StartSignOn();
  RememberUserAndNetwork(u"trader01");
  CString remembered;
  bool sms_in_second_sign_on = false;
  const int result = RunSignOn([&](IdleSteps& steps) {
    // Control 5232 opens the registration here; the control with the same number inside the
    // registration dialog submits it.
    steps.Then([&] { Click(SignOnDialog(), 5232); });
    steps.ThenWhen([&] { return ShownWindowCaptioned(u"Registration") != nullptr; },
                   [&] {
                     HWND registration = ShownWindowCaptioned(u"Registration");
                     ::SetDlgItemTextW(registration, 5238, u"trader02");
                     ::SetDlgItemTextW(registration, 5242, u"Second#2024");
                     ::SetDlgItemTextW(registration, 5240, u"765");
                     ::SetDlgItemTextW(registration, 5246, u"92345678");
                     Click(registration, 5232);
                   });
    // The broker asks for a code because this login is registering its device. The dialogs are
    // found by caption, so the steps do not depend on how many windows were opened before.
    steps.ThenWhen([&] { return ShownWindowCaptioned(u"SMS Verification") != nullptr; },
                   [&] {
                     HWND sms = ShownWindowCaptioned(u"SMS Verification");
                     ::SetDlgItemTextW(sms, 5226, u"246801");
                     Click(sms, IDOK);
                   });
    // A box alone is not enough: the sign-on dialog is disabled while another modal window is
    // open, so being enabled shows that the registration has closed.
    steps.ThenWhen([&] { return !boxes_.empty() && ::IsWindowEnabled(SignOnDialog()); },
                   [&] {
                     // Taken before the next sign-on. The terminal remembered trader01 at the
                     // start, so trader02 here comes from the registration.
                     remembered = ItemText(SignOnDialog(), 8091);
                     ::SetDlgItemTextW(SignOnDialog(), kPasswordEdit, u"Second#2024");
                     Click(SignOnDialog(), kLoginButton);
                   });
    steps.ThenWhen([&] { return CurrentAccount() == "B1"; },
                   [&] {
                     // Looked up once the logon has gone through. No code dialog may be showing at
                     // that point.
                     sms_in_second_sign_on = ShownWindowCaptioned(u"SMS Verification") != nullptr;
                     ReportLoadingComplete();
                   });
  });
  EXPECT_EQ(1, result);
  ASSERT_EQ(1u, boxes_.size());
  EXPECT_EQ(LangText(5273), boxes_[0]);
  EXPECT_EQ(u"trader02", remembered);
  EXPECT_FALSE(sms_in_second_sign_on) << "the registered device signs on without a code";
  EXPECT_EQ(0, Occurrences(log.Text(), "246801")) << "the code reaches no log";
}

TEST_F(SignOnFlowTest, ADemandedSingleSignOnPasswordRefusesTheOldOneAndTheNewOneSignsOn) {
  testsupport::LogCaptureForTesting log;
  broker_.RegisterDevice("force01");
  StartSignOn();
  RememberUserAndNetwork(u"force01");
  CString switched_refusal;
  CString refusal;
  bool ok_again = false;
  CString idle_button;
  const int result = RunSignOn([&](IdleSteps& steps) {
    steps.Then([&] {
      idle_button = ItemText(SignOnDialog(), kLoginButton);
      ::SetDlgItemTextW(SignOnDialog(), kPasswordEdit, u"Second#2024");
      Click(SignOnDialog(), kLoginButton);
    });
    // The broker's switch refuses the first attempt whatever it carries.
    steps.ThenWhen([&] { return ShownWindowCaptioned(u"Change Password") != nullptr; },
                   [&] {
                     HWND change = ShownWindowCaptioned(u"Change Password");
                     // Arms the refusal before OK is clicked, so that it meets this very attempt.
                     // The same new password is accepted later, which shows that the refusal was
                     // not about the password.
                     broker_.server().RunControlLine("force-pin-answer 0");
                     ::SetDlgItemTextW(change, 5249, u"Fresh#2025");
                     ::SetDlgItemTextW(change, 5250, u"Fresh#2025");
                     Click(change, IDOK);
                   });
    // The refusal is shown inside the dialog, so the wait is for its text field to fill. If the
    // dialog is not found the text is empty and the wait goes on.
    steps.ThenWhen([&] { return !ItemText(ShownWindowCaptioned(u"Change Password"), 8094).IsEmpty(); },
                   [&] {
                     HWND change = ShownWindowCaptioned(u"Change Password");
                     switched_refusal = ItemText(change, 8094);
                     ::SetDlgItemTextW(change, 5249, u"Second#2024");
                     ::SetDlgItemTextW(change, 5250, u"Second#2024");
                     Click(change, IDOK);
                   });
    // The field still holds the first refusal, so waiting for any text would succeed too early.
    // The wait is for this particular text, the answer to offering the old password again.
    steps.ThenWhen([&] { return ItemText(ShownWindowCaptioned(u"Change Password"), 8094) == LangText(5266); },
                   [&] {
                     HWND change = ShownWindowCaptioned(u"Change Password");
                     refusal = ItemText(change, 8094);
                     ok_again = ::IsWindowEnabled(::GetDlgItem(change, IDOK)) != FALSE;
                     ::SetDlgItemTextW(change, 5249, u"Fresh#2025");
                     ::SetDlgItemTextW(change, 5250, u"Fresh#2025");
                     Click(change, IDOK);
                   });
    // The change is confirmed in a box and the dialog closes, but the sign-on does not go on by
    // itself: the user is back at the idle dialog and signs on with the new password.
    steps.ThenWhen([&] { return !boxes_.empty() && ShownWindowCaptioned(u"Change Password") == nullptr; },
                   [&] {
                     EXPECT_EQ(idle_button, ItemText(SignOnDialog(), kLoginButton)) << "back to idle";
                     ::SetDlgItemTextW(SignOnDialog(), kPasswordEdit, u"Fresh#2025");
                     Click(SignOnDialog(), kLoginButton);
                   });
    steps.ThenWhen([&] { return CurrentAccount() == "H1"; }, [&] { ReportLoadingComplete(); });
  });
  EXPECT_EQ(1, result) << "the new password signs on";
  EXPECT_EQ(LangText(5265), switched_refusal);
  EXPECT_EQ(LangText(5266), refusal);
  EXPECT_TRUE(ok_again);
  ASSERT_EQ(1u, boxes_.size());
  EXPECT_EQ(LangText(5269), boxes_[0]);
  // The old and the new password were both typed and sent; neither may be found in the log.
  for (const char* secret : {"Second#2024", "Fresh#2025"}) EXPECT_EQ(0, Occurrences(log.Text(), secret)) << secret;
}

TEST_F(SignOnFlowTest, SeveralAccountsAreChosenInTheSelectionAndCancelGoesIdle) {
  broker_.RegisterDevice(testsupport::kTrader);
  StartSignOn();
  RememberUserAndNetwork(u"trader01");
  // The row clicked before OK, -1 for none; the last round cancels.
  for (const int row : {-1, 1, -2}) {
    SCOPED_TRACE(row);
    // RunSignOn adds to these lists, so each round empties them. Otherwise index 0 would still
    // name the dialog of the round before.
    windows_.clear();
    boxes_.clear();
    // The last round expects no current account, and the others wait for one to appear, so what
    // the previous round set has to go.
    CCommData::GetInstance()->SetCurAccountID("");
    std::vector<CString> accounts;
    CString types;
    CString button_after_cancel;
    const int result = RunSignOn([&](IdleSteps& steps) {
      steps.Then([&] {
        ::SetDlgItemTextW(SignOnDialog(), kPasswordEdit, u"Trader#2024");
        Click(SignOnDialog(), kLoginButton);
      });
      // With several accounts the logon stops at a second window, the selection; no account is
      // current yet.
      steps.ThenWhen([&] { return windows_.size() >= 2; },
                     [&] {
                       HWND selection = windows_[1];
                       HWND list = ::GetDlgItem(selection, 8101);
                       const int count = static_cast<int>(::SendMessageW(list, LVM_GETITEMCOUNT, 0, 0));
                       for (int i = 0; i < count; ++i) {
                         WCHAR text[128] = {};
                         LVITEMW item{};
                         // Column 1 holds the account and column 2 its types. The same buffer
                         // serves both, which works because the account is copied into the list
                         // before the second read.
                         item.iSubItem = 1;
                         item.pszText = text;
                         item.cchTextMax = 128;
                         ::SendMessageW(list, LVM_GETITEMTEXTW, i, reinterpret_cast<LPARAM>(&item));
                         accounts.emplace_back(text);
                         if (i == 0) {
                           item.iSubItem = 2;
                           ::SendMessageW(list, LVM_GETITEMTEXTW, i, reinterpret_cast<LPARAM>(&item));
                           types = text;
                         }
                       }
                       if (row >= 0) {
                         RECT bounds{};
                         // The message takes its input through the rectangle: `left` says which
                         // part of the row is wanted and is then overwritten with the result.
                         bounds.left = LVIR_BOUNDS;
                         ::SendMessageW(list, LVM_GETITEMRECT, row, reinterpret_cast<LPARAM>(&bounds));
                         // A point inside the row: 40 pixels from its left edge and halfway down,
                         // so a row from 20 to 38 is clicked at 29.
                         win32::ClickForTesting(list, POINT{bounds.left + 40, (bounds.top + bounds.bottom) / 2});
                       }
                     });
      // A step of its own, so the click on the row has been dealt with before the button is
      // pressed.
      steps.Then([&] { Click(windows_[1], row == -2 ? IDCANCEL : IDOK); });
      if (row == -2) {
        // The password field is usable again only when the dialog is idle, which makes it the sign
        // that the cancel is done.
        steps.ThenWhen([&] { return ::IsWindowEnabled(::GetDlgItem(SignOnDialog(), kPasswordEdit)); },
                       [&] {
                         button_after_cancel = ItemText(SignOnDialog(), kLoginButton);
                         Click(SignOnDialog(), kExitButton);
                       });
        return;
      }
      // A chosen account becomes current when the logon goes on. The loader's completion is
      // reported only after that, and it ends the dialog.
      steps.ThenWhen([&] { return !CurrentAccount().empty(); }, [&] { ReportLoadingComplete(); });
    });
    // Stops the test before the two elements below are read from a list that is too short.
    ASSERT_GE(accounts.size(), 2u);
    EXPECT_EQ(u"A1", accounts[0]);
    EXPECT_EQ(u"A2", accounts[1]);
    // The types are shown as their names joined by a comma without a space.
    EXPECT_EQ(LangText(5281) + u"," + LangText(5283), types);
    if (row == -2) {
      EXPECT_EQ(0, result);
      EXPECT_EQ(LangText(5032), button_after_cancel) << "idle";
      EXPECT_EQ("", CCommData::GetInstance()->GetCurAccountID());
      continue;
    }
    EXPECT_EQ(1, result);
    // OK without a click takes the first row, so -1 gives A1; row 1 is the second one and gives
    // A2.
    EXPECT_EQ(row < 0 ? "A1" : "A2", CCommData::GetInstance()->GetCurAccountID());
  }
}

// What a refused sign-on says: the server's error number, or the connection's failure,
// picks the text.

TEST_F(SignOnFlowTest, WrongPasswordsSaySoAndTheOneThatLocksTheAccountEndsTheSignOn) {
  StartSignOn();
  RememberUserAndNetwork(u"trader02");
  CString idle_button;
  // Queues one wrong attempt. The count is captured by value because the parameter is gone when
  // the step runs; the other captures refer to things that live through RunSignOn.
  const auto attempt = [&](IdleSteps& steps, std::size_t boxes_before) {
    steps.ThenWhen(
        [&, boxes_before] {
          // All three must hold before typing: the earlier refusals have been shown, no box blocks
          // the dialog, and the button is back to its idle caption. For the first attempt the
          // count is 0, so it starts at once.
          return boxes_.size() == boxes_before && ::IsWindowEnabled(SignOnDialog()) &&
                 ItemText(SignOnDialog(), kLoginButton) == idle_button;
        },
        [&] {
          ::SetDlgItemTextW(SignOnDialog(), kPasswordEdit, u"Wrong#2024");
          Click(SignOnDialog(), kLoginButton);
        });
  };
  // The seed locks trader02 at the third wrong password.
  const int result = RunSignOn([&](IdleSteps& steps) {
    steps.Then([&] { idle_button = ItemText(SignOnDialog(), kLoginButton); });
    // The attempts wait for 0, 1 and 2 boxes in turn. No step clicks Exit after the third, because
    // the locking refusal itself closes the dialog.
    for (std::size_t before = 0; before < 3; ++before) attempt(steps, before);
  });
  EXPECT_EQ(0, result) << "the terminal closes after the locking password";
  CString locked_text;
  // The lock text has a place for a number, filled with the three attempts made.
  locked_text.Format(LangText(5081), 3);
  // The first two boxes show the plain text. The third shows it again with the lock text on a
  // second line.
  const std::vector<CString> expected = {LangText(5079), LangText(5079), LangText(5079) + u"\n" + locked_text};
  EXPECT_EQ(expected, boxes_);
}

TEST_F(SignOnFlowTest, AnUnknownLoginIsNamedAsSuchInItsRegistration) {
  StartSignOn();
  RememberUserAndNetwork(u"trader02");
  const int result = RunSignOn([&](IdleSteps& steps) {
    steps.Then([&] { Click(SignOnDialog(), 5232); });
    steps.ThenWhen([&] { return ShownWindowCaptioned(u"Registration") != nullptr; },
                   [&] {
                     HWND registration = ShownWindowCaptioned(u"Registration");
                     ::SetDlgItemTextW(registration, 5238, u"nobody07");
                     ::SetDlgItemTextW(registration, 5242, u"Second#2024");
                     ::SetDlgItemTextW(registration, 5240, u"765");
                     ::SetDlgItemTextW(registration, 5246, u"92345678");
                     Click(registration, 5232);
                   });
    // The refusal leaves the registration open, so it is cancelled here. The command is posted,
    // not sent, and the step returns before the dialog closes.
    steps.ThenWhen([&] { return !boxes_.empty(); },
                   [&] { ::PostMessageW(ShownWindowCaptioned(u"Registration"), WM_COMMAND, IDCANCEL, 0); });
    steps.ThenWhen([&] { return ::IsWindowEnabled(SignOnDialog()) != FALSE; },
                   [&] { Click(SignOnDialog(), kExitButton); });
  });
  EXPECT_EQ(0, result);
  // One box with the text for an unknown login, and no second one from cancelling the
  // registration.
  EXPECT_EQ(std::vector<CString>{LangText(5078)}, boxes_);
}

TEST_F(SignOnFlowTest, AServerThatDoesNotAnswerIsAFailureToConnectToTheNetworkOfTheAttempt) {
  StartSignOn();
  RememberUserAndNetwork(u"trader02");
  // The trade port of the remembered network is one this test holds without listening on
  // it, so that every connection to it is refused.
  const int held = ::socket(AF_INET, SOCK_STREAM, 0);
  // Nothing below makes sense without the socket, so a failure ends the test here.
  ASSERT_GE(held, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // The port was left at 0 in the zeroed address, so the system picks a free one. Binding without
  // listening keeps other programs off the port while connections to it are refused.
  ASSERT_EQ(0, ::bind(held, reinterpret_cast<sockaddr*>(&address), sizeof(address)));
  socklen_t length = sizeof(address);
  // Reads back the port that the system picked; `length` goes in as the size of the buffer and
  // comes out as the size used.
  ASSERT_EQ(0, ::getsockname(held, reinterpret_cast<sockaddr*>(&address), &length));
  sNetworkInfo network = BrokerNetwork();
  wcscpy_s(network.MainPort, win32::Utf8ToUtf16(std::to_string(ntohs(address.sin_port))).c_str());
  // Saved under the same name as the network remembered above, so it replaces that record and the
  // dialog signs on to the held port.
  events_->SaveNetWorkInfo(&network);
  CString password_after;
  const int result = RunSignOn([&](IdleSteps& steps) {
    steps.Then([&] {
      ::SetDlgItemTextW(SignOnDialog(), kPasswordEdit, u"Second#2024");
      Click(SignOnDialog(), kLoginButton);
    });
    // The failure shows in a box. Once the dialog is enabled again it is idle, and the password
    // field can be checked before Exit.
    steps.ThenWhen([&] { return !boxes_.empty() && ::IsWindowEnabled(SignOnDialog()); },
                   [&] {
                     password_after = ItemText(SignOnDialog(), kPasswordEdit);
                     Click(SignOnDialog(), kExitButton);
                   });
  });
  EXPECT_EQ(0, result);
  // The text of the failure is followed by a dash and the name of the network, which tells the
  // user which server did not answer.
  EXPECT_EQ(std::vector<CString>{LangText(5077) + u" - Local"}, boxes_);
  EXPECT_TRUE(password_after.IsEmpty()) << "back to idle";
  ::close(held);
}

}  // namespace
