// Window and thread timers, delivered as WM_TIMER.
//
// A timer is known by its window and ID: SetTimer with the same pair re-arms it with the
// new period. A timer fires at most once per pass through the queue: WM_TIMER is made
// only when nothing else is waiting and a timer is due, and taking it starts the next
// period from that moment, so missed periods coalesce into one message. Due times follow
// base::TimeTicks, hence a test's base::VirtualTimeForTesting.
// With a TIMERPROC, DispatchMessage calls it instead of the window procedure. Timers of a
// window end with it; a thread's timers (null window) end with the thread.
// A window's timers are set and killed on its thread.

#ifndef PLATFORM_WIN32_UI_INCLUDE_WIN32_TIMER_H_
#define PLATFORM_WIN32_UI_INCLUDE_WIN32_TIMER_H_

#include "win32/types.h"

#define USER_TIMER_MINIMUM 0x0000000A
#define USER_TIMER_MAXIMUM 0x7FFFFFFF

using TIMERPROC = void(CALLBACK*)(HWND, UINT, UINT_PTR, DWORD);

// Periods below USER_TIMER_MINIMUM ms are raised to it. With a window: returns `id` (or
// 0 on failure); without one: a new ID for the thread's timer (or `id` when that thread
// timer exists already).
UINT_PTR SetTimer(HWND window, UINT_PTR id, UINT elapse_ms, TIMERPROC procedure);
BOOL KillTimer(HWND window, UINT_PTR id);

#endif  // PLATFORM_WIN32_UI_INCLUDE_WIN32_TIMER_H_
