#include "base/condition_variable.h"

#include <chrono>
#include <mutex>

namespace base {
namespace {

// Longer waits than this would overflow the clock arithmetic; they mean "no time-out".
constexpr TimeDelta kForever = TimeDelta::FromHours(24 * 365 * 100);

}  // namespace

ConditionVariable::ConditionVariable(Lock* user_lock) : user_lock_(user_lock) {}

void ConditionVariable::Wait() {
  user_lock_->MarkReleased();
  std::unique_lock<std::mutex> hold(user_lock_->mutex_, std::adopt_lock);
  cv_.wait(hold);
  hold.release();
  user_lock_->MarkAcquired();
}

void ConditionVariable::TimedWait(TimeDelta max_time) {
  if (max_time >= kForever) {
    Wait();
    return;
  }
  user_lock_->MarkReleased();
  std::unique_lock<std::mutex> hold(user_lock_->mutex_, std::adopt_lock);
  cv_.wait_for(hold, std::chrono::microseconds(max_time.InMicroseconds()));
  hold.release();
  user_lock_->MarkAcquired();
}

void ConditionVariable::Signal() { cv_.notify_one(); }

void ConditionVariable::Broadcast() { cv_.notify_all(); }

}  // namespace base
