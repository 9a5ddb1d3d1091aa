// CHPGridListDateFilterAfterChangeTask: sets the after bound of a column's date filter
// (CGridDateFilter) to the task's date and refilters the column. For code that narrows a
// date column without its popup; the popups use their task creators instead.

#ifndef TORVI_UI_INCLUDE_UI_GRID_TASKS_GRID_DATE_FILTER_AFTER_CHANGE_TASK_H_
#define TORVI_UI_INCLUDE_UI_GRID_TASKS_GRID_DATE_FILTER_AFTER_CHANGE_TASK_H_

#include "mfc/ole_date_time.h"
#include "ui/grid/tasks/grid_list_parent_task.h"

class CHPGridListDateFilterAfterChangeTask : public CAsynGridColumnParentTask {
 public:
  // 30 December 1899 00:00 until set.
  void SetAfterDateTime(const COleDateTime& date) { m_Date = date; }
  void Run() override;

 private:
  COleDateTime m_Date;
};

#endif  // TORVI_UI_INCLUDE_UI_GRID_TASKS_GRID_DATE_FILTER_AFTER_CHANGE_TASK_H_
