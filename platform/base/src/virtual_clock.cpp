#include "virtual_clock.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <vector>

#include "message_loop_registry.h"

namespace base::internal {
namespace {

std::atomic<bool> g_virtual_installed{false};
std::atomic<int64_t> g_virtual_now{0};
// The virtual wall clock is the virtual ticks plus this offset, so that one atomic read
// of each gives a consistent pair.
std::atomic<int64_t> g_wall_offset{0};
std::atomic<int64_t> g_real_wall_shift{0};

struct TimedWaits {
  std::mutex mutex;
  std::vector<std::condition_variable*> waits;
};

TimedWaits& GetTimedWaits() {
  // Never destroyed: detached threads may still end their waits during exit.
  static TimedWaits* waits = new TimedWaits;
  return *waits;
}

}  // namespace

int64_t RealTicksNow() {
  auto since_boot = std::chrono::steady_clock::now().time_since_epoch();
  // Offset by one so that no real reading is ever the null TimeTicks.
  return std::chrono::duration_cast<std::chrono::microseconds>(since_boot).count() + 1;
}

int64_t RealWallNow() {
  auto since_epoch = std::chrono::system_clock::now().time_since_epoch();
  return std::chrono::duration_cast<std::chrono::microseconds>(since_epoch).count();
}

int64_t RealWallShift() { return g_real_wall_shift.load(std::memory_order_acquire); }

void SetRealWallShift(int64_t shift) { g_real_wall_shift.store(shift, std::memory_order_release); }

bool IsVirtualTimeInstalled() { return g_virtual_installed.load(std::memory_order_acquire); }

int64_t VirtualNow() { return g_virtual_now.load(std::memory_order_acquire); }

int64_t VirtualWallNow() { return VirtualNow() + g_wall_offset.load(std::memory_order_acquire); }

void InstallVirtualTime(int64_t start) {
  g_virtual_now.store(start, std::memory_order_release);
  g_wall_offset.store(RealWallNow() - start, std::memory_order_release);
  g_virtual_installed.store(true, std::memory_order_release);
}

void UninstallVirtualTime() {
  g_virtual_installed.store(false, std::memory_order_release);
  // Waits begun on virtual time end now rather than wait on a clock that no longer moves.
  WakeTimedWaits();
  WakeUpAllMessageLoops();
}

void SetVirtualWallClock(int64_t wall_now) { g_wall_offset.store(wall_now - VirtualNow(), std::memory_order_release); }

void AdvanceVirtualTime(int64_t delta) {
  if (delta > 0) g_virtual_now.fetch_add(delta, std::memory_order_acq_rel);
  WakeTimedWaits();
  WakeUpAllMessageLoops();
}

void WakeTimedWaits() {
  TimedWaits& registry = GetTimedWaits();
  // Held throughout, so that no wait can unregister (and its condition variable go away)
  // while it is being woken. The waiters' own mutexes are never taken here.
  std::lock_guard<std::mutex> hold(registry.mutex);
  for (std::condition_variable* cv : registry.waits) cv->notify_all();
}

void RegisterTimedWait(std::condition_variable* cv) {
  TimedWaits& registry = GetTimedWaits();
  std::lock_guard<std::mutex> hold(registry.mutex);
  registry.waits.push_back(cv);
}

void UnregisterTimedWait(std::condition_variable* cv) {
  TimedWaits& registry = GetTimedWaits();
  std::lock_guard<std::mutex> hold(registry.mutex);
  auto found = std::find(registry.waits.begin(), registry.waits.end(), cv);
  if (found != registry.waits.end()) registry.waits.erase(found);
}

int TimedWaitCount() {
  TimedWaits& registry = GetTimedWaits();
  std::lock_guard<std::mutex> hold(registry.mutex);
  return static_cast<int>(registry.waits.size());
}

}  // namespace base::internal
