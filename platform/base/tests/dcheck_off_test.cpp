// This file is built as a release build would build it, to show that DCHECKs then cost
// nothing: their operands are compiled but never evaluated.
#include <gtest/gtest.h>

#undef DCHECK_ALWAYS_ON
#ifndef NDEBUG
#define NDEBUG
#endif
#include "base/logging.h"

namespace logging {
namespace {

TEST(DcheckOffTest, OperandsAreNotEvaluated) {
  static_assert(!DCHECK_IS_ON());
  int evaluations = 0;
  auto touch = [&evaluations] {
    ++evaluations;
    return false;
  };
  DCHECK(touch()) << "never";
  DCHECK_EQ(touch(), true);
  NOTREACHED();
  DLOG(ERROR) << touch();
  EXPECT_EQ(0, evaluations);
  CHECK(!touch()) << "CHECK stays on";
  EXPECT_EQ(1, evaluations);
}

}  // namespace
}  // namespace logging
