// The module's number and fixed texts: price texts, integer texts, the price read back
// from its text, and the currency and yes/no texts by language.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>

#include "order_ticket/order_texts.h"
#include "order_ticket/price_text.h"

namespace {

// One row of the table: the arguments of FormatPriceText and the text expected. show_zero decides
// whether a value of 0 gives a text such as 0.000 or an empty one, and grouping whether commas
// separate the thousands.
struct PriceCase {
  double value;
  int decimals;
  bool show_zero;
  bool grouping;
  std::u16string text;
};

TEST(PriceTextTest, FormatsByDecimalsZeroRuleAndGrouping) {
  // DBL_MAX stands for no price and gives an empty text whatever the other arguments are, even
  // with show_zero set. Decimals are clamped, so -3 acts as 0 and turns 1.5 into 2, while 40 acts
  // as 15.
  const PriceCase cases[] = {
      {1234.5, 2, true, true, u"1,234.50"},
      {-1234.5, 2, true, true, u"-1,234.50"},
      {1234567.0, 2, true, true, u"1,234,567.00"},
      {0, 3, false, true, u""},
      {0, 3, true, true, u"0.000"},
      {-0.01, 2, true, true, u"-0.01"},
      // The sign follows the value, not its rounded text.
      {-0.006, 2, true, true, u"0.01"},
      {DBL_MAX, 2, true, true, u""},
      {DBL_MAX, 0, false, false, u""},
      {1234.5, 2, false, false, u"1234.50"},
      {-0.006, 2, true, false, u"-0.01"},
      // Decimals outside 0 to 15 take the nearer end.
      {1.5, -3, true, false, u"2"},
      {0.1, 40, true, false, u"0.100000000000000"},
      // A value longer than any price still comes whole.
      {1e300, 0, true, true, u""},
  };
  for (const PriceCase& c : cases) {
    const std::u16string text = FormatPriceText(c.value, c.decimals, c.show_zero, c.grouping);
    // The empty text in this row is not an expectation. The result is too long to spell out, so it
    // is checked for its length and for embedded null characters, which a text taken from a partly
    // filled buffer would contain.
    if (c.value == 1e300) {
      EXPECT_EQ(std::u16string::npos, text.find(u'\0'));
      EXPECT_GT(text.size(), 300u) << "1e300 has 301 digits and 100 separators";
      continue;
    }
    EXPECT_EQ(c.text, text) << c.value << " " << c.decimals;
  }
  // The calls with three arguments show that grouping is on by default.
  EXPECT_EQ(u"1,234.50", FormatPriceText(1234.5, 2, true));
  EXPECT_EQ(u"", FormatPriceText(0, 2, false));
}

TEST(PriceTextTest, UngroupedTextsHoldTheDigitsPrintfWrites) {
  const auto printed = [](double value, int decimals) {
    // Large enough for every value used here: the longest, 1e22 with 15 decimals, takes 23 + 1 +
    // 15 = 39 characters.
    char text[512];
    std::snprintf(text, sizeof(text), "%.*f", decimals, value);
    return std::u16string(text, text + std::char_traits<char>::length(text));
  };
  // Ties at the last place round to even on the binary value.
  for (const double value : {0.125, 0.375, 2.5, -2.5, 1.005, 99.05, 19800.0, -1234.5, 1e15, 1e22}) {
    // At 2 decimals 0.125 gives 0.12 and 0.375 gives 0.38, as both are exact ties and go to the
    // even digit. 1.005 is no tie: its binary value lies just below, so it gives 1.00.
    for (int decimals = 0; decimals <= 15; ++decimals) {
      EXPECT_EQ(printed(value, decimals), FormatPriceText(value, decimals, true, false)) << value << " " << decimals;
    }
  }
  // The fixed seed gives the same values on every run, so a failure can be repeated.
  std::mt19937_64 random(47);
  std::uniform_real_distribution<double> mantissa(-1.0, 1.0);
  std::uniform_int_distribution<int> exponent(-6, 12);
  for (int i = 0; i < 3000; ++i) {
    const double value = mantissa(random) * std::pow(10.0, exponent(random));
    if (std::fabs(value) < 1e-7) continue;
    // i % 16 takes the decimals through 0 to 15 in turn. The assertion stops at the first
    // mismatch, so a single fault does not report thousands of lines.
    ASSERT_EQ(printed(value, i % 16), FormatPriceText(value, i % 16, true, false)) << value << " " << i % 16;
  }
}

TEST(PriceTextTest, ReadsTextsWithoutTheirGroupingCommas) {
  EXPECT_DOUBLE_EQ(12345.6, WStringToDoubleNoCommas(u"12,345.6"));
  EXPECT_DOUBLE_EQ(0, WStringToDoubleNoCommas(u""));
  // A text that does not start with a number reads as 0, just as an empty one does, so the result
  // alone does not tell them from a real zero.
  EXPECT_DOUBLE_EQ(0, WStringToDoubleNoCommas(u"AO"));
  EXPECT_DOUBLE_EQ(-1.5, WStringToDoubleNoCommas(u"-1.5"));
}

TEST(PriceTextTest, IntegersGroupTheirDigitsAndZeroIsShownOnRequest) {
  EXPECT_EQ(u"1,234,567", FormatIntegerToString(1234567, true));
  EXPECT_EQ(u"-123,456", FormatIntegerToString(-123456, true));
  EXPECT_EQ(u"123", FormatIntegerToString(123, false));
  EXPECT_EQ(u"0", FormatIntegerToString(0, true));
  EXPECT_EQ(u"", FormatIntegerToString(0, false));
  // The smallest int has no positive counterpart in int, so grouping its digits after a plain
  // negation would overflow.
  EXPECT_EQ(u"-2,147,483,648", FormatIntegerToString(INT_MIN, true));
}

TEST(PriceTextTest, ShortestTextsAndTruncation) {
  // The shortest text keeps at least one decimal, hence 5.0 and not 5, and a zero gives an empty
  // text.
  EXPECT_EQ(u"5.0", FormatShortestPriceText(5));
  EXPECT_EQ(u"0.125", FormatShortestPriceText(0.125));
  EXPECT_EQ(u"", FormatShortestPriceText(0));
  // The digits after the second decimal are dropped, not rounded: rounding 12.349 would give
  // 12.35.
  EXPECT_DOUBLE_EQ(12.34, TruncateToDecimals(12.349, 2));
  EXPECT_DOUBLE_EQ(9, IntPow(3, 2));
  EXPECT_DOUBLE_EQ(1000, IntPow(10, 3));
}

TEST(OrderTextsTest, CurrenciesMatchTheirCodeExactlyInEveryLanguage) {
  using order_ticket::CurrencyText;
  // Codes are matched with their case, so the lower-case usd is unknown and comes back unchanged
  // in any language.
  EXPECT_EQ(CString(u"usd"), CurrencyText(u"usd", 0));
  EXPECT_EQ(CString(u"usd"), CurrencyText(u"usd", 2));
  EXPECT_EQ(CString(u"JPY"), CurrencyText(u"JPY", 0));
  EXPECT_EQ(CString(u"YEN"), CurrencyText(u"YEN", 0));
  // JPY and YEN share one text in languages 1 and 2, while in English each keeps its own code.
  EXPECT_EQ(CurrencyText(u"JPY", 1), CurrencyText(u"YEN", 1));
  EXPECT_EQ(CurrencyText(u"JPY", 2), CurrencyText(u"YEN", 2));
  EXPECT_EQ(CString(u"人民币"), CurrencyText(u"CNY", 2));
  EXPECT_EQ(CString(u"港幣"), CurrencyText(u"HKD", 1));
  EXPECT_EQ(CString(u"HKD"), CurrencyText(u"HKD", 7)) << "an unknown language is English";
}

TEST(OrderTextsTest, TriplesAreIndexedByLanguage) {
  using order_ticket::TextInLanguage;
  // The index is the language number used throughout: 0 is English, 1 Traditional Chinese and 2
  // Simplified Chinese.
  EXPECT_EQ(CString(u"YES"), CString(TextInLanguage(order_ticket::kYesText, 0)));
  EXPECT_EQ(CString(u"否"), CString(TextInLanguage(order_ticket::kNoText, 2)));
  EXPECT_EQ(CString(u"競價"), CString(TextInLanguage(order_ticket::kAuctionPriceText, 1)));
  EXPECT_EQ(CString(u"港币"), CString(TextInLanguage(order_ticket::kDefaultCurrencyText, 2)));
}

}  // namespace
