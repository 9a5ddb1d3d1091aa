/*
 * Checks the text helpers behind the split lists with tables of cases: server date texts parsed
 * into moments, resource texts looked up by number, and amounts formatted. Each loop traces its
 * case's input, so a failure names the row it came from.
 */
#include <gtest/gtest.h>

#include <cfloat>

#include "child_order/split_texts.h"

namespace {

struct DateCase {
  const char* text;
  int part;
  bool valid;
  int year, month, day, hour, minute, second;
};

// The server's texts as the split lists read them: the date or time alone, both, and the
// texts that name no moment.
TEST(SplitTextsTest, ServerDateTimesReadAsDatesAndTimes) {
  // A time alone falls on 30 December 1899, the day zero of COleDateTime. The -1 values in invalid
  // rows are never compared.
  const DateCase cases[] = {
      {"20240315093000", split_texts::kDateOnly, true, 2024, 3, 15, 0, 0, 0},
      {"20240315093000", split_texts::kTimeOnly, true, 1899, 12, 30, 9, 30, 0},
      {"20240315093005", split_texts::kDateAndTime, true, 2024, 3, 15, 9, 30, 5},
      {"202403", split_texts::kDateAndTime, false, -1, -1, -1, -1, -1, -1},
      {"", split_texts::kDateOnly, false, -1, -1, -1, -1, -1, -1},
      {"00000000000000", split_texts::kDateAndTime, false, -1, -1, -1, -1, -1, -1},
  };
  for (const DateCase& c : cases) {
    SCOPED_TRACE(c.text);
    SCOPED_TRACE(c.part);
    const COleDateTime value = ParseServerDateTime(c.text, c.part);
    EXPECT_EQ(value.GetStatus() == COleDateTime::valid, c.valid);
    if (!c.valid) continue;
    EXPECT_EQ(value.GetYear(), c.year);
    EXPECT_EQ(value.GetMonth(), c.month);
    EXPECT_EQ(value.GetDay(), c.day);
    EXPECT_EQ(value.GetHour(), c.hour);
    EXPECT_EQ(value.GetMinute(), c.minute);
    EXPECT_EQ(value.GetSecond(), c.second);
  }
  // Empty and null texts both give the value 0, so a caller may pass a missing field.
  EXPECT_EQ(static_cast<double>(ParseServerDateTime("", split_texts::kDateOnly)), 0.0) << "no date: 0";
  EXPECT_EQ(static_cast<double>(ParseServerDateTime(nullptr, split_texts::kDateOnly)), 0.0);
}

struct TextCase {
  UINT id;
  const char16_t* text;
};

TEST(SplitTextsTest, TextsComeFromTheLibraryWhenTheLanguageLacksThemAndAnUnknownNumberIsEmpty) {
  // The unknown number 65000 must give an empty text.
  const TextCase cases[] = {
      {11228, u"SPLIT ORDER SUCCESS"},
      {11232, u"SPLIT QTY EXCEEDED"},
      {13256, u"Waiting"},
      {2332, u"Invalid Symbol!"},
      {65000, u""},
  };
  for (const TextCase& c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(LoadResText(c.id), CString(c.text));
  }
}

struct AmountCase {
  double value;
  int decimals;
  bool show_zero;
  bool separators;
  const char16_t* text;
};

// The widget library's amount texts with the rules the split lists rely on; a loss too
// small to show reads as zero without its sign, with or without separators.
TEST(SplitTextsTest, AmountsFollowTheSharedRules) {
  // DBL_MAX stands for no value and stays empty even with show_zero, while 0 is empty only without
  // it. Rounding comes before the sign: -0.004 at two decimals becomes 0.00 and loses its minus,
  // -0.006 becomes -0.01 and keeps it. Separators start at four digits, so 999 has none.
  const AmountCase cases[] = {
      {DBL_MAX, 2, true, true, u""},
      {0, 2, false, false, u""},
      {0, 2, true, false, u"0.00"},
      {-1234.5, 1, false, true, u"-1,234.5"},
      {999, 0, false, true, u"999"},
      {1000, 0, false, true, u"1,000"},
      {1234567.5, 2, false, true, u"1,234,567.50"},
      {-0.004, 2, false, true, u"0.00"},
      {-0.006, 2, false, false, u"-0.01"},
      {-0.01, 2, false, true, u"-0.01"},
  };
  for (const AmountCase& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(FormatDoubleString(c.value, c.decimals, c.show_zero, c.separators), std::u16string(c.text));
  }
}

}  // namespace
