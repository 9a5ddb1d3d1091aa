#include <string>

#include <gtest/gtest.h>

#include "win32/locale.h"

namespace {

std::u16string Formatted(const char16_t* value, const NUMBERFMTW* format, LCID locale = LOCALE_USER_DEFAULT,
                         DWORD flags = 0) {
  const int size = GetNumberFormatW(locale, flags, value, format, nullptr, 0);
  if (size == 0) return u"<error>";
  std::u16string text(static_cast<std::size_t>(size), u'\0');
  EXPECT_EQ(size, GetNumberFormatW(locale, flags, value, format, text.data(), size));
  text.pop_back();
  return text;
}

class NumberFormatTest : public testing::Test {
 protected:
  void TearDown() override {
    win32::SetUserDefaultLCIDForTesting(0);
    win32::ClearLocaleOverridesForTesting();
  }
};

TEST_F(NumberFormatTest, TheLocalesFormGroupsThousandsAndRoundsToItsDigits) {
  win32::SetUserDefaultLCIDForTesting(1033);
  const struct {
    const char16_t* value;
    const char16_t* text;
  } cases[] = {{u"1234.5", u"1,234.50"}, {u"1234567", u"1,234,567.00"}, {u"-0.125", u"-0.13"},
               {u".5", u"0.50"},         {u"999.999", u"1,000.00"},     {u"-0.001", u"0.00"}};
  for (const auto& c : cases) EXPECT_EQ(c.text, Formatted(c.value, nullptr)) << std::string(c.value, c.value + 1);
  ASSERT_TRUE(SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_STHOUSAND, u" "));
  EXPECT_EQ(u"1 234.50", Formatted(u"1234.5", nullptr));
  EXPECT_EQ(u"1,234.50", Formatted(u"1234.5", nullptr, LOCALE_USER_DEFAULT, LOCALE_NOUSEROVERRIDE));
}

TEST_F(NumberFormatTest, AGivenFormatTakesItsOwnDigitsGroupingAndNegativeForm) {
  char16_t point[] = u".";
  char16_t comma[] = u",";
  const struct {
    UINT digits;
    UINT leading_zero;
    UINT grouping;
    UINT negative;
    const char16_t* value;
    const char16_t* text;
  } cases[] = {
      {1, 1, 3, 1, u"1234.5", u"1,234.5"},    {0, 1, 3, 1, u"1234.5", u"1,235"},
      {2, 0, 3, 1, u"0.5", u".50"},           {0, 1, 32, 1, u"1234567", u"12,34,567"},
      {0, 1, 30, 1, u"1234567", u"1234,567"}, {0, 1, 0, 1, u"1234567", u"1234567"},
      {1, 1, 3, 0, u"-2.5", u"(2.5)"},        {1, 1, 3, 2, u"-2.5", u"- 2.5"},
      {1, 1, 3, 3, u"-2.5", u"2.5-"},         {1, 1, 3, 4, u"-2.5", u"2.5 -"},
  };
  for (const auto& c : cases) {
    const NUMBERFMTW format{c.digits, c.leading_zero, c.grouping, point, comma, c.negative};
    EXPECT_EQ(c.text, Formatted(c.value, &format)) << c.digits << " " << c.grouping << " " << c.negative;
  }
}

TEST_F(NumberFormatTest, WhatIsNoPlainNumberOrFitsNoBufferIsRefused) {
  char16_t point[] = u".";
  char16_t comma[] = u",";
  const NUMBERFMTW format{2, 1, 3, point, comma, 1};
  for (const char16_t* value : {u"", u"-", u"1,234", u"1e5", u"12a", u" 1", u"1.2.3", u"+1"}) {
    EXPECT_EQ(0, GetNumberFormatW(LOCALE_USER_DEFAULT, 0, value, &format, nullptr, 0));
    EXPECT_EQ(static_cast<DWORD>(ERROR_INVALID_PARAMETER), GetLastError());
  }
  EXPECT_EQ(0, GetNumberFormatW(LOCALE_USER_DEFAULT, LOCALE_NOUSEROVERRIDE, u"1", &format, nullptr, 0));
  EXPECT_EQ(static_cast<DWORD>(ERROR_INVALID_FLAGS), GetLastError());
  char16_t small[4] = {};
  EXPECT_EQ(0, GetNumberFormatW(LOCALE_USER_DEFAULT, 0, u"1234", &format, small, 4));
  EXPECT_EQ(static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER), GetLastError());
}

}  // namespace
