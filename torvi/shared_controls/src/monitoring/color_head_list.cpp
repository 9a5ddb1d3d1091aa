/*
 * Runs a grid list whose header is a separately subclassed colour header, and reports header
 * clicks and finished edits to the parent window. The header is attached from PreSubclassWindow or
 * OnCreate, whichever first finds one. A double click picks the cell and opens its editor, and
 * OnEndLabelEdit then stores the text and posts the result. Several handlers step past the grid's
 * own behaviour on purpose, by calling a higher base class, Default or nothing.
 */
#include "shared_controls/monitoring/color_head_list.h"

#include "mfc/message_map.h"
#include "shared_controls/monitoring/monitoring_messages.h"
#include "win32/cursor.h"
#include "win32/input.h"
#include "win32/listview.h"
#include "win32/message_queue.h"
#include "win32/window.h"

IMPLEMENT_DYNAMIC(CColorHeadList, CGridTorviList)

BEGIN_MESSAGE_MAP(CColorHeadList, CGridTorviList)
  ON_WM_SETCURSOR()
  ON_WM_LBUTTONDBLCLK()
END_MESSAGE_MAP()

CColorHeadList::CColorHeadList() : m_hHandCursor(::LoadCursorW(nullptr, IDC_HAND)) {}

// The header window belongs to the list view. Were it still attached when m_header is destroyed,
// the CWnd destructor would destroy that window.
CColorHeadList::~CColorHeadList() {
  if (m_header.GetSafeHwnd() != nullptr) m_header.UnsubclassWindow();
}

void CColorHeadList::SetHeaderColors(const COLORREF& background, const COLORREF& text) {
  m_header.SetHeaderColors(background, text);
}

void CColorHeadList::RemoveClick() { m_header.RemoveClick(); }

// The two flags are independent: notify decides whether OnHeaderClick posts to the parent,
// highlight goes straight to the header.
void CColorHeadList::SetHeaderClickNotify(bool notify, bool highlight) {
  m_bHeaderNotify = notify;
  m_header.SetClickHighlight(highlight);
}

// Columns are kept as a set, so adding one twice changes nothing. OnSetCursor reads the set to
// choose the hand cursor.
void CColorHeadList::AddClickableColumn(const int& column) { m_setClickable.insert(column); }

// Called from both creation paths. The test makes a second call harmless and lets a call that
// comes before the header exists pass without effect.
void CColorHeadList::AttachColorHeader() {
  HWND header = ListView_GetHeader(m_hWnd);
  if (header == nullptr || m_header.GetSafeHwnd() != nullptr) return;
  OnCreateStyle();
  m_header.SubclassWindow(header);
}

void CColorHeadList::PreSubclassWindow() {
  // Not the grid's: its header control would take the header before the colour header.
  CListCtrl::PreSubclassWindow();
  AttachColorHeader();
}

int CColorHeadList::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  // Goes to CListCtrl directly, like PreSubclassWindow, so that the grid does not claim the header
  // first.
  if (CListCtrl::OnCreate(lpCreateStruct) == -1) return -1;
  AttachColorHeader();
  return 0;
}

// Without a call to Default, a key press that arrives here reaches neither the grid nor the list
// view.
void CColorHeadList::OnKeyDown(UINT, UINT, UINT) {}

void CColorHeadList::OnRButtonDown(UINT, CPoint) { Default(); }

BOOL CColorHeadList::OnHeaderBeginDrag(UINT, NMHDR*, LRESULT* pResult) {
  *pResult = TRUE;
  // A TRUE result tells the header control not to drag the column itself, so the column order
  // stays fixed.
  return TRUE;
}

BOOL CColorHeadList::OnHeaderClick(NMHDR* pNMHDR, LRESULT* pResult) {
  BOOL handled = FALSE;
  // Sorting comes before the notification, and either can be on without the other. With both off,
  // FALSE leaves the click to other handlers.
  if (m_bHeaderSort) handled = CGridTorviList::OnHeaderClick(pNMHDR, pResult);
  if (!m_bHeaderNotify) return handled;
  const int column = reinterpret_cast<NMLISTVIEW*>(pNMHDR)->iSubItem;
  m_header.SetClickedColumn(column);
  if (CWnd* parent = GetParent()) {
    // The column is in the low word and the control id in the high word: column 3 of control 1005
    // gives 0x03ED0003. WM_LIST_CELL_EDITED carries the id in WPARAM instead.
    parent->PostMessage(WM_LIST_HEADER_CLICKED, 0, MAKELONG(column, GetDlgCtrlID()));
  }
  if (m_header.GetSafeHwnd() != nullptr) m_header.Invalidate(TRUE);
  return TRUE;
}

BOOL CColorHeadList::OnEndLabelEdit(NMHDR* pNMHDR, LRESULT* pResult) {
  auto* info = reinterpret_cast<NMLVDISPINFOW*>(pNMHDR);
  const int row = info->item.iItem;
  const int column = info->item.iSubItem;
  *pResult = FALSE;
  // A null text means the edit was cancelled. OnEditComplete is asked last, once the text and the
  // cell are known to be usable, and can still refuse the change.
  if ((info->item.mask & LVIF_TEXT) && info->item.pszText != nullptr && row != -1 && column != -1 &&
      OnEditComplete(row, column, m_pEditor, info)) {
    *pResult = TRUE;
    // Stored before the message is posted, so the parent finds the new text in the cell.
    CGridTorviList::SetItemText(row, column, info->item.pszText);
    if (CWnd* parent = GetParent()) {
      parent->PostMessage(WM_LIST_CELL_EDITED, static_cast<WPARAM>(GetDlgCtrlID()), MAKELONG(row, column));
    }
  }
  // Cleared whether or not the edit was accepted, and after OnEditComplete, which still needs the
  // editor.
  m_pEditor = nullptr;
  SetFocus();
  return TRUE;
}

void CColorHeadList::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) {
  if (m_bGridScroll) {
    CGridListCtrlEx::OnVScroll(nSBCode, nPos, pScrollBar);
    return;
  }
  Default();
  // While the scroll thumb is dragged without visual styles, scrolling moves pixels already drawn,
  // so grid lines can end up misplaced. A full repaint redraws them.
  if (!UsingVisualStyle() && ::GetKeyState(VK_LBUTTON) < 0 && (GetExtendedStyle() & LVS_EX_GRIDLINES)) {
    Invalidate(FALSE);
    UpdateWindow();
  }
}

void CColorHeadList::OnContextMenu(CWnd* pWnd, CPoint point) {
  if (CWnd* parent = GetParent()) {
    // The coordinates are cut to 16 bits each. On a monitor left of or above the main one they are
    // negative, so the receiver must read them as signed.
    parent->PostMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(pWnd != nullptr ? pWnd->GetSafeHwnd() : nullptr),
                        MAKELPARAM(point.x, point.y));
  }
  CGridListCtrlGroups::OnContextMenu(pWnd, point);
}

BOOL CColorHeadList::OnBeginDrag(NMHDR* pNMHDR, LRESULT* pResult) {
  *pResult = 0;
  if (m_bRowDrag == 0) return FALSE;
  CGridTorviList::OnBeginDrag(pNMHDR, pResult);
  // Cleared after the grid's handler, so a drag state that it set does not remain.
  m_bDragging = false;
  return FALSE;
}

void CColorHeadList::OnLButtonDblClk(UINT, CPoint point) {
  // The list's own handling first: it takes the focus, which would close an editor opened
  // before it.
  Default();
  // Default can run other handlers through notifications, so the window is tested again before it
  // is used.
  if (m_bCellEdit && ::IsWindow(m_hWnd)) {
    int row = -1;
    int column = -1;
    CellHitTest(point, row, column);
    const int id = GetDlgCtrlID();
    bool editable = false;
    if (row >= 0 && column >= 0) {
      // The team list edits columns 2 and 4 in each row, the team accounts list column 4. Other
      // cases allow the last row alone: with 6 rows, column 1 of the team accounts list is
      // editable in row 5.
      if (id == kTeamListId) {
        editable = column == 2 || column == 4;
      } else if (id == kTeamAccountsListId && column == 4) {
        editable = true;
      } else {
        editable = row == GetItemCount() - 1;
      }
    }
    if (editable) EditCell(row, column);
  }
}

BOOL CColorHeadList::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message) {
  if (m_bCellEdit) {
    CPoint point;
    ::GetCursorPos(&point);
    ScreenToClient(&point);
    CellHitTest(point, m_nHitRow, m_nHitCol);
    // Returning TRUE after setting the hand keeps later handling from replacing it with the normal
    // cursor.
    if (m_nHitRow >= 0 && m_nHitRow < GetItemCount() && m_setClickable.count(m_nHitCol) != 0) {
      ::SetCursor(m_hHandCursor);
      return TRUE;
    }
  }
  return CGridTorviList::OnSetCursor(pWnd, nHitTest, message);
}
