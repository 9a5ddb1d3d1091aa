#include "broker_fixture_for_testing.h"

#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <mutex>
#include <optional>

#include "base/logging.h"
#include "crypt/text_cipher.h"
#include "key_pair_texts_for_testing.h"
#include "korvane/crypt_decrypt.h"
#include "korvane/session_io.h"
#include "korvane/ssl_context.h"
#include "test_certificates_for_testing.h"
#include "torviapi/server_file_folder.h"
#include "win32/machine_identity.h"
#include "win32/registry.h"

namespace testbroker_test {

namespace {

// Made once per process: RSA key generation is slow.
const korvane_test::KeyPairTexts& DeviceKeyPair() {
  static const korvane_test::KeyPairTexts keys = korvane_test::MakeKeyPair();
  return keys;
}

std::mutex g_log_lock;
std::string g_log;

bool CaptureLogLine(int, const char*, int, size_t, const std::string& line) {
  std::lock_guard<std::mutex> hold(g_log_lock);
  g_log += line;
  return true;
}

}  // namespace

std::string BrokerTest::LogText() {
  std::lock_guard<std::mutex> hold(g_log_lock);
  return g_log;
}

const TestCertificateFiles& TestCertificates() {
  static korvane_test::TempFolderForTesting folder;
  static const TestCertificateFiles files = [] {
    korvane_test::Key ca_key = korvane_test::MakeKey();
    korvane_test::Certificate ca = korvane_test::MakeCertificate("Test Broker CA", ca_key.get(), nullptr, nullptr);
    korvane_test::Key server_key = korvane_test::MakeKey();
    korvane_test::Certificate server =
        korvane_test::MakeCertificate("localhost", server_key.get(), ca.get(), ca_key.get());
    TestCertificateFiles written{folder.Native("ca.pem"), folder.Native("server.pem"), folder.Native("server-key.pem")};
    korvane_test::WriteTextFile(written.ca, korvane_test::Pem(ca.get()));
    korvane_test::WriteTextFile(written.chain, korvane_test::Pem(server.get()) + korvane_test::Pem(ca.get()));
    korvane_test::WriteTextFile(written.key, korvane_test::Pem(server_key.get()));
    return written;
  }();
  return files;
}

BrokerTest::BrokerTest() {
  {
    std::lock_guard<std::mutex> hold(g_log_lock);
    g_log.clear();
  }
  logging::SetLogMessageHandler(&CaptureLogLine);
  win32::SetRegistryFileForTesting(folder_.Native("registry"));
  SetTextCipherKeyForTesting("broker test key");
  const std::string adapter = folder_.Native("machine/sys/class/net/eth0");
  korvane_test::WriteTextFile(adapter + "/address", "02:1a:2b:3c:4d:5e\n");
  korvane_test::WriteTextFile(adapter + "/ifindex", "2\n");
  std::filesystem::create_directories(adapter + "/device");
  win32::SetMachineSourcesRootForTesting(folder_.Native("machine"));
  setenv(korvane::net::SslContext::kTrustedCaFileVariable, TestCertificates().ca.c_str(), 1);
  korvane::net::SessionTimings timings;
  timings.heartbeat_tick = std::chrono::hours(1);
  timings.reconnect_delay = std::chrono::milliseconds(20);
  korvane::net::SetSessionTimingsForTesting(timings);

  const std::filesystem::path work = folder_.Native("work");
  std::filesystem::create_directories(work);
  previous_folder_ = std::filesystem::current_path().string();
  std::filesystem::current_path(work);
  SetServerFileFolderForTesting(work.string());

  std::string error;
  EXPECT_TRUE(testbroker::LoadSeedFile(testbroker::DefaultSeedFile(), &seed_, &error)) << error;
  delegate_.set_broadcast_manager(&broadcast_);
}

BrokerTest::~BrokerTest() {
  if (broker_) broker_->Stop();
  delegate_.set_api_objects(nullptr, nullptr, nullptr);
  std::filesystem::current_path(previous_folder_);
  SetServerFileFolderForTesting("");
  korvane::net::SetSessionTimingsForTesting(korvane::net::SessionTimings());
  win32::SetMachineSourcesRootForTesting("");
  win32::SetRegistryFileForTesting(folder_.Native("unused"));
  SetTextCipherKeyForTesting(std::nullopt);
  logging::SetLogMessageHandler(nullptr);
}

void BrokerTest::StartBroker(testbroker::BrokerOptions options) {
  options.trade_port = 0;
  options.data_feed_port = 0;
  options.market_data_port = 0;
  options.certificate_file = TestCertificates().chain;
  options.key_file = TestCertificates().key;
  broker_ = std::make_unique<testbroker::BrokerServer>(seed_, options);
  broker_->Start();
}

void BrokerTest::RegisterDevice(const std::string& login) {
  testbroker::SeedUser* user = seed_.FindUser(login);
  ASSERT_TRUE(user);
  const korvane_test::KeyPairTexts& keys = DeviceKeyPair();
  ASSERT_FALSE(keys.public_text.empty());
  const std::string registration_id = "REG-" + login;
  user->devices.push_back({registration_id, kUuid, keys.public_text});
  CCryptDecrypt crypt;
  crypt.WriteValueToRegistry(login, "ClientCode", user->client_code);
  crypt.WriteValueToRegistry(login, "RegistrationID", registration_id);
  crypt.WriteValueToRegistry(login, "TorviKey", keys.private_text);
}

std::unique_ptr<TradeClient> BrokerTest::Connect(const std::string& login, const std::string& password) {
  auto client = std::make_unique<TradeClient>(trade_port(), SignOn::Verification(login, password));
  delegate_.set_api_objects(client->api(), nullptr, nullptr);
  return client;
}

::testing::AssertionResult BrokerTest::RegisterBySms(SessionEvent* registered) {
  const testbroker::SeedUser& user = *seed_.FindUser(kTrader);
  TradeClient client(trade_port(), SignOn::Registration(kTrader, kTraderPassword, user.id_number,
                                                        user.mobile_country_code, user.mobile_number));
  SessionEvent sms_step;
  if (!client.WaitForLogon(korvane::net::AuthenticationClientSession::LOGON_STEP_USER, &sms_step)) {
    return ::testing::AssertionFailure() << "no SMS step";
  }
  if (sms_step.text.find("API=\"SSO_REGISTRATION\"") == std::string::npos) {
    return ::testing::AssertionFailure() << "not the SMS step: " << sms_step.text;
  }
  client.session().HandleSMS(sms_step.text.c_str(), user.sms_code);
  if (!client.WaitForLogon(korvane::net::AuthenticationClientSession::LOGON_STEP_USER, registered)) {
    return ::testing::AssertionFailure() << "no answer to the SMS code";
  }
  return ::testing::AssertionSuccess();
}

std::string BrokerTest::StoredCredential(const std::string& login, const std::string& name) {
  CCryptDecrypt crypt;
  std::string value;
  crypt.LoadValueFromRegistry(login, name, &value);
  return value;
}

std::unique_ptr<TradeClient> BrokerTest::LogOnTrader() {
  RegisterDevice(kTrader);
  StartBroker();
  std::unique_ptr<TradeClient> client = Connect(kTrader, kTraderPassword);
  if (!client->LogOn()) return nullptr;
  return client;
}

}  // namespace testbroker_test
