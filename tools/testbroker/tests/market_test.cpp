// The simulated market and the books, without a network: the walk replays from its seed,
// and orders fill when the market crosses them, at once or on a later step.
#include <gtest/gtest.h>

#include <cmath>

#include "testbroker/broker_model.h"
#include "testbroker/price_walk.h"
#include "testbroker/seed_data.h"

namespace testbroker_test {
namespace {

using testbroker::BrokerModel;
using testbroker::OrderEvent;
using testbroker::SeedData;

// Uses EXPECT, not ASSERT: an ASSERT returns without a value and so compiles only in void
// functions. When the file can't be loaded the test is marked failed with the loader's error and
// runs on with whatever `seed` holds.
SeedData LoadSeed() {
  SeedData seed;
  std::string error;
  EXPECT_TRUE(testbroker::LoadSeedFile(testbroker::DefaultSeedFile(), &seed, &error)) << error;
  return seed;
}

// Builds a fresh walk on each call, so two calls share nothing but their arguments. The prices
// stand in the order of quotes(), which lets whole vectors be compared symbol by symbol.
std::vector<double> Walk(const SeedData& seed, std::uint64_t random_seed, int steps) {
  testbroker::PriceWalk walk(seed, random_seed);
  for (int i = 0; i < steps; ++i) walk.Step();
  std::vector<double> prices;
  for (const auto& quote : walk.quotes()) prices.push_back(quote.last);
  return prices;
}

// A buy one tick under the market and a sell one tick over it: whichever way the market
// goes first, one of them fills on that very step and not before. Answers buy and sell.
std::pair<std::string, std::string> OrdersOneTickAway(BrokerModel& model, std::vector<OrderEvent>* events) {
  // The limits are fixed around an HSIF4 price of 17250, so call this before the first step; the
  // ARestingOrder test asserts that start.
  std::string buy, sell;
  EXPECT_EQ(testbroker::ORDER_OK,
            model.CreateOrder({"A1", "HSIF4", testbroker::SIDE_BUY, 1, "17249", "t"}, &buy, events));
  EXPECT_EQ(testbroker::ORDER_OK,
            model.CreateOrder({"A1", "HSIF4", testbroker::SIDE_SELL, 1, "17251", "t"}, &sell, events));
  return {buy, sell};
}

// Steps the market until `quote` moves (a few steps with the seeds of these tests); the
// events are the moving step's.
std::vector<OrderEvent> StepUntilItMoves(BrokerModel& model, const testbroker::Quote& quote) {
  // `quote` must refer to the model's own quote, since the loop sees a move only by rereading it
  // after StepPrices; a caller's copy would stay at `start` for all 100 steps.
  const double start = quote.last;
  std::vector<OrderEvent> events;
  for (int step = 0; step < 100 && quote.last == start; ++step) {
    // Cleared before each step, so that what is returned holds no events of the steps before the
    // move.
    events.clear();
    model.StepPrices(&events);
    if (quote.last == start) {
      EXPECT_TRUE(events.empty()) << "a fill before the market moved";
    }
  }
  // Reached too when 100 steps bring no move; the test then fails here and not on a confusing
  // event count later.
  EXPECT_NE(start, quote.last);
  return events;
}

TEST(MarketTest, TheWalkReplaysFromItsSeedAndStaysOnTicksAboveZero) {
  const SeedData seed = LoadSeed();
  // Exact equality of doubles is meant: the same seed has to repeat the same arithmetic, not just
  // come close.
  EXPECT_EQ(Walk(seed, 42, 200), Walk(seed, 42, 200));
  EXPECT_NE(Walk(seed, 42, 200), Walk(seed, 43, 200));
  testbroker::PriceWalk walk(seed, 42);
  for (int i = 0; i < 500; ++i) walk.Step();
  for (const auto& quote : walk.quotes()) {
    SCOPED_TRACE(quote.symbol);
    // The floor is two ticks, so a symbol with a tick of 0.5 may not fall below 1; the 1e-9 allows
    // for rounding.
    EXPECT_GE(quote.last, 2 * quote.tick - 1e-9);
    // std::remainder measures to the nearest multiple, on either side. For 0.3 on a tick of 0.1 it
    // gives about -3e-17, where fmod would give nearly 0.1 and fail a price that is on its tick.
    EXPECT_NEAR(0, std::remainder(quote.last, quote.tick), 1e-6);
    EXPECT_LE(quote.low, quote.last);
    EXPECT_GE(quote.high, quote.last);
    EXPECT_NEAR(quote.bid + 2 * quote.tick, quote.ask, 1e-9);
  }
}

TEST(MarketTest, ARestingOrderFillsOnTheStepThatCrossesIt) {
  const SeedData seed = LoadSeed();
  BrokerModel model(seed, 42);
  const testbroker::Quote& quote = *model.prices().Find("HSIF4");
  const double start = quote.last;
  // The limits 17249 and 17251 are one tick away only from this price, so a changed seed stops the
  // test here.
  ASSERT_EQ(17250, start);
  std::vector<OrderEvent> events;
  const auto [buy, sell] = OrdersOneTickAway(model, &events);
  ASSERT_EQ(2u, events.size()) << "neither crosses yet";
  // Replaces the two creation events, so the counts below concern the moving step alone.
  events = StepUntilItMoves(model, quote);
  ASSERT_EQ(1u, events.size());
  EXPECT_EQ(OrderEvent::kFilled, events[0].kind);
  // A fall reaches the buy at 17249, a rise the sell at 17251; one move can't reach both.
  EXPECT_EQ(quote.last < start ? buy : sell, events[0].order.order_no);
  // The deal is done at the market's last price and not at the order's limit: a fall to 17247
  // would fill the buy at 17247, not at 17249.
  EXPECT_EQ(quote.last, events[0].deal_price);
  const testbroker::Position& position = model.FindAccount("A1")->positions.at("HSIF4");
  EXPECT_EQ(quote.last < start ? 1 : 0, position.long_qty);
  EXPECT_EQ(quote.last < start ? 0 : 1, position.short_qty);
}

TEST(MarketTest, AmendmentsAndCancellationsOfForeignOrFinishedOrdersAreRefused) {
  const SeedData seed = LoadSeed();
  BrokerModel model(seed, 42);
  std::vector<OrderEvent> events;
  std::string working, filled;
  ASSERT_EQ(testbroker::ORDER_OK,
            model.CreateOrder({"A1", "HSIF4", testbroker::SIDE_BUY, 4, "17000", "t"}, &working, &events));
  // 18000 is above the market of 17250, so this buy fills inside CreateOrder, while the one at
  // 17000 goes on working. That gives the table a finished order and an open one.
  ASSERT_EQ(testbroker::ORDER_OK,
            model.CreateOrder({"A1", "HSIF4", testbroker::SIDE_BUY, 1, "18000", "t"}, &filled, &events));
  events.clear();
  // The third value of an amendment chooses what changes: 1 the quantity, 2 the price, 3 both, as
  // the tests below use it. So 4 names neither and is refused although a quantity of 5 follows. A
  // foreign order gets the same error as one that doesn't exist.
  const struct {
    const char* name;
    testbroker::OrderAmendment amendment;
    int error;
  } kCases[] = {
      {"unknown order", {"TB99999999", "A1", 1, 5, ""}, testbroker::ORDER_ERR_UNKNOWN_ORDER},
      {"another account's order", {working, "A2", 1, 5, ""}, testbroker::ORDER_ERR_UNKNOWN_ORDER},
      {"a filled order", {filled, "A1", 1, 5, ""}, testbroker::ORDER_ERR_NOT_WORKING},
      {"nothing to change", {working, "A1", 4, 5, ""}, testbroker::ORDER_ERR_BAD_VALUE},
      {"no quantity", {working, "A1", 1, 0, ""}, testbroker::ORDER_ERR_BAD_VALUE},
      {"a price that is no number", {working, "A1", 2, 0, "1e"}, testbroker::ORDER_ERR_BAD_VALUE},
  };
  for (const auto& input : kCases) {
    SCOPED_TRACE(input.name);
    EXPECT_EQ(input.error, model.AmendOrder(input.amendment, &events));
  }
  EXPECT_EQ(testbroker::ORDER_ERR_UNKNOWN_ORDER, model.CancelOrder(working, "B1", &events));
  EXPECT_EQ(testbroker::ORDER_ERR_NOT_WORKING, model.CancelOrder(filled, "A1", &events));
  EXPECT_TRUE(events.empty()) << "a refused change changes nothing";
  // Still the quantity it was entered with, not the 1 or 5 the refused rows carried.
  EXPECT_EQ(4, model.FindOrder(working)->qty);
}

TEST(MarketTest, AHeldAmendmentWaitsForTheReleaseWhileTheOrderWorksOnItsOldTerms) {
  const SeedData seed = LoadSeed();
  BrokerModel model(seed, 42, /*hold_amendments=*/true);
  std::vector<OrderEvent> events;
  std::string order_no, cancelled_no;
  ASSERT_EQ(testbroker::ORDER_OK,
            model.CreateOrder({"A1", "HSIF4", testbroker::SIDE_BUY, 1, "17000", "t"}, &order_no, &events));
  ASSERT_EQ(testbroker::ORDER_OK,
            model.CreateOrder({"A1", "HSIF4", testbroker::SIDE_BUY, 1, "17001", "t"}, &cancelled_no, &events));
  events.clear();
  // A price that crosses the market: held, it fills nothing yet.
  ASSERT_EQ(testbroker::ORDER_OK, model.AmendOrder({order_no, "A1", 3, 4, "17300"}, &events));
  ASSERT_EQ(testbroker::ORDER_OK, model.AmendOrder({cancelled_no, "A1", 1, 9, ""}, &events));
  // Two pending events and no third: the amendment to 17300 would have filled at once had it been
  // applied.
  ASSERT_EQ(2u, events.size());
  EXPECT_EQ(OrderEvent::kAmendmentPending, events[0].kind);
  EXPECT_EQ(testbroker::ORDER_AMENDING, model.FindOrder(order_no)->status);
  EXPECT_EQ(1, model.FindOrder(order_no)->qty);
  // An order holds one pending amendment at a time; a second is refused, not queued or merged with
  // the first.
  EXPECT_EQ(testbroker::ORDER_ERR_AMENDMENT_PENDING, model.AmendOrder({order_no, "A1", 1, 2, ""}, &events));
  // A cancellation drops its pending amendment.
  ASSERT_EQ(testbroker::ORDER_OK, model.CancelOrder(cancelled_no, "A1", &events));

  events.clear();
  // The release applies what is still pending and matches it against the market in the same call.
  // The buy goes from 1 at 17000 to 4 at 17300, above the market, and so fills whole without a
  // price step.
  model.SetHoldAmendments(false, &events);
  ASSERT_EQ(2u, events.size()) << "the one pending amendment, then its fill";
  EXPECT_EQ(OrderEvent::kAmended, events[0].kind);
  EXPECT_EQ(order_no, events[0].order.order_no);
  EXPECT_EQ(4, events[0].to_qty);
  EXPECT_EQ(17300, events[0].to_price);
  EXPECT_EQ(OrderEvent::kFilled, events[1].kind);
  EXPECT_EQ(4, events[1].deal_qty);
  EXPECT_EQ(testbroker::ORDER_CANCELLED, model.FindOrder(cancelled_no)->status);
  // Its amendment to 9 was dropped by the cancellation, so the release must leave the quantity at
  // 1.
  EXPECT_EQ(1, model.FindOrder(cancelled_no)->qty);
}

TEST(MarketTest, AnOrderWithAHeldAmendmentStillFillsAtItsOldPrice) {
  const SeedData seed = LoadSeed();
  BrokerModel model(seed, 42, /*hold_amendments=*/true);
  const testbroker::Quote& quote = *model.prices().Find("HSIF4");
  const double start = quote.last;
  std::vector<OrderEvent> events;
  const auto [buy, sell] = OrdersOneTickAway(model, &events);
  // Amended far from the market, held: the old prices still work.
  ASSERT_EQ(testbroker::ORDER_OK, model.AmendOrder({buy, "A1", 2, 0, "100"}, &events));
  // If the held prices of 100 and 99999 were already in force, the next move would fill neither
  // order.
  ASSERT_EQ(testbroker::ORDER_OK, model.AmendOrder({sell, "A1", 2, 0, "99999"}, &events));
  events = StepUntilItMoves(model, quote);
  ASSERT_EQ(1u, events.size());
  EXPECT_EQ(OrderEvent::kFilled, events[0].kind);
  EXPECT_EQ(quote.last < start ? buy : sell, events[0].order.order_no);
  events.clear();
  model.SetHoldAmendments(false, &events);
  // The surviving amendment gives one event and no fill, as its new price is far out of the
  // market's reach.
  ASSERT_EQ(1u, events.size()) << "the filled order's amendment went with its fill";
  EXPECT_EQ(quote.last < start ? sell : buy, events[0].order.order_no);
}

}  // namespace
}  // namespace testbroker_test
