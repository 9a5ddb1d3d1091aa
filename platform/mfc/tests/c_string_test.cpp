/*
 * Checks CString and CStringA against the results expected of Microsoft's class: formatting,
 * searching, editing, tokenizing, comparing, buffer access, code page conversion and loading from
 * a string table. Most tests are rows of calls on short literals, with edge positions and lengths
 * mixed in among the ordinary ones. Within an editing test the same string is often carried from
 * one line to the next, so the order of the lines matters there. The string table near the top
 * feeds the last test alone.
 */
#include "mfc/c_string.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>

#include "mfc/exception.h"
#include "mfc/resource_handle.h"
#include "test_checks.h"
#include "win32/string_table.h"

namespace {

// Builds 300 letters that repeat a to z. The array has one element more and starts zeroed, so the
// text ends in a NUL and can be used as a plain string.
constexpr auto kLongText = [] {
  std::array<char16_t, 301> text{};
  for (size_t i = 0; i < 300; ++i) text[i] = static_cast<char16_t>(u'a' + i % 26);
  return text;
}();

// Pairs of identifier and text. The entry for 102 keeps a pointer into kLongText, which works in a
// constant because that array has static storage.
constexpr TorviStringTableEntry kStrings[] = {
    {101, u"Reset Columns"},
    {102, kLongText.data()},
    {103, u"\u4E2D\u6587"},
};

}  // namespace

// Stands at global scope, so the unnamed namespace is closed before it and reopened after it.
// kStrings can still be named here, since the members of an unnamed namespace are visible in the
// scope around it.
TORVI_DEFINE_STRING_TABLE(MAKELANGID(0x09, 0x01), kStrings);

namespace {

template <typename... Args>
std::u16string Formatted(const char16_t* format, const Args&... args) {
  // Starts with text already in it, so a Format that appended instead of replacing would fail
  // every row.
  CString text(u"previous text");
  text.Format(format, args...);
  return Text(text);
}

// In a wide format %s takes wide text and %S narrow text, and string objects may be passed
// directly in place of pointers. A width counts the sign as well, so %05d turns -42 into -0042,
// five characters in all.
TEST(CStringFormat, FollowsMicrosoftsWidthRulesAndPrintfConversions) {
  const struct {
    std::u16string actual;
    const char16_t* expected;
  } cases[] = {
      {Formatted(u"[%s]", u"abc"), u"[abc]"},
      {Formatted(u"[%S]", "narrow"), u"[narrow]"},
      {Formatted(u"%s", CString(u"object")), u"object"},
      {Formatted(u"%S", CStringA("ansi")), u"ansi"},
      {Formatted(u"%s!", u"\u4E2D\u6587"), u"\u4E2D\u6587!"},
      {Formatted(u"%d %u", -42, 7u), u"-42 7"},
      {Formatted(u"%.2f|%.2f", 3.14159, 1234.5678), u"3.14|1234.57"},
      {Formatted(u"[%-10s]", u"ab"), u"[ab        ]"},
      {Formatted(u"[%10s]", u"ab"), u"[        ab]"},
      {Formatted(u"%05d|%05d", 42, -42), u"00042|-0042"},
      {Formatted(u"%x|%X|%08X", 255, 255, 0xABCD), u"ff|FF|0000ABCD"},
      {Formatted(u"%c|%C", u'Z', 'q'), u"Z|q"},
      {Formatted(u"%d%%", 50), u"50%"},
      {Formatted(u"ErroNO: %d", 12), u"ErroNO: 12"},
  };
  for (const auto& c : cases) {
    // The rows have no names, so the distance from the start of the array serves as the case
    // number.
    EXPECT_EQ(c.actual, c.expected) << "case " << (&c - cases);
  }

  CString text(u"x");
  // Both arguments must be read before the old text is given up: "x" twice gives "xx".
  text.Format(u"%s%s", text, text);  // its own text as the argument
  EXPECT_EQ(Text(text), u"xx");
  text = u"Page ";
  text.AppendFormat(u"%d of %d", 1, 2);
  EXPECT_EQ(Text(text), u"Page 1 of 2");
}

// In a narrow format the two codes change places: %s takes the narrow "abc" and %S the wide text.
// AppendFormat keeps what is there and adds the new piece behind it.
TEST(CStringFormat, NarrowStringsSwapTheMeaningOfSAndUpperS) {
  CStringA text;
  text.Format("%s|%S|%d|%.2f|%-4s|", "abc", u"wide", 5, 2.5, "x");
  EXPECT_STREQ(text, "abc|wide|5|2.50|x   |");
  text.AppendFormat("%05d", 42);
  EXPECT_STREQ(text, "abc|wide|5|2.50|x   |00042");
}

// A start equal to the length is allowed but finds no character. Empty text is found wherever the
// search starts, even at 6, the end of this string; a start of 7 lies beyond it and gives -1, as
// does a negative start. Results count from the beginning of the string, not from the start
// position.
TEST(CStringSearch, FindsCharactersAndTextFromAStart) {
  const CString text(u"abcabc");
  EXPECT_EQ(text.Find(u'c'), 2);
  EXPECT_EQ(text.Find(u'c', 3), 5);
  EXPECT_EQ(text.Find(u'a', 6), -1);
  EXPECT_EQ(text.Find(u'a', -1), -1);
  EXPECT_EQ(text.Find(u"ca"), 2);
  EXPECT_EQ(text.Find(u"bc", 2), 4);
  EXPECT_EQ(text.Find(u""), 0);
  EXPECT_EQ(text.Find(u"", 6), 6);
  EXPECT_EQ(text.Find(u"x", 7), -1);
  EXPECT_EQ(text.ReverseFind(u'a'), 3);
  EXPECT_EQ(text.ReverseFind(u'z'), -1);
  EXPECT_EQ(text.FindOneOf(u"xc"), 2);
  EXPECT_EQ(text.FindOneOf(u""), -1);
  EXPECT_EQ(CString(u"123abc").SpanIncluding(u"0123456789"), CString(u"123"));
  EXPECT_EQ(CString(u"ab;cd").SpanExcluding(u";"), CString(u"ab"));
}

TEST(CStringSearch, MidLeftAndRightClampToTheText) {
  const CString text(u"abcdef");
  EXPECT_EQ(Text(text.Mid(2)), u"cdef");
  // A negative start becomes 0 and the count stays whole, so two characters come back rather than
  // one.
  EXPECT_EQ(Text(text.Mid(-1, 2)), u"ab");
  EXPECT_EQ(Text(text.Mid(2, 100)), u"cdef");
  EXPECT_EQ(Text(text.Mid(10, 2)), u"");
  EXPECT_EQ(Text(text.Mid(2, -1)), u"");
  // Start plus count would be 1 + 2147483647, which does not fit in an int. The count has to be
  // limited by what is left of the text without forming that sum.
  EXPECT_EQ(Text(text.Mid(1, 0x7FFFFFFF)), u"bcdef");
  EXPECT_EQ(Text(text.Left(-1)), u"");
  EXPECT_EQ(Text(text.Left(10)), u"abcdef");
  EXPECT_EQ(Text(text.Right(2)), u"ef");
  EXPECT_EQ(Text(text.Right(10)), u"abcdef");
}

TEST(CStringEdit, ReplaceRemoveInsertAndDeleteReportWhatTheyDid) {
  CString text(u"a.b.c");
  EXPECT_EQ(text.Replace(u'.', u'-'), 2);
  EXPECT_EQ(Text(text), u"a-b-c");

  text = u"aaaa";
  // Text that was put in is not searched again. "aaaa" gives two replacements and stops at "aa",
  // although that would match once more.
  EXPECT_EQ(text.Replace(u"aa", u"a"), 2);  // left to right, no overlaps
  EXPECT_EQ(Text(text), u"aa");
  EXPECT_EQ(text.Replace(u"", u"x"), 0);
  EXPECT_EQ(text.Replace(u"zz", u"x"), 0);
  // A null replacement acts as empty text, so the two remaining letters are removed. An empty
  // search text, tried above, matches nothing.
  EXPECT_EQ(text.Replace(u"a", nullptr), 2);
  EXPECT_TRUE(text.IsEmpty());

  text = u"banana";
  EXPECT_EQ(text.Remove(u'a'), 3);
  EXPECT_EQ(Text(text), u"bnn");

  text = u"abc";
  // Insert and Delete return the new length. Position -5 is moved to the front and 100 to the end,
  // giving "xabc" (4) and then "xabcyz" (6). Delete(1, 2) leaves "xcyz"; a count that is too large
  // stops at the end, and a position past the end changes nothing.
  EXPECT_EQ(text.Insert(-5, u'x'), 4);
  EXPECT_EQ(text.Insert(100, u"yz"), 6);
  EXPECT_EQ(Text(text), u"xabcyz");
  EXPECT_EQ(text.Delete(1, 2), 4);
  EXPECT_EQ(Text(text), u"xcyz");
  EXPECT_EQ(text.Delete(2, 100), 2);
  EXPECT_EQ(text.Delete(10), 2);
  EXPECT_EQ(Text(text), u"xc");
}

TEST(CStringEdit, TrimTakesWhiteSpaceOrTheGivenCharacters) {
  CString text(u" \t a b \r\n");
  EXPECT_EQ(Text(text.Trim()), u"a b");
  // U+3000, the ideographic space, counts as white space too.
  text = u"\u3000\u4E2D\u3000";
  EXPECT_EQ(Text(text.Trim()), u"\u4E2D");
  // Trimming stops at the first character outside the set on each side, so the x between a and b
  // stays.
  text = u"xyaxbyx";
  EXPECT_EQ(Text(text.Trim(u"xy")), u"axb");
  text = u"0012";
  EXPECT_EQ(Text(text.TrimLeft(u'0')), u"12");
  text = u"12.500";
  EXPECT_EQ(Text(text.TrimRight(u'0')), u"12.5");
  text = u"   ";
  EXPECT_EQ(Text(text.TrimRight()), u"");
  text = u"  a";
  // An empty set trims nothing; it does not fall back to white space. The text is therefore
  // unchanged for the next line.
  EXPECT_EQ(Text(text.TrimRight(u"")), u"  a");
  EXPECT_EQ(Text(text.TrimLeft()), u"a");
}

TEST(CStringEdit, CaseMappingTouchesAsciiLettersOnly) {
  // U+00E4 has an upper case form, but it is left alone along with the Chinese character.
  CString text(u"abc\u00E4\u4E2D");
  EXPECT_EQ(Text(text.MakeUpper()), u"ABC\u00E4\u4E2D");
  EXPECT_EQ(Text(text.MakeLower()), u"abc\u00E4\u4E2D");
  EXPECT_EQ(Text(text.MakeReverse()), u"\u4E2D\u00E4cba");
}

TEST(CStringTokenize, SkipsEmptyTokensAndEndsWithAnEmptyOne) {
  const CString text(u"|Type||Symbol|");
  int position = 0;
  // The position ends up just past the delimiter that closed the token. "Type" covers 1 to 4 and
  // its bar is at 5, hence 6. The next call skips the bar at 6 and finds "Symbol". Once nothing
  // but delimiters is left, the result is empty and the position becomes -1, which tells the end
  // apart from a token.
  EXPECT_EQ(Text(text.Tokenize(u"|", position)), u"Type");
  EXPECT_EQ(position, 6);
  EXPECT_EQ(Text(text.Tokenize(u"|", position)), u"Symbol");
  EXPECT_EQ(Text(text.Tokenize(u"|", position)), u"");
  EXPECT_EQ(position, -1);

  position = 0;
  EXPECT_EQ(Text(CString(u"1..2.3").Tokenize(u".", position)), u"1");
  EXPECT_EQ(Text(CString(u"1..2.3").Tokenize(u".", position)), u"2");

  position = 0;
  EXPECT_EQ(Text(CString().Tokenize(u"|", position)), u"");
  EXPECT_EQ(position, -1);

  position = 2;
  // Without delimiters the rest of the text from the position is one token.
  EXPECT_EQ(Text(CString(u"a|b|c").Tokenize(u"", position)), u"b|c");

  position = -1;
  // The -1 left by a finished walk is not a valid start, so a loop has to check the position
  // before calling again.
  EXPECT_TRUE(ThrowsInvalidArg([&] { CString(u"a").Tokenize(u"|", position); }));
}

TEST(CStringCompare, OrdersCodeUnitsAsUnsignedValues) {
  EXPECT_EQ(CString(u"abc").Compare(u"abd"), -1);
  EXPECT_EQ(CString(u"abc").Compare(u"abc"), 0);
  EXPECT_EQ(CString(u"abcd").Compare(u"abc"), 1);
  // 0xE9 is above 'z' (0x7A) only when taken as unsigned. In the narrow case below, a signed char
  // would hold -23 and sort before it. The results are exactly -1, 0 or 1, not just a sign.
  EXPECT_EQ(CString(u"\u00E9").Compare(u"z"), 1);
  EXPECT_EQ(CString(u"ABC").CompareNoCase(u"abc"), 0);
  EXPECT_EQ(CString(u"ABC").CompareNoCase(u"abd"), -1);
  EXPECT_EQ(CStringA("\xE9").Compare("z"), 1);
  EXPECT_EQ(CString(u"b").Collate(u"a"), 1);

  EXPECT_TRUE(CString(u"a") == u"a");
  EXPECT_TRUE(u"a" == CString(u"a"));
  EXPECT_TRUE(CString(u"a") != CString(u"b"));
  EXPECT_TRUE(CString(u"a") < CString(u"b"));
  EXPECT_TRUE(u"b" > CString(u"a"));
  std::map<CString, int> ordered{{CString(u"b"), 2}, {CString(u"a"), 1}};
  EXPECT_EQ(Text(ordered.begin()->first), u"a");
  EXPECT_EQ(Text(CString(u"ab") + u"cd" + u'e' + CString(u"f")), u"abcdef");
}

TEST(CStringBuffer, ReleaseBufferEndsTheTextAtItsNulOrAtTheGivenLength) {
  CString text(u"old");
  LPTSTR buffer = text.GetBuffer(10);
  buffer[0] = u'h';
  buffer[1] = u'i';
  buffer[2] = u'\0';
  // Without an argument the new length is found by looking for the NUL, so the text written
  // through the buffer must contain one. Until this call the string does not know its new length.
  text.ReleaseBuffer();
  EXPECT_EQ(Text(text), u"hi");
  EXPECT_EQ(text.GetLength(), 2);

  // Sets the length to 3 at once and keeps "hi", so writing the third character is enough and no
  // NUL is needed.
  buffer = text.GetBufferSetLength(3);
  buffer[2] = u'!';
  EXPECT_EQ(Text(text), u"hi!");
  text.ReleaseBuffer(1);
  EXPECT_EQ(Text(text), u"h");

  EXPECT_EQ(text.GetAt(0), u'h');
  text.SetAt(0, u'H');
  EXPECT_EQ(text[0], u'H');
  // The string is one character long, so index 1 is already outside it; the position of the
  // terminator cannot be read this way.
  EXPECT_TRUE(ThrowsInvalidArg([&] { text.GetAt(1); }));
  EXPECT_TRUE(ThrowsInvalidArg([&] { text.SetAt(-1, u'x'); }));
}

TEST(CStringConversion, OtherWidthsGoThroughTheAnsiCodePage) {
  // GBK: Chinese survives; a character it lacks does not.
  const CStringA narrow(CString(u"\u5F20\u4F1F \u0E01"));
  EXPECT_STREQ(narrow, "\xD5\xC5\xCE\xB0 ?");
  EXPECT_EQ(Text(CString(CStringA("\xD5\xC5\xCE\xB0"))), u"\u5F20\u4F1F");
  EXPECT_EQ(Text(CString(std::string("std"))), u"std");
  EXPECT_EQ(Text(CString(std::u16string(u"u16"))), u"u16");
  // The cast selects the wide pointer constructor. A null pointer gives an empty string.
  EXPECT_EQ(Text(CString(static_cast<LPCTSTR>(nullptr))), u"");
  EXPECT_EQ(Text(CString(u"abcdef", 3)), u"abc");
  EXPECT_EQ(Text(CString(u'-', 3)), u"---");
  CString assigned;
  assigned = "narrow";
  EXPECT_EQ(Text(assigned), u"narrow");
}

TEST(CStringLoadString, ReadsTheResourceModulesStringTable) {
  AfxSetResourceHandle(nullptr);  // the test program's own table
  CString text(u"unchanged");
  // An unknown identifier returns false and leaves the old text in place.
  EXPECT_FALSE(text.LoadString(999));
  EXPECT_EQ(Text(text), u"unchanged");
  ASSERT_TRUE(text.LoadString(101));
  EXPECT_EQ(Text(text), u"Reset Columns");
  ASSERT_TRUE(text.LoadString(102));
  EXPECT_EQ(text.GetLength(), 300);
  // The letters repeat every 26, and 296 % 26 is 10, so the last four of the 300 are k, l, m and
  // n. This shows that the long text arrived uncut.
  EXPECT_EQ(text.Right(4), CString(u"klmn"));

  CStringA narrow;
  ASSERT_TRUE(narrow.LoadString(103));
  EXPECT_STREQ(narrow, "\xD6\xD0\xCE\xC4") << "the ANSI code page, GBK";
}

}  // namespace
