// The tasks of a column's type filter (CGridTypeFilter): fetch its value list for the
// popup, change one entry's check, change every entry's check. Each takes the column's
// filter from the grid where its strategy runs it and does nothing when the column's filter
// is of another kind.

#ifndef TORVI_UI_INCLUDE_UI_GRID_TASKS_GRID_TYPE_FILTER_TASKS_H_
#define TORVI_UI_INCLUDE_UI_GRID_TASKS_GRID_TYPE_FILTER_TASKS_H_

#include <utility>
#include <vector>

#include <boost/function.hpp>

#include "mfc/c_string.h"
#include "ui/grid/tasks/grid_list_parent_task.h"

using GridTypeList = std::vector<std::pair<CString, int>>;

// Sets the entry's check and refilters the column. An index outside the list ends the task
// with std::out_of_range, which the queue catches.
class CHPGridListTypeFilterChangeTask : public CAsynGridColumnParentTask {
 public:
  void SetTypeIndex(int nIndex) { m_nIndex = nIndex; }
  void SetCheck(int nCheck) { m_nCheck = nCheck; }
  void Run() override;

 private:
  int m_nIndex = -1;
  int m_nCheck = 1;
};

// Sets every entry's check and refilters the column once.
class CHPGridListTypeFilterChangeChangeAllTask : public CAsynGridColumnParentTask {
 public:
  void SetCheck(int nCheck) { m_nCheck = nCheck; }
  void Run() override;

 private:
  int m_nCheck = 1;
};

// Copies the value list and runs the callback with its copy on the UI thread (the GRID
// thread waiting). Nothing is sent without a callback.
class CHPGridListTypeFilerGetTypeListTask : public CAsynGridColumnParentTask {
 public:
  void SetCallback(boost::function<void(GridTypeList)> callback) { m_Callback = callback; }
  void Run() override;

 private:
  boost::function<void(GridTypeList)> m_Callback;
};

#endif  // TORVI_UI_INCLUDE_UI_GRID_TASKS_GRID_TYPE_FILTER_TASKS_H_
