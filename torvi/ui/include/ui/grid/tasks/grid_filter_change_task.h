// CHPGridListFilterChangeTask: changes one column's filter where the grid's strategy runs
// it (the GRID thread) and refilters the column. The change answers false, and nothing is
// refiltered, when the column's filter is not of the kind it expects.

#ifndef TORVI_UI_INCLUDE_UI_GRID_TASKS_GRID_FILTER_CHANGE_TASK_H_
#define TORVI_UI_INCLUDE_UI_GRID_TASKS_GRID_FILTER_CHANGE_TASK_H_

#include <boost/function.hpp>

#include "ui/grid/tasks/grid_list_parent_task.h"

class CGridFilter;

class CHPGridListFilterChangeTask : public CAsynGridColumnParentTask {
 public:
  explicit CHPGridListFilterChangeTask(boost::function<bool(CGridFilter&)> change) : m_Change(change) {}

  void Run() override;

 private:
  boost::function<bool(CGridFilter&)> m_Change;
};

#endif  // TORVI_UI_INCLUDE_UI_GRID_TASKS_GRID_FILTER_CHANGE_TASK_H_
