#include "message_loop_registry.h"

#include <algorithm>
#include <mutex>
#include <vector>

#include "base/message_loop.h"

namespace base::internal {
namespace {

struct Registry {
  std::mutex mutex;
  std::vector<MessageLoop*> loops;
};

Registry& GetRegistry() {
  // Never destroyed: loops of detached threads may unregister during exit.
  static Registry* registry = new Registry;
  return *registry;
}

}  // namespace

void RegisterMessageLoop(MessageLoop* loop) {
  Registry& registry = GetRegistry();
  std::lock_guard<std::mutex> hold(registry.mutex);
  registry.loops.push_back(loop);
}

void UnregisterMessageLoop(MessageLoop* loop) {
  Registry& registry = GetRegistry();
  std::lock_guard<std::mutex> hold(registry.mutex);
  std::erase(registry.loops, loop);
}

void WakeUpAllMessageLoops() {
  Registry& registry = GetRegistry();
  // Held throughout, so that no loop can finish unregistering (and destroy its pump)
  // while it is being woken.
  std::lock_guard<std::mutex> hold(registry.mutex);
  for (MessageLoop* loop : registry.loops) loop->ScheduleWork();
}

}  // namespace base::internal
