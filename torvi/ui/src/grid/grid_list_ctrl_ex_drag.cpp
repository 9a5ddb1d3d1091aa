// CGridListCtrlEx: dragging rows, to reorder them inside the grid or to other windows.
#include <algorithm>
#include <cstring>
#include <vector>

#include "base/platform_thread.h"
#include "grid/grid_drop_target.h"
#include "mfc/wait_cursor.h"
#include "ui/grid/grid_list_ctrl_ex.h"
#include "win32/clipboard.h"
#include "win32/message_queue.h"

namespace {

// How long the pointer rests near an edge before the grid scrolls one row.
constexpr int kDragScrollPauseMs = 100;

struct MoveContext {
  // The selection as it was before the rows moved, by their old indexes.
  std::vector<bool> selected;
  // Equals the row count when the rows are dropped below the last one.
  int dropRow;
  // True when the selection has rows on both sides of dropRow; all of them then go below it.
  bool after;
};

}  // namespace

// Repeated calls keep the first registration. A failed one is reset, so a non-null
// m_pOleDropTarget means that the grid is registered.
bool CGridListCtrlEx::RegisterDropTarget() {
  if (m_pOleDropTarget) return true;
  m_pOleDropTarget = std::make_unique<COleDropTargetWnd<CGridListCtrlEx>>(*this);
  if (m_pOleDropTarget->Register(this)) return true;
  m_pOleDropTarget.reset();
  return false;
}

BOOL CGridListCtrlEx::OnBeginDrag(NMHDR* /*pNMHDR*/, LRESULT* pResult) {
  *pResult = 0;
  m_bDragging = true;
  const int focusRow = GetFocusRow();
  if (focusRow >= 0) RedrawItems(focusRow, focusRow);
  // Without a focused cell, OnDisplayToClipboard takes the whole row even when a single row is
  // selected, so the drag carries rows and not one cell.
  m_FocusCell = -1;
  DROPEFFECT effect = DROPEFFECT_NONE;
  {
    COleDataSourceWnd<CGridListCtrlEx> source(m_pOleDropTarget.get());
    effect = DoDragDrop(source);
  }
  // OnDragOver may have left a row highlighted and OnDragLeave does not clear it, so it is removed
  // here however the drag ended.
  OnDisplayDragOverRow(-1);
  if (effect != DROPEFFECT_NONE) {
    m_bDragging = false;
  } else if (focusRow >= 0) {
    // The highlight code for the unthemed look strips the focus state from the rows, so a drag
    // that had no effect gives it back to the row that had it.
    SetItemState(focusRow, LVIS_FOCUSED, LVIS_FOCUSED);
  }
  return FALSE;
}

DROPEFFECT CGridListCtrlEx::DoDragDrop(COleDataSource& source) {
  if (GetSelectedCount() == 0) return DROPEFFECT_NONE;
  CString text;
  OnDisplayToDragDrop(text);
  const size_t bytes = (static_cast<size_t>(text.GetLength()) + 1) * sizeof(char16_t);
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, bytes);
  if (block == nullptr) return DROPEFFECT_NONE;
  std::memcpy(GlobalLock(block), text.GetString(), bytes);
  GlobalUnlock(block);
  // The data source takes over the block and frees it, so there is no GlobalFree after this.
  source.CacheGlobalData(CF_UNICODETEXT, block);
  return source.DoDragDrop(DROPEFFECT_COPY | DROPEFFECT_MOVE | DROPEFFECT_LINK);
}

DROPEFFECT CGridListCtrlEx::OnDragEnter(COleDataObject* /*pDataObject*/, DWORD /*dwKeyState*/, CPoint /*point*/) {
  return DROPEFFECT_MOVE;
}

DROPEFFECT CGridListCtrlEx::OnDragOver(COleDataObject* /*pDataObject*/, DWORD /*dwKeyState*/, CPoint point) {
  int nRow = -1;
  int nCol = -1;
  CellHitTest(point, nRow, nCol);
  // The row height is measured on the top row, which an empty grid does not have.
  if (GetItemCount() > 0) {
    CRect client;
    GetClientRect(&client);
    CRect header;
    GetHeaderCtrl()->GetWindowRect(&header);
    CRect row;
    GetItemRect(GetTopIndex(), &row, LVIR_BOUNDS);
    const int rowHeight = row.Height();
    // The upper scroll zone is the header plus one row. With a header of 20 pixels and rows of 18,
    // it is y below 38. At the first row there is nothing to scroll to, and the row is highlighted
    // instead.
    if (point.y < client.top + header.Height() + rowHeight && GetTopIndex() > 0) {
      // The pause sets the pace, since each drag-over call scrolls by one row at most.
      base::PlatformThread::Sleep(base::TimeDelta::FromMilliseconds(kDragScrollPauseMs));
      Scroll(CSize(0, -rowHeight));
      UpdateWindow();
      return DROPEFFECT_SCROLL;
    }
    if (point.y > client.bottom - rowHeight) {
      const int top = GetTopIndex();
      base::PlatformThread::Sleep(base::TimeDelta::FromMilliseconds(kDragScrollPauseMs));
      Scroll(CSize(0, rowHeight));
      // An unchanged top row means that the list is already at its end; control then falls through
      // to highlight the row under the pointer.
      if (GetTopIndex() != top) {
        UpdateWindow();
        return DROPEFFECT_SCROLL;
      }
    }
  }
  OnDisplayDragOverRow(nRow);
  return DROPEFFECT_MOVE;
}

void CGridListCtrlEx::OnDragLeave() {}

void CGridListCtrlEx::OnDisplayDragOverRow(int nRow) {
  if (UsingVisualStyle()) {
    SetHotItem(nRow);
    return;
  }
  // Index -1 applies the change to all rows, which clears the previous highlight without having to
  // remember its row.
  SetItemState(-1, 0, LVIS_DROPHILITED | LVIS_FOCUSED);
  SetHotItem(-1);
  const DWORD hover = LVS_EX_TRACKSELECT | LVS_EX_TWOCLICKACTIVATE;
  if (nRow == -1) {
    SetExtendedStyle(GetExtendedStyle() & ~hover);
    return;
  }
  if (!(GetExtendedStyle() & hover)) SetExtendedStyle(GetExtendedStyle() | hover);
  SetItemState(nRow, LVIS_DROPHILITED | LVIS_FOCUSED, LVIS_DROPHILITED | LVIS_FOCUSED);
  SetHotItem(nRow);
}

BOOL CGridListCtrlEx::OnDrop(COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point) {
  // Rows dragged from this grid are reordered; drops from anywhere else, or without a registered
  // target, go to OnDropExternal.
  if (m_pOleDropTarget && m_pOleDropTarget->IsDragFromThisGrid()) {
    return OnDropSelf(pDataObject, dropEffect, point);
  }
  return OnDropExternal(pDataObject, dropEffect, point);
}

bool CGridListCtrlEx::OnDropSelf(COleDataObject* /*pDataObject*/, DROPEFFECT /*dropEffect*/, CPoint point) {
  int nRow = -1;
  int nCol = -1;
  CellHitTest(point, nRow, nCol);
  // A single moved row ends up at the index it was dropped on, so nRow is the row to show and
  // focus. A drop below the last row has nRow -1 and skips this.
  if (MoveSelectedRows(nRow) && nRow >= 0) {
    EnsureVisible(nRow, FALSE);
    SetFocusRow(nRow);
  }
  return true;
}

bool CGridListCtrlEx::OnDropExternal(COleDataObject* /*pDataObject*/, DROPEFFECT /*dropEffect*/, CPoint /*point*/) {
  return false;
}

// Orders two rows by their old indexes. Rows that are both selected or both unselected keep their
// order; a mixed pair is decided by where the unselected row lies relative to the drop row.
int CALLBACK CGridListCtrlEx::MoveFunc(LPARAM lParam1, LPARAM lParam2, LPARAM lParamSort) {
  const auto* context = reinterpret_cast<const MoveContext*>(lParamSort);
  const int a = static_cast<int>(lParam1);
  const int b = static_cast<int>(lParam2);
  const int d = context->dropRow;
  const bool aSelected = context->selected[static_cast<size_t>(a)];
  const bool bSelected = context->selected[static_cast<size_t>(b)];
  if (aSelected && !bSelected) {
    // Unselected rows above the drop row stay ahead of the moved ones, and those below it stay
    // behind.
    if (b != d) return d >= b ? 1 : -1;
    // Against the drop row itself the direction counts. Row 1 dropped on row 3 of rows 0 to 4
    // gives 0, 2, 3, 1, 4; row 3 dropped on row 1 gives 0, 3, 1, 2, 4.
    return (context->after || a < d) ? 1 : -1;
  }
  if (bSelected && !aSelected) {
    if (a != d) return d >= a ? -1 : 1;
    return (context->after || d >= b) ? -1 : 1;
  }
  return a - b;
}

bool CGridListCtrlEx::MoveSelectedRows(int nDropRow) {
  // A virtual list keeps no items of its own that could be sorted.
  if (GetStyle() & LVS_OWNERDATA) return false;
  const int selected = static_cast<int>(GetSelectedCount());
  if (selected == 0) return false;
  const int count = GetItemCount();
  if (nDropRow == -1) nDropRow = count;
  if (selected == 1 && IsRowSelected(nDropRow)) return false;
  MoveContext context{std::vector<bool>(static_cast<size_t>(count)), nDropRow, false};
  int firstSelected = -1;
  bool selectedAfterDrop = false;
  for (int nRow = 0; nRow < count; ++nRow) {
    if (!IsRowSelected(nRow)) continue;
    context.selected[static_cast<size_t>(nRow)] = true;
    if (firstSelected < 0) firstSelected = nRow;
    if (nRow > nDropRow) selectedAfterDrop = true;
  }
  // With rows 1 and 4 dropped on 2, the direction rule alone would put 1 below row 2 and 4 above
  // it, yet 1 must stay before 4. That is a cycle no sort can satisfy, so both go below row 2.
  context.after = selected > 1 && firstSelected < nDropRow && selectedAfterDrop;
  CWaitCursor wait;
  // SortItemsEx hands MoveFunc item indexes rather than item data, which is what context.selected
  // is indexed by. The sort finishes before the call returns, so a context on the stack is enough.
  SortItemsEx(&CGridListCtrlEx::MoveFunc, reinterpret_cast<DWORD_PTR>(&context));
  return true;
}
