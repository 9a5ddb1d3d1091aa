/*
 * Checks a byte-wise pattern search and the readers built on it, which take a number, a date or a
 * phrase from the text behind the match. The pattern is set by the constructor or by Assign, which
 * may be called again on the same object. Texts are passed with an explicit length and a start
 * offset, and the expected positions count from the beginning of the text, not from the offset.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>

#include "trend_lib/strategy/boyer_moore.h"

namespace {

unsigned Find(const BoyerMoore& search, const std::string& text, unsigned start = 0) {
  return search.FindIn(text.data(), static_cast<unsigned>(text.size()), start);
}

// A byte's shift is its distance from the last pattern position, with that position itself left
// out, or the full length if it does not occur earlier. In "abcab" the b at index 1 counts and the
// final one does not, so b gives 4 - 1 = 3, a gives 4 - 3 = 1 and z gives 5.
TEST(BoyerMooreTest, ShiftTableOfAOneBytePatternIsOneEverywhere) {
  BoyerMoore search("c");
  for (int c = 0; c < 256; ++c) ASSERT_EQ(search.GetShift(static_cast<unsigned char>(c)), 1u) << c;
  BoyerMoore word("abcab");
  EXPECT_EQ(word.GetShift('a'), 1u);
  EXPECT_EQ(word.GetShift('b'), 3u);
  EXPECT_EQ(word.GetShift('c'), 2u);
  EXPECT_EQ(word.GetShift('z'), 5u);
}

TEST(BoyerMooreTest, FindsFromTheStartAndRefusesAStartAtTheEnd) {
  BoyerMoore search("c");
  const std::string text = "abcabc";
  struct Case {
    const char* pattern;
    unsigned start;
    unsigned expected;
  } cases[] = {
      {"c", 0, 2},
      {"c", 1, 2},
      {"c", 3, 5},
      {"c", 6, BoyerMoore::kNotFound},
      {"abc", 1, 3},
      {"bca", 0, 1},
      {"cab", 3, BoyerMoore::kNotFound},
      {"abcabc", 0, 0},
      {"abcabcd", 0, BoyerMoore::kNotFound},
      {"x", 0, BoyerMoore::kNotFound},
  };
  for (const Case& c : cases) {
    // The same object is reused, so Assign has to replace both the pattern and its shifts.
    search.Assign(c.pattern);
    EXPECT_EQ(Find(search, text, c.start), c.expected) << c.pattern << " from " << c.start;
  }
  EXPECT_EQ(search.FindIn(nullptr, 6, 0), BoyerMoore::kNotFound);
  BoyerMoore none;
  // An empty pattern matches at the start, whether it was never assigned or assigned as "".
  EXPECT_EQ(Find(none, text), 0u);
  none.Assign("");
  EXPECT_EQ(Find(none, text), 0u);
}

TEST(BoyerMooreTest, LongPatternsAreFoundWhereStdSearchFindsThem) {
  // A 300-byte pattern over a text that repeats most of it: one-byte shifts would be wrong.
  std::string pattern;
  for (int i = 0; i < 300; ++i) pattern += static_cast<char>('a' + (i * 7) % 23);
  // The first piece lacks the last byte and the second has its first replaced by '#', so the whole
  // pattern first occurs at 599. '#' is not in the pattern and shifts by the full length: in one
  // byte 300 would become 44, and 256 would become 0.
  std::string text = pattern.substr(0, 299) + "#" + pattern.substr(1) + pattern + "tail";
  for (std::string p : {pattern, pattern.substr(0, 256), pattern.substr(44)}) {
    BoyerMoore search(p.c_str());
    const auto expected = std::search(text.begin(), text.end(), p.begin(), p.end()) - text.begin();
    EXPECT_EQ(Find(search, text), static_cast<unsigned>(expected)) << p.size();
  }
}

// Blanks and line breaks directly after the pattern are skipped, and so are words on the same
// line, but a line break after other text ends the search. 0.0 also stands for no number, so
// callers cannot tell the two apart.
TEST(BoyerMooreTest, ReadsTheNumberAfterThePattern) {
  BoyerMoore search("price:");
  struct Case {
    const char* text;
    double expected;
  } cases[] = {
      {"price: 12.5 yuan", 12.5},
      {"price:\n\t 12.5 yuan", 12.5},
      {"price: x\n12.5", 0.0},
      {"price: about -3.25", -3.25},
      {"price:", 0.0},
      {"no such word 12", 0.0},
      {"price: x", 0.0},
  };
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(search.GetNumberAfter(c.text, static_cast<unsigned>(std::strlen(c.text)), 0), c.expected)
        << c.text;
  // A run of 64 digits is rejected as a whole rather than cut short.
  const std::string longNumber = "price: " + std::string(64, '1');
  EXPECT_DOUBLE_EQ(search.GetNumberAfter(longNumber.data(), static_cast<unsigned>(longNumber.size()), 0), 0.0);
}

TEST(BoyerMooreTest, ReadsTheDateAfterThePattern) {
  BoyerMoore search("date");
  const char* text = "date 2004-5-19 and more";
  EXPECT_EQ(search.GetDateAfter(text, static_cast<unsigned>(std::strlen(text)), 0), 20040519ul);
  const char* yearOnly = "date 2004";
  // Missing parts stay zero: 2004 * 10000 + 0 * 100 + 0.
  EXPECT_EQ(search.GetDateAfter(yearOnly, static_cast<unsigned>(std::strlen(yearOnly)), 0), 20040000ul);
  const char* none = "date none";
  EXPECT_EQ(search.GetDateAfter(none, static_cast<unsigned>(std::strlen(none)), 0), 0ul);
}

TEST(BoyerMooreTest, CopiesThePhraseThatFitsItsOutput) {
  BoyerMoore search("name=");
  struct Case {
    const char* text;
    int expected;
    const char* phrase;
  } cases[] = {
      {"name=abc\r\nnext", 3, "abc"}, {"name=abcd", 0, ""}, {"name=", 0, ""}, {"other", 0, ""}, {"name=\nx", 0, ""},
  };
  for (const Case& c : cases) {
    // Four bytes hold "abc" and its terminator, but not "abcd". The z filling makes the string
    // comparison fail if no terminator is written.
    char out[4] = {'z', 'z', 'z', 'z'};
    EXPECT_EQ(search.GetPhraseAfter(c.text, static_cast<unsigned>(std::strlen(c.text)), 0, out, sizeof out), c.expected)
        << c.text;
    if (c.expected) {
      EXPECT_STREQ(out, c.phrase);
    }
  }
}

}  // namespace
