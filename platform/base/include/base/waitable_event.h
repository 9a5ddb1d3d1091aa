// An event that threads can wait on until another thread signals it.
//
// A MANUAL event stays signaled until Reset; an AUTOMATIC one releases exactly one waiter
// per Signal and is then unsignaled again. Every member may be called from any thread.
// The event must outlive its waiters.

#ifndef PLATFORM_BASE_INCLUDE_BASE_WAITABLE_EVENT_H_
#define PLATFORM_BASE_INCLUDE_BASE_WAITABLE_EVENT_H_

#include <condition_variable>
#include <mutex>

#include "base/time.h"

namespace base {

class WaitableEvent {
 public:
  enum class ResetPolicy { MANUAL, AUTOMATIC };
  enum class InitialState { SIGNALED, NOT_SIGNALED };

  WaitableEvent(ResetPolicy reset_policy, InitialState initial_state);
  WaitableEvent(const WaitableEvent&) = delete;
  WaitableEvent& operator=(const WaitableEvent&) = delete;
  ~WaitableEvent() = default;

  void Signal();
  void Reset();
  // Waits until signaled (an AUTOMATIC event is unsignaled again on return).
  void Wait();
  // Waits at most `max_time` of the tick clock (virtual time in a test that sets it, see
  // base/wait_deadline.h); true when the event was signaled.
  bool TimedWait(TimeDelta max_time);
  // Whether the event is signaled now. On an AUTOMATIC event a true answer consumes the
  // signal, as a wait would.
  bool IsSignaled();

 private:
  bool ConsumeSignalLocked();

  const bool manual_reset_;
  std::mutex mutex_;
  std::condition_variable cv_;
  bool signaled_;
};

}  // namespace base

#endif  // PLATFORM_BASE_INCLUDE_BASE_WAITABLE_EVENT_H_
