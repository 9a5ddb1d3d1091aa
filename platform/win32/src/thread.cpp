#include "win32/thread.h"

#include <pthread.h>
#include <sched.h>

#include <algorithm>
#include <atomic>
#include <future>
#include <memory>
#include <mutex>

#include "base/platform_thread.h"
#include "base/wait_deadline.h"
#include "kernel_object.h"

using namespace win32::internal;

namespace {

constexpr auto kLongestJoinSlice = base::TimeDelta::FromMilliseconds(16);

// Signalled once the thread has ended: its function returned and the thread's exit ran
// to its end (its thread_local objects and the destructors of its thread-specific keys,
// where libraries free what they keep per thread), as the system signals a thread only
// after its exit. The thread is joinable; the first wait that sees it gone joins it, and
// one that nobody waited for is detached with its last handle.
class ThreadObject : public WaitableObject {
 public:
  ~ThreadObject() override {
    if (started_ && !joined_) pthread_detach(native_);
  }

  void SetNative(pthread_t native) {
    native_ = native;
    started_ = true;
  }
  // From the thread, once its function has returned.
  void ReturnedLocked() {
    returned_ = true;
    NotifyWaitersLocked();
  }

  bool IsLocal() const override { return false; }
  bool IsReadyLocked(DWORD) const override { return false; }
  Acquired TryAcquireLocked(DWORD) override { return Acquired::kNo; }
  Acquired TryAcquireOutside() override { return returned_ && Join(false) ? Acquired::kYes : Acquired::kNo; }

  // Until the function returns the wait sleeps on the wait lock's condition, which the
  // return notifies; the rest of the exit is short, and is joined outright or, under a
  // time-out, looked at in slices.
  DWORD WaitOutside(DWORD timeout_ms) override {
    const base::TimeDelta timeout =
        timeout_ms == INFINITE ? base::TimeDelta::Max() : base::TimeDelta::FromMilliseconds(timeout_ms);
    base::WaitDeadline deadline(&WaitChanged(), timeout);
    std::unique_lock lock(WaitLock());
    auto slice = base::TimeDelta::FromMilliseconds(1);
    for (;;) {
      if (returned_ && timeout_ms == INFINITE) {
        lock.unlock();
        // Fails only for the thread's own exit waiting for itself.
        return Join(true) ? WAIT_OBJECT_0 : WAIT_FAILED;
      }
      if (returned_ && Join(false)) return WAIT_OBJECT_0;
      if (deadline.HasPassed()) return WAIT_TIMEOUT;
      if (!returned_) {
        deadline.WaitOnce(lock);
        continue;
      }
      deadline.WaitOnce(lock, slice);
      slice = std::min(slice * 2, kLongestJoinSlice);
    }
  }

 private:
  // Joins the ended thread once; `block` waits for the end of its exit.
  bool Join(bool block) {
    std::unique_lock hold(join_lock_, std::defer_lock);
    if (block) {
      hold.lock();
    } else if (!hold.try_lock()) {
      return false;
    }
    if (!joined_) joined_ = (block ? pthread_join(native_, nullptr) : pthread_tryjoin_np(native_, nullptr)) == 0;
    return joined_;
  }

  pthread_t native_{};
  bool started_ = false;
  std::atomic<bool> returned_{false};
  std::mutex join_lock_;
  bool joined_ = false;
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
  block->start(block->argument);
  std::lock_guard guard(WaitLock());
  block->thread->ReturnedLocked();
  return nullptr;
}

}  // namespace

uintptr_t _beginthreadex(void*, unsigned stack_size, _beginthreadex_proc_type start, void* argument, unsigned init_flag,
                         unsigned* thread_id) {
  if (!start || init_flag != 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  auto thread = std::make_shared<ThreadObject>();
  auto* block = new StartBlock{start, argument, thread, {}};
  auto id = block->id.get_future();
  pthread_attr_t attributes;
  pthread_attr_init(&attributes);
  if (stack_size != 0) pthread_attr_setstacksize(&attributes, std::max<size_t>(stack_size, 65536));
  pthread_t native;
  const int result = pthread_create(&native, &attributes, RunThread, block);
  pthread_attr_destroy(&attributes);
  if (result != 0) {
    delete block;
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return 0;
  }
  thread->SetNative(native);
  const DWORD tid = id.get();
  if (thread_id) *thread_id = tid;
  return reinterpret_cast<uintptr_t>(AddHandle(std::move(thread)));
}

DWORD GetCurrentThreadId() { return CurrentThreadId(); }

void Sleep(DWORD milliseconds) {
  if (milliseconds == 0) {
    sched_yield();
    return;
  }
  // Through base, so that a test's virtual time moves instead of the thread blocking.
  base::PlatformThread::Sleep(base::TimeDelta::FromMilliseconds(milliseconds));
}
