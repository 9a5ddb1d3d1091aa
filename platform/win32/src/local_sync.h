// Events, mutexes and semaphores private to this process. Their state is guarded by
// WaitLock(); see kernel_object.h.

#ifndef PLATFORM_WIN32_SRC_LOCAL_SYNC_H_
#define PLATFORM_WIN32_SRC_LOCAL_SYNC_H_

#include <memory>

#include "kernel_object.h"

namespace win32::internal {

class LocalEvent : public WaitableObject {
 public:
  LocalEvent(bool manual_reset, bool signaled) : manual_reset_(manual_reset), signaled_(signaled) {}
  bool IsReadyLocked(DWORD) const override { return signaled_; }
  Acquired TryAcquireLocked(DWORD tid) override;
  void UndoAcquireLocked(DWORD tid) override;
  void SetLocked(bool signaled);

 private:
  const bool manual_reset_;
  bool signaled_;
};

class LocalMutex : public WaitableObject, public std::enable_shared_from_this<LocalMutex> {
 public:
  bool IsReadyLocked(DWORD tid) const override { return owner_ == 0 || owner_ == tid; }
  Acquired TryAcquireLocked(DWORD tid) override;
  void UndoAcquireLocked(DWORD tid) override;
  // False when `tid` does not own the mutex.
  bool ReleaseLocked(DWORD tid);
  // The owner thread ended while holding the mutex.
  void AbandonLocked(DWORD tid);

 private:
  DWORD owner_ = 0;
  unsigned count_ = 0;
  bool abandoned_ = false;
};

class LocalSemaphore : public WaitableObject {
 public:
  LocalSemaphore(LONG count, LONG maximum) : count_(count), maximum_(maximum) {}
  bool IsReadyLocked(DWORD) const override { return count_ > 0; }
  Acquired TryAcquireLocked(DWORD tid) override;
  void UndoAcquireLocked(DWORD) override { ++count_; }
  // False when the count would pass the maximum.
  bool ReleaseLocked(LONG release_count, LONG* previous);

 private:
  LONG count_;
  const LONG maximum_;
};

}  // namespace win32::internal

#endif  // PLATFORM_WIN32_SRC_LOCAL_SYNC_H_
