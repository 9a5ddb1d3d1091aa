/*
 * Checks how depth and price pushes become the texts, prices and directions that the records hand
 * out. The tests build push structures by hand, set the number format, feed the push to a
 * container or price record and compare what its getters return. Later tests set one snapshot
 * against an older one, or send several pushes to the same record, to see what carries over from
 * the earlier state.
 */
#include "depth_ladder/depth_records.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cstring>
#include <string>

#include "common_api/price_depth_data.h"
#include "torviapi/df_push_records.h"
#include "ui/widgets/symbol_price_delta.h"

namespace {

using Item = tagSYMBOL_LONGPRICEDEPTH_RSP::_ItemDataStream;

// Keeps the low byte of each UTF-16 unit, which is exact only for ASCII. The expected texts here
// are digits, punctuation and the letters AO, so nothing is lost.
std::string Narrow(const CStringW& text) {
  std::string out;
  for (int i = 0; i < text.GetLength(); ++i) out.push_back(static_cast<char>(text[i]));
  return out;
}

// A long depth push of `items` for HSIF4.
struct LongDepthPush {
  explicit LongDepthPush(std::initializer_list<Item> items) {
    std::strcpy(push.BroadcastSymbol, "HSIF4");
    push.Count = static_cast<int>(items.size());
    push.Items = new Item[items.size()];
    int i = 0;
    // The list order is kept, because the tests depend on it: a later item can replace an earlier
    // one, and rows follow the first appearance of their keys.
    for (const Item& item : items) push.Items[i++] = item;
  }
  tagSYMBOL_LONGPRICEDEPTH_RSP push;
};

// Fills the bid fields only. The key is what joins this item with an ask item of the same key into
// one row.
Item BidItem(int key, double price, int demand, int count) {
  Item item;
  item.IsBid = 1;
  item.RefNo = key;
  item.BidPremium = price;
  item.BidDemand = demand;
  item.BidOrderCount = count;
  return item;
}

Item AskItem(int key, double price, int demand, int count) {
  Item item;
  item.IsBid = 0;
  item.RefNo = key;
  item.AskPremium = price;
  item.AskDemand = demand;
  item.AskOrderCount = count;
  return item;
}

TEST(DepthRecordsTest, DenominatorTestAndHeldPriceText) {
  struct Case {
    int n;
    bool decimal;
  } const cases[] = {{0, true}, {1, true}, {10, true}, {1000, true}, {32, false}, {20, false}, {-10, false}};
  // Zero and the positive powers of ten count as decimal. 20 is a multiple of ten but no power of
  // it, and -10 fails for its sign.
  for (const Case& c : cases) EXPECT_EQ(IsDecimalDenominator(c.n), c.decimal) << c.n;

  EXPECT_EQ(SymbolPriceDelta(12.5, 0, 0.001, 3).GetPriceText(), "12.500");
  // Checks only that no decimal point appears, so the test does not fix which way 12.5 is rounded.
  EXPECT_EQ(SymbolPriceDelta(12.5, 0, 1, 0).GetPriceText().find('.'), std::string::npos);
}

TEST(DepthRecordsTest, LongDepthRowsJoinSidesByKeyAndFormatByDemand) {
  Item second_bid = BidItem(1, 99.5, 7, 3);
  Item ask_ao = AskItem(2, 101, 4, 1);
  ask_ao.AOFlags = kAOAsk;
  // The keys arrive as 1, 1, 1, 3, 2, so the rows stand for keys 1, 3, 2 and are not sorted. The
  // second bid of key 1 replaces 100 with 5(2) by 99.5 with 7(3), while the ask of that key stays.
  LongDepthPush push({BidItem(1, 100, 5, 2), AskItem(1, 100.5, 6, 1), second_bid, AskItem(3, 102, 0, 0), ask_ao});
  CLongPriceDepthContain contain;
  contain.SetPriceFormat(2, 0, 0.01);
  contain.UpdateFromPush(&push.push);

  EXPECT_EQ(contain.GetSymbol(), "HSIF4");
  ASSERT_EQ(contain.GetRows().size(), 3u) << "rows in the order their keys first appeared";
  const CLongPriceDepth& first = *contain.GetRows()[0];
  EXPECT_EQ(first.GetBidPrice(), 99.5) << "the later item of a side and key wins";
  EXPECT_EQ(Narrow(first.GetBidPriceCell().GetText()), "99.50");
  EXPECT_EQ(Narrow(first.GetBidTotalText()), "7(3)");
  EXPECT_EQ(first.GetAskPrice(), 100.5);
  EXPECT_EQ(Narrow(first.GetAskPriceCell().GetText()), "100.50");
  EXPECT_EQ(Narrow(first.GetAskQtyText()), "6");

  // This is key 3, whose ask has a price of 102 but a demand of 0. The texts depend on the demand,
  // while the numeric price is kept.
  const CLongPriceDepth& empty_side = *contain.GetRows()[1];
  EXPECT_TRUE(empty_side.GetAskPriceCell().GetText().IsEmpty()) << "no demand, no texts, even with a price";
  EXPECT_TRUE(empty_side.GetAskQtyText().IsEmpty());
  EXPECT_TRUE(empty_side.GetAskCountText().IsEmpty());
  EXPECT_TRUE(empty_side.GetAskTotalText().IsEmpty());
  EXPECT_EQ(empty_side.GetAskPrice(), 102);

  // Key 2 came last. Its flag puts "AO" in place of the price text for 101.
  EXPECT_EQ(Narrow(contain.GetRows()[2]->GetAskPriceCell().GetText()), "AO");
}

// What is left is the total less both buckets, for demand and order count alike: 100 - 20 - 30 =
// 50 and 10 - 4 - 3 = 3 give "50(3)". A demand left at exactly 0 gives an empty text, but a
// negative one is written: 40 - 20 - 30 = -10.
TEST(DepthRecordsTest, AboveFiftyIsWhatTheLotBucketsLeave) {
  struct Case {
    int demand, count, five_lot, five_count, fifty_lot, fifty_count;
    const char* text;
  } const cases[] = {
      {100, 10, 20, 4, 30, 3, "50(3)"},
      {50, 7, 20, 4, 30, 3, ""},
      {40, 7, 20, 4, 30, 3, "-10(0)"},
      {0, 0, 0, 0, 0, 0, ""},
  };
  for (const Case& c : cases) {
    Item item = BidItem(1, 100, c.demand, c.count);
    item.Bid5LotDemand = c.five_lot;
    item.Bid5LotOrderCount = c.five_count;
    item.Bid50LotDemand = c.fifty_lot;
    item.Bid50LotOrderCount = c.fifty_count;
    LongDepthPush push({item});
    CLongPriceDepthContain contain;
    contain.SetPriceFormat(2, 0, 0.01);
    contain.UpdateFromPush(&push.push);
    EXPECT_EQ(Narrow(contain.GetRows()[0]->GetBidAbove50Text()), c.text) << c.demand << " " << c.count;
  }
}

TEST(DepthRecordsTest, ZeroTickSizeBecomesOneUnitOfTheLastDecimal) {
  CLongPriceDepthContain contain;
  contain.SetPriceFormat(2, 0, 0.0);
  EXPECT_DOUBLE_EQ(contain.GetTickSize(), 0.01);
  // A tiny positive tick is treated like zero, so with no decimals the tick becomes 1.
  contain.SetPriceFormat(0, 0, 1e-9);
  EXPECT_DOUBLE_EQ(contain.GetTickSize(), 1.0);
}

TEST(DepthRecordsTest, BestLevelDirectionComparesFirstRowsOnly) {
  auto make = [](double bid, double ask) {
    LongDepthPush push({BidItem(1, bid, 5, 1), AskItem(1, ask, 5, 1)});
    CLongPriceDepthContain contain;
    contain.SetPriceFormat(2, 0, 0.01);
    contain.UpdateFromPush(&push.push);
    return contain;
  };
  CLongPriceDepthContain older = make(100, 101);
  CLongPriceDepthContain newer = make(100.5, 100.9);
  // The newer container takes its directions from the older one: the bid rose from 100 to 100.5,
  // giving 1, and the ask fell from 101 to 100.9, giving -1.
  newer.UpdateFrom(older);
  EXPECT_EQ(newer.GetRows()[0]->GetBidPriceCell().GetChange(), 1);
  EXPECT_EQ(newer.GetRows()[0]->GetAskPriceCell().GetChange(), -1);

  CLongPriceDepthContain empty;
  CLongPriceDepthContain again = make(99, 102);
  again.UpdateFrom(empty);
  EXPECT_EQ(again.GetRows()[0]->GetBidPriceCell().GetChange(), 0) << "against an empty container nothing changes";
  // The update compares rows and brings none over, so an empty container stays empty.
  empty.UpdateFrom(older);
  EXPECT_TRUE(empty.GetRows().empty());

  CPriceDepth_Data previous;
  CPriceDepth_Data next;
  previous.best_bid.text = u"100";
  previous.best_bid.value = 100;
  next.best_bid.text = u"99";
  next.best_bid.value = 99;
  // The newer record comes first and is the one changed; 99 after 100 gives -1.
  UpdatePriceDepthFrom(next, previous);
  EXPECT_EQ(next.best_bid.direction, -1);
}

// DBL_MAX marks a price as missing. Only the last price and the previous close carry values,
// unless a test passes DBL_MAX for one of them too.
tagSYMBOL_PRICEINFO_PRICE_RSP PricePush(double last, double prev_close) {
  tagSYMBOL_PRICEINFO_PRICE_RSP push;
  std::strcpy(push.BroadcastSymbol, "HSIF4");
  push.LastPrice = last;
  push.PrevClosePrice = prev_close;
  push.HighPrice = DBL_MAX;
  push.LowPrice = DBL_MAX;
  push.OpenPrice = DBL_MAX;
  push.EquPrice = DBL_MAX;
  return push;
}

// 25100 - 25000 = 100, and 100 / 25000 is 0.40 percent. For 100.004 and 100.008 the prices are
// subtracted before rounding: rounding first would give 100.00 - 100.01 = -0.01, whereas -0.004 is
// shown as "0.00", without a minus sign and with direction 0.
TEST(DepthRecordsTest, PriceInfoChangeTexts) {
  struct Case {
    double last, prev_close;
    int decimals, ticks;
    const char* change;
    const char* percent;
    int direction;
  } const cases[] = {
      {25100, 25000, 0, 0, "100", "0.40", 1},
      {1234.5, 3234.5, 1, 0, "-2,000.0", "-61.83", -1},
      {100.004, 100.008, 2, 0, "0.00", "0.00", 0},
      {99.98, 100.0, 2, 0, "-0.02", "-0.02", -1},
      {100, 100, 2, 0, "0.00", "0.00", 0},
      // 32nds in the points-and-ticks form: 99 16/32 - 98 31/32 = 17/32, written 0.17.
      {99.16, 98.31, 2, 32, "0.17", "0.00", 1},
  };
  for (const Case& c : cases) {
    CPriceInfo info;
    info.SetDecimals(c.decimals);
    info.SetTicksPerPoint(c.ticks);
    info.UpdateByPricePush(PricePush(c.last, c.prev_close));
    EXPECT_EQ(Narrow(info.GetChangeText()), c.change) << c.last << " " << c.prev_close;
    // The percent is compared for decimal prices only, so the value in the 32nds row is not
    // checked.
    if (c.ticks == 0) EXPECT_EQ(Narrow(info.GetChangePercentText()), c.percent) << c.last;
    EXPECT_EQ(info.GetChangeDirection(), c.direction) << c.last;
  }
}

// One record takes all four pushes, so their order matters: the first sets "100" and "0.40", and
// the later ones show which texts are replaced and which stay.
TEST(DepthRecordsTest, PriceInfoKeepsChangeTextsWhileAPriceIsMissing) {
  CPriceInfo info;
  info.SetDecimals(0);
  info.UpdateByPricePush(PricePush(25100, 25000));
  ASSERT_EQ(Narrow(info.GetChangeText()), "100");
  info.UpdateByPricePush(PricePush(DBL_MAX, 25000));
  EXPECT_EQ(Narrow(info.GetChangeText()), "100") << "no last price: the change text stays";
  EXPECT_TRUE(info.GetLastText().IsEmpty());
  EXPECT_EQ(info.GetChangeDirection(), 0) << "no last text, no direction";
  info.UpdateByPricePush(PricePush(25200, DBL_MAX));
  EXPECT_EQ(Narrow(info.GetChangeText()), "100") << "no previous close: the change text stays";
  // With a previous close of 0 the change is still 25200 - 0, but there is nothing to divide by,
  // so the percent keeps the 0.40 of the first push.
  info.UpdateByPricePush(PricePush(25200, 0));
  EXPECT_EQ(Narrow(info.GetChangeText()), "25,200");
  EXPECT_EQ(Narrow(info.GetChangePercentText()), "0.40") << "a previous close of 0 leaves the percent";
}

}  // namespace
