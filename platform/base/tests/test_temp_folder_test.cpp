// The test programs' own temporary folder, as GoogleTest names it to the tests.
#include "test_main/test_temp_folder.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>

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

}  // namespace
