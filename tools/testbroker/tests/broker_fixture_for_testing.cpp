#include "broker_fixture_for_testing.h"

namespace testbroker_test {

BrokerTest::BrokerTest() { delegate_.set_broadcast_manager(&broadcast_); }

BrokerTest::~BrokerTest() {
  broker_.Stop();
  delegate_.set_api_objects(nullptr, nullptr, nullptr);
}

std::unique_ptr<TradeClientForTesting> BrokerTest::Connect(const std::string& login, const std::string& password) {
  std::unique_ptr<TradeClientForTesting> client = broker_.Connect(login, password);
  delegate_.set_api_objects(client->api(), nullptr, nullptr);
  return client;
}

std::unique_ptr<TradeClientForTesting> BrokerTest::LogOn(const std::string& login, const std::string& password,
                                                         const std::string& account) {
  broker_.RegisterDevice(login);
  StartBroker();
  std::unique_ptr<TradeClientForTesting> client = Connect(login, password);
  if (!client->LogOn(account)) return nullptr;
  return client;
}

}  // namespace testbroker_test
