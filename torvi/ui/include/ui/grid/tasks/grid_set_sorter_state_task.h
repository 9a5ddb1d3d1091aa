// CAsynGridSetSorterStateTask: sorts a multipurpose grid's rows by the sort levels the grid
// had when the task was made (column, ascending; most significant first).

#ifndef TORVI_UI_INCLUDE_UI_GRID_TASKS_GRID_SET_SORTER_STATE_TASK_H_
#define TORVI_UI_INCLUDE_UI_GRID_TASKS_GRID_SET_SORTER_STATE_TASK_H_

#include <utility>
#include <vector>

#include "ui/grid/tasks/grid_list_parent_task.h"

class CAsynGridSetSorterStateTask : public CHPGridListParentTask {
 public:
  // Copies the grid's sort levels.
  explicit CAsynGridSetSorterStateTask(CMultipurposeGridListCtrl* grid);

  const std::vector<std::pair<int, bool>>& GetSortLevels() const { return m_SortLevels; }
  void Run() override;

 private:
  std::vector<std::pair<int, bool>> m_SortLevels;
};

#endif  // TORVI_UI_INCLUDE_UI_GRID_TASKS_GRID_SET_SORTER_STATE_TASK_H_
