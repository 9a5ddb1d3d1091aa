/*
 * Decides for each task whether it may run, by checking it against a set of closed owners. The set
 * is read and changed under one lock, so owners can be marked or forgotten on other threads.
 */
#include "module/grid_task_queue.h"

#include "torvi_core/torvi_process_thread.h"

namespace widget_module {

GridTaskQueue::GridTaskQueue() : CTaskManage(TorviProcessThread::GRID) {}

int GridTaskQueue::DoTask(boost::shared_ptr<CTask> task) const {
  base::AutoLock guard(closed_lock_);
  for (void* owner : closed_owners_) {
    // One closed owner is enough to refuse the task: 0 refuses, 1 lets it run.
    if (task->IsOwner(owner)) return 0;
  }
  return 1;
}

void GridTaskQueue::MarkOwnersClosed(const std::vector<void*>& owners) {
  base::AutoLock guard(closed_lock_);
  for (void* owner : owners) {
    if (owner != nullptr) closed_owners_.insert(owner);
  }
}

void GridTaskQueue::ForgetClosedOwner(void* owner) {
  base::AutoLock guard(closed_lock_);
  closed_owners_.erase(owner);
}

GridTaskQueue& TheGridTaskQueue() {
  // Made on first use by any thread; lives until the process ends.
  static GridTaskQueue queue;
  return queue;
}

}  // namespace widget_module
