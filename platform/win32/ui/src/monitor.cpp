/*
 * Answers monitor queries for a desktop with a single monitor, which starts at 0,0 and takes its
 * size from the system metrics on each call. Lookups by point, rectangle and window come down to
 * one question, whether the place is on the screen, and a shared helper turns the answer and the
 * flags into a handle or null. No state is kept.
 */
#include "win32/monitor.h"

#include <algorithm>

#include "win32/rect.h"
#include "win32/system_metrics.h"
#include "win32/window_position.h"

using namespace win32::internal;

namespace {

// The one monitor's handle: an address no other handle can have.
char g_monitor_object;

HMONITOR TheMonitor() { return reinterpret_cast<HMONITOR>(&g_monitor_object); }

// The monitor is the screen as the screen's metrics give it: on a real display smaller than
// the window system's own screen, what that display shows.
RECT Screen() { return RECT{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)}; }

// With one monitor, nearest and primary are the same, so any flag but MONITOR_DEFAULTTONULL yields
// it.
HMONITOR Pick(bool on_screen, DWORD flags) {
  if (on_screen || flags != MONITOR_DEFAULTTONULL) return TheMonitor();
  return nullptr;
}

}  // namespace

HMONITOR MonitorFromPoint(POINT point, DWORD flags) {
  const RECT screen = Screen();
  return Pick(PtInRect(&screen, point) != FALSE, flags);
}

HMONITOR MonitorFromRect(const RECT* rect, DWORD flags) {
  if (!rect) return Pick(false, flags);
  RECT overlap{};
  const RECT screen = Screen();
  return Pick(IntersectRect(&overlap, rect, &screen) != FALSE, flags);
}

HMONITOR MonitorFromWindow(HWND window, DWORD flags) {
  RECT rect{};
  if (!GetWindowRect(window, &rect)) return Pick(false, flags);
  return MonitorFromRect(&rect, flags);
}

BOOL GetMonitorInfoW(HMONITOR monitor, LPMONITORINFO info) {
  // cbSize tells which structure the caller passed; the cast to the larger one below relies on it.
  if (monitor != TheMonitor() || !info ||
      (info->cbSize != sizeof(MONITORINFO) && info->cbSize != sizeof(MONITORINFOEXW))) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  info->rcMonitor = Screen();
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &info->rcWork, 0);
  info->dwFlags = MONITORINFOF_PRIMARY;
  if (info->cbSize == sizeof(MONITORINFOEXW)) {
    constexpr char16_t kName[] = u"\\\\.\\DISPLAY1";
    auto* extended = static_cast<MONITORINFOEXW*>(info);
    std::copy(std::begin(kName), std::end(kName), extended->szDevice);
  }
  return TRUE;
}

BOOL EnumDisplayMonitors(HDC, const RECT* clip, MONITORENUMPROC callback, LPARAM data) {
  if (!callback) return FALSE;
  const RECT screen = Screen();
  RECT area = screen;
  // A clip off the screen leaves nothing to report, which still counts as success.
  if (clip && !IntersectRect(&area, clip, &screen)) return TRUE;
  callback(TheMonitor(), nullptr, &area, data);
  return TRUE;
}
