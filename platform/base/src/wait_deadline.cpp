#include "base/wait_deadline.h"

#include <algorithm>

#include "virtual_clock.h"

namespace base {
namespace {

// Longer waits than this would overflow the clock arithmetic; they mean "no time-out".
constexpr TimeDelta kForever = TimeDelta::FromHours(24 * 365 * 100);

// Virtual time is announced by notifying the condition variable without its mutex, so a
// notification can fall between the waiter's look at the clock and its sleep; the waiter
// then looks again after this much real time.
constexpr TimeDelta kVirtualTimeRecheck = TimeDelta::FromMilliseconds(5);

std::chrono::microseconds ToChrono(TimeDelta delta) { return std::chrono::microseconds(delta.InMicroseconds()); }

}  // namespace

WaitDeadline::WaitDeadline(std::condition_variable* cv, TimeDelta timeout, Clock clock)
    : cv_(cv), on_virtual_time_(clock == Clock::kTicks && internal::IsVirtualTimeInstalled()) {
  if (timeout >= kForever) {
    forever_ = true;
  } else if (on_virtual_time_) {
    virtual_deadline_ = internal::VirtualNow() + std::max(timeout, TimeDelta()).InMicroseconds();
  } else {
    real_deadline_ = std::chrono::steady_clock::now() + ToChrono(std::max(timeout, TimeDelta()));
  }
  if (on_virtual_time_) internal::RegisterTimedWait(cv_);
}

WaitDeadline::~WaitDeadline() {
  if (on_virtual_time_) internal::UnregisterTimedWait(cv_);
}

bool WaitDeadline::HasPassed() const {
  if (on_virtual_time_ && !internal::IsVirtualTimeInstalled()) return true;
  if (forever_) return false;
  if (on_virtual_time_) return internal::VirtualNow() >= virtual_deadline_;
  return std::chrono::steady_clock::now() >= real_deadline_;
}

void WaitDeadline::WaitOnce(std::unique_lock<std::mutex>& lock, TimeDelta at_most) {
  if (on_virtual_time_) at_most = std::min(at_most, kVirtualTimeRecheck);
  if (at_most >= kForever && forever_) {
    cv_->wait(lock);
    return;
  }
  auto until = std::chrono::steady_clock::now() + ToChrono(std::min(at_most, kForever));
  if (!on_virtual_time_ && !forever_) until = std::min(until, real_deadline_);
  cv_->wait_until(lock, until);
}

}  // namespace base
