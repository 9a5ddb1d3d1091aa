/*
 * Checks the printf-style formatter behind the wide and narrow Windows functions. Small variadic
 * helpers pass their arguments on to FormatV; results are compared with fixed texts where the
 * Microsoft rules differ, and with the C library's own output where both should agree. The last
 * tests cover refused formats and the bounded functions, where the return value and what is left
 * in the buffer both matter.
 */
#include "win32/format.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>

#include <gtest/gtest.h>

namespace {

// Formats into an empty string and fails the test if the format is refused, so it suits only
// formats that should work. The arguments are unchecked: each must have the type its conversion
// reads.
std::u16string Wide(const char16_t* format, ...) {
  va_list args;
  va_start(args, format);
  std::u16string out;
  EXPECT_TRUE(win32::FormatV(out, format, args)) << "refused";
  va_end(args);
  return out;
}

std::string Narrow(const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::string out;
  EXPECT_TRUE(win32::FormatV(out, format, args)) << "refused";
  va_end(args);
  return out;
}

// Unlike the helpers above, this keeps the text already in out and hands back the result, so
// refusals can be tested.
bool AppendTo(std::u16string& out, const char16_t* format, ...) {
  va_list args;
  va_start(args, format);
  const bool ok = win32::FormatV(out, format, args);
  va_end(args);
  return ok;
}

TEST(FormatTest, WideFormatsFollowMicrosoftsRules) {
  // The precision of 3 must stop the reading after C; looking for a terminating zero would run
  // past the array.
  const char16_t fixed[4] = {u'A', u'B', u'C', u'D'};  // no terminating zero
  // LONG has 32 bits, so %lx must give 8 digits, ffffffff, even where the platform's own long is
  // wider.
  const LONG minus_one = -1;
  // In wide formats %s takes wide text and %S narrow text. Short sizes cut the value: 70000 as %hd
  // is 70000 - 65536 = 4464, and 300 as %hhu is 300 - 256 = 44. A negative width given through *
  // aligns to the left, so -4 turns "y" into "y   ".
  const struct {
    std::u16string actual;
    const char16_t* expected;
  } cases[] = {
      {Wide(u"%s|%S", u"\u4E2D\u6587", "narrow"), u"\u4E2D\u6587|narrow"},
      {Wide(u"%hs|%ls|%ws", "h", u"l", u"w"), u"h|l|w"},
      {Wide(u"%c%C%lc%hc", u'\u4E2D', 'n', u'w', 'h'), u"\u4E2Dnwh"},
      {Wide(u"[%-10s]", u"left"), u"[left      ]"},
      {Wide(u"[%10S]", "right"), u"[     right]"},
      {Wide(u"[%05s]", u"ab"), u"[000ab]"},
      {Wide(u"[%.2s][%.*s]", u"abcdef", 3, fixed), u"[ab][ABC]"},
      {Wide(u"[%*s][%*s]", 4, u"x", -4, u"y"), u"[   x][y   ]"},
      {Wide(u"%s", static_cast<const char16_t*>(nullptr)), u"(null)"},
      {Wide(u"%d %i %u", -42, 7, 3000000000u), u"-42 7 3000000000"},
      {Wide(u"%5d|%-5d|%05d|%+d|% d", 42, 42, 42, 42, 42), u"   42|42   |00042|+42| 42"},
      {Wide(u"%x %X %#x %o", 255, 255, 255, 8), u"ff FF 0xff 10"},
      {Wide(u"%ld %lx", minus_one, minus_one), u"-1 ffffffff"},
      {Wide(u"%I64d %lld %I64u", INT64_C(-9000000000), INT64_C(9000000000), UINT64_C(18000000000000000000)),
       u"-9000000000 9000000000 18000000000000000000"},
      {Wide(u"%Iu %zu", std::size_t{1} << 40, std::size_t{5}), u"1099511627776 5"},
      {Wide(u"%hd %hhu", 70000, 300), u"4464 44"},
      {Wide(u"%.2f|%5.1f|%-8.3f|%08.2f", 3.14159, 2.26, 1.5, -1.5), u"3.14|  2.3|1.500   |-0001.50"},
      {Wide(u"%e %E %g %G", 12345.678, 0.00012, 0.0001, 1e20), u"1.234568e+04 1.200000E-04 0.0001 1E+20"},
      {Wide(u"%.0f %.3g %f", 2.6, 1234.5, 1e15), u"3 1.23e+03 1000000000000000.000000"},
      {Wide(u"%Lf", 1.25L), u"1.250000"},
      {Wide(u"100%% %d%%", 5), u"100% 5%"},
      {Wide(u"%p", reinterpret_cast<void*>(std::uintptr_t{0xABCDEF})), u"0000000000ABCDEF"},
      {Wide(u"%S", "\xD5\xC5\xCE\xB0"), u"\u5F20\u4F1F"},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(cases[i].actual, cases[i].expected) << "case " << i;
  }
}

// The C library's own text of one value, the reference for the forms the formatter writes itself.
template <typename Value>
std::string Printed(const char* format, Value value) {
  // Large enough for the longest case: DBL_MAX has 309 digits before the point, and %.17f adds a
  // point and 17 more.
  char text[512];
  std::snprintf(text, sizeof(text), format, value);
  return text;
}

TEST(FormatTest, NumbersReadAsTheCLibraryWritesThem) {
  // Ties at the last place round to even on the binary value; -0 keeps its sign; DBL_MAX does
  // not fit the short buffer; infinities and NaN are the C library's.
  const double doubles[] = {0.0,
                            -0.0,
                            0.125,
                            0.375,
                            2.5,
                            -2.5,
                            0.5,
                            1.005,
                            19800.,
                            99.05,
                            1e-7,
                            -1e-7,
                            1e15,
                            1e22,
                            1e300,
                            DBL_MAX,
                            -DBL_MAX,
                            DBL_MIN,
                            123456789.987654321,
                            0.1 + 0.2,
                            INFINITY,
                            -INFINITY,
                            NAN};
  // The forms cross precisions with width, sign, space, # and zero padding. With %.2f, 0.125 is an
  // exact tie and gives 0.12, while 0.375 gives 0.38.
  const char* double_forms[] = {"%f", "%.0f",   "%.1f",    "%.2f",  "%.3f",  "%.6f",  "%.15f", "%.17f",
                                "%F", "%12.3f", "%-12.2f", "%+.2f", "% .1f", "%#.0f", "%09.2f"};
  for (const char* form : double_forms) {
    for (const double value : doubles) EXPECT_EQ(Narrow(form, value), Printed(form, value)) << form << " " << value;
  }
  // Prices and quantities of every size at every precision the server sends.
  std::mt19937_64 random(47);
  std::uniform_real_distribution<double> mantissa(-1.0, 1.0);
  std::uniform_int_distribution<int> exponent(-8, 12);
  for (int i = 0; i < 4000; ++i) {
    // Values reach from tiny fractions up to 1e12 in size, with either sign. The precision cycles
    // through 0 to 15, so each is used 250 times.
    const double value = mantissa(random) * std::pow(10.0, exponent(random));
    const std::string form = "%." + std::to_string(i % 16) + "f";
    // ASSERT stops at the first mismatch instead of reporting thousands of them.
    ASSERT_EQ(Narrow(form.c_str(), value), Printed(form.c_str(), value)) << form << " " << value;
  }
  const int ints[] = {0, 1, -1, 42, INT_MAX, INT_MIN};
  for (const char* form : {"%d", "%i", "%u", "%7d", "%-7d|", "%.3d", "%+d", "%05d", "%x"}) {
    for (const int value : ints) EXPECT_EQ(Narrow(form, value), Printed(form, value)) << form << " " << value;
  }
  for (const long long value : {LLONG_MIN, LLONG_MAX, -9000000000LL}) {
    // The same 64 bits are read as signed and as unsigned: -9000000000 also has to print as
    // 18446744064709551616.
    EXPECT_EQ(Narrow("%lld|%llu", value, value), Printed("%lld", value) + "|" + Printed("%llu", value));
  }
  EXPECT_EQ(Wide(u"[%8.2f][%-6d][%.2f]", 1234.5, -7, 0.125), u"[ 1234.50][-7    ][0.12]");
}

TEST(FormatTest, NarrowFormatsSwapTheStringWidths) {
  // In narrow formats %s takes narrow text and %S wide text, the reverse of the wide case; %ls and
  // %hs mean the same in both.
  EXPECT_EQ(Narrow("%s|%S|%ls|%hs", "narrow", u"wide", u"l", "h"), "narrow|wide|l|h");
  // One wide character can become several bytes: this one takes two in GBK.
  EXPECT_EQ(Narrow("%c%C", 'a', u'\u4E2D'), "a\xD6\xD0");
  EXPECT_EQ(Narrow("%S", u"\u0E01"), "?");  // Thai is not in the ANSI code page, GBK
  EXPECT_EQ(Narrow("[%-6s|%6.2f|%I64d]", "ab", 3.14159, INT64_C(1) << 40), "[ab    |  3.14|1099511627776]");
}

TEST(FormatTest, AppendsAndRefusesFormatsThatAreUnsafeOrBroken) {
  std::u16string out = u"Max:";
  EXPECT_TRUE(AppendTo(out, u"%d", 5));
  EXPECT_EQ(out, u"Max:5");
  // A refused conversion keeps what came before it.
  EXPECT_FALSE(AppendTo(out, u" ab%k", 1));
  // The literal " ab" was written before %k was refused, so it stays in the output.
  EXPECT_EQ(out, u"Max:5 ab");

  int written = 0;
  // %n would write through the pointer; the variable staying 0 shows that it was not touched.
  EXPECT_FALSE(AppendTo(out, u"%n", &written));
  EXPECT_EQ(written, 0);
  EXPECT_FALSE(AppendTo(out, u"trailing %"));
  EXPECT_FALSE(AppendTo(out, nullptr));
  // The width is too large for an int, so the format is refused rather than wrapped to some other
  // width.
  EXPECT_FALSE(AppendTo(out, u"%99999999999d", 1));
}

TEST(FormatTest, SecureFormsReportTextsThatDoNotFit) {
  char16_t buffer[8];
  EXPECT_EQ(swprintf_s(buffer, u"%d-%s", 12, u"ab"), 5);
  EXPECT_EQ(std::u16string(buffer), u"12-ab");
  // Eight characters need nine places with the zero. The secure form then gives -1 and leaves an
  // empty text, not a cut one.
  EXPECT_EQ(_stprintf_s(buffer, 8, u"%s", u"12345678"), -1);
  EXPECT_EQ(buffer[0], u'\0');
  EXPECT_EQ(swprintf_s(buffer, u"%k"), -1);
  EXPECT_EQ(buffer[0], u'\0');

  // _TRUNCATE keeps what fits, 7 characters and the zero, but still returns -1 to report the cut.
  EXPECT_EQ(_sntprintf_s(buffer, _TRUNCATE, u"%s", u"0123456789"), -1);
  EXPECT_EQ(std::u16string(buffer), u"0123456");
  // The count of 3 limits the text before the buffer does; cutting there also returns -1.
  EXPECT_EQ(_snwprintf_s(buffer, 8, 3, u"%s", u"abcdef"), -1);
  EXPECT_EQ(std::u16string(buffer), u"abc");
  EXPECT_EQ(_snwprintf_s(buffer, 8, 7, u"%s", u"abc"), 3);
  // Here the count does not fit the stated size of 4, so the text is dropped instead of cut.
  EXPECT_EQ(_snwprintf_s(buffer, 4, 7, u"%s", u"abcdef"), -1);
  EXPECT_EQ(buffer[0], u'\0');

  char narrow[6];
  // 2.26 rounds to 2.3 and is padded to 002.3, which with its zero fills the 6 bytes exactly.
  EXPECT_EQ(sprintf_s(narrow, "%05.1f", 2.26), 5);
  EXPECT_STREQ(narrow, "002.3");
  EXPECT_EQ(sprintf_s(narrow, "%d", 123456), -1);
  EXPECT_STREQ(narrow, "");
  EXPECT_EQ(_snprintf_s(narrow, _TRUNCATE, "%s", "abcdefgh"), -1);
  EXPECT_STREQ(narrow, "abcde");

  char16_t iso[512];
  EXPECT_EQ(swprintf(iso, 512, u"%.2f", -0.004), 5);
  EXPECT_EQ(std::u16string(iso), u"-0.00");
  // The plain form also returns -1, but keeps the part that fits, whereas swprintf_s empties the
  // buffer.
  EXPECT_EQ(swprintf(iso, 3, u"%d", 1234), -1);
  EXPECT_EQ(std::u16string(iso), u"12");
}

}  // namespace
