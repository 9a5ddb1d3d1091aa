// The tree-list's messages: layout and scrolling, the mouse, the keys and what it tells its
// parent.
#include <algorithm>

#include "tree_list_geometry.h"
#include "treelist/tree_list_ctrl.h"
#include "win32/header_control.h"
#include "win32/input.h"
#include "win32/scroll_bar.h"

using namespace treelist;

// Brings the scroll offsets, the header and the scroll bars back in line with the rows, columns
// and client size, then asks for a repaint. OnScroll and the wheel set m_nTopRow or m_nScrollX
// past their limits and leave the clamping to this.
void CTreeListCtrl::Layout() {
  // Showing or hiding a scroll bar resizes the client area, which lays out again; where one
  // bar's room decides the other's, that would never end.
  if (m_hWnd == nullptr || m_bLayingOut) return;
  m_bLayingOut = true;
  CRect client;
  GetClientRect(&client);
  const int rows = static_cast<int>(Rows().size());
  // With 20 rows and 8 visible the top row is at most 12. The inner max keeps the upper bound at 0
  // when all rows fit, as clamp needs a low bound no greater than the high one.
  m_nTopRow = std::clamp(m_nTopRow, 0, std::max(rows - VisibleRowCount(), 0));
  m_nScrollX = std::clamp(m_nScrollX, 0, std::max(TotalWidth() - client.Width(), 0));
  if (m_header.m_hWnd != nullptr) {
    const bool shown = (m_dwStyle & TLC_HEADER) != 0;
    // Moved left by the scroll offset and widened by the same amount, so headings stay over their
    // cells and the right end still meets the client's edge: scrolled by 50 in a client 300 wide,
    // it spans -50 to 300.
    m_header.MoveWindow(-m_nScrollX, 0, client.Width() + m_nScrollX, HeaderHeight(), TRUE);
    m_header.ShowWindow(shown ? SW_SHOWNA : SW_HIDE);
  }
  UpdateScrollBars();
  // Cleared only after UpdateScrollBars, because the WM_SIZE a bar causes arrives inside that call
  // and must find the flag set.
  m_bLayingOut = false;
  Invalidate(FALSE);
}

// Counts whole rows: a client 115 high with a header of 24 and rows of 20 gives 91 / 20 = 4. A
// client lower than the header gives 0.
int CTreeListCtrl::VisibleRowCount() const {
  if (m_hWnd == nullptr) return 0;
  CRect client;
  GetClientRect(&client);
  return std::max((client.Height() - HeaderHeight()) / RowHeight(), 0);
}

void CTreeListCtrl::UpdateScrollBars() {
  CRect client;
  GetClientRect(&client);
  const int rows = static_cast<int>(Rows().size());
  const int visible = VisibleRowCount();
  // Both ends of a scroll range are inclusive, so 20 rows make 0 to 19. With a page of 8 the thumb
  // stops at 19 - 8 + 1 = 12, the same limit Layout sets for m_nTopRow.
  SCROLLINFO vertical{sizeof(vertical), SIF_ALL, 0, std::max(rows - 1, 0), static_cast<UINT>(std::max(visible, 1)),
                      m_nTopRow,        0};
  ::ShowScrollBar(m_hWnd, SB_VERT, rows > visible);
  ::SetScrollInfo(m_hWnd, SB_VERT, &vertical, TRUE);
  const int total = TotalWidth();
  // This bar counts pixels where the vertical one counts rows, hence the two line steps in
  // OnScroll.
  SCROLLINFO horizontal{
      sizeof(horizontal), SIF_ALL, 0, std::max(total - 1, 0), static_cast<UINT>(std::max(client.Width(), 1)),
      m_nScrollX,         0};
  ::ShowScrollBar(m_hWnd, SB_HORZ, total > client.Width());
  ::SetScrollInfo(m_hWnd, SB_HORZ, &horizontal, TRUE);
}

// Finds the row under a client point. The header and the space below the last row give null; right
// of the last column the row is still returned, with *pColumn at -1.
CTreeListItem* CTreeListCtrl::RowAt(CPoint point, int* pColumn) const {
  *pColumn = -1;
  const int top = HeaderHeight();
  if (point.y < top) return nullptr;
  const std::vector<CTreeListItem*> rows = Rows();
  // The check against the header keeps the quotient from being negative. With top row 3 and rows
  // of 20, a point 45 below the header is row 3 + 2 = 5.
  const size_t row = static_cast<size_t>(m_nTopRow + (point.y - top) / RowHeight());
  if (row >= rows.size()) return nullptr;
  int x = -m_nScrollX;
  for (int column = 0; column < GetColumnCount(); ++column) {
    x += m_columns[static_cast<size_t>(column)].width;
    // x is now the column's right edge, which belongs to the next column: with widths 80 and 60,
    // unscrolled, 79 is in column 0 and 80 in column 1.
    if (point.x < x) {
      *pColumn = column;
      break;
    }
  }
  return rows[row];
}

// Sent, not posted, so the notice can live on the stack and the parent has handled it on return.
// Select and Toggle call this last, so the parent sees the finished state.
void CTreeListCtrl::Notify(UINT nCode, CTreeListItem* pItem, int nColumn) {
  NMTREELIST notice{};
  notice.hdr.hwndFrom = m_hWnd;
  notice.hdr.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID());
  notice.hdr.code = nCode;
  notice.pItem = pItem;
  notice.iCol = nColumn;
  ::SendMessageW(::GetParent(m_hWnd), WM_NOTIFY, notice.hdr.idFrom, reinterpret_cast<LPARAM>(&notice));
}

// Keeps at most one row selected by clearing the old item's flags before setting the new one's.
// Null clears the selection; choosing the current item again sends no notice.
void CTreeListCtrl::Select(CTreeListItem* pItem, int nColumn) {
  if (pItem == m_pSelected) return;
  if (m_pSelected != nullptr) m_pSelected->m_dwState &= ~(TLIS_SELECTED | TLIS_FOCUSED);
  m_pSelected = pItem;
  if (pItem != nullptr) pItem->m_dwState |= TLIS_SELECTED | TLIS_FOCUSED;
  Invalidate(FALSE);
  Notify(TVN_SELCHANGED, pItem, nColumn);
}

// The layout comes before the notice because opening or closing changes the rows, and with them
// the scroll range. The item must not be null.
void CTreeListCtrl::Toggle(CTreeListItem* pItem) {
  pItem->m_dwState ^= TLIS_EXPANDED;
  Layout();
  Notify(TVN_ITEMEXPANDED, pItem, 0);
}

void CTreeListCtrl::OnClick(CPoint point, bool bDouble) {
  int column = -1;
  CTreeListItem* item = RowAt(point, &column);
  if (item == nullptr) {
    // A click on empty space clears the selection.
    if (!bDouble) Select(nullptr, -1);
    return;
  }
  const std::vector<CTreeListItem*> rows = Rows();
  const auto index = std::find(rows.begin(), rows.end(), item) - rows.begin();
  // The same top that Paint gives this row, so ButtonRect returns the rectangle that was drawn.
  const int top = HeaderHeight() + (static_cast<int>(index) - m_nTopRow) * RowHeight();
  const bool onButton = column == 0 && (m_dwStyle & TLC_TREELIST) && (m_dwStyle & TLC_BUTTON) && HasChildren(item) &&
                        ButtonRect(item, top).PtInRect(point);
  // The button reacts to single and double clicks alike and leaves the selection alone. Elsewhere
  // a double click toggles a node with children and does nothing on a leaf.
  if (onButton || (bDouble && HasChildren(item))) {
    Toggle(item);
    return;
  }
  if (!bDouble) Select(item, column);
}

void CTreeListCtrl::OnKey(UINT nChar) {
  const std::vector<CTreeListItem*> rows = Rows();
  if (rows.empty()) return;
  auto at = std::find(rows.begin(), rows.end(), m_pSelected);
  // -1 stands for no selected row in the list; Up and Down then both land on row 0.
  int index = at == rows.end() ? -1 : static_cast<int>(at - rows.begin());
  switch (nChar) {
    case VK_UP:
      index = std::max(index - 1, 0);
      break;
    case VK_DOWN:
      index = std::min(index + 1, static_cast<int>(rows.size()) - 1);
      break;
    case VK_HOME:
      index = 0;
      break;
    case VK_END:
      index = static_cast<int>(rows.size()) - 1;
      break;
    case VK_ADD:
    case VK_RIGHT:
    case VK_SUBTRACT:
    case VK_LEFT: {
      // Toggle only flips, so it is called just when the node's state differs from what the key
      // asks for; Right on an open node does nothing.
      const bool open = nChar == VK_ADD || nChar == VK_RIGHT;
      if (m_pSelected != nullptr && HasChildren(m_pSelected) &&
          ((m_pSelected->m_dwState & TLIS_EXPANDED) != 0) != open) {
        Toggle(m_pSelected);
      }
      return;
    }
    default:
      return;
  }
  if (index < m_nTopRow) m_nTopRow = index;
  // At least 1, as with 0 the next line would scroll to the row after the chosen one. With top row
  // 3 and 8 visible, index 11 moves the top to 4.
  const int visible = std::max(VisibleRowCount(), 1);
  if (index >= m_nTopRow + visible) m_nTopRow = index - visible + 1;
  Layout();
  Select(rows[static_cast<size_t>(index)], -1);
}

void CTreeListCtrl::OnScroll(int nBar, UINT nCode) {
  SCROLLINFO info{};
  info.cbSize = sizeof(info);
  info.fMask = SIF_ALL;
  ::GetScrollInfo(m_hWnd, nBar, &info);
  const int line = nBar == SB_VERT ? 1 : kIndent;
  const int page = static_cast<int>(info.nPage);
  int position = info.nPos;
  switch (nCode) {
    case SB_LINEUP:
      position -= line;
      break;
    case SB_LINEDOWN:
      position += line;
      break;
    case SB_PAGEUP:
      position -= page;
      break;
    case SB_PAGEDOWN:
      position += page;
      break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
      // The bar's own track position has 32 bits, where the one packed into the message has only
      // 16.
      position = info.nTrackPos;
      break;
    case SB_TOP:
      position = info.nMin;
      break;
    case SB_BOTTOM:
      // This is the last row or pixel, beyond the highest allowed offset; Layout brings it back.
      position = info.nMax;
      break;
    default:
      return;
  }
  (nBar == SB_VERT ? m_nTopRow : m_nScrollX) = position;
  Layout();
}

BOOL CTreeListCtrl::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
  const auto* header = reinterpret_cast<const NMHEADERW*>(lParam);
  if (m_header.m_hWnd == nullptr || header->hdr.hwndFrom != m_header.m_hWnd) {
    return CWnd::OnNotify(wParam, lParam, pResult);
  }
  if (header->hdr.code == HDN_ITEMCHANGED && !m_bSettingHeader && header->pitem != nullptr &&
      (header->pitem->mask & HDI_WIDTH) && header->iItem >= 0 && header->iItem < GetColumnCount()) {
    Column& column = m_columns[static_cast<size_t>(header->iItem)];
    const int width = ClampWidth(column, header->pitem->cxy);
    column.width = width;
    // Dragged to 150 against a limit of 100, the column keeps 100 while the header still holds
    // 150, so the header is corrected.
    if (width != header->pitem->cxy) SyncHeaderItem(header->iItem);
    Layout();
  }
  *pResult = 0;
  return TRUE;
}

LRESULT CTreeListCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT: {
      CPaintDC dc(this);
      Paint(dc);
      return 0;
    }
    case WM_PRINTCLIENT: {
      // The client area as it would paint, into the DC in wParam.
      CDC* dc = CDC::FromHandle(reinterpret_cast<HDC>(wParam));
      if (dc != nullptr) Paint(*dc);
      return 0;
    }
    case WM_ERASEBKGND:
      // Paint fills everything below the header itself, so erasing first would only flicker.
      return TRUE;
    case WM_SIZE: {
      const LRESULT result = CWnd::WindowProc(message, wParam, lParam);
      Layout();
      return result;
    }
    case WM_DRAWITEM: {
      auto* item = reinterpret_cast<LPDRAWITEMSTRUCT>(lParam);
      if (m_header.m_hWnd == nullptr || item->hwndItem != m_header.m_hWnd) break;
      PaintHeaderItem(item);
      return TRUE;
    }
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      SetFocus();
      OnClick(CPoint(lParam), message == WM_LBUTTONDBLCLK);
      return 0;
    case WM_MOUSEMOVE: {
      if (!(m_dwStyle & TLC_HOTTRACK)) break;
      int column = -1;
      CTreeListItem* hot = RowAt(CPoint(lParam), &column);
      if (hot != m_pHot) {
        if (m_pHot != nullptr) m_pHot->m_dwState &= ~TLIS_HOT;
        if (hot != nullptr) hot->m_dwState |= TLIS_HOT;
        m_pHot = hot;
        // A leave request is used up once WM_MOUSELEAVE arrives, so it is made again whenever the
        // hot row changes.
        TRACKMOUSEEVENT track{sizeof(track), TME_LEAVE, m_hWnd, HOVER_DEFAULT};
        TrackMouseEvent(&track);
        Invalidate(FALSE);
      }
      return 0;
    }
    case WM_MOUSELEAVE:
      if (m_pHot != nullptr) m_pHot->m_dwState &= ~TLIS_HOT;
      m_pHot = nullptr;
      Invalidate(FALSE);
      return 0;
    case WM_MOUSEWHEEL:
      // One notch forward is a delta of 120 and moves the view up 3 rows.
      m_nTopRow -= GET_WHEEL_DELTA_WPARAM(wParam) / WHEEL_DELTA * kWheelRows;
      Layout();
      return 0;
    case WM_KEYDOWN:
      OnKey(static_cast<UINT>(wParam));
      return 0;
    case WM_GETDLGCODE:
      return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_VSCROLL:
    case WM_HSCROLL:
      OnScroll(message == WM_VSCROLL ? SB_VERT : SB_HORZ, LOWORD(wParam));
      return 0;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      // Whether the selection is highlighted can depend on the focus, see DrawItemText.
      Invalidate(FALSE);
      break;
    case WM_SETFONT: {
      const LRESULT result = CWnd::WindowProc(message, wParam, lParam);
      if (m_header.m_hWnd != nullptr) m_header.SetFont(RowFont(), FALSE);
      Layout();
      return result;
    }
    default:
      break;
  }
  return CWnd::WindowProc(message, wParam, lParam);
}
