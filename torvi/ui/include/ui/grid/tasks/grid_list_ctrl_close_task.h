// CAsynGridListCtrlCloseTask: the GRID side of WidgetModule::SafeCloseGridList. It drops
// the owners' queued tasks, in the order given, then runs the closing function on the UI
// thread. It belongs to nobody, so no owner's removal drops it.

#ifndef TORVI_UI_INCLUDE_UI_GRID_TASKS_GRID_LIST_CTRL_CLOSE_TASK_H_
#define TORVI_UI_INCLUDE_UI_GRID_TASKS_GRID_LIST_CTRL_CLOSE_TASK_H_

#include <vector>

#include <boost/function.hpp>

#include "torviapi/ctask.h"

class CAsynGridListCtrlCloseTask : public CTask {
 public:
  CAsynGridListCtrlCloseTask(std::vector<void*> owners, boost::function<void()> closing);

  void Run() override;

 private:
  std::vector<void*> m_Owners;
  boost::function<void()> m_Closing;
};

#endif  // TORVI_UI_INCLUDE_UI_GRID_TASKS_GRID_LIST_CTRL_CLOSE_TASK_H_
