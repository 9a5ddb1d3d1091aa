// CTimerTrigger: folds redraw work onto one window timer. Trigger starts the timer when more
// than the interval has passed since the last trigger, and remembers every trigger's time;
// the window's timer handler stops it once no trigger came within an interval. On the
// thread that owns the window.

#ifndef TORVI_QUOTEBOARD_INCLUDE_QUOTEBOARD_TIMER_TRIGGER_H_
#define TORVI_QUOTEBOARD_INCLUDE_QUOTEBOARD_TIMER_TRIGGER_H_

#include "win32/types.h"

class CTimerTrigger {
 public:
  CTimerTrigger() = default;

  void Set(HWND window, UINT timer_id, int interval_ms);
  // True when it started the timer.
  bool Trigger();
  // After a tick of the timer: stops it when nothing is pending and no trigger came within
  // an interval.
  void StopIfIdle(bool pending);

  UINT timer_id() const { return m_nTimerId; }
  int interval() const { return m_nInterval; }
  bool active() const { return m_bActive; }

 private:
  HWND m_hWnd = nullptr;
  UINT m_nTimerId = 0;
  int m_nInterval = 5000;
  bool m_bActive = false;
  DWORD m_dwLastTick = 0;
};

#endif  // TORVI_QUOTEBOARD_INCLUDE_QUOTEBOARD_TIMER_TRIGGER_H_
