#include "base/lazy_instance.h"

#include "base/platform_thread.h"

namespace base::internal {

void WaitForLazyInstance(const std::atomic<uintptr_t>& state) {
  // Construction is short and happens once, so yielding beats a heavier wait.
  while (state.load(std::memory_order_acquire) == kLazyInstanceCreating) PlatformThread::YieldCurrentThread();
}

}  // namespace base::internal
