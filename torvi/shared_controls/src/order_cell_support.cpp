/*
 * Repaints a single cell by its grid rectangle and sends the edit notice synchronously, so the
 * parent has handled it before SendEditBegin returns.
 */
#include "order_cell_support.h"

#include "grid/traits/trait_drawing.h"
#include "shared_controls/order_cell_messages.h"
#include "ui/grid/grid_list_ctrl_ex.h"

namespace order_cells {

void InvalidateCell(CGridListCtrlEx& owner, int nRow, int nCol) {
  CRect rect = grid_traits::CellRect(owner, nRow, nCol);
  owner.InvalidateRect(&rect, TRUE);
}

void SendEditBegin(CGridListCtrlEx& owner, int nRow) {
  if (CWnd* parent = owner.GetParent()) {
    parent->SendMessage(WM_GRID_CELL_EDIT_BEGIN, static_cast<WPARAM>(nRow), 0);
  }
}

}  // namespace order_cells
