// The runs of the post-logon loader and the parts the sign-on's completion waits for.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "loader/loading_readiness.h"

namespace {

using common_api::LoadingReadiness;

// Checks that a run is reported complete once, when the last of its four parts arrives, and that
// parts of an earlier run count for nothing. Begin hands out the run number that SetReady needs
// with each part, and SetReady returns true for the part that completes the run. The first test
// tries the parts in every order; the second begins a new run while an older one is half done.
TEST(LoadingReadinessTest, WhicheverPartComesLastCompletesTheRunOnce) {
  std::vector<LoadingReadiness::Part> parts = {LoadingReadiness::kDisplayStatus, LoadingReadiness::kSymbols,
                                               LoadingReadiness::kTitles, LoadingReadiness::kUser};
  // next_permutation stops after the highest order, so the walk has to start from the lowest to
  // cover all 24.
  std::sort(parts.begin(), parts.end());
  do {
    LoadingReadiness readiness;
    const std::uint64_t run = readiness.Begin();
    std::vector<bool> completed;
    for (LoadingReadiness::Part part : parts) completed.push_back(readiness.SetReady(run, part));
    // A part reported again, as the symbol step may, completes nothing more.
    completed.push_back(readiness.SetReady(run, parts.front()));
    EXPECT_EQ((std::vector<bool>{false, false, false, true, false}), completed);
  } while (std::next_permutation(parts.begin(), parts.end()));
}

TEST(LoadingReadinessTest, PartsOfAnEarlierRunChangeNothing) {
  LoadingReadiness readiness;
  const std::uint64_t first = readiness.Begin();
  readiness.SetReady(first, LoadingReadiness::kSymbols);
  readiness.SetReady(first, LoadingReadiness::kUser);
  // From here the first run is stale, and its two reported parts are not carried over: the second
  // run needs all four.
  const std::uint64_t second = readiness.Begin();
  EXPECT_FALSE(readiness.Current(first));
  for (auto part : {LoadingReadiness::kSymbols, LoadingReadiness::kDisplayStatus, LoadingReadiness::kUser,
                    LoadingReadiness::kTitles}) {
    EXPECT_FALSE(readiness.SetReady(first, part));
  }
  EXPECT_FALSE(readiness.SetReady(second, LoadingReadiness::kDisplayStatus));
  EXPECT_FALSE(readiness.SetReady(second, LoadingReadiness::kUser));
  EXPECT_FALSE(readiness.SetReady(second, LoadingReadiness::kTitles));
  EXPECT_TRUE(readiness.SetReady(second, LoadingReadiness::kSymbols)) << "the first run's symbols did not count";
}

}  // namespace
