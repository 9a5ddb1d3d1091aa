// A failed CHECK, DCHECK, NOTREACHED or ASSERT fails the test that is running, whichever
// thread it fails on. In the program a failed debug check only logs and goes on, so in a
// test a broken promise would pass unseen. Every test program installs this through its
// TestTempFolder (test_temp_folder.h); a death test's child keeps it unless the child sets
// a handler of its own.

#ifndef PLATFORM_KITS_TESTING_TEST_MAIN_INCLUDE_TEST_MAIN_BROKEN_CHECKS_H_
#define PLATFORM_KITS_TESTING_TEST_MAIN_INCLUDE_TEST_MAIN_BROKEN_CHECKS_H_

#include <functional>
#include <string>
#include <vector>

namespace test_main {

// Makes every failed check fail the running test (outside a test: the program's result).
void FailTestsOnBrokenChecks();

// While one lives, failed checks are counted instead of failing the test: for a test that
// breaks a promise on purpose to see its check. Scopes nest; any thread's failures count.
class ExpectBrokenChecks {
 public:
  ExpectBrokenChecks();
  ~ExpectBrokenChecks();
  ExpectBrokenChecks(const ExpectBrokenChecks&) = delete;
  ExpectBrokenChecks& operator=(const ExpectBrokenChecks&) = delete;

  // The checks that failed since this scope began.
  int seen() const;

 private:
  int start_;
};

// A promise broken on purpose, to see that its check fails.
struct BrokenPromise {
  // What is broken, named in the trace of a case that fails.
  const char* name;
  // Breaks it.
  std::function<void()> broken;
  // A regular expression that what the failed check says after "Check failed: " matches.
  std::string check;
};

// Runs each promise's `broken` in a child process of its own (a death test, in the
// thread-safe style), which ends at its first failed check, before the broken promise can do
// harm (wait for itself, say). A child that ends without a failed check, or whose check says
// something else, fails the test.
void ExpectEachBrokenPromiseFailsItsCheck(const std::vector<BrokenPromise>& promises);

}  // namespace test_main

#endif  // PLATFORM_KITS_TESTING_TEST_MAIN_INCLUDE_TEST_MAIN_BROKEN_CHECKS_H_
