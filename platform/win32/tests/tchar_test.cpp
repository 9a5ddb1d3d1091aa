/*
 * Pins down how the C runtime's text functions behave on 16-bit strings, with spot checks of their
 * narrow counterparts. The broader cases are tables run through several related functions at once,
 * so that the variants cannot drift apart. The single checks after them cover limits, null input
 * and error codes. Where a buffer or errno is reused, each check builds on what the one before it
 * left, so their order matters.
 */
#include "win32/tchar.h"

#include <cerrno>
#include <climits>
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

namespace {

// Reading skips leading white space, takes one sign and stops at the first character that cannot
// continue the number. So "3.25e2" is 3 as an integer but 325 as a double, and "- 5" is 0 because
// a space follows the sign. Integers out of range are clamped to INT_MAX or INT_MIN instead of
// wrapping.
TEST(TcharTest, LeadingNumbersReadAsTheRuntimeReadsThem) {
  const struct {
    const char16_t* text;
    int as_int;
    double as_double;
  } cases[] = {
      {u"42", 42, 42.0},
      {u"  -17 lots", -17, -17.0},
      {u"+8", 8, 8.0},
      {u"1,234.5", 1, 1.0},  // the callers remove the commas first
      {u"3.25e2", 3, 325.0},
      {u"\t.5", 0, 0.5},
      {u"abc", 0, 0.0},
      {u"", 0, 0.0},
      {u"- 5", 0, 0.0},
      {u"007", 7, 7.0},
      {u"12\u4E2D", 12, 12.0},
      {u"99999999999", INT_MAX, 99999999999.0},
      {u"-99999999999", INT_MIN, -99999999999.0},
  };
  // The loop variable must be a reference: the row number in the trace is its address minus the
  // start of the table.
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "text #" << (&c - cases));
    EXPECT_EQ(_ttoi(c.text), c.as_int);
    EXPECT_EQ(_wtol(c.text), c.as_int);
    EXPECT_DOUBLE_EQ(_tstof(c.text), c.as_double);
  }
  EXPECT_EQ(_ttoi(nullptr), 0);
  // Beyond the 32-bit range, so a result cut to an int or clamped would show.
  EXPECT_EQ(_wtoi64(u"-9000000000x"), INT64_C(-9000000000));
  EXPECT_EQ(_atoi64("  123456789012"), INT64_C(123456789012));
}

// The end column counts everything consumed, white space, sign and prefix included: "  123abc" is
// 2 + 3 = 5. Base 0 picks the base from the prefix, so "017" is 8 + 7 = 15. "0xg" has no digit
// after the x, so only the zero is read and the end is 1. With no number at all, the end stays at
// the start.
TEST(TcharTest, StrtolFamilyReportsWhereTheNumberEnds) {
  const struct {
    const char16_t* text;
    int base;
    LONG value;
    std::size_t end;
  } cases[] = {
      {u"  123abc", 10, 123, 5},
      {u"0x1F!", 16, 31, 4},
      {u"0x1F", 0, 31, 4},
      {u"017", 0, 15, 3},
      {u"0xg", 0, 0, 1},
      {u"zz", 36, 1295, 2},
      {u"-80000000", 16, INT32_MIN, 9},
      {u"4294967296", 10, 0x7FFFFFFF, 10},
      {u"none", 10, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "text #" << (&c - cases));
    WCHAR* end = nullptr;
    EXPECT_EQ(_tcstol(c.text, &end, c.base), c.value);
    EXPECT_EQ(static_cast<std::size_t>(end - c.text), c.end);
  }
  // The largest value is also the overflow result, so only errno tells them apart. It is cleared
  // first because a successful call does not reset it.
  errno = 0;
  EXPECT_EQ(_tcstoul(u"4294967295", nullptr, 10), 4294967295u);
  EXPECT_EQ(errno, 0);
  EXPECT_EQ(_tcstoul(u"4294967296", nullptr, 10), 4294967295u);
  EXPECT_EQ(errno, ERANGE);
  // The minus sign is applied in unsigned 32-bit arithmetic, so -1 becomes 2^32 - 1.
  EXPECT_EQ(_tcstoul(u"-1", nullptr, 10), 4294967295u);

  WCHAR* end = nullptr;
  const char16_t* text = u" -2.5E3kg";
  EXPECT_DOUBLE_EQ(_tcstod(text, &end), -2500.0);
  // One space and the six characters of "-2.5E3".
  EXPECT_EQ(end - text, 7);
  EXPECT_DOUBLE_EQ(_tcstod(u"x", &end), 0.0);
}

// Underscore (0x5F) lies between "A" (0x41) and "a" (0x61), so it sorts after "A" by value but
// before it once folded to lower case. The accented pair stays unequal because only ASCII letters
// are folded.
TEST(TcharTest, ComparisonsFoldOnlyAsciiLetters) {
  const struct {
    const char16_t* a;
    const char16_t* b;
    int ordinal;  // sign of _tcscmp
    int no_case;  // sign of _tcsicmp
  } cases[] = {
      {u"STATIC", u"static", -1, 0},  {u"Button", u"BUTTON", 1, 0}, {u"abc", u"abd", -1, -1},
      {u"ab", u"abc", -1, -1},        {u"_", u"A", 1, -1},  // compared after folding to lower case, as the runtime does
      {u"\u00C9", u"\u00E9", -1, -1}, {u"\u4E2D", u"a", 1, 1},      {u"", u"", 0, 0},
  };
  // The runtime promises only the sign of a comparison, so results are reduced to -1, 0 or 1.
  const auto sign = [](int v) { return (v > 0) - (v < 0); };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "pair #" << (&c - cases));
    EXPECT_EQ(sign(_tcscmp(c.a, c.b)), c.ordinal);
    EXPECT_EQ(sign(_tcsicmp(c.a, c.b)), c.no_case);
    EXPECT_EQ(sign(_tcscoll(c.a, c.b)), c.ordinal);
  }
  EXPECT_EQ(_tcsncmp(u"abcX", u"abcY", 3), 0);
  EXPECT_EQ(_tcsnicmp(u"DIALOG1", u"dialog2", 6), 0);
  EXPECT_NE(_tcsnicmp(u"DIALOG1", u"dialog2", 7), 0);
  EXPECT_EQ(_tcsicmp(nullptr, u"a"), _NLSCMPERROR);
  EXPECT_EQ(_stricmp("TorviKey", "TORVIKEY"), 0);
  // By raw value "a" (0x61) would come after "B" (0x42); folding reverses that.
  EXPECT_LT(_stricmp("a", "B"), 0);
  EXPECT_EQ(_strnicmp("GB2312x", "gb2312y", 6), 0);
  EXPECT_EQ(_totupper(u'a'), u'A');
  EXPECT_EQ(_totupper(u'\u00E9'), u'\u00E9');
  EXPECT_EQ(_totlower(u'Q'), u'q');
}

TEST(TcharTest, Searches) {
  const char16_t* path = u"C:\\Torvi\\bin\\Torvi.exe";
  EXPECT_EQ(_tcschr(path, u'\\') - path, 2);
  EXPECT_EQ(_tcsrchr(path, u'\\') - path, 12);
  EXPECT_EQ(_tcsstr(path, u"bin") - path, 9);
  EXPECT_EQ(_tcsstr(path, u""), path);
  // The terminator can be searched for too, and its position equals the length, 22.
  EXPECT_EQ(_tcschr(path, u'\0') - path, 22);
  EXPECT_EQ(_tcschr(path, u'/'), nullptr);
  EXPECT_EQ(_tcsstr(path, u"lib"), nullptr);
  // An array and not a literal, because the character found is overwritten through the returned
  // pointer.
  char16_t writable[] = u"a|b";
  *_tcschr(writable, u'|') = u',';
  EXPECT_EQ(std::u16string(writable), u"a,b");
  EXPECT_EQ(_tcslen(path), 22u);
  EXPECT_EQ(_tcsnlen(path, 5), 5u);
}

TEST(TcharTest, SecureCopiesNeverOverrun) {
  // Room for five characters and the terminator. A copy that does not fit leaves an empty string,
  // never a partial one, unless _TRUNCATE asks for one.
  char16_t buffer[6];
  EXPECT_EQ(_tcscpy_s(buffer, u"abcde"), 0);
  EXPECT_EQ(std::u16string(buffer), u"abcde");
  EXPECT_EQ(_tcscpy_s(buffer, u"abcdef"), ERANGE);
  EXPECT_EQ(buffer[0], u'\0');
  EXPECT_EQ(_tcscpy_s(buffer, 6, nullptr), EINVAL);
  EXPECT_EQ(_tcscpy_s(nullptr, 6, u"a"), EINVAL);

  EXPECT_EQ(_tcsncpy_s(buffer, u"abcdefgh", 3), 0);
  EXPECT_EQ(std::u16string(buffer), u"abc");
  // _TRUNCATE keeps the five characters that fit and reports the loss. An explicit count of 6
  // would need seven places, so the call further down fails and empties the buffer.
  EXPECT_EQ(_tcsncpy_s(buffer, u"abcdefgh", _TRUNCATE), STRUNCATE);
  EXPECT_EQ(std::u16string(buffer), u"abcde");
  EXPECT_EQ(_tcsncpy_s(buffer, u"ab", _TRUNCATE), 0);
  EXPECT_EQ(std::u16string(buffer), u"ab");
  EXPECT_EQ(_tcsncpy_s(buffer, u"abcdefgh", 6), ERANGE);
  EXPECT_EQ(buffer[0], u'\0');

  // The failure above emptied the buffer, so it is filled again before appending: 2 + 3 characters
  // and the terminator use all 6 places, and one more cannot fit.
  EXPECT_EQ(_tcscpy_s(buffer, u"ab"), 0);
  EXPECT_EQ(_tcscat_s(buffer, u"cde"), 0);
  EXPECT_EQ(std::u16string(buffer), u"abcde");
  EXPECT_EQ(_tcscat_s(buffer, u"f"), ERANGE);
  EXPECT_EQ(buffer[0], u'\0');

  char narrow[4];
  EXPECT_EQ(strcpy_s(narrow, "abc"), 0);
  EXPECT_STREQ(narrow, "abc");
  EXPECT_EQ(strcpy_s(narrow, "abcd"), ERANGE);
  EXPECT_STREQ(narrow, "");
  EXPECT_EQ(strncpy_s(narrow, "xyzzy", _TRUNCATE), STRUNCATE);
  EXPECT_STREQ(narrow, "xyz");
  EXPECT_EQ(strcpy_s(narrow, "a"), 0);
  EXPECT_EQ(strcat_s(narrow, "bc"), 0);
  EXPECT_STREQ(narrow, "abc");
}

TEST(TcharTest, IntegersToText) {
  // Only base 10 writes a minus sign. In other bases a negative value appears as its 32-bit
  // pattern, so -1 in base 16 is ffffffff.
  const struct {
    int value;
    int radix;
    const char16_t* text;
  } cases[] = {
      {0, 10, u"0"},  {-123, 10, u"-123"},           {255, 16, u"ff"}, {-1, 16, u"ffffffff"},
      {5, 2, u"101"}, {INT_MIN, 10, u"-2147483648"}, {35, 36, u"z"},
  };
  for (const auto& c : cases) {
    char16_t buffer[40];
    EXPECT_EQ(_itot_s(c.value, buffer, c.radix), 0);
    EXPECT_EQ(std::u16string(buffer), c.text);
    EXPECT_EQ(_ltot_s(c.value, buffer, 40, c.radix), 0);
    EXPECT_EQ(std::u16string(buffer), c.text);
  }
  char16_t small[4];
  // Four digits and the terminator need five places. The next call fails for another reason: a
  // radix must be at least 2.
  EXPECT_EQ(_itot_s(1234, small, 10), ERANGE);
  EXPECT_EQ(small[0], u'\0');
  EXPECT_EQ(_itot_s(1, small, 1), EINVAL);
  char narrow[12];
  EXPECT_EQ(_itoa_s(-42, narrow, 10), 0);
  EXPECT_STREQ(narrow, "-42");
  EXPECT_EQ(_ltoa_s(0x7FFFFFFF, narrow, 16), 0);
  EXPECT_STREQ(narrow, "7fffffff");
}

}  // namespace
