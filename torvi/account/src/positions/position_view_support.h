// The release of a position list's grid mode behind its GRID work.
#ifndef ACCOUNT_SRC_POSITIONS_POSITION_VIEW_SUPPORT_H_
#define ACCOUNT_SRC_POSITIONS_POSITION_VIEW_SUPPORT_H_

#include <utility>

#include <boost/make_shared.hpp>
#include <boost/shared_ptr.hpp>

#include "torvi_core/taskmanage.h"
#include "ui/grid/tasks/grid_base_work_task.h"
#include "ui/widget_module.h"

namespace account {

// The list's queued GRID work is withdrawn; a task the GRID thread is running may still reach
// the mode, so the mode, unbound from the list that goes, is freed on the GRID thread after it.
template <class Mode>
void ReleaseGridModeBehindGridWork(void* list, boost::shared_ptr<Mode> mode) {
  WidgetModule::GetGridListTaskManageInstance()->RemoveTask(list);
  mode->SetAsynGridListPtr(nullptr);
  WidgetModule::GetGridListTaskManageInstance()->AddTaskInPack(
      boost::make_shared<CHPGridListBaseWorkTask>(nullptr, [mode = std::move(mode)]() mutable { mode.reset(); }));
}

}  // namespace account

#endif  // ACCOUNT_SRC_POSITIONS_POSITION_VIEW_SUPPORT_H_
