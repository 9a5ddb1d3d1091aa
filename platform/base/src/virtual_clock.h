// The process-wide switch between the real clocks and a test's virtual time.

#ifndef PLATFORM_BASE_SRC_VIRTUAL_CLOCK_H_
#define PLATFORM_BASE_SRC_VIRTUAL_CLOCK_H_

#include <condition_variable>
#include <cstdint>

namespace base::internal {

// Microseconds of the real monotonic clock (never 0).
int64_t RealTicksNow();
// Microseconds of the real wall clock since 1970-01-01 00:00:00 UTC.
int64_t RealWallNow();
// What Time::Now() adds to the real wall clock (a test's time of day; 0 otherwise).
int64_t RealWallShift();
void SetRealWallShift(int64_t shift);

bool IsVirtualTimeInstalled();
// Microseconds of virtual time; meaningful only while it is installed.
int64_t VirtualNow();
// Microseconds of the virtual wall clock, which moves with virtual time.
int64_t VirtualWallNow();

// Virtual ticks start at `start`, the virtual wall clock at the real wall clock's now.
void InstallVirtualTime(int64_t start);
void UninstallVirtualTime();
// Moves the wall clock to `wall_now` without moving the ticks.
void SetVirtualWallClock(int64_t wall_now);
// Moves virtual time forward and wakes every message loop and every timed wait.
void AdvanceVirtualTime(int64_t delta);
// Wakes every timed wait, so that each looks at the clock again.
void WakeTimedWaits();

// A timed wait on `cv` is woken whenever virtual time moves while it is registered.
void RegisterTimedWait(std::condition_variable* cv);
void UnregisterTimedWait(std::condition_variable* cv);
int TimedWaitCount();

}  // namespace base::internal

#endif  // PLATFORM_BASE_SRC_VIRTUAL_CLOCK_H_
