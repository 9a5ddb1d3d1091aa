// Monotonic clocks: milliseconds since the system started, and the performance counter.
// They never go back when the wall clock is set. While a test runs on virtual time
// (base/virtual_time_for_testing.h) the tick count follows it, as timers do.

#ifndef PLATFORM_WIN32_INCLUDE_WIN32_TIME_TICKS_H_
#define PLATFORM_WIN32_INCLUDE_WIN32_TIME_TICKS_H_

#include "win32/types.h"

// Wraps to 0 after 49.7 days, as on Windows.
DWORD GetTickCount();
ULONGLONG GetTickCount64();
BOOL QueryPerformanceCounter(LARGE_INTEGER* count);
// Counts per second; constant while the system runs.
BOOL QueryPerformanceFrequency(LARGE_INTEGER* frequency);

#endif  // PLATFORM_WIN32_INCLUDE_WIN32_TIME_TICKS_H_
