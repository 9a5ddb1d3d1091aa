/*
 * Removes the owners' tasks from the grid queue, then sends the closing function to the main
 * thread; the order keeps the removal ahead of the closing.
 */
#include "ui/grid/tasks/grid_list_ctrl_close_task.h"

#include "torvi_core/taskmanage.h"
#include "ui/widget_module.h"

CAsynGridListCtrlCloseTask::CAsynGridListCtrlCloseTask(std::vector<void*> owners, boost::function<void()> closing)
    : m_Owners(std::move(owners)), m_Closing(std::move(closing)) {}

void CAsynGridListCtrlCloseTask::Run() {
  ITaskManage* queue = WidgetModule::GetGridListTaskManageInstance();
  for (void* owner : m_Owners) queue->RemoveTask(owner);
  WidgetModule::SendFuncToMainThread(m_Closing);
}
