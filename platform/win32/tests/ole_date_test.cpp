/*
 * Checks the conversions among SYSTEMTIME, the day-counting DATE, FILETIME and date text against
 * literal results. Calendar dates are built by MakeSystemTime, and Describe turns results back
 * into text for comparison. The parse tests get most of their expected values from ToDate, which
 * runs SystemTimeToVariantTime itself, so they rest on the calendar test whose numbers are written
 * out. The locale used for parsing and the time zone are shared by the process, so the fixture or
 * a scoped object sets them for the length of a test.
 */
#include "win32/ole_date.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "test_support.h"

namespace {

using win32_test::ScopedTimeZone;

// A DATE counts days, so one second is 1/86400 of a unit, about 0.0000116.
constexpr double kOneSecond = 1.0 / 86400.0;

// The parts are narrowed to WORD without a range check, so month 13 or hour 24 reaches the
// conversion as given. The day of the week stays zero.
SYSTEMTIME MakeSystemTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                          int milliseconds = 0) {
  SYSTEMTIME st{};
  st.wYear = static_cast<WORD>(year);
  st.wMonth = static_cast<WORD>(month);
  st.wDay = static_cast<WORD>(day);
  st.wHour = static_cast<WORD>(hour);
  st.wMinute = static_cast<WORD>(minute);
  st.wSecond = static_cast<WORD>(second);
  st.wMilliseconds = static_cast<WORD>(milliseconds);
  return st;
}

// EXPECT is used because ASSERT cannot return from a function that has a result; after a failure
// the caller still gets a number, and the test is marked as failed.
DATE ToDate(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
  const SYSTEMTIME st = MakeSystemTime(year, month, day, hour, minute, second);
  DATE value = 0;
  EXPECT_TRUE(SystemTimeToVariantTime(&st, &value));
  return value;
}

// The day of the week is left out, so a round trip may fill it in without making the texts differ;
// tests that care about it check wDayOfWeek themselves.
std::string Describe(const SYSTEMTIME& st) {
  char text[64];
  std::snprintf(text, sizeof(text), "%04d-%02d-%02d %02d:%02d:%02d.%03d", st.wYear, st.wMonth, st.wDay, st.wHour,
                st.wMinute, st.wSecond, st.wMilliseconds);
  return text;
}

struct CalendarCase {
  SYSTEMTIME time;
  DATE expected;
};

TEST(OleDate, SystemTimeConvertsToDaysSince1899WithTheNegativeFractionRule) {
  // Before day zero the whole part counts back but the fraction still counts forward from
  // midnight. 1899-12-29 06:00 is day -1 plus a quarter day, written -1.25 and not -0.75; 18:00 on
  // that day is -1.75, a smaller number for a later time. The years 100 and 9999 hold the first
  // and last days accepted.
  const CalendarCase cases[] = {
      {MakeSystemTime(1899, 12, 30), 0.0},        {MakeSystemTime(1899, 12, 30, 6), 0.25},
      {MakeSystemTime(1899, 12, 31), 1.0},        {MakeSystemTime(1899, 12, 29, 6), -1.25},
      {MakeSystemTime(1899, 12, 29, 18), -1.75},  {MakeSystemTime(1800, 1, 1, 12), -36522.5},
      {MakeSystemTime(1900, 1, 1), 2.0},          {MakeSystemTime(1970, 1, 1), 25569.0},
      {MakeSystemTime(2000, 2, 29, 12), 36585.5}, {MakeSystemTime(100, 1, 1), -657434.0},
      {MakeSystemTime(9999, 12, 31), 2958465.0},
  };
  for (const CalendarCase& c : cases) {
    // No case expects -99, so a call that reports success without writing a result is noticed.
    DATE value = -99;
    ASSERT_TRUE(SystemTimeToVariantTime(&c.time, &value)) << Describe(c.time);
    EXPECT_DOUBLE_EQ(value, c.expected) << Describe(c.time);

    // The way back must undo the sign rule too: -1.25 has to give 06:00 on December 29 again.
    SYSTEMTIME back{};
    ASSERT_TRUE(VariantTimeToSystemTime(value, &back)) << Describe(c.time);
    EXPECT_EQ(Describe(back), Describe(c.time));
  }
}

TEST(OleDate, SystemTimeRejectsDaysThatDoNotExist) {
  // 1900 is divisible by 100 but not by 400, so it has no February 29, while 2000 above has one.
  // Hour 24 and minute 60 are refused and not carried over, and the years 99 and 10000 lie just
  // outside the range.
  const SYSTEMTIME invalid[] = {
      MakeSystemTime(1900, 2, 29),    MakeSystemTime(2023, 2, 29),       MakeSystemTime(2024, 4, 31),
      MakeSystemTime(2024, 13, 1),    MakeSystemTime(2024, 0, 1),        MakeSystemTime(2024, 1, 0),
      MakeSystemTime(2024, 1, 1, 24), MakeSystemTime(2024, 1, 1, 0, 60), MakeSystemTime(99, 1, 1),
      MakeSystemTime(10000, 1, 1),
  };
  for (const SYSTEMTIME& st : invalid) {
    DATE value = 0;
    EXPECT_FALSE(SystemTimeToVariantTime(&st, &value)) << Describe(st);
  }
}

TEST(OleDate, VariantTimeRoundsToTheNearestSecondAndCarriesIntoTheNextDay) {
  SYSTEMTIME st{};
  // A tenth of a second before day 1 is 23:59:59.9 on December 30. Rounding gives 24:00:00, which
  // has to become midnight of the 31st.
  ASSERT_TRUE(VariantTimeToSystemTime(1.0 - kOneSecond / 10, &st));
  EXPECT_EQ(Describe(st), "1899-12-31 00:00:00.000");

  // 1899-12-28 23:59:59.9 is one tenth of a second before 1899-12-29.
  ASSERT_TRUE(VariantTimeToSystemTime(-2.0 - (1.0 - kOneSecond / 10), &st));
  // The whole part is -2 and the fraction runs forward, so the carry must move to day -1, toward
  // zero. Carrying away from zero would give December 27.
  EXPECT_EQ(Describe(st), "1899-12-29 00:00:00.000");

  // Cutting the fraction off would give second 0 here; rounding gives 1.
  ASSERT_TRUE(VariantTimeToSystemTime(0.6 * kOneSecond, &st));
  EXPECT_EQ(Describe(st), "1899-12-30 00:00:01.000");

  // Between -1 and 0 the whole part is zero, so the sign has no day to apply to.
  ASSERT_TRUE(VariantTimeToSystemTime(-0.5, &st));  // same moment as 0.5
  EXPECT_EQ(Describe(st), "1899-12-30 12:00:00.000");
  EXPECT_EQ(st.wDayOfWeek, 6);  // a Saturday
}

TEST(OleDate, VariantTimeOutsideTheCalendarFails) {
  SYSTEMTIME st{};
  // The last valid day is 2958465 and the first is -657434; these two values are one day beyond
  // each end.
  EXPECT_FALSE(VariantTimeToSystemTime(2958466.0, &st));
  EXPECT_FALSE(VariantTimeToSystemTime(-657435.0, &st));
  // Comparisons with NaN are false, so a check that only asks whether a value is too small or too
  // large lets it through. 1e300 does not fit an integer day count.
  EXPECT_FALSE(VariantTimeToSystemTime(NAN, &st));
  EXPECT_FALSE(VariantTimeToSystemTime(1e300, &st));
}

class OleDateParse : public ::testing::Test {
 protected:
  // The tests need a fixed locale, since the order of day and month depends on it: under 1033 the
  // text 1/2/2024 is January 2.
  void SetUp() override { win32::SetUserDefaultLCIDForTesting(1033); }
  // The setting outlives the test object, so it is put back here; otherwise the 2052 set by one
  // test would reach the next.
  void TearDown() override { win32::SetUserDefaultLCIDForTesting(0); }

  static HRESULT Parse(const char16_t* text, ULONG flags, DATE* value) {
    return VarDateFromStr(text, LOCALE_USER_DEFAULT, flags, value);
  }
};

struct ParseCase {
  const char16_t* text;
  ULONG flags;
  DATE expected;
};

TEST_F(OleDateParse, ReadsTheFormsTheTerminalWritesAndShows) {
  // With 1033 the month comes first, but 13-02-2024 is read as February 13 because 13 cannot be a
  // month. Two-digit years split between 29, which gives 2029, and 30, which gives 1930. Text with
  // only a time lands on day zero: 9 PM is 21/24, or 0.875.
  const ParseCase cases[] = {
      {u"2024-01-02 09:30:05", 0, ToDate(2024, 1, 2, 9, 30, 5)},
      {u"2024-01-02 09:30:05", VAR_DATEVALUEONLY, ToDate(2024, 1, 2)},
      {u"2024-01-02 09:30:05", VAR_TIMEVALUEONLY, (9 * 3600 + 30 * 60 + 5) * kOneSecond},
      {u"2024-01-02 09:30:05", LOCALE_NOUSEROVERRIDE, ToDate(2024, 1, 2, 9, 30, 5)},
      {u"2024/01/02", 0, ToDate(2024, 1, 2)},
      {u"1/2/2024", 0, ToDate(2024, 1, 2)},
      {u"02-01-2024", 0, ToDate(2024, 2, 1)},
      {u"13-02-2024", 0, ToDate(2024, 2, 13)},
      {u"1/2/2024 9:30:05 PM", 0, ToDate(2024, 1, 2, 21, 30, 5)},
      {u"2024-01-02 PM 01:30:05", 0, ToDate(2024, 1, 2, 13, 30, 5)},
      {u"AM 12:00:00", 0, 0.0},
      {u"12:15 pm", 0, (12 * 3600 + 15 * 60) * kOneSecond},
      {u"9 PM", 0, 21 * 3600 * kOneSecond},
      {u"23:59", 0, (23 * 3600 + 59 * 60) * kOneSecond},
      {u"Jan 2, 2024", 0, ToDate(2024, 1, 2)},
      {u"2 January 2024 08:00", 0, ToDate(2024, 1, 2, 8)},
      {u"Tuesday, January 02, 2024", 0, ToDate(2024, 1, 2)},
      {u"2024-02-29", 0, ToDate(2024, 2, 29)},
      {u"1899-12-29 06:00:00", 0, -1.25},
      {u"1/2/29", 0, ToDate(2029, 1, 2)},
      {u"1/2/30", 0, ToDate(1930, 1, 2)},
      {u"01/02/03", 0, ToDate(2003, 1, 2)},
      {u"  2024-1-2  ", 0, ToDate(2024, 1, 2)},
  };
  for (const ParseCase& c : cases) {
    DATE value = -99;
    // The index comes from the element's address, so the loop variable must stay a reference; a
    // copy would not lie inside the array.
    ASSERT_EQ(Parse(c.text, c.flags, &value), S_OK) << "case " << (&c - cases);
    // Fractions computed in different ways may differ in their last bits. 1e-9 of a day is about
    // 0.09 milliseconds, far less than the second being checked.
    EXPECT_NEAR(value, c.expected, 1e-9) << "case " << (&c - cases);
  }
}

TEST_F(OleDateParse, TellsTextThatIsNoDateFromDatesOutOfRange) {
  // Two failures are told apart: text with no readable date or with an impossible part, such as
  // February 29 of 2023, is a type mismatch, while a well-formed date in year 0 or 10000 is an
  // overflow. The Chinese designator is refused here because the locale is 1033.
  const struct {
    const char16_t* text;
    HRESULT expected;
  } cases[] = {
      {u"", DISP_E_TYPEMISMATCH},
      {u"   ", DISP_E_TYPEMISMATCH},
      {u"abc", DISP_E_TYPEMISMATCH},
      {u"20240102093005", DISP_E_TYPEMISMATCH},
      {u"2023-02-29", DISP_E_TYPEMISMATCH},
      {u"2024-13-01 00:00:00", DISP_E_TYPEMISMATCH},
      {u"2024-01-02 25:00:00", DISP_E_TYPEMISMATCH},
      {u"2024-01-02 10:60", DISP_E_TYPEMISMATCH},
      {u"13 PM", DISP_E_TYPEMISMATCH},
      {u"10:00:00:00", DISP_E_TYPEMISMATCH},
      {u"2024-01-02 \u4E0A\u5348 10:00", DISP_E_TYPEMISMATCH},
      {u"0000-01-01", DISP_E_OVERFLOW},
      {u"10000-01-01", DISP_E_OVERFLOW},
  };
  for (const auto& c : cases) {
    DATE value = 0;
    EXPECT_EQ(Parse(c.text, 0, &value), c.expected) << "case " << (&c - cases);
  }
  DATE value = 0;
  EXPECT_EQ(VarDateFromStr(nullptr, LOCALE_USER_DEFAULT, 0, &value), DISP_E_TYPEMISMATCH);
}

TEST_F(OleDateParse, FollowsTheChineseLocalesOrderAndDesignators) {
  // Replaces the locale chosen by SetUp. The same 01/02/03 that gave January 2, 2003 under 1033 is
  // now year, month, day: February 3, 2001.
  win32::SetUserDefaultLCIDForTesting(2052);
  DATE value = 0;
  ASSERT_EQ(Parse(u"01/02/03", 0, &value), S_OK);
  EXPECT_DOUBLE_EQ(value, ToDate(2001, 2, 3));
  ASSERT_EQ(Parse(u"2024/1/2 \u4E0B\u5348 3:04:05", 0, &value), S_OK);
  EXPECT_NEAR(value, ToDate(2024, 1, 2, 15, 4, 5), 1e-9);
  // English designators are understood in every locale.
  ASSERT_EQ(Parse(u"2024/1/2 3:04:05 PM", 0, &value), S_OK);
  EXPECT_NEAR(value, ToDate(2024, 1, 2, 15, 4, 5), 1e-9);
}

TEST(OleDateFileTime, CountsHundredNanosecondsFrom1601AndRoundTrips) {
  const SYSTEMTIME epoch = MakeSystemTime(1601, 1, 1);
  FILETIME ft{};
  ASSERT_TRUE(SystemTimeToFileTime(&epoch, &ft));
  // The 64-bit count is split into two 32-bit halves, and both must be zero at the starting
  // moment.
  EXPECT_EQ(ft.dwHighDateTime, 0u);
  EXPECT_EQ(ft.dwLowDateTime, 0u);

  const SYSTEMTIME unixEpoch = MakeSystemTime(1970, 1, 1);
  ASSERT_TRUE(SystemTimeToFileTime(&unixEpoch, &ft));
  // From 1601 to 1970 there are 134774 days, or 11644473600 seconds; at ten million ticks a second
  // this is the number expected.
  EXPECT_EQ((static_cast<ULONGLONG>(ft.dwHighDateTime) << 32) | ft.dwLowDateTime, 116444736000000000ULL);

  // The 123 milliseconds must survive here, whereas a DATE is rounded to whole seconds on its way
  // back.
  const SYSTEMTIME moment = MakeSystemTime(2024, 2, 29, 23, 59, 58, 123);
  ASSERT_TRUE(SystemTimeToFileTime(&moment, &ft));
  SYSTEMTIME back{};
  ASSERT_TRUE(FileTimeToSystemTime(&ft, &back));
  EXPECT_EQ(Describe(back), "2024-02-29 23:59:58.123");
  EXPECT_EQ(back.wDayOfWeek, 4);  // a Thursday

  // One day before the count begins, which would need a negative number of ticks.
  const SYSTEMTIME tooEarly = MakeSystemTime(1600, 12, 31);
  EXPECT_FALSE(SystemTimeToFileTime(&tooEarly, &ft));
  // The low half comes first in the structure, so this sets the top bit of the 64-bit count, which
  // is negative when read as signed.
  const FILETIME negative{0, 0x80000000u};
  EXPECT_FALSE(FileTimeToSystemTime(&negative, &back));
}

TEST(OleDateFileTime, LocalFileTimeAddsTheZonesOffset) {
  // In the POSIX notation the sign is what must be added to local time to reach UTC, so UTC-8 lies
  // eight hours east: 20:00 becomes 04:00 on the next day.
  ScopedTimeZone zone("UTC-8");
  const SYSTEMTIME utc = MakeSystemTime(2024, 1, 2, 20, 0, 0);
  FILETIME ft{};
  ASSERT_TRUE(SystemTimeToFileTime(&utc, &ft));
  FILETIME local{};
  ASSERT_TRUE(FileTimeToLocalFileTime(&ft, &local));
  SYSTEMTIME st{};
  // The shifted count is taken apart as if it were UTC, so no zone is applied a second time.
  ASSERT_TRUE(FileTimeToSystemTime(&local, &st));
  EXPECT_EQ(Describe(st), "2024-01-03 04:00:00.000");
}

TEST(OleDateClock, LocalTimeIsTheSystemTimeInTheProcessZone) {
  ScopedTimeZone zone("UTC-8");
  SYSTEMTIME utc{};
  SYSTEMTIME local{};
  GetSystemTime(&utc);
  GetLocalTime(&local);
  FILETIME utcTicks{};
  FILETIME localTicks{};
  ASSERT_TRUE(SystemTimeToFileTime(&utc, &utcTicks));
  ASSERT_TRUE(SystemTimeToFileTime(&local, &localTicks));
  // A present-day count needs more than the 53 bits a double holds exactly, so it is rounded to
  // about 16 ticks, or 1.6 microseconds. That is nothing beside the tolerance of 0.01 hours, which
  // is 36 seconds.
  const auto ticks = [](const FILETIME& ft) {
    return static_cast<double>((static_cast<ULONGLONG>(ft.dwHighDateTime) << 32) | ft.dwLowDateTime);
  };
  const double hours = (ticks(localTicks) - ticks(utcTicks)) / 1e7 / 3600.0;
  // The two readings are taken one after the other; a few seconds cannot move the hours.
  EXPECT_NEAR(hours, 8.0, 0.01);
  EXPECT_GE(utc.wYear, 2024);
}

}  // namespace
