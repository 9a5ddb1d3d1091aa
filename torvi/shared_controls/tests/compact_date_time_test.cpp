// A server's compact date-time text read into a date-time.
#include <gtest/gtest.h>

#include <string>

#include "mfc/ole_date_time.h"
#include "torviapi/parse_compact_date_time.h"

namespace {

// Runs a table of texts through ParseCompactDateTime and checks each result by its status first,
// then by its zero value when invalid or by its six fields when valid.
TEST(CompactDateTimeTest, TheTextIsReadFieldByFieldAndAWrongOneIsInvalid) {
  const struct {
    const char16_t* text;
    bool valid;
    double value;  // of an invalid result
    // Compared for valid rows only; 12 digits such as 202403150930 give second 0, and 8 digits
    // give midnight.
    int year, month, day, hour, minute, second;
  } cases[] = {
      {u"", false, 0, 0, 0, 0, 0, 0, 0},
      {u"0", false, 0, 0, 0, 0, 0, 0, 0},
      {u"00000000", false, 0, 0, 0, 0, 0, 0, 0},
      {u"20240315", true, 0, 2024, 3, 15, 0, 0, 0},
      {u"20240315093005", true, 0, 2024, 3, 15, 9, 30, 5},
      {u"202403150930", true, 0, 2024, 3, 15, 9, 30, 0},
      // No 30th of February, no month 13: the parser's type mismatch.
      {u"20240230", false, 0, 0, 0, 0, 0, 0, 0},
      {u"20241301120000", false, 0, 0, 0, 0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    const COleDateTime parsed = ParseCompactDateTime(c.text);
    // Narrows each UTF-16 unit to a char for the failure messages, which loses nothing as the
    // table's texts are ASCII digits.
    const std::string shown(c.text, c.text + std::char_traits<char16_t>::length(c.text));
    if (!c.valid) {
      EXPECT_EQ(parsed.GetStatus(), COleDateTime::invalid) << shown;
      EXPECT_EQ(static_cast<double>(parsed), c.value) << shown;
      continue;
    }
    // A failure here ends the test, so the fields are read only from a valid result.
    ASSERT_EQ(parsed.GetStatus(), COleDateTime::valid) << shown;
    EXPECT_EQ(parsed.GetYear(), c.year) << shown;
    EXPECT_EQ(parsed.GetMonth(), c.month) << shown;
    EXPECT_EQ(parsed.GetDay(), c.day) << shown;
    EXPECT_EQ(parsed.GetHour(), c.hour) << shown;
    EXPECT_EQ(parsed.GetMinute(), c.minute) << shown;
    EXPECT_EQ(parsed.GetSecond(), c.second) << shown;
  }
  // Stands outside the table because the loop takes each text's length, which needs a non-null
  // pointer.
  EXPECT_EQ(ParseCompactDateTime(nullptr).GetStatus(), COleDateTime::invalid);
}

}  // namespace
