/*
 * Turns requests about a grid column's type filter into task objects and hands each to the grid's
 * ProcessTask. The three creators share one helper that makes the task and sets its grid and
 * column; each then adds its own arguments before handing the task over. A null grid means that
 * nothing is created.
 */
#include "ui/grid/type_filter_task_creator.h"

#include <boost/make_shared.hpp>

#include "ui/grid/multipurpose_grid_list_ctrl.h"

namespace {

// Works for a task type that has SetGridPtr and SetGridColumn. The raw grid pointer does not by
// itself keep the grid alive.
template <typename Task>
boost::shared_ptr<Task> MakeColumnTask(CMultipurposeGridListCtrl* grid, int nCol) {
  auto task = boost::make_shared<Task>();
  task->SetGridPtr(grid);
  task->SetGridColumn(nCol);
  return task;
}

}  // namespace

void CTypeFilterTaskCreator::CreateGetTypeListTask(CMultipurposeGridListCtrl* grid, int nCol,
                                                   boost::function<void(GridTypeList)> onList) {
  if (grid == nullptr) return;
  auto task = MakeColumnTask<CHPGridListTypeFilerGetTypeListTask>(grid, nCol);
  task->SetCallback(onList);
  grid->ProcessTask(task);
}

void CTypeFilterTaskCreator::CreateTypeChangeTask(CMultipurposeGridListCtrl* grid, int nCol, int nIndex, int nCheck) {
  if (grid == nullptr) return;
  auto task = MakeColumnTask<CHPGridListTypeFilterChangeTask>(grid, nCol);
  task->SetTypeIndex(nIndex);
  task->SetCheck(nCheck);
  grid->ProcessTask(task);
}

void CTypeFilterTaskCreator::CreateTypeChangeAllTask(CMultipurposeGridListCtrl* grid, int nCol, int nCheck) {
  if (grid == nullptr) return;
  auto task = MakeColumnTask<CHPGridListTypeFilterChangeChangeAllTask>(grid, nCol);
  task->SetCheck(nCheck);
  grid->ProcessTask(task);
}
