#include "account/header_lists.h"

#include "mfc/message_map.h"
#include "win32/cursor.h"
#include "win32/input.h"
#include "win32/listview.h"
#include "win32/message_queue.h"
#include "win32/window.h"

namespace {

// An accepted in-place edit: the cell takes the text (true), or nothing changes.
template <typename Complete>
bool TakeEdit(CGridTorviList& list, NMHDR* pNMHDR, int& row, int& column, Complete complete) {
  auto* info = reinterpret_cast<NMLVDISPINFOW*>(pNMHDR);
  row = info->item.iItem;
  column = info->item.iSubItem;
  const bool hasText = (info->item.mask & LVIF_TEXT) != 0 && info->item.pszText != nullptr;
  if (!hasText || row == -1 || column == -1 || !complete(row, column, info)) return false;
  list.SetItemText(row, column, info->item.pszText);
  return true;
}

void PostToParent(CWnd& list, UINT message, WPARAM wParam, LPARAM lParam) {
  if (CWnd* parent = list.GetParent()) parent->PostMessage(message, wParam, lParam);
}

}  // namespace

// --- The header list --------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CGridHeaderList, CGridTorviList)

BEGIN_MESSAGE_MAP(CGridHeaderList, CGridTorviList)
  ON_WM_MOUSEMOVE()
  ON_WM_SETCURSOR()
END_MESSAGE_MAP()

CGridHeaderList::CGridHeaderList() : m_hHand(::LoadCursorW(nullptr, IDC_HAND)) {}

CGridHeaderList::~CGridHeaderList() {
  if (m_ColorHeader.GetSafeHwnd() != nullptr) m_ColorHeader.UnsubclassWindow();
}

void CGridHeaderList::SetHeaderColors(const DWORD& background, const DWORD& text) {
  m_ColorHeader.SetHeaderColors(background, text);
}

void CGridHeaderList::PreSubclassWindow() {
  CGridTorviList::PreSubclassWindow();
  OnCreateStyle();
  // The header is drawn by the colour header alone.
  HWND header = ListView_GetHeader(m_hWnd);
  if (header == nullptr) return;
  if (GetGridHeaderCtrl()->GetSafeHwnd() == header) GetGridHeaderCtrl()->UnsubclassWindow();
  m_ColorHeader.SubclassWindow(header);
}

void CGridHeaderList::OnMouseMove(UINT /*nFlags*/, CPoint /*point*/) {}

BOOL CGridHeaderList::OnHeaderBeginDrag(UINT /*id*/, NMHDR* /*pNMHDR*/, LRESULT* pResult) {
  *pResult = 1;
  return TRUE;
}

BOOL CGridHeaderList::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message) {
  if (m_nEditEnabled == 0 || !m_bEditable) return CGridTorviList::OnSetCursor(pWnd, nHitTest, message);
  ::GetCursorPos(&m_CursorPoint);
  ScreenToClient(&m_CursorPoint);
  CellHitTest(m_CursorPoint, m_nHitRow, m_nHitColumn);
  if (m_nHitRow >= 0 && m_nHitRow < GetItemCount() && m_ClickableColumns.count(m_nHitColumn) != 0) {
    ::SetCursor(m_hHand);
    return TRUE;
  }
  return CGridTorviList::OnSetCursor(pWnd, nHitTest, message);
}

void CGridHeaderList::OnLButtonDown(UINT nFlags, CPoint point) {
  if (GetFocus() != this) SetFocus();
  int row = -1;
  int column = -1;
  CellHitTest(point, row, column);
  const int id = GetDlgCtrlID();
  if (id == kAssociatedClientList && row != -1 && column > 1 && column < GetColumnCount()) {
    PostToParent(*this, WM_ASSOCIATED_CLIENT_CLICKED, static_cast<WPARAM>(row), 0);
  }
  if (m_nEditEnabled == 0 || !m_bEditable) return;
  if (id == kLoginChannelAddList) {
    if (row != GetItemCount()) CGridTorviList::OnLButtonDown(nFlags, point);
  } else if (id == kLoginChannelList) {
    CGridTorviList::OnLButtonDown(nFlags, point);
  } else if (row != -1 && column == 1) {
    OnClickEditStart(row, 1, point);
    EditCell(row, 1);
  }
}

void CGridHeaderList::OnLButtonDblClk(UINT /*nFlags*/, CPoint point) {
  if (m_nEditEnabled == 0 || !m_bEditable) return;
  int row = -1;
  int column = -1;
  CellHitTest(point, row, column);
  if (row >= 0 && column > 2) EditCell(row, column);
}

BOOL CGridHeaderList::OnEndLabelEdit(NMHDR* pNMHDR, LRESULT* pResult) {
  *pResult = 0;
  int row = -1;
  int column = -1;
  if (TakeEdit(*this, pNMHDR, row, column,
               [this](int r, int c, LV_DISPINFO* info) { return OnEditComplete(r, c, m_pEditor, info); })) {
    *pResult = 1;
    SetColumnWidthAuto(column, TRUE, TRUE);
    PostToParent(*this, WM_HEADER_LIST_CELL_EDITED, static_cast<WPARAM>(GetDlgCtrlID()),
                 MAKELPARAM(static_cast<WORD>(row), static_cast<WORD>(column)));
  }
  m_pEditor = nullptr;
  SetFocus();
  return FALSE;
}

// --- The no-selection list --------------------------------------------------------------

IMPLEMENT_DYNAMIC(CGridNoSelList, CGridTorviList)

BEGIN_MESSAGE_MAP(CGridNoSelList, CGridTorviList)
  ON_WM_MOUSEMOVE()
  ON_WM_SETCURSOR()
END_MESSAGE_MAP()

CGridNoSelList::CGridNoSelList() : m_hHand(::LoadCursorW(nullptr, IDC_HAND)) {}

CGridNoSelList::~CGridNoSelList() = default;

void CGridNoSelList::OnMouseMove(UINT /*nFlags*/, CPoint /*point*/) {}

BOOL CGridNoSelList::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message) {
  if (m_nEditMode == 0 || !m_bEditable || m_ClickableColumns.empty()) {
    return CGridTorviList::OnSetCursor(pWnd, nHitTest, message);
  }
  ::GetCursorPos(&m_CursorPoint);
  ScreenToClient(&m_CursorPoint);
  CellHitTest(m_CursorPoint, m_nHitRow, m_nHitColumn);
  if (m_ClickableColumns.count(m_nHitColumn) != 0) {
    ::SetCursor(m_hHand);
    return TRUE;
  }
  return CGridTorviList::OnSetCursor(pWnd, nHitTest, message);
}

void CGridNoSelList::OnLButtonDown(UINT /*nFlags*/, CPoint point) {
  SetFocus();
  int row = -1;
  int column = -1;
  CellHitTest(point, row, column);
  if (m_nEditMode != 0 && m_bEditable && row >= 0 && column >= 0) OnClickEditStart(row, column, point);
}

void CGridNoSelList::OnLButtonDblClk(UINT /*nFlags*/, CPoint point) {
  int row = -1;
  int column = -1;
  CellHitTest(point, row, column);
  const bool editable = column == 2 || column == 4;
  if (m_bDoubleClickReport && row == 0 && editable) {
    if (m_bFirstRowEditable) {
      if (m_bEditable) EditCell(row, column);
    } else {
      PostToParent(*this,
                   m_nEditMode != 0 && m_bEditable ? WM_CLIENT_INFO_FIRST_ROW_EDIT : WM_CLIENT_INFO_FIRST_ROW_VIEW,
                   static_cast<WPARAM>(GetDlgCtrlID()), static_cast<LPARAM>(column) << 16);
    }
    return;
  }
  if (m_nEditMode == 0 || !m_bEditable) return;
  if (row >= 0 && editable) EditCell(row, column);
}

BOOL CGridNoSelList::OnEndLabelEdit(NMHDR* pNMHDR, LRESULT* pResult) {
  *pResult = 0;
  int row = -1;
  int column = -1;
  if (TakeEdit(*this, pNMHDR, row, column,
               [this](int r, int c, LV_DISPINFO* info) { return OnEditComplete(r, c, m_pEditor, info); })) {
    *pResult = 1;
    PostToParent(*this, WM_CLIENT_INFO_CELL_EDITED, static_cast<WPARAM>(GetDlgCtrlID()),
                 MAKELPARAM(static_cast<WORD>(row), static_cast<WORD>(column)));
  }
  m_pEditor = nullptr;
  SetFocus();
  return FALSE;
}
