#include "win32/thread.h"

#include <pthread.h>
#include <sched.h>

#include <algorithm>
#include <future>
#include <memory>
#include <mutex>

#include "base/platform_thread.h"
#include "kernel_object.h"

using namespace win32::internal;

namespace {

// Signalled when the thread's function has returned.
class ThreadObject : public WaitableObject {
 public:
  bool IsReadyLocked(DWORD) const override { return finished_; }
  Acquired TryAcquireLocked(DWORD) override { return finished_ ? Acquired::kYes : Acquired::kNo; }
  void FinishLocked(unsigned exit_code) {
    exit_code_ = exit_code;
    finished_ = true;
    NotifyWaitersLocked();
  }

 private:
  bool finished_ = false;
  unsigned exit_code_ = 0;
};

struct StartBlock {
  _beginthreadex_proc_type start;
  void* argument;
  std::shared_ptr<ThreadObject> thread;
  std::promise<DWORD> id;
};

void* RunThread(void* raw) {
  std::unique_ptr<StartBlock> block(static_cast<StartBlock*>(raw));
  block->id.set_value(CurrentThreadId());
  const unsigned exit_code = block->start(block->argument);
  std::lock_guard guard(WaitLock());
  block->thread->FinishLocked(exit_code);
  return nullptr;
}

}  // namespace

uintptr_t _beginthreadex(void*, unsigned stack_size, _beginthreadex_proc_type start,
                         void* argument, unsigned init_flag, unsigned* thread_id) {
  if (!start || init_flag != 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  auto thread = std::make_shared<ThreadObject>();
  auto* block = new StartBlock{start, argument, thread, {}};
  auto id = block->id.get_future();
  pthread_attr_t attributes;
  pthread_attr_init(&attributes);
  pthread_attr_setdetachstate(&attributes, PTHREAD_CREATE_DETACHED);
  if (stack_size != 0) pthread_attr_setstacksize(&attributes, std::max<size_t>(stack_size, 65536));
  pthread_t native;
  const int result = pthread_create(&native, &attributes, RunThread, block);
  pthread_attr_destroy(&attributes);
  if (result != 0) {
    delete block;
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return 0;
  }
  const DWORD tid = id.get();
  if (thread_id) *thread_id = tid;
  return reinterpret_cast<uintptr_t>(AddHandle(std::move(thread)));
}

DWORD GetCurrentThreadId() {
  return CurrentThreadId();
}

void Sleep(DWORD milliseconds) {
  if (milliseconds == 0) {
    sched_yield();
    return;
  }
  // Through base, so that a test's virtual time moves instead of the thread blocking.
  base::PlatformThread::Sleep(base::TimeDelta::FromMilliseconds(milliseconds));
}
