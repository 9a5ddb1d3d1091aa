// A condition variable over a base::Lock.
//
// Wait and TimedWait must be called with the lock held by the calling thread; they drop
// it while waiting and hold it again on return. Like every condition variable it may
// wake without a Signal, so callers wait in a loop on their own condition. Signal and
// Broadcast may be called from any thread, with or without the lock.

#ifndef PLATFORM_BASE_INCLUDE_BASE_CONDITION_VARIABLE_H_
#define PLATFORM_BASE_INCLUDE_BASE_CONDITION_VARIABLE_H_

#include <condition_variable>

#include "base/lock.h"
#include "base/time.h"

namespace base {

class ConditionVariable {
 public:
  // `user_lock` must outlive this object.
  explicit ConditionVariable(Lock* user_lock);
  ConditionVariable(const ConditionVariable&) = delete;
  ConditionVariable& operator=(const ConditionVariable&) = delete;
  ~ConditionVariable() = default;

  void Wait();
  // Waits at most `max_time` of the tick clock (virtual time in a test that sets it, see
  // base/wait_deadline.h); a negative span does not wait.
  void TimedWait(TimeDelta max_time);
  // Wakes one waiter / all waiters.
  void Signal();
  void Broadcast();

 private:
  Lock* user_lock_;
  std::condition_variable cv_;
};

}  // namespace base

#endif  // PLATFORM_BASE_INCLUDE_BASE_CONDITION_VARIABLE_H_
