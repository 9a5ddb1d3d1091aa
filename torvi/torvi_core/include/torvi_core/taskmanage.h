// Task queues: an ordered list of tasks that run one at a time on one process thread.
//
// Any thread may add a task at the back (AddTaskInPack) or the front (AddTaskInFront);
// each add posts a run to the queue's thread, and a run takes whatever task is at the head
// when it executes. A run that never executes (its post failed because the thread had no
// loop, or the thread stopped with the run still queued) is counted, and the next add
// posts a run for each of those besides its own, so that no task is left behind without
// one once the thread runs again. RemoveTask withdraws an owner's queued tasks before they
// run, which is how a closing pane makes sure none of its queued work outlives it.
//
// A posted run holds a plain pointer to its queue: the queue must outlive every run posted
// for it, so its owner destroys it only after the queue's thread has stopped. Dropped
// tasks are released after the queue's lock is let go, so a task's destructor may take
// other locks freely; IsOwner is still asked with the lock held and must not call the same
// queue.

#ifndef TORVI_TORVI_CORE_INCLUDE_TORVI_CORE_TASKMANAGE_H_
#define TORVI_TORVI_CORE_INCLUDE_TORVI_CORE_TASKMANAGE_H_

#include <atomic>
#include <list>

#include <boost/shared_ptr.hpp>

#include "base/lock.h"
#include "torvi_core/torvi_process_thread.h"
#include "torviapi/ctask.h"

class ITaskManage {
 public:
  virtual void AddTaskInPack(boost::shared_ptr<CTask> task) = 0;
  virtual void AddTaskInFront(boost::shared_ptr<CTask> task) = 0;
  // Drops every queued task whose IsOwner(owner) is true; the others keep their order.
  virtual void RemoveTask(void* owner) = 0;
  virtual void ClearAllTask() = 0;
  virtual ~ITaskManage() = default;
};

class CTaskManage : public ITaskManage {
 public:
  // An empty queue whose tasks run on thread `id`.
  explicit CTaskManage(TorviProcessThread::ID id);
  CTaskManage(const CTaskManage&) = delete;
  CTaskManage& operator=(const CTaskManage&) = delete;
  // Drops the queued tasks. Runs already posted are not withdrawn (see above).
  ~CTaskManage() override;

  // When the post fails (the thread has no loop), the task stays queued and is taken by
  // the runs the next add posts.
  void AddTaskInPack(boost::shared_ptr<CTask> task) override;
  void AddTaskInFront(boost::shared_ptr<CTask> task) override;
  void RemoveTask(void* owner) override;
  void ClearAllTask() override;

  // Asked on the queue's thread just before `task` would run; the task runs only when the
  // result is non-zero, and is released either way. Runs every task unless overridden.
  virtual int DoTask(boost::shared_ptr<CTask> task) const;

  // One run of the queue: takes the head task, if any, and runs it. Only the posted runs
  // call it, on the queue's thread. What DoTask or the task throws is caught and dropped.
  void InvokeTask();

  // Let a run be bound to the queue with base::Bind; the queue's lifetime is its owner's
  // business, not counted.
  void AddRef() const {}
  void Release() const {}

 private:
  class PostedRun;
  static void RunPosted(PostedRun* run);
  void PostRun(const tracked_objects::Location& location);

  base::Lock lock_;
  std::list<boost::shared_ptr<CTask>> tasks_;
  // Runs posted or attempted that will never execute. Counted without the lock, since a
  // stopping loop drops its runs while an add may hold the lock and post.
  std::atomic<int> lost_runs_{0};
  const TorviProcessThread::ID thread_id_;
};

#endif  // TORVI_TORVI_CORE_INCLUDE_TORVI_CORE_TASKMANAGE_H_
