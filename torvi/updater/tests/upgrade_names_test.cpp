// The one function that makes paths of names the updater did not make: what it refuses,
// how it spells what it takes, and the names it never installs.
#include "updater/upgrade_names.h"

#include <gtest/gtest.h>

#include "updater_test_support.h"
#include "win32/code_page.h"

namespace updater_test {
namespace {

using updater::IsNeverReplaced;
using updater::NormaliseUpgradeName;
using updater::ResolveUpgradeName;
using updater::SameUpgradeName;

// Covers climbing out with "..", absolute and drive paths, empty parts, device names, control
// characters and colons. A name is refused as a whole, even where its path would end up inside the
// base, as "a/../b" would.
TEST(UpgradeNamesTest, RefusesNamesThatLeaveOrEscapeTheirBase) {
  const char* kRefused[] = {"",
                            ".",
                            "..",
                            "..\\Escaped.dll",
                            "Bin\\..\\..\\x",
                            "a/../b",
                            "Bin\\.\\TorviUpdater.exe",
                            "\\Escaped.dll",
                            "/etc/passwd",
                            "C:\\Windows\\Escaped.dll",
                            "Bin\\\\TorviUpdater.exe",
                            "a\\",
                            "...\\x",
                            " \\x",
                            "CON",
                            "nul.txt",
                            "Bin\\com1.log",
                            "LPT9",
                            "Aux.",
                            "a\tb",
                            "a:b"};
  for (const char* name : kRefused) {
    SCOPED_TRACE(name);
    std::u16string out = u"unchanged";
    EXPECT_FALSE(NormaliseUpgradeName(name, &out));
    // A refusal must leave the output as it was, so a caller never finds half a name there.
    EXPECT_EQ(out, u"unchanged");
    EXPECT_FALSE(ResolveUpgradeName(u"\\tmp\\base\\", name, &out));
  }
  std::u16string too_long;
  EXPECT_FALSE(NormaliseUpgradeName(std::string(255, 'n'), &too_long)) << "longer than 254 is refused, never cut";
  std::u16string longest;
  EXPECT_TRUE(NormaliseUpgradeName(std::string(254, 'n'), &longest));
  EXPECT_EQ(longest.size(), 254u);
}

// Pins where the refusals stop: "COM10" and "console.log" only begin like device names and are
// accepted. Dots and spaces are dropped at the end of each part, so "Media \alert.wav  " loses
// them in both places.
TEST(UpgradeNamesTest, SpellsAcceptedNamesWithBackslashesAndWithoutTrailingDots) {
  const struct {
    const char* name;
    const char16_t* normalised;
  } kAccepted[] = {
      {"Torvi.exe", u"Torvi.exe"},
      {"Bin/torviapi.dll", u"Bin\\torviapi.dll"},
      {"CommonRes\\logo.png", u"CommonRes\\logo.png"},
      {"Bin\\TorviUpdater.exe.", u"Bin\\TorviUpdater.exe"},
      {"Media \\alert.wav  ", u"Media\\alert.wav"},
      {"COM10", u"COM10"},
      {"console.log", u"console.log"},
  };
  for (const auto& item : kAccepted) {
    SCOPED_TRACE(item.name);
    std::u16string out;
    ASSERT_TRUE(NormaliseUpgradeName(item.name, &out));
    EXPECT_EQ(out, item.normalised);
    std::u16string path;
    ASSERT_TRUE(ResolveUpgradeName(u"\\tmp\\base\\", item.name, &path));
    // The resolved path is the base followed directly by the normalised name, with no separator
    // added.
    EXPECT_EQ(path, u"\\tmp\\base\\" + std::u16string(item.normalised));
  }
}

TEST(UpgradeNamesTest, ReadsNamesAsGbkWhoseSecondBytesMayLookLikeSeparators) {
  // "表" is B1 ED and "誠" in GBK is D5 5C: its second byte is a backslash, which must not
  // split the name.
  const std::string table = "\xB1\xED\\x.txt";
  // Splitting the raw bytes at 5C would cut this character in half, so the name has to be decoded
  // before separators are looked for.
  const std::string trail = "\xD5\x5C.txt";
  std::u16string out;
  ASSERT_TRUE(NormaliseUpgradeName(table, &out));
  EXPECT_EQ(out, u"\u8868\\x.txt");
  ASSERT_TRUE(NormaliseUpgradeName(trail, &out));
  EXPECT_EQ(out, win32::MultiByteToWide(trail, 936));
  EXPECT_EQ(out.find(u'\\'), std::u16string::npos);
  EXPECT_FALSE(NormaliseUpgradeName("\xFF\xFF", &out)) << "bytes that are no GBK text";
}

TEST(UpgradeNamesTest, PathsStayBelowTheirBaseOnTheDisk) {
  TestInstallation installation;
  const std::u16string base = installation.program_folder();
  std::u16string path;
  ASSERT_TRUE(ResolveUpgradeName(base, "UpgradeTmp\\x.dll", &path));
  EXPECT_EQ(path, base + u"UpgradeTmp\\x.dll");
  // Joined directly, this base and "x" would give "\tmp\no-trailing-separatorx", which lies beside
  // the folder and not in it.
  EXPECT_FALSE(ResolveUpgradeName(u"\\tmp\\no-trailing-separator", "x", &path));
}

// Letter case, the kind of slash and a trailing dot must not hide a protected file, since each of
// these spellings can lead to the same file on Windows.
TEST(UpgradeNamesTest, TheUpdatersOwnFilesAreKnownInEverySpelling) {
  for (const char* name : {"Bin\\TorviUpdater.exe", "bin\\TorviUpdater.exe", "Bin/TorviUpdater.exe",
                           "bin\\TORVIUPDATER.EXE", "Bin\\TorviUpdater.exe.", "Bin\\Dravix.dll", "bin/DRAVIX.dll"}) {
    EXPECT_TRUE(IsNeverReplaced(name)) << name;
  }
  // The whole path counts, so the same file name at the root or in "Bin\Sub" is not protected.
  // "Bin\.\TorviUpdater.exe" is false for another reason: NormaliseUpgradeName refuses it, as the
  // first test shows. False here therefore does not mean that a name may be installed.
  for (const char* name :
       {"TorviUpdater.exe", "Bin\\TorviUpdater.exe.bak", "Bin\\.\\TorviUpdater.exe", "Bin\\Sub\\TorviUpdater.exe"}) {
    EXPECT_FALSE(IsNeverReplaced(name)) << name;
  }
  EXPECT_TRUE(SameUpgradeName("preupgrade.BAT", "PreUpgrade.bat"));
  // Even two identical strings compare as different once the name is refused, so a false result
  // does not prove that two names are distinct.
  EXPECT_FALSE(SameUpgradeName("..\\x", "..\\x")) << "a refused name equals nothing";
}

}  // namespace
}  // namespace updater_test
