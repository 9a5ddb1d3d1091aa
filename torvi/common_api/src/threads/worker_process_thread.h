// WorkerProcessThread: a started process thread (CORE to REQUEST) that the UI thread can
// stop without deadlocking on a task of it that waits for the UI thread.

#ifndef TORVI_COMMON_API_SRC_THREADS_WORKER_PROCESS_THREAD_H_
#define TORVI_COMMON_API_SRC_THREADS_WORKER_PROCESS_THREAD_H_

#include "torvi_core/torvi_process_thread.h"
#include "win32/types.h"

namespace common_api {

class WorkerProcessThread : public TorviProcessThread {
 public:
  explicit WorkerProcessThread(ID identifier);
  ~WorkerProcessThread() override;

  // Owner's thread: ends the thread as Stop does (what is queued runs first), serving the
  // messages sent to the calling thread until the thread's loop is done.
  void StopServingSentMessages();

 private:
  // On the thread, once its loop has quit.
  void CleanUp() override;

  HANDLE loop_done_;
};

}  // namespace common_api

#endif  // TORVI_COMMON_API_SRC_THREADS_WORKER_PROCESS_THREAD_H_
