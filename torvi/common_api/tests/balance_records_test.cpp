// The balance item, the balance collection and the client margin-values record.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common_api/account_balance_collection.h"
#include "common_api/account_balance_data.h"
#include "model_test_support.h"
#include "torviapi/trade_push_records.h"

namespace {

// The defaults let a test name just the figures it is about. A margin percent of 1 is a fraction
// and shows as 100.00%.
struct Figures {
  double open_balance = 0;
  double cash_io = 0;
  double margin_percent = 1;
  double client_margin = 0;
  double transaction_amount = 0;
  int period = 1;
};

boost::shared_ptr<CAccountBalanceItem> Item(
    const char16_t* currency, double rate, Figures figures,
    korvane_common::MarginAccountTypeType type = korvane_common::MARGIN_HK_FUTURES_HKD) {
  boost::shared_ptr<CAccountBalanceItem> item(new CAccountBalanceItem());
  item->SetCurrencyStr(currency);
  item->SetMarginType(type);
  // A rate of 0 means that the setter is not called, which leaves the item as one that was never
  // given a rate. A test that wants a rate set to zero calls SetCurrencyRate(0) itself.
  if (rate != 0) item->SetCurrencyRate(rate);
  tagCLIENT_MARGINVALUES_PUSH_RSP push;
  push.OpenBal = figures.open_balance;
  push.CashIO = figures.cash_io;
  push.MarginPercent = figures.margin_percent;
  push.ClientMargin = figures.client_margin;
  push.TransactionAmount = figures.transaction_amount;
  push.Period = figures.period;
  item->FillFromMarginValuesPush(&push);
  return item;
}

TEST(AccountBalanceItemTest, ANewItemShowsNothing) {
  CAccountBalanceItem item;
  EXPECT_EQ("", Narrow(item.GetNetAssertValueStr()));
  EXPECT_EQ("", Narrow(item.GetOpenBalanceStr()));
  EXPECT_EQ(0, item.GetCurrencyRate());
  EXPECT_FALSE(item.IsNAVReady());
  item.SetAccountIDStr(u"A1");
  EXPECT_EQ("A1", Narrow(item.GetAccountIDStr()));
}

TEST(AccountBalanceItemTest, PeriodAndMarginLevelTexts) {
  // The level is a fraction shown with two decimals: 0.756 gives 75.60%. 12.5 gives 1250.00%,
  // without the thousands comma that amounts have. Period 1 reads "Day Trade"; 0 and 2 both read
  // "Overnight".
  const struct {
    int period;
    double margin_level;
    const char* period_text;
    const char* level_text;
  } cases[] = {
      {1, 0.756, "Day Trade", "75.60%"},
      {0, 12.5, "Overnight", "1250.00%"},
      {2, 1, "Overnight", "100.00%"},
  };
  for (const auto& c : cases) {
    auto item = Item(u"HKD", 1, {.open_balance = 1234.5, .margin_percent = c.margin_level, .period = c.period});
    EXPECT_EQ(c.period_text, Narrow(item->GetPeriodStr()));
    EXPECT_EQ(c.level_text, Narrow(item->GetMarginLevelStr()));
    EXPECT_EQ("1,234.50", Narrow(item->GetOpenBalanceStr()));
    EXPECT_EQ("", Narrow(item->GetNetAssertValueStr())) << "until the first profit/loss";
  }
}

TEST(AccountBalanceItemTest, TodaysProfitLossRefreshesTheMarginPercentOnlyWithInitialMargin) {
  // The client margin is the divisor of the percentage. At 0 there is nothing to divide by, so the
  // text stays empty while the net value is still worked out.
  auto without = Item(u"HKD", 1, {.open_balance = 500, .client_margin = 0});
  without->UpdateTodayPL(0, 0);
  EXPECT_EQ("", Narrow(without->GetMarginPercentStr())) << "kept as it was";
  EXPECT_EQ("500.00", Narrow(without->GetNetAssertValueStr()));
  EXPECT_TRUE(without->IsNAVReady());

  // 123.46 / 1000 is 12.346%, rounded to 12.35%.
  auto with = Item(u"HKD", 1, {.open_balance = 123.46, .client_margin = 1000});
  with->UpdateTodayPL(0, 0);
  EXPECT_EQ("12.35%", Narrow(with->GetMarginPercentStr()));
  // The first argument goes into the percentage: (123.46 + 100) / 1000 = 22.346%. The second is
  // shown as today's profit/loss and is not added here.
  with->UpdateTodayPL(100, 40);
  EXPECT_EQ("22.35%", Narrow(with->GetMarginPercentStr()));
  EXPECT_EQ("40.00", Narrow(with->GetTodayProfitLossStr()));
}

// The texts are made when read: fills nobody read in between leave the last one's texts,
// and a profit/loss update after an unread fill keeps both.
TEST(AccountBalanceItemTest, TheTextsShowTheLastFillAndAProfitLossUpdateAfterIt) {
  auto item = Item(u"HKD", 1, {.open_balance = 100, .cash_io = 5});
  tagCLIENT_MARGINVALUES_PUSH_RSP push;
  push.OpenBal = 2000;
  push.CashIO = 0;
  push.MarginPercent = 0.5;
  push.Period = 0;
  item->FillFromMarginValuesPush(&push);
  EXPECT_EQ("2,000.00", Narrow(item->GetOpenBalanceStr()));
  // A cash figure of zero shows as "0.00", not as an empty text, and the 5 of the first fill is
  // gone.
  EXPECT_EQ("0.00", Narrow(item->GetCashIOStr()));
  EXPECT_EQ("Overnight", Narrow(item->GetPeriodStr()));
  EXPECT_EQ("50.00%", Narrow(item->GetMarginLevelStr()));

  push.OpenBal = 3000;
  // Nothing is read between this fill and the update below, so the texts of the fill are still to
  // be made when the profit/loss arrives.
  item->FillFromMarginValuesPush(&push);
  item->UpdateTodayPL(100, 40);
  EXPECT_EQ("40.00", Narrow(item->GetTodayProfitLossStr()));
  EXPECT_EQ("3,000.00", Narrow(item->GetOpenBalanceStr()));
  // Open balance 3,000 plus cash movement 0; neither the 100 nor the 40 of the update is part of
  // it.
  EXPECT_EQ("3,000.00", Narrow(item->GetCashBalanceBalanceStr()));
}

TEST(AccountBalanceCollectionTest, ConvertedTotalsAndTheFirstItemOfACurrency) {
  CAccountBalanceCollection collection;
  collection.SetCurrencyCount(2);
  collection.SetAccountBalanceItem(Item(u"HKD", 1, {.open_balance = 100}));
  // The return value is the number of items held. A second HKD item leaves it at 1 and the first
  // one stays in place, so the 999 does not enter the total.
  EXPECT_EQ(1, collection.SetAccountBalanceItem(Item(u"HKD", 1, {.open_balance = 999})));
  EXPECT_EQ(2, collection.SetAccountBalanceItem(Item(u"USD", 7.8, {.open_balance = 10})));
  // 100 * 1 + 10 * 7.8 = 178.
  EXPECT_EQ("178.00", Narrow(collection.GetTotalOpenBalanceStr()));
  EXPECT_DOUBLE_EQ(178, collection.GetTotalOpenBalance());
  // The list starts with one entry to show that GetCurrencyList does not clear it: 1 + 2 = 3.
  std::vector<CStringW> currencies{u"EUR"};
  collection.GetCurrencyList(currencies);
  EXPECT_EQ(3u, currencies.size()) << "appended";
}

TEST(AccountBalanceCollectionTest, AMissingOrZeroRateLeavesTheConvertedTotalsEmpty) {
  // Both ways of having no usable rate: 0 is set explicitly, while -1 merely labels the pass in
  // which the setter is not called.
  for (double rate : {0.0, -1.0}) {
    CAccountBalanceCollection collection;
    collection.SetCurrencyCount(2);
    collection.SetAccountBalanceItem(Item(u"HKD", 1, {.open_balance = 100}));
    auto item = Item(u"USD", 0, {.open_balance = 10});
    if (rate == 0) item->SetCurrencyRate(0);  // -1: never set
    item->SetDelta(3);
    collection.SetAccountBalanceItem(item);
    EXPECT_EQ("", Narrow(collection.GetTotalOpenBalanceStr())) << rate;
    EXPECT_EQ("", Narrow(collection.GetTotalCashIOStr()));
    // The HKD item has no delta, so the sum is the 3 of the USD item, given even though that item
    // has no rate.
    EXPECT_EQ("3.00", Narrow(collection.GetDeltaStr())) << "the delta is not converted";
  }
}

TEST(AccountBalanceCollectionTest, MaximumMarginAndMarginPercents) {
  CAccountBalanceCollection global;
  // Margin type 2 gives a zero amount in USD even with no item, whereas the default type below
  // takes its text from the first item.
  global.SetMarginType(2);
  global.CalcTotalValue();
  EXPECT_EQ("0.00(USD)", Narrow(global.GetMaxMarginStr()));
  CAccountBalanceCollection futures;
  futures.CalcTotalValue();
  EXPECT_EQ("", Narrow(futures.GetMaxMarginStr())) << "no first item: kept";

  CAccountBalanceCollection stock;
  stock.SetMarginType(1);
  stock.SetAccountBalanceItem(
      Item(u"HKD", 1, {.open_balance = 200, .cash_io = 100, .client_margin = 1000, .transaction_amount = 50},
           korvane_common::MARGIN_STOCK_OPTIONS_HKD));
  // For margin type 1 the cash movement and the transaction amount count too: (200 + 100 + 50) /
  // 1000 = 35%.
  EXPECT_EQ("35.00%", Narrow(stock.GetTotalMarginPercentStr()));

  CAccountBalanceCollection equity;
  equity.SetMarginType(0);
  equity.SetAccountBalanceItem(Item(u"HKD", 1, {.open_balance = 250, .client_margin = 1000}));
  // 250 / 1000 = 25%.
  EXPECT_EQ("25.00%", Narrow(equity.GetTotalMarginPercentStr()));

  CAccountBalanceCollection no_margin;
  no_margin.SetAccountBalanceItem(Item(u"HKD", 1, {.open_balance = 250, .client_margin = 0}));
  // Without client margin there is no divisor, so the text stays empty.
  EXPECT_EQ("", Narrow(no_margin.GetTotalMarginPercentStr()));
  // Reset does not go back to the empty texts of a new collection: it writes "0.00" and "0%" and
  // drops the items.
  no_margin.Reset();
  EXPECT_EQ("0.00", Narrow(no_margin.GetTotalMarginPercentStr()));
  EXPECT_EQ("0%", Narrow(no_margin.GetMarginLevelStr()));
  EXPECT_EQ(0, no_margin.GetItemCount());
  EXPECT_FALSE(no_margin.IsNAVReady());
}

TEST(AccountBalanceDataTest, DefaultsAndTexts) {
  CAccountBalanceData data;
  EXPECT_EQ("0.80", Narrow(data.GetMarginLevelStr()));
  EXPECT_EQ("80%", Narrow(data.GetMarginLevelPercentStr()));
  EXPECT_EQ("STD", Narrow(data.GetControlLevelStr()));
  EXPECT_EQ("0.00", Narrow(data.GetBuyingPowerStr()));
  EXPECT_EQ(0, data.IsProfitOrLoss());
  // The sign is taken from the number and not from its text: -0.001 counts as a loss although it
  // shows as "0.00", without a minus.
  data.m_dProfitLoss = -0.001;
  EXPECT_EQ(-1, data.IsProfitOrLoss());
  EXPECT_EQ("0.00", Narrow(data.GetProfitLossStr()));
  // A null record is ignored by both setters and leaves the data marked as not filled.
  data.SetData(nullptr);
  data.SetDataNHK(nullptr);
  EXPECT_FALSE(data.m_bFilled);
  EXPECT_EQ("Global Futures", Narrow(data.FormatAccountType(korvane_common::MARGIN_GLOBAL_FUTURES_OR_USD)));
  EXPECT_EQ("", Narrow(data.FormatAccountType(static_cast<korvane_common::MarginAccountTypeType>(5))));
}

}  // namespace
