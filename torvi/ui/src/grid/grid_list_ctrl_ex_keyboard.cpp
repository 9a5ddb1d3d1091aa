// CGridListCtrlEx: the keyboard (cell focus, type-ahead search, shortcuts), the mouse and
// scrolling.
#include <algorithm>

#include "ui/grid/grid_column_manager.h"
#include "ui/grid/grid_list_ctrl_ex.h"
#include "win32/crt_time.h"
#include "win32/input.h"

namespace {

// Handles keys, typed characters, mouse presses and scrolling for a grid that tracks a focused
// cell besides the list's focused row. The mouse and the arrow keys set m_FocusCell, where -1
// means no cell, and OnChar searches the column it names. The search keeps its text, column, row
// and time between key presses, and starts again when one of them no longer fits. Most handlers
// also pass their message on to the list, and where they do so before or after their own work
// matters.
bool KeyHeld(int key) { return (GetKeyState(key) & 0x8000) != 0; }

// The typed text restarts after this many whole seconds without a key.
constexpr long long kSearchPauseSeconds = 2;

}  // namespace

void CGridListCtrlEx::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
  const bool control = KeyHeld(VK_CONTROL);
  switch (nChar) {
    case VK_SPACE:
      // An owner-data list does not store check marks itself, so the toggle goes to the hook.
      if ((GetStyle() & LVS_OWNERDATA) && (GetExtendedStyle() & LVS_EX_CHECKBOXES)) {
        const int nRow = GetFocusRow();
        if (nRow >= 0) OnOwnerDataToggleCheckBox(nRow);
      }
      break;
    case VK_LEFT:
      MoveFocusCell(false);
      // The arrows stop here, so the list does not also scroll sideways.
      return;
    case VK_RIGHT:
      MoveFocusCell(true);
      return;
    case 'A':
      // Index -1 addresses all rows at once, which makes no sense in a single-selection list.
      if (control && !(GetStyle() & LVS_SINGLESEL)) SetItemState(-1, LVIS_SELECTED, LVIS_SELECTED);
      break;
    case 'C':
      if (control) OnCopyToClipboard();
      break;
    case VK_ADD:
      if (control) {
        SetColumnWidthAuto(-1, FALSE, TRUE);
        // Returning keeps the list's own Ctrl and plus handling from resizing the columns again.
        return;
      }
      break;
    case VK_F2:
      EditCell(GetFocusRow(), m_FocusCell);
      break;
    default:
      break;
  }
  CListCtrl::OnKeyDown(nChar, nRepCnt, nFlags);
}

void CGridListCtrlEx::UpdateFocusCell(int nCol) {
  m_FocusCell = nCol;
  const int nRow = GetFocusRow();
  if (nRow >= 0) RedrawItems(nRow, nRow);
}

// Steps through the columns in display order, not by number. With the order 2, 0, 1 and the focus
// on 0, right leads to 1 and left to 2. Left from the first column, or towards a hidden one, drops
// to -1; right stays put in those cases. From -1, right enters the first visible column.
void CGridListCtrlEx::MoveFocusCell(bool bMoveRight) {
  if (GetItemCount() <= 0) {
    m_FocusCell = -1;
    return;
  }
  if (m_FocusCell >= 0) {
    const int count = GetColumnCount();
    std::vector<int> order(static_cast<size_t>(count));
    GetColumnOrderArray(order.data(), count);
    // A focused column that is not in the order gives end, which the test below rejects before
    // order[next] is read.
    const auto at = std::find(order.begin(), order.end(), m_FocusCell);
    const int next = static_cast<int>(at - order.begin()) + (bMoveRight ? 1 : -1);
    if (at != order.end() && next >= 0 && next < count && IsColumnVisible(order[next])) {
      m_FocusCell = order[next];
    } else if (!bMoveRight) {
      m_FocusCell = -1;
    }
  } else if (bMoveRight) {
    m_FocusCell = GetFirstVisibleColumn();
  }
  if (m_FocusCell >= 0) EnsureColumnVisible(m_FocusCell, FALSE);
  UpdateFocusCell(m_FocusCell);
}

void CGridListCtrlEx::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags) {
  // Without a cell focus, or with it on column 0, the list's own type-ahead does the search.
  if (m_FocusCell <= 0) {
    CListCtrl::OnChar(nChar, nRepCnt, nFlags);
    return;
  }
  if (KeyHeld(VK_CONTROL)) {
    // Ctrl combinations also arrive as characters; they end the current search and are not added
    // to its text.
    m_LastSearchString.Empty();
    m_RepeatSearchCount = -1;
    return;
  }
  const long long now = _time64(nullptr);
  const int focusRow = GetFocusRow();
  // Times are whole seconds, so a real gap of 1.1 seconds from 10.9 to 12.0 reads as 2 and counts
  // as a pause.
  const bool paused = now - m_LastSearchTime >= kSearchPauseSeconds;
  // Moving to another cell or row between keys also starts a new text.
  if ((!m_LastSearchString.IsEmpty() && paused) || m_FocusCell != m_LastSearchCell || focusRow != m_LastSearchRow) {
    m_LastSearchString.Empty();
  }
  if (m_LastSearchString.IsEmpty()) m_RepeatSearchCount = -1;
  m_LastSearchCell = m_FocusCell;
  m_LastSearchTime = now;

  const auto typed = static_cast<char16_t>(nChar);
  if (m_LastSearchString.GetLength() == 1 && m_LastSearchString[0] == typed) {
    // Pressing one letter again steps through the rows that begin with it.
    ++m_RepeatSearchCount;
  } else {
    // Repeats were only counted, not stored, so they are put back before a different letter is
    // added. Typing a, a, a, b leaves the text at "a" with a count of 1 after the third key; the
    // loop then appends two more, and the search is for "aaab".
    if (!m_LastSearchString.IsEmpty()) {
      const char16_t first = m_LastSearchString[0];
      for (int i = 0; i <= m_RepeatSearchCount; ++i) m_LastSearchString.AppendChar(first);
    }
    m_RepeatSearchCount = -1;
    m_LastSearchString.AppendChar(typed);
  }

  const int found = OnKeyboardSearch(m_FocusCell, std::max(focusRow, 0), m_LastSearchString);
  // After a miss this is -1, which differs from any focused row, so the next key starts a new
  // text.
  m_LastSearchRow = found;
  if (found < 0) return;
  // The old selection is cleared first, so just the found row ends up selected.
  SetItemState(-1, 0, LVIS_SELECTED);
  SetItemState(found, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  SetSelectionMark(found);
  EnsureVisible(found, FALSE);
  // Remembers the row that really has the focus now, so that the next key can extend the text.
  m_LastSearchRow = GetFocusRow();
}

// Finds the next row whose cell begins with the text, ignoring case, and wraps round. The start
// row itself is not tested: with 5 rows and a start of 2, the order is 3, 4, 0, 1. Returns -1 if
// no row matches.
int CGridListCtrlEx::OnKeyboardSearch(int nCol, int nStartRow, const CString& text) {
  const int count = GetItemCount();
  const int length = text.GetLength();
  auto matches = [&](int nRow) {
    const CString cell = GetItemText(nRow, nCol);
    return cell.GetLength() >= length && cell.Left(length).CompareNoCase(text) == 0;
  };
  for (int nRow = nStartRow + 1; nRow < count; ++nRow) {
    if (matches(nRow)) return nRow;
  }
  for (int nRow = 0; nRow < nStartRow && nRow < count; ++nRow) {
    if (matches(nRow)) return nRow;
  }
  return -1;
}

BOOL CGridListCtrlEx::OnOwnerDataFindItem(NMHDR* pNMHDR, LRESULT* pResult) {
  auto* find = reinterpret_cast<NMLVFINDITEMW*>(pNMHDR);
  *pResult = -1;
  if (!(find->lvfi.flags & LVFI_STRING) || find->lvfi.psz == nullptr) return FALSE;
  *pResult = OnKeyboardSearch(0, find->iStart - 1, CString(find->lvfi.psz));
  return TRUE;
}

// --- Mouse ------------------------------------------------------------------------------

bool CGridListCtrlEx::TakeFocusForPress() {
  // The focus is taken even when presses are suppressed; the false result then stops the press
  // handlers before the list sees the click.
  if (CWnd::GetFocus() != this) SetFocus();
  return !m_bMouseSuppressed;
}

void CGridListCtrlEx::OnLButtonDown(UINT nFlags, CPoint point) {
  if (!TakeFocusForPress()) return;
  int nRow = -1;
  int nCol = -1;
  CellHitTest(point, nRow, nCol);
  if (nRow == -1 || nCol == -1) {
    CListCtrl::OnLButtonDown(nFlags, point);
    return;
  }
  // Set before the list handles the press, so that painting during that call already shows the new
  // cell.
  m_FocusCell = nCol;
  CListCtrl::OnLButtonDown(nFlags, point);
  // Code run from within the press can destroy the window, and the rest needs it alive.
  if (!IsWindow(m_hWnd)) return;
  const bool startEdit = OnClickEditStart(nRow, nCol, point);
  // Without full-row select, a click beside the label does not move the focus to the row, so that
  // is done here. With Ctrl or Shift held the selection stays as it is.
  if (!(GetExtendedStyle() & LVS_EX_FULLROWSELECT) && nRow != GetFocusRow()) {
    SetItemState(nRow, LVIS_FOCUSED, LVIS_FOCUSED);
    if (!KeyHeld(VK_CONTROL) && !KeyHeld(VK_SHIFT)) {
      SetItemState(-1, 0, LVIS_SELECTED);
      SetItemState(nRow, LVIS_SELECTED, LVIS_SELECTED);
    }
  }
  const int focusRow = GetFocusRow();
  if (focusRow >= 0) RedrawItems(focusRow, focusRow);
  // The edit starts last, after focus, selection and repainting are settled.
  if (startEdit) EditCell(nRow, nCol);
}

void CGridListCtrlEx::OnRButtonDown(UINT nFlags, CPoint point) {
  if (!TakeFocusForPress()) return;
  int nRow = -1;
  int nCol = -1;
  CellHitTest(point, nRow, nCol);
  if (nRow != -1 && nCol != -1) UpdateFocusCell(nCol);
  CListCtrl::OnRButtonDown(nFlags, point);
}

BOOL CGridListCtrlEx::OnItemClick(NMHDR* pNMHDR, LRESULT* /*pResult*/) {
  if (!(GetStyle() & LVS_OWNERDATA) || !(GetExtendedStyle() & LVS_EX_CHECKBOXES)) return FALSE;
  const auto* click = reinterpret_cast<NMITEMACTIVATE*>(pNMHDR);
  if (click->iItem < 0) return FALSE;
  CRect icon;
  // The check box lies left of the icon, so a click there toggles it and one further right does
  // not.
  if (GetCellRect(click->iItem, 0, LVIR_ICON, icon) && click->ptAction.x < icon.left) {
    OnOwnerDataToggleCheckBox(click->iItem);
  }
  return FALSE;
}

BOOL CGridListCtrlEx::OnItemDblClick(NMHDR* /*pNMHDR*/, LRESULT* /*pResult*/) { return FALSE; }

void CGridListCtrlEx::OnKillFocus(CWnd* pNewWnd) {
  CListCtrl::OnKillFocus(pNewWnd);
  m_pColumnConfig->OnOwnerKillFocus(*this);
}

// --- Scrolling --------------------------------------------------------------------------

void CGridListCtrlEx::OnHScroll(UINT /*nSBCode*/, UINT /*nPos*/, CScrollBar* /*pScrollBar*/) {
  if (CWnd::GetFocus() != this) SetFocus();
  // Default passes on the current message with its original parameters, so the arguments are not
  // needed.
  Default();
  if (!UsingVisualStyle() && KeyHeld(VK_LBUTTON) && (GetExtendedStyle() & LVS_EX_GRIDLINES)) {
    Invalidate(FALSE);
    UpdateWindow();
  }
}

void CGridListCtrlEx::OnVScroll(UINT nSBCode, UINT /*nPos*/, CScrollBar* /*pScrollBar*/) {
  if (CWnd::GetFocus() != this) SetFocus();
  // Fits at the end of a drag or scroll and not on each SB_THUMBTRACK step, as a forced fit
  // measures and resizes every column.
  if (m_bScrollFitAll && (nSBCode == SB_THUMBPOSITION || nSBCode == SB_ENDSCROLL)) {
    FitAllColumns(TRUE);
  }
  Default();
  // Without visual styles, grid lines can be left broken while the scroll bar is dragged, so the
  // whole view is painted again at once.
  if (!UsingVisualStyle() && KeyHeld(VK_LBUTTON) && (GetExtendedStyle() & LVS_EX_GRIDLINES)) {
    Invalidate(FALSE);
    UpdateWindow();
  }
}
