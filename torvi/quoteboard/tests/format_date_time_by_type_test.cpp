// The shared date-time formatter: every type's layout, the 12-hour text at the day's turning
// points, texts shorter and longer than fourteen digits, and the texts that give nothing.
#include <gtest/gtest.h>

#include <string>

#include "quote_test_support.h"
#include "torviapi/format_date_time_by_type.h"

namespace {

using quote_test::Narrow;

struct Case {
  const char16_t* text;  // null: no text at all
  unsigned type;
  const char* expected;
};

constexpr Case kCases[] = {
    {u"20261217093005", 0, "2026-12-17 09:30:05"},
    {u"20261217093005", 1, "2026-12"},
    {u"20261217093005", 2, "2026-12-17"},
    {u"20261217093005", 3, "09:30:05"},
    {u"20261217093005", 4, "17-12-2026"},
    {u"20261217093005", 5, "12-17-2026"},
    {u"20261217093005", 6, " AM 09:30:05"},
    {u"20261217093005", 7, "2026-12-17 09:30:05"},
    {u"20261217093005", 8, "2026-12-17  AM 09:30:05"},
    {u"20261217093005", 9, "17-12-2026 09:30:05"},
    {u"20261217093005", 10, "17-12-2026  AM 09:30:05"},
    {u"20261217093005", 11, "12-17-2026 09:30:05"},
    {u"20261217093005", 12, "12-17-2026  AM 09:30:05"},
    {u"20261217093005", 13, "2026-12-17 09:30"},
    // Above 13: the text itself, padded or cut to fourteen characters.
    {u"20261217093005", 14, "20261217093005"},
    {u"2026121709", 99, "20261217090000"},
    {u"2026121709300599", 14, "20261217093005"},
    // The 12-hour text: midnight and noon are 12, the afternoon counts from 1.
    {u"20261217000000", 6, " AM 12:00:00"},
    {u"20261217115959", 6, " AM 11:59:59"},
    {u"20261217120000", 6, " PM 12:00:00"},
    {u"20261217130102", 6, " PM 01:01:02"},
    {u"20261217235959", 12, "12-17-2026  PM 11:59:59"},
    // Shorter texts leave the missing fields 0; extra digits are ignored.
    {u"202612", 0, "2026-12-00 00:00:00"},
    {u"2026121", 2, "2026-12-01"},
    {u"20261217093005123", 0, "2026-12-17 09:30:05"},
    // A separator ends the reading: the fields after it are 0.
    {u"2026-12-17", 2, "2026-00-00"},
    // Nothing to show.
    {nullptr, 0, ""},
    {nullptr, 14, ""},
    {u"", 0, ""},
    {u"0", 0, ""},
    {u"00000000000000", 3, ""},
    {u"abc", 0, ""},
    {u"0", 14, ""},
};

TEST(FormatDateTimeByTypeTest, EachTypeLaysOutTheFieldsOfItsForm) {
  for (const Case& c : kCases) {
    const std::string text = c.text ? Narrow(CString(c.text)) : "(null)";
    EXPECT_EQ(Narrow(FormatDateTimeByType(c.text, c.type)), c.expected) << text << " type " << c.type;
  }
}

}  // namespace
