// Every live MessageLoop of the process, so that virtual time can wake them all.
#ifndef BASE_SRC_MESSAGE_LOOP_REGISTRY_H_
#define BASE_SRC_MESSAGE_LOOP_REGISTRY_H_

namespace base {
class MessageLoop;

namespace internal {

void RegisterMessageLoop(MessageLoop* loop);
void UnregisterMessageLoop(MessageLoop* loop);
// Calls ScheduleWork on every registered loop. Any thread.
void WakeUpAllMessageLoops();

}  // namespace internal
}  // namespace base

#endif  // BASE_SRC_MESSAGE_LOOP_REGISTRY_H_
