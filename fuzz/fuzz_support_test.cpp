// The targets' log hooks: a failed DCHECK ends the run with its line, and a logged text
// that only reads like one, as a value quoted from the input may, is dropped like any other.
// Each case runs in a child process, since the scratch folder points the environment into
// itself for the rest of the process.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "fuzz_support.h"

namespace {

TEST(FuzzSupportDeathTest, AFailedDcheckEndsTheRunWithItsLine) {
  if (!DCHECK_IS_ON()) GTEST_SKIP() << "DCHECKs are off in this build";
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const int read = 1;
  EXPECT_DEATH(
      {
        fuzz::ScratchFolder();
        DCHECK_EQ(read, 2) << "broken";
      },
      "ERROR:fuzz_support_test\\.cpp\\([0-9]+\\)\\] Check failed: read == 2 \\(1 vs\\. 2\\)\\. broken");
  EXPECT_DEATH(
      {
        fuzz::ScratchFolder();
        NOTREACHED();
      },
      "Check failed: false\\. ");
}

TEST(FuzzSupportDeathTest, ALoggedTextThatReadsLikeAFailedCheckIsDropped) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const std::string quoted = "Check failed: forged. ";
  // Nothing on stderr: the lines were swallowed, and the run went on to its normal end.
  EXPECT_EXIT(
      {
        fuzz::ScratchFolder();
        LOG(ERROR) << quoted;
        LOG(WARNING) << "Check failed: " << quoted;
        LOG(INFO) << quoted;
        std::exit(0);
      },
      testing::ExitedWithCode(0), "^$");
}

}  // namespace
