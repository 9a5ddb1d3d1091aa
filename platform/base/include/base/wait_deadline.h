// The deadline of a timed wait on a condition variable, kept on the process's tick clock.
//
// On the real clock a wait ends at its deadline of the monotonic clock. While a test runs
// on virtual time (base/virtual_time_for_testing.h), the deadline is virtual: the wait
// ends once Advance (or a sleep) has moved virtual time past it, however little real time
// that takes, and also when the test gives the real clock back. A wait begun on the real
// clock stays on it. The synchronisation classes of base and win32 wait through this, so
// that their waits agree with timers and delayed tasks.
//
// Used by one waiting thread, on the stack of its wait:
//
//   WaitDeadline deadline(&cv, timeout);
//   std::unique_lock<std::mutex> hold(mutex);
//   while (!ready && !deadline.HasPassed()) deadline.WaitOnce(hold);

#ifndef PLATFORM_BASE_INCLUDE_BASE_WAIT_DEADLINE_H_
#define PLATFORM_BASE_INCLUDE_BASE_WAIT_DEADLINE_H_

#include <chrono>
#include <condition_variable>
#include <mutex>

#include "base/time.h"

namespace base {

class WaitDeadline {
 public:
  enum class Clock {
    // The process's tick clock: virtual time while a test has installed it.
    kTicks,
    // Always the real clock, for the short polls of loops that must also look at what
    // no condition variable announces (the window system's own events).
    kReal,
  };

  // The deadline lies `timeout` from now (a negative one: now). A span too long for the
  // clock, TimeDelta::Max() among them, never passes. `cv` must outlive this object.
  WaitDeadline(std::condition_variable* cv, TimeDelta timeout, Clock clock = Clock::kTicks);
  WaitDeadline(const WaitDeadline&) = delete;
  WaitDeadline& operator=(const WaitDeadline&) = delete;
  ~WaitDeadline();

  bool HasPassed() const;

  // Waits once on the condition variable, `lock` holding its mutex, until it is notified
  // (or wakes spuriously), the deadline passes, or `at_most` of real time has gone by.
  // Callers loop on their own condition and HasPassed.
  void WaitOnce(std::unique_lock<std::mutex>& lock, TimeDelta at_most = TimeDelta::Max());

 private:
  std::condition_variable* const cv_;
  const bool on_virtual_time_;
  bool forever_ = false;
  int64_t virtual_deadline_ = 0;
  std::chrono::steady_clock::time_point real_deadline_;
};

}  // namespace base

#endif  // PLATFORM_BASE_INCLUDE_BASE_WAIT_DEADLINE_H_
