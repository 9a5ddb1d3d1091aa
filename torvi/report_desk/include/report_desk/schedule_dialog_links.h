// What the schedule pane's two small dialogs (the task information and the schedule
// parameters, at the top and the foot of its task report list view) ask of the pane: the
// task tree takes a task's new name or time, the task report list shows a task's reports
// again, and a task report keeps the values it was updated to. The schedule pane's mediator
// gives them; tests give their own. UI thread.

#ifndef TORVI_REPORT_DESK_INCLUDE_REPORT_DESK_SCHEDULE_DIALOG_LINKS_H_
#define TORVI_REPORT_DESK_INCLUDE_REPORT_DESK_SCHEDULE_DIALOG_LINKS_H_

#include "mfc/c_string.h"

class CReportScheduleDialogLinks {
 public:
  virtual ~CReportScheduleDialogLinks() = default;
  // Bit 0 of `flags` renames the task's entry and tree item, bit 1 stores the new time.
  virtual void UpdateTask(int taskID, const CString& name, int taskDateTime, int flags) = 0;
  virtual void LoadTask(int taskID) = 0;
  virtual void UpdateReportParamValues(int reportID, const CString& values) = 0;
};

#endif  // TORVI_REPORT_DESK_INCLUDE_REPORT_DESK_SCHEDULE_DIALOG_LINKS_H_
