#include "base/message_pump_default.h"

#include <utility>

#include "base/virtual_time_for_testing.h"

namespace base {

MessagePumpDefault::MessagePumpDefault()
    : event_(WaitableEvent::ResetPolicy::AUTOMATIC, WaitableEvent::InitialState::NOT_SIGNALED) {}

MessagePumpDefault::~MessagePumpDefault() = default;

void MessagePumpDefault::Run(Delegate* delegate) {
  // Restored also when a task throws, so that the outer Run goes on.
  struct KeepRunningScope {
    explicit KeepRunningScope(bool* flag) : flag(flag), saved(std::exchange(*flag, true)) {}
    ~KeepRunningScope() { *flag = saved; }
    bool* flag;
    bool saved;
  } scope(&keep_running_);

  for (;;) {
    bool did_work = delegate->DoWork();
    if (!keep_running_) break;
    did_work |= delegate->DoDelayedWork(&delayed_work_time_);
    if (!keep_running_) break;
    if (did_work) continue;
    did_work = delegate->DoIdleWork();
    if (!keep_running_) break;
    if (did_work) continue;

    if (delayed_work_time_.is_null() || VirtualTimeForTesting::IsInstalled()) {
      event_.Wait();
      continue;
    }
    TimeDelta delay = delayed_work_time_ - TimeTicks::Now();
    if (delay > TimeDelta())
      event_.TimedWait(delay);
    else
      delayed_work_time_ = TimeTicks();
  }
}

void MessagePumpDefault::Quit() { keep_running_ = false; }

void MessagePumpDefault::ScheduleWork() { event_.Signal(); }

void MessagePumpDefault::ScheduleDelayedWork(const TimeTicks& delayed_work_time) {
  delayed_work_time_ = delayed_work_time;
}

}  // namespace base
