// The objects behind kernel handles, and the table that maps handles to them.
//
// Local waitable objects (events, mutexes, semaphores, threads of this process) keep
// their state under one process-wide wait lock, so that a wait for several of them takes
// them all at once, as WaitForMultipleObjects promises. Objects whose state lives
// outside the process (named objects in shared memory, other processes) cannot notify
// that lock: they answer a try and block on their own primitive.

#ifndef PLATFORM_WIN32_SRC_KERNEL_OBJECT_H_
#define PLATFORM_WIN32_SRC_KERNEL_OBJECT_H_

#include <condition_variable>
#include <memory>
#include <mutex>

#include "base/wait_deadline.h"
#include "win32/handle.h"

namespace win32::internal {

class KernelObject {
 public:
  KernelObject() = default;
  KernelObject(const KernelObject&) = delete;
  KernelObject& operator=(const KernelObject&) = delete;
  virtual ~KernelObject() = default;
};

enum class Acquired { kNo, kYes, kAbandoned };

class WaitableObject : public KernelObject {
 public:
  // Local objects: both calls run under WaitLock().
  virtual bool IsLocal() const { return true; }
  // True when a wait by thread `tid` would succeed now (for wait-all checks).
  virtual bool IsReadyLocked(DWORD tid) const = 0;
  // Takes the object for `tid` when it is ready (auto-reset, count, ownership).
  virtual Acquired TryAcquireLocked(DWORD tid) = 0;
  // Gives back what TryAcquireLocked took, when a wait-all over outside objects fails.
  virtual void UndoAcquireLocked(DWORD tid) { (void)tid; }

  // Outside objects: a non-blocking try, and a blocking wait of one object.
  virtual Acquired TryAcquireOutside() { return Acquired::kNo; }
  virtual void UndoAcquireOutside() {}
  virtual DWORD WaitOutside(DWORD timeout_ms);
};

// The lock and the condition that local waitable objects share. Every change that can
// make a waiter ready notifies all waiters.
std::mutex& WaitLock();
void NotifyWaitersLocked();
std::condition_variable& WaitChanged();

HANDLE AddHandle(std::shared_ptr<KernelObject> object);
std::shared_ptr<KernelObject> LookupHandle(HANDLE handle);
std::shared_ptr<KernelObject> RemoveHandle(HANDLE handle);

// The object of `handle` as `T`, or null with ERROR_INVALID_HANDLE set.
template <typename T>
std::shared_ptr<T> LookupHandleAs(HANDLE handle) {
  auto object = std::dynamic_pointer_cast<T>(LookupHandle(handle));
  if (!object) SetLastError(ERROR_INVALID_HANDLE);
  return object;
}

DWORD CurrentThreadId();

// WaitForMultipleObjects with the clock of its time-out chosen: the window system's
// message waits poll on the real clock, whatever time a test has set.
DWORD WaitForObjects(DWORD count, const HANDLE* handles, BOOL wait_all, DWORD milliseconds,
                     base::WaitDeadline::Clock clock);

}  // namespace win32::internal

#endif  // PLATFORM_WIN32_SRC_KERNEL_OBJECT_H_
