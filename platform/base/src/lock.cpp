#include "base/lock.h"

#include "base/logging.h"

namespace base {
namespace {

// Its address tells the threads apart.
thread_local const char t_thread_tag = 0;

}  // namespace

void Lock::Acquire() {
  DCHECK(owner_.load(std::memory_order_relaxed) != &t_thread_tag) << "the lock is not recursive";
  mutex_.lock();
  MarkAcquired();
}

void Lock::Release() {
  MarkReleased();
  mutex_.unlock();
}

bool Lock::Try() {
  if (!mutex_.try_lock()) return false;
  MarkAcquired();
  return true;
}

void Lock::AssertAcquired() const { DCHECK(owner_.load(std::memory_order_relaxed) == &t_thread_tag); }

void Lock::MarkAcquired() { owner_.store(&t_thread_tag, std::memory_order_relaxed); }

void Lock::MarkReleased() {
  DCHECK(owner_.load(std::memory_order_relaxed) == &t_thread_tag) << "released by a thread that does not hold it";
  owner_.store(nullptr, std::memory_order_relaxed);
}

}  // namespace base
