// Where a window is and whether it shows: rectangles and coordinate mapping, z order,
// showing, minimising and maximising, and hit-testing by point.
//
// A child's window rectangle is kept relative to its parent's client area, a top-level
// window's to the screen (one fixed 1920 x 1080 screen, see win32/monitor.h); the calls
// below answer in screen coordinates as Windows does. The client area is what
// WM_NCCALCSIZE leaves of the window rectangle: DefWindowProc takes the frame of
// WS_BORDER, WS_DLGFRAME, WS_THICKFRAME, WS_CAPTION, WS_EX_CLIENTEDGE, WS_EX_STATICEDGE
// and WS_EX_DLGMODALFRAME and the scroll bars of WS_VSCROLL and WS_HSCROLL, with the
// metrics of win32/system_metrics.h.
//
// SetWindowPos sends WM_WINDOWPOSCHANGING (the receiver may change the WINDOWPOS),
// WM_NCCALCSIZE when the size or frame changes, then WM_WINDOWPOSCHANGED, from which
// DefWindowProc sends WM_MOVE and WM_SIZE when the client area moved or changed size.
// Without SWP_NOACTIVATE a visible top-level window is also activated. ShowWindow sends
// WM_SHOWWINDOW when the visibility changes. All of these run on the window's thread.

#ifndef PLATFORM_WIN32_UI_INCLUDE_WIN32_WINDOW_POSITION_H_
#define PLATFORM_WIN32_UI_INCLUDE_WIN32_WINDOW_POSITION_H_

#include "win32/types.h"

#define SW_HIDE 0
#define SW_SHOWNORMAL 1
#define SW_NORMAL 1
#define SW_SHOWMINIMIZED 2
#define SW_SHOWMAXIMIZED 3
#define SW_MAXIMIZE 3
#define SW_SHOWNOACTIVATE 4
#define SW_SHOW 5
#define SW_MINIMIZE 6
#define SW_SHOWMINNOACTIVE 7
#define SW_SHOWNA 8
#define SW_RESTORE 9
#define SW_SHOWDEFAULT 10
#define SW_FORCEMINIMIZE 11
#define SW_MAX 11

#define SWP_NOSIZE 0x0001
#define SWP_NOMOVE 0x0002
#define SWP_NOZORDER 0x0004
#define SWP_NOREDRAW 0x0008
#define SWP_NOACTIVATE 0x0010
#define SWP_FRAMECHANGED 0x0020
#define SWP_DRAWFRAME SWP_FRAMECHANGED
#define SWP_SHOWWINDOW 0x0040
#define SWP_HIDEWINDOW 0x0080
#define SWP_NOCOPYBITS 0x0100
#define SWP_NOOWNERZORDER 0x0200
#define SWP_NOREPOSITION SWP_NOOWNERZORDER
#define SWP_NOSENDCHANGING 0x0400
// Set by the system in WM_WINDOWPOSCHANGED when the client area kept its size / place.
#define SWP_NOCLIENTSIZE 0x0800
#define SWP_NOCLIENTMOVE 0x1000
#define SWP_DEFERERASE 0x2000
#define SWP_ASYNCWINDOWPOS 0x4000

#define HWND_TOP (static_cast<HWND>(nullptr))
#define HWND_BOTTOM (reinterpret_cast<HWND>(static_cast<LONG_PTR>(1)))
#define HWND_TOPMOST (reinterpret_cast<HWND>(static_cast<LONG_PTR>(-1)))
#define HWND_NOTOPMOST (reinterpret_cast<HWND>(static_cast<LONG_PTR>(-2)))

// ChildWindowFromPointEx
#define CWP_ALL 0x0000
#define CWP_SKIPINVISIBLE 0x0001
#define CWP_SKIPDISABLED 0x0002
#define CWP_SKIPTRANSPARENT 0x0004

// WINDOWPLACEMENT flags
#define WPF_SETMINPOSITION 0x0001
#define WPF_RESTORETOMAXIMIZED 0x0002
#define WPF_ASYNCWINDOWPLACEMENT 0x0004

struct WINDOWPOS {
  HWND hwnd;
  HWND hwndInsertAfter;
  int x;
  int y;
  int cx;
  int cy;
  UINT flags;
};
using LPWINDOWPOS = WINDOWPOS*;
using PWINDOWPOS = WINDOWPOS*;

// WM_NCCALCSIZE with wParam TRUE: rgrc[0] is the new window rectangle and becomes the
// new client rectangle; rgrc[1] and rgrc[2] are the old window and client rectangles
// (all in the parent's client coordinates).
struct NCCALCSIZE_PARAMS {
  RECT rgrc[3];
  PWINDOWPOS lppos;
};
using LPNCCALCSIZE_PARAMS = NCCALCSIZE_PARAMS*;

struct MINMAXINFO {
  POINT ptReserved;
  POINT ptMaxSize;
  POINT ptMaxPosition;
  POINT ptMinTrackSize;
  POINT ptMaxTrackSize;
};
using LPMINMAXINFO = MINMAXINFO*;

// rcNormalPosition is in work-area coordinates (the work area starts at 0, 0 here).
struct WINDOWPLACEMENT {
  UINT length;
  UINT flags;
  UINT showCmd;
  POINT ptMinPosition;
  POINT ptMaxPosition;
  RECT rcNormalPosition;
};
using LPWINDOWPLACEMENT = WINDOWPLACEMENT*;
using PWINDOWPLACEMENT = WINDOWPLACEMENT*;

using HDWP = HANDLE;

// Returns whether the window was visible before.
BOOL ShowWindow(HWND window, int command);
// The window and all its parents have WS_VISIBLE.
BOOL IsWindowVisible(HWND window);
BOOL IsIconic(HWND window);
BOOL IsZoomed(HWND window);
BOOL SetWindowPos(HWND window, HWND insert_after, int x, int y, int width, int height, UINT flags);
BOOL MoveWindow(HWND window, int x, int y, int width, int height, BOOL repaint);
BOOL BringWindowToTop(HWND window);
// A batch of SetWindowPos calls, applied in order by EndDeferWindowPos.
HDWP BeginDeferWindowPos(int count);
HDWP DeferWindowPos(HDWP batch, HWND window, HWND insert_after, int x, int y, int width, int height, UINT flags);
BOOL EndDeferWindowPos(HDWP batch);

BOOL GetWindowRect(HWND window, LPRECT rect);
// (0, 0, client width, client height).
BOOL GetClientRect(HWND window, LPRECT rect);
BOOL ScreenToClient(HWND window, LPPOINT point);
BOOL ClientToScreen(HWND window, LPPOINT point);
// From the client coordinates of `from` to those of `to` (null: the screen); returns
// the horizontal offset in the low word and the vertical one in the high word.
int MapWindowPoints(HWND from, HWND to, LPPOINT points, UINT count);
// The window rectangle that gives the client rectangle `rect` for these styles.
BOOL AdjustWindowRect(LPRECT rect, DWORD style, BOOL menu);
BOOL AdjustWindowRectEx(LPRECT rect, DWORD style, BOOL menu, DWORD ex_style);

// The deepest visible, enabled window under a screen point (window regions count).
HWND WindowFromPoint(POINT point);
// The child of `parent` under a point in its client coordinates, `parent` itself when
// no child is there, null when the point is outside `parent`.
HWND ChildWindowFromPoint(HWND parent, POINT point);
HWND ChildWindowFromPointEx(HWND parent, POINT point, UINT flags);

BOOL GetWindowPlacement(HWND window, WINDOWPLACEMENT* placement);
BOOL SetWindowPlacement(HWND window, const WINDOWPLACEMENT* placement);

#endif  // PLATFORM_WIN32_UI_INCLUDE_WIN32_WINDOW_POSITION_H_
