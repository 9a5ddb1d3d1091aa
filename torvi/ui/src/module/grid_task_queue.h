// The GRID queue: the one task queue of WidgetModule's grids, on process thread 2. Besides
// running tasks in order, it refuses every task of an owner that SafeCloseGridList closed,
// so that work queued for a grid while its close was on its way never reaches it.

#ifndef TORVI_UI_SRC_MODULE_GRID_TASK_QUEUE_H_
#define TORVI_UI_SRC_MODULE_GRID_TASK_QUEUE_H_

#include <set>
#include <vector>

#include "base/lock.h"
#include "torvi_core/taskmanage.h"

namespace widget_module {

class GridTaskQueue : public CTaskManage {
 public:
  GridTaskQueue();

  int DoTask(boost::shared_ptr<CTask> task) const override;

  // From now on no task of these owners runs.
  void MarkOwnersClosed(const std::vector<void*>& owners);
  // A new grid took the address of a closed one: its tasks run again.
  void ForgetClosedOwner(void* owner);

 private:
  mutable base::Lock closed_lock_;
  std::set<void*> closed_owners_;
};

GridTaskQueue& TheGridTaskQueue();

}  // namespace widget_module

#endif  // TORVI_UI_SRC_MODULE_GRID_TASK_QUEUE_H_
