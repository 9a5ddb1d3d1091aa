// Monotonic clocks: milliseconds since the system started, and the performance counter.
// They never go back when the wall clock is set.
#pragma once

#include "win32/types.h"

// Wraps to 0 after 49.7 days, as on Windows.
DWORD GetTickCount();
ULONGLONG GetTickCount64();
BOOL QueryPerformanceCounter(LARGE_INTEGER* count);
// Counts per second; constant while the system runs.
BOOL QueryPerformanceFrequency(LARGE_INTEGER* frequency);
