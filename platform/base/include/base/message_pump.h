// The wait-and-dispatch loop under a MessageLoop.
//
// A MessageLoop owns its pump and calls Run once per RunLoop (nested RunLoops call Run
// again from inside a task). The pump calls back into its Delegate (the loop) for the
// loop's own work, and in between waits for more: on a condition variable in the
// default pump (base/message_pump_default.h), on the thread's window-message queue in a
// UI pump. A UI layer supplies its pump through MessageLoopForUI's constructor or
// MessageLoop::InitMessagePumpForUIFactory.
//
// Writing a pump. Run(delegate) must, until Quit is called for this Run:
//   1. call delegate->DoWork(); then, unless Quit was called, delegate->DoDelayedWork(&t);
//      a pump with native work (window messages) handles some of it in between, and may
//      offer each message to a hook of its own before dispatching it;
//   2. when neither did anything, call delegate->DoIdleWork(); when that did nothing
//      either, sleep until ScheduleWork is called or, if `t` is not null, until time `t`
//      (a UI pump also wakes for native messages);
//   3. check after every delegate call whether Quit was called, and return at once if so.
// Run may be entered again from inside a delegate call (a nested loop); each Run has its
// own "quit" state, and Quit ends the innermost one. After ScheduleWork the pump must call
// DoWork again even if it was not asleep: it is how other threads hand over tasks and
// quit requests.
//
// Delayed work and virtual time: while VirtualTimeForTesting::IsInstalled(), a pump must
// not sleep on the real clock for `t` (it sleeps until ScheduleWork, which Advance calls
// for every loop). Compare `t` with TimeTicks::Now(), never with a clock of its own.
//
// Threads: ScheduleWork may be called from any thread; everything else only on the
// thread that runs the pump.

#ifndef PLATFORM_BASE_INCLUDE_BASE_MESSAGE_PUMP_H_
#define PLATFORM_BASE_INCLUDE_BASE_MESSAGE_PUMP_H_

#include "base/time.h"

namespace base {

class MessagePump {
 public:
  class Delegate {
   public:
    // Runs at most one immediate task. True when there may be more to do.
    virtual bool DoWork() = 0;
    // Runs at most one delayed task that is due. Sets *next_delayed_work_time to the due
    // time of the next delayed task, or to a null TimeTicks when there is none (or none
    // may run now). True when a task ran.
    virtual bool DoDelayedWork(TimeTicks* next_delayed_work_time) = 0;
    // Called when there was nothing else to do; true when it found something after all.
    virtual bool DoIdleWork() = 0;

   protected:
    virtual ~Delegate() = default;
  };

  MessagePump() = default;
  MessagePump(const MessagePump&) = delete;
  MessagePump& operator=(const MessagePump&) = delete;
  virtual ~MessagePump() = default;

  virtual void Run(Delegate* delegate) = 0;
  // Ends the innermost Run as soon as the current delegate call returns.
  virtual void Quit() = 0;
  // Wakes the pump to call DoWork. Any thread.
  virtual void ScheduleWork() = 0;
  // Asks for a DoDelayedWork call at `delayed_work_time` (the pump also learns the time
  // from DoDelayedWork's result).
  virtual void ScheduleDelayedWork(const TimeTicks& delayed_work_time) = 0;
  // Told of every immediate task as it is queued: on the posting thread, in posting
  // order, with the loop's incoming queue locked (so it must not post tasks itself). A
  // pump that serves native messages beside tasks uses it to keep the two in the order
  // they were posted. ScheduleWork is still called as before.
  virtual void WillQueueImmediateTask() {}
};

}  // namespace base

#endif  // PLATFORM_BASE_INCLUDE_BASE_MESSAGE_PUMP_H_
