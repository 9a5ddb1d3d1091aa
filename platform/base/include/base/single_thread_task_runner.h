// Posts tasks to one thread (in practice, to one MessageLoop).
//
// A task runner is reference counted and may be held, copied and posted to from any
// thread, also after its loop is gone: posts then return false and the task is destroyed
// without running. Tasks posted through one runner keep the order rules of its loop
// (base/message_loop.h).

#ifndef PLATFORM_BASE_INCLUDE_BASE_SINGLE_THREAD_TASK_RUNNER_H_
#define PLATFORM_BASE_INCLUDE_BASE_SINGLE_THREAD_TASK_RUNNER_H_

#include "base/callback.h"
#include "base/location.h"
#include "base/ref_counted.h"
#include "base/time.h"

namespace base {

class SingleThreadTaskRunner : public RefCountedThreadSafe<SingleThreadTaskRunner> {
 public:
  // True when the task was queued: not a promise that it will run (the loop may end first).
  bool PostTask(const tracked_objects::Location& from_here, const Closure& task) {
    return PostDelayedTask(from_here, task, TimeDelta());
  }
  virtual bool PostDelayedTask(const tracked_objects::Location& from_here, const Closure& task, TimeDelta delay) = 0;
  bool PostNonNestableTask(const tracked_objects::Location& from_here, const Closure& task) {
    return PostNonNestableDelayedTask(from_here, task, TimeDelta());
  }
  virtual bool PostNonNestableDelayedTask(const tracked_objects::Location& from_here, const Closure& task,
                                          TimeDelta delay) = 0;

  // Whether the calling thread is the one the tasks run on.
  virtual bool RunsTasksOnCurrentThread() const = 0;
  bool BelongsToCurrentThread() const { return RunsTasksOnCurrentThread(); }

 protected:
  friend class RefCountedThreadSafe<SingleThreadTaskRunner>;
  SingleThreadTaskRunner() = default;
  virtual ~SingleThreadTaskRunner() = default;
};

}  // namespace base

#endif  // PLATFORM_BASE_INCLUDE_BASE_SINGLE_THREAD_TASK_RUNNER_H_
