/*
 * Waits until a marker task has gone through the grid's task queue and its function has come back
 * to the main thread, with no time limit.
 */
#include "testsupport/grid_settle_for_testing.h"

#include <boost/make_shared.hpp>

#include "torvi_core/taskmanage.h"
#include "ui/grid/tasks/grid_base_work_task.h"
#include "ui/widget_module.h"
#include "win32/message_queue.h"
#include "win32/ui_test_hooks.h"

namespace testsupport {

void SettleGridForTesting() {
  // Captured by reference on another thread, so the function may not return before the marker has
  // set it.
  bool done = false;
  auto marker = boost::make_shared<CHPGridListBaseWorkTask>(
      nullptr, [&done] { WidgetModule::SendFuncToMainThread([&done] { done = true; }); });
  WidgetModule::GetGridListTaskManageInstance()->AddTaskInPack(marker);
  for (;;) {
    win32::PumpUntilIdleForTesting();
    if (done) return;
    MsgWaitForMultipleObjects(0, nullptr, FALSE, INFINITE, QS_ALLINPUT);
  }
}

}  // namespace testsupport
