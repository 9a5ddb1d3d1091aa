// The number texts every pane shows amounts and quantities in.
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <string>

#include "ui/widgets/format_double_string.h"

namespace {

struct DoubleCase {
  double value;
  int decimals;
  bool show_zero;
  bool thousands;
  std::u16string text;
};

TEST(NumberTextsTest, ADoubleShowsItsDecimalsSeparatorsAndSignAsTheRulesSay) {
  const DoubleCase cases[] = {
      {DBL_MAX, 2, true, true, u""},
      {DBL_MAX, 0, false, false, u""},
      {0.00000005, 2, false, true, u""},
      {0.00000005, 2, true, true, u"0.00"},
      {-0.00000005, 2, true, false, u"0.00"},
      {-1234.5, 2, false, true, u"-1,234.50"},
      {-1234.5, 2, false, false, u"-1234.50"},
      {1234567.5, 2, false, true, u"1,234,567.50"},
      {123.4, 1, false, true, u"123.4"},
      {1000, 0, false, true, u"1,000"},
      // A loss too small for the decimals reads as zero; one that rounds to a digit keeps
      // its sign.
      {-0.004, 2, true, true, u"0.00"},
      {-0.006, 2, true, true, u"-0.01"},
      {-0.01, 2, true, true, u"-0.01"},
      {-0.4, 0, true, false, u"0"},
      // Decimals beyond the double's own are held to 15, below 0 to 0.
      {1.5, 40, false, false, u"1.500000000000000"},
      {2.5, -3, false, false, u"2"},
      {1e20, 2, false, true, u"100,000,000,000,000,000,000.00"},
  };
  for (const DoubleCase& c : cases) {
    EXPECT_EQ(FormatDoubleToString(c.value, c.decimals, c.show_zero, c.thousands), c.text)
        << c.value << " at " << c.decimals;
    EXPECT_EQ(FormatDoubleString(c.value, c.decimals, c.show_zero, c.thousands), c.text) << "one function";
  }
}

TEST(NumberTextsTest, AnIntegerIsGroupedInThreesAndZeroShowsOnlyWhenAsked) {
  const struct {
    int value;
    bool show_zero;
    std::u16string text;
  } cases[] = {
      {0, false, u""},
      {0, true, u"0"},
      {1000, false, u"1,000"},
      {999, false, u"999"},
      {-100, true, u"-100"},
      {-123, true, u"-123"},
      {-1000, true, u"-1,000"},
      {-123456, true, u"-123,456"},
      {1234567, true, u"1,234,567"},
      {INT_MIN, true, u"-2,147,483,648"},
      {INT_MAX, false, u"2,147,483,647"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatIntegerToString(c.value, c.show_zero), c.text) << c.value;
}

}  // namespace
