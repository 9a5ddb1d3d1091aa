/*
 * A list grid whose header is painted by its own colour header and whose mouse input is narrowed
 * to a few columns. Subclassing the window hands the header over, and the destructor gives it
 * back. Clicks are hit-tested to a row and column, then start an edit in place or post a request
 * to the parent, and a finished edit comes back through OnEndLabelEdit, which decides whether the
 * text is kept. The click and cursor handlers first ask MouseHandled.
 */
#include "order_ticket/grid_with_hdr_list.h"

#include "amendment/amendment_ids.h"
#include "mfc/message_map.h"
#include "win32/cursor.h"
#include "win32/input.h"
#include "win32/listview.h"
#include "win32/message_queue.h"
#include "win32/window.h"

namespace {

constexpr int kSymbolColumn = 2;
constexpr int kExchangeColumn = 3;
constexpr int kEditedOnClickColumn = 1;

}  // namespace

IMPLEMENT_DYNAMIC(CGridWithHdrList, CGridTorviList)

BEGIN_MESSAGE_MAP(CGridWithHdrList, CGridTorviList)
  ON_WM_LBUTTONDBLCLK()
  ON_WM_MOUSEMOVE()
  ON_WM_SETCURSOR()
END_MESSAGE_MAP()

CGridWithHdrList::CGridWithHdrList() : m_hHand(::LoadCursorW(nullptr, IDC_HAND)) {}

// The header window is detached here, while m_colorHeader still exists to take its messages.
CGridWithHdrList::~CGridWithHdrList() {
  if (m_colorHeader.GetSafeHwnd() != nullptr) m_colorHeader.UnsubclassWindow();
}

void CGridWithHdrList::SetHeaderColors(COLORREF background, COLORREF text) {
  m_colorHeader.SetHeaderColors(background, text);
}

void CGridWithHdrList::PreSubclassWindow() {
  CGridTorviList::PreSubclassWindow();
  OnCreateStyle();
  // The header is drawn by the colour header alone.
  HWND header = ListView_GetHeader(m_hWnd);
  if (header == nullptr) return;
  // A window can be attached to one CWnd at a time, so the base's header control has to let go
  // before m_colorHeader subclasses the same handle.
  if (GetGridHeaderCtrl()->GetSafeHwnd() == header) GetGridHeaderCtrl()->UnsubclassWindow();
  m_colorHeader.SubclassWindow(header);
}

void CGridWithHdrList::OnKeyDown(UINT, UINT, UINT) {}

void CGridWithHdrList::OnRButtonDown(UINT, CPoint) {}

void CGridWithHdrList::OnMouseMove(UINT, CPoint) {}

BOOL CGridWithHdrList::OnHeaderBeginDrag(UINT, NMHDR*, LRESULT* pResult) {
  *pResult = TRUE;
  // TRUE in the result keeps the header control from moving the dragged column itself.
  return TRUE;
}

void CGridWithHdrList::OnLButtonDown(UINT nFlags, CPoint point) {
  if (!MouseHandled()) return;
  SetFocus();
  int row = -1;
  int column = -1;
  CellHitTest(point, row, column);
  if (GetDlgCtrlID() == kLegsListId) {
    // In the legs list a hit on the row just past the last item is dropped; other hits get the
    // base's handling.
    if (row != GetItemCount()) CGridTorviList::OnLButtonDown(nFlags, point);
    return;
  }
  // OnClickEditStart is asked last, for a real row in the editable column, and can still refuse
  // the edit.
  if (row >= 0 && column == kEditedOnClickColumn && OnClickEditStart(row, column, point)) EditCell(row, column);
}

void CGridWithHdrList::OnLButtonDblClk(UINT, CPoint point) {
  if (!MouseHandled()) return;
  int row = -1;
  int column = -1;
  CellHitTest(point, row, column);
  if (row < 0) return;
  if (column == kExchangeColumn) {
    EditCell(row, column);
  } else if (column == kSymbolColumn) {
    if (CWnd* parent = GetParent()) {
      // Posted, not sent, so this handler returns before the parent acts. The row is in the low
      // word and the column in the high one: row 4 gives 0x00020004.
      parent->PostMessage(amendment_ids::kWmLegSymbolPick, static_cast<WPARAM>(GetDlgCtrlID()),
                          MAKELPARAM(row, kSymbolColumn));
    }
  }
}

BOOL CGridWithHdrList::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message) {
  if (!MouseHandled()) return CGridTorviList::OnSetCursor(pWnd, nHitTest, message);
  CPoint point;
  ::GetCursorPos(&point);
  ScreenToClient(&point);
  CellHitTest(point, m_nHitRow, m_nHitColumn);
  // The upper bound keeps the hand off the row past the last item, which the hit test can also
  // report.
  if (m_nHitRow >= 0 && m_nHitRow < GetItemCount() && m_handColumns.count(m_nHitColumn) != 0) {
    ::SetCursor(m_hHand);
    return TRUE;
  }
  return CGridTorviList::OnSetCursor(pWnd, nHitTest, message);
}

BOOL CGridWithHdrList::OnEndLabelEdit(NMHDR* pNMHDR, LRESULT* pResult) {
  auto* info = reinterpret_cast<NMLVDISPINFOW*>(pNMHDR);
  const int row = info->item.iItem;
  const int column = info->item.iSubItem;
  *pResult = FALSE;
  // A null text means the edit was cancelled. OnEditComplete needs the editor, so m_pEditor is
  // cleared after it, on both paths.
  if (info->item.pszText != nullptr && row >= 0 && column >= 0 && OnEditComplete(row, column, m_pEditor, info)) {
    *pResult = TRUE;
    SetItemText(row, column, info->item.pszText);
    SetColumnWidth(column, LVSCW_AUTOSIZE_USEHEADER);
  }
  m_pEditor = nullptr;
  SetFocus();
  return FALSE;
}
