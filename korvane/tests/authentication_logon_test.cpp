// The logon conversation against the scripted trade server: device verification with one
// and with several accounts, the challenge-only verification, the user-logon challenge with
// its two-factor step, and the logon errors.
#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <thread>

#include "authentication_session_fixture_for_testing.h"
#include "korvane/net_errors.h"

namespace korvane_test {
namespace {

using AuthenticationLogonTest = AuthenticationSessionTest;
namespace net = korvane::net;

bool IsPositiveNumber(const std::string& text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos && std::stol(text) > 0;
}

std::vector<std::string> Names(const ReceivedRequest& request) {
  std::vector<std::string> names;
  for (const auto& attribute : request.attributes) names.push_back(attribute.first);
  return names;
}

TEST_F(AuthenticationLogonTest, VerifiesTheDeviceAndLogsOnToTheOnlyAccount) {
  StoreDeviceCredentials();
  Start();
  std::shared_ptr<TlsPeer> peer = server_.Accept();
  ASSERT_TRUE(peer);
  std::vector<ReceivedRequest> seen;
  ASSERT_TRUE(peer->Play({{"LogonReq", LogonReqReply(kSessionCode)}}, &seen));
  EXPECT_EQ("", seen[0].session);
  EXPECT_EQ("1", seen[0].product);
  EXPECT_EQ("", seen[0].step) << "the logon request has no step";
  EXPECT_TRUE(IsPositiveNumber(seen[0].reference));

  ASSERT_TRUE(PlayVerificationLogon(*peer, &seen));
  const ReceivedRequest& request_verify = seen[1];
  EXPECT_EQ("APIReq", request_verify.type);
  EXPECT_EQ(kSessionCode, request_verify.session);
  EXPECT_TRUE(IsPositiveNumber(request_verify.reference));
  EXPECT_EQ((std::vector<std::string>{"ClientCode", "VerifyType", "UUID", "RegistrationID", "Product", "Provider"}),
            Names(request_verify));
  EXPECT_EQ(kClientCode, request_verify.Get("ClientCode"));
  EXPECT_EQ("1", request_verify.Get("VerifyType"));
  EXPECT_EQ(kUuid, request_verify.Get("UUID"));
  EXPECT_EQ(kRegistrationId, request_verify.Get("RegistrationID"));
  EXPECT_EQ("TORVI", request_verify.Get("Product"));
  EXPECT_EQ("N", request_verify.Get("Provider"));

  const ReceivedRequest& pin_verify = seen[2];
  EXPECT_EQ((std::vector<std::string>{"ClientCode", "PIN", "Response", "VersionNo", "Build"}), Names(pin_verify));
  EXPECT_EQ("CHALLENGE-42", pin_verify.Get("Response")) << "the challenge opened with the device key";
  EXPECT_EQ(net::DigestPassword(kPassword), DecryptWith(ServerOneTimeKey().private_text, pin_verify.Get("PIN")));
  EXPECT_EQ(kFileVersion, pin_verify.Get("VersionNo")) << "the first verification of the session";
  EXPECT_EQ(kBuildNumber, pin_verify.Get("Build"));
  EXPECT_EQ(kClientCode, seen[3].Get("ClientCode"));
  EXPECT_EQ("A1", seen[4].Get("AccountID")) << "the only account, without asking the user";

  Event verified;
  ASSERT_TRUE(delegate_.WaitForLogon(AuthenticationClientSession::LOGON_STEP_USER, &verified));
  EXPECT_EQ(kSessionCode, verified.session_code);
  EXPECT_EQ("SSO_PIN_VERIFY", RootAttribute(verified.text, "API"));
  EXPECT_EQ("", RootAttribute(verified.text, "RenameID"));
  Event logged_on;
  ASSERT_TRUE(delegate_.WaitForLogon(net::OK, &logged_on));
  EXPECT_EQ(kSessionCode, logged_on.session_code);
  EXPECT_EQ("E_ACCOUNT_LOGON", ReplyAttribute(logged_on.text, "API"));
  EXPECT_EQ(kLogin, ReplyAttribute(logged_on.text, "LogonID"));
  EXPECT_EQ("0", ReplyAttribute(logged_on.text, "PasswordRemind"));

  // Logged on: the caller's traffic carries the session code, the server's reaches the
  // delegate as it came.
  session_->SendXml("<TASK><MESSAGE Type=\"APIReq\" Session=\"forged\"><ORDER_LIST/></MESSAGE></TASK>");
  ReceivedRequest order_list;
  ASSERT_TRUE(peer->ReceiveSkippingHeartBeats(&order_list));
  EXPECT_EQ("ORDER_LIST", order_list.step);
  EXPECT_EQ(kSessionCode, order_list.session);
  const std::string push = ApiReply(Answer("ORDER_LIST", "TotalItem=\"0\""));
  peer->Send(push);
  Event read;
  ASSERT_TRUE(delegate_.WaitFor(Kind::kReadXml, &read));
  EXPECT_EQ(push, read.text);
  EXPECT_EQ(std::string(kUuid) + "++++" + MachineName(), Stored(kLogin, "ClientUID"))
      << "a registered login keeps its client UID";
}

TEST_F(AuthenticationLogonTest, SeveralAccountsAreChosenByTheUser) {
  StoreDeviceCredentials();
  Start();
  std::shared_ptr<TlsPeer> peer = AcceptLogonRequest();
  ASSERT_TRUE(peer);
  const std::string list = AccountList(2, "<ROW AccountID=\"A1\"/><ROW AccountID=\"A2\"/>");
  // Result 3: the password is due for a change, which the final answer reports.
  ASSERT_TRUE(peer->Play({{"SSO_REQUEST_VERIFY", RequestVerifyAnswer()},
                          {"SSO_PIN_VERIFY", VerifyAnswer("SSO_PIN_VERIFY", "3")},
                          {"E_ACCOUNT_LIST", list}}));
  ASSERT_TRUE(delegate_.WaitForLogon(AuthenticationClientSession::LOGON_STEP_USER));
  Event accounts;
  ASSERT_TRUE(delegate_.WaitForLogon(AuthenticationClientSession::LOGON_STEP_USER, &accounts));
  EXPECT_EQ("E_ACCOUNT_LIST", RootAttribute(accounts.text, "API"));
  EXPECT_NE(std::string::npos, accounts.text.find("A2")) << "the rows go to the user";
  EXPECT_EQ("", session_->LogonAccount()) << "no account logon yet";

  session_->HandleAccountSelection(accounts.text.c_str(), "A2");
  std::vector<ReceivedRequest> seen;
  ASSERT_TRUE(peer->Play({{"E_ACCOUNT_LOGON", AccountLogon("1")}}, &seen));
  EXPECT_EQ("A2", seen[0].Get("AccountID"));
  EXPECT_EQ("A2", session_->LogonAccount()) << "the account chosen";
  Event logged_on;
  ASSERT_TRUE(delegate_.WaitForLogon(net::OK, &logged_on));
  EXPECT_EQ("1", ReplyAttribute(logged_on.text, "PasswordRemind"));
  EXPECT_EQ(kLogin, ReplyAttribute(logged_on.text, "LogonID"));
}

// As the sign-on dialog answers several accounts: HandleLogon(1) waits for the modal account
// dialog on the UI thread, and the dialog's OK answers the step from there.
TEST_F(AuthenticationLogonTest, AnAccountChosenOnAnotherThreadWhileHandleLogonWaitsGoesOut) {
  std::promise<void> chosen;
  std::future<void> chosen_future = chosen.get_future();
  std::atomic<bool> answered_while_waiting{false};
  {
    // The chooser is joined first, then the session ends, before what the hook uses goes.
    struct EndSession {
      std::unique_ptr<AuthenticationClientSession>& session;
      ~EndSession() { session.reset(); }
    } end_session{session_};
    std::jthread chooser;
    delegate_.on_event = [&](const Event& event) {
      if (event.kind != Kind::kLogon || RootAttribute(event.text, "API") != "E_ACCOUNT_LIST") return;
      chooser = std::jthread([this, &chosen, text = event.text] {
        session_->HandleAccountSelection(text.c_str(), "A2");
        chosen.set_value();
      });
      answered_while_waiting = chosen_future.wait_for(kTimeout) == std::future_status::ready;
    };
    StoreDeviceCredentials();
    Start();
    std::shared_ptr<TlsPeer> peer = AcceptLogonRequest();
    ASSERT_TRUE(peer);
    ASSERT_TRUE(peer->Play({{"SSO_REQUEST_VERIFY", RequestVerifyAnswer()},
                            {"SSO_PIN_VERIFY", VerifyAnswer("SSO_PIN_VERIFY", "1")},
                            {"E_ACCOUNT_LIST", AccountList(2, "<ROW AccountID=\"A1\"/><ROW AccountID=\"A2\"/>")}}));
    std::vector<ReceivedRequest> seen;
    ASSERT_TRUE(peer->Play({{"E_ACCOUNT_LOGON", AccountLogon("1")}}, &seen));
    EXPECT_EQ("A2", seen[0].Get("AccountID"));
    EXPECT_TRUE(delegate_.WaitForLogon(net::OK));
    EXPECT_TRUE(answered_while_waiting) << "the step waited for HandleLogon to return";
  }
}

TEST_F(AuthenticationLogonTest, WithoutAOneTimeKeyTheChallengeAloneVerifies) {
  StoreDeviceCredentials();
  Start();
  std::shared_ptr<TlsPeer> peer = AcceptLogonRequest();
  ASSERT_TRUE(peer);
  std::vector<ReceivedRequest> seen;
  ASSERT_TRUE(peer->Play({{"SSO_REQUEST_VERIFY", RequestVerifyAnswer(false)},
                          {"SSO_CHALLENGE_VERIFY", VerifyAnswer("SSO_CHALLENGE_VERIFY", "1")},
                          {"E_ACCOUNT_LIST", AccountList(1, "<ROW AccountID=\"A1\"/>")},
                          {"E_ACCOUNT_LOGON", AccountLogon("1")}},
                         &seen));
  EXPECT_EQ((std::vector<std::string>{"ClientCode", "Response", "VersionNo", "Build"}), Names(seen[1]));
  EXPECT_EQ("CHALLENGE-42", seen[1].Get("Response"));
  EXPECT_EQ(kFileVersion, seen[1].Get("VersionNo"));
  EXPECT_EQ("2", seen[1].Get("Build")) << "the session's first sequence number";
  EXPECT_TRUE(delegate_.WaitForLogon(net::OK));
  EXPECT_EQ("A1", session_->LogonAccount()) << "the list's one account";
}

TEST_F(AuthenticationLogonTest, AnswersTheUserLogonChallenge) {
  const std::string eSESS = "0123456789abcdef0123456789abcdef";
  const std::string eRND = "fedcba9876543210fedcba9876543210";
  std::string expected_response, error;
  ASSERT_TRUE(net::VerifyLogonChallenge(net::DigestPassword(kPassword), eSESS, eRND, expected_response, error));
  Start(true);
  std::shared_ptr<TlsPeer> peer = AcceptLogonRequest();
  ASSERT_TRUE(peer);
  // The server may challenge instead of answering the registration request.
  std::vector<ReceivedRequest> seen;
  ASSERT_TRUE(peer->Play(
      {{"SSO_REQUEST_REGISTRATION", ApiReply(Answer("USERLOGON", "eRND=\"" + eRND + "\" eSESS=\"" + eSESS + "\""))},
       {"USERLOGONVERIFY", ApiReply(Answer("USERLOGONVERIFY", "Result=\"1\""))}},
      &seen));
  EXPECT_EQ(expected_response, seen[1].Get("e2Rnd"));
  Event logged_on;
  ASSERT_TRUE(delegate_.WaitForLogon(net::OK, &logged_on));
  EXPECT_EQ(kSessionCode, logged_on.session_code);
  EXPECT_EQ("USERLOGONVERIFY", ReplyAttribute(logged_on.text, "API"));
}

// The final answer may ask for a security code first; only "Y" asks, as the server spells it.
struct TwoFactorCase {
  const char* flag;
  bool asks_for_code;
};

class AuthenticationTwoFactorTest : public AuthenticationSessionTest,
                                    public ::testing::WithParamInterface<TwoFactorCase> {};

TEST_P(AuthenticationTwoFactorTest, TheFinalAnswerAsksForTheSecurityCodeOnlyWithY) {
  Start(true);
  std::shared_ptr<TlsPeer> peer = AcceptLogonRequest();
  ASSERT_TRUE(peer);
  const std::string final_answer =
      ApiReply(Answer("USERLOGONVERIFY", std::string("Result=\"1\" 2FactorRequired=\"") + GetParam().flag + "\""));
  ASSERT_TRUE(peer->Play({{"SSO_REQUEST_REGISTRATION", final_answer}}));
  Event reported;
  if (!GetParam().asks_for_code) {
    ASSERT_TRUE(delegate_.WaitForLogon(net::OK, &reported));
    EXPECT_EQ("USERLOGONVERIFY", ReplyAttribute(reported.text, "API"));
    return;
  }
  ASSERT_TRUE(delegate_.WaitForLogon(AuthenticationClientSession::LOGON_STEP_SECURITY_CODE, &reported));
  EXPECT_EQ(kSessionCode, reported.session_code);
  EXPECT_NE(std::string::npos, reported.text.find("USERLOGONVERIFY")) << "the answer goes to the user";
  for (const Event& event : delegate_.Events()) {
    EXPECT_FALSE(event.kind == Kind::kLogon && event.code == net::OK) << "not logged on before the code is accepted";
  }
}

INSTANTIATE_TEST_SUITE_P(Flags, AuthenticationTwoFactorTest,
                         ::testing::Values(TwoFactorCase{"Y", true}, TwoFactorCase{"y", false},
                                           TwoFactorCase{"N", false}));

TEST_F(AuthenticationLogonTest, TheSecurityCodeStepLogsOnOnceTheServerAccepts) {
  Start(true);
  std::shared_ptr<TlsPeer> peer = AcceptLogonRequest();
  ASSERT_TRUE(peer);
  ASSERT_TRUE(peer->Play({{"SSO_REQUEST_REGISTRATION", ""}}));
  // The answer the delegate was given with the security-code step.
  const char* two_factor = "<ANSWER API=\"USERLOGONVERIFY\"/>";
  session_->HandleSMS(two_factor, "SEC-123456");
  std::vector<ReceivedRequest> seen;
  ASSERT_TRUE(peer->Play({{"TFA_ACCOUNT_LOGON", ApiReply(Answer("TFA_ACCOUNT_LOGON", "Result=\"0\""))}}, &seen));
  EXPECT_EQ("SEC-123456", seen[0].Get("SecurityCode"));
  // Result 0 changes nothing: the user may try again.
  session_->HandleSMS(two_factor, "SEC-654321");
  ASSERT_TRUE(peer->Play({{"TFA_ACCOUNT_LOGON", ApiReply(Answer("TFA_ACCOUNT_LOGON", "Result=\"1\""))}}, &seen));
  EXPECT_EQ("SEC-654321", seen[1].Get("SecurityCode"));
  Event logged_on;
  ASSERT_TRUE(delegate_.WaitForLogon(net::OK, &logged_on));
  EXPECT_EQ("TFA_ACCOUNT_LOGON", ReplyAttribute(logged_on.text, "API"));
  EXPECT_EQ(1, delegate_.Count(Kind::kLogon)) << "nothing reported for the refused code";
}

// Errors the server reports end the logon with the mapped code and close the connection,
// but for the two numbers after which the conversation waits.
TEST_F(AuthenticationLogonTest, ServerErrorsMapToNetErrors) {
  const struct {
    const char* error_number;
    net::Error code;
    bool closes;
  } cases[] = {
      {"9901", net::ERR_AUTHENTICATION_LOGON_CODE, true},
      {"9902", net::ERR_AUTHENTICATION_LOGON_TYPE, true},
      {"9903", net::ERR_AUTHENTICATION_MAX_FAIL_COUNT, true},
      {"9904", net::ERR_AUTHENTICATION_PASSWORD_ERROR, true},
      {"9905", net::ERR_AUTHENTICATION_LOGON_EXCEPTION, true},
      {"9906", net::ERR_AUTHENTICATION_LOGON_RIGHTS, true},
      {"9907", net::ERR_AUTHENTICATION_LOGON_PASSWORD_AND_REACH_MAX_FAIL_COUNT, true},
      {"1234", net::ERR_AUTHENTICATION_UNKNOW, true},
      {"99x", net::ERR_AUTHENTICATION_UNKNOW, true},
      {"9155", net::ERR_AUTHENTICATION_UNKNOW, false},
      {"9156", net::ERR_AUTHENTICATION_UNKNOW, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.error_number);
    RecordingAuthenticationDelegate delegate;
    AuthenticationClientSession session(&configuration_, &delegate);
    const std::string port = server_.port();
    session.Bind("127.0.0.1", port.c_str(), kLogin, kPassword, true, "", "", "");
    session.Connect();
    std::shared_ptr<TlsPeer> peer = server_.Accept();
    ASSERT_TRUE(peer);
    const std::string error = ApiReply(ErrorElement("USERLOGON", c.error_number));
    ASSERT_TRUE(peer->Play({{"LogonReq", error}}));
    Event failed;
    ASSERT_TRUE(delegate.WaitFor(Kind::kLogon, &failed));
    EXPECT_EQ(c.code, failed.code);
    EXPECT_EQ("", failed.session_code);
    EXPECT_EQ(error, failed.text);
    if (c.closes) {
      EXPECT_TRUE(peer->WaitForClose());
    } else {
      // Still talking: the conversation goes on with the next reply.
      peer->Send(LogonReqReply(kSessionCode));
      ReceivedRequest next;
      EXPECT_TRUE(peer->Receive(&next));
      EXPECT_EQ("SSO_REQUEST_REGISTRATION", next.Name());
    }
    EXPECT_EQ(0, delegate.Count(Kind::kDisconnect)) << "never logged on";
  }
}

// Steps the session itself finds wrong report an error document and leave the connection
// up for the server or the user to act.
TEST_F(AuthenticationLogonTest, StepErrorsAreReportedAndTheConnectionStays) {
  const struct {
    const char* name;
    std::vector<ScriptStep> script;
    const char* api;
    int error_number;
    net::Error code;
  } cases[] = {
      {"wrong PIN",
       {{"SSO_REQUEST_VERIFY", RequestVerifyAnswer()}, {"SSO_PIN_VERIFY", VerifyAnswer("SSO_PIN_VERIFY", "0")}},
       "SSO_PIN_VERIFY",
       9904,
       net::ERR_AUTHENTICATION_PASSWORD_ERROR},
      {"device unknown",
       {{"SSO_REQUEST_VERIFY", RequestVerifyAnswer()}, {"SSO_PIN_VERIFY", VerifyAnswer("SSO_PIN_VERIFY", "8")}},
       "SSO_PIN_VERIFY",
       9910,
       net::ERR_AUTHENTICATION_UNKNOW},
      {"device refused",
       {{"SSO_REQUEST_VERIFY", RequestVerifyAnswer(false)},
        {"SSO_CHALLENGE_VERIFY", VerifyAnswer("SSO_CHALLENGE_VERIFY", "9")}},
       "SSO_PIN_VERIFY",
       9911,
       net::ERR_AUTHENTICATION_UNKNOW},
      {"no challenge",
       {{"SSO_REQUEST_VERIFY", ApiReply(Answer("SSO_REQUEST_VERIFY", "Challenge=\"\""))}},
       "SSO_PIN_VERIFY",
       9910,
       net::ERR_AUTHENTICATION_UNKNOW},
      {"no account",
       {{"SSO_REQUEST_VERIFY", RequestVerifyAnswer()},
        {"SSO_PIN_VERIFY", VerifyAnswer("SSO_PIN_VERIFY", "1")},
        {"E_ACCOUNT_LIST", AccountList(0, "")}},
       "E_ACCOUNT_LIST",
       9912,
       net::ERR_AUTHENTICATION_UNKNOW},
      {"account refused",
       {{"SSO_REQUEST_VERIFY", RequestVerifyAnswer()},
        {"SSO_PIN_VERIFY", VerifyAnswer("SSO_PIN_VERIFY", "1")},
        {"E_ACCOUNT_LIST", AccountList(1, "<ROW AccountID=\"A1\"/>")},
        {"E_ACCOUNT_LOGON", AccountLogon("0")}},
       "E_ACCOUNT_LOGON",
       9905,
       net::ERR_AUTHENTICATION_LOGON_EXCEPTION},
  };
  StoreDeviceCredentials();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RecordingAuthenticationDelegate delegate;
    AuthenticationClientSession session(&configuration_, &delegate);
    const std::string port = server_.port();
    session.Bind("127.0.0.1", port.c_str(), kLogin, kPassword, false, "", "", "");
    session.Connect();
    std::shared_ptr<TlsPeer> peer = server_.Accept();
    ASSERT_TRUE(peer);
    ASSERT_TRUE(peer->Play({{"LogonReq", LogonReqReply(kSessionCode)}}));
    ASSERT_TRUE(peer->Play(c.script));
    Event failed;
    do {
      ASSERT_TRUE(delegate.WaitFor(Kind::kLogon, &failed));
    } while (failed.code > 0);
    EXPECT_EQ(c.code, failed.code);
    EXPECT_EQ(c.api, ReplyAttribute(failed.text, "API"));
    EXPECT_EQ(std::to_string(c.error_number), ReplyAttribute(failed.text, "ErrNo"));
    EXPECT_FALSE(peer->closed());
  }
}

TEST_F(AuthenticationLogonTest, MissingDeviceCredentialsFailBeforeAnyVerification) {
  Start();
  std::shared_ptr<TlsPeer> peer = AcceptLogonRequest();
  ASSERT_TRUE(peer);
  Event failed;
  ASSERT_TRUE(delegate_.WaitFor(Kind::kLogon, &failed));
  EXPECT_EQ(net::ERR_AUTHENTICATION_UNKNOW, failed.code);
  EXPECT_EQ("9910", ReplyAttribute(failed.text, "ErrNo"));
  EXPECT_FALSE(peer->closed());
}

TEST_F(AuthenticationLogonTest, AnUnexpectedReplyEndsTheLogon) {
  Start(true);
  std::shared_ptr<TlsPeer> peer = server_.Accept();
  ASSERT_TRUE(peer);
  const std::string quote = "<TASKREPLY><MESSAGE Type=\"Quote\"/></TASKREPLY>";
  ASSERT_TRUE(peer->Play({{"LogonReq", quote}}));
  Event failed;
  ASSERT_TRUE(delegate_.WaitFor(Kind::kLogon, &failed));
  EXPECT_EQ(net::ERR_AUTHENTICATION_UNKNOW, failed.code);
  EXPECT_EQ(quote, failed.text);
  EXPECT_TRUE(peer->WaitForClose());
  EXPECT_TRUE(log_.WaitForMessage("Invalid authentication process."));
}

}  // namespace
}  // namespace korvane_test
