/*
 * Runs a test broker inside the test process and gives clients what they need to reach it. A
 * certificate authority made on first use signs the server certificates, and its PEM file is
 * published through an environment variable for as long as the fixture lives. The fixture keeps
 * one seed, which each server is built from, and the options of the last start, which a restart
 * reuses. Device registration writes matching halves of a key pair to the seed and to the
 * registry, while the SMS path gets there by talking to the running broker.
 */
#include "testsupport/broker_for_testing.h"

#include <stdlib.h>

#include "korvane/crypt_decrypt.h"
#include "korvane/ssl_context.h"
#include "testsupport/key_pair_texts_for_testing.h"
#include "testsupport/shipped_seed_for_testing.h"
#include "testsupport/temp_folder_for_testing.h"
#include "testsupport/terminal_environment_for_testing.h"
#include "testsupport/test_certificates_for_testing.h"

namespace testsupport {

namespace {

// Made once per process: RSA key generation is slow.
const KeyPairTexts& DeviceKeyPair() {
  static const KeyPairTexts keys = MakeKeyPair();
  return keys;
}

}  // namespace

namespace {

// The broker's CA, made once per process, and the files of what it signs.
struct BrokerCa {
  TempFolderForTesting folder;
  // Declared before the certificate because members are initialised in declaration order and the
  // certificate's initialiser reads this key.
  Key key = MakeKey();
  Certificate certificate = MakeCertificate("Test Broker CA", key.get(), nullptr, nullptr);
};

BrokerCa& TheBrokerCa() {
  static BrokerCa ca;
  return ca;
}

// Signs a fresh server key with the shared CA and writes three PEM files into the CA's folder. The
// prefix keeps sets apart: "server" gives server.pem and server-key.pem, while ca.pem is the same
// for each set.
BrokerCertificateFiles WriteServerCertificate(const std::string& prefix, const char* names) {
  BrokerCa& ca = TheBrokerCa();
  Key server_key = MakeKey();
  Certificate server = MakeCertificate("localhost", server_key.get(), ca.certificate.get(), ca.key.get(), names);
  BrokerCertificateFiles written{ca.folder.Native("ca.pem"), ca.folder.Native(prefix + ".pem"),
                                 ca.folder.Native(prefix + "-key.pem")};
  WriteTextFile(written.ca, Pem(ca.certificate.get()));
  // The server's own certificate goes first and its issuer after it, the order TLS expects in a
  // chain file.
  WriteTextFile(written.chain, Pem(server.get()) + Pem(ca.certificate.get()));
  WriteTextFile(written.key, Pem(server_key.get()));
  return written;
}

}  // namespace

const BrokerCertificateFiles& BrokerCertificatesForTesting() {
  static const BrokerCertificateFiles files = WriteServerCertificate("server", "DNS:localhost,IP:127.0.0.1");
  return files;
}

// Signed by the same CA as the usual set but issued for another host, so the chain verifies and a
// host name check against localhost does not.
const BrokerCertificateFiles& OtherHostCertificatesForTesting() {
  static const BrokerCertificateFiles files = WriteServerCertificate("other-host", "DNS:downloads.example");
  return files;
}

BrokerForTesting::BrokerForTesting() {
  std::string error;
  EXPECT_TRUE(LoadShippedSeedForTesting(&seed_, &error)) << error;
  // The variable belongs to the whole process and the destructor removes it, so two of these
  // fixtures should not overlap.
  setenv(korvane::net::SslContext::kTrustedCaFileVariable, BrokerCertificatesForTesting().ca.c_str(), 1);
}

BrokerForTesting::~BrokerForTesting() {
  Stop();
  unsetenv(korvane::net::SslContext::kTrustedCaFileVariable);
}

// Replaces a running broker, if there is one. Ports and certificate files set by the caller are
// overwritten; the other options pass through.
void BrokerForTesting::Start(testbroker::BrokerOptions options) {
  Stop();
  options.trade_port = 0;
  options.data_feed_port = 0;
  options.market_data_port = 0;
  options.download_port = 0;
  options.certificate_file = BrokerCertificatesForTesting().chain;
  options.key_file = BrokerCertificatesForTesting().key;
  options.reuse_one_time_key = true;
  server_ = std::make_unique<testbroker::BrokerServer>(seed_, options);
  server_->Start();
  // Keeps the ports the server really got in place of the zeros. If port 0 became 40123, Restart
  // asks for 40123 again and clients can reconnect to the address they know.
  options_ = options;
  options_.trade_port = server_->trade_port();
  options_.data_feed_port = server_->data_feed_port();
  options_.market_data_port = server_->market_data_port();
  options_.download_port = server_->download_port();
}

// Does nothing when no server exists, so Start and the destructor can call it unconditionally.
void BrokerForTesting::Stop() {
  if (server_) server_->Stop();
  server_.reset();
}

void BrokerForTesting::Restart() {
  ASSERT_TRUE(server_) << "no broker to restart";
  Stop();
  server_ = std::make_unique<testbroker::BrokerServer>(seed_, options_);
  server_->Start();
}

// Sets up a device as if it had been registered earlier, without any exchange with the broker. The
// login must exist in the seed.
void BrokerForTesting::RegisterDevice(const std::string& login) {
  testbroker::SeedUser* user = seed_.FindUser(login);
  ASSERT_TRUE(user) << login;
  const KeyPairTexts& keys = DeviceKeyPair();
  ASSERT_FALSE(keys.public_text.empty());
  // The same id goes to the seed and to the registry, since it ties the stored private key to the
  // public key on the broker's side. Client code "C1" gives "REG-C1".
  const std::string registration_id = "REG-" + user->client_code;
  user->devices.push_back({registration_id, TerminalEnvironmentForTesting::kUuid, keys.public_text});
  CCryptDecrypt crypt;
  const std::string terminal_login = TerminalLogin(login);
  crypt.WriteValueToRegistry(terminal_login, "ClientCode", user->client_code);
  crypt.WriteValueToRegistry(terminal_login, "RegistrationID", registration_id);
  crypt.WriteValueToRegistry(terminal_login, "TorviKey", keys.private_text);
}

std::unique_ptr<TradeClientForTesting> BrokerForTesting::Connect(const std::string& login,
                                                                 const std::string& password) {
  return std::make_unique<TradeClientForTesting>(trade_port(), SignOn::Verification(login, password));
}

::testing::AssertionResult BrokerForTesting::RegisterBySms(const std::string& login, const std::string& password,
                                                           SessionEvent* registered) {
  const testbroker::SeedUser* user = seed_.FindUser(login);
  if (!user) return ::testing::AssertionFailure() << "no seed user " << login;
  TradeClientForTesting client(trade_port(), SignOn::Registration(login, password, user->IdDigits(),
                                                                  user->mobile_country_code, user->mobile_number));
  // Both the request for the code and the answer to it are awaited as LOGON_STEP_USER, so the text
  // of the first is checked before the code is sent. Success means that an answer came; what it
  // says is left for the caller to read from `registered`.
  SessionEvent sms_step;
  if (!client.WaitForLogon(korvane::net::AuthenticationClientSession::LOGON_STEP_USER, &sms_step)) {
    return ::testing::AssertionFailure() << "no SMS step";
  }
  if (sms_step.text.find("API=\"SSO_REGISTRATION\"") == std::string::npos) {
    return ::testing::AssertionFailure() << "not the SMS step: " << sms_step.text;
  }
  client.session().HandleSMS(sms_step.text.c_str(), user->sms_code);
  if (!client.WaitForLogon(korvane::net::AuthenticationClientSession::LOGON_STEP_USER, registered)) {
    return ::testing::AssertionFailure() << "no answer to the SMS code";
  }
  return ::testing::AssertionSuccess();
}

std::string BrokerForTesting::StoredCredential(const std::string& login, const std::string& name) {
  CCryptDecrypt crypt;
  std::string value;
  crypt.LoadValueFromRegistry(TerminalLogin(login), name, &value);
  return value;
}

}  // namespace testsupport
