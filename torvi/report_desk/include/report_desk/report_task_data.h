// One report task as the task lists and WM_TASK_ADDED carry it: its ID and name.
#ifndef REPORT_DESK_REPORT_TASK_DATA_H_
#define REPORT_DESK_REPORT_TASK_DATA_H_

#include "mfc/c_string.h"

namespace report_desk {

struct TaskData {
  int TaskID = 0;
  CString TaskName;
};

}  // namespace report_desk

#endif  // REPORT_DESK_REPORT_TASK_DATA_H_
