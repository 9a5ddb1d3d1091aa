/*
 * Checks conversion between UTF-16 and several code pages, among them 936, 950, 1252 and UTF-8,
 * through both the Windows calls and the win32 string helpers. Decode and Encode drive the Windows
 * calls in two passes, first for the size and then into a buffer of exactly that size, and the
 * tests compare the outcome with literal bytes and texts. Later tests cover malformed input, short
 * buffers, refused arguments, the work spent on long texts that do not convert, the thread's code
 * page and use from several threads.
 */
#include "win32/code_page.h"

#include <clocale>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "win32/locale.h"

namespace {

// The first call has no buffer and returns the size needed; the second must report the same size,
// which holds the two passes to one result. The length is passed explicitly, so a NUL inside the
// bytes is converted like any other character. A failed size query returns 0 and gives an empty
// string.
std::u16string Decode(UINT code_page, const std::string& bytes, DWORD flags = 0) {
  const int size = MultiByteToWideChar(code_page, flags, bytes.data(), static_cast<int>(bytes.size()), nullptr, 0);
  std::u16string wide(static_cast<std::size_t>(size), u'\0');
  if (size > 0) {
    EXPECT_EQ(MultiByteToWideChar(code_page, flags, bytes.data(), static_cast<int>(bytes.size()), wide.data(), size),
              size);
  }
  return wide;
}

// The default character goes to both calls because it affects the size: a double-byte one takes
// two bytes where "?" takes one. After a non-empty result, used_default holds what the second call
// reported.
std::string Encode(UINT code_page, const std::u16string& wide, LPCSTR default_char = nullptr,
                   BOOL* used_default = nullptr) {
  const int size = WideCharToMultiByte(code_page, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0,
                                       default_char, used_default);
  std::string bytes(static_cast<std::size_t>(size), '\0');
  if (size > 0) {
    EXPECT_EQ(WideCharToMultiByte(code_page, 0, wide.data(), static_cast<int>(wide.size()), bytes.data(), size,
                                  default_char, used_default),
              size);
  }
  return bytes;
}

// A pair that converts exactly in both directions, so a text that needs a replacement character
// does not belong here.
struct RoundTrip {
  UINT code_page;
  std::u16string text;
  std::string bytes;
};

TEST(CodePageTest, MixedChineseAndAsciiRoundTrips) {
  // Several of the 950 characters have a trail byte in the ASCII range, such as 0x71 ("q") in B6
  // 71 and 0x4A ("J") in A4 4A. They would break a converter that looked at each byte alone
  // instead of in pairs.
  const RoundTrip cases[] = {
      {936, u"\u4E2D\u6587", "\xD6\xD0\xCE\xC4"},
      {936, u"\u4EF7\u683C 12.50", "\xBC\xDB\xB8\xF1 12.50"},
      {936, u"\u6210\u4EA4\u91CF:100\u624B", "\xB3\xC9\xBD\xBB\xC1\xBF:100\xCA\xD6"},
      {936, u"\u4E70\u5165/\u5356\u51FA", "\xC2\xF2\xC8\xEB/\xC2\xF4\xB3\xF6"},
      {936, u"\u20AC", "\x80"},
      {950, u"\u4E2D\u6587", "\xA4\xA4\xA4\xE5"},
      {950, u"\u50F9\u683C 12.50", "\xBB\xF9\xAE\xE6 12.50"},
      {950, u"\u6210\u4EA4\u91CF:100\u624B", "\xA6\xA8\xA5\xE6\xB6\x71:100\xA4\xE2"},
      {950, u"\u8CB7\u5165/\u8CE3\u51FA", "\xB6\x52\xA4\x4A/\xBD\xE6\xA5\x58"},
      {950, u"\u81FA\u7063", "\xBB\x4F\xC6\x57"},
      {1252, u"caf\u00E9 \u20AC\u201A", "caf\xE9 \x80\x82"},
      // The bytes 1252 leaves undefined travel as the C1 controls of the same value.
      {1252, u"\u0081\u008D\u008F\u0090\u009D", "\x81\x8D\x8F\x90\x9D"},
      {CP_ACP, u"\u5F20\u4F1F", "\xD5\xC5\xCE\xB0"},
      {CP_UTF8, u"\u4E2D\u6587 \U0001F600", "\xE4\xB8\xAD\xE6\x96\x87 \xF0\x9F\x98\x80"},
      // ASCII alone, controls and a NUL inside too, is itself on every page.
      {437, u"W0000001\t~", "W0000001\t~"},
      {936, std::u16string(u"HKF\0 1\x7F", 7), std::string("HKF\0 1\x7F", 7)},
      {950, u"trader01", "trader01"},
      {1252, u"12.50%", "12.50%"},
  };
  for (const RoundTrip& c : cases) {
    SCOPED_TRACE(testing::Message() << "code page " << c.code_page << ", bytes " << c.bytes);
    EXPECT_EQ(Decode(c.code_page, c.bytes), c.text);
    EXPECT_EQ(Encode(c.code_page, c.text), c.bytes);
    // The helpers must agree with the Windows calls on the same pairs.
    EXPECT_EQ(win32::MultiByteToWide(c.bytes, c.code_page), c.text);
    EXPECT_EQ(win32::WideToMultiByte(c.text, c.code_page), c.bytes);
  }
}

TEST(CodePageTest, UnconvertibleCharacterBecomesTheDefaultCharacter) {
  // Starts as TRUE, so the check below passes only if the call clears it. The accented letter
  // needs no default because 936 has it, as A8 A6.
  BOOL used = TRUE;
  EXPECT_EQ(Encode(936, u"A\u00E9\u4E2D", nullptr, &used), "A\xA8\xA6\xD6\xD0");
  EXPECT_FALSE(used);

  EXPECT_EQ(Encode(1252, u"A\u4E2DB", nullptr, &used), "A?B");
  // The flag was FALSE after the conversion above, so this call must have set it.
  EXPECT_TRUE(used);
  EXPECT_EQ(Encode(1252, u"A\u4E2DB", "*"), "A*B");
  // A double-byte default character is used whole.
  EXPECT_EQ(Encode(936, u"\u0E01", "\xA1\xF5"), "\xA1\xF5");
  // Outside the BMP: one default character for the surrogate pair.
  EXPECT_EQ(Encode(936, u"x\U0001F600y"), "x?y");
  // Unpaired surrogates.
  EXPECT_EQ(Encode(950, std::u16string(u"a") + char16_t{0xD800} + u"b" + char16_t{0xDC00}), "a?b?");
  // The helper is given no default character and falls back to "?", then carries on with the next
  // character.
  EXPECT_EQ(win32::WideToMultiByte(u"\u0E01\u4E2D", 950), "?\xA4\xA4");
}

TEST(CodePageTest, InvalidMultiByteInputIsReplacedOrRefused) {
  // A bad sequence becomes "?" on 936 and 950 but U+FFFD in UTF-8. The byte after a broken lead
  // byte is kept: D6 followed by "1A" gives "?1A". The literals are split because a hex escape
  // takes in every hex digit that follows, so "1A" would become part of it. In UTF-8, E4 B8 is a
  // valid start and counts as one error, while A0 cannot follow ED, so each of those three bytes
  // is an error of its own.
  const struct {
    UINT code_page;
    std::string bytes;
    std::u16string replaced;
  } cases[] = {
      {936, "\xD6", u"?"},  // lead byte at the end
      {936,
       "\xD6"
       "1A",
       u"?1A"},  // lead byte before a byte that cannot trail
      {936,
       "a\xFF"
       "b",
       u"a?b"},  // a byte that is no character
      {950,
       "\xA4"
       "\n",
       u"?\n"},
      {CP_UTF8, "a\xC3", u"a\uFFFD"},
      {CP_UTF8,
       "\xE4\xB8"
       "A",
       u"\uFFFD"
       u"A"},                                                      // cut sequence: one U+FFFD
      {CP_UTF8, "\xC0\xAF", u"\uFFFD\uFFFD"},                      // overlong
      {CP_UTF8, "\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},            // encoded surrogate
      {CP_UTF8, "\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},  // past U+10FFFF
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "code page " << c.code_page << ", bytes " << c.bytes);
    EXPECT_EQ(Decode(c.code_page, c.bytes), c.replaced);
    // Cleared first, so the error read below must come from the strict call.
    SetLastError(ERROR_SUCCESS);
    // Larger than any result in the table, so a short buffer cannot be the reason for the failure.
    char16_t out[16];
    EXPECT_EQ(MultiByteToWideChar(c.code_page, MB_ERR_INVALID_CHARS, c.bytes.data(), static_cast<int>(c.bytes.size()),
                                  out, 16),
              0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NO_UNICODE_TRANSLATION));
  }
}

TEST(CodePageTest, Utf8RoundTripsOutsideTheBmp) {
  // The first and the last code point outside the BMP are included; they are the surrogate pairs
  // D800 DC00 and DBFF DFFF. Each such character takes two UTF-16 units and four UTF-8 bytes.
  const std::u16string texts[] = {
      u"\U00010000",
      u"\U0001F600\U0001F4C8 up",
      u"\U0010FFFF",
      u"a\U00020000b\u00E9",
  };
  for (const std::u16string& text : texts) {
    EXPECT_EQ(win32::Utf8ToUtf16(win32::Utf16ToUtf8(text)), text);
    EXPECT_EQ(Decode(CP_UTF8, Encode(CP_UTF8, text)), text);
  }
  EXPECT_EQ(win32::Utf16ToUtf8(u"\U0001F600"), "\xF0\x9F\x98\x80");

  // A high surrogate with nothing after it. The lenient helper writes U+FFFD, which is EF BF BD in
  // UTF-8.
  const std::u16string lone = std::u16string(u"a") + char16_t{0xDBFF};
  EXPECT_EQ(win32::Utf16ToUtf8(lone), "a\xEF\xBF\xBD");
  char out[16];
  // The length of 2 covers the letter and the surrogate without the terminator, and the strict
  // flag refuses the whole text for the surrogate alone.
  EXPECT_EQ(WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, lone.data(), 2, out, 16, nullptr, nullptr), 0);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NO_UNICODE_TRANSLATION));
}

TEST(CodePageTest, SizeQueriesAndBuffersThatAreTooSmall) {
  // -1 converts the terminating zero too and counts it.
  EXPECT_EQ(MultiByteToWideChar(936, 0,
                                "\xD6\xD0"
                                "ab",
                                -1, nullptr, 0),
            4);
  // Filled with non-zero units, so the terminator that ends the string below must have been
  // written by the call.
  char16_t wide[4] = {u'x', u'x', u'x', u'x'};
  EXPECT_EQ(MultiByteToWideChar(936, 0,
                                "\xD6\xD0"
                                "ab",
                                -1, wide, 4),
            4);
  EXPECT_EQ(std::u16string(wide),
            u"\u4E2D"
            u"ab");
  SetLastError(ERROR_SUCCESS);
  // Three units would hold the text but not its terminating zero, which counts as part of the
  // input when the length is -1.
  EXPECT_EQ(MultiByteToWideChar(936, 0,
                                "\xD6\xD0"
                                "ab",
                                -1, wide, 3),
            0);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
  // An explicit length does not add a terminator.
  EXPECT_EQ(MultiByteToWideChar(CP_UTF8, 0, "abc", 2, nullptr, 0), 2);

  // Two bytes for the Chinese character, one for "a" and one for the zero.
  EXPECT_EQ(WideCharToMultiByte(950, 0,
                                u"\u4E2D"
                                u"a",
                                -1, nullptr, 0, nullptr, nullptr),
            4);
  char narrow[4];
  EXPECT_EQ(WideCharToMultiByte(950, 0,
                                u"\u4E2D"
                                u"a",
                                -1, narrow, 4, nullptr, nullptr),
            4);
  EXPECT_STREQ(narrow,
               "\xA4\xA4"
               "a");
  SetLastError(ERROR_SUCCESS);
  EXPECT_EQ(WideCharToMultiByte(950, 0,
                                u"\u4E2D"
                                u"a",
                                -1, narrow, 3, nullptr, nullptr),
            0);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
}

TEST(CodePageTest, RefusesBadArguments) {
  // Both buffers have room for the one-letter inputs, so no case can fail for lack of space.
  char16_t wide[8];
  char narrow[8];
  BOOL used = FALSE;
  // The calls are wrapped in std::function because each lambda has its own type and the array
  // needs a single one. For the default character on UTF-8, asking for the used flag is enough to
  // be refused, even with a null character.
  const struct {
    const char* what;
    std::function<int()> call;
    DWORD error;
  } cases[] = {
      {"zero length", [&] { return MultiByteToWideChar(936, 0, "a", 0, wide, 8); }, ERROR_INVALID_PARAMETER},
      {"null input", [&] { return MultiByteToWideChar(936, 0, nullptr, -1, wide, 8); }, ERROR_INVALID_PARAMETER},
      {"unknown page", [&] { return MultiByteToWideChar(1251, 0, "a", -1, wide, 8); }, ERROR_INVALID_PARAMETER},
      {"flags on UTF-8", [&] { return MultiByteToWideChar(CP_UTF8, MB_PRECOMPOSED, "a", -1, wide, 8); },
       ERROR_INVALID_FLAGS},
      {"default char on UTF-8", [&] { return WideCharToMultiByte(CP_UTF8, 0, u"a", -1, narrow, 8, nullptr, &used); },
       ERROR_INVALID_PARAMETER},
      {"invalid-chars flag on 936",
       [&] { return WideCharToMultiByte(936, WC_ERR_INVALID_CHARS, u"a", -1, narrow, 8, nullptr, nullptr); },
       ERROR_INVALID_FLAGS},
      {"negative size", [&] { return WideCharToMultiByte(936, 0, u"a", -1, narrow, -1, nullptr, nullptr); },
       ERROR_INVALID_PARAMETER},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from a cleared error, so a code left by the case before cannot satisfy the
    // check.
    SetLastError(ERROR_SUCCESS);
    EXPECT_EQ(c.call(), 0);
    EXPECT_EQ(GetLastError(), c.error);
  }
}

TEST(CodePageTest, LongTextConvertsWhole) {
  // The first text uses characters that both 936 and 950 hold. The second has a surrogate pair in
  // each round and is used for UTF-8 alone, since neither page could bring the pair back.
  std::u16string text;
  std::u16string utf16_text;
  for (int i = 0; i < 40000; ++i) {
    text +=
        u"\u4E2D"
        u"a\u6587"
        u"1";
    utf16_text +=
        u"\u4E2D"
        u"a\U0001F600";
  }
  const std::string bytes = win32::WideToMultiByte(text, 936);
  // Each round takes 2 + 1 + 2 + 1 bytes, which makes 240000 in all.
  EXPECT_EQ(bytes.size(), 40000u * 6);
  EXPECT_EQ(win32::MultiByteToWide(bytes, 936), text);
  EXPECT_EQ(Decode(950, Encode(950, text)), text);
  EXPECT_EQ(win32::Utf8ToUtf16(win32::Utf16ToUtf8(utf16_text)), utf16_text);
}

// Text of which no character converts makes the converter fail at each one: the work stays
// linear in its length, counted in characters of room made (each is filled), and the text
// converts whole.
TEST(CodePageTest, TextThatDoesNotConvertAtAllTakesWorkLinearInItsLength) {
  // At this length the two outcomes are far apart: the bound is 16448, while room remade at each
  // failure would come to about 33.5 million.
  constexpr std::size_t kLength = 8192;
  // A bound a whole text's room twice over holds; remaking the room at each failure takes
  // about kLength * kLength / 2.
  constexpr std::uint64_t kBound = 2 * kLength + 64;
  // Every byte here fails by itself and yields one unit, so the result must be as long as the
  // input.
  const struct {
    UINT code_page;
    char byte;
    char16_t unit;
  } decoded[] = {
      {936, '\xFF', u'?'},      // no byte of GBK
      {950, '\xFF', u'?'},      // nor of Big5
      {1252, '\x81', u'\x81'},  // undefined in glibc's 1252, a C1 control on Windows
  };
  for (const auto& c : decoded) {
    SCOPED_TRACE(c.code_page);
    // The counter is a running total, so the difference across the call is what counts.
    const std::uint64_t before = win32::CodePageRoomMadeForTesting();
    const std::u16string wide = win32::MultiByteToWide(std::string(kLength, c.byte), c.code_page);
    EXPECT_LE(win32::CodePageRoomMadeForTesting() - before, kBound);
    EXPECT_EQ(wide, std::u16string(kLength, c.unit));
  }
  // A run of D800 units never forms a pair, because a high surrogate needs a low one after it.
  // Each unit is therefore a failure of its own.
  const struct {
    UINT code_page;
    char16_t unit;
    std::string byte;
  } encoded[] = {
      {936, u'\x0E01', "?"},   // a Thai letter: not in GBK
      {1252, u'\xD800', "?"},  // an unpaired surrogate
      {1252, u'\x0081', "\x81"},
  };
  for (const auto& c : encoded) {
    SCOPED_TRACE(c.code_page);
    const std::uint64_t before = win32::CodePageRoomMadeForTesting();
    const std::string narrow = win32::WideToMultiByte(std::u16string(kLength, c.unit), c.code_page);
    // The allowance is doubled to 32896 because a unit may need two bytes in a double-byte page.
    EXPECT_LE(win32::CodePageRoomMadeForTesting() - before, kBound * 2) << "two bytes a unit at most";
    std::string expected;
    for (std::size_t i = 0; i < kLength; ++i) expected += c.byte;
    EXPECT_EQ(narrow, expected);
  }
}

TEST(CodePageTest, LeadBytes) {
  // For 936 the cases take both ends of the lead range, 0x81 and 0xFE, and 0x80 just below it,
  // which is a character by itself there. 0xE4 starts a three-byte sequence in UTF-8, but lead
  // bytes exist only in double-byte pages, so the answer is FALSE.
  const struct {
    UINT code_page;
    BYTE byte;
    BOOL lead;
  } cases[] = {
      {936, 0xD6, TRUE}, {936, 0x81, TRUE},  {936, 0xFE, TRUE},   {936, 0x80, FALSE},     {936, 'A', FALSE},
      {950, 0xA4, TRUE}, {950, 0xFF, FALSE}, {1252, 0xD6, FALSE}, {CP_UTF8, 0xE4, FALSE},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsDBCSLeadByteEx(c.code_page, c.byte), c.lead) << "code page " << c.code_page << ", byte " << int{c.byte};
  }
  EXPECT_TRUE(IsDBCSLeadByte(0xD6));  // CP_ACP is 936
  EXPECT_FALSE(IsDBCSLeadByte('A'));
  EXPECT_EQ(GetACP(), 936u);
  EXPECT_EQ(GetOEMCP(), 437u);
}

TEST(CodePageTest, ThreadCodePageFollowsTheUserLocale) {
  // The same character is encoded under each locale: 2052 selects page 936 and gives D6 D0, while
  // 1028 selects 950 and gives A4 A4.
  win32::SetUserDefaultLCIDForTesting(2052);
  EXPECT_EQ(win32::WideToMultiByte(u"\u4E2D", CP_THREAD_ACP), "\xD6\xD0");
  EXPECT_TRUE(IsDBCSLeadByteEx(CP_THREAD_ACP, 0xD6));
  win32::SetUserDefaultLCIDForTesting(1028);
  EXPECT_EQ(win32::WideToMultiByte(u"\u4E2D", CP_THREAD_ACP), "\xA4\xA4");
  // With 0 the thread's page has no such character, so "?" comes out. Ending here also leaves
  // neither Chinese locale set.
  win32::SetUserDefaultLCIDForTesting(0);
  EXPECT_EQ(win32::WideToMultiByte(u"\u4E2D", CP_THREAD_ACP), "?");
}

TEST(CodePageTest, ThreadsConvertIndependentlyAndLeaveTheCLocaleAlone) {
  // Copied into a string because a later setlocale call may overwrite the text the pointer refers
  // to.
  const std::string locale_before = std::setlocale(LC_ALL, nullptr);
  std::vector<std::thread> threads;
  // One slot for each thread, allocated before any of them starts, so the threads share no element
  // and need no lock.
  std::vector<int> failures(8, 0);
  for (int t = 0; t < 8; ++t) {
    threads.emplace_back([t, &failures] {
      // Neighbouring threads use different pages. If conversions shared state, one page's bytes
      // would turn up in the other's result.
      const UINT code_page = t % 2 == 0 ? 936 : 950;
      const std::string expected = t % 2 == 0 ? "\xD6\xD0\xCE\xC4" : "\xA4\xA4\xA4\xE5";
      for (int i = 0; i < 200; ++i) {
        if (win32::WideToMultiByte(u"\u4E2D\u6587", code_page) != expected ||
            win32::MultiByteToWide(expected, code_page) != u"\u4E2D\u6587") {
          ++failures[static_cast<std::size_t>(t)];
        }
      }
    });
  }
  // The slots may be read only after every thread has ended.
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(failures, std::vector<int>(8, 0));
  EXPECT_EQ(std::setlocale(LC_ALL, nullptr), locale_before);
}

}  // namespace
