// A selected row of a grid with row colours, painted whole: the raised and quantity cells
// are drawn as neither selected nor hot, and the cells after them as the row is.
#include <gmock/gmock.h>

#include <memory>

#include "grid_test_support.h"
#include "ui/grid/traits/grid_column_trait_3d_cell.h"
#include "ui/grid/traits/grid_column_trait_qty_cell.h"
#include "win32/system_metrics.h"
#include "win32/ui_test_hooks.h"

namespace grid_test {
namespace {

class GridSelectedRowTest : public GridTest {};

TEST_F(GridSelectedRowTest, TheCellsAfterARaisedOrQuantityCellAreDrawnSelected) {
  CGridListCtrlEx grid;
  CreateGrid(grid);
  grid.SetRowColor(RGB(183, 196, 198), RGB(225, 231, 232));
  grid.InsertHiddenLabelColumn();
  // Plain text cells stand in columns 1, 3 and 5, with the raised cell in 2 and the quantity cell
  // in 4. Each special cell is thus followed by a text cell that would show a drawing state left
  // changed.
  CGridColumnTrait* traits[] = {
      CGridColumnTraitText::CreateInstance(), CGridColumnTrait3DCell::CreateInstance(),
      CGridColumnTraitText::CreateInstance(), CGridColumnTraitQtyCell::CreateInstance(nullptr, nullptr, nullptr, 0, 0),
      CGridColumnTraitText::CreateInstance(),
  };
  for (int i = 0; i < 5; ++i) grid.InsertColumnTrait(i + 1, u"Column", LVCFMT_LEFT, 80, i + 1, traits[i]);
  AddRows(grid, {{u"A", u"B", u"C", u"D", u"E"}, {u"F", u"G", u"H", u"I", u"J"}, {u"K", u"L", u"M", u"N", u"O"}});
  grid.SelectRow(1, TRUE);
  // A list view uses the highlight colour for its selection while it has the focus, and the checks
  // below compare with that colour.
  grid.SetFocus();
  win32::PumpUntilIdleForTesting();
  ASSERT_TRUE(grid.IsRowSelected(1));
  const win32::WindowImageForTesting image = win32::RenderWindowToImageForTesting(grid.m_hWnd);
  // The sampled pixel lies near the top right corner, away from the single left-aligned letter, so
  // it shows the background and not the text.
  const auto back = [&](int row, int column) {
    CRect cell;
    grid.GetCellRect(row, column, LVIR_BOUNDS, cell);
    return image.PixelAt(cell.right - 6, cell.top + 3);
  };
  const COLORREF highlight = GetSysColor(COLOR_HIGHLIGHT);
  for (int column : {1, 3, 5}) {
    EXPECT_EQ(back(1, column), highlight) << "column " << column;
    // The rows above and below are the counterpart: their text cells must not take the highlight.
    EXPECT_NE(back(0, column), highlight) << "column " << column;
    EXPECT_NE(back(2, column), highlight) << "column " << column;
  }
  for (int column : {2, 4}) EXPECT_NE(back(1, column), highlight) << "column " << column << " is never selected";
  grid.DestroyWindow();
}

}  // namespace
}  // namespace grid_test
