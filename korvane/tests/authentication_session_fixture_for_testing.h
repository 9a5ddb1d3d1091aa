// The fixture of the authentication session's tests: a scripted TLS trade server, a
// test-owned registry and text-cipher key, a fake network adapter for the machine identity,
// short timer periods, and the RSA keys the server and the device use.

#ifndef KORVANE_TESTS_AUTHENTICATION_SESSION_FIXTURE_FOR_TESTING_H_
#define KORVANE_TESTS_AUTHENTICATION_SESSION_FIXTURE_FOR_TESTING_H_

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "crypt/text_cipher.h"
#include "key_pair_texts_for_testing.h"
#include "korvane/authentication_client_session.h"
#include "korvane/crypt_decrypt.h"
#include "korvane/logon_challenge.h"
#include "korvane/session_configuration.h"
#include "korvane/session_io.h"
#include "markup/markup.h"
#include "net_log_for_testing.h"
#include "temp_folder_for_testing.h"
#include "trade_server_script_for_testing.h"
#include "win32/machine_identity.h"
#include "win32/registry.h"

namespace korvane_test {

using korvane::net::AuthenticationClientSession;
using Kind = RecordingAuthenticationDelegate::Kind;
using Event = RecordingAuthenticationDelegate::Event;

constexpr char kLogin[] = "trader01";
constexpr char kPassword[] = "Secret-Passw0rd!";
constexpr char kSessionCode[] = "SESSION-CODE-7731";
constexpr char kClientCode[] = "C-0001";
constexpr char kRegistrationId[] = "REG-778899";
constexpr char kFileVersion[] = "5.1.0";
constexpr char kBuildNumber[] = "77";
// The fake adapter's address, as the machine identity gives it.
constexpr char kUuid[] = "02-1A-2B-3C-4D-5E";

// Made once per process: RSA key generation is slow.
inline const KeyPairTexts& ServerOneTimeKey() {
  static const KeyPairTexts keys = MakeKeyPair();
  return keys;
}

inline const KeyPairTexts& DeviceKey() {
  static const KeyPairTexts keys = MakeKeyPair();
  return keys;
}

// `text` encrypted under a public key text; empty on failure.
inline std::string EncryptFor(const std::string& public_text, const std::string& text) {
  CCryptDecrypt crypt;
  HCRYPTKEY key = 0;
  char* cipher = nullptr;
  if (!crypt.ImportPublicKey(public_text, &key) || !crypt.Encrypt(key, text, &cipher)) return "";
  std::string result(cipher);
  delete[] cipher;
  return result;
}

// `cipher` decrypted under a private key text; "<undecryptable>" on failure.
inline std::string DecryptWith(const std::string& private_text, const std::string& cipher) {
  CCryptDecrypt crypt;
  HCRYPTKEY key = 0;
  char* plain = nullptr;
  if (!crypt.ImportPrivateKey(private_text, &key) || !crypt.Decrypt(key, cipher, &plain)) {
    return "<undecryptable>";
  }
  std::string result(plain);
  delete[] plain;
  return result;
}

inline std::string MachineName() {
  char name[256] = {};
  gethostname(name, sizeof(name) - 1);
  return name[0] ? name : "emptymachinename";
}

inline std::string Upper(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

// An attribute of the root element of `xml`, "" when absent.
inline std::string RootAttribute(const std::string& xml, const std::string& name) {
  CMarkup document;
  if (!document.SetDoc(xml) || !document.FindElem()) return "";
  return document.GetAttrib(name);
}

// An attribute of the element under MESSAGE of a reply document.
inline std::string ReplyAttribute(const std::string& xml, const std::string& name) {
  CMarkup document;
  if (!document.SetDoc(xml) || !document.FindElem("TASKREPLY") || !document.IntoElem() ||
      !document.FindElem("MESSAGE") || !document.IntoElem() || !document.FindElem()) {
    return "";
  }
  return document.GetAttrib(name);
}

class AuthenticationSessionTest : public ::testing::Test {
 protected:
  AuthenticationSessionTest() {
    win32::SetRegistryFileForTesting(folder_.Native("registry"));
    SetTextCipherKeyForTesting("authentication test key");
    const std::string adapter = folder_.Native("machine/sys/class/net/eth0");
    WriteTextFile(adapter + "/address", "02:1a:2b:3c:4d:5e\n");
    WriteTextFile(adapter + "/ifindex", "2\n");
    std::filesystem::create_directories(adapter + "/device");
    win32::SetMachineSourcesRootForTesting(folder_.Native("machine"));
    TrustTestCaForSessions();
    // No heartbeat unless a test asks for one; reconnects without the second's wait.
    timings_.heartbeat_tick = std::chrono::hours(1);
    timings_.reconnect_delay = std::chrono::milliseconds(20);
    korvane::net::SetSessionTimingsForTesting(timings_);
    configuration_.SetLogonType(korvane::net::SessionConfiguration::LOGON_TYPE_CLIENT);
    configuration_.SetFileVersion(kFileVersion);
    configuration_.SetBuildNumber(kBuildNumber);
  }

  ~AuthenticationSessionTest() override {
    session_.reset();
    korvane::net::SetSessionTimingsForTesting(korvane::net::SessionTimings());
    win32::SetMachineSourcesRootForTesting("");
    win32::SetRegistryFileForTesting(folder_.Native("unused"));
    SetTextCipherKeyForTesting(std::nullopt);
  }

  void UseHeartBeatTick(std::chrono::milliseconds tick) {
    timings_.heartbeat_tick = tick;
    korvane::net::SetSessionTimingsForTesting(timings_);
  }

  void Start(bool registration = false, const std::string& host = "127.0.0.1") {
    session_ = std::make_unique<AuthenticationClientSession>(&configuration_, &delegate_);
    const std::string port = server_.port();
    session_->Bind(host.c_str(), port.c_str(), kLogin, kPassword, registration, "A1234567", "852", "91234567");
    session_->Connect();
  }

  // The device credentials of a registered login.
  void StoreDeviceCredentials(const std::string& login = kLogin) {
    CCryptDecrypt crypt;
    crypt.WriteValueToRegistry(login, "ClientCode", kClientCode);
    crypt.WriteValueToRegistry(login, "RegistrationID", kRegistrationId);
    crypt.WriteValueToRegistry(login, "TorviKey", DeviceKey().private_text);
  }

  std::string Stored(const std::string& login, const std::string& name) {
    CCryptDecrypt crypt;
    std::string value;
    crypt.LoadValueFromRegistry(login, name, &value);
    return value;
  }

  // The next connection, its LogonReq answered with the session code.
  std::shared_ptr<TlsPeer> AcceptLogonRequest(std::vector<ReceivedRequest>* seen = nullptr) {
    std::shared_ptr<TlsPeer> peer = server_.Accept();
    if (!peer) return nullptr;
    if (!peer->Play({{"LogonReq", LogonReqReply(kSessionCode)}}, seen)) return nullptr;
    return peer;
  }

  // The verification answer the server gives with a one-time key and a challenge.
  static std::string RequestVerifyAnswer(bool with_one_time_key = true) {
    std::string attributes = "Challenge=\"" + EncryptFor(DeviceKey().public_text, "CHALLENGE-42") + "\"";
    if (with_one_time_key) attributes += " OneTimeKey=\"" + ServerOneTimeKey().public_text + "\"";
    return ApiReply(Answer("SSO_REQUEST_VERIFY", attributes));
  }

  static std::string VerifyAnswer(const std::string& api, const std::string& result,
                                  const std::string& logon_id = kLogin, const std::string& extra = std::string()) {
    return ApiReply(Answer(
        api, "Result=\"" + result + "\" LogonID=\"" + logon_id + "\" ClientCode=\"" + kClientCode + "\" " + extra));
  }

  static std::string AccountList(int total, const std::string& rows) {
    return ApiReply(Answer("E_ACCOUNT_LIST", "TotalItem=\"" + std::to_string(total) + "\"", rows));
  }

  static std::string AccountLogon(const std::string& result) {
    return ApiReply(Answer("E_ACCOUNT_LOGON", "Result=\"" + result + "\""));
  }

  // A whole verification logon with one account on `peer`, after its LogonReq.
  ::testing::AssertionResult PlayVerificationLogon(TlsPeer& peer, std::vector<ReceivedRequest>* seen = nullptr) {
    return peer.Play({{"SSO_REQUEST_VERIFY", RequestVerifyAnswer()},
                      {"SSO_PIN_VERIFY", VerifyAnswer("SSO_PIN_VERIFY", "1")},
                      {"E_ACCOUNT_LIST", AccountList(1, "<ROW AccountID=\"A1\"/>")},
                      {"E_ACCOUNT_LOGON", AccountLogon("1")}},
                     seen);
  }

  // Stored credentials, a connection and a verification the server answers with a forced
  // PIN change (Result 2); the delegate's PIN step lands in `pin_step`.
  std::shared_ptr<TlsPeer> PlayUpToPinChange(Event* pin_step) {
    StoreDeviceCredentials();
    Start();
    std::shared_ptr<TlsPeer> peer = AcceptLogonRequest();
    const std::string one_time_key = "OneTimeKey=\"" + ServerOneTimeKey().public_text + "\"";
    if (!peer ||
        !peer->Play({{"SSO_REQUEST_VERIFY", RequestVerifyAnswer()},
                     {"SSO_PIN_VERIFY", VerifyAnswer("SSO_PIN_VERIFY", "2", kLogin, one_time_key)}}) ||
        !delegate_.WaitForLogon(AuthenticationClientSession::LOGON_STEP_USER, pin_step)) {
      return nullptr;
    }
    return peer;
  }

  // Stored credentials, a connection and a whole logon; the peer stays connected.
  std::shared_ptr<TlsPeer> LogOn() {
    StoreDeviceCredentials();
    Start();
    std::shared_ptr<TlsPeer> peer = AcceptLogonRequest();
    if (!peer || !PlayVerificationLogon(*peer) || !delegate_.WaitForLogon(0)) return nullptr;
    return peer;
  }

  NetLogForTesting log_;
  TempFolderForTesting folder_;
  korvane::net::SessionTimings timings_;
  TradeServerForTesting server_;
  korvane::net::SessionConfiguration configuration_;
  RecordingAuthenticationDelegate delegate_;
  std::unique_ptr<AuthenticationClientSession> session_;
};

}  // namespace korvane_test

#endif  // KORVANE_TESTS_AUTHENTICATION_SESSION_FIXTURE_FOR_TESTING_H_
