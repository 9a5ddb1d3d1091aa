// UpdateTaskQueue: the one worker thread on which all upgrade work runs, in the order it
// was posted: replies, file writes, state files and installation steps.
//
// Post may be called from any thread. Destroying the queue lets the worker finish the
// tasks posted before, then ends it; it must not be destroyed from a task.

#ifndef TORVI_UPDATER_INCLUDE_UPDATER_UPDATE_TASK_QUEUE_H_
#define TORVI_UPDATER_INCLUDE_UPDATER_UPDATE_TASK_QUEUE_H_

#include <deque>

#include "win32/sync.h"

namespace updater {

class UpdateTaskQueue {
 public:
  using Function = void (*)(void* context, void* argument);

  UpdateTaskQueue();
  UpdateTaskQueue(const UpdateTaskQueue&) = delete;
  UpdateTaskQueue& operator=(const UpdateTaskQueue&) = delete;
  ~UpdateTaskQueue();

  // Runs function(context, argument) on the worker.
  void Post(Function function, void* context, void* argument);

 private:
  struct Task {
    Function function;
    void* context;
    void* argument;
  };
  static constexpr LONG kMaxQueued = 100000;
  static unsigned __stdcall WorkerProc(void* self);
  void Work();

  CRITICAL_SECTION lock_;
  std::deque<Task> tasks_;
  HANDLE semaphore_;
  // Releases of the semaphore that failed because the count was at its maximum; made up
  // for as tasks are taken.
  LONG failed_releases_ = 0;
  HANDLE worker_ = nullptr;
};

}  // namespace updater

#endif  // TORVI_UPDATER_INCLUDE_UPDATER_UPDATE_TASK_QUEUE_H_
