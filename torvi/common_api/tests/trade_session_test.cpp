// The trade session against the test broker, through the module's own delegate and
// threads: a good logon, the first-logon user, refusals by number, the system status push,
// the reconnect time-out, logins in other scripts, the proxy setting, and shutdown while a
// logon is under way.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <future>
#include <iterator>
#include <memory>
#include <regex>
#include <string>

#include "broker_session_fixture.h"
#include "common_api/comm_data.h"
#include "common_api/logon_account.h"
#include "common_api/module_messages.h"
#include "common_api/server_connect_status.h"
#include "config_store/config_data.h"
#include "sessions/torvispiapisingle.h"
#include "testbroker/socks5_proxy.h"
#include "testsupport/broker_for_testing.h"
#include "testsupport/client_module_for_testing.h"
#include "testsupport/context_delegate_for_testing.h"
#include "testsupport/log_capture_for_testing.h"
#include "testsupport/pump_for_testing.h"
#include "testsupport/terminal_environment_for_testing.h"
#include "threads/sent_message_wait.h"
#include "torviapi/broadcast_type_ids.h"
#include "torviapi/context/change_password_model.h"
#include "torviapi/context/context_api.h"
#include "torviapi/context/context_api_session.h"
#include "torviapi/error_rsp.h"
#include "torviapi/logon_records.h"
#include "torviapi/packed_fields_for_testing.h"
#include "win32/code_page.h"
#include "win32/tchar.h"

namespace {

using testsupport::BrokerForTesting;
using testsupport::ClientModuleForTesting;
using testsupport::MakeClosure;
using testsupport::PumpUntil;

constexpr int kStateConnectionFailed = 3;
constexpr int kStateLoggedOn = 7;
constexpr int kStateFirstLogon = 13;

// A system status push as the switchboard sends it.
testbroker::AnswerElement SystemStatus(int status) {
  testbroker::AnswerElement push("ANSWER", "SYSTEM_STATUS_PUSH");
  push.Set("StatusType", 1).Set("SystemStatus", status);
  return push;
}

class TradeSessionTest : public BrokerSessionTest {
 protected:
  CTorviSpiAPISingle& session() { return *module_->delegate()->trade_session_for_testing(); }
};

// The error numbers of the password changes' answers, on the UI thread.
void CollectErrorNumber(std::vector<int>* into, const boost::shared_ptr<CAPITrait>& answer) {
  into->push_back(answer && answer->m_pRspError ? answer->m_pRspError->ErrNo : 0);
}

// How many requests the broker received whose log entry holds `part`. Each entry begins a
// line with "["; the broker's receipts hold " <- ".
int ReceivedByBroker(const std::string& log_text, const std::string& part) {
  const std::string text = "\n" + log_text;
  int count = 0;
  for (std::size_t start = text.find("\n["); start != std::string::npos;) {
    const std::size_t end = text.find("\n[", start + 1);
    const std::string entry = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (entry.find(" <- ") != std::string::npos && entry.find(part) != std::string::npos) ++count;
    start = end;
  }
  return count;
}

// The sign-on's account list put to the user.
bool AsksForAnAccount(const testsupport::LoginEventRecorderForTesting::Call& call) {
  return call.name == "xml step" && call.text.find("API=\"E_ACCOUNT_LIST\"") != std::string::npos;
}

TEST_F(TradeSessionTest, AGoodLogonFillsTheCacheNotifiesSevenAndCompletesWithTheSessionCode) {
  Start();
  ASSERT_TRUE(SignOn(testsupport::kTrader, testsupport::kTraderPassword, "A2"));
  const logon_rsp& logon = CCommData::GetInstance()->GetUserLogin();
  EXPECT_STREQ("A2", logon.AccountID);
  EXPECT_EQ(0, Value(logon.FirstLogon));
  EXPECT_NE(0u, CCommData::GetInstance()->GetTodayDate()) << logon.LogonTime;
  EXPECT_EQ(std::vector<int>{kStateLoggedOn}, login_event().states());
  EXPECT_EQ(1, session().isLogin());
  EXPECT_TRUE(parts_.Called("start loading"));
  EXPECT_TRUE(parts_.Called("account A2"));
  ServerConnectStatus* status = module_->delegate()->GetServerConnectStatus();
  // The other sessions prove the trade session's code before they show as connected.
  ASSERT_TRUE(PumpUntil([&] { return AllServersConnected(*status); }));
  EXPECT_NE(nullptr, module_->delegate()->GetTorviApiPtr());
}

// The logon reply names the executive, the signed-on user; the session logged on to the
// account picked from the list (ae01) or the executive's one account (ae02), which becomes
// the current account.
TEST_F(TradeSessionTest, AnAccountExecutiveLogsOnToThePickedOrTheOneAccount) {
  const struct {
    const char* login;
    const char* password;
    const char* account;
    const char* executive;
    int asked;
  } cases[] = {{testsupport::kAeUser, testsupport::kAePassword, "AB03", testsupport::kAeId, 1},
               {testsupport::kLedAeUser, testsupport::kLedAePassword, "K1", testsupport::kLedAeId, 0}};
  for (const auto& c : cases) broker_.RegisterDevice(c.login);
  Start();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.login);
    const std::size_t before = login_event().calls().size();
    ASSERT_TRUE(SignOn(c.login, c.password, c.account));
    const logon_rsp& logon = CCommData::GetInstance()->GetUserLogin();
    EXPECT_EQ(c.executive, std::string(logon.AccountID));
    EXPECT_EQ(c.account, common_api::LogonAccountID());
    EXPECT_TRUE(parts_.Called(std::string("account ") + c.executive)) << "the loader looks up the executive's accounts";
    const auto calls = login_event().calls();
    const auto steps =
        std::count_if(calls.begin() + static_cast<std::ptrdiff_t>(before), calls.end(), AsksForAnAccount);
    EXPECT_EQ(c.asked, steps) << "only a list of several accounts is put to the user";
  }
}

// After a lost connection the session logs on again by itself; the account list comes
// again, and nobody is at the sign-on: the account picked at the first logon is taken.
TEST_F(TradeSessionTest, AReconnectLogsOnToTheAccountPickedAtTheSignOnAgain) {
  broker_.RegisterDevice(testsupport::kAeUser);
  Start();
  testsupport::LogCaptureForTesting log;
  ASSERT_TRUE(SignOn(testsupport::kAeUser, testsupport::kAePassword, "AB03"));
  ASSERT_EQ(1, Occurrences(log.Text(), "logged on to AB03"));
  const auto xml_steps = [&] {
    const auto calls = login_event().calls();
    return std::count_if(calls.begin(), calls.end(), AsksForAnAccount);
  };
  ASSERT_EQ(1, xml_steps());
  // So that the reconnect's logon is seen to set it.
  ASSERT_TRUE(module_->RunOnRequestThread([] { CCommData::GetInstance()->SetCurAccountID(""); }));

  broker_.server().DropConnections();
  ASSERT_TRUE(PumpUntil([&] { return Occurrences(log.Text(), "logged on to AB03") == 2; }))
      << "the reconnect logged on to no account";
  ASSERT_TRUE(PumpUntil([&] { return module_->CurrentAccount() == "AB03"; }));
  EXPECT_EQ(0, Occurrences(log.Text(), "logged on to AB01"));
  EXPECT_EQ(1, xml_steps()) << "the reconnect asked nobody";
  EXPECT_EQ("AB03", common_api::LogonAccountID());
}

TEST_F(TradeSessionTest, TheFirstLogonKeepsTheSessionTextAndWaitsForThePasswordChange) {
  Start();
  ClientModuleForTesting::SetSignOn(broker_, testsupport::kFirstLogonUser, testsupport::kFirstLogonPassword);
  CCommData::GetInstance()->SetCurAccountID("");
  ASSERT_TRUE(module_->LogOnTo(kStateFirstLogon, "F1"));
  EXPECT_EQ((std::vector<int>{kStateLoggedOn, kStateFirstLogon}), login_event().states());
  std::string kept;
  for (const auto& call : login_event().calls()) {
    if (call.name == "keep text") kept = call.text;
  }
  EXPECT_FALSE(kept.empty()) << "the session code is kept for the continuation";
  ASSERT_TRUE(common_api::RunOnThreadServingSentMessages(TorviProcessThread::REQUEST, MakeClosure([] {})));
  EXPECT_TRUE(CCommData::GetInstance()->GetCurAccountID().empty()) << "no completion before the password change";
}

TEST_F(TradeSessionTest, ARefusedLogonShowsTheStateOfItsNumber) {
  const struct {
    int error;
    int state;
    int fail_times;  // -1: not passed
  } kCases[] = {{9903, 6, 3}, {9904, 5, -1}, {9907, 15, 3}, {9155, 18, -1}, {9912, 22, -1}, {12345, 10, -1}};
  for (const auto& test : kCases) {
    SCOPED_TRACE(test.error);
    module_.reset();
    testbroker::BrokerOptions options;
    options.reject_logon_error = test.error;
    Start(options);
    ClientModuleForTesting::SetSignOn(broker_, testsupport::kTrader, testsupport::kTraderPassword);
    ASSERT_TRUE(module_->LogOnTo(test.state));
    std::vector<std::string> calls;
    for (const auto& call : login_event().calls()) {
      if (call.name != "xml step") calls.push_back(call.name + " " + std::to_string(call.value));
    }
    std::vector<std::string> expected;
    if (test.fail_times >= 0) expected.push_back("fail times " + std::to_string(test.fail_times));
    expected.push_back("state " + std::to_string(test.state));
    EXPECT_EQ(expected, calls);
    EXPECT_EQ(CTorviSpiAPISingle::LOGON_STATE_REFUSED, session().logon_state());
  }
}

TEST_F(TradeSessionTest, ARefusalWhileAPasswordChangeIsPendingIsAChangePasswordResult) {
  Start();
  const struct {
    int error;
    int result;
  } kCases[] = {{9904, 3}, {9903, 2}, {9907, 2}};
  for (const auto& test : kCases) {
    SCOPED_TRACE(test.error);
    session().SetChangePwdStatus(1);
    auto* refusal = new error_rsp;
    refusal->ErrNo = test.error;
    refusal->MaxFailCount = 3;
    session().OnRsp_Logon("", nullptr, refusal);
    const auto calls = login_event().calls();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ("change password", calls.back().name);
    EXPECT_EQ(test.result, calls.back().value);
  }
  EXPECT_TRUE(login_event().states().empty());
}

TEST_F(TradeSessionTest, SignedOnElsewhereStopsReconnectingDropsSubscriptionsAndTellsTheMainFrame) {
  Start();
  ASSERT_TRUE(SignOn());
  IBroadcastManage* broadcast = module_->delegate()->GetBroadcastManageInstance();
  std::atomic<int> delivered{0};
  int visitor = 0;
  broadcast->RegSymbolExchangeStatus(
      &visitor, [&delivered](const boost::shared_ptr<BasePushRespond>&, boost::function<void()>*) { ++delivered; });
  // The feed answers the registration with the exchanges' states as they stand.
  ASSERT_TRUE(PumpUntil([&] { return delivered == 1; }));

  EXPECT_EQ(1, broker_.server().Push(testbroker::BrokerPort::kTrade,
                                     testbroker::PushTarget::Login(testsupport::kTrader), SystemStatus(1)));
  ASSERT_TRUE(PumpUntil([&] { return main_window().CountOf(kWmMultipleLogin) == 1; }));
  broadcast->Notify(BT_SYMBOL_EXCHANGESTATUS, new tagSYMBOL_EXCHANGESTATUS_RSP);
  ASSERT_TRUE(common_api::RunOnThreadServingSentMessages(TorviProcessThread::DATA_FEED, MakeClosure([] {})));
  EXPECT_EQ(1, delivered.load()) << "every subscription was dropped";

  // A lost connection is final now: the trade session gives up at once, without trying
  // again. (The data-feed and K-line sessions reconnect on their own, as after any drop,
  // however soon a loaded machine lets them; the frame's close ends them.)
  testsupport::LogCaptureForTesting log;
  broker_.server().DropConnections();
  ASSERT_TRUE(PumpUntil([&] { return main_window().CountOf(kWmReconnectTimeout) == 1; }));
  FlushUi();
  const std::string text = log.Text();
  const std::regex trade_accepted(R"(\] trade#\d+ \S+ accepted)");
  EXPECT_EQ(0, std::distance(std::sregex_iterator(text.begin(), text.end(), trade_accepted), std::sregex_iterator()))
      << text;
}

// A password change over the context API's request handles, its first answer held by the
// broker, when the trade connection drops: the caller hears of the loss, and once the
// session is back the next change goes out instead of being refused as busy.
TEST_F(TradeSessionTest, AnUnansweredPasswordChangeEndsWhenTheConnectionDropsAndTheNextOneGoesOut) {
  Start();
  ASSERT_TRUE(SignOn());
  testsupport::LogCaptureForTesting log;
  ASSERT_EQ("hold-answers: the answers are held of CLIENT_PASSWORD_CHANGE",
            broker_.server().RunControlLine("hold-answers CLIENT_PASSWORD_CHANGE"));
  ContextAPISession caller;
  std::vector<int> answers;
  const auto change = [&] {
    ContextAPI::Get()->ChangePassword(testsupport::kTrader, testsupport::kTraderPassword, "Changed#2025",
                                      static_cast<korvane_common::TorviVersionType>(0), caller.AsWeakPtr(), FROM_HERE,
                                      base::Bind(&CollectErrorNumber, &answers));
  };
  change();
  ASSERT_TRUE(PumpUntil([&] { return ReceivedByBroker(log.Text(), "<CLIENT_PASSWORD_CHANGE") == 1; }));
  broker_.server().DropConnections();
  ASSERT_TRUE(PumpUntil([&] { return answers.size() == 1; })) << "the change was never answered";
  EXPECT_EQ(kChangePasswordErrConnectionLost, answers[0]);

  ASSERT_TRUE(PumpUntil(
      [&] { return StatusOf(status(), ServerConnectStatus::SERVER_TRADE) == ServerConnectStatus::STATUS_CONNECTED; }));
  change();
  ASSERT_TRUE(PumpUntil([&] { return ReceivedByBroker(log.Text(), "<CLIENT_PASSWORD_CHANGE") == 2; }));
  FlushUi();
  ASSERT_EQ(1u, answers.size()) << "the second change was refused as busy";
  EXPECT_EQ("hold-answers: the held answers sent", broker_.server().RunControlLine("hold-answers off"));
  ASSERT_TRUE(PumpUntil([&] { return answers.size() == 2; }));
  EXPECT_NE(kChangePasswordErrBusy, answers[1]);
}

TEST_F(TradeSessionTest, AForcedLogoutIsPostedToTheMainFrame) {
  Start();
  ASSERT_TRUE(SignOn());
  EXPECT_EQ(1, broker_.server().Push(testbroker::BrokerPort::kTrade,
                                     testbroker::PushTarget::Login(testsupport::kTrader), SystemStatus(11)));
  ASSERT_TRUE(PumpUntil([&] { return main_window().CountOf(kWmForcedLogout) == 1; }));
  EXPECT_EQ(0, main_window().CountOf(kWmMultipleLogin));
  ServerConnectStatus* status = module_->delegate()->GetServerConnectStatus();
  ASSERT_TRUE(
      PumpUntil([&] { return status->GetServerStatusList()[0].status == ServerConnectStatus::STATUS_DISCONNECTED; }));
}

TEST_F(TradeSessionTest, AReconnectTimeOutIsReportedOnceAndOnlyAfterALogon) {
  Start();
  session().configuration_for_testing().SetReconnectTimeout(1);
  broker_.server().RunControlLine("refuse-trade-connections on");
  ClientModuleForTesting::SetSignOn(broker_, testsupport::kTrader, testsupport::kTraderPassword);
  ASSERT_TRUE(module_->LogOnTo(kStateConnectionFailed));
  FlushUi();
  session().HandleReconnectTimeout();
  EXPECT_EQ(0, main_window().CountOf(kWmReconnectTimeout)) << "nothing before a logon";

  broker_.server().RunControlLine("refuse-trade-connections off");
  ASSERT_TRUE(SignOn());
  broker_.server().RunControlLine("refuse-trade-connections on");
  broker_.server().DropConnections();
  ASSERT_TRUE(PumpUntil([&] { return main_window().CountOf(kWmReconnectTimeout) == 1; }));
  EXPECT_EQ(CTorviSpiAPISingle::LOGON_STATE_RECONNECT_TIMED_OUT, session().logon_state());
  session().HandleReconnectTimeout();
  FlushUi();
  EXPECT_EQ(1, main_window().CountOf(kWmReconnectTimeout)) << "a second time-out is not reported";
}

TEST_F(TradeSessionTest, LatinAndChineseLoginsSignOnAndEachLogonReplacesTheSession) {
  Start();
  ASSERT_TRUE(SignOn(testsupport::kLatinUser, testsupport::kLatinPassword, "D1"));
  ASSERT_TRUE(SignOn(testsupport::kChineseUser, testsupport::kChinesePassword, "E1"));
  EXPECT_STREQ("E1", CCommData::GetInstance()->GetUserLogin().AccountID);
  EXPECT_TRUE(parts_.Called("account D1"));
  EXPECT_TRUE(parts_.Called("account E1"));
  // Only the second session is alive: the broker reaches one logged-on session of each login at most.
  EXPECT_EQ(0, broker_.server().Push(testbroker::BrokerPort::kTrade,
                                     testbroker::PushTarget::Login(testsupport::kLatinUser), SystemStatus(21)));
  EXPECT_EQ(1, broker_.server().Push(testbroker::BrokerPort::kTrade,
                                     testbroker::PushTarget::Login(testsupport::kChineseUser), SystemStatus(21)));
}

TEST_F(TradeSessionTest, ALogonWithTheProxySwitchedOffGoesDirectAfterOneThroughTheProxy) {
  Start();
  testbroker::Socks5Proxy proxy;
  SetSignOnThrough(proxy);
  ASSERT_TRUE(module_->LogOnTo(kStateLoggedOn));
  testbroker::Socks5Proxy::Request request;
  ASSERT_TRUE(proxy.WaitForRequest(&request));
  EXPECT_EQ(broker_.trade_port(), std::to_string(request.port));
  // The data-feed and K-line sessions follow the trade session through the proxy.
  ServerConnectStatus* status = module_->delegate()->GetServerConnectStatus();
  ASSERT_TRUE(PumpUntil([&] { return AllServersConnected(*status); }));
  std::string greeting;
  for (int connection = 0; connection < 3; ++connection) ASSERT_TRUE(proxy.WaitForGreeting(&greeting));

  // SignOn switches the proxy off.
  ASSERT_TRUE(SignOn());
  EXPECT_EQ(2, static_cast<int>(login_event().states().size()));
  EXPECT_FALSE(proxy.WaitForGreeting(&greeting, std::chrono::milliseconds(0))) << "the second logon went direct";
}

TEST_F(TradeSessionTest, ShutdownDuringALogonEndsWithNoConnectionLeftOpen) {
  testsupport::LogCaptureForTesting log;
  Start();
  ClientModuleForTesting::SetSignOn(broker_, testsupport::kTrader, testsupport::kTraderPassword);
  module_->delegate()->Logon();
  ASSERT_TRUE(log.WaitForText(" accepted"));
  module_->delegate()->ShutdownThreadsAndClearUp();
  EXPECT_EQ(nullptr, module_->delegate()->GetTorviApiPtr());
  // The broker logs each end of a connection that it did not close itself: its peer went
  // away during the handshake, or afterwards.
  const auto ended = [&log] {
    return Occurrences(log.Text(), " TLS handshake failed") + Occurrences(log.Text(), " closed: ");
  };
  EXPECT_TRUE(PumpUntil([&] { return ended() == Occurrences(log.Text(), " accepted"); })) << log.Text();
}

TEST_F(TradeSessionTest, ShutdownServesAWorkerThatWaitsForTheUiThread) {
  Start();
  ASSERT_TRUE(SignOn());
  std::promise<void> sending;
  std::atomic<bool> ran{false};
  UITorviApiDelegate* delegate = module_->delegate();
  TorviProcessThread::PostTask(TorviProcessThread::API, FROM_HERE, MakeClosure([&] {
                                 sending.set_value();
                                 delegate->InvokeFuncOnMainThread(boost::shared_ptr<BasePushRespond>(),
                                                                  [&ran] { ran = true; });
                               }));
  // Not pumping: the worker is stuck in its send when the shutdown begins.
  sending.get_future().wait();
  delegate->ShutdownThreadsAndClearUp();
  EXPECT_TRUE(ran.load());
  EXPECT_FALSE(TorviProcessThread::PostTask(TorviProcessThread::API, FROM_HERE, MakeClosure([] {})));
}

}  // namespace
