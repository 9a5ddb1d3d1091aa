// What the five-level depth pane's end-to-end tests read of it.

#ifndef TORVI_TORVI_TESTS_PRICE_DEPTH_TEST_SUPPORT_H_
#define TORVI_TORVI_TESTS_PRICE_DEPTH_TEST_SUPPORT_H_

#include "depth_ladder/price_depth_pane.h"

namespace torvi_test {

// Whether each of the first `blocks` symbols shows its best bid and ask, prices and
// quantities.
inline bool BestLevelsShown(CPriceDepthPane& pane, int blocks) {
  for (int block = 0; block < blocks; ++block) {
    for (int column : {8, 10}) {
      if (pane.GetListCellText(block * 2, column).IsEmpty() || pane.GetListCellText(block * 2 + 1, column).IsEmpty()) {
        return false;
      }
    }
  }
  return true;
}

}  // namespace torvi_test

#endif  // TORVI_TORVI_TESTS_PRICE_DEPTH_TEST_SUPPORT_H_
