/*
 * Checks the text, filtering and routing of log lines and failed checks, and how fatal ones end
 * the process. LoggingTest installs Capture as message handler, so that lines land in a vector the
 * test can read, and some tests also replace the check failure handler. LogFileTest logs into a
 * temporary folder and reads the file back, and the death tests run their fatal statements in a
 * child process. Handlers, minimum level and log settings belong to the whole process, so the
 * fixtures reset them after a test.
 */
#include <gtest/gtest.h>

#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>
#include <stdlib.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "base/logging.h"
#include "test_main/broken_checks.h"

#define TEST_NULL nullptr

namespace logging {
namespace {

struct Captured {
  int severity;
  std::string message;  // without the prefix
  std::string line;     // the whole line
};

// Held by both handlers while they append. The tests read the vectors without it, so threads that
// log must have been joined by then.
std::mutex g_mutex;
// A handler is a plain function without state of its own, so it finds the running fixture's vector
// through this pointer.
std::vector<Captured>* g_captured = nullptr;

// message_start is the offset at which the prefix ends, so substr turns "[...] info\n" into
// "info\n". Returning true claims the line as handled.
bool Capture(int severity, const char*, int, size_t message_start, const std::string& str) {
  std::lock_guard<std::mutex> hold(g_mutex);
  g_captured->push_back({severity, str.substr(message_start), str});
  return true;
}

// Has to point at a vector before CaptureCheckFailure is installed, because the handler uses it
// without a null test.
std::vector<Captured>* g_check_failures = nullptr;

void CaptureCheckFailure(int severity, const char*, int, size_t message_start, const std::string& str) {
  std::lock_guard<std::mutex> hold(g_mutex);
  g_check_failures->push_back({severity, str.substr(message_start), str});
}

class LoggingTest : public testing::Test {
 protected:
  // The vector is published before the handler goes in, since Capture may be called from then on.
  LoggingTest() : test_program_handler_(GetCheckFailureHandler()) {
    g_captured = &captured_;
    SetLogMessageHandler(&Capture);
  }
  // Each handler is taken out before its pointer is cleared, so that no line can reach a null
  // vector. The level is reset because a test may leave it at -1.
  ~LoggingTest() override {
    SetCheckFailureHandler(test_program_handler_);
    g_check_failures = nullptr;
    SetLogMessageHandler(nullptr);
    SetMinLogLevel(LOG_INFO);
    g_captured = nullptr;
  }

  std::vector<std::string> Messages() {
    std::vector<std::string> messages;
    for (const Captured& c : captured_) messages.push_back(c.message);
    return messages;
  }

  std::vector<Captured> captured_;
  // The test program's own handler, which fails a test on a failed check: these tests fail
  // checks on purpose, and some put a handler of their own in its place.
  CheckFailureHandlerFunction test_program_handler_;
  // While this member lives, the test program's handler counts failed checks instead of failing
  // the test.
  test_main::ExpectBrokenChecks broken_on_purpose_;
};

TEST_F(LoggingTest, FailedDcheckLogsItsExactTextAndContinues) {
  if (!DCHECK_IS_ON()) GTEST_SKIP() << "DCHECKs are off in this build";
  int identifier_ = 9;
  const int ID_COUNT = 7;
  bool went_on = false;
  DCHECK(identifier_ >= 0 && identifier_ < ID_COUNT);
  went_on = true;
  ASSERT_EQ(1u, captured_.size());
  // The quoted expression is followed by ". ", the streamed text, which is empty here, and a
  // newline. That is why a blank stands before the line end.
  EXPECT_EQ("Check failed: identifier_ >= 0 && identifier_ < ID_COUNT. \n", captured_[0].message);
  EXPECT_EQ(LOG_ERROR, captured_[0].severity);
  EXPECT_TRUE(went_on);

  DCHECK(went_on) << "not logged";
  DCHECK_EQ(identifier_, 9);
  EXPECT_EQ(1u, captured_.size()) << "a passing check logs nothing";
}

TEST_F(LoggingTest, CheckTextsOfStreamsComparisonsAndNotreached) {
  if (!DCHECK_IS_ON()) GTEST_SKIP() << "DCHECKs are off in this build";
  int a = 1;
  size_t three = 3;
  // A plain DCHECK quotes its expression alone, while the comparison forms add both values, as in
  // "a == 2 (1 vs. 2)". Streamed text comes after the full stop in both.
  DCHECK(a == 2) << "extra " << 5;
  DCHECK_EQ(a, 2);
  DCHECK_LT(three, 2);
  DCHECK_GE(three, 3);  // mixed signedness compares by value and passes
  DCHECK_NE(a, 1) << "same";
  NOTREACHED();
  // The expression is quoted as written, macros unexpanded.
  int* slot = &a;
  DCHECK(slot == TEST_NULL);
  // The address differs from run to run, so the expected text for this check stops at "(0x".
  DCHECK_EQ(slot, TEST_NULL);
  EXPECT_THAT(Messages(),
              testing::ElementsAre("Check failed: a == 2. extra 5\n", "Check failed: a == 2 (1 vs. 2). \n",
                                   "Check failed: three < 2 (3 vs. 2). \n", "Check failed: a != 1 (1 vs. 1). same\n",
                                   "Check failed: false. \n", "Check failed: slot == TEST_NULL. \n",
                                   testing::StartsWith("Check failed: slot == TEST_NULL (0x")));
}

TEST_F(LoggingTest, OnlyFailedChecksReachTheCheckFailureHandler) {
  std::vector<Captured> failures;
  g_check_failures = &failures;
  SetCheckFailureHandler(&CaptureCheckFailure);
  // Texts that read like a failed check, as a logged value may.
  LOG(ERROR) << "Check failed: forged. ";
  LOG(WARNING) << "Check failed: "
               << "also forged";
  CHECK(true);
  CHECK_EQ(1, 1);
  DCHECK(true);
  DCHECK_NE(1, 2);
  EXPECT_TRUE(failures.empty());
  // The two forged lines arrived as ordinary log lines; the passing checks added nothing.
  EXPECT_EQ(2u, captured_.size());

  if (!DCHECK_IS_ON()) GTEST_SKIP() << "DCHECKs are off in this build";
  int a = 1;
  DCHECK(a == 2) << "extra";
  DCHECK_LT(a, 0);
  NOTREACHED();
  ASSERT_EQ(3u, failures.size());
  EXPECT_EQ("Check failed: a == 2. extra\n", failures[0].message);
  EXPECT_EQ("Check failed: a < 0 (1 vs. 0). \n", failures[1].message);
  EXPECT_EQ("Check failed: false. \n", failures[2].message);
  for (const Captured& failure : failures) EXPECT_EQ(LOG_DCHECK, failure.severity);
  // The message handler still sees every line, the failed checks' included, whole.
  ASSERT_EQ(5u, captured_.size());
  for (size_t i = 0; i < failures.size(); ++i) EXPECT_EQ(failures[i].line, captured_[2 + i].line);

  // Without a handler a failed check is still logged: failures stay at 3, while the captured lines
  // go from 5 to 6.
  SetCheckFailureHandler(nullptr);
  DCHECK(a == 3);
  EXPECT_EQ(3u, failures.size());
  EXPECT_EQ(6u, captured_.size());
}

TEST_F(LoggingTest, ChecksEvaluateTheirOperandsOnce) {
  int calls = 0;
  // Returns 1, 2, 3 in turn, so an operand evaluated twice makes its own or the next check fail.
  // With DCHECKs off the third call is not made and the count ends at 2.
  auto next = [&calls] { return ++calls; };
  CHECK(next() == 1);
  CHECK_EQ(next(), 2);
  DCHECK_EQ(next(), 3);
  EXPECT_EQ(DCHECK_IS_ON() ? 3 : 2, calls);
  EXPECT_TRUE(captured_.empty());
}

// The if has to stay without braces. A macro that expanded to a bare if would take the else for
// itself, and branch would then stay 0.
TEST_F(LoggingTest, DanglingElseBindsToTheCallersIf) {
  int branch = 0;
  if (branch == 1)
    DCHECK_EQ(branch, 1);
  else
    branch = 2;
  EXPECT_EQ(2, branch);
}

TEST_F(LoggingTest, SeverityFilterAndPrefix) {
  LOG(INFO) << "info";
  LOG_IF(WARNING, false) << "skipped";
  LOG_IF(WARNING, true) << "warned";
  VLOG(1) << "hidden verbose";
  SetMinLogLevel(LOG_WARNING);
  LOG(INFO) << "filtered";
  LOG(ERROR) << "error";
  // Verbose levels are negative severities: VLOG(1) logs at -1 and passes this limit, while
  // VLOG(2) lies below it.
  SetMinLogLevel(-1);
  VLOG(1) << "verbose";
  VLOG(2) << "too verbose";
  EXPECT_THAT(Messages(), testing::ElementsAre("info\n", "warned\n", "error\n", "verbose\n"));
  EXPECT_EQ(LOG_ERROR, captured_[2].severity);
  EXPECT_EQ(-1, captured_[3].severity);
  std::ostringstream pattern;
  // The process id is known and matched exactly; the parts that vary are matched by their number
  // of digits or as digits alone. The file appears without its folder.
  pattern << "^\\[" << getpid() << ":[0-9]+:[0-9]{4}/[0-9]{6}\\.[0-9]{3}:WARNING:logging_test\\.cpp\\("
          << "[0-9]+\\)\\] warned\n$";
  EXPECT_THAT(captured_[1].line, testing::MatchesRegex(pattern.str()));
  EXPECT_THAT(captured_[3].line, testing::HasSubstr(":VERBOSE1:"));
}

// DLOG depends on NDEBUG and not on DCHECK_IS_ON(), so the expectation is chosen by the
// preprocessor.
TEST_F(LoggingTest, DlogOnlyInDebugBuilds) {
  DLOG(WARNING) << "debug";
#if defined(NDEBUG)
  EXPECT_TRUE(captured_.empty());
#else
  EXPECT_THAT(Messages(), testing::ElementsAre("debug\n"));
#endif
}

class LogFileTest : public testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the final name over the X characters, so this must be a writable array and
    // not a pointer to a literal.
    char pattern[] = "/tmp/base_logging_XXXXXX";
    ASSERT_NE(nullptr, mkdtemp(pattern));
    dir_ = pattern;
    path_ = dir_ + "/torvi_debug.log";
  }
  // Default settings come first, so that logging no longer targets the file when it is deleted.
  // rmdir removes empty folders only, so a test that creates further files here must delete them
  // itself.
  void TearDown() override {
    LoggingSettings defaults;
    InitLogging(defaults);
    unlink(path_.c_str());
    rmdir(dir_.c_str());
  }
  std::string ReadFile() {
    std::ifstream in(path_);
    std::stringstream content;
    content << in.rdbuf();
    return content.str();
  }
  // May be called repeatedly in one test to set up the same path with another deletion rule.
  // log_file is a raw pointer into path_, which stays unchanged during the test.
  bool Init(OldFileDeletionState deletion) {
    LoggingSettings settings;
    settings.logging_dest = LOG_TO_FILE;
    settings.log_file = path_.c_str();
    settings.lock_log = LOCK_LOG_FILE;
    settings.delete_old = deletion;
    return InitLogging(settings);
  }

  std::string dir_;
  std::string path_;
};

TEST_F(LogFileTest, AppendsToTheOldFileWithPrefixedLines) {
  // The temporary stream is destroyed at the end of this statement, which flushes and closes the
  // file before logging opens it.
  std::ofstream(path_) << "old line\n";
  ASSERT_TRUE(Init(APPEND_TO_OLD_LOG_FILE));
  LOG(INFO) << "first";
  LOG(WARNING) << "second";
  // Logging is still set to the file here, so the lines must have reached it without a shutdown.
  std::string content = ReadFile();
  EXPECT_THAT(content, testing::StartsWith("old line\n["));
  EXPECT_THAT(content,
              testing::MatchesRegex("old line\n"
                                    "\\[[0-9]+:[0-9]+:[0-9/.]+:INFO:logging_test\\.cpp\\([0-9]+\\)\\] first\n"
                                    "\\[[0-9]+:[0-9]+:[0-9/.]+:WARNING:logging_test\\.cpp\\([0-9]+\\)\\] second\n"));

  ASSERT_TRUE(Init(DELETE_OLD_LOG_FILE));
  LOG(INFO) << "fresh";
  content = ReadFile();
  EXPECT_THAT(content, testing::Not(testing::HasSubstr("old line")));
  EXPECT_THAT(content, testing::EndsWith("] fresh\n"));
}

TEST_F(LogFileTest, NoFileWithoutTheFileDestinationAndFailureIsReported) {
  LoggingSettings settings;
  settings.logging_dest = LOG_NONE;
  settings.log_file = path_.c_str();
  ASSERT_TRUE(InitLogging(settings));
  LOG(INFO) << "nowhere";
  // access returns 0 for a file that exists; naming a log file without LOG_TO_FILE must not create
  // it.
  EXPECT_NE(0, access(path_.c_str(), F_OK));

  // The parent folder does not exist, so opening the file fails. The string is a named variable
  // because log_file receives a raw pointer, and a temporary would be gone before InitLogging
  // reads it.
  std::string unwritable = dir_ + "/missing-folder/x.log";
  settings.logging_dest = LOG_TO_FILE;
  settings.log_file = unwritable.c_str();
  EXPECT_FALSE(InitLogging(settings));
}

TEST(LoggingDeathTest, FailedCheckAndFatalAbort) {
  // This style starts the test program afresh for the child instead of going on from a bare fork,
  // which matters in a process that has run threads.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  int value = 3;
  EXPECT_DEATH(CHECK(value == 4) << "boom", "Check failed: value == 4\\. boom");
  EXPECT_DEATH(CHECK_GT(value, 5), "Check failed: value > 5 \\(3 vs\\. 5\\)");
  EXPECT_DEATH(LOG(FATAL) << "fatal text", "FATAL:logging_test\\.cpp\\([0-9]+\\)\\] fatal text");
}

TEST(LoggingDeathTest, AFailedCheckReachesTheCheckFailureHandlerBeforeItAborts) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The handler leaves with its own code, so a process that ends by abort never reached it.
  auto leave = [](int severity, const char*, int, size_t message_start, const std::string& str) {
    // stderr is unbuffered, so the text gets out although _Exit need not flush streams.
    std::fprintf(stderr, "check handler, severity %d: %s", severity, str.substr(message_start).c_str());
    std::_Exit(7);
  };
  int value = 3;
  EXPECT_EXIT(
      {
        SetCheckFailureHandler(leave);
        CHECK(value == 4) << "boom";
      },
      testing::ExitedWithCode(7), "check handler, severity 3: Check failed: value == 4\\. boom");
  EXPECT_EXIT(
      {
        SetCheckFailureHandler(leave);
        CHECK_GT(value, 5);
      },
      testing::ExitedWithCode(7), "check handler, severity 3: Check failed: value > 5 \\(3 vs\\. 5\\)");
  // The text reads like a failed check, but LOG(FATAL) is none: the handler is passed over and the
  // process ends by SIGABRT, not with code 7.
  EXPECT_EXIT(
      {
        SetCheckFailureHandler(leave);
        LOG(FATAL) << "Check failed: not a check";
      },
      testing::KilledBySignal(SIGABRT), "FATAL:.*\\] Check failed: not a check");
}

TEST(LoggingDeathTest, FatalAbortsEvenWhenAHandlerSwallowsIt) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // Claiming the line by returning true must not stop the abort. The death itself is tested here,
  // not the output.
  EXPECT_DEATH(
      {
        SetLogMessageHandler([](int, const char*, int, size_t, const std::string&) { return true; });
        LOG(FATAL) << "swallowed";
      },
      "");
}

}  // namespace
}  // namespace logging

// The test programs' own handler (test_main/broken_checks.h): a failed check fails the test
// that runs, on its thread or another, unless the test expects it.
TEST(TestProgramChecksTest, AFailedCheckFailsTheRunningTestOnAnyThreadUnlessExpected) {
  if (!DCHECK_IS_ON()) GTEST_SKIP() << "DCHECKs are off in this build";
  // These macros pass when the statement raises a test failure with the given text. The first
  // watches its own thread; the second form is needed for the failure raised on the std::thread.
  EXPECT_NONFATAL_FAILURE(DCHECK(1 == 2) << "here", "Check failed: 1 == 2. here");
  EXPECT_NONFATAL_FAILURE_ON_ALL_THREADS(std::thread([] { DCHECK_EQ(1, 2); }).join(), "Check failed: 1 == 2 (1 vs. 2)");
  // Placed after the two checks above, which need the failures to be reported. From here on they
  // are counted: one DCHECK and one NOTREACHED on another thread make 2.
  test_main::ExpectBrokenChecks expected;
  DCHECK(false);
  std::thread([] { NOTREACHED(); }).join();
  EXPECT_EQ(2, expected.seen());
}
