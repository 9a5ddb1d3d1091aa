// Every live MessageLoop of the process, so that virtual time can wake them all.

#ifndef PLATFORM_BASE_SRC_MESSAGE_LOOP_REGISTRY_H_
#define PLATFORM_BASE_SRC_MESSAGE_LOOP_REGISTRY_H_

namespace base {
class MessageLoop;

namespace internal {

void RegisterMessageLoop(MessageLoop* loop);
void UnregisterMessageLoop(MessageLoop* loop);
// Calls ScheduleWork on every registered loop. Any thread.
void WakeUpAllMessageLoops();

}  // namespace internal
}  // namespace base

#endif  // PLATFORM_BASE_SRC_MESSAGE_LOOP_REGISTRY_H_
