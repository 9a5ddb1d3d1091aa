#include "updater/update_task_queue.h"

#include "base/logging.h"
#include "win32/thread.h"

namespace updater {

UpdateTaskQueue::UpdateTaskQueue() : semaphore_(CreateSemaphoreW(nullptr, 0, kMaxQueued, nullptr)) {
  InitializeCriticalSection(&lock_);
  CHECK(semaphore_);
  worker_ = reinterpret_cast<HANDLE>(_beginthreadex(nullptr, 0, &WorkerProc, this, 0, nullptr));
  CHECK(worker_);
}

UpdateTaskQueue::~UpdateTaskQueue() {
  Post(nullptr, nullptr, nullptr);
  WaitForSingleObject(worker_, INFINITE);
  CloseHandle(worker_);
  CloseHandle(semaphore_);
  DeleteCriticalSection(&lock_);
}

void UpdateTaskQueue::Post(Function function, void* context, void* argument) {
  EnterCriticalSection(&lock_);
  tasks_.push_back({function, context, argument});
  if (!ReleaseSemaphore(semaphore_, 1, nullptr)) ++failed_releases_;
  LeaveCriticalSection(&lock_);
}

unsigned __stdcall UpdateTaskQueue::WorkerProc(void* self) {
  static_cast<UpdateTaskQueue*>(self)->Work();
  return 0;
}

void UpdateTaskQueue::Work() {
  for (;;) {
    if (WaitForSingleObject(semaphore_, INFINITE) != WAIT_OBJECT_0) return;
    EnterCriticalSection(&lock_);
    if (tasks_.empty()) {
      LeaveCriticalSection(&lock_);
      continue;
    }
    const Task task = tasks_.front();
    tasks_.pop_front();
    LeaveCriticalSection(&lock_);
    if (!task.function) return;
    task.function(task.context, task.argument);
    EnterCriticalSection(&lock_);
    if (failed_releases_ > 0 && ReleaseSemaphore(semaphore_, 1, nullptr)) --failed_releases_;
    LeaveCriticalSection(&lock_);
  }
}

}  // namespace updater
