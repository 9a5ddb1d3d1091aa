/*
 * Starts a window timer on a change and stops it once changes have paused and nothing is pending.
 */
#include "quoteboard/timer_trigger.h"

#include "win32/time_ticks.h"
#include "win32/timer.h"

void CTimerTrigger::Set(HWND window, UINT timer_id, int interval_ms) {
  m_hWnd = window;
  m_nTimerId = timer_id;
  m_nInterval = interval_ms;
}

bool CTimerTrigger::Trigger() {
  const DWORD now = GetTickCount();
  bool started = false;
  // Unsigned subtraction stays right when the tick count wraps. At an interval of 100, a trigger
  // 40 ms after the last sets no timer.
  if (static_cast<DWORD>(m_nInterval) < now - m_dwLastTick) {
    SetTimer(m_hWnd, m_nTimerId, static_cast<UINT>(m_nInterval), nullptr);
    m_bActive = started = true;
  }
  m_dwLastTick = now;
  return started;
}

void CTimerTrigger::StopIfIdle(bool pending) {
  if (pending || GetTickCount() - m_dwLastTick <= static_cast<DWORD>(m_nInterval)) return;
  KillTimer(m_hWnd, m_nTimerId);
  m_bActive = false;
}
