/*
 * Checks locale fields, their sizes and errors, and how the user's default locale is chosen and
 * changed. Lookups go by locale number: 1033 for US English, 2052 for simplified Chinese and 1028
 * for traditional Chinese. The user's locale and field overrides are state shared by the whole
 * process, so the fixture resets them after each test.
 */
#include "win32/locale.h"

#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

namespace {

// Asks for the size first, then fetches the text into a string of just that size. The size counts
// the terminating zero, which pop_back removes. A failed lookup gives a marker text, so it shows
// up in a comparison.
std::u16string Field(LCID locale, LCTYPE type) {
  const int size = GetLocaleInfoW(locale, type, nullptr, 0);
  if (size == 0) return u"<none>";
  std::u16string text(static_cast<std::size_t>(size), u'\0');
  EXPECT_EQ(GetLocaleInfo(locale, type, text.data(), size), size);
  text.pop_back();
  return text;
}

// Restores the environment and the test seam whatever a test changed.
class LocaleTest : public testing::Test {
 protected:
  // Runs even when a test stops at a failed ASSERT, so a changed locale or separator cannot reach
  // the next test.
  void TearDown() override {
    unsetenv("TORVI_USER_LCID");
    win32::SetUserDefaultLCIDForTesting(0);
    win32::ClearLocaleOverridesForTesting();
  }
};

TEST_F(LocaleTest, FieldsOfTheThreeLocales) {
  const struct {
    LCTYPE type;
    const char16_t* english_us;
    const char16_t* chinese_simplified;
    const char16_t* chinese_traditional;
  } cases[] = {
      {LOCALE_SDECIMAL, u".", u".", u"."},
      {LOCALE_STHOUSAND, u",", u",", u","},
      {LOCALE_SGROUPING, u"3;0", u"3;0", u"3;0"},
      {LOCALE_IDIGITS, u"2", u"2", u"2"},
      {LOCALE_ILZERO, u"1", u"1", u"1"},
      {LOCALE_INEGNUMBER, u"1", u"1", u"1"},
      {LOCALE_SCURRENCY, u"$", u"\u00A5", u"NT$"},
      {LOCALE_SMONDECIMALSEP, u".", u".", u"."},
      {LOCALE_SMONTHOUSANDSEP, u",", u",", u","},
      {LOCALE_SMONGROUPING, u"3;0", u"3;0", u"3;0"},
      {LOCALE_ICURRDIGITS, u"2", u"2", u"2"},
      {LOCALE_ICURRENCY, u"0", u"0", u"0"},
      {LOCALE_INEGCURR, u"0", u"2", u"1"},
      {LOCALE_SSHORTDATE, u"M/d/yyyy", u"yyyy/M/d", u"yyyy/M/d"},
      {LOCALE_IDATE, u"0", u"2", u"2"},
      {LOCALE_S1159, u"AM", u"\u4E0A\u5348", u"\u4E0A\u5348"},
      {LOCALE_ILANGUAGE, u"0409", u"0804", u"0404"},
      {LOCALE_IDEFAULTANSICODEPAGE, u"1252", u"936", u"950"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "field 0x" << std::hex << c.type);
    EXPECT_EQ(Field(1033, c.type), c.english_us);
    EXPECT_EQ(Field(2052, c.type), c.chinese_simplified);
    EXPECT_EQ(Field(1028, c.type), c.chinese_traditional);
    // With no override set, asking for the built-in value gives the same answer.
    EXPECT_EQ(Field(2052, c.type | LOCALE_NOUSEROVERRIDE), c.chinese_simplified);
  }
}

TEST_F(LocaleTest, SizesAndErrors) {
  char16_t buffer[4];
  // "3;0" and its zero fill the 4 places exactly, so the same call with 3 must fail.
  EXPECT_EQ(GetLocaleInfoW(1033, LOCALE_SGROUPING, buffer, 4), 4);
  EXPECT_EQ(std::u16string(buffer), u"3;0");
  // Clears the last error, so that the check below can only see one set by the failing call.
  SetLastError(ERROR_SUCCESS);
  EXPECT_EQ(GetLocaleInfoW(1033, LOCALE_SGROUPING, buffer, 3), 0);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
  // An unknown locale and an unknown field have different errors. The wide form also refuses the
  // code page flag, which the narrow form accepts.
  EXPECT_EQ(GetLocaleInfoW(1041, LOCALE_SDECIMAL, buffer, 4), 0);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
  EXPECT_EQ(GetLocaleInfoW(1033, 0x7777, buffer, 4), 0);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_FLAGS));
  EXPECT_EQ(GetLocaleInfoW(1033, LOCALE_SDECIMAL | LOCALE_USE_CP_ACP, buffer, 4), 0);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_FLAGS));

  // The narrow form counts bytes of the locale's own code page.
  char narrow[8];
  // Two characters of two bytes each and the zero make 5.
  EXPECT_EQ(GetLocaleInfoA(2052, LOCALE_S1159, narrow, 8), 5);
  EXPECT_STREQ(narrow, "\xC9\xCF\xCE\xE7");
  // With LOCALE_USE_CP_ACP, the ANSI code page: GBK too, whatever the locale.
  EXPECT_EQ(GetLocaleInfoA(1028, LOCALE_S1159 | LOCALE_USE_CP_ACP, narrow, 8), 5);
  EXPECT_STREQ(narrow, "\xC9\xCF\xCE\xE7");
  EXPECT_EQ(GetLocaleInfoA(1028, LOCALE_S1159, narrow, 8), 5);
  EXPECT_STREQ(narrow, "\xA4\x57\xA4\xC8") << "Big5 without it";
}

TEST_F(LocaleTest, UserDefaultIsASetting) {
  EXPECT_EQ(GetUserDefaultLCID(), 1033u);
  EXPECT_EQ(GetSystemDefaultLCID(), 1033u);
  EXPECT_EQ(Field(LOCALE_USER_DEFAULT, LOCALE_SCURRENCY), u"$");

  // The variable is read again on later calls, so a change takes effect at once. It moves the
  // user's locale but not the system's.
  setenv("TORVI_USER_LCID", "2052", 1);
  EXPECT_EQ(GetUserDefaultLCID(), 2052u);
  EXPECT_EQ(GetUserDefaultLangID(), 2052);
  EXPECT_EQ(GetThreadLocale(), 2052u);
  EXPECT_EQ(Field(LOCALE_USER_DEFAULT, LOCALE_SCURRENCY), u"\u00A5");
  EXPECT_EQ(Field(LOCALE_SYSTEM_DEFAULT, LOCALE_SCURRENCY), u"$");
  // Hexadecimal is accepted as well: 0x404 is 1028.
  setenv("TORVI_USER_LCID", "0x404", 1);
  EXPECT_EQ(GetUserDefaultLCID(), 1028u);
  setenv("TORVI_USER_LCID", "1041", 1);  // not one of the three
  EXPECT_EQ(GetUserDefaultLCID(), 1033u);

  // The value set here wins over the environment, which still holds 1041 and would lead to 1033.
  win32::SetUserDefaultLCIDForTesting(1028);
  EXPECT_EQ(Field(LOCALE_USER_DEFAULT, LOCALE_SCURRENCY), u"NT$");
  // The parts combine to 0x0804, which is 2052; a locale named outright does not depend on the
  // user's default.
  EXPECT_EQ(Field(MAKELCID(MAKELANGID(LANG_CHINESE, SUBLANG_CHINESE_SIMPLIFIED), SORT_DEFAULT), LOCALE_SCURRENCY),
            u"\u00A5");
}

TEST_F(LocaleTest, TheUsersFieldsCanBeChangedForTheirOwnLocaleOnly) {
  ASSERT_TRUE(SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, u","));
  EXPECT_EQ(Field(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL), u",");
  // 1033 is the user's locale at this point, so naming it by number shows the override too.
  EXPECT_EQ(Field(1033, LOCALE_SDECIMAL), u",");
  EXPECT_EQ(Field(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL | LOCALE_NOUSEROVERRIDE), u".");
  char narrow[4] = {};
  // The narrow form sees the override as well: a comma and the zero make 2.
  EXPECT_EQ(GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, narrow, 4), 2);
  EXPECT_STREQ(narrow, ",");
  win32::SetUserDefaultLCIDForTesting(2052);
  EXPECT_EQ(Field(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL), u".") << "another locale keeps its own";

  // Fields can be set through LOCALE_USER_DEFAULT, but not for a locale given by its number.
  EXPECT_FALSE(SetLocaleInfoW(1033, LOCALE_SDECIMAL, u";"));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
  EXPECT_FALSE(SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, nullptr));
  EXPECT_FALSE(SetLocaleInfoW(LOCALE_USER_DEFAULT, 0x7777, u"x"));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_FLAGS));
}

}  // namespace
