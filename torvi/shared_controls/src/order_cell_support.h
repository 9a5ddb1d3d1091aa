// What the order cells with pop-ups share: marking the cell for repainting and telling the
// grid's parent that an editor opens. UI thread.

#ifndef TORVI_SHARED_CONTROLS_SRC_ORDER_CELL_SUPPORT_H_
#define TORVI_SHARED_CONTROLS_SRC_ORDER_CELL_SUPPORT_H_

class CGridListCtrlEx;

namespace order_cells {

void InvalidateCell(CGridListCtrlEx& owner, int nRow, int nCol);
void SendEditBegin(CGridListCtrlEx& owner, int nRow);

}  // namespace order_cells

#endif  // TORVI_SHARED_CONTROLS_SRC_ORDER_CELL_SUPPORT_H_
