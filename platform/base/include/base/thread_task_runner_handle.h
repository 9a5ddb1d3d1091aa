// The task runner of the calling thread: ThreadTaskRunnerHandle::Get().
//
// A MessageLoop sets it for its thread for as long as the loop lives, so any code running
// on a thread with a loop can post back to "this thread" without knowing the loop.

#ifndef PLATFORM_BASE_INCLUDE_BASE_THREAD_TASK_RUNNER_HANDLE_H_
#define PLATFORM_BASE_INCLUDE_BASE_THREAD_TASK_RUNNER_HANDLE_H_

#include "base/ref_counted.h"
#include "base/single_thread_task_runner.h"

namespace base {

class ThreadTaskRunnerHandle {
 public:
  // The calling thread's runner; a DCHECK fails and null is returned when it has none.
  static scoped_refptr<SingleThreadTaskRunner> Get();
  static bool IsSet();

  // Makes `task_runner` the calling thread's runner until destroyed; the thread must not
  // have one yet.
  explicit ThreadTaskRunnerHandle(scoped_refptr<SingleThreadTaskRunner> task_runner);
  ThreadTaskRunnerHandle(const ThreadTaskRunnerHandle&) = delete;
  ThreadTaskRunnerHandle& operator=(const ThreadTaskRunnerHandle&) = delete;
  ~ThreadTaskRunnerHandle();

 private:
  scoped_refptr<SingleThreadTaskRunner> task_runner_;
};

}  // namespace base

#endif  // PLATFORM_BASE_INCLUDE_BASE_THREAD_TASK_RUNNER_HANDLE_H_
