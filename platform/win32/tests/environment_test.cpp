/*
 * Checks environment variables, percent-name expansion and the system folder through the wide
 * Windows calls. The tests set variables that belong to the whole process, so names made up for a
 * test are removed again with a null value. Reads go through a helper that turns a zero length
 * into a marker text.
 */
#include "win32/environment.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "test_support.h"

namespace {

std::u16string Get(const char16_t* name) {
  WCHAR buffer[512];
  // On success the length leaves out the terminating zero, so it can size the string directly.
  // Zero becomes the marker.
  const DWORD length = GetEnvironmentVariableW(name, buffer, 512);
  return length ? std::u16string(buffer, length) : u"<unset>";
}

TEST(EnvironmentTest, TempIsTheRealVariableWhenSetAndTheTempFolderOtherwise) {
  win32_test::TempFolder temp;
  ASSERT_TRUE(SetEnvironmentVariableW(u"TEMP", u"C:\\Users\\me\\Temp"));
  EXPECT_EQ(Get(u"TEMP"), u"C:\\Users\\me\\Temp");
  ASSERT_TRUE(SetEnvironmentVariableW(u"TEMP", nullptr));
  win32_test::ScopedVariable tmp("TMP", temp.path().c_str());
  // The expected folder ends in a backslash, which substr cuts off.
  EXPECT_EQ(Get(u"TEMP"), temp.Windows("").substr(0, temp.Windows("").size() - 1)) << "Windows always has a TEMP";
}

TEST(EnvironmentTest, BufferRulesAndMissingVariables) {
  ASSERT_TRUE(SetEnvironmentVariableW(u"W32SYS_VALUE", u"\u4E2D\u6587 text"));
  WCHAR small[4];
  // Two Chinese characters and " text" make 7 units, plus the zero makes 8.
  EXPECT_EQ(GetEnvironmentVariableW(u"W32SYS_VALUE", small, 4), 8u) << "size needed, terminator included";
  EXPECT_EQ(Get(u"W32SYS_VALUE"), u"\u4E2D\u6587 text");
  ASSERT_TRUE(SetEnvironmentVariableW(u"W32SYS_VALUE", nullptr));
  EXPECT_EQ(GetEnvironmentVariableW(u"W32SYS_VALUE", small, 4), 0u);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ENVVAR_NOT_FOUND));
  EXPECT_FALSE(SetEnvironmentVariableW(u"A=B", u"x"));
}

TEST(EnvironmentTest, ExpandsKnownNamesAndLeavesOthers) {
  SetEnvironmentVariableW(u"W32SYS_ROOT", u"/opt/torvi");
  WCHAR buffer[128];
  const DWORD needed = ExpandEnvironmentStringsW(u"%W32SYS_ROOT%\\bin;%W32SYS_NONE%;100%", buffer, 128);
  EXPECT_EQ(std::u16string(buffer), u"/opt/torvi\\bin;%W32SYS_NONE%;100%");
  // The result counts the terminating zero, which size() does not.
  EXPECT_EQ(needed, std::u16string(buffer).size() + 1);
  SetEnvironmentVariableW(u"W32SYS_ROOT", nullptr);
}

}  // namespace

TEST(EnvironmentTest, TheSystemFolderIsWhereTheSystemsProgramsAreInWindowsForm) {
  WCHAR buffer[64];
  const UINT length = GetSystemDirectoryW(buffer, 64);
  EXPECT_EQ(std::u16string(buffer, length), u"\\usr\\bin");
  WCHAR small[3];
  EXPECT_EQ(GetSystemDirectoryW(small, 3), length + 1) << "size needed, terminator included";

  win32::SetSystemFolderForTesting(u"C:\\Tests\\System");
  EXPECT_EQ(std::u16string(buffer, GetSystemDirectoryW(buffer, 64)), u"C:\\Tests\\System");
  // An empty text removes the override, so later tests see the real folder.
  win32::SetSystemFolderForTesting(u"");
  EXPECT_EQ(GetSystemDirectoryW(buffer, 64), length) << "the real folder is back";
}
