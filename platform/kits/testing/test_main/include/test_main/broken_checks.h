// A failed CHECK, DCHECK, NOTREACHED or ASSERT fails the test that is running, whichever
// thread it fails on. In the program a failed debug check only logs and goes on, so in a
// test a broken promise would pass unseen. Every test program installs this through its
// TestTempFolder (test_temp_folder.h); a death test's child keeps it unless the child sets
// a handler of its own.

#ifndef PLATFORM_KITS_TESTING_TEST_MAIN_INCLUDE_TEST_MAIN_BROKEN_CHECKS_H_
#define PLATFORM_KITS_TESTING_TEST_MAIN_INCLUDE_TEST_MAIN_BROKEN_CHECKS_H_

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

}  // namespace test_main

#endif  // PLATFORM_KITS_TESTING_TEST_MAIN_INCLUDE_TEST_MAIN_BROKEN_CHECKS_H_
