// CGridParentMode: what a multipurpose grid delegates to. The mode keeps the pane's rows,
// one sorter and one filter per column (in column-index order, added as the grid inserts
// its columns), filters and sorts the rows and hands the visible ones to the grid; the
// grid's operations of the same names forward here. Where the work runs is the processing
// strategy's choice, which the mode owns.
//
// Threads: with the asynchronous strategy the rows, filters and sort levels change only on
// the GRID thread, one task at a time; GetCellText and OnItemSelectionChanged come from
// the UI thread and must read only the rows last handed to the window.
//
// A subclass (the generic row-container mode of the pane libraries) implements the pure
// operations and reaches its grid and strategy through GetGridPtr and GetProcessStrategy.
// The pane deletes the mode after the grid's tasks were removed (SafeCloseGridList).
//
// Deleting a mode retires its strategy (no work of the mode runs from then on, and a task of
// it that is running is waited for) before any destructor of the mode runs, so that no task
// reads a subclass's members while they go, whether or not the grid was closed. A mode held
// by value is retired only by CGridMode's destructor, after its subclasses' members went: it
// takes the synchronous strategy, or has no work that reads them.

#ifndef TORVI_UI_INCLUDE_UI_GRID_GRID_PARENT_MODE_H_
#define TORVI_UI_INCLUDE_UI_GRID_GRID_PARENT_MODE_H_

#include <memory>
#include <new>
#include <utility>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "mfc/c_string.h"
#include "ui/grid/grid_task_process_strategy.h"

class CGridSorter;
class CGridFilter;

class CGridParentMode {
 public:
  // Takes ownership of the strategy.
  explicit CGridParentMode(CGridTaskProcessStrategy* pStrategy);
  CGridParentMode(const CGridParentMode&) = delete;
  CGridParentMode& operator=(const CGridParentMode&) = delete;
  virtual ~CGridParentMode();
  // Retires the strategy, then destroys and frees the mode (see the header comment). On the
  // UI thread, as every deletion of a mode.
  static void operator delete(CGridParentMode* mode, std::destroying_delete_t);

  // The number of rows the grid shows.
  virtual int GetItemCount() = 0;
  // Runs a grid task where the strategy puts it.
  virtual void ProcessTask(boost::shared_ptr<CTask> task);
  virtual void AddSorter(boost::shared_ptr<CGridSorter> sorter) = 0;
  virtual void AddFilter(boost::shared_ptr<CGridFilter> filter) = 0;
  // The column's filter, its value list filled on first use.
  virtual boost::shared_ptr<CGridFilter> GetFilter(int nCol) = 0;
  virtual int GetSorterCount() = 0;
  // Sorts by the levels (column, ascending), most significant first, and shows the result.
  virtual void DoSortColumn(const std::vector<std::pair<int, bool>>& levels) = 0;
  // Re-applies the column's filter and shows the result.
  virtual void DoFilterColumn(int nCol) = 0;
  virtual void DoClearSorter() = 0;
  virtual CString GetCellText(int nRow, int nCol) = 0;
  // The user's selection, as shown row indices in ascending order.
  virtual void OnItemSelectionChanged(std::vector<int> rows) = 0;
  // Whether the mode restores the selection after a refresh.
  virtual bool IsEnableCustomSelect() const = 0;
  // The texts of one column over all rows, hidden ones included.
  virtual void GetColumnStringList(int nCol, std::vector<CString>& texts) const;

  // Stores the grid in the mode and in its strategy; the grid's SetMode calls it.
  void SetAsynGridListPtr(CMultipurposeGridListCtrl* grid);

 protected:
  CMultipurposeGridListCtrl* GetGridPtr() const { return m_pGrid; }
  CGridTaskProcessStrategy& GetProcessStrategy() const { return *m_pStrategy; }

 private:
  CMultipurposeGridListCtrl* m_pGrid = nullptr;
  std::unique_ptr<CGridTaskProcessStrategy> m_pStrategy;
};

#endif  // TORVI_UI_INCLUDE_UI_GRID_GRID_PARENT_MODE_H_
