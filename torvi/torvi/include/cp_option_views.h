// What the client option position pane's two views share: their grid's set-up, headings,
// font and the release of their grid mode. UI thread.
#pragma once

#include <memory>

#include <boost/make_shared.hpp>

#include "torvi_core/taskmanage.h"
#include "ui/grid/modes/grid_mode.h"
#include "ui/grid/multipurpose_grid_list_ctrl.h"
#include "ui/grid/tasks/grid_base_work_task.h"
#include "ui/widget_module.h"

namespace cp_option {

// The mode, the cell margin, the rows' two backgrounds and the hidden label column.
void SetUpList(CMultipurposeGridListCtrl& list, CGridParentMode* mode);
// Columns 1 to `columns` from the "|"-separated language text `text_id`, then fitted.
void LoadHeadings(CMultipurposeGridListCtrl& list, UINT text_id, int columns);
void ApplyFont(CMultipurposeGridListCtrl& list, int size);
// F5, which a view leaves to the pane's accelerators rather than to its dialog keys.
bool IsRefreshKey(const MSG& message);

// The list's queued GRID work is withdrawn, but a task the GRID thread is running may still
// reach the mode: unbound from the list that goes with its view, the mode goes on that
// thread after it (or with the queue, should the queue be cleared first).
template <class T>
void ReleaseGridMode(CMultipurposeGridListCtrl& list, CAsynGridMode<T>*& mode) {
  ITaskManage* grid_queue = WidgetModule::GetGridListTaskManageInstance();
  grid_queue->RemoveTask(&list);
  mode->SetAsynGridListPtr(nullptr);
  if (list.GetSafeHwnd() != nullptr) list.DestroyWindow();
  grid_queue->AddTaskInPack(boost::make_shared<CHPGridListBaseWorkTask>(
      nullptr, [owned = std::shared_ptr<CAsynGridMode<T>>(mode)]() mutable { owned.reset(); }));
  mode = nullptr;
}

}  // namespace cp_option
