// The one monitor: the screen at (0, 0), 1920 x 1080 pixels, or on a real display that shows
// less, what it shows (SM_CXSCREEN, SM_CYSCREEN); its work area is the screen less the task
// bar's bottom 40 pixels, within what the display shows. Every window and point maps to it,
// except with MONITOR_DEFAULTTONULL for what lies outside it. Any thread.

#ifndef PLATFORM_WIN32_UI_INCLUDE_WIN32_MONITOR_H_
#define PLATFORM_WIN32_UI_INCLUDE_WIN32_MONITOR_H_

#include "win32/types.h"

#define MONITOR_DEFAULTTONULL 0x00000000
#define MONITOR_DEFAULTTOPRIMARY 0x00000001
#define MONITOR_DEFAULTTONEAREST 0x00000002
#define MONITORINFOF_PRIMARY 0x00000001
#define CCHDEVICENAME 32

struct MONITORINFO {
  DWORD cbSize;
  RECT rcMonitor;
  RECT rcWork;
  DWORD dwFlags;
};
using LPMONITORINFO = MONITORINFO*;
struct MONITORINFOEXW : MONITORINFO {
  WCHAR szDevice[CCHDEVICENAME];
};
using MONITORENUMPROC = BOOL(CALLBACK*)(HMONITOR, HDC, LPRECT, LPARAM);

HMONITOR MonitorFromWindow(HWND window, DWORD flags);
HMONITOR MonitorFromPoint(POINT point, DWORD flags);
HMONITOR MonitorFromRect(const RECT* rect, DWORD flags);
// Fills a MONITORINFO, or a MONITORINFOEXW when cbSize says so ("\\.\DISPLAY1").
BOOL GetMonitorInfoW(HMONITOR monitor, LPMONITORINFO info);
BOOL EnumDisplayMonitors(HDC dc, const RECT* clip, MONITORENUMPROC callback, LPARAM data);

inline BOOL GetMonitorInfo(HMONITOR monitor, LPMONITORINFO info) { return GetMonitorInfoW(monitor, info); }

#endif  // PLATFORM_WIN32_UI_INCLUDE_WIN32_MONITOR_H_
