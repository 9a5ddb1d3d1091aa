// The data-feed port against the terminal's own TCP session and CTorviDFApi: the trade
// logon's session code verified, the price requests answered, prices, bid/ask, depth and
// ticker pushes following the deterministic walk for registered subscribers only, and the
// price records' stamps growing per symbol, also across a restart.
#include <gtest/gtest.h>

#include <charconv>
#include <cstdint>
#include <cstring>
#include <memory>

#include "broker_fixture_for_testing.h"
#include "testbroker/option_statistics.h"
#include "testbroker/price_walk.h"
#include "torviapi/broadcast_type_ids.h"
#include "torviapi/df_push_records.h"
#include "torviapi/df_records.h"
#include "torviapi/df_requests.h"
#include "torviapi/envelope_request_records.h"
#include "torviapi/logon_records.h"
#include "torviapi/packed_fields_for_testing.h"

namespace testbroker_test {
namespace {

constexpr char kSymbol[] = "HSIF4";

class DataFeedTest : public BrokerTest {
 protected:
  void SetUp() override {
    trader_ = LogOnTrader(ManualPrices());
    ASSERT_TRUE(trader_);
    ASSERT_TRUE(trader_->WaitForSessionCode(&session_code_));
  }

  // The walk steps only when a test asks, so that a replay of it from the seed agrees
  // however slowly the machine runs the test.
  static testbroker::BrokerOptions ManualPrices() {
    testbroker::BrokerOptions options;
    options.price_rate = 0;
    return options;
  }

  std::unique_ptr<DataFeedClientForTesting> ConnectFeed(const std::string& code) {
    return std::make_unique<DataFeedClientForTesting>(data_feed_port(), code);
  }

  // The reply to a price query, made after everything before it: the broker answers in
  // order, so whatever it pushed before has arrived when this returns.
  std::shared_ptr<tagCLIENT_SYMBOL_QUERYPRICE_RSP> QueryPrice(DataFeedClientForTesting& feed, const char* symbol,
                                                              int type = 0) {
    tagCLIENT_SYMBOL_QUERYPRICE query;
    std::strncpy(query.Symbol, symbol, sizeof(query.Symbol) - 1);
    query.QueryType = type;
    FeedEvent reply;
    if (!feed.WaitForReply(feed.api()->Req_client_symbol_queryprice(&query), &reply)) return nullptr;
    last_error_ = reply.error;
    return std::dynamic_pointer_cast<tagCLIENT_SYMBOL_QUERYPRICE_RSP>(reply.reply);
  }

  std::unique_ptr<TradeClientForTesting> trader_;
  std::string session_code_;
  std::shared_ptr<error_rsp> last_error_;
};

std::size_t CountPushes(DataFeedClientForTesting& feed, unsigned char type) {
  std::size_t count = 0;
  for (const FeedEvent& event : feed.events().Snapshot())
    count += event.kind == FeedEvent::kPush && event.push_type == type;
  return count;
}

TEST_F(DataFeedTest, VerifiesTheTradeSessionCodeAndAnswersThePriceRequests) {
  std::unique_ptr<DataFeedClientForTesting> feed = ConnectFeed(session_code_);
  ASSERT_TRUE(feed->WaitFor(FeedEvent::kConnect));
  const testbroker::SeedSymbol& symbol = *seed().FindSymbol(kSymbol);

  auto price = QueryPrice(*feed, kSymbol);
  ASSERT_TRUE(price);
  EXPECT_STREQ(kSymbol, price->Symbol);
  EXPECT_EQ(symbol.close, Value(price->LastPrice));
  EXPECT_EQ(symbol.close - symbol.tick_size, Value(price->BidPremium));
  EXPECT_EQ(symbol.close + symbol.tick_size, Value(price->AskPremium));

  EXPECT_FALSE(QueryPrice(*feed, "NO-SUCH-SYMBOL"));
  ASSERT_TRUE(last_error_);
  EXPECT_EQ(8101, Value(last_error_->ErrNo));

  // Type 11 names an index by a class code: the class's own index or its series' one.
  for (const char* code : {"HSI", "HHI"}) {
    auto index = QueryPrice(*feed, code, 11);
    ASSERT_TRUE(index) << code;
    const testbroker::SeedUnderlying* seeded = testbroker::IndexOfClass(seed(), code);
    ASSERT_NE(nullptr, seeded);
    EXPECT_EQ(seeded->price, Value(index->LastPrice)) << code;
  }
  EXPECT_FALSE(QueryPrice(*feed, "NO-SUCH-CLASS", 11));

  tagCLIENT_SYMBOL_ORDERDEPTH depth_query;
  std::strncpy(depth_query.Symbol, kSymbol, sizeof(depth_query.Symbol) - 1);
  FeedEvent reply;
  ASSERT_TRUE(feed->WaitForReply(feed->api()->Req_client_symbol_orderdepth(&depth_query), &reply));
  auto depth = std::dynamic_pointer_cast<tagCLIENT_SYMBOL_ORDERDEPTH_RSP>(reply.reply);
  ASSERT_TRUE(depth);
  ASSERT_EQ(testbroker::PriceWalk::kDepthLevels, Value(depth->BidCount));
  ASSERT_EQ(testbroker::PriceWalk::kDepthLevels, Value(depth->AskCount));
  EXPECT_EQ(symbol.close - symbol.tick_size, Value(depth->BidQueue[0].Price));
  EXPECT_EQ(symbol.close + 2 * symbol.tick_size, Value(depth->AskQueue[1].Price));

  tagCLIENT_SYMBOL_QUERYOPTIONSSTAT chain;
  std::strncpy(chain.SymbolClass, "HSIO", sizeof(chain.SymbolClass) - 1);
  std::strncpy(chain.Month, "202402", sizeof(chain.Month) - 1);
  ASSERT_TRUE(feed->WaitForReply(feed->api()->Req_client_symbol_queryoptionsstat(&chain), &reply));
  auto options = std::dynamic_pointer_cast<tagCLIENT_SYMBOL_QUERYOPTIONSSTAT_RSP>(reply.reply);
  ASSERT_TRUE(options);
  EXPECT_EQ(9, Value(options->CallCount));
  EXPECT_EQ(9, Value(options->PutCount));
  EXPECT_EQ(16400, Value(options->Calls[0].StrikePrice));
  // Each series carries its statistics; the chain's first call is not priced yet.
  for (const double number : {Value(options->Calls[0].B_ImpVol), Value(options->Calls[0].A_ImpVol),
                              Value(options->Calls[0].Vega), Value(options->Calls[0].Delta)}) {
    EXPECT_EQ(0, number);
  }
  const testbroker::SeedSymbol* put = seed().FindSymbol(options->Puts[1].Symbol);
  ASSERT_NE(nullptr, put);
  const testbroker::OptionStatistics expected = testbroker::StatisticsOf(*put, 1);
  EXPECT_NEAR(expected.ask_iv, Value(options->Puts[1].A_ImpVol), 1e-9);
  EXPECT_NEAR(expected.bid_iv, Value(options->Puts[1].B_ImpVol), 1e-9);
  EXPECT_NEAR(expected.gamma, Value(options->Puts[1].Gamma), 1e-9);
  EXPECT_NEAR(expected.theta, Value(options->Puts[1].Theta), 1e-9);
  EXPECT_LT(Value(options->Puts[1].Delta), 0) << "a put's delta";
  EXPECT_GT(Value(options->Calls[1].Delta), 0);
}

TEST_F(DataFeedTest, PricesStreamToARegisteredSubscriberAndStopAfterTheWithdrawal) {
  std::unique_ptr<DataFeedClientForTesting> feed = ConnectFeed(session_code_);
  ASSERT_TRUE(feed->WaitFor(FeedEvent::kConnect));
  const char* symbols[] = {kSymbol};
  CTorviDFApi& api = *feed->api();
  api.register_symbol_priceinfo_price(1, symbols, 1);
  api.register_symbol_priceinfo_bidask(1, symbols, 1);
  api.register_symbol_pricedepth(1, symbols, 1);
  api.register_symbol_ticker(1);

  // Each registration is answered with the quote as it stands.
  const testbroker::SeedSymbol& symbol = *seed().FindSymbol(kSymbol);
  std::size_t price_cursor = 0;
  FeedEvent event;
  ASSERT_TRUE(feed->WaitForPush(BT_SYMBOL_PRICEINFO_PRICE, &event, &price_cursor));
  EXPECT_EQ(symbol.close, Value(std::static_pointer_cast<tagSYMBOL_PRICEINFO_PRICE_RSP>(event.push)->LastPrice));
  std::size_t bid_ask_cursor = 0;
  ASSERT_TRUE(feed->WaitForPush(BT_SYMBOL_PRICEINFO_BIDASK, &event, &bid_ask_cursor));
  std::size_t depth_cursor = 0;
  ASSERT_TRUE(feed->WaitForPush(BT_SYMBOL_PRICEDEPTH, &event, &depth_cursor));

  // The broker's walk, replayed here from the same seed, says when the symbol moves and
  // where to: every move reaches the subscriber with that price.
  testbroker::PriceWalk replay(seed(), testbroker::BrokerOptions().random_seed);
  const testbroker::Quote* expected = replay.Find(kSymbol);
  int moves = 0;
  std::size_t ticker_cursor = 0;
  for (int step = 0; step < 12; ++step) {
    server().StepPrices();
    const std::vector<std::size_t> moved = replay.Step();
    // The ticker was registered for the whole feed: any move ticks.
    ASSERT_FALSE(moved.empty());
    ASSERT_TRUE(feed->WaitForPush(BT_SYMBOL_TICKER, &event, &ticker_cursor));
    bool symbol_moved = false;
    for (std::size_t index : moved) symbol_moved |= &replay.quotes()[index] == expected;
    if (!symbol_moved) continue;
    ++moves;
    ASSERT_TRUE(feed->WaitForPush(BT_SYMBOL_PRICEINFO_PRICE, &event, &price_cursor));
    auto price = std::static_pointer_cast<tagSYMBOL_PRICEINFO_PRICE_RSP>(event.push);
    EXPECT_STREQ(kSymbol, price->BroadcastSymbol);
    EXPECT_EQ(expected->last, Value(price->LastPrice)) << "step " << step;
    EXPECT_EQ(expected->volume, Value(price->Volume));
    ASSERT_TRUE(feed->WaitForPush(BT_SYMBOL_PRICEINFO_BIDASK, &event, &bid_ask_cursor));
    auto bid_ask = std::static_pointer_cast<tagSYMBOL_PRICEINFO_BIDASK_RSP>(event.push);
    EXPECT_EQ(expected->bid, Value(bid_ask->BidPremium));
    EXPECT_EQ(expected->ask, Value(bid_ask->AskPremium));
    ASSERT_TRUE(feed->WaitForPush(BT_SYMBOL_PRICEDEPTH, &event, &depth_cursor));
    auto depth = std::static_pointer_cast<tagSYMBOL_PRICEDEPTH_RSP>(event.push);
    EXPECT_EQ(expected->bid - expected->tick, Value(depth->Levels[1].BidPremium));
  }
  EXPECT_GT(moves, 0) << "the seed's walk moves the symbol within a few steps";

  api.register_symbol_priceinfo_price(0, symbols, 1);
  api.register_symbol_priceinfo_bidask(0, symbols, 1);
  api.register_symbol_pricedepth(0, symbols, 1);
  api.register_symbol_ticker(0);
  ASSERT_TRUE(QueryPrice(*feed, kSymbol));
  const std::size_t prices_before = CountPushes(*feed, BT_SYMBOL_PRICEINFO_PRICE);
  const std::size_t tickers_before = CountPushes(*feed, BT_SYMBOL_TICKER);
  for (int step = 0; step < 12; ++step) server().StepPrices();
  // The query's reply comes after anything the steps would have pushed.
  ASSERT_TRUE(QueryPrice(*feed, kSymbol));
  EXPECT_EQ(prices_before, CountPushes(*feed, BT_SYMBOL_PRICEINFO_PRICE));
  EXPECT_EQ(tickers_before, CountPushes(*feed, BT_SYMBOL_TICKER));
}

TEST_F(DataFeedTest, ASessionCodeThatNoLogonHoldsEndsTheFeedSession) {
  // A code no logon issued, and the code of a logon that has logged off since.
  RequestLogoffField logoff{};
  trader_->api()->Logoff(&logoff);
  ReplyView reply;
  ASSERT_TRUE(trader_->WaitForDocument("LogoffReqReply", "", &reply));
  EXPECT_EQ("1", reply.answer.Get("Result"));
  for (const std::string& code : {std::string("0123456789abcdef0123456789abcdef"), session_code_}) {
    SCOPED_TRACE(code);
    std::unique_ptr<DataFeedClientForTesting> feed = ConnectFeed(code);
    ASSERT_TRUE(feed->WaitFor(FeedEvent::kDisconnect));
    for (const FeedEvent& event : feed->events().Snapshot()) EXPECT_NE(FeedEvent::kConnect, event.kind);
  }
}

// A price record's stamp as the panes read it: a decimal of at most 24 digits that reads as a
// 64-bit integer; -1 when it is not one.
std::int64_t StampValue(const char* text) {
  const std::size_t length = std::strlen(text);
  std::int64_t value = -1;
  const auto read = std::from_chars(text, text + length, value);
  if (length == 0 || length > 24 || read.ec != std::errc() || read.ptr != text + length) return -1;
  return value;
}

// The long depth's levels, bids then asks, carry the order-size buckets of their demand: the
// 1-5 lot and 6-50 lot orders and the combinations, each within the level's demand.
TEST_F(DataFeedTest, LongDepthLevelsCarryTheirOrderSizeBucketsWithinTheirDemand) {
  std::unique_ptr<DataFeedClientForTesting> feed = ConnectFeed(session_code_);
  ASSERT_TRUE(feed->WaitFor(FeedEvent::kConnect));
  const char* symbols[] = {kSymbol};
  feed->api()->register_symbol_longpricedepth(1, symbols, 1);
  FeedEvent event;
  std::size_t cursor = 0;
  ASSERT_TRUE(feed->WaitForPush(BT_SYMBOL_LONGPRICEDEPTH, &event, &cursor));
  auto push = std::static_pointer_cast<tagSYMBOL_LONGPRICEDEPTH_RSP>(event.push);
  ASSERT_EQ(2 * testbroker::PriceWalk::kDepthLevels, Value(push->Count));
  struct Side {
    int demand, orders, combo, small, small_orders, small_combo, middle, middle_orders, middle_combo;
  };
  const auto side_of = [](const tagSYMBOL_LONGPRICEDEPTH_RSP::_ItemDataStream& item) {
    return item.IsBid ? Side{item.BidDemand,      item.BidOrderCount,      item.BidComboDemand,
                             item.Bid5LotDemand,  item.Bid5LotOrderCount,  item.BidCombo5LotDemand,
                             item.Bid50LotDemand, item.Bid50LotOrderCount, item.BidCombo50LotDemand}
                      : Side{item.AskDemand,      item.AskOrderCount,      item.AskComboDemand,
                             item.Ask5LotDemand,  item.Ask5LotOrderCount,  item.AskCombo5LotDemand,
                             item.Ask50LotDemand, item.Ask50LotOrderCount, item.AskCombo50LotDemand};
  };
  for (int row = 0; row < Value(push->Count); ++row) {
    SCOPED_TRACE(row);
    EXPECT_EQ(row < testbroker::PriceWalk::kDepthLevels ? 1 : 0, push->Items[row].IsBid) << "bids first";
    EXPECT_EQ(row % testbroker::PriceWalk::kDepthLevels + 1, push->Items[row].RefNo) << "a level's number";
    const Side side = side_of(push->Items[row]);
    EXPECT_GT(side.small, 0);
    EXPECT_LE(side.small + side.middle, side.demand);
    EXPECT_LE(side.small_orders + side.middle_orders, side.orders);
    EXPECT_LE(side.small_combo + side.middle_combo, side.combo);
    EXPECT_LE(side.combo, side.demand);
  }
  // The best bid's 10 lots: two orders of 2 lots, one of 6, and one lot in a combination.
  const Side best = side_of(push->Items[0]);
  EXPECT_EQ(10, best.demand);
  EXPECT_EQ(3, best.orders);
  EXPECT_EQ(1, best.combo);
  EXPECT_EQ(4, best.small);
  EXPECT_EQ(2, best.small_orders);
  EXPECT_EQ(1, best.small_combo);
  EXPECT_EQ(6, best.middle);
  EXPECT_EQ(1, best.middle_orders);
  EXPECT_EQ(0, best.middle_combo);
}

template <class Record>
std::int64_t StampOf(const FeedEvent& event) {
  return StampValue(std::static_pointer_cast<Record>(event.push)->TimeStamp);
}

TEST_F(DataFeedTest, PriceRecordStampsGrowWithEveryRecordOfTheSymbolAndAcrossARestart) {
  const struct {
    unsigned char type;
    std::int64_t (*stamp)(const FeedEvent&);
    int (CTorviDFApi::*subscribe)(int, const char**, int);
  } kRecords[] = {
      {BT_SYMBOL_PRICEINFO_PRICE, &StampOf<tagSYMBOL_PRICEINFO_PRICE_RSP>,
       &CTorviDFApi::register_symbol_priceinfo_price},
      {BT_SYMBOL_PRICEINFO_BIDASK, &StampOf<tagSYMBOL_PRICEINFO_BIDASK_RSP>,
       &CTorviDFApi::register_symbol_priceinfo_bidask},
      {BT_SYMBOL_PRICEDEPTH, &StampOf<tagSYMBOL_PRICEDEPTH_RSP>, &CTorviDFApi::register_symbol_pricedepth},
      {BT_SYMBOL_LONGPRICEDEPTH, &StampOf<tagSYMBOL_LONGPRICEDEPTH_RSP>, &CTorviDFApi::register_symbol_longpricedepth},
  };
  const char* symbols[] = {kSymbol};
  std::int64_t last = 0;
  // Each broker in turn: the first records answer the registrations, the second ones the
  // symbol's next move.
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run == 0 ? "first broker" : "restarted broker");
    if (run == 1) {
      trader_ = LogOnTrader(ManualPrices());
      ASSERT_TRUE(trader_);
      ASSERT_TRUE(trader_->WaitForSessionCode(&session_code_));
    }
    std::unique_ptr<DataFeedClientForTesting> feed = ConnectFeed(session_code_);
    ASSERT_TRUE(feed->WaitFor(FeedEvent::kConnect));
    for (const auto& record : kRecords) (feed->api()->*record.subscribe)(1, symbols, 1);
    std::size_t cursors[std::size(kRecords)] = {};
    std::vector<std::int64_t> first;
    for (std::size_t i = 0; i < std::size(kRecords); ++i) {
      FeedEvent event;
      ASSERT_TRUE(feed->WaitForPush(kRecords[i].type, &event, &cursors[i]));
      first.push_back(kRecords[i].stamp(event));
      EXPECT_GT(first.back(), last) << "record " << i;
      last = first.back();
    }
    const double before = QueryPrice(*feed, kSymbol)->LastPrice;
    for (int step = 0; step < 100 && QueryPrice(*feed, kSymbol)->LastPrice == before; ++step) server().StepPrices();
    for (std::size_t i = 0; i < std::size(kRecords); ++i) {
      FeedEvent event;
      ASSERT_TRUE(feed->WaitForPush(kRecords[i].type, &event, &cursors[i]));
      EXPECT_GT(kRecords[i].stamp(event), first[i]) << "record " << i;
      last = std::max(last, kRecords[i].stamp(event));
    }
    // The order depth reply is a price record of the symbol too.
    tagCLIENT_SYMBOL_ORDERDEPTH depth_query;
    std::strncpy(depth_query.Symbol, kSymbol, sizeof(depth_query.Symbol) - 1);
    FeedEvent reply;
    ASSERT_TRUE(feed->WaitForReply(feed->api()->Req_client_symbol_orderdepth(&depth_query), &reply));
    const std::int64_t depth_stamp =
        StampValue(std::dynamic_pointer_cast<tagCLIENT_SYMBOL_ORDERDEPTH_RSP>(reply.reply)->TimeStamp);
    EXPECT_GT(depth_stamp, last);
    last = depth_stamp;
  }
}

}  // namespace
}  // namespace testbroker_test
