// The symbol cache's parallel loop: every chunk of a range visited once, what the caller
// wrote before the loop seen in the chunks and what the chunks wrote seen by the caller
// after it, in plain memory that the thread sanitizer checks; over a table, with a loop that
// is cancelled part way.
#include <gtest/gtest.h>

#include <tbb/blocked_range.h>
#include <tbb/concurrent_unordered_map.h>

#include <atomic>
#include <cstddef>
#include <numeric>
#include <vector>

#include "symbols/parallel_chunks.h"

namespace {

TEST(ParallelChunksTest, EveryIndexIsVisitedOnceWithWhatTheCallerWroteAndTheCallerSeesWhatTheChunksWrote) {
  // Loop after loop, so that the library's tasks reuse the memory of the ones before on
  // other threads.
  for (int round = 0; round < 50; ++round) {
    std::vector<int> input(10000);
    std::iota(input.begin(), input.end(), round);
    std::vector<int> output(input.size(), -1);
    common_api::ParallelChunks(tbb::blocked_range<std::size_t>(0, input.size()),
                               [&](const tbb::blocked_range<std::size_t>& chunk) {
                                 for (std::size_t index = chunk.begin(); index != chunk.end(); ++index) {
                                   output[index] = output[index] == -1 ? input[index] * 2 : -2;
                                 }
                               });
    for (std::size_t index = 0; index < input.size(); ++index) {
      ASSERT_EQ((static_cast<int>(index) + round) * 2, output[index]) << "round " << round << ", index " << index;
    }
  }
}

TEST(ParallelChunksTest, EveryEntryOfATableIsVisitedOnceAndACancelledLoopStopsBeforeTheEnd) {
  constexpr int kEntries = 20000;
  tbb::concurrent_unordered_map<int, int> table;
  for (int key = 0; key < kEntries; ++key) table.emplace(key, key * 3);
  std::vector<int> seen(kEntries, 0);
  common_api::ParallelChunks(table.range(), [&](const auto& chunk) {
    for (const auto& [key, value] : chunk) seen[static_cast<std::size_t>(key)] += value == key * 3 ? 1 : 100;
  });
  for (int key = 0; key < kEntries; ++key) ASSERT_EQ(1, seen[static_cast<std::size_t>(key)]) << key;

  tbb::task_group_context context;
  std::atomic<int> visited{0};
  common_api::ParallelChunks(
      table.range(),
      [&](const auto& chunk) {
        for (auto entry = chunk.begin(); entry != chunk.end(); ++entry) {
          if (context.is_group_execution_cancelled()) return;
          if (++visited == 10) context.cancel_group_execution();
        }
      },
      context);
  EXPECT_GE(visited.load(), 10);
  EXPECT_LT(visited.load(), kEntries) << "the chunks not yet begun never ran";
}

}  // namespace
