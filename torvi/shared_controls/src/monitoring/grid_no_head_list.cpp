/*
 * Runs a grid that ignores most input and serves mainly to edit cells in place. A single click
 * opens the editor in two particular lists, and a double click opens it in fixed columns. Both
 * need m_bCellEdit, and both end in OnEndLabelEdit, which stores accepted text and posts the cell
 * to the parent.
 */
#include "shared_controls/monitoring/grid_no_head_list.h"

#include "mfc/message_map.h"
#include "shared_controls/monitoring/monitoring_messages.h"
#include "win32/listview.h"
#include "win32/message_queue.h"
#include "win32/window.h"

IMPLEMENT_DYNAMIC(CGridNoHeadList, CGridTorviList)

BEGIN_MESSAGE_MAP(CGridNoHeadList, CGridTorviList)
  ON_WM_LBUTTONDBLCLK()
  ON_WM_MOUSEMOVE()
END_MESSAGE_MAP()

CGridNoHeadList::CGridNoHeadList() = default;

CGridNoHeadList::~CGridNoHeadList() = default;

void CGridNoHeadList::OnKeyDown(UINT, UINT, UINT) {}

void CGridNoHeadList::OnRButtonDown(UINT, CPoint) {}

// Empty like the two handlers above, so pointer moves do not reach the grid's or the list view's
// own handling.
void CGridNoHeadList::OnMouseMove(UINT, CPoint) {}

void CGridNoHeadList::OnLButtonDown(UINT, CPoint point) {
  if (CWnd::GetFocus() != this) SetFocus();
  const int id = GetDlgCtrlID();
  // Single-click editing is for the two rights lists, and there for column 1. OnClickEditStart
  // gets the click point after the editor has been opened.
  if (m_bCellEdit != 0 && (id == kRightsListId || id == kOtherRightsListId)) {
    int row = -1;
    int column = -1;
    CellHitTest(point, row, column);
    if (row >= 0 && column == 1) {
      EditCell(row, 1);
      OnClickEditStart(row, 1, point);
    }
  }
  Default();
}

void CGridNoHeadList::OnLButtonDblClk(UINT, CPoint point) {
  // Default is not called on either path, so the list view does not see the double click.
  if (m_bCellEdit == 0) return;
  int row = -1;
  int column = -1;
  CellHitTest(point, row, column);
  if (row >= 0 && (column == 2 || column == 4)) EditCell(row, column);
}

BOOL CGridNoHeadList::OnEndLabelEdit(NMHDR* pNMHDR, LRESULT* pResult) {
  auto* info = reinterpret_cast<NMLVDISPINFOW*>(pNMHDR);
  const int row = info->item.iItem;
  const int column = info->item.iSubItem;
  *pResult = FALSE;
  if ((info->item.mask & LVIF_TEXT) && info->item.pszText != nullptr && row != -1 && column != -1 &&
      OnEditComplete(row, column, m_pEditor, info)) {
    *pResult = TRUE;
    CGridTorviList::SetItemText(row, column, info->item.pszText);
    if (CWnd* parent = GetParent()) {
      // Row in the low word, column in the high word: row 7, column 2 gives 0x00020007.
      parent->PostMessage(WM_NOHEAD_CELL_EDITED, static_cast<WPARAM>(GetDlgCtrlID()), MAKELONG(row, column));
    }
  }
  m_pEditor = nullptr;
  SetFocus();
  return TRUE;
}
