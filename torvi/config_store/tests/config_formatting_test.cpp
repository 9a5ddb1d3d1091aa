// Dates, times, prices, quantities and font scales as the preferences format them.

#include <gtest/gtest.h>

#include <cfloat>

#include "config_store/config_data.h"
#include "mfc/c_time.h"
#include "mfc/ole_date_time.h"
#include "preference_test_folder.h"
#include "win32/code_page.h"
#include "win32/tchar.h"

namespace {

// Returns std::string so that EXPECT_EQ against a const char* compares the characters. Two raw
// char pointers would be compared by address.
std::string FormattedUtf8(const std::u16string& text) { return win32::Utf16ToUtf8(text); }
std::string FormattedUtf8(const CString& text) { return FormattedUtf8(text.str()); }

// --- Server digit texts -------------------------------------------------------------------

enum class DigitOp { kDate, kTime, kDateTime };

struct DigitCase {
  DigitOp op;
  // In the tables for digit texts and date-time objects 0 puts the year first, 1 the day and 2 the
  // month; other values such as 5 or 9 fall back to year first.
  int dateFormat;
  // 1 selects the twelve-hour clock and 0 the 24-hour clock. The value 2 gives different results
  // depending on the method called, so the tables cover it for each one.
  int timeFormat;
  const char16_t* digits;  // null stands for a null pointer
  const char* expected;
};

// googletest prints the parameter through this operator when a case fails. The names in ops are
// indexed by the enum value, so they must stay in the order of DigitOp. A null digits pointer is
// replaced before a std::u16string is built from it, since constructing one from null is
// undefined.
std::ostream& operator<<(std::ostream& out, const DigitCase& c) {
  const char* ops[] = {"date", "time", "datetime"};
  return out << ops[static_cast<int>(c.op)] << " date format " << c.dateFormat << " time format " << c.timeFormat
             << " of \"" << (c.digits ? FormattedUtf8(std::u16string(c.digits)) : "(null)") << "\"";
}

class DigitTextTest : public ::testing::TestWithParam<DigitCase> {};

TEST_P(DigitTextTest, FormatsByThePreferences) {
  const DigitCase& c = GetParam();
  CConfigData data;
  // Both preferences are set for each operation, even one that uses only the date or only the
  // time, so a row fully describes the state it runs in.
  data.SetDateFormat(c.dateFormat);
  data.SetTimeFormat(c.timeFormat);
  CString text;
  // There is no default branch: an operation added to DigitOp without a case here would leave text
  // empty, and a row expecting "" would then pass without calling anything.
  switch (c.op) {
    case DigitOp::kDate:
      text = data.SetFormatDate(c.digits);
      break;
    case DigitOp::kTime:
      text = data.SetFormatTime(c.digits);
      break;
    case DigitOp::kDateTime:
      text = data.SetFormatDateTime(c.digits);
      break;
  }
  EXPECT_EQ(FormattedUtf8(text), c.expected);
}

constexpr DigitOp kDate = DigitOp::kDate;
constexpr DigitOp kTime = DigitOp::kTime;
constexpr DigitOp kDateTime = DigitOp::kDateTime;

// Midnight and noon both show hour 12: 000501 becomes AM 12:05:01 and 120501 becomes PM 12:05:01.
// The twelve-hour text starts with a space, hence the two spaces in the combined form. Time format
// 2 counts as 24-hour for a time alone but makes the combined text empty. A date without time
// digits gets 00:00:00. In 2024ab07 the letters spoil the day as well as the month, giving
// 2024-00-00, while text with no digits or only zeros gives an empty result.
INSTANTIATE_TEST_SUITE_P(
    Texts, DigitTextTest,
    ::testing::Values(
        DigitCase{kDate, 0, 0, u"20240207", "2024-02-07"}, DigitCase{kDate, 1, 0, u"20240207", "07-02-2024"},
        DigitCase{kDate, 2, 0, u"20240207", "02-07-2024"}, DigitCase{kDate, 9, 0, u"20240207", "2024-02-07"},
        DigitCase{kDate, 0, 0, u"20240207153045", "2024-02-07"}, DigitCase{kDate, 0, 0, u" 2024021", "2024-02-01"},
        DigitCase{kDate, 0, 0, u"2024ab07", "2024-00-00"}, DigitCase{kDate, 0, 0, u"0", ""},
        DigitCase{kDate, 0, 0, u"", ""}, DigitCase{kDate, 0, 0, nullptr, ""}, DigitCase{kDate, 0, 0, u"00000000", ""},
        DigitCase{kDate, 0, 0, u"abc", ""}, DigitCase{kTime, 0, 1, u"20240207000501", " AM 12:05:01"},
        DigitCase{kTime, 0, 1, u"20240207110000", " AM 11:00:00"},
        DigitCase{kTime, 0, 1, u"20240207120501", " PM 12:05:01"},
        DigitCase{kTime, 0, 1, u"20240207130501", " PM 01:05:01"},
        DigitCase{kTime, 0, 1, u"20240207235959", " PM 11:59:59"},
        DigitCase{kTime, 0, 0, u"20240207130501", "13:05:01"}, DigitCase{kTime, 0, 2, u"20240207130501", "13:05:01"},
        DigitCase{kTime, 0, 0, nullptr, ""}, DigitCase{kDateTime, 0, 0, u"20240207", "2024-02-07 00:00:00"},
        DigitCase{kDateTime, 0, 1, u"20240207153045", "2024-02-07  PM 03:30:45"},
        DigitCase{kDateTime, 1, 0, u"20240207153045", "07-02-2024 15:30:45"},
        DigitCase{kDateTime, 1, 1, u"20240207093045", "07-02-2024  AM 09:30:45"},
        DigitCase{kDateTime, 2, 0, u"20240207153045", "02-07-2024 15:30:45"},
        DigitCase{kDateTime, 2, 1, u"20240207153045", "02-07-2024  PM 03:30:45"},
        DigitCase{kDateTime, 5, 0, u"20240207153045", "2024-02-07 15:30:45"},
        DigitCase{kDateTime, 0, 2, u"20240207153045", ""}, DigitCase{kDateTime, 0, 0, u"0", ""}));

// --- Date-time objects --------------------------------------------------------------------

struct DateTimeCase {
  int dateFormat;
  int timeFormat;
  // The three expected texts describe the same moment, one for each getter called by the test.
  const char* date;
  const char* time;
  const char* dateTime;
};

std::ostream& operator<<(std::ostream& out, const DateTimeCase& c) {
  return out << "date format " << c.dateFormat << " time format " << c.timeFormat;
}

class DateTimeObjectTest : public ::testing::TestWithParam<DateTimeCase> {};

TEST_P(DateTimeObjectTest, FormatsByThePreferences) {
  const DateTimeCase& c = GetParam();
  CConfigData data;
  data.SetDateFormat(c.dateFormat);
  data.SetTimeFormat(c.timeFormat);
  // An afternoon hour makes the two clocks differ (15 against 03), and a day that differs from the
  // month exposes swapped fields.
  const COleDateTime time(2024, 2, 7, 15, 30, 45);
  EXPECT_EQ(FormattedUtf8(data.GetDateStr(time)), c.date);
  EXPECT_EQ(FormattedUtf8(data.GetTimeStr(time)), c.time);
  EXPECT_EQ(FormattedUtf8(data.GetDateTimeStr(time)), c.dateTime);

  // The copy still holds the valid date and only its status changes, so the empty texts must come
  // from a check of the status, not of the value.
  for (auto status : {COleDateTime::invalid, COleDateTime::null}) {
    COleDateTime bad = time;
    bad.SetStatus(status);
    EXPECT_EQ(FormattedUtf8(data.GetDateStr(bad)), "");
    EXPECT_EQ(FormattedUtf8(data.GetTimeStr(bad)), "");
    EXPECT_EQ(FormattedUtf8(data.GetDateTimeStr(bad)), "");
  }
}

// Unlike the digit texts, the twelve-hour time here has no leading space, so the combined text has
// a single space before PM. The last row shows both fallbacks at once: date format 3 gives year
// first and time format 2 gives the 24-hour clock.
INSTANTIATE_TEST_SUITE_P(Formats, DateTimeObjectTest,
                         ::testing::Values(DateTimeCase{0, 0, "2024-02-07", "15:30:45", "2024-02-07 15:30:45"},
                                           DateTimeCase{1, 1, "07-02-2024", "PM 03:30:45", "07-02-2024 PM 03:30:45"},
                                           DateTimeCase{2, 0, "02-07-2024", "15:30:45", "02-07-2024 15:30:45"},
                                           DateTimeCase{3, 2, "2024-02-07", "15:30:45", "2024-02-07 15:30:45"}));

struct AmPmCase {
  int dateFormat;
  int timeFormat;
  const char* expected;
};

std::ostream& operator<<(std::ostream& out, const AmPmCase& c) {
  return out << "date format " << c.dateFormat << " time format " << c.timeFormat;
}

class AmPmTest : public ::testing::TestWithParam<AmPmCase> {};

TEST_P(AmPmTest, AnyNonZeroTimeFormatIsTheTwelveHourClock) {
  CConfigData data;
  data.SetDateFormat(GetParam().dateFormat);
  data.SetTimeFormat(GetParam().timeFormat);
  CTime time(2024, 2, 7, 9, 5, 1);
  // The old content shows that the call replaces the text instead of appending to it. The same
  // text must also come back as the return value.
  CString text = u"old";
  const CString result = data.GetFormatDateTimeAMPM(text, time);
  EXPECT_EQ(FormattedUtf8(text), GetParam().expected);
  EXPECT_EQ(result, text);
}

// The fallbacks differ from those of the other formatters: date format 7 gives month first instead
// of year first, and time format 2 gives the twelve-hour clock.
INSTANTIATE_TEST_SUITE_P(
    Formats, AmPmTest,
    ::testing::Values(AmPmCase{0, 0, "2024-02-07 09:05:01"}, AmPmCase{0, 2, "2024-02-07 AM 09:05:01"},
                      AmPmCase{1, 0, "07-02-2024 09:05:01"}, AmPmCase{1, 1, "07-02-2024 AM 09:05:01"},
                      AmPmCase{2, 0, "02-07-2024 09:05:01"}, AmPmCase{7, 1, "02-07-2024 AM 09:05:01"}));

// --- Prices -------------------------------------------------------------------------------

struct PriceCase {
  // 0 shows decimals; 1 and 2 both show a whole part followed by ticks.
  int showType;
  double price;
  int ticksPerPoint;
  int decimals;
  // In decimal display this flag does more than show zero: it also turns on the thousands
  // separators and drops the minus of a price that rounds to zero.
  bool showZero;
  const char* expected;
};

// The stream's default precision prints six significant digits, so 1234567.891 appears as
// 1.23457e+06 in a failure message.
std::ostream& operator<<(std::ostream& out, const PriceCase& c) {
  return out << "show type " << c.showType << " price " << c.price << " ticks " << c.ticksPerPoint << " decimals "
             << c.decimals << (c.showZero ? " zero shown" : " zero hidden");
}

class PriceTextTest : public ::testing::TestWithParam<PriceCase> {};

TEST_P(PriceTextTest, GivesTheDisplayText) {
  const PriceCase& c = GetParam();
  CConfigData data;
  data.SetPriceShowType(c.showType);
  EXPECT_EQ(FormattedUtf8(data.DoubleToFraction(c.price, c.ticksPerPoint, c.decimals, c.showZero)), c.expected);
}

// The zero test looks at the price, not at the rounded text: with zero hidden, 0.00000001 gives an
// empty text but -0.004 still gives -0.00. DBL_MAX gives an empty text whatever the flag. The
// number of decimals is limited to the range 0 to 15, so 40 yields fifteen digits and -3 yields
// none.
INSTANTIATE_TEST_SUITE_P(
    Decimal, PriceTextTest,
    ::testing::Values(PriceCase{0, 1234567.891, 1, 2, true, "1,234,567.89"},
                      PriceCase{0, 1234567.891, 1, 2, false, "1234567.89"}, PriceCase{0, -0.004, 1, 2, true, "0.00"},
                      PriceCase{0, -0.004, 1, 2, false, "-0.00"}, PriceCase{0, -0.01, 1, 2, true, "-0.01"},
                      PriceCase{0, -1234.5, 1, 2, true, "-1,234.50"},
                      // The sign goes only when every digit shown is 0.
                      PriceCase{0, -0.006, 1, 2, true, "-0.01"}, PriceCase{0, -0.7, 1, 0, true, "-1"},
                      PriceCase{0, -0.4, 1, 0, true, "0"}, PriceCase{0, -0.0149, 1, 2, true, "-0.01"},
                      PriceCase{0, -3, 1, 0, true, "-3"}, PriceCase{0, 999, 1, 0, true, "999"},
                      PriceCase{0, 1000, 1, 0, true, "1,000"}, PriceCase{0, 123456, 1, 1, true, "123,456.0"},
                      PriceCase{0, 0, 32, 2, false, ""}, PriceCase{0, 0, 32, 2, true, "0.00"},
                      PriceCase{0, 0.00000001, 1, 2, false, ""}, PriceCase{0, -0.00000001, 1, 2, true, "0.00"},
                      PriceCase{0, DBL_MAX, 1, 2, true, ""}, PriceCase{0, DBL_MAX, 1, 2, false, ""},
                      PriceCase{0, 1.5, 1, 40, false, "1.500000000000000"}, PriceCase{0, 1.25, 1, -3, false, "1"}));

INSTANTIATE_TEST_SUITE_P(
    Fraction, PriceTextTest,
    ::testing::Values(PriceCase{1, 101.16, 32, 2, false, "101 16/32"}, PriceCase{1, 99.31, 32, 2, true, "99 31/32"},
                      PriceCase{2, -5.16, 32, 2, true, "-5 16/32"}, PriceCase{1, 101.16, 1, 2, false, "101"},
                      PriceCase{1, 101.16, 0, 2, false, "101"}, PriceCase{1, 0, 32, 2, false, ""},
                      PriceCase{1, 0, 32, 2, true, "0 00/32"}, PriceCase{1, 0.00000001, 32, 2, false, ""},
                      PriceCase{1, DBL_MAX, 32, 2, true, ""}, PriceCase{1, 12.5, 8, 99, true, "12 500000000000000/8"}));

struct PriceReadCase {
  int showType;
  const char16_t* text;
  double expected;
};

// The text is turned into a std::u16string without a null check, so rows must not hold a null
// pointer.
std::ostream& operator<<(std::ostream& out, const PriceReadCase& c) {
  return out << "show type " << c.showType << " text \"" << FormattedUtf8(std::u16string(c.text)) << "\"";
}

// The plain TEST below that shares this name does not use this fixture. The parameterized cases
// register under the prefix Texts/, which keeps the two suites apart.
class PriceReadTest : public ::testing::TestWithParam<PriceReadCase> {};

TEST_P(PriceReadTest, ReadsTheTextBack) {
  CConfigData data;
  data.SetPriceShowType(GetParam().showType);
  // The comparison allows a few units in the last place, because a value put together from a whole
  // and a fractional part need not match the literal bit for bit.
  EXPECT_DOUBLE_EQ(data.FractionToDouble(GetParam().text), GetParam().expected)
      << FormattedUtf8(std::u16string(GetParam().text));
}

// With a usable denominator the ticks are divided: 101 16/32 is 101 + 0.5. Without one, or with a
// denominator of 0, the second number becomes the decimal digits, giving 101.16. In show type 1 a
// lone number is read as decimals too, so 101 gives 0.101. Show type 0 reads plain decimals but
// still accepts the fraction form. The sign has to be taken from the text, since a whole part of
// -0 is just 0 as an integer.
INSTANTIATE_TEST_SUITE_P(Texts, PriceReadTest,
                         ::testing::Values(PriceReadCase{1, u"101", 0.101}, PriceReadCase{1, u"16", 0.16},
                                           PriceReadCase{1, u"5", 0.5}, PriceReadCase{1, u"125", 0.125},
                                           PriceReadCase{1, u"101 16", 101.16}, PriceReadCase{1, u"101 16/32", 101.5},
                                           // A minus on the whole part makes the whole price negative.
                                           PriceReadCase{1, u"-5 16/32", -5.5}, PriceReadCase{1, u"-0 16/32", -0.5},
                                           PriceReadCase{1, u"-5 16", -5.16}, PriceReadCase{1, u"-5 16/0", -5.16},
                                           PriceReadCase{0, u"-0 16/32", -0.5}, PriceReadCase{1, u"1,101 5", 1101.5},
                                           PriceReadCase{1, u"101 16/0", 101.16}, PriceReadCase{1, u"101 5/", 101.5},
                                           PriceReadCase{1, u"", 0.0}, PriceReadCase{0, u"1,234.5", 1234.5},
                                           PriceReadCase{0, u"101 16/32", 101.5}, PriceReadCase{0, u"-12.25", -12.25},
                                           PriceReadCase{0, u"abc", 0.0}));

// A negative price shown in fractions and read back from that text keeps its sign and its
// value as shown (the digits of the decimal part count ticks).
TEST(PriceReadTest, FractionTextsOfNegativePricesReadBackToTheirValue) {
  struct Case {
    double price;
    // For -101.08 the text is -101 08/32, which reads back as -(101 + 8/32) = -101.25.
    double shown;
  } cases[] = {{-5.16, -5.5}, {-0.16, -0.5}, {-101.08, -101.25}, {101.16, 101.5}};
  CConfigData data;
  data.SetPriceShowType(1);
  for (const Case& c : cases) {
    const std::u16string text = data.DoubleToFraction(c.price, 32, 2, true);
    EXPECT_DOUBLE_EQ(data.FractionToDouble(CString(text)), c.shown) << FormattedUtf8(text);
  }
}

// --- Quantities ---------------------------------------------------------------------------

TEST(QuantityTest, ClampsToTheMinimumFirstThenToEachMaximum) {
  CConfigData data;
  // The three maximums all differ, so the clamped value reveals which limit a check applied.
  sDefauleValueInfo info;
  wcscpy_s(info.SetMinimumValue, u"1");
  wcscpy_s(info.SetMaximumValue, u"500");
  wcscpy_s(info.SetMaximumValueHKF, u"300");
  wcscpy_s(info.SetMaximumValueNHK, u"400");
  data.SetDefaultValueInfo(info);

  struct Case {
    // A plain function pointer suffices because the lambdas below capture nothing; one with a
    // capture would not convert to it.
    int (*check)(CConfigData&, int&);
    int qty;
    int after;
    // 1 when the quantity was already within the limits, 0 when it had to be changed.
    int result;
  };
  // CheckQty is overloaded on its argument. The reference form applies all three maximums, so the
  // lowest wins and 301 becomes 300. The pointer form applies only the general one, so 450 passes
  // and 501 becomes 500.
  const auto overall = [](CConfigData& d, int& q) { return d.CheckQty(q); };
  const auto option = [](CConfigData& d, int& q) { return d.CheckQty(&q); };
  const auto hkf = [](CConfigData& d, int& q) { return d.CheckQtyHKF(&q); };
  const auto nhk = [](CConfigData& d, int& q) { return d.CheckQtyNHK(&q); };
  const Case cases[] = {
      {overall, 0, 1, 0},    {overall, 1, 1, 1},    {overall, 300, 300, 1}, {overall, 301, 300, 0},
      {option, 450, 450, 1}, {option, 501, 500, 0}, {option, -5, 1, 0},     {hkf, 350, 300, 0},
      {hkf, 300, 300, 1},    {nhk, 350, 350, 1},    {nhk, 401, 400, 0},
  };
  for (const Case& c : cases) {
    // The check writes the clamped quantity back through its argument, so each case works on its
    // own copy.
    int qty = c.qty;
    EXPECT_EQ(c.check(data, qty), c.result) << c.qty;
    EXPECT_EQ(qty, c.after) << c.qty;
  }
}

// Before any preferences file was read, the default limits 1 to 100 apply; order
// quantities are never clamped to 0.
TEST(QuantityTest, WithoutAPreferencesFileTheDefaultLimitsApply) {
  CConfigData data;
  int qty = 5;
  EXPECT_EQ(data.CheckQty(qty), 1);
  EXPECT_EQ(qty, 5);
  qty = 101;
  EXPECT_EQ(data.CheckQty(qty), 0);
  EXPECT_EQ(qty, 100);
  // With a minimum of 0 this quantity would pass unchanged with result 1; the expected 0 and the
  // raised quantity pin the default minimum at 1.
  qty = 0;
  EXPECT_EQ(data.CheckQty(qty), 0);
  EXPECT_EQ(qty, 1);
}

// --- Font scale ---------------------------------------------------------------------------

TEST(FontScaleTest, DefaultIsEightyFivePercent) {
  CConfigData data;
  // The two getters scale the same percentage differently: this one multiplies it by 0.85, so 85
  // gives 72.25, while GetFontIncrement divides it by 100.
  EXPECT_DOUBLE_EQ(data.GetFontSizeString(), 72.25);
  EXPECT_DOUBLE_EQ(data.GetFontIncrement(), 0.85);
}

TEST(FontScaleTest, ReadingStripsThePercentSignFromTheStoredText) {
  // Declared before data, so it is destroyed after it and is still there for the save and the
  // check of the file.
  PreferenceTestFolder folder;
  CConfigData data;
  CString text = u"120%";
  data.SetFontSizeString(text);
  // The getters run before the save because the test is about what reading leaves in the stored
  // text. Here 120 / 100 gives 1.2 and 120 * 0.85 gives 102.
  EXPECT_DOUBLE_EQ(data.GetFontIncrement(), 1.2);
  EXPECT_DOUBLE_EQ(data.GetFontSizeString(), 102.0);
  data.SavePreferenceInfo();
  // The file must hold the bare number, without the percent sign that was passed to the setter.
  EXPECT_NE(folder.ReadPreferenceFile().find("<FontSizeString>120</FontSizeString>"), std::string::npos);
}

}  // namespace
