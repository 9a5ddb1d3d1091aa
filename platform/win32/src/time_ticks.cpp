#include "win32/time_ticks.h"

#include <ctime>

#include "base/time.h"

namespace {

// Boot time counts the time the machine slept, as the Windows tick count does.
ULONGLONG Nanoseconds(clockid_t clock) {
  timespec now;
  clock_gettime(clock, &now);
  return static_cast<ULONGLONG>(now.tv_sec) * 1000000000ull + static_cast<ULONGLONG>(now.tv_nsec);
}

}  // namespace

DWORD GetTickCount() { return static_cast<DWORD>(GetTickCount64()); }

ULONGLONG GetTickCount64() {
  // The base library's ticks run on the monotonic clock, or on the virtual clock of a test;
  // the time the machine slept is added back.
  const LONGLONG slept =
      static_cast<LONGLONG>(Nanoseconds(CLOCK_BOOTTIME)) - static_cast<LONGLONG>(Nanoseconds(CLOCK_MONOTONIC));
  const LONGLONG ticks = base::TimeTicks::Now().ToInternalValue() * 1000 + slept;
  return static_cast<ULONGLONG>(ticks) / 1000000ull;
}

BOOL QueryPerformanceCounter(LARGE_INTEGER* count) {
  if (!count) return FALSE;
  count->QuadPart = static_cast<LONGLONG>(Nanoseconds(CLOCK_MONOTONIC));
  return TRUE;
}

BOOL QueryPerformanceFrequency(LARGE_INTEGER* frequency) {
  if (!frequency) return FALSE;
  frequency->QuadPart = 1000000000;
  return TRUE;
}
