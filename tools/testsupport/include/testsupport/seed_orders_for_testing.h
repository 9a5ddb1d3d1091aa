// What the broker tests that place orders share: the seed's first futures contract that
// trades on its own, and a plain or a trigger buy order or a market-making quote placed
// through a trade client's API.

#ifndef TOOLS_TESTSUPPORT_INCLUDE_TESTSUPPORT_SEED_ORDERS_FOR_TESTING_H_
#define TOOLS_TESTSUPPORT_INCLUDE_TESTSUPPORT_SEED_ORDERS_FOR_TESTING_H_

#include <string>

#include "testbroker/seed_data.h"

namespace testsupport {

class TradeClientForTesting;

// The first futures contract of the seed that is neither a spread nor out of trading; null
// when the seed has none.
const testbroker::SeedSymbol* FirstPlainFuture(const testbroker::SeedData& seed);

// A limit order to buy on HKF, as a desk (`from` 0), phone (3) or client (1) entry.
struct OrderToPlace {
  std::string account;
  std::string symbol;
  std::string request_by;
  int from = 1;
  int price = 0;
  int qty = 2;
};

// Places the order and waits for its answer; the new order's number, or empty when the
// broker refused it or did not answer.
std::string PlaceOrder(TradeClientForTesting& client, const OrderToPlace& order);
// Places the order as a stop-limit trigger order (TriggerType 3) whose trigger price is its
// price, and waits for its answer; the new order's number, or empty as above.
std::string PlaceTriggerOrder(TradeClientForTesting& client, const OrderToPlace& order);
// Places a market-making quote of the order's quantity on both sides, bidding its price and
// asking `spread` above it, and waits for its answer; the new order's number, or empty as
// above.
std::string PlaceMarketMakingOrder(TradeClientForTesting& client, const OrderToPlace& order, int spread = 20);

}  // namespace testsupport

#endif  // TOOLS_TESTSUPPORT_INCLUDE_TESTSUPPORT_SEED_ORDERS_FOR_TESTING_H_
