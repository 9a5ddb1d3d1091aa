// Fraction prices, position details and summaries and the market position list.
#include <gtest/gtest.h>

#include <cfloat>
#include <cstring>
#include <map>
#include <vector>

#include "common_api/fraction_price.h"
#include "common_api/market_position_summary_list.h"
#include "common_api/symbol_position_summary.h"
#include "model_test_support.h"
#include "testsupport/record_text_for_testing.h"

namespace {

using PositionItem = SymbolPositionDetail::PositionItem;
using SummaryItem = SymbolPositionSummary::SummaryItem;

using testsupport::PutText;

// Checks the position arithmetic from the bottom up: tick prices converted to fractions, one
// detail valued at a bid or ask, a summary built from a push plus its details, then the list that
// holds the summaries. The helpers build prices and records with just the fields the calculations
// read, so each expected number can be worked out by hand. Data enters through a Set or Rebuild
// call first, and a later bid/ask price revalues it. DBL_MAX stands for a price that is not there,
// which is different from zero.
boost::shared_ptr<SymbolBidAskPrice> Price(const char* symbol, double bid, double ask) {
  boost::shared_ptr<SymbolBidAskPrice> price(new SymbolBidAskPrice());
  price->symbol = symbol;
  price->bid = bid;
  price->ask = ask;
  return price;
}

// The factor turns a price difference into money, and the default office type 1 makes the detail
// count towards today's profit and loss.
PositionItem Position(const char* symbol, int buy_sell, int qty, double price, double factor, int office = 1) {
  PositionItem item;
  PutText(item.Symbol, symbol);
  item.BuySell = buy_sell;
  item.Qty = qty;
  item.Price = price;
  item.SymbolPL = factor;
  item.OfficeType = office;
  return item;
}

// The sums are price times quantity without the contract size: 3 long with a sum of 300 average
// 100, although ContractSize is 10.
SummaryItem Summary(const char* symbol, int prev_net, int long_qty, int short_qty, double long_sum, double short_sum) {
  SummaryItem item;
  PutText(item.Symbol, symbol);
  item.PrevNet = prev_net;
  item.LongQty = long_qty;
  item.ShortQty = short_qty;
  item.LongSum = long_sum;
  item.ShortSum = short_sum;
  item.ContractSize = 10;
  return item;
}

TEST(FractionPriceTest, PowersOfTenAndPointsAndTicks) {
  // 0 and 1 count as powers of ten, so a symbol with no ticks per point is priced as a plain
  // decimal.
  for (int ticks : {0, 1, 10, 1000}) EXPECT_TRUE(IsPowerOfTen(ticks)) << ticks;
  for (int ticks : {32, 20, -10, 5}) EXPECT_FALSE(IsPowerOfTen(ticks)) << ticks;

  // The digits after the point count ticks, read to the given number of decimals: 97.16 in 32nds
  // is 97 + 16/32 = 195/2, and 1.016 in 64ths with three decimals is 1 + 16/64 = 5/4. With no
  // decimals the fraction is dropped. A tick count above the denominator carries over: 97.40 is 97
  // + 40/32 = 393/4.
  const struct {
    double price;
    int ticks;
    int decimals;
    int numerator;
    int denominator;
  } rationals[] = {
      {97.16, 32, 2, 195, 2}, {97.0, 32, 2, 97, 1}, {-97.16, 32, 2, -195, 2}, {97.08, 32, 2, 389, 4},
      {1.016, 64, 3, 5, 4},   {97.5, 32, 0, 97, 1}, {97.40, 32, 2, 393, 4},
  };
  for (const auto& r : rationals) {
    const boost::rational<int> points = PriceToRational(r.price, r.ticks, r.decimals);
    EXPECT_EQ(r.numerator, points.numerator()) << r.price;
    EXPECT_EQ(r.denominator, points.denominator()) << r.price;
  }
  // The way back from a true decimal to tick notation: 0.25 of a point is 8 of 32 ticks, written
  // as .08. The sign applies to the whole price.
  EXPECT_NEAR(97.08, DecimalToTickPrice(97.25, 32, 2), 1e-9);
  EXPECT_NEAR(-97.16, DecimalToTickPrice(-97.5, 32, 2), 1e-9);
  EXPECT_NEAR(97.16, DecimalToTickPrice(97.5, 32, 2), 1e-9);
}

TEST(SymbolPositionDetailTest, FloatingProfitLossAtTheBidOrAsk) {
  const struct {
    int buy_sell;
    int ticks;
    double price;
    double bid;
    double ask;
    double factor;
    double floating;
    double market;
  } cases[] = {
      {1, 0, 100, 101.5, 0, 50, 75, 101.5},        // buy, decimal
      {2, 0, 100, 0, 101.5, 50, -75, 101.5},       // sell at the ask
      {3, 0, 100, 0, 101.5, 50, -75, 101.5},       // any other side sells
      {1, 32, 97.16, 97.24, 0, 1000, 250, 97.24},  // 97.75 - 97.5 points
      {1, 0, 100, 0, 0, 50, -5000, 0},             // no bid
  };
  for (const auto& c : cases) {
    SymbolPositionDetail detail;
    PositionItem item = Position("HSIZ6", c.buy_sell, 1, c.price, c.factor);
    detail.SetDetailData(&item, 0);
    // The tick settings must be in place before the price arrives, because the push computes the
    // profit with them. In 32nds, 97.24 against 97.16 is 97.75 - 97.5 = 0.25 points, times 1000 =
    // 250, while the market price stays in tick notation.
    detail.Set_TicksPerPoint(c.ticks);
    detail.Set_DecInPremium(2);
    EXPECT_EQ(DBL_MAX, detail.get_market_price());
    // Side 1 is valued at the bid, the other sides at the ask. A bid of 0 is still used as a
    // price: (0 - 100) x 50 = -5000.
    detail.SetSymbolBidAskPush(Price("HSIZ6", c.bid, c.ask));
    EXPECT_DOUBLE_EQ(c.floating, detail.get_float_profit_loss()) << c.buy_sell << " at " << c.price;
    EXPECT_DOUBLE_EQ(c.market, detail.get_market_price());
  }
  SymbolPositionDetail detail;
  EXPECT_FALSE(detail.IsStockOptionCall());

  tagSYMBOL_PROFITLOSS_BIDASK_RSP record;
  PutText(record.BroadcastSymbol, "HSIZ6");
  // An absent premium arrives as DBL_MAX and is stored as 0, so the valuation never multiplies by
  // DBL_MAX.
  record.BidPremium = DBL_MAX;
  record.AskPremium = 99;
  const SymbolBidAskPrice empty_bid(&record);
  EXPECT_EQ("HSIZ6", empty_bid.symbol);
  EXPECT_EQ(0, empty_bid.bid);
  EXPECT_EQ(99, empty_bid.ask);
}

TEST(SymbolPositionSummaryTest, QuantitiesAndAveragesOfAPush) {
  SymbolPositionSummary decimal;
  // The average price is the net sum over the net quantity: (300 - 105) / (3 - 1) = 97.5. Each
  // side's own average ignores the other side.
  SummaryItem item = Summary("HSIZ6", 0, 3, 1, 300, 105);
  decimal.SetSummaryData(&item);
  EXPECT_EQ(2, decimal.get_net_qty());
  EXPECT_DOUBLE_EQ(97.5, decimal.get_avg_price());
  EXPECT_DOUBLE_EQ(100, decimal.get_long_ave_price());
  EXPECT_DOUBLE_EQ(105, decimal.get_short_ave_price());
  EXPECT_EQ(DBL_MAX, decimal.get_prev_ave_price());

  SymbolPositionSummary short_previous;
  // A negative previous net joins the short side: 1 + 2 = 3 short, none long, net -3.
  item = Summary("HSIZ6", -2, 0, 1, DBL_MAX, 100);
  short_previous.SetSummaryData(&item);
  EXPECT_EQ(3, short_previous.get_short_qty_with_prev());
  EXPECT_EQ(0, short_previous.get_long_qty_with_prev());
  EXPECT_EQ(-3, short_previous.get_net_qty());
  EXPECT_EQ(DBL_MAX, short_previous.get_long_ave_price()) << "an empty LongSum with no long quantity";

  SymbolPositionSummary fraction;
  // One long and one short leave a net quantity of 0, so there is nothing to divide by, but the
  // long side still has its own average.
  item = Summary("ZBH7", 0, 1, 1, 97.16, 97.16);
  item.TicksPerPoint = 32;
  item.DecInPremium = 2;
  fraction.SetSummaryData(&item);
  EXPECT_EQ(0, fraction.get_avg_price()) << "a fraction average that cannot be formed keeps its value";
  EXPECT_NEAR(97.16, fraction.get_long_ave_price(), 1e-9);
}

TEST(SymbolPositionSummaryTest, SettledProfitLossTakesTheOpenDetailsOffTheLargerSide) {
  SymbolPositionSummary summary;
  // The long side is larger by one contract, which is the open detail added below. Its price of
  // 250 comes off the long total, so only closed trades remain on both sides.
  SummaryItem item = Summary("HSIZ6", 0, 2, 1, 0, 0);
  item.LongTotalSum = 1000;
  item.ShortTotalSum = 1100;
  summary.SetSummaryData(&item);
  PositionItem open = Position("HSIZ6", 1, 1, 250, 10);
  summary.AddPositionDetail(&open);
  summary.CalcSettleProfilLoss();
  EXPECT_DOUBLE_EQ(3500, summary.get_settled_profit_loss()) << "10 x (1100 - (1000 - 250))";

  SymbolPositionSummary flat;
  item = Summary("HSIZ6", 0, 0, 0, 0, 0);
  // A long total without any quantity must not show up as a settled result.
  item.LongTotalSum = 1000;
  flat.SetSummaryData(&item);
  flat.CalcSettleProfilLoss();
  EXPECT_EQ(0, flat.get_settled_profit_loss());
}

TEST(SymbolPositionSummaryTest, RevaluingCountsTodayOnlyForTodaysDetailsAndSetsTheDirection) {
  SymbolPositionSummary summary;
  SummaryItem item = Summary("HSIZ6", 1, 1, 0, 100, 0);
  summary.SetSummaryData(&item);
  PositionItem today = Position("HSIZ6", 1, 1, 100, 10, 1);
  PositionItem previous = Position("HSIZ6", 1, 1, 90, 10, 0);
  summary.AddPositionDetail(&today);
  summary.AddPositionDetail(&previous);
  // Prices are applied to a copy, so that whoever holds the original summary keeps seeing
  // consistent figures.
  boost::shared_ptr<SymbolPositionSummary> clone = summary.Clone();
  // Both buys are valued at the bid: (101 - 100) x 10 = 10 for today's detail and (101 - 90) x 10
  // = 110 for the previous one.
  clone->SetProfitlossBidAsk(Price("HSIZ6", 101, 102));
  EXPECT_DOUBLE_EQ(10 + 110, clone->get_floating_profit_loss());
  EXPECT_DOUBLE_EQ(10, clone->get_today_profit_loss()) << "only office type 1";
  EXPECT_EQ(DBL_MAX, summary.get_market_price()) << "the original is untouched";

  // The direction compares the market price of 101 with the previous quote. Without a previous
  // quote there is no direction.
  clone->SetPreviousQuoteBoard(DBL_MAX);
  EXPECT_EQ(0, clone->get_market_price_up_or_down());
  clone->SetPreviousQuoteBoard(100);
  EXPECT_EQ(1, clone->get_market_price_up_or_down());
  clone->SetPreviousQuoteBoard(102);
  EXPECT_EQ(-1, clone->get_market_price_up_or_down());
  clone->SetPreviousQuoteBoard(101);
  EXPECT_EQ(0, clone->get_market_price_up_or_down());

  SymbolPositionSummary no_details;
  // A summary without details does not take over the price at all, so its market price stays
  // DBL_MAX.
  no_details.SetProfitlossBidAsk(Price("HSIZ6", 101, 102));
  EXPECT_EQ(0, no_details.get_floating_profit_loss());
  EXPECT_EQ(DBL_MAX, no_details.get_market_price());
  // The last argument alone differs between the two calls: 1 marks the volatility as an estimate,
  // 2 does not.
  no_details.SetFairPriceVolatilityQuery(0.3, 0.1, 1);
  EXPECT_TRUE(no_details.get_Im_Vol_Est());
  no_details.SetFairPriceVolatilityQuery(0.3, 0.1, 2);
  EXPECT_FALSE(no_details.get_Im_Vol_Est());
}

TEST(MarketPositionSummaryListTest, APushBecomesSortedSummariesWithTheirDetails) {
  MarketPositionSummaryList list(DefaultDetailsForTesting::Make(), korvane_common::MARGIN_HK_FUTURES_HKD, "HKD");
  tagCLIENT_MARGINPOSITION_PUSH_RSP push;
  push.SummaryCount = 2;
  // The summaries are given in reverse order to show the sorting, and the detail for NONE matches
  // neither of them.
  push.Summaries = new SummaryItem[2]{Summary("MHIZ6", 0, 1, 0, 100, 0), Summary("HSIZ6", 0, 1, 0, 100, 0)};
  push.PositionCount = 2;
  push.Positions = new PositionItem[2]{Position("HSIZ6", 1, 1, 100, 10), Position("NONE", 1, 1, 100, 10)};
  MarketPositionSummaryList::SummaryList summaries;
  std::vector<_RegSymbolInfo> symbols;
  list.RebuildFromPush(&push, &summaries, &symbols);
  ASSERT_EQ(2u, summaries.size());
  EXPECT_EQ("HSIZ6", summaries[0]->get_symbol());
  EXPECT_STREQ("MHIZ6", symbols[1].Symbol);
  // Both calls add to the same list, so its size counts the details of the two summaries together.
  boost::shared_ptr<SymbolPositionSummary::DetailList> details(new SymbolPositionSummary::DetailList());
  summaries[0]->GetPositionDetail(details);
  summaries[1]->GetPositionDetail(details);
  EXPECT_EQ(1u, details->size()) << "the detail without a summary is dropped";

  // A price for a symbol that is not in the list gives a null result and changes nothing.
  EXPECT_FALSE(list.ApplyBidAsk(Price("NONE", 1, 1)));
  boost::shared_ptr<const SymbolPositionSummary> revalued = list.ApplyBidAsk(Price("HSIZ6", 101, 102));
  ASSERT_TRUE(revalued);
  EXPECT_NE(summaries[0].get(), revalued.get()) << "replaced, not changed";
  EXPECT_DOUBLE_EQ(10, list.TotalFloatingProfitLoss());
  EXPECT_DOUBLE_EQ(10, list.TotalTodayProfitLoss());

  tagCLIENT_MARGINPOSITION_PUSH_RSP empty;
  // Both output arguments may be null. A push replaces the whole list instead of merging into it,
  // so an empty one clears it.
  list.RebuildFromPush(&empty, nullptr, nullptr);
  EXPECT_EQ(0, list.TotalFloatingProfitLoss());
  EXPECT_FALSE(list.ApplyBidAsk(Price("HSIZ6", 101, 102))) << "a symbol that left the push is gone";
}

}  // namespace
