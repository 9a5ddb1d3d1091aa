// The drawing of the covered-quantity cell, which the strategy cell draws alike: a pink cell
// in a raised double frame, kept out of the row's selection colours; the row being edited
// white on blue in a sunken frame.

#ifndef TORVI_ACCOUNT_SRC_CELLS_COVERED_QTY_DRAWING_H_
#define TORVI_ACCOUNT_SRC_CELLS_COVERED_QTY_DRAWING_H_

#include <memory>

#include "ui/grid/grid_list_ctrl_ex.h"

class CListPopup;

namespace account_cells {

inline constexpr COLORREF kCoveredQtyFill = RGB(255, 192, 203);
inline constexpr COLORREF kCoveredQtyEditFill = RGB(0, 0, 255);

// One custom-draw stage of a cell of such a column: the sub-item pre-paint readies the
// colours and asks for the post-paint, which draws the frames; other stages draw nothing.
// `editing_row` is the row whose cell is being edited, -1 for none.
void DrawCoveredQtyCell(CGridListCtrlEx& owner, NMLVCUSTOMDRAW* pLVCD, LRESULT* pResult, int editing_row);

// The cell's pick list, made and created on the first call (template 9005) in the cell's
// colour, marking `*editing_row` while it shows; null when it cannot be made.
CListPopup* PreparePickList(std::unique_ptr<CListPopup>& popup, CGridListCtrlEx& owner, int* editing_row, int nRow,
                            int nCol);

// Shows `value` ("%d") of `type` in the pick list and puts its top-left corner on the cell's
// top-right corner; answers the list as the cell's editor.
CListPopup* PlacePickList(CListPopup& popup, CGridListCtrlEx& owner, int nRow, int nCol, int value, int type);

}  // namespace account_cells

#endif  // TORVI_ACCOUNT_SRC_CELLS_COVERED_QTY_DRAWING_H_
