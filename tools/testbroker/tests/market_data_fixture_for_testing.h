// The fixture of the market-data port's tests: a broker whose walk steps only when asked,
// trader01 logged on, and the code of that logon for the market-data sessions.

#ifndef TOOLS_TESTBROKER_TESTS_MARKET_DATA_FIXTURE_FOR_TESTING_H_
#define TOOLS_TESTBROKER_TESTS_MARKET_DATA_FIXTURE_FOR_TESTING_H_

#include <memory>
#include <string>

#include "broker_fixture_for_testing.h"
#include "market_data_clients_for_testing.h"

namespace testbroker_test {

class MarketDataTest : public BrokerTest {
 protected:
  // Starts the broker with `options` (at price rate 0) and logs trader01 on.
  void SignOn(testbroker::BrokerOptions options = testbroker::BrokerOptions()) {
    options.price_rate = 0;
    trader_ = LogOnTrader(options);
    ASSERT_TRUE(trader_);
    ASSERT_TRUE(trader_->WaitForSessionCode(&session_code_));
  }

  std::unique_ptr<TradeClientForTesting> trader_;
  std::string session_code_;
};

}  // namespace testbroker_test

#endif  // TOOLS_TESTBROKER_TESTS_MARKET_DATA_FIXTURE_FOR_TESTING_H_
