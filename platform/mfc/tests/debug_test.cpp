// The debugging macros: VERIFY keeps its expression's effect whether or not checks are on.
#include <gtest/gtest.h>

#include "mfc/debug.h"

namespace {

TEST(DebugTest, VerifyEvaluatesItsExpressionOnce) {
  int calls = 0;
  VERIFY(++calls == 1);
  EXPECT_EQ(calls, 1);
}

}  // namespace
