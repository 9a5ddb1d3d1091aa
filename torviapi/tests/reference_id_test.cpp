/*
 * Checks the process-wide reference counter at its three delicate points: the first draw, draws
 * from many threads at once, and the step past INT_MAX. The counter is shared by the tests that
 * run in one process, so they measure from a number drawn first or restore the counter afterwards.
 */
#include "torviapi/reference_id.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "reference_id_for_testing.h"

namespace {

// The first draw of a process can only be seen in a process of its own: the check runs in
// a freshly started copy of this program (the "threadsafe" death-test style re-executes it).
TEST(CSingleReferenceIDDeathTest, FirstDrawOfAProcessIsOne) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // Only the exit code comes back from the child process, so both comparisons are folded into it:
  // 0 means 1 and then 2 were drawn.
  EXPECT_EXIT(
      {
        const int first = CSingleReferenceID::GetReferenceID();
        const int second = CSingleReferenceID::GetReferenceID();
        std::exit(first == 1 && second == 2 ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST(CSingleReferenceIDTest, ConcurrentDrawsAreDistinctAndLeaveNoGap) {
  constexpr int kThreads = 8;
  constexpr int kDrawsPerThread = 5000;
  // Sized before the threads start; each thread appends only to its own inner vector, so no lock
  // is needed.
  std::vector<std::vector<int>> drawn(kThreads);
  std::vector<std::thread> threads;
  const int before = CSingleReferenceID::GetReferenceID();
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&drawn, t] {
      for (int i = 0; i < kDrawsPerThread; ++i) drawn[t].push_back(CSingleReferenceID::GetReferenceID());
    });
  }
  for (std::thread& thread : threads) thread.join();
  std::vector<int> all;
  for (const std::vector<int>& numbers : drawn) {
    EXPECT_TRUE(std::is_sorted(numbers.begin(), numbers.end()));
    all.insert(all.end(), numbers.begin(), numbers.end());
  }
  std::sort(all.begin(), all.end());
  ASSERT_EQ(static_cast<size_t>(kThreads * kDrawsPerThread), all.size());
  // With before = 1, the 40000 draws must be exactly 2 to 40001, and the next draw 40002.
  for (size_t i = 0; i < all.size(); ++i) ASSERT_EQ(before + 1 + static_cast<int>(i), all[i]);
  EXPECT_EQ(before + kThreads * kDrawsPerThread + 1, CSingleReferenceID::GetReferenceID());
}

TEST(CSingleReferenceIDTest, WrapsToTheMostNegativeNumberAfterTheLargest) {
  // Must precede the set below, since it saves the counter's current position for its destructor
  // to put back.
  const ScopedReferenceIDForTesting restore;
  CSingleReferenceID::SetLastReferenceIDForTesting(INT_MAX - 1);
  EXPECT_EQ(INT_MAX, CSingleReferenceID::GetReferenceID());
  EXPECT_EQ(INT_MIN, CSingleReferenceID::GetReferenceID());
  EXPECT_EQ(INT_MIN + 1, CSingleReferenceID::GetReferenceID());
}

}  // namespace
