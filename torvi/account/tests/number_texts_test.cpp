// The number and quantity texts of the account tabs' cells.
#include <gtest/gtest.h>

#include <cfloat>
#include <string>

#include "account/account_number_texts.h"

namespace {

struct DoubleCase {
  double value;
  int decimals;
  bool show_zero;
  bool separators;
  const char16_t* text;
};

TEST(NumberTextsTest, DoubleTexts) {
  const DoubleCase cases[] = {
      {1234567.891, 2, true, true, u"1,234,567.89"},
      {1234567.891, 2, true, false, u"1234567.89"},
      {-1234.5, 2, true, true, u"-1,234.50"},
      {123456, 0, true, true, u"123,456"},
      {-123456, 0, false, true, u"-123,456"},
      {999.5, 1, false, true, u"999.5"},
      // Rounding to nothing but zeros drops the sign; anything else keeps it, so a small
      // loss never reads as a gain.
      {-0.004, 2, true, true, u"0.00"},
      {-0.004, 2, true, false, u"0.00"},
      {-0.007, 2, true, true, u"-0.01"},
      {-0.01, 2, true, true, u"-0.01"},
      {-0.4, 0, true, true, u"0"},
      {-0.6, 0, true, true, u"-1"},
      {0.00000005, 2, false, true, u""},
      {0.00000005, 2, true, true, u"0.00"},
      {-0.00000005, 2, true, false, u"0.00"},
      {DBL_MAX, 2, true, true, u""},
      {DBL_MAX, 0, false, false, u""},
      // Decimals outside 0-15 are held to that range.
      {1.5, -3, true, true, u"2"},
      {0.1, 40, true, false, u"0.100000000000000"},
      // A value far wider than any fixed buffer.
      {1e300, 0, true, false, nullptr},
  };
  for (const DoubleCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.value << " decimals " << c.decimals << " zero " << c.show_zero
                                    << " separators " << c.separators);
    const std::u16string text = FormatDoubleString(c.value, c.decimals, c.show_zero, c.separators);
    if (c.text) {
      EXPECT_EQ(std::u16string(c.text), text);
    } else {
      EXPECT_EQ(301u, text.size());
      EXPECT_EQ(u'1', text.front());
    }
  }
}

TEST(NumberTextsTest, ShortFormPassesTheFlagAsBothAndFillsTheOutText) {
  std::u16string out = u"old";
  EXPECT_EQ(std::u16string(u"12,345.68"), FormatDoubleString(out, 12345.678, 2, true));
  EXPECT_EQ(std::u16string(u"12,345.68"), out);
  EXPECT_EQ(std::u16string(), FormatDoubleString(out, 0.0, 2, false));
  EXPECT_EQ(std::u16string(), out);
  EXPECT_EQ(std::u16string(u"0.000"), FormatDoubleString(out, 0.0, 3, true));
}

TEST(NumberTextsTest, QuantityTexts) {
  const struct {
    int quantity;
    bool show_zero;
    const char16_t* text;
  } cases[] = {
      {1234567, false, u"1,234,567"},
      {-123456, false, u"-123,456"},
      {-1234, true, u"-1,234"},
      {999, false, u"999"},
      {-999, false, u"-999"},
      {1000, false, u"1,000"},
      {0, true, u"0"},
      {0, false, u""},
      {-2147483647 - 1, false, u"-2,147,483,648"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.quantity);
    EXPECT_EQ(std::u16string(c.text), FormatQtyString(c.quantity, c.show_zero));
  }
}

}  // namespace
