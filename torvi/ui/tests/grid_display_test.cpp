// An owner-data grid of 100,000 rows asks for the texts of the cells it shows only.
#include <gmock/gmock.h>

#include <set>

#include "grid_test_support.h"
#include "win32/ui_test_hooks.h"

namespace grid_test {
namespace {

// Notes each cell whose text the grid asks for, then paints near the start, middle and end of the
// rows and compares the notes with the rows and columns in view.
class AskedCells : public CGridListCtrlEx {
 public:
  std::set<std::pair<int, int>> asked;
  bool OnDisplayCellText(int nRow, int nCol, CString& text) override {
    asked.insert({nRow, nCol});
    text.Format(u"%d:%d", nRow, nCol);
    return true;
  }
};

class GridDisplayTest : public GridTest {};

TEST_F(GridDisplayTest, AnOwnerDataGridOfAHundredThousandRowsAsksOnlyForVisibleCells) {
  AskedCells grid;
  CreateGrid(grid, LVS_OWNERDATA, CRect(10, 10, 410, 300));
  for (int nCol = 0; nCol < 8; ++nCol) {
    CString heading;
    heading.Format(u"Column %d", nCol);
    grid.InsertColumnTrait(nCol, heading, LVCFMT_LEFT, 90, nCol, nullptr);
  }
  grid.SetItemCount(100000);
  for (int top : {0, 50000, 99990}) {
    grid.EnsureVisible(top, FALSE);
    // Scrolling may ask for texts as well, so it is finished and its notes are cleared before the
    // one paint that counts.
    win32::PumpUntilIdleForTesting();
    grid.asked.clear();
    grid.Invalidate();
    win32::RenderWindowToImageForTesting(grid.m_hWnd);
    // EnsureVisible only brings the row into view, not to the top, so the first row is read back.
    const int first = grid.GetTopIndex();
    const int rows = grid.GetCountPerPage();
    ASSERT_FALSE(grid.asked.empty());
    CRect client;
    grid.GetClientRect(&client);
    for (const auto& [nRow, nCol] : grid.asked) {
      EXPECT_GE(nRow, first);
      EXPECT_LE(nRow, first + rows) << "one row may show in part";
      CRect cell;
      grid.GetCellRect(nRow, nCol, LVIR_BOUNDS, cell);
      // Eight columns of 90 pixels need 720, while the grid is 400 wide, so the last ones are out
      // of view.
      EXPECT_LT(cell.left, client.right) << "column " << nCol << " lies beyond the view";
    }
    // A direct read goes through the same callback: for row 0 it gives "0:1".
    EXPECT_EQ(grid.GetItemText(first, 1), CString(u"") + CString(std::to_string(first).c_str()) + u":1");
  }
}

}  // namespace
}  // namespace grid_test
