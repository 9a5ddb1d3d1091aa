// The sign-on events object on its own: which state reaches the sign-on window as which
// message, the held completion of a demanded password change, what a logon request puts in
// the data cache, the settings it serves from memory, and the sent steps. The module runs
// over its threads; its trade session's own reports go to the recorder, not to the object
// under test.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "common_api/comm_data.h"
#include "common_api/logon_account.h"
#include "config_store/cfg_manager.h"
#include "config_store/config_folder_for_testing.h"
#include "pending_parts_recorder.h"
#include "sign_on_event/sign_on_module_event.h"
#include "sign_on_window_for_testing.h"
#include "testsupport/client_module_for_testing.h"
#include "testsupport/context_delegate_for_testing.h"
#include "testsupport/terminal_environment_for_testing.h"
#include "threads/sent_message_wait.h"
#include "win32/code_page.h"
#include "win32/tchar.h"

namespace testsupport {

// GoogleTest finds this printer by argument-dependent lookup, so it has to stand in the namespace
// of the message type. A failed comparison then shows the three numbers instead of raw bytes.
void PrintTo(const WindowMessageForTesting& m, std::ostream* out) {
  *out << "{" << m.message << ", " << m.wparam << ", " << m.lparam << "}";
}

}  // namespace testsupport

namespace {

using testsupport::MakeClosure;
using testsupport::WindowMessageForTesting;

// A network whose five servers are on ports nothing listens on, the report entry apart
// from the market-data one.
sNetworkInfo ClosedNetwork(const char16_t* name) {
  sNetworkInfo network{};
  wcscpy_s(network.ServerName, name);
  wcscpy_s(network.MainIP, u"127.0.0.1");
  wcscpy_s(network.MainPort, u"1");
  wcscpy_s(network.DFIP, u"127.0.0.2");
  wcscpy_s(network.DFPort, u"2");
  wcscpy_s(network.MDIP, u"127.0.0.3");
  // The trailing letter is deliberate: the logon takes the leading digits, and the server test
  // below expects port 3.
  wcscpy_s(network.MDPort, u"3x");
  wcscpy_s(network.ReportIP, u"127.0.0.4");
  wcscpy_s(network.ReportPort, u"4");
  return network;
}

class SignOnEventTest : public ::testing::Test {
 protected:
  // Runs after all members are built. The events object has by then put itself into m_pEvent, and
  // the assignment below replaces it with the recorder.
  SignOnEventTest() {
    config_store::SetConfigFolderForTesting(CString(win32::Utf8ToUtf16(environment_.folder().Native("Config"))));
    // The object under test registered itself; the trade session reports to the recorder.
    ILoginEvent::m_pEvent = &module_.login_event();
  }
  // The members still exist while this body runs, so the config folder setting is changed before
  // the environment that owns the folder is destroyed.
  ~SignOnEventTest() override { config_store::SetConfigFolderForTesting(CString()); }

  // The password keeps a space at each end so that a test can see that it is not trimmed. The
  // registration texts are filled in even when the flag is 0, which lets a test show that they are
  // then left out.
  sLoginParam Param(unsigned char registration = 0) {
    sLoginParam param{};
    param.hLoginWnd = window_.GetSafeHwnd();
    wcscpy_s(param.userName, u"trader01");
    wcscpy_s(param.password, u" Trader#2024 ");
    param.networkInfo = ClosedNetwork(u"Alpha");
    wcscpy_s(param.proxyInfo.IP, u"127.0.0.9");
    wcscpy_s(param.proxyInfo.Port, u"1080");
    param.isRegistration = registration;
    wcscpy_s(param.idNoDigits, u"123");
    wcscpy_s(param.countryCode, u"852");
    wcscpy_s(param.mobileNo, u"91234567");
    return param;
  }

  // The messages the window received for what the test did since the last call.
  std::vector<WindowMessageForTesting> Received() {
    // The flush brings in messages still queued for the window, and the clear after the copy makes
    // each call return just what came since the one before.
    EXPECT_TRUE(window_.Flush());
    std::vector<WindowMessageForTesting> received = window_.messages();
    window_.Clear();
    return received;
  }

  // Waits until the REQUEST thread has run what was queued there before.
  void FlushRequests() {
    ASSERT_TRUE(common_api::RunOnThreadServingSentMessages(TorviProcessThread::REQUEST, MakeClosure([] {})));
  }

  // The order of the members matters. They are destroyed from the last to the first: the events
  // object goes before the window it posts to, and the module before the environment it runs in.
  testsupport::TerminalEnvironmentForTesting environment_;
  PendingPartsRecorder parts_;
  testsupport::ClientModuleForTesting module_;
  SignOnWindowForTesting window_;
  CSignOnModuleEvent event_;
};

TEST_F(SignOnEventTest, EachStateReachesTheWindowAsTheTableSays) {
  // Gives the object the window to post to; the reports below go there.
  event_.StartLogon(Param());
  // The count of failures travels as the first parameter of some messages. States 6 and 15 carry
  // this 5 in the table, the other posted ones carry 0.
  event_.SetLogonFailTimes(5);
  // Each expected message is the number, then wparam, then lparam. The state is passed on as
  // lparam, except that 6 arrives as 9. State 13 uses message 2027 and stands last because it
  // begins the hold on the completion. State 8 is absent because it ends the attempt; the next
  // test covers it.
  const struct {
    int state;
    std::vector<WindowMessageForTesting> posted;
  } kCases[] = {
      {0, {}},
      {1, {}},
      {2, {{2025, 0, 2}}},
      {3, {{2025, 0, 3}}},
      {4, {{2025, 0, 4}}},
      {5, {{2025, 0, 5}}},
      {6, {{2025, 5, 9}}},
      {7, {}},
      {9, {}},
      {10, {{2025, 0, 10}}},
      {11, {{2025, 0, 11}}},
      {12, {{2025, 0, 12}}},
      {14, {{2025, 0, 14}}},
      {15, {{2025, 5, 15}}},
      {16, {{2025, 0, 16}}},
      {17, {{2025, 0, 17}}},
      {18, {{2025, 0, 18}}},
      {22, {{2025, 0, 22}}},
      {23, {}},
      {-1, {}},
      {13, {{2027, 0, 13}}},
  };
  for (const auto& test : kCases) {
    SCOPED_TRACE(test.state);
    event_.NotifyLoginStatus(test.state);
    // Received empties the window's record, so every row is compared with its own messages alone.
    EXPECT_EQ(test.posted, Received());
  }
}

TEST_F(SignOnEventTest, AfterTheCompletionEveryReportIsDroppedUntilTheNextLogon) {
  event_.StartLogon(Param());
  event_.NotifyLoginStatus(kSignOnComplete);
  EXPECT_EQ((std::vector<WindowMessageForTesting>{{2025, 0, 8}}), Received());
  // After state 8 an ordinary state, a second completion and a sent step are tried in turn. The
  // step returns 0 and is not recorded by the window either.
  event_.NotifyLoginStatus(3);
  event_.NotifyLoginStatus(kSignOnComplete);
  EXPECT_EQ(0, event_.NotifyLogonXmlStep("<ANSWER/>", "code"));
  EXPECT_TRUE(Received().empty());
  EXPECT_TRUE(window_.steps().empty());

  // A new logon lifts the block: state 3, dropped a moment ago, is posted again.
  event_.StartLogon(Param());
  event_.NotifyLoginStatus(3);
  EXPECT_EQ((std::vector<WindowMessageForTesting>{{2025, 0, 3}}), Received());
}

TEST_F(SignOnEventTest, ADemandedChangeHoldsTheCompletionUntilTheLogonContinuesAndACancelDropsIt) {
  CCommData* data = CCommData::GetInstance();
  strcpy_s(data->GetUserLogin().AccountID, "F1");
  // Clears the current account so that the "F1" found later can have come only from the continued
  // logon.
  data->SetCurAccountID("");
  event_.StartLogon(Param());
  // ContinueLogon needs this text; without it the call does nothing, as a later test shows.
  event_.KeepLogonText("kept-code");
  event_.NotifyLoginStatus(kSignOnPasswordChangeDemanded);
  event_.NotifyLoginStatus(kSignOnComplete);
  EXPECT_EQ((std::vector<WindowMessageForTesting>{{2027, 0, 13}}), Received()) << "the completion waits";
  // Releases both things that were held: the window gets the stored completion, and the logon goes
  // on over the REQUEST thread.
  event_.ContinueLogon();
  EXPECT_EQ((std::vector<WindowMessageForTesting>{{2025, 0, 8}}), Received());
  // The continuation is the logon's own, with the logon reply's account.
  FlushRequests();
  EXPECT_EQ("F1", data->GetCurAccountID());

  // The second attempt is cancelled while its completion is held. Neither that completion nor the
  // one reported after the cancel reaches the window, so the demand for the change is its last
  // message.
  event_.StartLogon(Param());
  event_.NotifyLoginStatus(kSignOnPasswordChangeDemanded);
  event_.NotifyLoginStatus(kSignOnComplete);
  event_.Disconnect();
  event_.ClearApiTasks();
  event_.NotifyLoginStatus(kSignOnComplete);
  EXPECT_EQ((std::vector<WindowMessageForTesting>{{2027, 0, 13}}), Received()) << "the cancelled attempt says no more";
}

TEST_F(SignOnEventTest, ReportsFromTheSessionsThreadsPostNothingOnceTheAttemptIsCancelled) {
  event_.StartLogon(Param());
  // State 3 while the attempt runs; 4 only once the cancel has returned.
  std::atomic<bool> cancelled{false};
  std::atomic<bool> stop{false};
  std::atomic<int> reports{0};
  std::vector<std::thread> sessions;
  // Three threads report at once, so that the cancel meets calls that are already on their way.
  for (int i = 0; i < 3; ++i) {
    sessions.emplace_back([&] {
      while (!stop.load()) {
        // The flag is read before the call, so a 4 can be chosen only after Disconnect has
        // returned. A 4 in the window therefore proves a post after the cancel, while a 3 chosen
        // just before it is legitimate.
        event_.NotifyLoginStatus(cancelled.load() ? 4 : 3);
        ++reports;
      }
    });
  }
  auto wait_for_reports = [&](int count) {
    while (reports.load() < count) std::this_thread::yield();
  };
  // Lets the attempt post before it is cancelled; otherwise the window could stay empty and the
  // test would show nothing.
  wait_for_reports(30);
  event_.Disconnect();
  cancelled.store(true);
  // Each thread can have one call under way that chose its state before the flag was set. Of these
  // 30 reports at most three can be such calls, so at least 27 carry state 4.
  wait_for_reports(reports.load() + 30);
  stop.store(true);
  // The threads are joined before the messages are collected, so no report can arrive after the
  // count.
  for (auto& session : sessions) session.join();

  const std::vector<WindowMessageForTesting> received = Received();
  EXPECT_FALSE(received.empty());
  for (const WindowMessageForTesting& message : received) {
    ASSERT_EQ((WindowMessageForTesting{2025, 0, 3}), message) << "nothing is posted after the cancel";
  }
}

// An account executive's held logon: the reply names the executive, the logon was to the
// account picked at the sign-on, and that is the account the continuation makes current.
TEST_F(SignOnEventTest, TheContinuedLogonOfAnAccountExecutiveMakesThePickedAccountCurrent) {
  CCommData* data = CCommData::GetInstance();
  event_.StartLogon(Param());
  // What the trade session keeps of its logon, after the new sign-on has cleared the last.
  FlushRequests();
  strcpy_s(data->GetUserLogin().AccountID, "AE01");
  // The picked account differs from the account of the reply, so the result tells which of the two
  // the continuation used.
  common_api::SetLogonAccountID("AB03");
  event_.KeepLogonText("kept-code");
  event_.NotifyLoginStatus(kSignOnPasswordChangeDemanded);
  event_.ContinueLogon();
  FlushRequests();
  EXPECT_EQ("AB03", data->GetCurAccountID());
  EXPECT_EQ("AE01", std::string(data->GetUserLogin().AccountID)) << "the signed-on user stays the executive";
}

TEST_F(SignOnEventTest, ContinueLogonWithoutAKeptTextDoesNothing) {
  CCommData* data = CCommData::GetInstance();
  strcpy_s(data->GetUserLogin().AccountID, "F1");
  data->SetCurAccountID("");
  event_.StartLogon(Param());
  event_.NotifyLoginStatus(kSignOnPasswordChangeDemanded);
  event_.NotifyLoginStatus(kSignOnComplete);
  // With no kept text the held completion is not released and no account is made current, so the
  // window has seen only the demand for the change.
  event_.ContinueLogon();
  FlushRequests();
  EXPECT_EQ("", data->GetCurAccountID());
  EXPECT_EQ((std::vector<WindowMessageForTesting>{{2027, 0, 13}}), Received());
}

TEST_F(SignOnEventTest, ALogonCopiesTheRegistrationTextsOnlyForARegistrationAndTheReportServerIsTheMarketDataOne) {
  CCommData* data = CCommData::GetInstance();
  // Seeds the cache with texts that differ from those in Param, so a logon that leaves them alone
  // can be told from one that copies.
  CCommData::LoginData login = data->GetLogInitData();
  login.sso_text1 = u"old1";
  login.sso_text2 = u"old2";
  login.sso_text3 = u"old3";
  data->SetLogInitData(login);
  event_.StartLogon(Param(0));
  login = data->GetLogInitData();
  EXPECT_EQ(u"trader01", login.user);
  EXPECT_EQ(u" Trader#2024 ", login.password) << "a password is taken as typed";
  EXPECT_FALSE(login.sso_flag);
  EXPECT_EQ((std::vector<std::u16string>{u"old1", u"old2", u"old3"}),
            (std::vector<std::u16string>{login.sso_text1, login.sso_text2, login.sso_text3}));

  // With the flag set the three texts are taken from idNoDigits, countryCode and mobileNo, in that
  // order.
  event_.StartLogon(Param(1));
  login = data->GetLogInitData();
  EXPECT_TRUE(login.sso_flag);
  EXPECT_EQ((std::vector<std::u16string>{u"123", u"852", u"91234567"}),
            (std::vector<std::u16string>{login.sso_text1, login.sso_text2, login.sso_text3}));

  std::u16string host;
  unsigned port = 0;
  const struct {
    void (CCommData::*get)(std::u16string&, unsigned&) const;
    std::u16string host;
    unsigned port;
  } kServers[] = {{&CCommData::GetTradeSrvinfo, u"127.0.0.1", 1},
                  {&CCommData::GetDfSrvinfo, u"127.0.0.2", 2},
                  {&CCommData::GetMdSrvinfo, u"127.0.0.3", 3},
                  {&CCommData::GetRpSrvinfo, u"127.0.0.3", 3}};
  for (const auto& server : kServers) {
    (data->*server.get)(host, port);
    EXPECT_EQ(server.host, host);
    EXPECT_EQ(server.port, port);
  }
  EXPECT_EQ(std::u16string(u"1080"), std::u16string(data->GetProxyData().Port));

  // The dialog's own choice of servers follows the same rule.
  sNetworkInfo other = ClosedNetwork(u"Beta");
  wcscpy_s(other.MDIP, u"127.0.0.7");
  wcscpy_s(other.MDPort, u"7");
  event_.ApplyServerInfo(&other);
  data->GetRpSrvinfo(host, port);
  EXPECT_EQ(u"127.0.0.7", host);
  EXPECT_EQ(7u, port);
}

TEST_F(SignOnEventTest, TheNetworkHeldIsServedFromMemoryAndAnUnknownOneLeavesTheRecordAlone) {
  CCfgManager* config = CCfgManager::Instance();
  sNetworkInfo alpha = ClosedNetwork(u"Alpha");
  // Makes Alpha, with port 1, the record that the events object holds.
  event_.SaveNetWorkInfo(&alpha);
  sNetworkInfo gamma = ClosedNetwork(u"Gamma");
  wcscpy_s(gamma.MainPort, u"4444");
  // Gamma is stored through the configuration, past the events object, so the held record stays
  // Alpha.
  config->SetNetworkInfo(gamma);
  config->SaveNetWorkInfo();
  // The file's Alpha changes behind the held record.
  sNetworkInfo changed = alpha;
  wcscpy_s(changed.MainPort, u"9999");
  config->SetNetworkInfo(changed);
  config->SaveNetWorkInfo();
  // Puts port 1 back in the configuration's memory without saving. Port 9999 is now in the file
  // alone, so a result of 9999 can come only from reading the file.
  config->SetNetworkInfo(alpha);

  sNetworkInfo out{};
  ASSERT_EQ(1, event_.LoadNetWorkInfo(u"Alpha", &out));
  EXPECT_EQ(std::u16string(u"1"), std::u16string(out.MainPort)) << "the held record, not the file";
  // Loading another name replaces the held record. That is why the same request for Alpha,
  // answered with port 1 before, is answered with 9999 after this.
  ASSERT_EQ(1, event_.LoadNetWorkInfo(u"Gamma", &out));
  EXPECT_EQ(std::u16string(u"4444"), std::u16string(out.MainPort));
  ASSERT_EQ(1, event_.LoadNetWorkInfo(u"Alpha", &out));
  EXPECT_EQ(std::u16string(u"9999"), std::u16string(out.MainPort)) << "another name held: the file is read";

  // Filled beforehand, so that the name still there afterwards proves that a failed load, which
  // returns 0, writes nothing to the caller's record.
  sNetworkInfo untouched = ClosedNetwork(u"Mine");
  EXPECT_EQ(0, event_.LoadNetWorkInfo(u"Nowhere", &untouched));
  EXPECT_EQ(std::u16string(u"Mine"), std::u16string(untouched.ServerName));
}

TEST_F(SignOnEventTest, TheStepsAreSentWithBothTextsAndAnswerWhatTheWindowAnswers) {
  EXPECT_EQ(0, event_.NotifySMSStep("<SMS/>", "code")) << "no window yet";
  event_.StartLogon(Param());
  // A value that differs from the 0 of a step that was not delivered, so 7 can only be the
  // window's answer.
  window_.step_answer = 7;
  // From a session thread, as the trade session sends them.
  int sms = 0;
  int xml = 0;
  // The window belongs to this thread, and a sent message blocks its sender until it is answered.
  // The wait has to serve sent messages; a plain wait would leave the two threads waiting for each
  // other.
  ASSERT_TRUE(common_api::RunOnThreadServingSentMessages(TorviProcessThread::REQUEST, MakeClosure([&] {
                                                           sms = event_.NotifySMSStep("<SMS/>", "code-1");
                                                           xml = event_.NotifyLogonXmlStep("<LIST/>", "code-2");
                                                         })));
  EXPECT_EQ(7, sms);
  EXPECT_EQ(7, xml);
  // The order matters too: the SMS step was sent first and must be the first one recorded, each
  // with its own pair of texts.
  ASSERT_EQ(2u, window_.steps().size());
  EXPECT_EQ(kWmSmsStep, window_.steps()[0].message);
  EXPECT_EQ("<SMS/>", window_.steps()[0].answer);
  EXPECT_EQ("code-1", window_.steps()[0].session);
  EXPECT_EQ(kWmLogonXmlStep, window_.steps()[1].message);
  EXPECT_EQ("<LIST/>", window_.steps()[1].answer);
  EXPECT_EQ("code-2", window_.steps()[1].session);
}

}  // namespace
