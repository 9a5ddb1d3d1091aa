/*
 * Gives the logging library one of two handlers for failed checks: one reports a GoogleTest
 * failure, the other ends a death test's child on the spot. Two process-wide atomic counters link
 * the first handler with the scopes that expect failures, so a failure on any thread is counted,
 * and is reported only while no scope lives.
 */
#include "test_main/broken_checks.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "base/logging.h"

namespace test_main {
namespace {

std::atomic<int> g_expecting{0};
std::atomic<int> g_seen{0};

void FailRunningTest(int, const char* file, int line, size_t message_start, const std::string& text) {
  g_seen.fetch_add(1);
  if (g_expecting.load() > 0) return;
  std::string message = text.substr(message_start);
  while (!message.empty() && message.back() == '\n') message.pop_back();
  ADD_FAILURE_AT(file, line) << message;
}

// The exit code of a death test's child whose check failed.
constexpr int kCheckFailedExit = 7;

void LeaveAtTheFailedCheck(int, const char*, int, size_t message_start, const std::string& text) {
  std::fprintf(stderr, "failed check: %s", text.substr(message_start).c_str());
  // _Exit runs no destructors or exit handlers, so nothing the broken promise left behind can hold
  // up the child.
  std::_Exit(kCheckFailedExit);
}

}  // namespace

void FailTestsOnBrokenChecks() { logging::SetCheckFailureHandler(&FailRunningTest); }

ExpectBrokenChecks::ExpectBrokenChecks() : start_(g_seen.load()) { g_expecting.fetch_add(1); }

ExpectBrokenChecks::~ExpectBrokenChecks() { g_expecting.fetch_sub(1); }

// The total never goes back: with start_ at 3 and a total of 5 this gives 2, and failures inside a
// nested scope count for the outer one too.
int ExpectBrokenChecks::seen() const { return g_seen.load() - start_; }

void ExpectEachBrokenPromiseFailsItsCheck(const std::vector<BrokenPromise>& promises) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  for (const BrokenPromise& promise : promises) {
    SCOPED_TRACE(promise.name);
    EXPECT_EXIT(
        {
          logging::SetCheckFailureHandler(&LeaveAtTheFailedCheck);
          promise.broken();
          std::fprintf(stderr, "no check failed\n");
          std::_Exit(0);
        },
        testing::ExitedWithCode(kCheckFailedExit), "failed check: Check failed: .*" + promise.check);
  }
}

}  // namespace test_main
