// A plain, non-recursive mutual-exclusion lock, and scopes that hold or drop it.
//
// A thread that takes a Lock it already holds deadlocks (and fails a DCHECK in builds with
// checks on). Acquire and Release must pair on one thread.

#ifndef PLATFORM_BASE_INCLUDE_BASE_LOCK_H_
#define PLATFORM_BASE_INCLUDE_BASE_LOCK_H_

#include <atomic>
#include <mutex>

namespace base {

class Lock {
 public:
  Lock() = default;
  Lock(const Lock&) = delete;
  Lock& operator=(const Lock&) = delete;
  ~Lock() = default;

  void Acquire();
  void Release();
  // Takes the lock when it is free; never waits. True when taken.
  bool Try();
  // A DCHECK that the calling thread holds the lock.
  void AssertAcquired() const;

 private:
  friend class ConditionVariable;

  void MarkAcquired();
  void MarkReleased();

  std::mutex mutex_;
  // The holding thread's tag, or null; kept in every build so that the layout does not
  // depend on the checks.
  std::atomic<const void*> owner_{nullptr};
};

// Holds a lock for its scope.
class AutoLock {
 public:
  explicit AutoLock(Lock& lock) : lock_(lock) { lock_.Acquire(); }
  AutoLock(const AutoLock&) = delete;
  AutoLock& operator=(const AutoLock&) = delete;
  ~AutoLock() {
    lock_.AssertAcquired();
    lock_.Release();
  }

 private:
  Lock& lock_;
};

// Drops a held lock for its scope and takes it again at the end.
class AutoUnlock {
 public:
  explicit AutoUnlock(Lock& lock) : lock_(lock) {
    lock_.AssertAcquired();
    lock_.Release();
  }
  AutoUnlock(const AutoUnlock&) = delete;
  AutoUnlock& operator=(const AutoUnlock&) = delete;
  ~AutoUnlock() { lock_.Acquire(); }

 private:
  Lock& lock_;
};

}  // namespace base

#endif  // PLATFORM_BASE_INCLUDE_BASE_LOCK_H_
