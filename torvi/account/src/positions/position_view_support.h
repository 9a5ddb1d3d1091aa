// What the position lists share: the release of a grid mode behind its GRID work, and the
// column profiles.

#ifndef TORVI_ACCOUNT_SRC_POSITIONS_POSITION_VIEW_SUPPORT_H_
#define TORVI_ACCOUNT_SRC_POSITIONS_POSITION_VIEW_SUPPORT_H_

#include <utility>

#include <boost/make_shared.hpp>
#include <boost/shared_ptr.hpp>

#include "torvi_core/taskmanage.h"
#include "ui/grid/grid_column_manager_profile.h"
#include "ui/grid/grid_list_ctrl_ex.h"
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

// The list's column profiles under `name`: "Default" and "Special".
inline void SetupDefaultAndSpecialProfiles(CGridListCtrlEx& list, const CString& name) {
  auto* profile = new CGridColumnManagerProfile(name);
  profile->AddColumnProfile(CString(u"Default"));
  profile->AddColumnProfile(CString(u"Special"));
  list.SetupColumnConfig(profile);
}

}  // namespace account

#endif  // TORVI_ACCOUNT_SRC_POSITIONS_POSITION_VIEW_SUPPORT_H_
