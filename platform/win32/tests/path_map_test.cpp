/*
 * Checks the translation of Windows path text to native paths and back, and the lookup of the
 * settings and temporary folders. The translation consults the disk for the spelling of names, so
 * the fixture first builds a small tree in a temporary folder. Its Map helper sends a Windows tail
 * through both directions, and the tests compare the result with the native path.
 */
#include "win32/path_map.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "test_support.h"

namespace {

using win32_test::TempFolder;
using win32_test::U16;

class PathMapTest : public testing::Test {
 protected:
  void SetUp() override {
    mkdir(temp_.Native("Config").c_str(), 0755);
    // mkdir makes one level only, so Config has to exist first.
    mkdir(temp_.Native("Config/Layouts").c_str(), 0755);
    win32_test::WriteText(temp_.Native("Config/Layouts/Main.ws"), "x");
  }
  // The tail is appended untouched, so slashes, case and dots reach ToNativePath just as the test
  // wrote them.
  std::string Map(const std::string& windows_tail) {
    return win32::ToNativePath(win32::ToWindowsPath(temp_.path()) + U16(windows_tail));
  }
  TempFolder temp_;
};

TEST_F(PathMapTest, ResolvesWindowsSpellingsOntoTheExistingFiles) {
  // The folder Other in one of the cases is never created, so that path resolves only if the step
  // back is cancelled in the text before the disk is asked.
  const std::string expected = temp_.Native("Config/Layouts/Main.ws");
  const struct {
    const char* tail;
    const char* why;
  } cases[] = {
      {"\\Config\\Layouts\\Main.ws", "backslashes"},
      {"/Config\\Layouts/Main.ws", "mixed separators"},
      {"\\CONFIG\\layouts\\MAIN.WS", "wrong case in every name"},
      {"\\\\Config\\\\\\Layouts\\Main.ws", "repeated separators"},
      {"\\Config\\Other\\..\\Layouts\\.\\Main.ws", "dot steps resolved by text"},
      {"\\Config\\Layouts\\Main.ws. ", "trailing dot and blank dropped"},
  };
  for (const auto& c : cases) EXPECT_EQ(Map(c.tail), expected) << c.why;
}

TEST_F(PathMapTest, NamesBeyondAsciiFoldAsWindowsFoldsThemAndNeverMeetAsciiNames) {
  // The literal is split after the escape because b and e are hexadecimal digits and would
  // otherwise be read as part of it.
  mkdir(temp_
            .Native("\xc3\x9c"
                    "berblick")
            .c_str(),
        0755);  // Überblick
  win32_test::WriteText(temp_.Native("\xc5\xbf"
                                     "tock"),
                        "x");  // ſtock: the long s has no capital
  // Full Unicode capitals would turn the long s into S and make STOCK find that file. It must not,
  // so STOCK comes back as a name that does not exist, with its own spelling.
  const struct {
    const char16_t* tail;
    std::string expected;
  } cases[] = {
      {u"\\üBERBLICK", temp_.Native("\xc3\x9c"
                                    "berblick")},
      {u"\\STOCK", temp_.Native("STOCK")},
      {u"\\ſTOCK", temp_.Native("\xc5\xbf"
                                "tock")},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(win32::ToNativePath(win32::ToWindowsPath(temp_.path()) + c.tail), c.expected) << c.expected;
  }
}

TEST_F(PathMapTest, KeepsTheSpellingOfNamesThatDoNotExistYet) {
  // Only the part found on disk is respelled: config becomes Config, while the two missing names
  // keep their case.
  EXPECT_EQ(Map("\\config\\NewFolder\\New.TXT"), temp_.Native("Config/NewFolder/New.TXT"));
}

TEST_F(PathMapTest, DropsDriveLettersAndLongPathPrefixes) {
  const std::string native = temp_.Native("Config");
  EXPECT_EQ(win32::ToNativePath(u"C:" + win32::ToWindowsPath(native)), native);
  EXPECT_EQ(win32::ToNativePath(u"\\\\?\\" + win32::ToWindowsPath(native)), native);
}

// What a box or a dialog shows of a path: the native form, the names as the disk spells them.
TEST_F(PathMapTest, AShownPathIsWrittenAsOnThisSystem) {
  const std::u16string folder = win32::ToWindowsPath(temp_.Native("CONFIG"));
  // CONFIG and layouts take the spelling on disk; fills.csv does not exist and stays as typed.
  EXPECT_EQ(win32::ToShownPath(u"C:" + folder + u"\\layouts\\fills.csv"),
            U16(temp_.Native("Config/Layouts/fills.csv")));
  EXPECT_EQ(win32::ToShownPath(u"..\\a\\b.csv"), u"../a/b.csv");
}

TEST(PathMap, RelativePathsStayRelativeAndClimbOnlyAboveTheirStart) {
  // A step back cancels a name before it, but a leading one has nothing to cancel and must stay.
  // In an absolute path it disappears instead, since the root has no parent.
  EXPECT_EQ(win32::ToNativePath(u"..\\a\\..\\b"), "../b");
  EXPECT_EQ(win32::ToNativePath(u".\\"), ".");
  EXPECT_EQ(win32::ToNativePath(u"\\..\\tmp"), "/tmp");
}

TEST(PathMap, WindowsFormUsesBackslashesAndKeepsNonAsciiText) {
  // The three bytes are the UTF-8 form of U+4E2D, which is a single UTF-16 unit.
  EXPECT_EQ(win32::ToWindowsPath("/opt/torvi/\xE4\xB8\xAD.txt"), u"\\opt\\torvi\\\u4E2D.txt");
  EXPECT_EQ(win32::ToNativePath(u"\\opt\\torvi\\\u4E2D.txt"), "/opt/torvi/\xE4\xB8\xAD.txt");
}

TEST(PathMap, FoldersFollowTheEnvironment) {
  TempFolder temp;
  {
    // The inner block ends the change to XDG_CONFIG_HOME before TMP is tried.
    win32_test::ScopedVariable config("XDG_CONFIG_HOME", temp.path().c_str());
    EXPECT_EQ(win32::UserConfigFolder(), temp.path());
  }
  win32_test::ScopedVariable tmp("TMP", temp.path().c_str());
  EXPECT_EQ(win32::TempFolder(), temp.path());
}

// Two test programs at once never write one registry file or key file: the program's own
// temporary folder holds its settings folder.
TEST(PathMap, ATestProgramKeepsTheUsersSettingsInItsOwnFolder) {
  const std::string temp = win32::TempFolder();
  EXPECT_EQ(win32::UserConfigFolder(), temp + "/config");
  EXPECT_NE(temp.find("/torvi-tests-"), std::string::npos) << temp;
}

}  // namespace
