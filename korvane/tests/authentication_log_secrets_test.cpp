// The network log of whole logons, a PIN change and a password change holds none of the
// secrets that went over the wire.
#include <gtest/gtest.h>

#include "authentication_session_fixture_for_testing.h"
#include "korvane/net_errors.h"

namespace korvane_test {
namespace {

using AuthenticationLogSecretsTest = AuthenticationSessionTest;
namespace net = korvane::net;

void ExpectNoneLogged(const NetLogForTesting& log, const std::vector<std::string>& secrets) {
  const std::string text = log.Text();
  for (const std::string& secret : secrets) {
    ASSERT_FALSE(secret.empty());
    EXPECT_EQ(std::string::npos, text.find(secret)) << secret;
  }
}

TEST_F(AuthenticationLogSecretsTest, ARegistrationLogsNoSecret) {
  Start(true);
  std::shared_ptr<TlsPeer> peer = AcceptLogonRequest();
  ASSERT_TRUE(peer);
  const std::string one_time_key = "OneTimeKey=\"" + ServerOneTimeKey().public_text + "\"";
  std::vector<ReceivedRequest> seen;
  ASSERT_TRUE(peer->Play({{"SSO_REQUEST_REGISTRATION", ApiReply(Answer("SSO_REQUEST_REGISTRATION", one_time_key))},
                          {"SSO_REGISTRATION", ApiReply(Answer("SSO_REGISTRATION", "Result=\"1\""))}},
                         &seen));
  Event sms_step;
  ASSERT_TRUE(delegate_.WaitForLogon(AuthenticationClientSession::LOGON_STEP_USER, &sms_step));
  session_->HandleSMS(sms_step.text.c_str(), "135790");
  ASSERT_TRUE(peer->Play({{"SSO_REGISTRATION_VERIFY",
                           ApiReply(Answer("SSO_REGISTRATION_VERIFY", std::string("Result=\"1\" LogonID=\"") + kLogin +
                                                                          "\" RegistrationID=\"" + kRegistrationId +
                                                                          "\" ClientCode=\"" + kClientCode + "\""))}},
                         &seen));
  ASSERT_TRUE(delegate_.WaitForLogon(AuthenticationClientSession::LOGON_STEP_USER));
  ASSERT_TRUE(log_.WaitForMessage("SSO_REGISTRATION_VERIFY")) << "the log is on";

  const std::string digest = net::DigestPassword(kPassword);
  ExpectNoneLogged(log_, {kPassword, digest, Upper(digest), seen[1].Get("PIN"), seen[1].Get("PATTERN"), "135790",
                          Stored(kLogin, "TorviKey"), kRegistrationId, kSessionCode});
}

TEST_F(AuthenticationLogSecretsTest, ALogonAPinChangeAndAPasswordChangeLogNoSecret) {
  const std::string eSESS = "0123456789abcdef0123456789abcdef";
  const std::string eRND = "fedcba9876543210fedcba9876543210";
  StoreDeviceCredentials();
  Start();
  std::shared_ptr<TlsPeer> peer = AcceptLogonRequest();
  ASSERT_TRUE(peer);
  const std::string one_time_key = "OneTimeKey=\"" + ServerOneTimeKey().public_text + "\"";
  std::vector<ReceivedRequest> seen;
  ASSERT_TRUE(peer->Play({{"SSO_REQUEST_VERIFY", RequestVerifyAnswer()},
                          {"SSO_PIN_VERIFY", VerifyAnswer("SSO_PIN_VERIFY", "2", kLogin, one_time_key)}},
                         &seen));
  Event pin_step;
  ASSERT_TRUE(delegate_.WaitForLogon(AuthenticationClientSession::LOGON_STEP_USER, &pin_step));
  session_->HandleForceChangePassword(pin_step.text.c_str(), "new-pin-2468");
  ASSERT_TRUE(peer->Play(
      {{"SSO_FORCE_CHANGE_PIN", ApiReply(Answer("USERLOGON", "eRND=\"" + eRND + "\" eSESS=\"" + eSESS + "\""))},
       {"USERLOGONVERIFY", ApiReply(Answer("USERLOGONVERIFY", "Result=\"1\""))}},
      &seen));
  ASSERT_TRUE(delegate_.WaitForLogon(net::OK));

  // The password change of the sign-on dialog goes out as the caller's document.
  session_->SendXml(
      "<TASK><MESSAGE Type=\"APIReq\"><CHANGE_PASSWORD LogonID=\"trader01\" "
      "Password=\"old-secret-11\" NewPassword=\"new-secret-22\"/></MESSAGE></TASK>");
  ReceivedRequest change;
  ASSERT_TRUE(peer->ReceiveSkippingHeartBeats(&change));
  ASSERT_EQ("new-secret-22", change.Get("NewPassword")) << "the wire is unchanged";
  peer->Send(ApiReply(Answer("CHANGE_PASSWORD", "Result=\"1\" Password=\"echoed-secret-33\"")));
  ASSERT_TRUE(delegate_.WaitFor(Kind::kReadXml));
  ASSERT_TRUE(log_.WaitForMessage("CHANGE_PASSWORD")) << "the log is on";

  const std::string digest = net::DigestPassword(kPassword);
  ExpectNoneLogged(
      log_, {kPassword, digest, seen[1].Get("PIN"), seen[1].Get("Response"), seen[2].Get("PIN"), seen[3].Get("e2Rnd"),
             "new-pin-2468", net::DigestPassword("new-pin-2468"), DeviceKey().private_text, kRegistrationId,
             "old-secret-11", "new-secret-22", "echoed-secret-33", kSessionCode, eRND, eSESS});
}

}  // namespace
}  // namespace korvane_test
