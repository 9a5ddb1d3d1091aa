#include "base/tick_clock.h"

#include <atomic>
#include <chrono>

#include "virtual_clock.h"

namespace base {
namespace internal {
namespace {

std::atomic<bool> g_virtual_installed{false};
std::atomic<int64_t> g_virtual_now{0};

}  // namespace

int64_t RealTicksNow() {
  auto since_boot = std::chrono::steady_clock::now().time_since_epoch();
  // Offset by one so that no real reading is ever the null TimeTicks.
  return std::chrono::duration_cast<std::chrono::microseconds>(since_boot).count() + 1;
}

bool IsVirtualTimeInstalled() { return g_virtual_installed.load(std::memory_order_acquire); }

int64_t VirtualNow() { return g_virtual_now.load(std::memory_order_acquire); }

void InstallVirtualTime(int64_t start) {
  g_virtual_now.store(start, std::memory_order_release);
  g_virtual_installed.store(true, std::memory_order_release);
}

void UninstallVirtualTime() { g_virtual_installed.store(false, std::memory_order_release); }

void AdvanceVirtualTime(int64_t delta) {
  g_virtual_now.fetch_add(delta, std::memory_order_acq_rel);
}

}  // namespace internal

DefaultTickClock* DefaultTickClock::GetInstance() {
  static DefaultTickClock* instance = new DefaultTickClock;
  return instance;
}

TimeTicks DefaultTickClock::NowTicks() const { return TimeTicks::Now(); }

}  // namespace base
