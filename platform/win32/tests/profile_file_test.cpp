/*
 * Reads sections and keys from small INI files through the Windows profile functions and compares
 * the results. The same kind of content is stored once as UTF-16 with a byte order mark and once
 * as GBK bytes. The String helper also checks that the returned length matches the text in the
 * buffer. Missing files, missing keys and short buffers have results of their own.
 */
#include "win32/profile_file.h"

#include <gtest/gtest.h>

#include <string>

#include "test_support.h"

namespace {

// Starts with the byte order mark and writes the low byte of each unit first, so U+4E2D becomes 2D
// 4E.
std::string Utf16Le(const std::u16string& text) {
  std::string bytes = "\xFF\xFE";
  for (char16_t c : text) {
    bytes.push_back(static_cast<char>(c & 0xFF));
    bytes.push_back(static_cast<char>(c >> 8));
  }
  return bytes;
}

std::u16string String(LPCWSTR section, LPCWSTR key, LPCWSTR fallback, const std::u16string& file, DWORD size = 64) {
  // The first unit is set so that a call which writes nothing does not pass for an empty result.
  // The buffer holds 64 units, so size must not be larger.
  WCHAR out[64] = {u'x'};
  const DWORD length = GetPrivateProfileStringW(section, key, fallback, out, size, file.c_str());
  EXPECT_EQ(length, std::char_traits<char16_t>::length(out));
  return out;
}

TEST(ProfileFileTest, ReadsKeysOfASectionWithoutCaseInBothEncodings) {
  win32_test::TempFolder folder;
  // Gap appears twice and the section too, and the first of each counts: 2.5 without its quotes,
  // not 9. The blanks around the key and its value 7 are dropped.
  const std::u16string text =
      u"; settings\r\n[Other]\r\nGap=1\r\n[DayTrader]\r\n  seperate = 7 \r\nGap=\"2.5\"\r\nName=\u4E2D\u6587\r\n"
      u"Gap=9\r\n[DayTrader]\r\nExtra=1\r\n";
  win32_test::WriteText(folder.path() + "/wide.ini", Utf16Le(text));
  std::string ansi = "[DayTrader]\nSeperate=0x1A\nGap=2.5\nName=\xD6\xD0\xCE\xC4\n";  // GBK
  win32_test::WriteText(folder.path() + "/ansi.ini", ansi);
  for (const char* name : {"wide.ini", "ansi.ini"}) {
    const std::u16string file = folder.Windows(name);
    EXPECT_EQ(String(u"daytrader", u"GAP", u"5.0", file), u"2.5") << name;
    EXPECT_EQ(String(u"DayTrader", u"Name", u"", file), u"\u4E2D\u6587") << name;
    EXPECT_EQ(String(u"DayTrader", u"Missing", u"5.0", file), u"5.0") << name;
    EXPECT_EQ(String(u"Nowhere", u"Gap", u"d", file), u"d") << name;
    EXPECT_EQ(GetPrivateProfileIntW(u"DayTrader", u"Missing", 5, file.c_str()), 5u) << name;
    // A key whose text is no number gives 0; the default of 5 is only for a key that is not there.
    EXPECT_EQ(GetPrivateProfileIntW(u"DayTrader", u"Name", 5, file.c_str()), 0u) << "not a number";
  }
  const std::u16string wide = folder.Windows("wide.ini");
  EXPECT_EQ(GetPrivateProfileIntW(u"DAYTRADER", u"Seperate", 5, wide.c_str()), 7u);
  EXPECT_EQ(String(u"DayTrader", u"Extra", u"none", wide), u"none") << "only the first section of a name";
  // The value 0x1A is read as hexadecimal, giving 26.
  EXPECT_EQ(GetPrivateProfileIntW(u"DayTrader", u"Seperate", 5, folder.Windows("ansi.ini").c_str()), 26u);
}

TEST(ProfileFileTest, MissingFilesAndSmallBuffersGiveTheRulesResults) {
  win32_test::TempFolder folder;
  const std::u16string missing = folder.Windows("missing.ini");
  // The result type is unsigned, so the default -3 comes back as 4294967293.
  EXPECT_EQ(GetPrivateProfileIntW(u"DayTrader", u"Seperate", -3, missing.c_str()), static_cast<UINT>(-3));
  EXPECT_EQ(String(u"DayTrader", u"Gap", u"5.0", missing), u"5.0");
  EXPECT_EQ(String(u"DayTrader", u"Gap", nullptr, missing), u"");
  // A size of 4 leaves room for three characters and the terminator.
  EXPECT_EQ(String(u"DayTrader", u"Gap", u"123456", missing, 4), u"123") << "cut to the buffer";
  EXPECT_EQ(String(nullptr, u"Gap", u"5.0", missing), u"");
  win32_test::WriteText(folder.path() + "/n.ini", "[s]\nneg=-12abc\n");
  // Reading stops at the first character that is not a digit, and the minus sign counts.
  EXPECT_EQ(GetPrivateProfileIntW(u"s", u"neg", 0, folder.Windows("n.ini").c_str()), static_cast<UINT>(-12));
  // With a size of 0 there is not even room for a terminator, so the length must be 0.
  WCHAR none[1];
  EXPECT_EQ(GetPrivateProfileStringW(u"s", u"neg", u"", none, 0, folder.Windows("n.ini").c_str()), 0u);
}

}  // namespace
