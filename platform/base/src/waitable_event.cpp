/*
 * Lets threads block until another signals, using a flag guarded by a mutex and a condition
 * variable. Each successful wait or query goes through ConsumeSignalLocked(), which clears the
 * flag unless the event is manually reset.
 */
#include "base/waitable_event.h"

#include "base/wait_deadline.h"

namespace base {

WaitableEvent::WaitableEvent(ResetPolicy reset_policy, InitialState initial_state)
    : manual_reset_(reset_policy == ResetPolicy::MANUAL), signaled_(initial_state == InitialState::SIGNALED) {}

void WaitableEvent::Signal() {
  std::lock_guard<std::mutex> hold(mutex_);
  // Signals do not add up: two in a row before a wait release one waiter of an automatically reset
  // event.
  if (signaled_) return;
  signaled_ = true;
  if (manual_reset_)
    cv_.notify_all();
  else
    cv_.notify_one();
}

void WaitableEvent::Reset() {
  std::lock_guard<std::mutex> hold(mutex_);
  signaled_ = false;
}

// The caller must hold mutex_, so that testing and clearing the flag are one step.
bool WaitableEvent::ConsumeSignalLocked() {
  if (!signaled_) return false;
  if (!manual_reset_) signaled_ = false;
  return true;
}

void WaitableEvent::Wait() {
  std::unique_lock<std::mutex> hold(mutex_);
  cv_.wait(hold, [this] { return signaled_; });
  ConsumeSignalLocked();
}

bool WaitableEvent::TimedWait(TimeDelta max_time) {
  // Declared before the lock, so mutex_ is already released when the deadline unregisters cv_.
  WaitDeadline deadline(&cv_, max_time);
  std::unique_lock<std::mutex> hold(mutex_);
  while (!signaled_ && !deadline.HasPassed()) deadline.WaitOnce(hold);
  // A signal that arrives just as the time runs out still counts as success.
  return ConsumeSignalLocked();
}

// On an automatically reset event, asking uses up the signal.
bool WaitableEvent::IsSignaled() {
  std::lock_guard<std::mutex> hold(mutex_);
  return ConsumeSignalLocked();
}

}  // namespace base
