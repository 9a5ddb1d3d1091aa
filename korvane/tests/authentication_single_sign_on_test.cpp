// Single sign-on against the scripted trade server: the device registration with its SMS
// step, the stored device credentials, a login ID the server renames, the forced PIN change
// with its heartbeat, and the client UID kept per login.
#include <gtest/gtest.h>

#include "authentication_session_fixture_for_testing.h"
#include "korvane/net_errors.h"

namespace korvane_test {
namespace {

using AuthenticationSingleSignOnTest = AuthenticationSessionTest;
namespace net = korvane::net;

// Registration takes three requests after LogonReq. The session sends the first two by itself,
// then stops until the caller hands the SMS code to HandleSMS, which sets off the third. The
// registry is read only after the second user step, once the answer to the third request has been
// handled.
TEST_F(AuthenticationSingleSignOnTest, RegistersTheDeviceAndStoresItsCredentialsEnciphered) {
  Start(true);
  std::shared_ptr<TlsPeer> peer = AcceptLogonRequest();
  ASSERT_TRUE(peer);
  const std::string one_time_key = "OneTimeKey=\"" + ServerOneTimeKey().public_text + "\"";
  std::vector<ReceivedRequest> seen;
  // Play appends to the vector, so these requests are seen[0] and seen[1], and the later
  // SSO_REGISTRATION_VERIFY is seen[2]. The references into it are used up before the next Play,
  // because growth may move the elements.
  ASSERT_TRUE(peer->Play({{"SSO_REQUEST_REGISTRATION", ApiReply(Answer("SSO_REQUEST_REGISTRATION", one_time_key))},
                          {"SSO_REGISTRATION", ApiReply(Answer("SSO_REGISTRATION", "Result=\"1\""))}},
                         &seen));
  const ReceivedRequest& request = seen[0];
  EXPECT_EQ(kLogin, request.Get("LogonID"));
  EXPECT_EQ("TORVI", request.Get("Product"));
  EXPECT_EQ("N", request.Get("Provider"));
  EXPECT_EQ("11", request.Get("Channel"));
  EXPECT_EQ(kFileVersion, request.Get("VersionNo"));
  EXPECT_EQ("2", request.Get("Build"));

  const ReceivedRequest& registration = seen[1];
  const std::string digest = net::DigestPassword(kPassword);
  // The PIN travels as the password's digest, encrypted under the one-time key from the first
  // answer; the test holds the private half and can open it.
  EXPECT_EQ(digest, DecryptWith(ServerOneTimeKey().private_text, registration.Get("PIN")));
  // The digest's letters are raised to upper case and the login is appended unchanged before
  // digesting again: a digest ab12 would go in as AB12trader01.
  EXPECT_EQ(net::DigestPassword(Upper(digest) + kLogin), registration.Get("PATTERN"));
  EXPECT_EQ("A1234567", registration.Get("IDNo"));
  EXPECT_EQ("852", registration.Get("MobileCountryCode"));
  EXPECT_EQ("91234567", registration.Get("MobileNo"));
  EXPECT_EQ("4", registration.Get("Build"));

  Event sms_step;
  // HandleSMS takes the document of this step, so the test must wait for it first. The same step
  // code comes again after the verification; the API attribute tells the two events apart.
  ASSERT_TRUE(delegate_.WaitForLogon(AuthenticationClientSession::LOGON_STEP_USER, &sms_step));
  EXPECT_EQ("SSO_REGISTRATION", RootAttribute(sms_step.text, "API"));
  session_->HandleSMS(sms_step.text.c_str(), "135790");
  const std::string verified = ApiReply(
      Answer("SSO_REGISTRATION_VERIFY", std::string("Result=\"1\" LogonID=\"") + kLogin + "\" RegistrationID=\"" +
                                            kRegistrationId + "\" ClientCode=\"" + kClientCode + "\""));
  ASSERT_TRUE(peer->Play({{"SSO_REGISTRATION_VERIFY", verified}}, &seen));
  const ReceivedRequest& verify = seen[2];
  EXPECT_EQ("135790", verify.Get("SMSCode"));
  EXPECT_EQ(kUuid, verify.Get("UUID"));
  EXPECT_EQ("6", verify.Get("Build"));
  Event registered;
  ASSERT_TRUE(delegate_.WaitForLogon(AuthenticationClientSession::LOGON_STEP_USER, &registered));
  EXPECT_EQ("SSO_REGISTRATION_VERIFY", RootAttribute(registered.text, "API"));
  EXPECT_EQ("", RootAttribute(registered.text, "RenameID")) << "the login kept its ID";

  EXPECT_EQ(kClientCode, Stored(kLogin, "ClientCode"));
  EXPECT_EQ(kRegistrationId, Stored(kLogin, "RegistrationID"));
  // The UID is stored as address, four plus signs and host name, while the request above carried
  // the address alone.
  EXPECT_EQ(std::string(kUuid) + "++++" + MachineName(), Stored(kLogin, "ClientUID"));
  // The stored private key is the one whose public half went to the server.
  const std::string device_key = Stored(kLogin, "TorviKey");
  ASSERT_FALSE(device_key.empty());
  // A challenge encrypted under the public key that was sent must open with the stored private
  // key, which holds only if the two are one pair.
  EXPECT_EQ("CHALLENGE-7", DecryptWith(device_key, EncryptFor(verify.Get("ClientKey"), "CHALLENGE-7")));
  // Enciphered in the registry: no value appears as it stands.
  const std::string registry = ReadTextFile(folder_.Native("registry"));
  // An empty file would let the searches below pass without proving anything.
  ASSERT_FALSE(registry.empty());
  for (const std::string& plain :
       {std::string(kClientCode), std::string(kRegistrationId), device_key, std::string(kUuid)}) {
    EXPECT_EQ(std::string::npos, registry.find(plain)) << plain;
  }
}

// The stored login is trader01, but the PIN answer names trader01-new. The session has to report
// the rename as a user step, go on with the account requests, and leave the credentials under the
// new ID.
TEST_F(AuthenticationSingleSignOnTest, ALoginRenamedByTheServerMovesItsCredentials) {
  StoreDeviceCredentials();
  Start();
  std::shared_ptr<TlsPeer> peer = AcceptLogonRequest();
  ASSERT_TRUE(peer);
  ASSERT_TRUE(peer->Play({{"SSO_REQUEST_VERIFY", RequestVerifyAnswer()},
                          {"SSO_PIN_VERIFY", VerifyAnswer("SSO_PIN_VERIFY", "1", "trader01-new")},
                          {"E_ACCOUNT_LIST", AccountList(1, "<ROW AccountID=\"A1\"/>")},
                          {"E_ACCOUNT_LOGON", AccountLogon("1")}}));
  Event verified;
  ASSERT_TRUE(delegate_.WaitForLogon(AuthenticationClientSession::LOGON_STEP_USER, &verified));
  EXPECT_EQ("1", RootAttribute(verified.text, "RenameID"));
  Event logged_on;
  ASSERT_TRUE(delegate_.WaitForLogon(net::OK, &logged_on));
  EXPECT_EQ("trader01-new", ReplyAttribute(logged_on.text, "LogonID"));
  EXPECT_EQ(kClientCode, Stored("trader01-new", "ClientCode"));
  // Neither this key nor the registration ID is in the server's answers, so both can only have
  // come from the old login's record. The client code is in the PIN answer and would not show
  // that.
  EXPECT_EQ(DeviceKey().private_text, Stored("trader01-new", "TorviKey"));
  EXPECT_EQ(kRegistrationId, Stored("trader01-new", "RegistrationID"));
}

// A PIN change keeps the user a while: the heartbeat runs meanwhile, and its replies must
// not be taken for a broken logon.
TEST_F(AuthenticationSingleSignOnTest, AForcedPinChangeKeepsTheConnectionAliveAndStoresTheLogin) {
  // Both settings are made before PlayUpToPinChange creates and connects the session. With the
  // fixture's tick of an hour no heartbeat would go out during the test.
  UseHeartBeatTick(std::chrono::milliseconds(10));
  configuration_.SetHeartBeatInterval(5);
  Event pin_step;
  std::shared_ptr<TlsPeer> peer = PlayUpToPinChange(&pin_step);
  ASSERT_TRUE(peer);
  EXPECT_EQ("2", RootAttribute(pin_step.text, "Result"));

  session_->HandleForceChangePassword(pin_step.text.c_str(), "new-pin-2468");
  ReceivedRequest request;
  // At a tick of 10 ms heartbeats may already be queued ahead of the PIN change request.
  ASSERT_TRUE(peer->ReceiveSkippingHeartBeats(&request));
  ASSERT_EQ("SSO_FORCE_CHANGE_PIN", request.Name());
  EXPECT_EQ(kLogin, request.Get("LogonID"));
  EXPECT_EQ(net::DigestPassword("new-pin-2468"), DecryptWith(ServerOneTimeKey().private_text, request.Get("PIN")));

  // The PIN answer is held back until a heartbeat arrives, which proves that the beat runs while
  // the change is still open.
  ASSERT_TRUE(peer->Receive(&request));
  ASSERT_EQ("HeartBeat", request.Name()) << "the heartbeat runs during the PIN change";
  EXPECT_EQ(kSessionCode, request.session);
  // The heartbeat reply goes first, so the session gets it while it still waits for the PIN
  // answer.
  peer->Send(HeartBeatReply("<ANSWER Result=\"1\"/>"));
  peer->Send(ApiReply(Answer("SSO_FORCE_CHANGE_PIN", "Result=\"1\"")));
  Event changed;
  ASSERT_TRUE(delegate_.WaitForLogon(AuthenticationClientSession::LOGON_STEP_USER, &changed));
  EXPECT_EQ("SSO_FORCE_CHANGE_PIN", RootAttribute(changed.text, "API"));
  EXPECT_EQ(kClientCode, Stored(kLogin, "ClientCode"));
  EXPECT_FALSE(peer->closed());
  // Failures are reported with negative codes; going through all recorded events also finds one
  // that came before the last wait.
  for (const Event& event : delegate_.Events()) {
    EXPECT_GE(event.code, 0) << "nothing failed";
  }
}

TEST_F(AuthenticationSingleSignOnTest, TheStoredClientUidIsKeptOnlyOnItsOwnMachine) {
  // The stored UID is split at the four plus signs. ABC++++OLDHOST gives host OLDHOST, which is
  // not this machine, so a registered login gets a new UID in its place; an unregistered one keeps
  // the old text at this point.
  const struct {
    const char* name;
    std::string stored;
    bool with_client_code;
    std::string uuid_sent;
    std::string stored_after;
  } cases[] = {
      {"this machine", "ABC++++" + MachineName(), true, "ABC", "ABC++++" + MachineName()},
      {"another machine", "ABC++++OLDHOST", true, kUuid, kUuid + std::string("++++") + MachineName()},
      {"another machine, login not registered", "ABC++++OLDHOST", false, kUuid, "ABC++++OLDHOST"},
      {"no separator", "ABCOLDHOST", true, kUuid, kUuid + std::string("++++") + MachineName()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CCryptDecrypt crypt;
    // Clears what the previous case left. The result is not checked, as the first case has nothing
    // to delete.
    crypt.DeleteRegistry(kLogin);
    crypt.WriteValueToRegistry(kLogin, "ClientUID", c.stored);
    crypt.WriteValueToRegistry(kLogin, "RegistrationID", kRegistrationId);
    if (c.with_client_code) crypt.WriteValueToRegistry(kLogin, "ClientCode", kClientCode);
    RecordingAuthenticationDelegate delegate;
    // Declared after its delegate, so it is destroyed first in each round and never outlives the
    // object it reports to.
    AuthenticationClientSession session(&configuration_, &delegate);
    const std::string port = server_.port();
    session.Bind("127.0.0.1", port.c_str(), kLogin, kPassword, !c.with_client_code, "", "", "");
    session.Connect();
    std::shared_ptr<TlsPeer> peer = server_.Accept();
    ASSERT_TRUE(peer);
    ASSERT_TRUE(peer->Play({{"LogonReq", LogonReqReply(kSessionCode)}}));
    ReceivedRequest first;
    // Waiting for the first request after LogonReq makes sure the session has got past its start
    // before the registry is read.
    ASSERT_TRUE(peer->Receive(&first));
    // Without a client code the session starts with the registration, and the UUID is compared
    // only for registered logins.
    if (c.with_client_code) {
      EXPECT_EQ(c.uuid_sent, first.Get("UUID"));
    }
    EXPECT_EQ(c.stored_after, Stored(kLogin, "ClientUID"));
  }
}

}  // namespace
}  // namespace korvane_test
