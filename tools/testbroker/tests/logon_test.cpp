// Logon against the broker with the terminal's own session: both branches of the
// conversation, the unknown login, the password and lock errors with their numbers (the
// lock's and the locking password's with the user's MaxFailCount), the first-logon user,
// the Latin-1 and Chinese logins, logins in the terminal's letter case, and the faults that
// refuse a logon.
#include <gtest/gtest.h>

#include "broker_fixture_for_testing.h"
#include "korvane/crypt_decrypt.h"
#include "korvane/net_errors.h"
#include "testsupport/record_text_for_testing.h"
#include "torviapi/packed_fields_for_testing.h"
#include "torviapi/requests/sso_pin_requests.h"

namespace testbroker_test {
namespace {

namespace net = korvane::net;
using korvane::net::AuthenticationClientSession;

using LogonTest = BrokerTest;

TEST_F(LogonTest, RegistersADeviceBySmsCodeThenVerifiesItAtTheNextLogon) {
  StartBroker();
  const testbroker::SeedUser& user = *seed().FindUser(kTrader);
  SessionEvent registered;
  ASSERT_TRUE(broker_.RegisterBySms(kTrader, kTraderPassword, &registered));
  EXPECT_NE(std::string::npos, registered.text.find("API=\"SSO_REGISTRATION_VERIFY\""));
  EXPECT_NE(std::string::npos, registered.text.find("Result=\"1\"")) << registered.text;
  // The session stored what the broker assigned; the next logon verifies the device.
  EXPECT_EQ(user.client_code, StoredCredential(kTrader, "ClientCode"));
  EXPECT_FALSE(StoredCredential(kTrader, "RegistrationID").empty());
  std::unique_ptr<TradeClientForTesting> client = Connect(kTrader, kTraderPassword);
  ASSERT_TRUE(client->LogOn("A2"));
  SessionEvent logged_on;
  ASSERT_TRUE(client->events().WaitFor(
      [](const SessionEvent& e) { return e.kind == SessionEvent::kLogon && e.code == 0; }, &logged_on));
  EXPECT_NE(std::string::npos, logged_on.text.find("AccountID=\"A2\"")) << logged_on.text;
  EXPECT_FALSE(logged_on.session_code.empty());
}

TEST_F(LogonTest, AWrongSmsCodeIsRefusedAndMayBeTypedAgain) {
  StartBroker();
  const testbroker::SeedUser& user = *seed().FindUser(kTrader);
  TradeClientForTesting client(trade_port(), SignOn::Registration(kTrader, kTraderPassword, user.IdDigits(),
                                                                  user.mobile_country_code, user.mobile_number));
  SessionEvent sms_step;
  ASSERT_TRUE(client.WaitForLogon(AuthenticationClientSession::LOGON_STEP_USER, &sms_step));
  client.session().HandleSMS(sms_step.text.c_str(), "000000");
  SessionEvent refused;
  ASSERT_TRUE(client.WaitForLogon(AuthenticationClientSession::LOGON_STEP_USER, &refused));
  EXPECT_NE(std::string::npos, refused.text.find("Result=\"0\"")) << refused.text;
  client.session().HandleSMS(sms_step.text.c_str(), user.sms_code);
  SessionEvent registered;
  ASSERT_TRUE(client.WaitForLogon(AuthenticationClientSession::LOGON_STEP_USER, &registered));
  EXPECT_NE(std::string::npos, registered.text.find("Result=\"1\"")) << registered.text;
}

TEST_F(LogonTest, WrongPasswordsCountUpToTheLockAndALockedAccountIsRefused) {
  broker_.RegisterDevice(kTrader);
  broker_.RegisterDevice(kLockedUser);
  StartBroker();
  // Three tries allowed: two wrong passwords, then the third locks the account, after which
  // even the right password is refused.
  const struct {
    const char* login;
    const char* password;
    int code;
  } kCases[] = {
      {kTrader, "wrong-1", net::ERR_AUTHENTICATION_PASSWORD_ERROR},
      {kTrader, "wrong-2", net::ERR_AUTHENTICATION_PASSWORD_ERROR},
      {kTrader, "wrong-3", net::ERR_AUTHENTICATION_LOGON_PASSWORD_AND_REACH_MAX_FAIL_COUNT},
      {kTrader, kTraderPassword, net::ERR_AUTHENTICATION_MAX_FAIL_COUNT},
      {kLockedUser, kLockedPassword, net::ERR_AUTHENTICATION_MAX_FAIL_COUNT},
  };
  for (const auto& attempt : kCases) {
    SCOPED_TRACE(std::string(attempt.login) + " / " + attempt.password);
    std::unique_ptr<TradeClientForTesting> client = Connect(attempt.login, attempt.password);
    SessionEvent failed;
    ASSERT_TRUE(client->WaitForRefusal(&failed));
    EXPECT_EQ(attempt.code, failed.code) << failed.text;
    EXPECT_TRUE(failed.session_code.empty());
  }
}

TEST_F(LogonTest, AGoodPasswordResetsTheCountOfWrongOnes) {
  broker_.RegisterDevice(kTrader);
  StartBroker();
  for (const char* password : {"wrong-1", "wrong-2", kTraderPassword, "wrong-3"}) {
    SCOPED_TRACE(password);
    std::unique_ptr<TradeClientForTesting> client = Connect(kTrader, password);
    const bool good = std::string(password) == kTraderPassword;
    if (good) {
      ASSERT_TRUE(client->LogOn());
      continue;
    }
    SessionEvent failed;
    ASSERT_TRUE(client->WaitForRefusal(&failed));
    EXPECT_EQ(net::ERR_AUTHENTICATION_PASSWORD_ERROR, failed.code);
  }
}

TEST_F(LogonTest, AnUnregisteredDeviceAndAnInjectedRejectionAreRefused) {
  broker_.RegisterDevice(kTrader);
  // The terminal holds credentials the broker never issued.
  CCryptDecrypt().WriteValueToRegistry("trader02", "ClientCode", "C-0002");
  CCryptDecrypt().WriteValueToRegistry("trader02", "RegistrationID", "REG-UNKNOWN");
  CCryptDecrypt().WriteValueToRegistry("trader02", "TorviKey", StoredCredential(kTrader, "TorviKey"));
  testbroker::BrokerOptions options;
  options.reject_logon_error = 9906;
  StartBroker(options);
  const struct {
    const char* login;
    const char* password;
    int code;
  } kCases[] = {
      {"trader02", "Second#2024", net::ERR_AUTHENTICATION_UNKNOW},
      {kTrader, kTraderPassword, net::ERR_AUTHENTICATION_LOGON_RIGHTS},
  };
  for (const auto& attempt : kCases) {
    SCOPED_TRACE(attempt.login);
    std::unique_ptr<TradeClientForTesting> client = Connect(attempt.login, attempt.password);
    SessionEvent failed;
    ASSERT_TRUE(client->WaitForRefusal(&failed));
    EXPECT_EQ(attempt.code, failed.code) << failed.text;
  }
}

TEST_F(LogonTest, ARegistrationForAnUnknownLoginIsRefusedAsAnUnknownLogin) {
  StartBroker();
  const testbroker::SeedUser& user = *seed().FindUser(kTrader);
  TradeClientForTesting client(trade_port(), SignOn::Registration("nobody07", kTraderPassword, user.IdDigits(),
                                                                  user.mobile_country_code, user.mobile_number));
  SessionEvent refused;
  ASSERT_TRUE(client.WaitForRefusal(&refused));
  EXPECT_EQ(net::ERR_AUTHENTICATION_LOGON_CODE, refused.code) << refused.text;
  EXPECT_NE(std::string::npos, refused.text.find("ErrNo=\"9901\"")) << refused.text;
}

// The API's record of the client's refused logon.
std::shared_ptr<error_rsp> Refusal(TradeClientForTesting& client) {
  SessionEvent record;
  if (!client.WaitForLogonRecord(&record)) return nullptr;
  return record.logon_error;
}

TEST_F(LogonTest, ALockedAccountsRefusalCarriesTheUsersMaxFailCount) {
  broker_.RegisterDevice(kChineseUser);
  broker_.RegisterDevice(kLockedUser);
  StartBroker();
  const int allowed = seed().FindUser(kChineseUser)->max_fail_count;
  ASSERT_EQ(5, allowed) << "another count than the other users'";
  for (int attempt = 1; attempt <= allowed; ++attempt) {
    SCOPED_TRACE(attempt);
    std::unique_ptr<TradeClientForTesting> client = Connect(kChineseUser, "wrong");
    const auto refusal = Refusal(*client);
    ASSERT_TRUE(refusal);
    EXPECT_EQ(attempt < allowed ? 9904 : 9907, Value(refusal->ErrNo));
    // The wrong password that locks the account says after how many it did.
    EXPECT_EQ(attempt < allowed ? 0 : allowed, Value(refusal->MaxFailCount)) << "only a lock's refusal says";
  }
  const struct {
    const char* login;
    const char* password;
    int max_fail_count;
  } kLocked[] = {{kChineseUser, kChinesePassword, 5}, {kLockedUser, kLockedPassword, 3}};
  for (const auto& locked : kLocked) {
    SCOPED_TRACE(locked.login);
    std::unique_ptr<TradeClientForTesting> client = Connect(locked.login, locked.password);
    const auto refusal = Refusal(*client);
    ASSERT_TRUE(refusal);
    EXPECT_EQ(9903, Value(refusal->ErrNo));
    EXPECT_EQ(locked.max_fail_count, Value(refusal->MaxFailCount));
  }
}

TEST_F(LogonTest, OnlyTheFirstLogonUserIsAnsweredFirstLogon) {
  broker_.RegisterDevice(kFirstLogonUser);
  broker_.RegisterDevice(kTrader);
  broker_.RegisterDevice(kAccountLoginUser);
  StartBroker();
  const struct {
    const char* login;
    const char* password;
    const char* account;
    int first_logon;
  } kUsers[] = {{kFirstLogonUser, kFirstLogonPassword, "F1", 1},
                {kTrader, kTraderPassword, "A1", 0},
                {kAccountLoginUser, kAccountLoginPassword, kAccountLoginUser, 0}};
  for (const auto& user : kUsers) {
    SCOPED_TRACE(user.login);
    std::unique_ptr<TradeClientForTesting> client = Connect(user.login, user.password);
    ASSERT_TRUE(client->LogOn(user.account));
    SessionEvent record;
    ASSERT_TRUE(client->WaitForLogonRecord(&record));
    ASSERT_TRUE(record.logon);
    EXPECT_EQ(user.first_logon, Value(record.logon->FirstLogon));
    EXPECT_STREQ(user.account, record.logon->AccountID);
  }
}

// The account executive's logon answers the AE's own ID, whatever client account it chose;
// a client login keeps the account it chose (above).
TEST_F(LogonTest, AnAccountExecutivesLogonAnswersTheAesOwnId) {
  broker_.RegisterDevice(kAeUser);
  StartBroker();
  std::unique_ptr<TradeClientForTesting> client = Connect(kAeUser, kAePassword);
  ASSERT_TRUE(client->LogOn("AB01"));
  SessionEvent record;
  ASSERT_TRUE(client->WaitForLogonRecord(&record));
  ASSERT_TRUE(record.logon);
  EXPECT_STREQ(kAeId, record.logon->AccountID);
}

TEST_F(LogonTest, LatinAndChineseLoginsRegisterTheirDevicesAndSignOn) {
  StartBroker();
  const struct {
    const char* login;
    const char* password;
    const char* account;
  } kLogins[] = {{kLatinUser, kLatinPassword, "D1"}, {kChineseUser, kChinesePassword, "E1"}};
  for (const auto& login : kLogins) {
    SCOPED_TRACE(login.account);
    SessionEvent registered;
    ASSERT_TRUE(broker_.RegisterBySms(login.login, login.password, &registered));
    EXPECT_NE(std::string::npos, registered.text.find("Result=\"1\"")) << "the pattern over the login's bytes matched";
    // The broker named the login as the terminal holds it, so its credentials are found again.
    EXPECT_EQ(seed().FindUser(login.login)->client_code, StoredCredential(login.login, "ClientCode"));
    std::unique_ptr<TradeClientForTesting> client = Connect(login.login, login.password);
    ASSERT_TRUE(client->LogOn(login.account));
    SessionEvent record;
    ASSERT_TRUE(client->WaitForLogonRecord(&record));
    ASSERT_TRUE(record.logon);
    EXPECT_EQ(testsupport::TerminalLogin(login.login), record.logon->LogonID);
    EXPECT_STREQ(login.account, record.logon->AccountID);
  }
}

// The registration dialog upper-cases a login as it is typed. The broker takes the login in
// any letter case and answers it as the terminal sent it, so that the terminal finds the
// credentials it stored under that spelling with no rename; the device's later verification,
// the logon and the PIN change's key go through with it.
TEST_F(LogonTest, ALoginInTheTerminalsLetterCaseRegistersSignsOnAndMayChangeItsPin) {
  StartBroker();
  for (const char* login : {"TRADER02", "Trader02"}) {
    SCOPED_TRACE(login);
    SessionEvent registered;
    ASSERT_TRUE(broker_.RegisterBySms(login, kSecondTraderPassword, &registered));
    EXPECT_NE(std::string::npos, registered.text.find("Result=\"1\"")) << registered.text;
    EXPECT_NE(std::string::npos, registered.text.find(std::string("LogonID=\"") + login + "\"")) << registered.text;
    EXPECT_EQ(std::string::npos, registered.text.find("RenameID")) << registered.text;
    EXPECT_EQ(seed().FindUser(kSecondTrader)->client_code, StoredCredential(login, "ClientCode"));
    std::unique_ptr<TradeClientForTesting> client = Connect(login, kSecondTraderPassword);
    ASSERT_TRUE(client->LogOn("B1"));
    SessionEvent record;
    ASSERT_TRUE(client->WaitForLogonRecord(&record));
    ASSERT_TRUE(record.logon);
    EXPECT_STREQ(login, record.logon->LogonID);
    EXPECT_STREQ("B1", record.logon->AccountID);
    sso_request_change_pin_field request{};
    testsupport::PutText(request.LogonID, login);
    ReplyView reply;
    ASSERT_TRUE(client->WaitForReply(client->api()->Req_sso_request_change_pin(&request), &reply));
    EXPECT_EQ("1", reply.answer.Get("Result"));
    EXPECT_FALSE(reply.answer.Get("OneTimeKey").empty());
  }
}

}  // namespace
}  // namespace testbroker_test
