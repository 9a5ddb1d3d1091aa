#include "base/condition_variable.h"

#include <mutex>

#include "base/wait_deadline.h"

namespace base {

ConditionVariable::ConditionVariable(Lock* user_lock) : user_lock_(user_lock) {}

void ConditionVariable::Wait() {
  user_lock_->MarkReleased();
  std::unique_lock<std::mutex> hold(user_lock_->mutex_, std::adopt_lock);
  cv_.wait(hold);
  hold.release();
  user_lock_->MarkAcquired();
}

void ConditionVariable::TimedWait(TimeDelta max_time) {
  WaitDeadline deadline(&cv_, max_time);
  user_lock_->MarkReleased();
  std::unique_lock<std::mutex> hold(user_lock_->mutex_, std::adopt_lock);
  // One wait, as a condition variable promises: the caller loops on its own condition.
  if (!deadline.HasPassed()) deadline.WaitOnce(hold);
  hold.release();
  user_lock_->MarkAcquired();
}

void ConditionVariable::Signal() { cv_.notify_one(); }

void ConditionVariable::Broadcast() { cv_.notify_all(); }

}  // namespace base
