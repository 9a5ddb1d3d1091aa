/*
 * Tracks the dragging of a row inside the ladder list. Drag enter arms the drop and records the
 * source row, and the drop hands the target cell and that row to the callback. A mouse leave in
 * between disarms it.
 */
#include "depth_ladder/ladder_order_list.h"

#include "mfc/message_map.h"

BEGIN_MESSAGE_MAP(CLadderOrderList, CGridTorviList)
  ON_WM_SETFOCUS()
  ON_WM_LBUTTONUP()
  ON_WM_MOUSELEAVE()
END_MESSAGE_MAP()

void CLadderOrderList::OnSetFocus(CWnd* pOldWnd) {
  CGridTorviList::OnSetFocus(pOldWnd);
  Invalidate();
}

void CLadderOrderList::OnLButtonDown(UINT nFlags, CPoint point) { CGridTorviList::OnLButtonDown(nFlags, point); }

void CLadderOrderList::OnLButtonUp(UINT nFlags, CPoint point) {
  m_bButtonHeld = false;
  CGridTorviList::OnLButtonUp(nFlags, point);
}

void CLadderOrderList::OnMouseLeave() {
  m_bDropArmed = false;
  m_bButtonHeld = false;
  CGridTorviList::OnMouseLeave();
}

DROPEFFECT CLadderOrderList::OnDragEnter(COleDataObject*, DWORD, CPoint point) {
  int row = -1;
  int column = -1;
  CellHitTest(point, row, column);
  m_nSourceRow = row;
  m_bDropArmed = true;
  m_bButtonHeld = true;
  return DROPEFFECT_MOVE;
}

bool CLadderOrderList::OnDropSelf(COleDataObject*, DROPEFFECT, CPoint point) {
  int row = -1;
  int column = -1;
  CellHitTest(point, row, column);
  // A disarmed drop still reports true but runs no callback. One drop uses up the arming, so the
  // next needs a new OnDragEnter.
  if (!m_bDropArmed) return true;
  if (m_DropCallback) m_DropCallback(row, column, m_nSourceRow);
  m_bDropArmed = false;
  m_bButtonHeld = false;
  return true;
}
