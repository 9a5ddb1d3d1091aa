#include "incoming_task_queue.h"

#include <utility>

namespace base::internal {

IncomingTaskQueue::IncomingTaskQueue(MessageLoop* loop) : loop_(loop) {}

IncomingTaskQueue::~IncomingTaskQueue() = default;

bool IncomingTaskQueue::AddToIncomingQueue(const tracked_objects::Location& from_here, const Closure& task,
                                           TimeDelta delay, bool nestable) {
  PendingTask pending_task;
  pending_task.posted_from = from_here;
  pending_task.task = task;
  pending_task.nestable = nestable;
  // The due time is taken at the post, so that "a delay of 5 s" counts from now.
  if (delay > TimeDelta()) pending_task.delayed_run_time = TimeTicks::Now() + delay;

  AutoLock hold(lock_);
  if (!loop_) return false;
  pending_task.sequence_num = next_sequence_num_++;
  if (pending_task.delayed_run_time.is_null()) loop_->pump_->WillQueueImmediateTask();
  bool was_empty = incoming_queue_.empty();
  incoming_queue_.push(std::move(pending_task));
  // A non-empty queue has a wake-up on its way already: the loop takes the whole queue
  // when it wakes. The loop cannot be destroyed while we hold the lock.
  if (was_empty) loop_->ScheduleWork();
  return true;
}

void IncomingTaskQueue::ReloadWorkQueue(std::queue<PendingTask>* work_queue) {
  std::queue<PendingTask> taken;
  {
    AutoLock hold(lock_);
    taken.swap(incoming_queue_);
  }
  if (work_queue->empty()) {
    work_queue->swap(taken);
    return;
  }
  while (!taken.empty()) {
    work_queue->push(std::move(taken.front()));
    taken.pop();
  }
}

void IncomingTaskQueue::WillDestroyCurrentMessageLoop() {
  AutoLock hold(lock_);
  loop_ = nullptr;
}

}  // namespace base::internal
