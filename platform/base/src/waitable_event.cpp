#include "base/waitable_event.h"

#include <chrono>

namespace base {
namespace {

// Longer waits than this would overflow the clock arithmetic; they mean "no time-out".
constexpr TimeDelta kForever = TimeDelta::FromHours(24 * 365 * 100);

}  // namespace

WaitableEvent::WaitableEvent(ResetPolicy reset_policy, InitialState initial_state)
    : manual_reset_(reset_policy == ResetPolicy::MANUAL),
      signaled_(initial_state == InitialState::SIGNALED) {}

void WaitableEvent::Signal() {
  std::lock_guard<std::mutex> hold(mutex_);
  if (signaled_)
    return;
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

bool WaitableEvent::ConsumeSignalLocked() {
  if (!signaled_)
    return false;
  if (!manual_reset_)
    signaled_ = false;
  return true;
}

void WaitableEvent::Wait() {
  std::unique_lock<std::mutex> hold(mutex_);
  cv_.wait(hold, [this] { return signaled_; });
  ConsumeSignalLocked();
}

bool WaitableEvent::TimedWait(TimeDelta max_time) {
  if (max_time >= kForever) {
    Wait();
    return true;
  }
  std::unique_lock<std::mutex> hold(mutex_);
  auto wait = std::chrono::microseconds(max_time > TimeDelta() ? max_time.InMicroseconds() : 0);
  cv_.wait_for(hold, wait, [this] { return signaled_; });
  return ConsumeSignalLocked();
}

bool WaitableEvent::IsSignaled() {
  std::lock_guard<std::mutex> hold(mutex_);
  return ConsumeSignalLocked();
}

}  // namespace base
