// The broker logs every message it receives and sends, and never a secret in them: not the
// password or its digest, the PIN ciphers, the SMS code, the user's ID digits and mobile
// number, the registration ID, the challenge answer, the device's private key or a whole
// session code.
#include <gtest/gtest.h>

#include "broker_fixture_for_testing.h"
#include "korvane/logon_challenge.h"

namespace testbroker_test {
namespace {

using LogSecretsTest = BrokerTest;

TEST_F(LogSecretsTest, RegistrationAndLogonLeaveNoSecretInTheLog) {
  StartBroker();
  const testbroker::SeedUser& user = *seed().FindUser(kTrader);
  SessionEvent registered;
  ASSERT_TRUE(broker_.RegisterBySms(kTrader, kTraderPassword, &registered));
  std::unique_ptr<TradeClientForTesting> client = Connect(kTrader, kTraderPassword);
  ASSERT_TRUE(client->LogOn());
  SessionEvent logged_on;
  ASSERT_TRUE(client->events().WaitFor(
      [](const SessionEvent& e) { return e.kind == SessionEvent::kLogon && e.code == 0; }, &logged_on));

  const std::string log = log_.Text();
  // The log did record the conversation, with the secrets' places masked.
  ASSERT_NE(std::string::npos, log.find("<- <TASK>"));
  EXPECT_NE(std::string::npos, log.find("SSO_PIN_VERIFY"));
  EXPECT_NE(std::string::npos, log.find("PIN=\"******\""));
  EXPECT_NE(std::string::npos, log.find("IDNo=\"******\""));
  EXPECT_NE(std::string::npos, log.find("MobileNo=\"******\""));
  EXPECT_EQ(std::string::npos, log.find("IDNo=\"" + user.IdDigits() + "\"")) << "the ID digits";
  const std::string secrets[] = {
      kTraderPassword,        korvane::net::DigestPassword(kTraderPassword), user.sms_code,
      user.mobile_number,     StoredCredential(kTrader, "RegistrationID"),   StoredCredential(kTrader, "TorviKey"),
      logged_on.session_code,
  };
  for (const std::string& secret : secrets) {
    ASSERT_FALSE(secret.empty());
    EXPECT_EQ(std::string::npos, log.find(secret)) << "logged: " << secret.substr(0, 12);
  }
}

}  // namespace
}  // namespace testbroker_test
