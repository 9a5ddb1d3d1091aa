// The one amount text of every library.
#include <gtest/gtest.h>

#include <cfloat>
#include <string>

#include "torviapi/format_amount_text.h"

namespace {

// Compares what FormatAmountText gives for a value, a number of decimals and two switches with a
// table of expected texts. AmountText narrows the wide result one character at a time, which loses
// nothing for the table's digits, signs, commas and points. Each row passes all four arguments, so
// the defaults play no part.
std::string AmountText(double value, int decimals = 2, bool zero = true, bool thousands = true) {
  const CStringW text = FormatAmountText(value, decimals, zero, thousands);
  return std::string(text.GetString(), text.GetString() + text.GetLength());
}

// With zero switched off, 5e-8 gives an empty text but 0.004 still shows as 0.00, so the value
// decides and not its rounded form. Grouping follows rounding: 999.999 becomes 1,000.00.
TEST(FormatAmountTextTest, FormsOfTheTable) {
  const struct {
    double value;
    int decimals;
    bool zero;
    bool thousands;
    const char* text;
  } cases[] = {
      {DBL_MAX, 2, true, true, ""},
      {DBL_MAX, 0, false, false, ""},
      {1e-7, 2, true, true, "0.00"},
      {-1e-7, 2, true, true, "0.00"},
      {5e-8, 2, true, true, "0.00"},
      {5e-8, 2, false, true, ""},
      {0.004, 2, false, true, "0.00"},
      {-0.004, 2, true, true, "0.00"},
      {-0.01, 2, true, true, "-0.01"},
      {-0.01, 2, true, false, "-0.01"},
      {-1000, 2, true, true, "-1,000.00"},
      {-0.001, 2, true, false, "-0.00"},
      {100, 2, true, true, "100.00"},
      {1000, 2, true, true, "1,000.00"},
      {100000, 2, true, true, "100,000.00"},
      {1000000, 2, true, true, "1,000,000.00"},
      {1234567.891, 2, true, true, "1,234,567.89"},
      {999.999, 2, true, true, "1,000.00"},
      {-1234.5, 2, true, true, "-1,234.50"},
      {1234.6, 0, true, true, "1,235"},
      {1234.6, 0, true, false, "1235"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.text, AmountText(c.value, c.decimals, c.zero, c.thousands))
        << c.value << " at " << c.decimals << (c.zero ? " zero shown" : "") << (c.thousands ? " grouped" : "");
  }
}

}  // namespace
