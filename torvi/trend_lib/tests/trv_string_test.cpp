/*
 * Tests a string class whose copies share one buffer until one of them is written to. Comparing
 * buffer addresses beside the text shows when a copy is shared, when a write separates it and when
 * a lock forbids sharing. Further tests fix the limits and return values of editing and searching,
 * the conversion of narrow text and the treatment of resource numbers. The last one lets two
 * threads copy and drop strings on one shared buffer.
 */
#include "trend_lib/base/trv_string.h"

#include <gtest/gtest.h>

#include <thread>

#include "trend_test_support.h"
#include "win32/code_page.h"

namespace {

using trend_test::Gbk;

// Yields the address of the characters, so equal results mean one shared buffer, not just equal
// text.
LPCWSTR Buffer(const CTrvString& s) { return static_cast<LPCWSTR>(s); }

TEST(TrvStringTest, CopiesShareOneBufferUntilAWrite) {
  CTrvString a(u"hello");
  CTrvString b = a;
  CTrvString c;
  c = b;
  EXPECT_EQ(Buffer(a), Buffer(b));
  EXPECT_EQ(Buffer(a), Buffer(c));

  // The write gives b a buffer of its own; a and c go on sharing the old one.
  b.SetAt(0, u'j');
  EXPECT_EQ(b, u"jello");
  EXPECT_EQ(a, u"hello");
  EXPECT_EQ(c, u"hello");
  EXPECT_NE(Buffer(a), Buffer(b));
  EXPECT_EQ(Buffer(a), Buffer(c));
}

TEST(TrvStringTest, ALockedBufferIsCopiedAndSharesAgainOnceUnlocked) {
  CTrvString a(u"abc");
  a.LockBuffer();
  // While a is locked, copying and assigning from it duplicate the characters, so whoever holds
  // its raw pointer cannot affect the copies.
  CTrvString copy = a;
  CTrvString assigned;
  assigned = a;
  EXPECT_NE(Buffer(copy), Buffer(a));
  EXPECT_NE(Buffer(assigned), Buffer(a));
  EXPECT_EQ(copy, u"abc");

  // A locked target keeps its own buffer when assigned to, and stays locked when emptied.
  const LPCWSTR own = Buffer(a);
  a = copy;
  EXPECT_EQ(Buffer(a), own);
  a.Empty();
  EXPECT_EQ(Buffer(a), own);
  EXPECT_TRUE(a.IsEmpty());

  a = u"xyz";
  a.UnlockBuffer();
  CTrvString shared = a;
  EXPECT_EQ(Buffer(shared), Buffer(a));
}

TEST(TrvStringTest, EveryEmptyStringIsTheSharedEmptyRecord) {
  CTrvString a;
  // Zero counts, Empty and assigning an empty text all have to end at the address a default string
  // has, with no allocated length.
  CTrvString b(u"", 0);
  CTrvString c(u'x', 0);
  CTrvString d(u"abc");
  d.Empty();
  CTrvString e(u"abc");
  e = u"";
  for (const CTrvString* s : {&b, &c, &d, &e}) EXPECT_EQ(Buffer(*s), Buffer(a));
  EXPECT_EQ(a.GetAllocLength(), 0);
}

TEST(TrvStringTest, ReplaceCountsAndLeavesAnUnmatchedBufferShared) {
  CTrvString abab(u"abab");
  EXPECT_EQ(abab.Replace(u"ab", u"x"), 2);
  EXPECT_EQ(abab, u"xx");

  const CTrvString original(u"cd");
  CTrvString cd = original;
  // Without a match nothing is written, so the string need not leave the shared buffer.
  EXPECT_EQ(cd.Replace(u"ab", u"x"), 0);
  EXPECT_EQ(Buffer(cd), Buffer(original));

  CTrvString longer(u"a-b-c");
  // The text grows from 5 to 9 units, so the replacement cannot be done within the old length.
  EXPECT_EQ(longer.Replace(u"-", u"<->"), 2);
  EXPECT_EQ(longer, u"a<->b<->c");
  // An empty search text matches nowhere, and a null replacement, in the next call, deletes the
  // matches.
  EXPECT_EQ(longer.Replace(u"", u"z"), 0);
  EXPECT_EQ(longer.Replace(u"<->", nullptr), 2);
  EXPECT_EQ(longer, u"abc");
  // Replacing a character by itself counts as no change, although one is present.
  EXPECT_EQ(longer.Replace(u'b', u'b'), 0);
  EXPECT_EQ(longer.Replace(u'b', u'B'), 1);
  EXPECT_EQ(longer, u"aBc");
}

// A negative start becomes 0 and leaves the count as it is, so Mid(-3, 2) gives two units; counts
// beyond the end stop there.
TEST(TrvStringTest, ExtractionClampsItsArguments) {
  const CTrvString hello(u"hello");
  struct Case {
    CTrvString result;
    const char16_t* expected;
  } cases[] = {
      {hello.Mid(-3, 2), u"he"},
      {hello.Mid(9), u""},
      {hello.Mid(2), u"llo"},
      {hello.Mid(1, 100), u"ello"},
      {hello.Left(10), u"hello"},
      {hello.Left(-1), u""},
      {hello.Right(2), u"lo"},
      {hello.Right(99), u"hello"},
      {hello.SpanIncluding(u"hel"), u"hell"},
      {hello.SpanExcluding(u"lo"), u"he"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.result, c.expected);
  // A result that covers the whole string shares its buffer instead of copying it.
  EXPECT_EQ(Buffer(hello.Left(10)), Buffer(hello));
  EXPECT_EQ(Buffer(hello.Mid(0)), Buffer(hello));
}

TEST(TrvStringTest, SearchPositions) {
  const CTrvString hello(u"hello");
  EXPECT_EQ(hello.Find(u'o', 5), -1);
  EXPECT_EQ(hello.Find(u'l'), 2);
  EXPECT_EQ(hello.Find(u'l', 3), 3);
  // An empty text is found at the start position as long as that is not beyond the length: 5 is
  // accepted, 6 is not.
  EXPECT_EQ(hello.Find(u"", 5), 5);
  EXPECT_EQ(hello.Find(u"", 6), -1);
  EXPECT_EQ(hello.Find(u"lo"), 3);
  EXPECT_EQ(hello.Find(u"lo", 4), -1);
  EXPECT_EQ(hello.ReverseFind(u'l'), 3);
  // The position is that in the string, not in the set: x is absent and o stands at 4.
  EXPECT_EQ(hello.FindOneOf(u"xo"), 4);
  EXPECT_EQ(hello.FindOneOf(u"xyz"), -1);
}

TEST(TrvStringTest, DeleteInsertAndRemove) {
  CTrvString a(u"hello");
  // Delete returns the length before the deletion, 5, although three units remain. A count past
  // the end is cut, and a start past the end removes nothing.
  EXPECT_EQ(a.Delete(1, 2), 5);
  EXPECT_EQ(a, u"hlo");
  CTrvString b(u"hello");
  EXPECT_EQ(b.Delete(3, 100), 5);
  EXPECT_EQ(b, u"hel");
  EXPECT_EQ(b.Delete(7, 1), 3);
  EXPECT_EQ(b.Delete(0, 0), 3);
  EXPECT_EQ(b, u"hel");

  CTrvString abc(u"abc");
  // Insert returns the new length. An index past the end appends, a negative one inserts at the
  // front.
  EXPECT_EQ(abc.Insert(99, u'd'), 4);
  EXPECT_EQ(abc, u"abcd");
  EXPECT_EQ(abc.Insert(-5, u"<<"), 6);
  EXPECT_EQ(abc, u"<<abcd");
  EXPECT_EQ(abc.Insert(2, u""), 6);
  // Inserting a string into itself reads the characters before they move.
  EXPECT_EQ(abc.Insert(2, static_cast<LPCWSTR>(abc)), 12);
  EXPECT_EQ(abc, u"<<<<abcdabcd");
  EXPECT_EQ(abc.Remove(u'<'), 4);
  EXPECT_EQ(abc, u"abcdabcd");
}

TEST(TrvStringTest, TrimmingAndCasing) {
  // The ideographic space U+3000 is trimmed like a blank or a tab.
  CTrvString s(u" \t\x3000 mid dle \r\n");
  s.TrimLeft();
  EXPECT_EQ(s, u"mid dle \r\n");
  s.TrimRight();
  EXPECT_EQ(s, u"mid dle");
  s.TrimLeft(u'm');
  // The argument is a set of characters, not a suffix: e goes first, then l, which leaves id d.
  s.TrimRight(u"el");
  EXPECT_EQ(s, u"id d");
  s.TrimLeft(u"");
  EXPECT_EQ(s, u"id d");

  CTrvString mixed(u"Abc\u00e9");
  // Casing changes ASCII letters here and leaves the accented one alone.
  mixed.MakeUpper();
  EXPECT_EQ(mixed, u"ABC\u00e9");
  mixed.MakeLower();
  EXPECT_EQ(mixed, u"abc\u00e9");
  mixed.MakeReverse();
  EXPECT_EQ(mixed, u"\u00e9cba");
  EXPECT_EQ(CTrvString(u"abc").CompareNoCase(u"ABC"), 0);
  // Compare yields -1, 0 or 1 and takes units as unsigned, so U+FFFF ranks above a.
  EXPECT_EQ(CTrvString(u"a").Compare(u"\u00e9"), -1);
  EXPECT_EQ(CTrvString(u"\uffff").Compare(u"a"), 1);
  EXPECT_EQ(CTrvString(u"ab").Compare(u"ab"), 0);
}

TEST(TrvStringTest, BuffersAreSizedExactly) {
  CTrvString s(u"ab");
  EXPECT_EQ(s.GetAllocLength(), 2);
  s += u"cd";
  EXPECT_EQ(s.GetAllocLength(), 4);
  LPWSTR buffer = s.GetBuffer(10);
  EXPECT_EQ(s.GetAllocLength(), 10);
  // Overwrites the old terminator at index 4, hence the new one at 5. ReleaseBuffer without a
  // length searches for it and so finds five units.
  buffer[4] = u'e';
  buffer[5] = 0;
  s.ReleaseBuffer();
  EXPECT_EQ(s, u"abcde");
  s.FreeExtra();
  EXPECT_EQ(s.GetAllocLength(), 5);
  s.GetBufferSetLength(2);
  EXPECT_EQ(s, u"ab");
}

TEST(TrvStringTest, NarrowTextTakesItsTwoRoutes) {
  // Alone, narrow text is GBK to its terminator; with a byte count it is the ANSI code page
  // (GBK too), read up to that count.
  const std::string china = Gbk(u"中国");
  EXPECT_EQ(CTrvString(china.c_str()), u"中国");
  EXPECT_EQ(CTrvString(china.c_str(), static_cast<int>(china.size())), u"中国");
  // Two bytes are one GBK character, half of the four-byte text.
  EXPECT_EQ(CTrvString(china.c_str(), 2), u"中");
  EXPECT_EQ(CTrvString("abc", 0), u"");
  CTrvString assigned;
  assigned = reinterpret_cast<const unsigned char*>(china.c_str());
  EXPECT_EQ(assigned, u"中国");

  // A single char is widened by its sign.
  CTrvString widened;
  // As a signed char 0xB0 is -80, and extending the sign gives 0xFFB0.
  widened += static_cast<char>(0xB0);
  ASSERT_EQ(widened.GetLength(), 1);
  EXPECT_EQ(widened[0], 0xFFB0);
  EXPECT_EQ(CTrvString(u"x") + 'A', u"xA");
  EXPECT_EQ('B' + CTrvString(u"x"), u"Bx");
}

TEST(TrvStringTest, FormatTakesMicrosoftsStringRule) {
  CTrvString s;
  // In a wide format %s takes wide text and %S narrow text.
  s.Format(u"%s %S %d", u"wide", "narrow", 42);
  EXPECT_EQ(s, u"wide narrow 42");
  // A number in place of the format empties the string, whereas the failed load below keeps the
  // old text.
  s.Format(7u, 1, 2);
  EXPECT_TRUE(s.IsEmpty());
  s = u"kept";
  EXPECT_FALSE(s.LoadStringW(7));
  EXPECT_EQ(s, u"kept");
}

TEST(TrvStringTest, ASmallPointerValueIsAResourceNumberAndGivesEmpty) {
  // The largest value that fits in 16 bits. It must be recognised before anything is read through
  // it.
  EXPECT_TRUE(CTrvString(reinterpret_cast<LPCWSTR>(0xFFFF)).IsEmpty());
  EXPECT_TRUE(CTrvString(static_cast<LPCWSTR>(nullptr)).IsEmpty());
  EXPECT_FALSE(Trv_IsValidString(nullptr));
  EXPECT_TRUE(Trv_IsValidString(u"x", 1));
  EXPECT_FALSE(Trv_IsValidAddress(nullptr, 4));
}

// Two threads hold strings that share one buffer and copy, assign and drop them freely; run
// under ThreadSanitizer this shows the counts are changed safely.
TEST(TrvStringTest, ThreadsShareOneBufferSafely) {
  const CTrvString shared(u"shared between threads");
  auto work = [&shared] {
    for (int i = 0; i < 20000; ++i) {
      CTrvString copy = shared;
      CTrvString other;
      other = copy;
      // Writes in every seventh round, while the buffer is shared, so a missing separation would
      // show up in the shared text at the end.
      if (i % 7 == 0) other.SetAt(0, u'S');
      // Gives up this hold early; the one in other ends with the round, so the two threads
      // interleave releases in different ways.
      copy.Empty();
    }
  };
  std::thread first(work);
  std::thread second(work);
  first.join();
  second.join();
  EXPECT_EQ(shared, u"shared between threads");
}

}  // namespace
