// The bases of the grid tasks: work on a multipurpose grid's mode that its processing
// strategy runs on the GRID thread or in place. The grid is the task's owner, so closing the
// grid (WidgetModule::SafeCloseGridList) withdraws its queued tasks. Pane libraries derive
// their column tasks from CAsynGridColumnParentTask: construct, SetGridPtr, SetGridColumn,
// and hand the task to the grid's ProcessTask.

#ifndef TORVI_UI_INCLUDE_UI_GRID_TASKS_GRID_LIST_PARENT_TASK_H_
#define TORVI_UI_INCLUDE_UI_GRID_TASKS_GRID_LIST_PARENT_TASK_H_

#include "torviapi/ctask.h"

class CMultipurposeGridListCtrl;

class CHPGridListParentTask : public CTask {
 public:
  CHPGridListParentTask() = default;
  CHPGridListParentTask(const CHPGridListParentTask& other) : CTask(), m_pGrid(other.m_pGrid) {}
  CHPGridListParentTask& operator=(const CHPGridListParentTask& other) {
    m_pGrid = other.m_pGrid;
    return *this;
  }

  void SetGridPtr(CMultipurposeGridListCtrl* grid) { m_pGrid = grid; }
  CMultipurposeGridListCtrl* GetGridPtr() const { return m_pGrid; }
  // The task belongs to its grid.
  bool IsOwner(void* owner) const override { return owner != nullptr && owner == m_pGrid; }

 protected:
  CMultipurposeGridListCtrl* m_pGrid = nullptr;
};

class CAsynGridColumnParentTask : public CHPGridListParentTask {
 public:
  CAsynGridColumnParentTask() = default;
  CAsynGridColumnParentTask(const CAsynGridColumnParentTask&) = default;
  CAsynGridColumnParentTask& operator=(const CAsynGridColumnParentTask&) = default;

  void SetGridColumn(int nCol) { m_nCol = nCol; }
  int GetGridColumn() const { return m_nCol; }

 protected:
  int m_nCol = -1;
};

#endif  // TORVI_UI_INCLUDE_UI_GRID_TASKS_GRID_LIST_PARENT_TASK_H_
