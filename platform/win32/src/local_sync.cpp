#include "local_sync.h"

#include <algorithm>
#include <vector>

namespace win32::internal {
namespace {

// The local mutexes a thread owns, so that its end can abandon them as Windows does.
class OwnedMutexes {
 public:
  ~OwnedMutexes() {
    std::lock_guard guard(WaitLock());
    for (auto& weak : mutexes_) {
      if (auto mutex = weak.lock()) mutex->AbandonLocked(CurrentThreadId());
    }
    NotifyWaitersLocked();
  }
  void Add(const std::shared_ptr<LocalMutex>& mutex) { mutexes_.push_back(mutex); }
  void Remove(const LocalMutex* mutex) {
    std::erase_if(mutexes_, [mutex](const std::weak_ptr<LocalMutex>& weak) {
      auto locked = weak.lock();
      return !locked || locked.get() == mutex;
    });
  }

 private:
  std::vector<std::weak_ptr<LocalMutex>> mutexes_;
};

thread_local OwnedMutexes t_owned;

}  // namespace

Acquired LocalEvent::TryAcquireLocked(DWORD) {
  if (!signaled_) return Acquired::kNo;
  if (!manual_reset_) signaled_ = false;
  return Acquired::kYes;
}

void LocalEvent::UndoAcquireLocked(DWORD) {
  if (!manual_reset_) signaled_ = true;
}

void LocalEvent::SetLocked(bool signaled) {
  signaled_ = signaled;
  if (signaled) NotifyWaitersLocked();
}

Acquired LocalMutex::TryAcquireLocked(DWORD tid) {
  if (owner_ == tid) {
    ++count_;
    return Acquired::kYes;
  }
  if (owner_ != 0) return Acquired::kNo;
  owner_ = tid;
  count_ = 1;
  t_owned.Add(shared_from_this());
  if (abandoned_) {
    abandoned_ = false;
    return Acquired::kAbandoned;
  }
  return Acquired::kYes;
}

void LocalMutex::UndoAcquireLocked(DWORD tid) { ReleaseLocked(tid); }

bool LocalMutex::ReleaseLocked(DWORD tid) {
  if (owner_ != tid || count_ == 0) return false;
  if (--count_ == 0) {
    owner_ = 0;
    t_owned.Remove(this);
    NotifyWaitersLocked();
  }
  return true;
}

void LocalMutex::AbandonLocked(DWORD tid) {
  if (owner_ != tid) return;
  owner_ = 0;
  count_ = 0;
  abandoned_ = true;
}

Acquired LocalSemaphore::TryAcquireLocked(DWORD) {
  if (count_ <= 0) return Acquired::kNo;
  --count_;
  return Acquired::kYes;
}

bool LocalSemaphore::ReleaseLocked(LONG release_count, LONG* previous) {
  if (release_count <= 0 || release_count > maximum_ - count_) return false;
  if (previous) *previous = count_;
  count_ += release_count;
  NotifyWaitersLocked();
  return true;
}

}  // namespace win32::internal
