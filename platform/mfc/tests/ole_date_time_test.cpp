/*
 * Checks the date, time and span classes through parsing, formatting, arithmetic, comparison and
 * conversion from other clocks. The shared fixture pins the process time zone and the user locale
 * and restores the zone afterwards, since expected texts depend on them. A COleDateTime counts
 * days from 1899-12-30 and keeps the time of day as a fraction without regard to sign, which makes
 * values before that day the delicate ones. A status travels with each value, and null or invalid
 * operands show up in the results of arithmetic and formatting. Table-driven checks print the
 * index of the failing row.
 */
#include "mfc/ole_date_time.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "mfc/c_time.h"
#include "mfc/exception.h"
#include "mfc/ole_date_time_span.h"
#include "test_checks.h"

namespace {

// DATE values are measured in days, and a day has 86400 seconds.
constexpr double kOneSecond = 1.0 / 86400.0;

// Dates and times read and shown in English, in a zone eight hours east of UTC with no
// daylight saving, whatever the machine is set to.
class DateTimeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Copied at once, because the setenv below may invalidate the pointer. An unset variable
    // leaves the optional empty, so TearDown can tell it from an empty one.
    if (const char* zone = std::getenv("TZ")) savedZone_ = zone;
    // POSIX zone offsets are counted westward, so "UTC-8" lies eight hours east of UTC.
    setenv("TZ", "UTC-8", 1);
    // Makes the C library read TZ again; it may otherwise keep using the earlier zone.
    tzset();
    win32::SetUserDefaultLCIDForTesting(1033);
  }
  void TearDown() override {
    win32::SetUserDefaultLCIDForTesting(0);
    if (savedZone_) {
      setenv("TZ", savedZone_->c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }

 private:
  std::optional<std::string> savedZone_;
};

using COleDateTimeTest = DateTimeTest;
using CTimeTest = DateTimeTest;

TEST_F(COleDateTimeTest, ParsesAndFormatsBackTheSameText) {
  // The rows include the first and last days of the range, leap days, the zero value and a time
  // before it, where the stored value is negative.
  const char16_t* texts[] = {
      u"2024-01-02 09:30:05", u"1899-12-29 06:00:00", u"1899-12-30 00:00:00", u"2024-02-29 23:59:59",
      u"1600-02-29 12:00:00", u"0100-01-01 00:00:00", u"9999-12-31 23:59:59",
  };
  for (const auto& text : texts) {
    COleDateTime date;
    ASSERT_TRUE(date.ParseDateTime(text)) << "case " << (&text - texts);
    EXPECT_EQ(date.GetStatus(), COleDateTime::valid);
    EXPECT_EQ(Text(date.Format(u"%Y-%m-%d %H:%M:%S")), text);
  }
}

TEST_F(COleDateTimeTest, AFailedParseIsInvalidWithTheValueTheFailureGives) {
  const struct {
    const char16_t* text;
    DATE value;
  } cases[] = {
      {u"", 0.0},
      {u"not a date", 0.0},
      {u"1900-02-29", 0.0},
      {u"2024-13-01 00:00:00", 0.0},
      {u"0000-01-01 00:00:00", -1.0},
  };
  for (const auto& c : cases) {
    // Starts from a valid date, so the checks show that a failed parse replaces both the old value
    // and the old status.
    COleDateTime date(2024, 1, 1, 0, 0, 0);
    EXPECT_FALSE(date.ParseDateTime(c.text)) << "case " << (&c - cases);
    EXPECT_EQ(date.GetStatus(), COleDateTime::invalid);
    EXPECT_EQ(date.m_dt, c.value);
    EXPECT_EQ(date.GetYear(), AFX_OLE_DATETIME_ERROR);
    EXPECT_EQ(Text(date.Format(u"%Y")), u"Invalid DateTime");
  }
  COleDateTime date;
  // A null pointer fails just as an empty text does.
  EXPECT_FALSE(date.ParseDateTime(nullptr));
  EXPECT_EQ(date.m_dt, 0.0);
}

TEST_F(COleDateTimeTest, ParseFlagsKeepTheDateOrTheTime) {
  COleDateTime date;
  ASSERT_TRUE(date.ParseDateTime(u"2024-01-02 09:30:05", VAR_DATEVALUEONLY));
  EXPECT_EQ(Text(date.Format(u"%Y-%m-%d %H:%M:%S")), u"2024-01-02 00:00:00");
  // With the date dropped the whole days are 0, and day 0 reads as 1899-12-30.
  ASSERT_TRUE(date.ParseDateTime(u"2024-01-02 09:30:05", VAR_TIMEVALUEONLY, LOCALE_USER_DEFAULT));
  EXPECT_EQ(Text(date.Format(u"%Y-%m-%d %H:%M:%S")), u"1899-12-30 09:30:05");
}

TEST_F(COleDateTimeTest, FormatCodesFollowMicrosoftsRuntime) {
  const COleDateTime date(2024, 1, 2, 9, 5, 3);  // a Tuesday
  // The # flag drops leading zeros from numbers and selects the long form of %x and %c; an unknown
  // code such as %Q is copied as it stands. The first Sunday of 2024 is 7 January, so %U is still
  // 00 on the 2nd, while Monday the 1st has already opened week 01 for %W and %V.
  const struct {
    const char16_t* format;
    const char16_t* expected;
  } cases[] = {
      {u"%Y|%m|%d|%H|%M|%S|%y", u"2024|01|02|09|05|03|24"},
      {u"%#Y %#y", u"2024 24"},
      {u"%b|%B|%a|%A", u"Jan|January|Tue|Tuesday"},
      {u"%p %I|%j|%w|%u", u"AM 09|002|2|2"},
      {u"%#d/%#m %#H:%#M|%#j", u"2/1 9:5|2"},
      {u"%c", u"01/02/24 09:05:03"},
      {u"%x|%X", u"01/02/24|09:05:03"},
      {u"%#x", u"Tuesday, January 02, 2024"},
      {u"%#c", u"Tuesday, January 02, 2024 09:05:03"},
      {u"%D|%F|%T|%R", u"01/02/24|2024-01-02|09:05:03|09:05"},
      {u"%U|%W|%V|%G|%g", u"00|01|01|2024|24"},
      {u"%e|%C|%h|%r", u" 2|20|Jan|09:05:03 AM"},
      {u"%z %Z", u"+0800 UTC"},
      {u"100%% %Q", u"100% %Q"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Text(date.Format(c.format)), c.expected) << "case " << (&c - cases);
  }
  // Midnight and noon both read 12 on the twelve-hour clock, told apart by AM and PM, and 13 wraps
  // to 01.
  EXPECT_EQ(Text(COleDateTime(2024, 1, 2, 0, 0, 0).Format(u"%p %I")), u"AM 12");
  EXPECT_EQ(Text(COleDateTime(2024, 1, 2, 12, 0, 0).Format(u"%p %I")), u"PM 12");
  EXPECT_EQ(Text(COleDateTime(2024, 1, 2, 13, 0, 0).Format(u"%p %I")), u"PM 01");
  // 1 January 2021 is a Friday, so its ISO week still belongs to the year before, as week 53 of
  // 2020.
  EXPECT_EQ(Text(COleDateTime(2021, 1, 1, 0, 0, 0).Format(u"%V %G")), u"53 2020");
  // Year 105 is padded to four digits by %Y, and %y takes its last two digits, 05.
  EXPECT_EQ(Text(COleDateTime(105, 3, 4, 0, 0, 0).Format(u"%Y %#Y %y %#y")), u"0105 105 05 5");
}

TEST_F(COleDateTimeTest, DefaultFormatIsTheLocalesShortDateAndTimeAndParsesBack) {
  // The default format leaves out a time of midnight, and leaves out the date when it is day 0.
  // Reading the shorter text back still gives the same value, because the parser fills in those
  // same defaults.
  const struct {
    LCID locale;
    COleDateTime value;
    DWORD flags;
    const char16_t* expected;
  } cases[] = {
      {1033, COleDateTime(2024, 1, 2, 9, 5, 3), 0, u"1/2/2024 9:05:03 AM"},
      {1033, COleDateTime(2024, 1, 2, 0, 0, 0), 0, u"1/2/2024"},
      {1033, COleDateTime(1899, 12, 30, 13, 0, 0), 0, u"1:00:00 PM"},
      {1033, COleDateTime(2024, 1, 2, 9, 5, 3), VAR_DATEVALUEONLY, u"1/2/2024"},
      {1033, COleDateTime(2024, 1, 2, 9, 5, 3), VAR_TIMEVALUEONLY, u"9:05:03 AM"},
      {2052, COleDateTime(2024, 1, 2, 21, 5, 3), 0, u"2024/1/2 21:05:03"},
      {1028, COleDateTime(2024, 1, 2, 21, 5, 3), 0, u"2024/1/2 \u4E0B\u5348 09:05:03"},
  };
  for (const auto& c : cases) {
    // Set before formatting and kept for the parse below, as both follow the user locale.
    win32::SetUserDefaultLCIDForTesting(c.locale);
    const CString text = c.value.Format(c.flags);
    EXPECT_EQ(Text(text), c.expected) << "case " << (&c - cases);
    // A flag drops half of the value, so this text cannot lead back to the original.
    if (c.flags != 0) continue;
    COleDateTime parsed;
    ASSERT_TRUE(parsed.ParseDateTime(text)) << "case " << (&c - cases);
    EXPECT_EQ(parsed, c.value) << "case " << (&c - cases);
  }
  COleDateTime nullDate;
  // A null date formats as empty text, unlike an invalid one, which gives a message.
  nullDate.SetStatus(COleDateTime::null);
  EXPECT_EQ(Text(nullDate.Format()), u"");
  EXPECT_EQ(Text(nullDate.Format(u"%Y")), u"");
}

TEST_F(COleDateTimeTest, ArithmeticWorksInTrueTimeAcrossTheEpochAndLeapDays) {
  const COleDateTime before(1899, 12, 29, 6, 0, 0);
  // Day -1 at a quarter past midnight's count is stored as -1 - 0.25, since the fraction runs away
  // from zero; its true position is -1 + 0.25 = -0.75.
  EXPECT_DOUBLE_EQ(before.m_dt, -1.25);
  // From the true position, -0.75 + 1 = 0.25. Adding to the stored value would give -0.25.
  EXPECT_DOUBLE_EQ((before + COleDateTimeSpan(1, 0, 0, 0)).m_dt, 0.25);
  // 0.25 - 0.5 = -0.25 in true time, which is day -1 plus 0.75 and is stored as -1.75.
  EXPECT_DOUBLE_EQ((COleDateTime(1899, 12, 30, 6, 0, 0) - COleDateTimeSpan(0, 12, 0, 0)).m_dt, -1.75);
  // The true distance is 0.25 + 0.75 = 1 day; subtracting stored values would give 1.5 days, or 36
  // hours.
  EXPECT_DOUBLE_EQ((COleDateTime(1899, 12, 30, 6, 0, 0) - before).GetTotalHours(), 24.0);

  // 2000 and 2024 have a 29 February, while 1900 and 2023 do not. The last row crosses day 0 into
  // negative values.
  const struct {
    COleDateTime start;
    LONG days;
    const char16_t* expected;
  } cases[] = {
      {COleDateTime(2024, 2, 28, 10, 0, 0), 1, u"2024-02-29"},
      {COleDateTime(2024, 2, 28, 10, 0, 0), 2, u"2024-03-01"},
      {COleDateTime(2023, 2, 28, 10, 0, 0), 1, u"2023-03-01"},
      {COleDateTime(1900, 2, 28, 10, 0, 0), 1, u"1900-03-01"},
      {COleDateTime(2000, 3, 1, 10, 0, 0), -1, u"2000-02-29"},
      {COleDateTime(1899, 12, 31, 10, 0, 0), -3, u"1899-12-28"},
  };
  for (const auto& c : cases) {
    COleDateTime moved = c.start;
    moved += COleDateTimeSpan(c.days, 0, 0, 0);
    EXPECT_EQ(Text(moved.Format(u"%Y-%m-%d")), c.expected) << "case " << (&c - cases);
    // The hour must survive the change of sign too: the last row ends on day -2, where 10:00 is
    // added away from zero.
    EXPECT_EQ(moved.GetHour(), 10);
  }

  // Leaving the supported range marks the result invalid and does not throw.
  EXPECT_EQ((COleDateTime(9999, 12, 31, 0, 0, 0) + COleDateTimeSpan(1, 0, 0, 0)).GetStatus(), COleDateTime::invalid);
  COleDateTime invalid;
  invalid.SetStatus(COleDateTime::invalid);
  EXPECT_EQ((invalid + COleDateTimeSpan(1.0)).GetStatus(), COleDateTime::invalid);
  COleDateTimeSpan nullSpan;
  nullSpan.SetStatus(COleDateTimeSpan::null);
  // A null operand makes the result null, whereas an invalid one makes it invalid.
  EXPECT_EQ((before + nullSpan).GetStatus(), COleDateTime::null);
  EXPECT_EQ((invalid - before).GetStatus(), COleDateTimeSpan::invalid);
}

TEST_F(COleDateTimeTest, ComparesByPositionInTimeAndByHalfSecondEquality) {
  const COleDateTime morning(1899, 12, 29, 6, 0, 0);   // -1.25
  const COleDateTime evening(1899, 12, 29, 18, 0, 0);  // -1.75
  // The stored values order the other way, as -1.75 is below -1.25, so the comparison has to use
  // the true positions -0.75 and -0.25.
  EXPECT_TRUE(morning < evening);
  EXPECT_TRUE(evening > morning);
  EXPECT_TRUE(evening < COleDateTime(1899, 12, 30, 0, 0, 0));
  EXPECT_TRUE(morning <= morning);

  const COleDateTime date(2024, 1, 2, 9, 0, 0);
  // Equality allows for a difference under half a second, which absorbs the rounding of seconds
  // held as fractions of a day.
  EXPECT_TRUE(date == COleDateTime(date.m_dt + 0.4 * kOneSecond));
  EXPECT_FALSE(date == COleDateTime(date.m_dt + 0.6 * kOneSecond));
  EXPECT_TRUE(date < COleDateTime(date.m_dt + 0.6 * kOneSecond));

  COleDateTime invalid;
  invalid.SetStatus(COleDateTime::invalid);
  // The value 5.0 differs from the other date's, so equality here must come from the status alone.
  COleDateTime otherInvalid(5.0);
  otherInvalid.SetStatus(COleDateTime::invalid);
  EXPECT_TRUE(invalid == otherInvalid);
  EXPECT_TRUE(invalid != date);
  // Neither order holds between an invalid and a valid date, so a false "less than" does not imply
  // "greater or equal".
  EXPECT_FALSE(invalid < date);
  EXPECT_FALSE(date < invalid);
}

TEST_F(COleDateTimeTest, PartsAndConstructionFromOtherClocks) {
  const COleDateTime date(2024, 12, 31, 23, 59, 58);
  EXPECT_EQ(date.GetYear(), 2024);
  EXPECT_EQ(date.GetMonth(), 12);
  EXPECT_EQ(date.GetDay(), 31);
  EXPECT_EQ(date.GetHour(), 23);
  EXPECT_EQ(date.GetMinute(), 59);
  EXPECT_EQ(date.GetSecond(), 58);
  EXPECT_EQ(date.GetDayOfWeek(), 3);  // Tuesday, Sunday being 1
  // 2024 is a leap year, so its last day is number 366.
  EXPECT_EQ(date.GetDayOfYear(), 366);

  COleDateTime changed;
  // The setters return 0 on success and 1 on failure, and a failure also marks the date invalid.
  EXPECT_EQ(changed.SetDate(2023, 2, 29), 1);
  EXPECT_EQ(changed.GetStatus(), COleDateTime::invalid);
  // SetTime replaces the whole value with a time on day 0, so it also brings an invalid date back
  // to valid.
  EXPECT_EQ(changed.SetTime(13, 14, 15), 0);
  EXPECT_EQ(Text(changed.Format(u"%Y-%m-%d %H:%M:%S")), u"1899-12-30 13:14:15");
  // Hour 24 is refused, not carried into the next day.
  EXPECT_EQ(changed.SetDateTime(2024, 1, 1, 24, 0, 0), 1);

  // The cast picks the time_t constructor. The epoch is shown in the fixture's zone, hence 08:00.
  const COleDateTime fromTime(static_cast<std::time_t>(0));
  EXPECT_EQ(Text(fromTime.Format(u"%Y-%m-%d %H:%M:%S")), u"1970-01-01 08:00:00");

  SYSTEMTIME st{};
  ASSERT_TRUE(date.GetAsSystemTime(st));
  // SYSTEMTIME counts Sunday as 0, so Tuesday is 2 here and 3 from GetDayOfWeek.
  EXPECT_EQ(st.wDayOfWeek, 2);
  EXPECT_EQ(COleDateTime(st), date);
  // All fields are zero, and month 0, day 0 is not a date.
  EXPECT_FALSE(COleDateTime(SYSTEMTIME{}).GetStatus() == COleDateTime::valid);

  const COleDateTime now = COleDateTime::GetCurrentTime();
  const COleDateTime clock(std::time(nullptr));
  // The two clocks are read one after the other, so a second may tick over between them.
  EXPECT_LE(std::abs((clock - now).GetTotalSeconds()), 2.0);
}

TEST(COleDateTimeSpanTest, ReadsWholeUnitsAfterRoundingToTheSecond) {
  const COleDateTimeSpan span(1, 2, 3, 4);
  EXPECT_EQ(span.GetDays(), 1);
  EXPECT_EQ(span.GetHours(), 2);
  EXPECT_EQ(span.GetMinutes(), 3);
  EXPECT_EQ(span.GetSeconds(), 4);
  // Totals drop the unfinished unit: 24 + 2 = 26 hours, 26 * 60 + 3 = 1563 minutes, 1563 * 60 + 4
  // = 93784 seconds.
  EXPECT_EQ(span.GetTotalHours(), 26.0);
  EXPECT_EQ(span.GetTotalMinutes(), 1563.0);
  EXPECT_EQ(span.GetTotalSeconds(), 93784.0);
  EXPECT_EQ(Text(span.Format(u"%D days %H:%M:%S")), u"1 days 02:03:04");

  const COleDateTimeSpan negative = -span;
  // Each part carries the sign of the whole span.
  EXPECT_EQ(negative.GetDays(), -1);
  EXPECT_EQ(negative.GetHours(), -2);
  EXPECT_EQ(negative.GetSeconds(), -4);

  // Ninety minutes less a fraction of a second still reads as ninety minutes.
  const COleDateTimeSpan almost(90 * 60 * kOneSecond - 0.001 * kOneSecond);
  // Cutting the raw value would give 89 minutes; rounding first to 5400 seconds gives 90.
  EXPECT_EQ(almost.GetTotalMinutes(), 90.0);
  EXPECT_EQ(almost.GetMinutes(), 30);

  EXPECT_TRUE(COleDateTimeSpan(0, 1, 0, 0) < COleDateTimeSpan(0, 2, 0, 0));
  EXPECT_TRUE(COleDateTimeSpan(0, 1, 0, 0) + COleDateTimeSpan(0, 1, 0, 0) == COleDateTimeSpan(0, 2, 0, 0));
  // Four million days is beyond what a span accepts, which shows in its status and not as an
  // exception.
  EXPECT_EQ(COleDateTimeSpan(4e6).GetStatus(), COleDateTimeSpan::invalid);
  EXPECT_EQ(Text(COleDateTimeSpan(4e6).Format(u"%D")), u"Invalid DateTimeSpan");
  COleDateTimeSpan nullSpan;
  nullSpan.SetStatus(COleDateTimeSpan::null);
  EXPECT_EQ(Text(nullSpan.Format(u"%D")), u"");
}

TEST_F(CTimeTest, BreaksDownAndFormatsInTheProcessZone) {
  const CTime time(2024, 1, 2, 9, 5, 3);
  EXPECT_EQ(time.GetTime(), 1704157503);  // 2024-01-02 01:05:03 UTC
  EXPECT_EQ(time.GetYear(), 2024);
  EXPECT_EQ(time.GetMonth(), 1);
  EXPECT_EQ(time.GetDay(), 2);
  EXPECT_EQ(time.GetHour(), 9);
  EXPECT_EQ(time.GetDayOfWeek(), 3);
  EXPECT_EQ(Text(time.Format(u"%Y-%m-%d %p %I:%M:%S")), u"2024-01-02 AM 09:05:03");
  // 09:05 in the fixture's zone is eight hours ahead of UTC.
  EXPECT_EQ(Text(time.FormatGmt(u"%H:%M")), u"01:05");

  const CTime later = time + CTimeSpan(1, 2, 0, 0);
  EXPECT_EQ(Text(later.Format(u"%d %H")), u"03 11");
  EXPECT_EQ((later - time).GetTotalHours(), 26);
  EXPECT_EQ(Text((later - time).Format(u"%D:%H:%M:%S")), u"1:02:00:00");
  EXPECT_TRUE(time < later);

  SYSTEMTIME st{};
  ASSERT_TRUE(time.GetAsSystemTime(st));
  EXPECT_EQ(CTime(st), time);
  st.wYear = 1899;
  // A SYSTEMTIME with a year before 1900 quietly gives time 0, whereas the constructor from
  // separate parts throws for the same year.
  EXPECT_EQ(CTime(st).GetTime(), 0);

  bool threw = false;
  try {
    CTime(1899, 12, 31, 0, 0, 0);
  } catch (CInvalidArgException* error) {
    error->Delete();
    threw = true;
  }
  EXPECT_TRUE(threw);

  // Minus 90 seconds splits toward zero into -1 minute and -30 seconds, not -2 minutes and 30
  // seconds.
  const CTimeSpan backwards(-90);
  EXPECT_EQ(backwards.GetMinutes(), -1);
  EXPECT_EQ(backwards.GetSeconds(), -30);
}

}  // namespace
