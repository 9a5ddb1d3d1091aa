/*
 * Checks the records that order entry builds and the orders it sends, for a column of 3001
 * one-point rows where row 1500 is 17250 and a smaller row number means a higher price. The
 * Prepare tests fill a record from an order context and compare its fields, with no order going
 * out. The market tests store a best bid and ask in the column, call the market methods and then
 * count what the environment recorded as sent. Login and current account live in the CCommData
 * singleton, so a test that changes the account puts it back.
 */
#include "depth_ladder/ladder_order_entry.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cstring>
#include <string>

#include "common_api/comm_data.h"
#include "depth_ladder/ladder_market_data.h"
#include "depth_ladder/ladder_price_column.h"
#include "depth_ladder/symbol_subscriber.h"
#include "ladder_test_support.h"

namespace {

constexpr char kLongSymbol[] = "HSIF4_WITH_A_NAME_LONGER_THAN_THE_FIFTY_BYTE_FIELD_X";

// The order entry over a column of HSIF4 (whole points) centred on 17250.
class LadderOrderEntryTest : public ::testing::Test {
 protected:
  LadderOrderEntryTest() {
    // Orders carry this login name in RequestBy, while their AccountID is the current account, B1
    // in these tests.
    std::strcpy(CCommData::GetInstance()->GetUserLogin().AccountID, "trader02");
    column_.SetSymbolParameters(0, 0, 1);
    column_.CreateDataForPriceCol(17250, 0);
    context_.symbol = "HSIF4";
    context_.has_details = true;
    context_.hkf = true;
    context_.confirm = 0;
    entry_.visitor = this;
  }

  double Row(int row) const { return column_.FindItem(row)->price.load(); }
  std::string RowText(int row) const { return LadderOrderEntry::PriceText(Row(row)); }

  // Members are initialised in the order they are declared: market_ is built from column_ and
  // subscriber_, and entry_ from column_ and market_, so these must come first.
  ladder_testing::LadderEnvironment environment_;
  LadderPriceColumn column_;
  CSymbolSubscriber subscriber_;
  LadderMarketData market_{column_, subscriber_};
  LadderOrderEntry entry_{column_, market_};
  // The settings common to the tests; a case that needs another value mostly changes a copy, so
  // that the next case starts from the same context.
  LadderOrderContext context_;
};

TEST_F(LadderOrderEntryTest, BuiltLimitOrders) {
  column_.BestAsk().store(Row(1400));
  column_.BestBid().store(Row(1410));
  // Base 0 starts from the price passed in, 1 from the best bid and 2 from the best ask; toler
  // then moves a buy up and a sell down by that many rows. With the ask on row 1400 (17350), a buy
  // with 5 rows goes out at row 1395, 17355. 1401 rows would end on row -1 and 1591 rows from the
  // bid on row 3001, both outside 0 to 3000, so the starting price is sent.
  struct Case {
    const char* what;
    int side, base, toler;
    double price;
    bool fak, hkf;
    std::string sent_price;
    int ov;
  } const cases[] = {
      {"market buy 5 rows above the ask", 1, 2, 5, 0, false, true, RowText(1395), 3},
      {"market sell 5 rows below the bid", 2, 1, 5, 0, false, true, RowText(1415), 3},
      {"beyond the top row: the ask", 1, 2, 1401, 0, false, true, RowText(1400), 3},
      {"beyond the bottom row: the bid", 2, 1, 1591, 0, false, true, RowText(1410), 3},
      {"a close-all sell on HKF is FAK", 2, 1, 5, 0, true, true, RowText(1415), 1},
      {"a close-all sell elsewhere is for today", 2, 1, 5, 0, true, false, RowText(1415), 3},
      {"an integral price keeps one decimal", 1, 0, 0, 25000, false, true, "25000.0", 3},
      {"a price off the column moved stays", 1, 0, 3, 99999.5, false, true, "99999.5", 3},
  };
  for (const Case& c : cases) {
    LadderOrderContext context = context_;
    context.hkf = c.hkf;
    // A fresh record for each case, so that a field filled by the case before cannot satisfy the
    // checks.
    tagCLIENT_ORDER_REQUESTCREATE record;
    ASSERT_TRUE(entry_.PrepareLimitOrderRequestField(context, record, c.side, 7, c.price, c.base, c.toler, c.fak))
        << c.what;
    EXPECT_EQ(std::string(record.Price), c.sent_price) << c.what;
    EXPECT_EQ(record.OV, c.ov) << c.what;
    EXPECT_EQ(record.BuySell, c.side) << c.what;
    EXPECT_STREQ(record.Exchange, c.hkf ? "HKF" : "NHK") << c.what;
    EXPECT_EQ(record.Qty, 7);
    EXPECT_STREQ(record.AccountID, "B1");
    EXPECT_STREQ(record.Symbol, "HSIF4");
    EXPECT_STREQ(record.RequestBy, "trader02");
    EXPECT_EQ(std::u16string(record.Comment), u"torvi");
    EXPECT_EQ(record.Status, 1);
    EXPECT_EQ(record.FIFO, 1);
    EXPECT_EQ(record.From, 1);
    EXPECT_EQ(record.OI, 2);
    EXPECT_EQ(record.OpenClose, 1);
  }
}

TEST_F(LadderOrderEntryTest, TPlusOneOnlyForHkfSymbolsAndRefusedRecords) {
  tagCLIENT_ORDER_REQUESTCREATE record;
  context_.t_plus_1 = 1;
  ASSERT_TRUE(entry_.PrepareOrderRequestField(context_, record, 1, 1, 17250));
  EXPECT_EQ(record.T_Plus_1, 1);
  EXPECT_EQ(record.OV, 3);
  LadderOrderContext nhk = context_;
  nhk.symbol = "CME\\NQ\\2403";
  nhk.hkf = false;
  // The record still holds T_Plus_1 = 1 from the call above, so the 0 checked below shows that the
  // field is written again for this order and not just left alone.
  ASSERT_TRUE(entry_.PrepareOrderRequestField(nhk, record, 1, 1, 17450.25));
  EXPECT_EQ(record.T_Plus_1, 0) << "the box is ticked but the exchange is not HKF";
  EXPECT_STREQ(record.Price, "17450.25");

  LadderOrderContext no_details = context_;
  no_details.has_details = false;
  EXPECT_FALSE(entry_.PrepareOrderRequestField(no_details, record, 1, 1, 17250)) << "no grid, no order";
  LadderOrderContext too_long = context_;
  too_long.symbol = kLongSymbol;
  EXPECT_FALSE(entry_.PrepareOrderRequestField(too_long, record, 1, 1, 17250));
  const std::string long_account(31, '9');
  CCommData::GetInstance()->SetCurAccountID(long_account.c_str());
  EXPECT_FALSE(entry_.PrepareOrderRequestField(context_, record, 1, 1, 17250));
  // The account goes back first, so that the last refusal comes from the price. It also leaves the
  // singleton as other tests expect it.
  CCommData::GetInstance()->SetCurAccountID("B1");
  // 1.0e25 has 26 digits before the decimal point, more than the 20 characters by themselves.
  EXPECT_FALSE(entry_.PrepareOrderRequestField(context_, record, 1, 1, 1.0e25)) << "a price text over 20 characters";
}

TEST_F(LadderOrderEntryTest, TriggerOrders) {
  tagTRIGGER_ORDER_REQUESTCREATE record;
  // The trigger price stays at the row given, 17250, and the tolerance moves just the limit price:
  // 2 rows up for a buy is row 1498, 17252.
  ASSERT_TRUE(entry_.PrepareTriggerOrderRequestField(context_, record, 1, LadderOrderEntry::kStopLimit, 2, Row(1500), 0,
                                                     2, false));
  EXPECT_EQ(record.TriggerType, 11);
  EXPECT_EQ(std::string(record.TriggerPrice), RowText(1500));
  EXPECT_EQ(std::string(record.Price), RowText(1498));
  EXPECT_STREQ(record.TriggerTolerGain, "");

  // The three settings go to separate fields: stop gain to TriggerTolerGain, stop loss to
  // TriggerTolerLoss and loss gain to TriggerToler. A bull/bear order also ignores the tolerance
  // of 2 rows, so its price remains that of row 1500, and it sends no trigger price.
  context_.settings.BullBearStopGain = 0;
  context_.settings.BullBearStopLoss = 1.5;
  context_.settings.BullBearLossGain = 20;
  ASSERT_TRUE(entry_.PrepareTriggerOrderRequestField(context_, record, 2, LadderOrderEntry::kBullBear, 2, Row(1500), 0,
                                                     2, false));
  EXPECT_EQ(record.TriggerType, 14);
  EXPECT_EQ(std::string(record.Price), RowText(1500));
  EXPECT_STREQ(record.TriggerPrice, "");
  EXPECT_STREQ(record.TriggerTolerGain, "") << "a zero gain is sent empty";
  EXPECT_STREQ(record.TriggerTolerLoss, "1.5");
  EXPECT_STREQ(record.TriggerToler, "20.0");
}

TEST_F(LadderOrderEntryTest, ConfirmationDecidesAndCloseAllFollowsThePosition) {
  int asked = 0;
  bool answer = false;
  // Both variables are captured by reference, so the test can change the answer between orders and
  // count how often the question was put.
  entry_.confirm_order = [&](tagCLIENT_ORDER_REQUESTCREATE*) {
    ++asked;
    return answer;
  };
  // Bid 17249 and ask 17251, the market orders' starting prices.
  column_.BestBid().store(Row(1501));
  column_.BestAsk().store(Row(1499));
  EXPECT_TRUE(entry_.MarketBuy(context_, 1)) << "Confirm off: sent at once";
  EXPECT_EQ(asked, 0);
  context_.confirm = 1;
  EXPECT_FALSE(entry_.MarketSell(context_, 1)) << "declined: nothing goes out";
  EXPECT_EQ(asked, 1);
  answer = true;
  EXPECT_TRUE(entry_.MarketSell(context_, 1));
  // The buy sent without a question and the confirmed sell make two; a declined sell that still
  // went out would make three.
  EXPECT_EQ(environment_.Sent({"HSIF4", "Qty=\"1\""}).size(), 2u);

  context_.confirm = 0;
  EXPECT_FALSE(entry_.MarketCloseAll(context_, 3, u"", u"Position: ")) << "no position text";
  EXPECT_FALSE(entry_.MarketCloseAll(context_, 3, u"Position: 0", u"Position: "));
  // The position text is read after its label, with the thousands comma and the sign accepted. The
  // quantity sent is the argument 3 and not the 12,345 or 2 held, and both orders carry OV 1, as a
  // close-all on HKF does.
  EXPECT_TRUE(entry_.MarketCloseAll(context_, 3, u"Position: 12,345", u"Position: "));
  EXPECT_TRUE(entry_.MarketCloseAll(context_, 3, u"Position: -2", u"Position: "));
  EXPECT_EQ(environment_.Sent({"HSIF4", "Qty=\"3\"", "OV=\"1\""}).size(), 2u);
}

}  // namespace
