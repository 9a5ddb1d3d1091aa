// The quote grid of a tab and its row command.
//
//   CGetTargetList   a keyed trading grid that is an OLE drop target and tells its parent of
//                    a drop from another window (message 40025, both parameters 0; the
//                    parent reads the dropped symbols itself)
//   CQuoteBoardList  the quote grid: moves a row up or down inside its list-view group,
//                    reports every reordering, and writes the cells the tab's rows send
//   CQuoteBoardListCtrlRowCommand  the command of the grid's row button: calls back with
//                    the row index
//
// Each grid row carries its CQuoteBoardItem as item data. Cell texts arrive by row from any
// thread (QueueCellText) and are written on the grid's thread, at the row's current place:
// a text for a row that is no longer in the grid is dropped, so no price lands in another
// symbol's row. FlushCellTexts from another thread waits until the grid's thread has
// written what is queued. The rest is UI thread. An empty reorder or row callback is a
// programming error: skipped (and DCHECKed).

#ifndef TORVI_QUOTEBOARD_INCLUDE_QUOTEBOARD_QUOTE_BOARD_LIST_H_
#define TORVI_QUOTEBOARD_INCLUDE_QUOTEBOARD_QUOTE_BOARD_LIST_H_

#include <mutex>
#include <vector>

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

#include "mfc/c_string.h"
#include "ui/grid/grid_torvi_list.h"
#include "ui/grid/traits/grid_column_trait_multi_button.h"

class CQuoteBoardItem;

// Sent to the parent of a quote grid when something from another window is dropped on it.
inline constexpr UINT WM_QUOTE_DROP_SYMBOL = 40025;

class CGetTargetList : public CGridTorviList {
  DECLARE_DYNAMIC(CGetTargetList)

 public:
  CGetTargetList() = default;

 protected:
  void OnCreateStyle() override;
  bool OnDropExternal(COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point) override;
};

class CQuoteBoardList : public CGetTargetList {
  DECLARE_DYNAMIC(CQuoteBoardList)

 public:
  using ReorderCallback = boost::function<void()>;
  using Row = boost::shared_ptr<CQuoteBoardItem>;

  CQuoteBoardList();
  ~CQuoteBoardList() override;

  void SetReorderCallback(ReorderCallback callback) { m_fnReorder = callback; }
  // Each moves the row one place inside its group; nothing at either end or across a group
  // boundary.
  void MoveUp(int row);
  void MoveDown(int row);
  // The first row of the row's group and the row after its last.
  void GetGroupRange(int row, int& first, int& end);

  // The grid row that carries `item` as its item data, or -1.
  int FindRowOf(const CQuoteBoardItem* item);
  // Any thread: the cell text of a tab row. On the grid's thread it is written at once.
  void QueueCellText(const Row& row, int column, const CString& text);
  // Any thread: writes what is queued, on the grid's thread; from another thread it waits
  // for that. Nothing without a window.
  void FlushCellTexts();
  // Another thread: runs `pass`, whose cells (and any other thread's meanwhile) are written
  // together when it ends, as FlushCellTexts writes them: a pass over a shown tab repaints
  // its rows once, not once for each part the grid's thread happened to take.
  void WriteCellsAfter(const boost::function<void()>& pass);
  // The cell texts written so far; for benchmarks and tests.
  long long GetWrittenCellCount() const { return m_nWrittenCells; }

 protected:
  bool OnDropSelf(COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point) override;
  void OnSetFocus(CWnd* pOldWnd);
  LRESULT OnFlushCellTexts(WPARAM, LPARAM);
  DECLARE_MESSAGE_MAP()

 private:
  struct PendingCell {
    Row row;
    int column;
    CString text;
  };

  void Move(int row, int target);
  void RunReorder();
  void WriteCells(const std::vector<PendingCell>& cells);

  ReorderCallback m_fnReorder;
  std::mutex m_PendingLock;
  std::vector<PendingCell> m_vecPending;
  bool m_bFlushPosted = false;
  int m_nPassesRunning = 0;
  long long m_nWrittenCells = 0;
};

class CQuoteBoardListCtrlRowCommand : public CGridColumnButtonCommand {
 public:
  using RowCallback = boost::function<void(int)>;

  explicit CQuoteBoardListCtrlRowCommand(RowCallback callback) : m_fnRow(callback) {}
  void Execute(CGridListCtrlEx& grid, int row) override;

 private:
  RowCallback m_fnRow;
};

#endif  // TORVI_QUOTEBOARD_INCLUDE_QUOTEBOARD_QUOTE_BOARD_LIST_H_
