// One report task as the task replies carry it, and as WM_TASK_ADDED hands it to the
// generator pane (lParam; it lives only during the call, its first member the name).

#ifndef TORVI_REPORT_DESK_INCLUDE_REPORT_DESK_REPORT_TASK_DATA_H_
#define TORVI_REPORT_DESK_INCLUDE_REPORT_DESK_REPORT_TASK_DATA_H_

#include "mfc/c_string.h"

struct TaskData {
  CString TaskName;
  int TaskID = 0;
  // Hour × 100 + minute.
  int TaskDateTime = 0;
};

#endif  // TORVI_REPORT_DESK_INCLUDE_REPORT_DESK_REPORT_TASK_DATA_H_
