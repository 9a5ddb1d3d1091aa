// The window of the open report schedule pane, which the generator's panels tell of the tasks
// and task reports they add (posted WM_TASK_ADDED and WM_TASK_REPORT_ADDED); null while the
// pane is closed. The schedule pane sets it when it opens and clears it when it goes.
// UI thread.
#ifndef REPORT_DESK_SCHEDULE_PANE_LINK_H_
#define REPORT_DESK_SCHEDULE_PANE_LINK_H_

#include "win32/types.h"

namespace report_desk {

HWND SchedulePaneWindow();
void SetSchedulePaneWindow(HWND window);

}  // namespace report_desk

#endif  // REPORT_DESK_SCHEDULE_PANE_LINK_H_
