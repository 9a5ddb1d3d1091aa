/*
 * Checks how FilePath splits and joins path strings and how PathService answers lookups, overrides
 * and their removal. One parameterised test runs a table of paths through the splitting calls,
 * while joining has a plain list of expected results. PathService keeps its overrides beyond a
 * single test, so the tests that change them undo this before they end, and a new test has to do
 * the same.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <ostream>
#include <string>

#include "base/file_path.h"
#include "base/path_service.h"

namespace base {
namespace {

// The path is the input, and the four strings after it are what the matching FilePath calls must
// return. For "a//b" these are "a", "b", no extension, and "a//b" unchanged.
struct PathCase {
  const char* label;
  std::string path;
  std::string dir_name;
  std::string base_name;
  std::string extension;
  std::string without_extension;
};

// Names the case in test listings.
void PrintTo(const PathCase& c, std::ostream* os) { *os << c.label; }

class FilePathPartsTest : public testing::TestWithParam<PathCase> {};

TEST_P(FilePathPartsTest, SplitsIntoParts) {
  const PathCase& c = GetParam();
  FilePath path(c.path);
  EXPECT_EQ(c.dir_name, path.DirName().value());
  EXPECT_EQ(c.base_name, path.BaseName().value());
  EXPECT_EQ(c.extension, path.Extension());
  // Unlike BaseName, this result keeps the folder: "/opt/torvi/torvi_debug.log" becomes
  // "/opt/torvi/torvi_debug". A path without an extension comes back as it was, trailing or
  // doubled separators included.
  EXPECT_EQ(c.without_extension, path.RemoveExtension().value());
}

// The edge cases fix these rules: a trailing separator does not count for folder or name, the root
// is its own folder and name, and a path without a folder reports ".". The extension starts at the
// last dot of the last part, so "pkg.tar.gz" gives ".gz", while "/a.dir/file" and "/x/.." have
// none.
INSTANTIATE_TEST_SUITE_P(
    Paths, FilePathPartsTest,
    testing::Values(PathCase{"file_in_folder", "/opt/torvi/torvi_debug.log", "/opt/torvi", "torvi_debug.log", ".log",
                             "/opt/torvi/torvi_debug"},
                    PathCase{"trailing_separator", "/opt/torvi/", "/opt", "torvi", "", "/opt/torvi/"},
                    PathCase{"top_level", "/opt", "/", "opt", "", "/opt"}, PathCase{"root", "/", "/", "/", "", "/"},
                    PathCase{"bare_name", "name", ".", "name", "", "name"}, PathCase{"empty", "", ".", "", "", ""},
                    PathCase{"doubled_separator", "a//b", "a", "b", "", "a//b"},
                    PathCase{"double_extension", "pkg.tar.gz", ".", "pkg.tar.gz", ".gz", "pkg.tar"},
                    PathCase{"dot_in_folder", "/a.dir/file", "/a.dir", "file", "", "/a.dir/file"},
                    PathCase{"parent_reference", "/x/..", "/x", "..", "", "/x/.."}));

// Exactly one separator ends up between the parts, whether or not the left side brings its own. A
// "." or empty left side disappears, and appending an empty string adds no separator.
TEST(FilePathTest, Append) {
  EXPECT_EQ("/opt/torvi/Config", FilePath("/opt/torvi").Append("Config").value());
  EXPECT_EQ("/opt/torvi/Config", FilePath("/opt/torvi/").Append("Config").value());
  EXPECT_EQ("/Config", FilePath("/").Append("Config").value());
  EXPECT_EQ("Config", FilePath(".").Append("Config").value());
  EXPECT_EQ("Config", FilePath().Append("Config").value());
  EXPECT_EQ("/a/b/c", FilePath("/a").Append(FilePath("b/c")).value());
  EXPECT_EQ("/a/x.log", FilePath("/a").AppendASCII("x.log").value());
  EXPECT_EQ("/a", FilePath("/a").Append("").value());
}

TEST(PathServiceTest, ExecutablePaths) {
  FilePath exe;
  FilePath exe_dir;
  ASSERT_TRUE(PathService::Get(FILE_EXE, &exe));
  ASSERT_TRUE(PathService::Get(DIR_EXE, &exe_dir));
  EXPECT_EQ(exe_dir, exe.DirName());
  // Ties the test to the program's file name, so a program built under another name fails here.
  EXPECT_EQ("base_tests", exe.BaseName().value());
  EXPECT_EQ(0, access(exe.value().c_str(), X_OK));
}

TEST(PathServiceTest, CurrentHomeTempAndUnknownKeys) {
  FilePath current;
  ASSERT_TRUE(PathService::Get(DIR_CURRENT, &current));
  char buffer[4096];
  // getcwd returns null when the path does not fit the buffer, and the comparison below would then
  // read an unfilled one.
  ASSERT_NE(nullptr, getcwd(buffer, sizeof(buffer)));
  EXPECT_EQ(buffer, current.value());

  FilePath home;
  EXPECT_TRUE(PathService::Get(DIR_HOME, &home));
  EXPECT_FALSE(home.empty());
  FilePath temp;
  EXPECT_TRUE(PathService::Get(DIR_TEMP, &temp));
  EXPECT_FALSE(temp.empty());

  // The two range markers are no valid keys. The preset "keep" shows that a refused lookup leaves
  // its output alone.
  FilePath untouched("keep");
  EXPECT_FALSE(PathService::Get(PATH_END, &untouched));
  EXPECT_FALSE(PathService::Get(PATH_START, &untouched));
  EXPECT_EQ("keep", untouched.value());
}

TEST(PathServiceTest, OverrideAndRemoveOverride) {
  FilePath real;
  ASSERT_TRUE(PathService::Get(DIR_EXE, &real));
  ASSERT_TRUE(PathService::Override(DIR_EXE, FilePath("/tmp/fake-program-folder")));
  FilePath overridden;
  ASSERT_TRUE(PathService::Get(DIR_EXE, &overridden));
  EXPECT_EQ("/tmp/fake-program-folder", overridden.value());

  // A relative override is resolved against the current folder: with "/work" as that folder,
  // "relative" reads back as "/work/relative".
  ASSERT_TRUE(PathService::Override(DIR_TEMP, FilePath("relative")));
  FilePath temp;
  ASSERT_TRUE(PathService::Get(DIR_TEMP, &temp));
  FilePath current;
  ASSERT_TRUE(PathService::Get(DIR_CURRENT, &current));
  EXPECT_EQ(current.Append("relative"), temp);

  EXPECT_TRUE(PathService::RemoveOverride(DIR_EXE));
  EXPECT_TRUE(PathService::RemoveOverride(DIR_TEMP));
  // The override is already gone, so a second removal reports false.
  EXPECT_FALSE(PathService::RemoveOverride(DIR_EXE));
  ASSERT_TRUE(PathService::Get(DIR_EXE, &overridden));
  EXPECT_EQ(real, overridden);
  EXPECT_FALSE(PathService::Override(PATH_END, FilePath("/x")));
}

// A moved program (its file overridden) takes its folder along, under an override of the
// folder itself.
TEST(PathServiceTest, OverridingTheProgramFileMovesItsFolder) {
  // Saved because the end of the test puts this value back with another Override, not with
  // RemoveOverride.
  FilePath before;
  ASSERT_TRUE(PathService::Get(FILE_EXE, &before));
  ASSERT_TRUE(PathService::Override(FILE_EXE, FilePath("/opt/moved/bin/base_tests")));
  FilePath folder;
  ASSERT_TRUE(PathService::Get(DIR_EXE, &folder));
  EXPECT_EQ("/opt/moved/bin", folder.value());
  ASSERT_TRUE(PathService::Override(DIR_EXE, FilePath("/opt/elsewhere")));
  ASSERT_TRUE(PathService::Get(DIR_EXE, &folder));
  EXPECT_EQ("/opt/elsewhere", folder.value());
  // Dropping the folder's own override uncovers the folder derived from the overridden file, not
  // the real one.
  EXPECT_TRUE(PathService::RemoveOverride(DIR_EXE));
  ASSERT_TRUE(PathService::Get(DIR_EXE, &folder));
  EXPECT_EQ("/opt/moved/bin", folder.value());
  // Where the test program's main had put it.
  ASSERT_TRUE(PathService::Override(FILE_EXE, before));
  ASSERT_TRUE(PathService::Get(DIR_EXE, &folder));
  EXPECT_EQ(before.DirName(), folder);
}

}  // namespace
}  // namespace base
