// CHPGridListFilterChangeTask: changes one column's filter where the grid's strategy runs
// it (the GRID thread) and refilters the column. The change answers false, and nothing is
// refiltered, when the column's filter is not of the kind it expects.
#pragma once

#include <boost/function.hpp>

#include "ui/grid/tasks/grid_list_parent_task.h"

class CGridFilter;

class CHPGridListFilterChangeTask : public CAsynGridColumnParentTask {
 public:
  explicit CHPGridListFilterChangeTask(boost::function<bool(CGridFilter&)> change)
      : m_Change(change) {}

  void Run() override;

 private:
  boost::function<bool(CGridFilter&)> m_Change;
};
