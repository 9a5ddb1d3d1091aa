// The tick chart's number texts: cut and not rounded, thousands separators, the fraction form.
#include <gtest/gtest.h>

#include <string>

#include "tick_texts.h"

namespace {

using namespace tick_chart;

std::u16string U(const CString& text) { return std::u16string(text.GetString(), text.GetLength()); }

TEST(TickTextsTest, PricesAreCutToTheDecimalsAndGroupedInThousands) {
  struct Case {
    double value;
    int decimals;
    const char16_t* scale;  // the price scale's 17-digit form, cut
    const char16_t* fixed;  // "%f", cut
  } cases[] = {
      {99.99, 2, u"99.98", u"99.99"},  // 99.989999999999995
      {100.51, 2, u"100.51", u"100.51"},
      {25300, 2, u"25300", u"25300.00"},  // a whole number keeps no point
      {1234567.891, 0, u"1234567", u"1234567"},
      {0.5, 3, u"0.5", u"0.500"},
      {-12.345, 1, u"-12.3", u"-12.3"},
      {3.14159, 20, u"3.141589999999999", u"3.141590"},  // clamped to 15; "%f" has six
  };
  for (const Case& c : cases) {
    EXPECT_EQ(U(ScaleText(c.value, c.decimals)), c.scale) << c.value;
    EXPECT_EQ(U(FixedText(c.value, c.decimals)), c.fixed) << c.value;
  }
  struct Grouped {
    const char16_t* text;
    const char16_t* grouped;
  } groups[] = {
      {u"123", u"123"},
      {u"1234", u"1,234"},
      {u"123456", u"123,456"},
      {u"1234567.5", u"1,234,567.5"},
      {u"-1234", u"-1,234"},
      {u"-123", u"-123"},
      {u"", u""},
      {u"12345.678", u"12,345.678"},
  };
  for (const Grouped& g : groups) EXPECT_EQ(U(FormatThousands(g.text)), g.grouped);
}

TEST(TickTextsTest, TheFractionFormShowsAsManyDigitsAsTheDenominatorHasZeros) {
  EXPECT_EQ(U(FormatFraction(25312.5, 2)), u"25312 50/100");
  EXPECT_EQ(U(FormatFraction(25312.5, 0)), u"25312");
  EXPECT_EQ(U(FormatFraction(7.125, 3)), u"7 125/1000");
  EXPECT_EQ(U(FormatFraction(7.25, 1)), u"7 2/10");
  EXPECT_EQ(U(FormatFraction(1.7976931348623157e308, 2)), u"");
}

TEST(TickTextsTest, ClockTextsAreLocalAndMarkWhatCannotBeConverted) {
  EXPECT_EQ(U(ClockText(-5)), u"-1:-1:-1");
  const CString text = ClockText(1797215400);
  EXPECT_EQ(text.GetLength(), 8);
  EXPECT_EQ(text[2], u':');
}

}  // namespace
