// The pump of threads without window messages: sleeps on a condition variable (through a
// WaitableEvent) between tasks. See base/message_pump.h for the contract.

#ifndef PLATFORM_BASE_INCLUDE_BASE_MESSAGE_PUMP_DEFAULT_H_
#define PLATFORM_BASE_INCLUDE_BASE_MESSAGE_PUMP_DEFAULT_H_

#include "base/message_pump.h"
#include "base/time.h"
#include "base/waitable_event.h"

namespace base {

class MessagePumpDefault : public MessagePump {
 public:
  MessagePumpDefault();
  ~MessagePumpDefault() override;

  void Run(Delegate* delegate) override;
  void Quit() override;
  void ScheduleWork() override;
  void ScheduleDelayedWork(const TimeTicks& delayed_work_time) override;

 private:
  // Of the innermost Run.
  bool keep_running_ = true;
  // An auto-reset event, so that a ScheduleWork that comes while the pump is busy is not
  // lost: the next wait returns at once.
  WaitableEvent event_;
  TimeTicks delayed_work_time_;
};

}  // namespace base

#endif  // PLATFORM_BASE_INCLUDE_BASE_MESSAGE_PUMP_DEFAULT_H_
