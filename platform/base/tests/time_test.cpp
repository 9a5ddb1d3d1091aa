/*
 * Checks the arithmetic and rounding of TimeDelta, the ticks, and the conversions of Time to
 * seconds and calendar fields. Exact values come from fixed instants such as 1700000000, while
 * readings of the real clocks are only compared within bounds. Tests that change the process's
 * time zone or wall clock undo the change before they end, since later tests share it.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "base/time.h"
#include "base/wall_clock_for_testing.h"

namespace base {
namespace {

TEST(TimeDeltaTest, ConversionsAndArithmetic) {
  EXPECT_EQ(TimeDelta::FromSeconds(90), TimeDelta::FromMinutes(1) + TimeDelta::FromSeconds(30));
  EXPECT_EQ(TimeDelta::FromMinutes(120), TimeDelta::FromHours(2));
  EXPECT_EQ(TimeDelta::FromMilliseconds(1500), TimeDelta::FromSecondsD(1.5));
  EXPECT_EQ(TimeDelta::FromMicroseconds(2500), TimeDelta::FromMilliseconds(5) / 2);
  EXPECT_EQ(1500, TimeDelta::FromSecondsD(1.5).InMilliseconds());
  EXPECT_DOUBLE_EQ(1.5, TimeDelta::FromMilliseconds(1500).InSecondsF());
  EXPECT_DOUBLE_EQ(2.5, TimeDelta::FromMicroseconds(2500).InMillisecondsF());
  EXPECT_EQ(1, TimeDelta::FromMilliseconds(1999).InSeconds()) << "truncates";
  EXPECT_EQ(-1, TimeDelta::FromMilliseconds(-1999).InSeconds()) << "towards zero";
  // 150 minutes are 2.5 hours, and the fraction is dropped.
  EXPECT_EQ(2, TimeDelta::FromMinutes(150).InHours());
  EXPECT_EQ(120, TimeDelta::FromHours(2).InMinutes());
  // Dividing by a delta gives a plain count, whereas dividing by a number, as above, gives another
  // delta.
  EXPECT_EQ(3, TimeDelta::FromSeconds(3) / TimeDelta::FromSeconds(1));
  EXPECT_EQ(TimeDelta::FromSeconds(6), 2 * TimeDelta::FromSeconds(3));
  EXPECT_EQ(TimeDelta::FromSeconds(-3), -TimeDelta::FromSeconds(3));
  EXPECT_LT(TimeDelta::FromMilliseconds(999), TimeDelta::FromSeconds(1));
  EXPECT_TRUE(TimeDelta().is_zero());
}

TEST(TimeTicksTest, NowIsMonotonicAndNeverNull) {
  TimeTicks first = TimeTicks::Now();
  TimeTicks second = TimeTicks::Now();
  EXPECT_FALSE(first.is_null());
  EXPECT_GE(second, first);
  EXPECT_TRUE(TimeTicks().is_null());
  TimeTicks later = first + TimeDelta::FromSeconds(5);
  EXPECT_EQ(TimeDelta::FromSeconds(5), later - first);
  EXPECT_EQ(first, later - TimeDelta::FromSeconds(5));
}

TEST(TimeTest, TimeTAndDoubleT) {
  Time t = Time::FromTimeT(1700000000);
  EXPECT_EQ(1700000000, t.ToTimeT());
  EXPECT_DOUBLE_EQ(1700000000.25, (t + TimeDelta::FromMilliseconds(250)).ToDoubleT());
  // The null time and the epoch are the same value, so a real time of exactly 0 cannot be told
  // from an unset one.
  EXPECT_TRUE(Time::FromTimeT(0).is_null());
  // One millisecond before the epoch lies in second -1. Cutting towards zero, as InSeconds does,
  // would give 0 here.
  EXPECT_EQ(-1, (Time::FromTimeT(0) - TimeDelta::FromMilliseconds(1)).ToTimeT()) << "rounds towards the past";
  EXPECT_LT(Time::FromTimeT(1700000000), Time::Now());
}

TEST(TimeTest, UTCExplode) {
  // 2023-11-14 22:13:20.123 UTC, a Tuesday.
  Time t = Time::FromTimeT(1700000000) + TimeDelta::FromMilliseconds(123);
  Time::Exploded e;
  t.UTCExplode(&e);
  EXPECT_EQ(2023, e.year);
  EXPECT_EQ(11, e.month);
  EXPECT_EQ(14, e.day_of_month);
  // Days of the week count from Sunday as 0, which makes Tuesday 2.
  EXPECT_EQ(2, e.day_of_week);
  EXPECT_EQ(22, e.hour);
  EXPECT_EQ(13, e.minute);
  EXPECT_EQ(20, e.second);
  EXPECT_EQ(123, e.millisecond);
  EXPECT_TRUE(e.HasValidValues());

  // Before 1970 the milliseconds still count forward within the second.
  (Time::FromTimeT(0) - TimeDelta::FromMilliseconds(1)).UTCExplode(&e);
  // The instant is 23:59:59.999 on 31 December 1969: the second is rounded down to -1 and the
  // remainder is 999 ms, not -1.
  EXPECT_EQ(1969, e.year);
  EXPECT_EQ(59, e.second);
  EXPECT_EQ(999, e.millisecond);
}

TEST(TimeTest, LocalExplodeRoundTripsThroughFromLocalExploded) {
  // Fixed zone with daylight saving time, so the test means the same everywhere.
  setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
  // Makes the C library read TZ again; the same call after unsetenv ends the use of this zone.
  tzset();
  Time winter = Time::FromTimeT(1700000000) + TimeDelta::FromMilliseconds(456);
  Time::Exploded e;
  winter.LocalExplode(&e);
  // 22:13 UTC plus one hour; in July below, 04:26 UTC plus two hours gives 6.
  EXPECT_EQ(23, e.hour) << "UTC+1 in November";
  EXPECT_EQ(456, e.millisecond);
  EXPECT_EQ(winter, Time::FromLocalExploded(e));

  Time summer = Time::FromTimeT(1690000000);  // 2023-07-22 04:26:40 UTC
  summer.LocalExplode(&e);
  EXPECT_EQ(6, e.hour) << "UTC+2 in July";
  EXPECT_EQ(summer, Time::FromLocalExploded(e));

  Time::Exploded bad = e;
  bad.month = 13;
  EXPECT_FALSE(bad.HasValidValues());
  // Fields out of range give the null time, which callers can test for.
  EXPECT_TRUE(Time::FromLocalExploded(bad).is_null());
  unsetenv("TZ");
  tzset();
}

// A test's time of day: Time::Now() starts at the moment given and moves on with the real
// clock, the ticks are left alone, and the real time of day comes back at the end.
TEST(WallClockForTestingTest, TheTimeOfDayIsTheTestsWhileTheTicksStayReal) {
  // The braces zero the fields that are not assigned below, the millisecond among them.
  Time::Exploded late{};
  late.year = 2024;
  late.month = 3;
  late.day_of_month = 15;
  late.hour = 23;
  late.minute = 59;
  late.second = 30;
  const Time set = Time::FromLocalExploded(late);
  const TimeTicks ticks_before = TimeTicks::Now();
  {
    WallClockForTesting clock(set);
    const Time now = Time::Now();
    EXPECT_GE(now, set);
    EXPECT_LT(now - set, TimeDelta::FromMinutes(5));
    Time::Exploded read{};
    now.LocalExplode(&read);
    EXPECT_EQ(15, read.day_of_month);
    EXPECT_EQ(23, read.hour);
    EXPECT_GE(TimeTicks::Now(), ticks_before);
    EXPECT_LT(TimeTicks::Now() - ticks_before, TimeDelta::FromMinutes(5)) << "the ticks are the real clock's";
  }
  // 24 * 300 hours are 300 days. The check relies on the machine's real date being more than that
  // past 15 March 2024.
  EXPECT_GT(Time::Now() - set, TimeDelta::FromHours(24 * 300)) << "the real time of day is back";
}

}  // namespace
}  // namespace base
