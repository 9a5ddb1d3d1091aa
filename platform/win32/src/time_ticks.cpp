#include "win32/time_ticks.h"

#include <ctime>

namespace {

// Boot time counts the time the machine slept, as the Windows tick count does.
ULONGLONG Nanoseconds(clockid_t clock) {
  timespec now;
  clock_gettime(clock, &now);
  return static_cast<ULONGLONG>(now.tv_sec) * 1000000000ull + static_cast<ULONGLONG>(now.tv_nsec);
}

}  // namespace

DWORD GetTickCount() {
  return static_cast<DWORD>(GetTickCount64());
}

ULONGLONG GetTickCount64() {
  return Nanoseconds(CLOCK_BOOTTIME) / 1000000ull;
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
