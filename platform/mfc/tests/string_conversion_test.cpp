/*
 * Checks the helpers that convert between wide and narrow text through a code page. The table runs
 * in both directions, so each row's text must survive its code page without loss. The converters
 * are temporaries that own their buffers, so results are copied into strings or compared within
 * the same expression.
 */
#include "mfc/string_conversion.h"

#include <gtest/gtest.h>

#include <string>

#include "mfc/c_string.h"

namespace {

struct CodePageCase {
  UINT codePage;
  const char16_t* wide;
  // Literals are split before "abc", because a hex escape would take those letters as further
  // digits.
  const char* narrow;
};

// GBK and Big5 bytes of mixed Chinese and ASCII text.
constexpr CodePageCase kCases[] = {
    {936, u"Hello \u4F60\u597D 123", "Hello \xC4\xE3\xBA\xC3 123"},
    {936, u"\u4E2D\u6587abc",
     "\xD6\xD0\xCE\xC4"
     "abc"},
    {950, u"Hello \u4F60\u597D 123", "Hello \xA7\x41\xA6\x6E 123"},
    {950, u"\u4E2D\u6587abc",
     "\xA4\xA4\xA4\xE5"
     "abc"},
    {CP_UTF8, u"\u4E2D", "\xE4\xB8\xAD"},
    {CP_ACP, u"\u5F20\u4F1F", "\xD5\xC5\xCE\xB0"},
};

TEST(StringConversion, RoundTripsChineseTextThroughANamedCodePage) {
  for (const CodePageCase& c : kCases) {
    EXPECT_EQ(std::string(CW2A(c.wide, c.codePage)), c.narrow) << c.codePage;
    EXPECT_EQ(std::u16string(CA2W(c.narrow, c.codePage)), c.wide) << c.codePage;
  }
}

TEST(StringConversion, TheUnicodeBuildAliasesConvertLikeTheirWideForms) {
  EXPECT_EQ(std::string(CT2A(u"\u4F60\u597D", 936)), "\xC4\xE3\xBA\xC3");
  EXPECT_EQ(std::string(CT2CA(u"plain")), "plain");
  EXPECT_EQ(std::u16string(CA2T("\xA7\x41\xA6\x6E", 950)), u"\u4F60\u597D");
  EXPECT_EQ(std::u16string(CA2CT("plain")), u"plain");
  EXPECT_EQ(std::u16string(CW2T(u"same")), u"same");
  EXPECT_EQ(std::u16string(CT2W(u"same")), u"same");
  const char16_t* original = u"kept";
  // No conversion is needed here, so the caller's own pointer comes back.
  EXPECT_EQ(static_cast<LPCWSTR>(CT2CW(original)), original);
  // A CString converts through the helpers like any text pointer.
  const CString name(u"\u4E2D\u6587");
  EXPECT_EQ(std::string(CW2A(name, 936)), "\xD6\xD0\xCE\xC4");
}

TEST(StringConversion, MarksWhatACodePageCannotHoldAndPassesNullThrough) {
  EXPECT_EQ(std::string(CW2A(u"a\u0E01b", 936)), "a?b");  // Thai is not in GBK
  EXPECT_EQ(std::string(CW2A(u"\u0E01", CP_ACP)), "?");
  // Compared as a pointer, since a std::string must not be built from null.
  EXPECT_EQ(static_cast<LPSTR>(CW2A(nullptr)), nullptr);
  EXPECT_EQ(static_cast<LPWSTR>(CA2W(nullptr, 936)), nullptr);
}

}  // namespace
