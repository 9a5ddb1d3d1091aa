// The test programs' own temporary folder, as GoogleTest names it to the tests.
#include "test_main/test_temp_folder.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "base/base_paths.h"
#include "base/file_path.h"
#include "base/path_service.h"

namespace {

TEST(TestTempFolderTest, GoogleTestsTemporaryFolderIsTheProgramsOwnEvenWhenTheCallerNamedOne) {
  const char* before = getenv("TEST_TMPDIR");
  const std::string saved = before ? before : "";
  const std::string program = testing::TempDir();
  // A caller's TEST_TMPDIR, which every run it starts would share.
  setenv("TEST_TMPDIR", program.c_str(), 1);
  std::string inner;
  {
    test_main::TestTempFolder folder;
    ASSERT_FALSE(folder.path().empty());
    inner = folder.path();
    EXPECT_EQ(testing::TempDir(), inner + "/");
    EXPECT_NE(testing::TempDir(), program);
  }
  EXPECT_EQ(testing::TempDir(), program) << "the caller's again";
  EXPECT_STREQ(getenv("TEST_TMPDIR"), program.c_str());
  EXPECT_NE(inner + "/", program);
  if (before) {
    setenv("TEST_TMPDIR", saved.c_str(), 1);
  } else {
    unsetenv("TEST_TMPDIR");
  }
}

// The program runs from an installation of its own in its temporary folder: its program
// folder links each file of the build's, the build's resource folder is linked beside it,
// and nothing else of the build's installation folder (settings an earlier run or the real
// program wrote) is there. A folder made inside leaves the program where it is.
TEST(TestTempFolderTest, TheProgramRunsFromAnInstallationOfItsOwn) {
  namespace fs = std::filesystem;
  base::FilePath program;
  ASSERT_TRUE(base::PathService::Get(base::FILE_EXE, &program));
  const fs::path own_folder = fs::path(program.value()).parent_path();
  const fs::path installation = own_folder.parent_path();
  EXPECT_EQ(installation, fs::path(getenv("TMP")) / "installation");
  const fs::path real_folder = fs::canonical("/proc/self/exe").parent_path();
  EXPECT_NE(fs::canonical(own_folder), real_folder);
  EXPECT_TRUE(fs::equivalent(program.value(), "/proc/self/exe"));
  for (const fs::directory_entry& entry : fs::directory_iterator(real_folder)) {
    const fs::path link = own_folder / entry.path().filename();
    EXPECT_TRUE(fs::is_symlink(link) && fs::equivalent(link, entry.path())) << link;
  }
  const fs::path resources = real_folder.parent_path() / "CommonRes";
  ASSERT_TRUE(fs::is_directory(resources)) << "the build draws its pictures there";
  EXPECT_TRUE(fs::equivalent(installation / "CommonRes", resources));
  std::vector<std::string> beside;
  for (const fs::directory_entry& entry : fs::directory_iterator(installation)) {
    beside.push_back(entry.path().filename().string());
  }
  std::sort(beside.begin(), beside.end());
  EXPECT_EQ(beside, (std::vector<std::string>{"CommonRes", own_folder.filename().string()}));

  {
    test_main::TestTempFolder inner;
    base::FilePath inside;
    ASSERT_TRUE(base::PathService::Get(base::FILE_EXE, &inside));
    EXPECT_EQ(inside, program);
  }
  base::FilePath after;
  ASSERT_TRUE(base::PathService::Get(base::FILE_EXE, &after));
  EXPECT_EQ(after, program);
}

}  // namespace
