/*
 * Checks how a live report becomes a minute record, a day bar, the stored information of one stock
 * and an entry of a stock container, and how day bars and minutes are brought into that container.
 * The report tests build their input with ReportOf and change only the fields in question. Some
 * tests set process-wide state, namely the clock, the cache days or the current database, before
 * the call that reads it. Cache days and database are put back by hand at the end of their tests.
 */
#include "trend_lib/store/report_convert.h"

#include <cstring>

#include <gtest/gtest.h>

#include "bars_for_testing.h"
#include "base/trv_calendar.h"
#include "facade_fixtures.h"
#include "globals_for_testing.h"
#include "trend_lib/data/stock_container.h"

namespace {

using trend_test::At;
using trend_test::DaysFrom;
using trend_test::FacadeForTesting;
using trend_test::FixtureStore;
using trend_test::MainContainerForTesting;
using trend_test::StockOf;
using trend_test::Utf8;

// Starts from all zeros, which ends the code and leaves the name empty. copy_n checks no bounds,
// so the code must fit r.code with room for its end. High and low lie 0.5 from the price, and the
// five levels step by 0.01 with volumes of 100 to 500 to buy and 200 to 1000 to sell.
report_t ReportOf(DWORD market, const char16_t* code, LONG time, float price) {
  report_t r;
  std::memset(&r, 0, sizeof(r));
  r.market = market;
  std::copy_n(code, std::char_traits<char16_t>::length(code), r.code);
  r.time = time;
  r.last_close = 9.5f;
  r.open = 9.8f;
  r.high = price + 0.5f;
  r.low = price - 0.5f;
  r.price = price;
  r.volume = 1000;
  r.amount = 10000;
  for (int i = 0; i < 5; ++i) {
    r.buy_price[i] = price - 0.01f * (i + 1);
    r.buy_volume[i] = 100.0f * (i + 1);
    r.sell_price[i] = price + 0.01f * (i + 1);
    r.sell_volume[i] = 200.0f * (i + 1);
  }
  return r;
}

TEST(ReportConversion, MinuteRecordsTakeTheNextWholeMinute) {
  struct Case {
    LONG time;
    LONG expected;
  };
  const LONG minute = At(2026, 3, 3, 9, 31);
  // Seconds round up: 09:31:00 stays, while 09:31:01 and 09:31:59 both become 09:32:00.
  const Case cases[] = {{minute, minute}, {minute + 1, minute + 60}, {minute + 59, minute + 60}};
  for (const Case& c : cases) {
    report_t r = ReportOf(TRV_MARKET_SHSE, u"600000XYZ", c.time, 10);
    minute_t m;
    // Filled with a pattern so that a field the conversion leaves unset shows, as does a code left
    // without its end.
    std::memset(&m, 0xAB, sizeof(m));
    ASSERT_TRUE(convert_REPORT_to_MINUTE(&r, &m));
    EXPECT_EQ(m.time, c.expected) << c.time - minute;
    EXPECT_EQ(m.type, 1u);
    EXPECT_EQ(m.market, TRV_MARKET_SHSE);
    EXPECT_EQ(Utf8(CTrvString(m.code)), "600000X");  // cut to seven units
    EXPECT_FLOAT_EQ(m.price, 10);
    EXPECT_FLOAT_EQ(m.high, 10.5f);
    EXPECT_FLOAT_EQ(m.volume, 1000);
  }
  report_t r = ReportOf(TRV_MARKET_SHSE, u"600000", minute, 10);
  minute_t m;
  EXPECT_FALSE(convert_REPORT_to_MINUTE(nullptr, &m));
  EXPECT_FALSE(convert_REPORT_to_MINUTE(&r, nullptr));
}

TEST(ReportConversion, DayBarsOfReportsWithAndWithoutTime) {
  const trend_test::ClockForTesting clock(At(2026, 3, 3, 14, 0));
  struct Case {
    LONG time;
    DWORD date;
  };
  // A report without a time, 0 or -1, takes its date from the clock, 3 March, while the bar keeps
  // the raw time. The first case is dated the day before, so its date can only come from the
  // report.
  const Case cases[] = {{At(2026, 3, 2, 10, 0), 20260302u}, {0, 20260303u}, {-1, 20260303u}};
  for (const Case& c : cases) {
    report_t r = ReportOf(TRV_MARKET_SZSE, u"000001", c.time, 12);
    kdata_t k;
    ASSERT_TRUE(UpdateKDATAByREPORT(k, &r));
    EXPECT_EQ(k.date, c.date);
    EXPECT_EQ(k.time, c.time);
    EXPECT_FLOAT_EQ(k.close, 12);
    EXPECT_FLOAT_EQ(k.open, 9.8f);
    EXPECT_FLOAT_EQ(k.amount, 10000);
  }
  kdata_t k;
  EXPECT_FALSE(UpdateKDATAByREPORT(k, nullptr));
}

TEST(ReportConversion, StockInformationFollowsTheReportsOfADay) {
  CStockInfo info;
  report_t first = ReportOf(TRV_MARKET_SZSE, u"000001", At(2026, 3, 3, 9, 31), 10);
  std::copy_n(u"平安", 2, first.name);
  ASSERT_TRUE(UpdateStockInfoByREPORT(info, &first));
  EXPECT_EQ(Utf8(CTrvString(info.GetStockCode())), "000001");
  EXPECT_EQ(Utf8(CTrvString(info.GetStockName())), "平安");
  EXPECT_EQ(info.m_kdata.GetSize(), 1);
  EXPECT_FLOAT_EQ(info.m_fLast, 9.5f);
  // The fifth sell level, 200 * 5, shows that the queues are copied to their end.
  EXPECT_FLOAT_EQ(info.m_fSellVolume[4], 1000);

  // The same day replaces the bar; a last close of 0 keeps the stored one.
  report_t later = ReportOf(TRV_MARKET_SZSE, u"000001", At(2026, 3, 3, 14, 0), 11);
  later.last_close = 0;
  ASSERT_TRUE(UpdateStockInfoByREPORT(info, &later));
  EXPECT_EQ(info.m_kdata.GetSize(), 1);
  EXPECT_FLOAT_EQ(info.m_kdata[0].close, 11);
  EXPECT_FLOAT_EQ(info.m_fLast, 9.5f);
  EXPECT_FLOAT_EQ(info.m_fClose, 11);
  EXPECT_EQ(Utf8(CTrvString(info.GetStockName())), "平安");  // an empty name keeps it

  // The next day appends.
  report_t next = ReportOf(TRV_MARKET_SZSE, u"000001", At(2026, 3, 4, 9, 30), 12);
  ASSERT_TRUE(UpdateStockInfoByREPORT(info, &next));
  ASSERT_EQ(info.m_kdata.GetSize(), 2);
  // The date decides between replacing and appending: 14:00 on 3 March overwrote the bar, and 4
  // March opens a second one.
  EXPECT_EQ(info.m_kdata[1].date, 20260304u);
  EXPECT_EQ(info.m_datetech, 20260304u);
  // The latest report is kept beside the bars, and it is what a later update hands back as the
  // previous one.
  EXPECT_EQ(info.m_reportLatest.time, next.time);
  EXPECT_FALSE(UpdateStockInfoByREPORT(info, nullptr));
}

// The code is empty, so the type can follow from the market alone: 33 for Shenzhen and 17 for
// Shanghai.
TEST(ReportConversion, TheTypeOfANewStockComesFromItsMarket) {
  struct Case {
    DWORD market;
    LONG type;
  };
  for (const Case c : {Case{TRV_MARKET_SZSE, 33}, Case{TRV_MARKET_SHSE, 17}}) {
    CStockInfo info;
    report_t r = ReportOf(c.market, u"", At(2026, 3, 3, 10, 0), 10);
    ASSERT_TRUE(UpdateStockInfoByREPORT(info, &r));
    EXPECT_EQ(info.GetType(), c.type);
  }
}

TEST(ReportConversion, TheContainerUpdatesAddsOrLeavesAStock) {
  MainContainerForTesting stocks;
  CStockContainer& container = stocks.container();
  stocks.Add(StockOf(TRV_MARKET_SHSE, u"600000", 17));

  report_t previous;
  report_t first = ReportOf(TRV_MARKET_SHSE, u"600000", At(2026, 3, 3, 9, 31), 10);
  ASSERT_TRUE(UpdateStockContainerByREPORT(container, &first, FALSE, &previous));
  // The stock was added without a report, so the first update has none to hand back and gives a
  // time of 0.
  EXPECT_EQ(previous.time, 0);
  report_t second = ReportOf(TRV_MARKET_SHSE, u"600000", At(2026, 3, 3, 9, 32), 11);
  ASSERT_TRUE(UpdateStockContainerByREPORT(container, &second, FALSE, &previous));
  // The last argument receives the report that was replaced, so a caller can compare the old state
  // with the new one.
  EXPECT_EQ(previous.time, first.time);
  EXPECT_FLOAT_EQ(previous.price, 10);

  // An absent code with add clear changes nothing and gives an all-zero previous report.
  report_t absent = ReportOf(TRV_MARKET_SHSE, u"600001", At(2026, 3, 3, 9, 32), 5);
  // The pattern makes sure that the zeros found afterwards were written by the call, which
  // succeeds although nothing was added.
  std::memset(&previous, 0x5A, sizeof(previous));
  ASSERT_TRUE(UpdateStockContainerByREPORT(container, &absent, FALSE, &previous));
  EXPECT_EQ(container.GetSize(), 1);
  const report_t zero{};
  EXPECT_EQ(std::memcmp(&previous, &zero, sizeof(zero)), 0);

  // With add set the same report creates the stock. A caller with no use for the previous report
  // may pass null.
  ASSERT_TRUE(UpdateStockContainerByREPORT(container, &absent, TRUE, nullptr));
  ASSERT_EQ(container.GetSize(), 2);
  CStockInfo added;
  ASSERT_TRUE(container.GetStockInfo(u"600001", &added, nullptr));
  EXPECT_FLOAT_EQ(added.m_fClose, 5);
  EXPECT_FALSE(UpdateStockContainerByREPORT(container, nullptr, TRUE, nullptr));
}

TEST(ReportConversion, DayBarsMergeIntoTheContainerUpToTheCacheDays) {
  MainContainerForTesting stocks;
  CStockContainer& container = stocks.container();
  stocks.Add(StockOf(TRV_MARKET_SHSE, u"600000", 17));
  // The cache days belong to the shared profile, so the old value is kept for the end of the test.
  const UINT savedDays = AfxGetProfile().GetCacheDays();
  AfxGetProfile().SetCacheDays(10);

  CKData weeks = DaysFrom(At(2026, 1, 5), 20);
  weeks.SetKType(CKData::ktypeWeek);
  // Week bars are passed over without an error: the result is true, and the stock still has no
  // bars.
  EXPECT_TRUE(UpdateStockContainerByKData(container, u"600000", weeks));
  CStockInfo info;
  ASSERT_TRUE(container.GetStockInfo(u"600000", &info, nullptr));
  EXPECT_EQ(info.m_kdata.GetSize(), 0);

  CKData days = DaysFrom(At(2026, 1, 5), 20);
  // Only the last bar carries the extra values, so finding them on the stock shows that they were
  // taken from the newest day.
  days[19].extra1 = 7;
  days[19].extra2 = 8;
  EXPECT_TRUE(UpdateStockContainerByKData(container, u"600000", days));
  EXPECT_TRUE(UpdateStockContainerByKData(container, u"600009", days));  // not there: nothing
  ASSERT_TRUE(container.GetStockInfo(u"600000", &info, nullptr));
  ASSERT_EQ(info.m_kdata.GetSize(), 10);
  // Twenty days against a limit of ten keep the newest ones, so days[10] becomes the first.
  EXPECT_EQ(info.m_kdata[0].date, days[10].date);
  EXPECT_EQ(info.m_dwExtra1, 7u);
  EXPECT_EQ(info.m_dwExtra2, 8u);
  AfxGetProfile().SetCacheDays(savedDays);
}

// Serves every stock the same minute records, one a minute from 09:30.
class MinuteStore : public FixtureStore {
 public:
  // Puts the records straight into the stock's own minute array and returns their number: i runs
  // from 0 to 30, which makes 31 with the last at 10:00.
  int LoadMinute(CStock* stock) override {
    for (int i = 0; i <= 30; ++i) {
      minute_t m{};
      m.type = 1;
      m.time = At(2026, 3, 3, 9, 30) + 60 * i;
      m.price = 10;
      m.volume = 100.0f * (i + 1);
      stock->GetMinute().Add(m);
    }
    return 31;
  }
};

TEST(ReportConversion, RefreshingTheMinutesKeepsTheRecentOnes) {
  const trend_test::ClockForTesting clock(At(2026, 3, 3, 10, 0));
  FacadeForTesting db;
  db.SetMain(new MinuteStore);
  // The refresh reaches the minutes through the current database, so it has to be set before the
  // first call.
  AfxSetDB(&db);
  MainContainerForTesting stocks;
  stocks.Add(StockOf(TRV_MARKET_SHSE, u"600000", 17));
  stocks.Add(StockOf(TRV_MARKET_SHSE, u"600001", 17));
  stocks.Add(StockOf(TRV_MARKET_SZSE, u"000001", 33));

  struct Case {
    int maxAge;
    int kept;
  };
  // 10:00 is the latest trading moment: ten minutes back keeps 09:51 to 10:00.
  for (const Case c : {Case{600, 10}, Case{-1, 31}}) {
    // Two stocks have type 17; the Shenzhen one has type 33 and must stay without minutes. The
    // second pass finds 31 records after the first kept 10, so a refresh loads anew and does not
    // just trim what is there. An age of -1 sets no limit.
    EXPECT_EQ(AfxRefreshStockContainerMinute(stocks.container(), 17, c.maxAge), 2) << c.maxAge;
    CStockInfo info;
    ASSERT_TRUE(stocks.container().GetStockInfo(u"600001", &info, nullptr));
    ASSERT_EQ(info.m_minute.GetSize(), c.kept) << c.maxAge;
    EXPECT_EQ(info.m_minute[c.kept - 1].time, At(2026, 3, 3, 10, 0));
    ASSERT_TRUE(stocks.container().GetStockInfo(u"000001", &info, nullptr));
    EXPECT_EQ(info.m_minute.GetSize(), 0);
  }
  // db is local to this test, so the global pointer must be cleared before it goes out of scope.
  AfxSetDB(nullptr);
}

}  // namespace
