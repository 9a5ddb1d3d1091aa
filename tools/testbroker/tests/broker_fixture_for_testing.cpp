#include "broker_fixture_for_testing.h"

namespace testbroker_test {

BrokerTest::BrokerTest() { delegate_.set_broadcast_manager(&broadcast_); }

BrokerTest::~BrokerTest() {
  broker_.Stop();
  delegate_.set_api_objects(nullptr, nullptr, nullptr);
}

<<<<<<< HEAD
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
=======
std::unique_ptr<TradeClientForTesting> BrokerTest::Connect(const std::string& login, const std::string& password) {
  std::unique_ptr<TradeClientForTesting> client = broker_.Connect(login, password);
>>>>>>> broker6
  delegate_.set_api_objects(client->api(), nullptr, nullptr);
  return client;
}

std::unique_ptr<TradeClientForTesting> BrokerTest::LogOn(const std::string& login, const std::string& password,
                                                         const std::string& account,
                                                         testbroker::BrokerOptions options) {
  broker_.RegisterDevice(login);
  StartBroker(options);
  std::unique_ptr<TradeClientForTesting> client = Connect(login, password);
  if (!client->LogOn(account)) return nullptr;
  return client;
}

std::unique_ptr<DataFeedClientForTesting> BrokerTest::ConnectFeed(TradeClientForTesting& trader,
                                                                  std::size_t* cursor) {
  std::string session_code;
  if (!trader.WaitForSessionCode(&session_code)) return nullptr;
  auto feed = std::make_unique<DataFeedClientForTesting>(data_feed_port(), session_code);
  if (!feed->WaitFor(FeedEvent::kConnect, nullptr, cursor)) return nullptr;
  return feed;
}

}  // namespace testbroker_test
