// While a grid draws a cell, the trait and the colour rule that read its text get one text,
// fetched once from the owner; reads of other cells, and reads after the drawing, fetch anew.
#include <gmock/gmock.h>

#include <map>
#include <utility>
#include <vector>

#include "grid_test_support.h"
#include "ui/grid/grid_column_trait_text.h"
#include "ui/grid/grid_drawn_cell_text.h"
#include "win32/ui_test_hooks.h"

namespace grid_test {
namespace {

// An owner-data grid that answers each request for a cell's text with a new text.
class CountingCells : public CGridListCtrlEx {
 public:
  std::map<std::pair<int, int>, int> asked;
  bool OnDisplayCellText(int nRow, int nCol, CString& text) override {
    const int times = ++asked[{nRow, nCol}];
    text.Format(u"%d:%d #%d", nRow, nCol, times);
    return true;
  }
};

// Reads its cell's text twice while drawing it, as a trait and its colour rule do, and the
// text of the cell of the row below once.
class TwiceReadingTrait : public CGridColumnTraitText {
 public:
  struct Reads {
    CString first;
    CString second;
    CString other;
  };
  std::map<int, Reads> reads;
  void OnCustomDraw(CGridListCtrlEx& owner, NMLVCUSTOMDRAW* pLVCD, LRESULT* pResult) override {
    if (pLVCD->nmcd.dwDrawStage != (CDDS_ITEMPREPAINT | CDDS_SUBITEM)) return;
    const int nRow = static_cast<int>(pLVCD->nmcd.dwItemSpec);
    Reads& read = reads[nRow];
    read.first = DrawnCellText(owner, nRow, pLVCD->iSubItem);
    read.other = DrawnCellText(owner, nRow + 1, pLVCD->iSubItem);
    read.second = DrawnCellText(owner, nRow, pLVCD->iSubItem);
    *pResult = CDRF_SKIPDEFAULT;
  }
};

class GridDrawnCellTextTest : public GridTest {};

TEST_F(GridDrawnCellTextTest, ACellsTextIsFetchedOnceWhileItIsDrawnAndAnewAfter) {
  CountingCells grid;
  CreateGrid(grid, LVS_OWNERDATA, CRect(10, 10, 410, 300));
  grid.InsertHiddenLabelColumn();
  auto* trait = new TwiceReadingTrait;
  grid.InsertColumnTrait(1, u"Value", LVCFMT_LEFT, 120, 1, trait);
  grid.SetItemCount(2);
  win32::PumpUntilIdleForTesting();
  for (int paint = 1; paint <= 2; ++paint) {
    grid.asked.clear();
    trait->reads.clear();
    grid.Invalidate();
    win32::RenderWindowToImageForTesting(grid.m_hWnd);
    ASSERT_EQ(trait->reads.size(), 2u) << paint;
    // Row 1's cell is read once as row 0's neighbour, then once as its own while drawn.
    EXPECT_EQ(trait->reads[0].first, u"0:1 #1") << paint;
    EXPECT_EQ(trait->reads[0].second, trait->reads[0].first) << paint;
    EXPECT_EQ(trait->reads[0].other, u"1:1 #1") << "another cell is fetched as it is read";
    EXPECT_EQ(trait->reads[1].first, u"1:1 #2") << "a cell drawn later fetches its own text";
    EXPECT_EQ(trait->reads[1].second, trait->reads[1].first) << paint;
    EXPECT_EQ(grid.asked[std::make_pair(0, 1)], 1) << paint;
    EXPECT_EQ(grid.asked[std::make_pair(1, 1)], 2) << paint;
  }
  EXPECT_EQ(DrawnCellText(grid, 0, 1), u"0:1 #2") << "outside a drawing the text is fetched";
}

}  // namespace
}  // namespace grid_test
