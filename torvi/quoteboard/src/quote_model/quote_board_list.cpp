/*
 * Shows the quote rows, moves them within their group and writes cell texts that may come from
 * other threads. Texts are queued under a mutex and written by the window's own thread when it
 * handles the flush message, so the control is changed in one place. During a WriteCellsAfter pass
 * other threads only add to the queue, and the end of the pass writes it in one go. Moves and
 * drops within the list end in the reorder callback, which then finds the rows in their final
 * order.
 */
#include "quoteboard/quote_board_list.h"

#include "base/logging.h"
#include "quoteboard/quote_board_item.h"
#include "win32/thread.h"
#include "win32/window.h"

namespace {

// Posted (or sent, by a thread that waits) to the grid to write the queued cells.
constexpr UINT kFlushCellTexts = WM_APP + 0x1C5A;

}  // namespace

IMPLEMENT_DYNAMIC(CGetTargetList, CGridTorviList)

void CGetTargetList::OnCreateStyle() {
  CGridTorviList::OnCreateStyle();
  RegisterDropTarget();
}

bool CGetTargetList::OnDropExternal(COleDataObject*, DROPEFFECT, CPoint) {
  CWnd* parent = GetParent();
  if (parent == nullptr) return false;
  // The drop is left to the parent, which gets no details of it; a nonzero answer means it was
  // taken.
  return parent->SendMessage(WM_QUOTE_DROP_SYMBOL, 0, 0) != 0;
}

IMPLEMENT_DYNAMIC(CQuoteBoardList, CGetTargetList)

BEGIN_MESSAGE_MAP(CQuoteBoardList, CGetTargetList)
  ON_WM_SETFOCUS()
  ON_MESSAGE(kFlushCellTexts, &CQuoteBoardList::OnFlushCellTexts)
END_MESSAGE_MAP()

CQuoteBoardList::CQuoteBoardList() = default;

CQuoteBoardList::~CQuoteBoardList() = default;

void CQuoteBoardList::RunReorder() {
  DCHECK(m_fnReorder) << "the list pane sets the reorder callback before the list is used";
  if (m_fnReorder) m_fnReorder();
}

void CQuoteBoardList::GetGroupRange(int row, int& first, int& end) {
  const int count = GetItemCount();
  const int group = GetRowGroupId(row);
  // The range is half open and relies on rows of a group being adjacent. With groups 1,1,2,2,2 and
  // row 3, first becomes 2 and end 5.
  first = row;
  while (first > 0 && GetRowGroupId(first - 1) == group) --first;
  end = row + 1;
  while (end < count && GetRowGroupId(end) == group) ++end;
}

void CQuoteBoardList::MoveDown(int row) {
  if (row < 0 || row >= GetItemCount() - 1) return;
  if (GetRowGroupId(row + 1) != GetRowGroupId(row)) return;
  Move(row, row + 1);
}

void CQuoteBoardList::MoveUp(int row) {
  if (row <= 0 || row >= GetItemCount()) return;
  if (GetRowGroupId(row - 1) != GetRowGroupId(row)) return;
  Move(row, row - 1);
}

// The target must be a neighbour in the same group, as MoveUp and MoveDown ensure. The group range
// read before the move then still covers the same rows afterwards.
void CQuoteBoardList::Move(int row, int target) {
  SetRedraw(FALSE);
  const int group = GetRowGroupId(row);
  const bool grouped = group != -2;
  int first = 0;
  int end = 0;
  CString header;
  if (grouped) {
    GetGroupRange(row, first, end);
    header = GetGroupHeader(group);
  }
  const DWORD_PTR data = GetItemData(row);
  // The item pointer is taken off the old row before the delete, so code that runs on deletion
  // finds none; the new row gets it back.
  SetItemData(row, 0);
  const int columns = GetHeaderCtrl() ? GetHeaderCtrl()->GetItemCount() : 1;
  std::vector<CString> texts;
  for (int column = 0; column < columns; ++column) texts.push_back(GetItemText(row, column));
  DeleteItem(row);
  // Moving row 3 to 4: after the delete the old row 4 is row 3, so inserting at 4 puts the moved
  // row just behind it.
  InsertItem(target, texts.empty() ? u"" : texts[0].GetString());
  SetItemData(target, data);
  for (int column = 1; column < columns; ++column) SetItemText(target, column, texts[column]);
  SetFocusRow(target);
  SelectRow(-1, FALSE);
  SelectRow(target, TRUE);
  if (grouped) {
    // The header text was read earlier because the group is removed here and built again under the
    // same id. The rows from first to end - 1 then get that id, the moved row included.
    RemoveGroup(group);
    InsertGroupHeader(GetGroupCount(), group, header);
    for (int at = first; at < end; ++at) SetRowGroupId(at, group);
  }
  SetRedraw(TRUE);
  Invalidate(TRUE);
  RunReorder();
}

bool CQuoteBoardList::OnDropSelf(COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point) {
  const bool moved = CGetTargetList::OnDropSelf(pDataObject, dropEffect, point);
  RunReorder();
  return moved;
}

void CQuoteBoardList::OnSetFocus(CWnd* pOldWnd) {
  CGetTargetList::OnSetFocus(pOldWnd);
  Invalidate(TRUE);
}

int CQuoteBoardList::FindRowOf(const CQuoteBoardItem* item) {
  if (item == nullptr) return -1;
  // A row past the end has no data, so the hint needs no count: each cell of a pass asks.
  const int hint = item->GetListIndex();
  // The stored index is only a hint and goes stale when rows move, so it counts only if that row
  // still holds this item; otherwise the rows are searched.
  if (hint >= 0 && GetItemData(hint) == reinterpret_cast<DWORD_PTR>(item)) return hint;
  const int count = GetItemCount();
  for (int row = 0; row < count; ++row) {
    if (GetItemData(row) == reinterpret_cast<DWORD_PTR>(item)) return row;
  }
  return -1;
}

void CQuoteBoardList::WriteCells(const std::vector<PendingCell>& cells) {
  // A row's cells come one after another: its place is looked up once for them. The list
  // takes them all in one message, which invalidates each row once: a pass writes thousands,
  // and a message each cost many times the copy of its text.
  std::vector<LVCELLTEXTW> texts;
  texts.reserve(cells.size());
  const CQuoteBoardItem* item = nullptr;
  int row = -1;
  for (const PendingCell& cell : cells) {
    if (cell.row.get() != item) {
      item = cell.row.get();
      row = FindRowOf(item);
    }
    // The entries point into the strings held by cells, which must therefore outlive the
    // SetItemTexts call. Cells of a row that is no longer listed are dropped.
    if (row >= 0) texts.push_back({row, cell.column, cell.text.GetString()});
  }
  if (texts.empty()) return;
  m_nWrittenCells += SetItemTexts(texts.data(), static_cast<int>(texts.size()));
}

void CQuoteBoardList::QueueCellText(const Row& row, int column, const CString& text) {
  const HWND window = GetSafeHwnd();
  if (window == nullptr || !row) return;
  const bool own_thread = GetWindowThreadProcessId(window, nullptr) == GetCurrentThreadId();
  bool post = false;
  {
    std::lock_guard<std::mutex> hold(m_PendingLock);
    m_vecPending.push_back({row, column, text});
    // One posted message covers whatever is queued until it is handled, so 500 cells from a worker
    // cost one post. While a pass runs nothing is posted, since its end flushes the queue.
    if (!own_thread && !m_bFlushPosted && m_nPassesRunning == 0) post = m_bFlushPosted = true;
  }
  if (own_thread) {
    // Runs after the mutex is released, because the handler takes it again and std::mutex cannot
    // be entered twice by one thread.
    OnFlushCellTexts(0, 0);
  } else if (post) {
    ::PostMessageW(window, kFlushCellTexts, 0, 0);
  }
}

// Waits until the window's thread has written the queue, so the caller must hold no lock which
// that thread may be waiting for.
void CQuoteBoardList::FlushCellTexts() {
  const HWND window = GetSafeHwnd();
  if (window == nullptr) return;
  ::SendMessageW(window, kFlushCellTexts, 0, 0);
}

void CQuoteBoardList::WriteCellsAfter(const boost::function<void()>& pass) {
  {
    std::lock_guard<std::mutex> hold(m_PendingLock);
    // A count and not a flag, so that passes may overlap or nest.
    ++m_nPassesRunning;
  }
  // Also when the pass fails, so that no cell waits for a pass that has ended.
  struct EndOfPass {
    CQuoteBoardList* list;
    ~EndOfPass() {
      {
        // The mutex is released before the flush; otherwise the window's thread would wait for it
        // while this thread waits for the window.
        std::lock_guard<std::mutex> hold(list->m_PendingLock);
        --list->m_nPassesRunning;
      }
      list->FlushCellTexts();
    }
  } end{this};
  pass();
}

LRESULT CQuoteBoardList::OnFlushCellTexts(WPARAM, LPARAM) {
  std::vector<PendingCell> cells;
  {
    std::lock_guard<std::mutex> hold(m_PendingLock);
    // The queue is taken out under the mutex and written without it, so other threads can go on
    // queueing. Clearing the posted flag in the same hold makes the next cell post a new message.
    cells.swap(m_vecPending);
    m_bFlushPosted = false;
  }
  WriteCells(cells);
  return 0;
}

void CQuoteBoardListCtrlRowCommand::Execute(CGridListCtrlEx&, int row) {
  DCHECK(m_fnRow) << "the list pane binds its remove-row operation before the button shows";
  if (m_fnRow) m_fnRow(row);
}
