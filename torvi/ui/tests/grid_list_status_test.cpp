// A grid's column order and visibility as text, and restoring texts that do not fit.
#include <gmock/gmock.h>

#include <algorithm>

#include "grid_test_support.h"
#include "ui/grid/list_status.h"

namespace grid_test {
namespace {

class GridListStatusTest : public GridTest {
 protected:
  void SetUp() override {
    GridTest::SetUp();
    CreateGrid(grid_);
  }
  CGridListCtrlEx grid_;
};

// The two numbers of an entry speak of different columns. Hiding column 2 makes the order 0, 2, 1.
// Entry 1 is therefore "2|1": column 2 stands at position 1, while the 1 says that column 1 is
// visible. The text is added behind what the string held.
TEST_F(GridListStatusTest, PacksTheColumnAtEachPositionWithTheVisibilityOfTheColumnOfThatIndex) {
  AddColumns(grid_, {u"Symbol", u"Bid"});
  grid_.ShowColumn(2, FALSE);
  CString status(u"kept:");
  EXPECT_EQ(COMFUN4CTL::GetListStatus(&grid_, status), 1);
  EXPECT_EQ(status, CString(u"kept:0|0;2|1;1|0;"));
  EXPECT_EQ(COMFUN4CTL::GetListStatus(nullptr, status), 0);
}

// Valid columns are placed in the order of their first mention, and those left out follow in their
// old order: "2|0;2|1;2|1;x|1;" gives 2, then 0, 1, 3. The visibility goes by the entry's place,
// so the leading 0 hides column 0, not column 2.
TEST_F(GridListStatusTest, RestoringKeepsAWholeOrderWhateverTheText) {
  AddColumns(grid_, {u"A", u"B", u"C"});
  struct Case {
    const char16_t* text;
    std::vector<int> order;
    std::vector<int> hidden;
  };
  const Case cases[] = {
      {u"0|0;3|1;1|1;2|0;", {0, 3, 1, 2}, {0, 3}}, {u"0|0;3|1;", {0, 3, 1, 2}, {0}},  // too few entries
      {u"0|0;9|1;-1|1;1|1;", {0, 1, 2, 3}, {0}},                                      // out of range and negative
      {u"2|0;2|1;2|1;x|1;", {2, 0, 1, 3}, {0}},                                       // repeated and not a number
      {u";;garbage;3|1", {3, 0, 1, 2}, {0}},
  };
  for (const Case& c : cases) {
    // Puts visibility and order back, since each text changes the same grid and a column it does
    // not mention keeps its state.
    for (int nCol = 1; nCol <= 3; ++nCol) grid_.ShowColumn(nCol, TRUE);
    grid_.SetColumnOrderArray(4, std::vector<int>{0, 1, 2, 3}.data());
    EXPECT_EQ(COMFUN4CTL::SetListStatus(&grid_, c.text), 1);
    EXPECT_EQ(ColumnOrder(grid_), c.order) << CStringA(c.text).GetString();
    std::vector<int> hidden;
    for (int nCol = 0; nCol < 4; ++nCol) {
      if (!grid_.IsColumnVisible(nCol)) hidden.push_back(nCol);
    }
    EXPECT_EQ(hidden, c.hidden) << CStringA(c.text).GetString();
  }
  EXPECT_EQ(COMFUN4CTL::SetListStatus(&grid_, u""), 0);
  EXPECT_EQ(COMFUN4CTL::SetListStatus(nullptr, u"0|1;"), 0);
}

}  // namespace
}  // namespace grid_test
