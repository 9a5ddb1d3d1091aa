// One step of the test broker's market, and whether it moved a symbol. A step pushes only
// the symbols it moved, so a symbol it left where it was sends the terminal nothing to wait
// for; a data-feed session of the test's own, under another user's logon, asks the broker
// for the symbol's quote before and after the step, and the broker answers it in order.

#ifndef TORVI_TORVI_TESTS_MARKET_STEP_FOR_TESTING_H_
#define TORVI_TORVI_TESTS_MARKET_STEP_FOR_TESTING_H_

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "testsupport/broker_for_testing.h"
#include "testsupport/data_feed_client_for_testing.h"
#include "testsupport/trade_client_for_testing.h"

namespace torvi_test {

class MarketStepForTesting {
 public:
  // Signs `login` (not the terminal's: its device registered before the broker started) on
  // to `broker` with `account` and opens its data feed.
  MarketStepForTesting(testsupport::BrokerForTesting& broker, const std::string& login, const std::string& password,
                       const std::string& account);
  ~MarketStepForTesting();

  // Whether the sign-on and the data feed are up.
  bool ready() const { return feed_ != nullptr; }

  // Steps the market once. When the step moved `symbol`'s bid or ask, pumps the UI thread
  // until `moved` holds, for at most `limit`; when it left them, only handles what is
  // queued. Answers whether `moved` holds then.
  bool StepAndWait(const std::string& symbol, const std::function<bool()>& moved, std::chrono::milliseconds limit);

 private:
  // The symbol's bid and ask as the broker has them now; none when it does not answer.
  std::optional<std::pair<double, double>> BidAsk(const std::string& symbol);

  testsupport::BrokerForTesting& broker_;
  std::unique_ptr<testsupport::TradeClientForTesting> trade_;
  std::unique_ptr<testsupport::DataFeedClientForTesting> feed_;
};

}  // namespace torvi_test

#endif  // TORVI_TORVI_TESTS_MARKET_STEP_FOR_TESTING_H_
