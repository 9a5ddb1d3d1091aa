// CHPGridListBaseWorkTask: a piece of work on a grid's rows (new data, an added row, an
// updated value) that runs in order with the grid's other tasks and is withdrawn with them
// when the grid closes. An empty function does nothing.

#ifndef TORVI_UI_INCLUDE_UI_GRID_TASKS_GRID_BASE_WORK_TASK_H_
#define TORVI_UI_INCLUDE_UI_GRID_TASKS_GRID_BASE_WORK_TASK_H_

#include <boost/function.hpp>

#include "ui/grid/tasks/grid_list_parent_task.h"

class CHPGridListBaseWorkTask : public CHPGridListParentTask {
 public:
  CHPGridListBaseWorkTask(CMultipurposeGridListCtrl* grid, boost::function<void()> work);

  void Run() override;

 private:
  boost::function<void()> m_Work;
};

#endif  // TORVI_UI_INCLUDE_UI_GRID_TASKS_GRID_BASE_WORK_TASK_H_
