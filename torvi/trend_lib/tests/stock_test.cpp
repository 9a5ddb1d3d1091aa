/*
 * Checks the stock object that holds a record, its bar arrays, its rights data and its base text,
 * and how these are loaded, rebuilt and merged. PrepareData asks the data source or the main stock
 * container only for what is lacking, and ExtractKData builds week and month bars from the day
 * bars. Without a source the loads give 0, while arrays and text can still be filled directly, as
 * several tests do. Setting a different code empties the object, so it must come before the data.
 */
#include "trend_lib/data/stock.h"

#include <gtest/gtest.h>

#include "bars_for_testing.h"
#include "facade_fixtures.h"
#include "globals_for_testing.h"

namespace {

using trend_test::At;
using trend_test::DaysFrom;
using trend_test::FacadeForTesting;
using trend_test::FixtureStore;
using trend_test::FlatDay;

// Compares addresses, so each number must lead to the very array its getter returns. A number
// without an array of its own, such as 42, falls back to the day bars instead of failing.
TEST(StockTest, EachKTypeHasItsArray) {
  CStock stock;
  struct Case {
    int asked;
    CKData* expected;
  } cases[] = {
      {0, &stock.GetKDataDay()},   {7, &stock.GetKDataDay()},   {23, &stock.GetKDataMin10()},
      {1, &stock.GetKDataMin1()},  {2, &stock.GetKDataMin3()},  {3, &stock.GetKDataMin5()},
      {4, &stock.GetKDataMin15()}, {5, &stock.GetKDataMin30()}, {6, &stock.GetKDataMin60()},
      {8, &stock.GetKDataWeek()},  {9, &stock.GetKDataMonth()}, {42, &stock.GetKDataDay()},
  };
  for (const Case& c : cases) EXPECT_EQ(&stock.GetKData(c.asked), c.expected) << c.asked;
  EXPECT_EQ(stock.GetKDataMin10().GetKType(), CKData::ktypeMin10);
  EXPECT_EQ(stock.GetKDataMonth().GetKType(), CKData::ktypeMonth);
  // Spoils the type of the week array on purpose: Clear has to restore the types as well as drop
  // the bars.
  stock.GetKDataWeek().SetKType(CKData::ktypeDay);
  stock.Clear();
  EXPECT_EQ(stock.GetKDataWeek().GetKType(), CKData::ktypeWeek);
}

TEST(StockTest, WeeksAreRebuiltWhenTheyLagTheDays) {
  CStock stock;
  // 100 weekdays from Monday 2005-06-06: twenty whole weeks.
  stock.GetKDataDay() = DaysFrom(At(2005, 6, 6), 100);
  stock.GetKDataDay().SetKType(CKData::ktypeDay);
  const DWORD lastDay = stock.GetKDataDay()[99].date;
  // Plants week bars with a close of 99 to tell kept from rebuilt. Both rounds end on the last
  // day, so only the count differs: 20 * 5 covers the 100 days, 19 * 5 = 95 does not.
  for (int weeks : {20, 19}) {
    CKData& week = stock.GetKDataWeek();
    week.RemoveAll();
    for (int i = 0; i < weeks; ++i) week.Add(FlatDay(i + 1 == weeks ? lastDay : 20050601 + i, 99));
    const int size = stock.ExtractKData(CKData::ktypeWeek);
    if (weeks == 20) {
      EXPECT_EQ(size, 20);
      EXPECT_EQ(week[0].close, 99);  // kept: 20 x 5 >= 100
    } else {
      EXPECT_EQ(size, 20);
      EXPECT_EQ(week[0].close, 10);  // rebuilt from the days
      EXPECT_EQ(week[0].date, 20050606u);
    }
  }
  // Built weeks carry each week's first day: one more day in the last week makes them stale.
  stock.GetKDataDay().Add(FlatDay(lastDay + 3, 12));  // the Monday after
  // The last day is Friday 21 October, so adding 3 to the date number gives Monday the 24th
  // without crossing a month. That opens week 21, while the days still span five months, June to
  // October.
  EXPECT_EQ(stock.ExtractKData(CKData::ktypeWeek), 21);
  EXPECT_EQ(stock.ExtractKData(CKData::ktypeMonth), 5);
  // Minute bars cannot be built from days, so these arrays stay empty.
  EXPECT_EQ(stock.ExtractKData(CKData::ktypeMin5), 0);
  EXPECT_EQ(stock.ExtractKData(CKData::ktypeMin10), 0);
}

TEST(StockTest, PreparesDataFromItsSourceOnlyWhenNeeded) {
  // Declared before the stock that gets its address, so it is destroyed after it.
  FacadeForTesting db;
  FixtureStore* store = db.SetMain(new FixtureStore);
  store->days.Add(FlatDay(20050601));
  store->days.Add(FlatDay(20050602));
  store->reports = 4;
  CStock stock(&db, TRV_MARKET_SHSE, u"600000");
  EXPECT_EQ(stock.PrepareData(CStock::dataK, CKData::ktypeDay), 2);
  EXPECT_EQ(stock.PrepareData(CStock::dataK, CKData::ktypeDay), 2);
  // Two calls left a single request in the store: the second one found the bars already present.
  EXPECT_EQ(store->asked, std::vector<std::string>{"kdata"});
  // With TRUE passed the result is still 2, so loading again replaces the bars and does not append
  // them.
  EXPECT_EQ(stock.PrepareData(CStock::dataK, CKData::ktypeDay, TRUE), 2);
  EXPECT_EQ(stock.PrepareData(CStock::dataK, CKData::ktypeMin10), 0);
  EXPECT_EQ(stock.PrepareData(CStock::dataReport), 4);
  EXPECT_EQ(stock.PrepareData(6), 0);
  EXPECT_EQ(stock.StoreKData(), 7);
  // A stock without a source reports 0 for loading and for storing, so callers need no check of
  // their own.
  CStock detached(nullptr, TRV_MARKET_SHSE, u"600000");
  EXPECT_EQ(detached.PrepareData(CStock::dataK, CKData::ktypeDay), 0);
  EXPECT_EQ(detached.StoreDRData(), 0);
}

TEST(StockTest, InformationComesFromTheStockContainer) {
  FacadeForTesting db;
  db.SetMain(new FixtureStore);
  CStock stock(&db, TRV_MARKET_SHSE, u"600000");
  // The source is present, but without a main container there is no record to copy, hence 0.
  EXPECT_EQ(stock.PrepareData(CStock::dataInfo), 0);

  trend_test::MainContainerForTesting main;
  main.Add(trend_test::StockOf(TRV_MARKET_SHSE, u"600000", CStockInfo::typeshA, u"浦发银行"));
  EXPECT_EQ(stock.PrepareData(CStock::dataInfo), 1);
  EXPECT_EQ(CTrvString(stock.GetStockInfo().GetStockName()), u"浦发银行");
  // Empties the name so that the next check proves that dataBase fetches the record again, too.
  stock.GetStockInfo().SetStockName(u"");
  EXPECT_EQ(stock.PrepareData(CStock::dataBase), 1);
  EXPECT_EQ(CTrvString(stock.GetStockInfo().GetStockName()), u"浦发银行");
}

TEST(StockTest, BaseTextIsBoundedAndSummarised) {
  CStock stock(nullptr, TRV_MARKET_SHSE, u"600000");
  ASSERT_TRUE(stock.AllocBaseTextMem(3));
  // Copies three characters and no terminator. That the text later reads as exactly "old" shows
  // that AllocBaseTextMem provides the terminating zero.
  std::copy_n(u"old", 3, const_cast<LPWSTR>(stock.GetBaseTextPtr()));
  // 2097153 is one more than 2 to the power of 21. The refusal must leave the earlier text and its
  // length untouched.
  EXPECT_FALSE(stock.AllocBaseTextMem(2097153));
  EXPECT_EQ(stock.GetBaseTextLength(), 3);
  EXPECT_EQ(CTrvString(stock.GetBaseTextPtr()), u"old");

  stock.GetStockInfo().SetStockName(u"浦发银行");
  const int length = stock.PrepareBaseInfo();
  // A line "<title with its days>: \t<text>\r\n" for each of the columns 1-79, two line
  // breaks, then the old text.
  const CTrvString text(stock.GetBaseTextPtr());
  EXPECT_EQ(length, text.GetLength());
  const CTrvString first(u"代码: \t600000\r\n名称: \t浦发银行\r\n日期: \t-\r\n");
  const CTrvString last(u"\r\n省份: \t-\r\n\r\n\r\nold");
  EXPECT_EQ(text.Left(first.GetLength()), first);
  EXPECT_EQ(text.Right(last.GetLength()), last);
  EXPECT_GE(text.Find(u"\r\n涨跌-1日: \t-\r\n"), 0);
  EXPECT_GE(text.Find(u"\r\n换手率%-5日: \t-\r\n"), 0);
  EXPECT_GE(text.Find(u"\r\n年平均收益率%-720日: \t-\r\n"), 0);
  int lines = 0;
  // Counts the separator that stands once in each line. Moving on by one from each hit is enough,
  // as the separator cannot overlap itself, and "old" does not contain it.
  for (int at = text.Find(u": \t"); at >= 0; at = text.Find(u": \t", at + 1)) ++lines;
  EXPECT_EQ(lines, 79);
}

TEST(StockTest, TakesDataOverFromAnotherStock) {
  CStock stock(nullptr, TRV_MARKET_SHSE, u"600000");
  CStock other(nullptr, TRV_MARKET_SHSE, u"600000");
  // The source has no text yet, so nothing is taken over; after its allocation the merge returns
  // the new length.
  EXPECT_EQ(stock.MergeBaseText(other), 0);
  other.AllocBaseTextMem(2);
  EXPECT_EQ(stock.MergeBaseText(other), 2);
  EXPECT_EQ(stock.GetBaseTextLength(), 2);

  other.GetKDataMin5().Add(trend_test::MinuteBar(At(2005, 6, 30, 10, 0), 1, 1, 1, 1));
  other.GetKDataMin1().Add(trend_test::MinuteBar(At(2005, 6, 30, 10, 0), 1, 1, 1, 1));
  EXPECT_EQ(stock.MergeKData(other, CKData::ktypeMin5), 1);
  // Both arrays of the other stock hold one bar, but one-minute bars are not merged, so the result
  // is 0.
  EXPECT_EQ(stock.MergeKData(other, CKData::ktypeMin1), 0);

  drdata_t dr{};
  other.GetDRData().Add(dr);
  EXPECT_EQ(stock.MergeDRData(other), 1);
  other.GetDRData().RemoveAll();
  // Merging from an empty array keeps what is there; the result is the size afterwards, not the
  // number of items added.
  EXPECT_EQ(stock.MergeDRData(other), 1);

  // Another code clears everything; the same code keeps it.
  stock.SetStockCode(TRV_MARKET_CHNA, u"600000");
  // Only the market differs in this call, so the data stays. The next call changes the code, and
  // the rights data and the text go with it.
  EXPECT_EQ(stock.GetDRData().GetSize(), 1);
  stock.SetStockCode(TRV_MARKET_SHSE, u"600001");
  EXPECT_EQ(stock.GetDRData().GetSize(), 0);
  EXPECT_EQ(stock.GetBaseTextPtr(), nullptr);
  EXPECT_FALSE(stock.SetStockInfo(nullptr));
  EXPECT_TRUE(stock.SetStockInfo(&other.GetStockInfo()));
  EXPECT_EQ(CTrvString(stock.GetStockCode()), u"600000");
}

// Scales the figures of a partial year to a full one: type 1 counts four times, type 2 twice. Type
// 3 is compared exactly with 1.333333, so computing 4.0 / 3 would fail here. Type 0 leaves the
// figures unscaled.
TEST(StockTest, ReportFactors) {
  EXPECT_EQ(CStock::GetReportFactor(1), 4.0);
  EXPECT_EQ(CStock::GetReportFactor(2), 2.0);
  EXPECT_EQ(CStock::GetReportFactor(3), 1.333333);
  EXPECT_EQ(CStock::GetReportFactor(4), 1.0);
  EXPECT_EQ(CStock::GetReportFactor(0), 1.0);
}

}  // namespace
