// The fixture of the broker's tests: a broker on ephemeral ports of 127.0.0.1 with its own
// throw-away certificates, the seed of the source tree, and the terminal's environment (a
// test-owned registry and text-cipher key, a fake network adapter for the machine identity,
// the test CA trusted, short reconnect delays, the process threads and the broadcast manager
// that request handles and push subscriptions need). The working folder and the folder the
// terminal keeps the server's files in are one private folder, where the symbol archive
// lands and is unpacked.
#ifndef TESTBROKER_TESTS_BROKER_FIXTURE_FOR_TESTING_H_
#define TESTBROKER_TESTS_BROKER_FIXTURE_FOR_TESTING_H_

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data_feed_client_for_testing.h"
#include "temp_folder_for_testing.h"
#include "test_context_delegate.h"
#include "testbroker/broker_options.h"
#include "testbroker/broker_server.h"
#include "testbroker/seed_data.h"
#include "torviapi/broadcast_manage.h"
#include "trade_client_for_testing.h"

namespace testbroker_test {

// The seed's logins.
inline constexpr char kTrader[] = "trader01";
inline constexpr char kTraderPassword[] = "Trader#2024";
inline constexpr char kLockedUser[] = "locked01";
inline constexpr char kLockedPassword[] = "Locked#2024";
// The fake adapter's address, as the machine identity gives it.
inline constexpr char kUuid[] = "02-1A-2B-3C-4D-5E";

// The certificate files of the test broker, made once per process in a temporary folder.
struct TestCertificateFiles {
  std::string ca;
  std::string chain;
  std::string key;
};
const TestCertificateFiles& TestCertificates();

class BrokerTest : public ::testing::Test {
 protected:
  BrokerTest();
  ~BrokerTest() override;

  // Starts a broker with `seed_` on ephemeral ports; the price walk steps only when asked,
  // unless `options` says otherwise.
  void StartBroker(testbroker::BrokerOptions options = testbroker::BrokerOptions());
  std::string trade_port() const { return std::to_string(broker_->trade_port()); }
  std::string data_feed_port() const { return std::to_string(broker_->data_feed_port()); }
  std::string market_data_port() const { return std::to_string(broker_->market_data_port()); }

  // Gives `login` a registered device: its key pair in the terminal's registry and in the
  // seed. Before StartBroker.
  void RegisterDevice(const std::string& login);
  // A client signing on by device verification; the API objects' getters hand out its API.
  std::unique_ptr<TradeClient> Connect(const std::string& login, const std::string& password);
  // trader01 with a registered device, logged on to account A1.
  std::unique_ptr<TradeClient> LogOnTrader();
  // Registers trader01's device through the whole conversation, the SMS code typed as the
  // seed gives it; `registered` receives the last step, the registration's answer.
  ::testing::AssertionResult RegisterBySms(SessionEvent* registered);
  // A value the terminal keeps for `login` in its registry; empty when there is none.
  static std::string StoredCredential(const std::string& login, const std::string& name);

  // Every log line of the process since the fixture began, the broker's and the
  // terminal's alike; the lines are kept here instead of being printed.
  static std::string LogText();

  korvane_test::TempFolderForTesting folder_;
  testbroker::SeedData seed_;
  std::unique_ptr<testbroker::BrokerServer> broker_;
  CBroadcastManage broadcast_;
  torviapi_test::TestContextDelegate delegate_;

 private:
  std::string previous_folder_;
};

}  // namespace testbroker_test

#endif  // TESTBROKER_TESTS_BROKER_FIXTURE_FOR_TESTING_H_
