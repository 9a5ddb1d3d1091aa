#include "threads/worker_process_thread.h"

#include "threads/sent_message_wait.h"
#include "win32/sync.h"

namespace common_api {

WorkerProcessThread::WorkerProcessThread(ID identifier)
    : TorviProcessThread(identifier), loop_done_(CreateEventW(nullptr, TRUE, FALSE, nullptr)) {}

WorkerProcessThread::~WorkerProcessThread() {
  // CleanUp is this class's: the thread must end while it still exists.
  Stop();
  CloseHandle(loop_done_);
}

void WorkerProcessThread::StopServingSentMessages() {
  if (IsRunning()) {
    StopSoon();
    WaitServingSentMessages(loop_done_);
  }
  Stop();
}

void WorkerProcessThread::CleanUp() { SetEvent(loop_done_); }

}  // namespace common_api
