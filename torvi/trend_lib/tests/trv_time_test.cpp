/*
 * Tests the library's time class: calendar fields in UTC+8, decimal stock times, the time of the
 * next bar and sums over trading hours. Each test runs under two machine time zones, which SetUp
 * puts in place and which must not alter a result. Tests that depend on the present fix the
 * current time first, and TearDown clears it so that the next test does not inherit it. Many
 * expected values come from At, so the first test ties that conversion to a known number of
 * seconds.
 */
#include "trend_lib/base/trv_time.h"

#include <gtest/gtest.h>

#include <stdlib.h>
#include <time.h>

#include "base/trv_calendar.h"
#include "trend_test_support.h"

namespace {

// Every case runs once with the machine in UTC and once in New York: the library's calendar is
// UTC+8 whatever the machine says.
class TrvTimeTest : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    setenv("TZ", GetParam(), 1);
    // The C library has to reread TZ after the change, otherwise the zone set before could stay in
    // force.
    tzset();
  }
  void TearDown() override { trv::SetNowForTesting(0); }

  // The UTC+8 wall-clock time as seconds since 1970.
  static LONG At(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    // Suits just fields that have a time in range; for others the constructor gives the current
    // time.
    return CTrvTime(year, month, day, hour, minute, second).GetTime();
  }
};

INSTANTIATE_TEST_SUITE_P(Zones, TrvTimeTest, ::testing::Values("UTC", "America/New_York"));

TEST_P(TrvTimeTest, CalendarFieldsAreUtcPlusEight) {
  // 2005-06-30 14:35 in UTC+8 is 06:35 UTC.
  const CTrvTime t(2005, 6, 30, 14, 35, 10);
  EXPECT_EQ(t.GetTime(), 1120113310);
  EXPECT_EQ(t.GetYear(), 2005);
  EXPECT_EQ(t.GetMonth(), 6);
  EXPECT_EQ(t.GetDay(), 30);
  EXPECT_EQ(t.GetHour(), 14);
  EXPECT_EQ(t.GetMinute(), 35);
  EXPECT_EQ(t.GetSecond(), 10);
  // Days count from Sunday as 1, one more than in std::tm.
  EXPECT_EQ(t.GetDayOfWeek(), 5);  // a Thursday
  std::tm gmt;
  ASSERT_NE(t.GetGmtTm(&gmt), nullptr);
  // The UTC fields lie eight hours earlier: 14 - 8 = 6.
  EXPECT_EQ(gmt.tm_hour, 6);
  EXPECT_EQ(t.Format(u"%Y-%m-%d %H:%M:%S"), u"2005-06-30 14:35:10");
  EXPECT_EQ(t.FormatGmt("%H:%M"), u"06:35");
  EXPECT_EQ(t.Format(u"日期%d"), u"日期30");
  // A negative time formats as an empty string.
  EXPECT_TRUE(CTrvTime(-5).Format(u"%Y").IsEmpty());

  // The third field is the weekday. It says Sunday for a Thursday, and the result shows that it is
  // ignored, like the 999 milliseconds.
  SYSTEMTIME st{2005, 6, 0, 30, 14, 35, 10, 999};
  EXPECT_EQ(CTrvTime(st).GetTime(), t.GetTime());
  st.wYear = 1899;
  // A system time of 1899 gives 0, not the current time.
  EXPECT_EQ(CTrvTime(st).GetTime(), 0);
  // DOS date 2005-06-30, time 14:35:10.
  EXPECT_EQ(
      CTrvTime(static_cast<WORD>((25 << 9) | (6 << 5) | 30), static_cast<WORD>((14 << 11) | (35 << 5) | 5)).GetTime(),
      t.GetTime());
  // A file time counts steps of 100 nanoseconds from 1601, which lies 11644473600 seconds before
  // 1970.
  const ULONGLONG ticks = (ULONGLONG{1120113310} + 11644473600ull) * 10000000ull;
  const FILETIME ft{static_cast<DWORD>(ticks), static_cast<DWORD>(ticks >> 32)};
  EXPECT_EQ(CTrvTime(ft).GetTime(), t.GetTime());
}

TEST_P(TrvTimeTest, FieldsWithoutATimeGiveTheCurrentTime) {
  trv::SetNowForTesting(1234567);
  EXPECT_EQ(CTrvTime(1969, 12, 31, 0, 0, 0).GetTime(), 1234567);
  // 2040 lies beyond January 2038, where a signed 32-bit count of seconds ends.
  EXPECT_EQ(CTrvTime(2040, 1, 1, 0, 0, 0).GetTime(), 1234567);
  // Out-of-range fields carry over.
  EXPECT_EQ(CTrvTime(2005, 2, 31, 0, 0, 0).GetTime(), At(2005, 3, 3));
}

TEST_P(TrvTimeTest, StockTimesConvertBothWays) {
  // Two decimal digits each for the year since 1990, month, day, hour and minute: 15, 06, 30, 14,
  // 35. The 59 seconds are dropped.
  EXPECT_EQ(CTrvTime(At(2005, 6, 30, 14, 35, 59)).ToStockTimeMin(), 1506301435u);
  EXPECT_EQ(CTrvTime(At(1990, 1, 1)).ToStockTimeMin(), 1010000u);
  EXPECT_EQ(CTrvTime(At(2005, 6, 30, 14, 35)).ToStockTimeDay(), 20050630u);
  EXPECT_EQ(CTrvTime(0).ToStockTimeDay(), 0u);
  // Negative times give the all-ones value as a mark for no time, while 0 stays 0.
  EXPECT_EQ(CTrvTime(-5).ToStockTimeDay(), 0xFFFFFFFFu);
  EXPECT_EQ(CTrvTime(-1).ToStockTimeMin(), 0xFFFFFFFFu);
  EXPECT_EQ(CTrvTime(At(2005, 6, 30)).ToStockTime(TRUE), 20050630u);

  CTrvTime t;
  ASSERT_TRUE(t.FromStockTimeMin(1506301435));
  EXPECT_EQ(t.GetTime(), At(2005, 6, 30, 14, 35));
  // The second argument replaces the year held in the number, 2005.
  ASSERT_TRUE(t.FromStockTimeMin(1506301435, 2004));
  EXPECT_EQ(t.GetTime(), At(2004, 6, 30, 14, 35));
  ASSERT_TRUE(t.FromStockTime(20050630, TRUE));
  EXPECT_EQ(t.ToStockTimeDay(), 20050630u);

  const LONG before = t.GetTime();
  for (DWORD bad : {20050632u, 18991231u, 20050600u}) EXPECT_FALSE(t.FromStockTimeDay(bad)) << bad;
  // Month 0, month 13 and day 32 in turn; a refused value leaves the object as it was.
  for (DWORD bad : {1500301435u, 1513301435u, 1506321435u}) EXPECT_FALSE(t.FromStockTimeMin(bad)) << bad;
  EXPECT_EQ(t.GetTime(), before);
  // Month 0 is carried back into December as the calendar conversion does.
  ASSERT_TRUE(t.FromStockTimeDay(20050015));
  EXPECT_EQ(t.ToStockTimeDay(), 20041215u);
}

TEST_P(TrvTimeTest, NextRecordTimeOfEachKType) {
  struct Case {
    // Packed to the minute for types 3 to 6, otherwise a date as year, month and day.
    DWORD from;
    int kType;
    DWORD next;
  } cases[] =
      {
          {1506301125, 3, 1506301300},                               // 5 minutes: 11:25 to 13:00
          {1506301455, 3, 1507010930},                               // 14:55 to 09:30 next calendar day
          {1506301400, 3, 1506301405}, {1506301115, 4, 1506301300},  // 15 minutes
          {1506301445, 4, 1507010930}, {1506301100, 5, 1506301300},  // 30 minutes
          {1506301430, 5, 1507010930}, {1506301030, 6, 1506301300},  // 60 minutes
          {1506301400, 6, 1507010930}, {1506301000, 6, 1506301100},
          {1507011455, 3, 1507020930},  // a Friday's last bar is followed by Saturday 09:30
          {20050701, 7, 20050704},      // a Friday's next day is the Monday
          {20050630, 7, 20050701},     {20050630, 8, 20050707},
          {20050131, 9, 20050304},  // 31 February becomes 3 March, a Thursday, plus one day
          {20050630, 1, 0xFFFFFFFF},   {20050630, 2, 0xFFFFFFFF},
          {20050630, 10, 0xFFFFFFFF},  {20050632, 7, 0xFFFFFFFF},
      };
  for (const Case& c : cases) {
    // A minute step that arrives at 11:30 moves on to 13:00, and one that arrives at 15:00 to
    // 09:30 of the next day. So 60 minutes from 10:00 give 11:00, but from 10:30 they give 13:00.
    // Types without a next time and invalid dates yield all ones.
    EXPECT_EQ(CTrvTime::GetStockTimeNext(c.from, c.kType), c.next) << c.from << " type " << c.kType;
  }
}

TEST_P(TrvTimeTest, TradingSecondsOfTheDay) {
  struct Case {
    int hour, minute;
    DWORD seconds;
  } cases[] = {{12, 15, 7200}, {14, 0, 10800}, {16, 0, 14400}, {9, 0, 0}, {9, 31, 60}, {15, 0, 14400}};
  for (const Case& c : cases) {
    // Counts the seconds traded so far: the morning gives 7200, the break adds none, and 14:00
    // adds 3600 for 10800. Before the opening it is 0, after the close it stays at 14400.
    EXPECT_EQ(CTrvTime(At(2005, 6, 30, c.hour, c.minute)).ToStockTimeSecOrder(), c.seconds)
        << c.hour << ":" << c.minute;
  }
  EXPECT_EQ(CTrvTime(0).ToStockTimeSecOrder(), 0u);
  EXPECT_EQ(CTrvTime::GetTradeSecondsOfOneDay(), 14400u);

  const CTrvTime day(At(2005, 6, 30, 8, 0));
  // 10800 of 14400 seconds. Another day gives 1, and so does a moment before the opening, where
  // the plain quotient would be 0.
  EXPECT_DOUBLE_EQ(CTrvTime::GetTimeTradeRatioOfOneDay(day, At(2005, 6, 30, 14, 0)), 0.75);
  EXPECT_DOUBLE_EQ(CTrvTime::GetTimeTradeRatioOfOneDay(day, At(2005, 7, 1, 14, 0)), 1.0);
  EXPECT_DOUBLE_EQ(CTrvTime::GetTimeTradeRatioOfOneDay(day, At(2005, 6, 30, 8, 0)), 1.0);
}

TEST_P(TrvTimeTest, TradeOffsetsAndTradingHours) {
  // An hour outside trading, so that a result taken from its date differs from the unchanged time
  // returned for offset 241.
  const LONG t = At(2005, 6, 30, 20, 0);
  EXPECT_EQ(CTrvTime::GetTradeOffsetToTime(0, t), At(2005, 6, 30, 9, 30));
  EXPECT_EQ(CTrvTime::GetTradeOffsetToTime(120, t), At(2005, 6, 30, 11, 30));
  // Minutes count across the break: 120 is the end of the morning and 121 is 13:01, so 13:00
  // itself does not come up.
  EXPECT_EQ(CTrvTime::GetTradeOffsetToTime(121, t), At(2005, 6, 30, 13, 1));
  EXPECT_EQ(CTrvTime::GetTradeOffsetToTime(240, t), At(2005, 6, 30, 15, 0));
  EXPECT_EQ(CTrvTime::GetTradeOffsetToTime(241, t), t);

  // With no margin the window is already open at 09:26.
  EXPECT_TRUE(CTrvTime::InTradeTime(At(2005, 6, 30, 9, 26), 0));
  EXPECT_FALSE(CTrvTime::InTradeTime(At(2005, 6, 30, 12, 0), 0));
  // The second argument widens the window by seconds: 12:58 is 120 before the afternoon starts.
  EXPECT_TRUE(CTrvTime::InTradeTime(At(2005, 6, 30, 12, 58), 120));
  EXPECT_FALSE(CTrvTime::InTradeTime(At(2005, 7, 2, 10, 0), 0));  // a Saturday
}

TEST_P(TrvTimeTest, LatestTradingMoments) {
  struct Case {
    LONG time;
    LONG latest;
  } cases[] = {
      {At(2005, 7, 2, 10, 0), At(2005, 7, 1, 15, 0)},  // Saturday: Friday 15:00
      {At(2005, 7, 3, 10, 0), At(2005, 7, 1, 15, 0)},  // Sunday: Friday 15:00
      {At(2005, 7, 4, 9, 0), At(2005, 7, 3, 15, 0)},   // Monday early: Sunday 15:00
      {At(2005, 6, 30, 12, 10), At(2005, 6, 30, 11, 30)}, {At(2005, 6, 30, 10, 10), At(2005, 6, 30, 10, 10)},
      {At(2005, 6, 30, 16, 10), At(2005, 6, 30, 15, 0)},
  };
  for (const Case& c : cases) EXPECT_EQ(CTrvTime::GetLatestTradeTime(c.time), c.latest);

  trv::SetNowForTesting(At(2005, 6, 30, 12, 10));
  // For today the answer depends on the fixed clock, 12:10, which falls in the break. An earlier
  // day gives its own close, and a time later than the clock gives -1.
  EXPECT_EQ(CTrvTime::GetTimeTradeLatest(At(2005, 6, 30, 9, 30)), At(2005, 6, 30, 11, 30));
  EXPECT_EQ(CTrvTime::GetTimeTradeLatest(At(2005, 6, 29, 9, 30)), At(2005, 6, 29, 15, 0));
  EXPECT_EQ(CTrvTime::GetTimeTradeLatest(At(2005, 6, 30, 13, 0)), -1);
  trv::SetNowForTesting(At(2005, 6, 30, 14, 10));
  // During trading the clock's own time is the latest moment; after the close, below, it is held
  // at 15:00.
  EXPECT_EQ(CTrvTime::GetTimeTradeLatest(At(2005, 6, 30, 9, 30)), At(2005, 6, 30, 14, 10));
  trv::SetNowForTesting(At(2005, 6, 30, 15, 10));
  EXPECT_EQ(CTrvTime::GetTimeTradeLatest(At(2005, 6, 30, 9, 30)), At(2005, 6, 30, 15, 0));
}

TEST_P(TrvTimeTest, SpansSplitAndFormat) {
  // One day, one hour, one minute and one second: 86400 + 3600 + 60 + 1.
  const CTrvTimeSpan span(90061);
  EXPECT_EQ(span.Format(u"%D %H:%M:%S"), u"1 01:01:01");
  // A doubled percent sign gives one, and an unknown letter stays while its percent sign goes.
  EXPECT_EQ(span.Format("%D%%%x"), u"1%x");
  EXPECT_EQ(span.GetDays(), 1);
  // Totals run across the days, 24 + 1, while GetHours gives what is left beyond full days.
  EXPECT_EQ(span.GetTotalHours(), 25);
  EXPECT_EQ(span.GetHours(), 1);
  EXPECT_EQ(span.GetTotalMinutes(), 1501);
  EXPECT_EQ(span.GetMinutes(), 1);
  EXPECT_EQ(span.GetSeconds(), 1);
  EXPECT_EQ(CTrvTimeSpan(1, 1, 1, 1), span);
  EXPECT_EQ(CTrvTime(100) + CTrvTimeSpan(20) - CTrvTime(50), CTrvTimeSpan(70));
  // Formatted text is cut at 127 units, even when it holds no fields.
  EXPECT_EQ(CTrvTimeSpan(0).Format(CTrvString(u'x', 200)).GetLength(), 127);
}

}  // namespace
