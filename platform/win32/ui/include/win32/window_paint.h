// Painting windows: the update area, WM_PAINT, and the device contexts over a window.
//
// Every top-level window has a surface (an image of its window rectangle); its children
// paint into it, translated to their client area and clipped to it (and to their
// parents, and away from children and siblings with WS_CLIPCHILDREN / WS_CLIPSIBLINGS).
// A shown top-level window on the UI thread displays its surface.
//
// Invalidating adds to a window's update area (kept as its bounding rectangle);
// invalidating a parent without WS_CLIPCHILDREN invalidates the children it covers, as
// the parent will paint over them. While the update area is not empty and the window and
// its parents are visible with redraw on (WM_SETREDRAW), the thread's queue yields
// WM_PAINT for it, parents before children and siblings from the bottom up; BeginPaint
// empties the area, sends WM_NCPAINT when the frame is due and WM_ERASEBKGND when an
// erase was asked for, and answers a DC clipped to the area.
// All calls belong to the window's thread.

#ifndef PLATFORM_WIN32_UI_INCLUDE_WIN32_WINDOW_PAINT_H_
#define PLATFORM_WIN32_UI_INCLUDE_WIN32_WINDOW_PAINT_H_

#include "win32/types.h"

#define RDW_INVALIDATE 0x0001
#define RDW_INTERNALPAINT 0x0002
#define RDW_ERASE 0x0004
#define RDW_VALIDATE 0x0008
#define RDW_NOINTERNALPAINT 0x0010
#define RDW_NOERASE 0x0020
#define RDW_NOCHILDREN 0x0040
#define RDW_ALLCHILDREN 0x0080
#define RDW_UPDATENOW 0x0100
#define RDW_ERASENOW 0x0200
#define RDW_FRAME 0x0400
#define RDW_NOFRAME 0x0800

struct PAINTSTRUCT {
  HDC hdc;
  // TRUE when the background still has to be erased (WM_ERASEBKGND answered 0).
  BOOL fErase;
  RECT rcPaint;
  BOOL fRestore;
  BOOL fIncUpdate;
  BYTE rgbReserved[32];
};
using LPPAINTSTRUCT = PAINTSTRUCT*;

HDC BeginPaint(HWND window, LPPAINTSTRUCT paint);
BOOL EndPaint(HWND window, const PAINTSTRUCT* paint);
// A DC over the client area (GetDC) or the whole window (GetWindowDC); null gives a DC
// for measuring, over a scratch image. Give it back with ReleaseDC.
HDC GetDC(HWND window);
HDC GetWindowDC(HWND window);
int ReleaseDC(HWND window, HDC dc);

// A null rectangle means the whole client area.
BOOL InvalidateRect(HWND window, const RECT* rect, BOOL erase);
BOOL InvalidateRgn(HWND window, HRGN region, BOOL erase);
BOOL ValidateRect(HWND window, const RECT* rect);
BOOL ValidateRgn(HWND window, HRGN region);
// Sends WM_PAINT now when the update area is not empty.
BOOL UpdateWindow(HWND window);
BOOL RedrawWindow(HWND window, const RECT* update_rect, HRGN update_region, UINT flags);
// The bounding rectangle of the update area; whether it is not empty.
BOOL GetUpdateRect(HWND window, LPRECT rect, BOOL erase);

// Scrolling a window's client area by (dx, dy): the pixels of `scroll` (null: the client area),
// cut to `clip` when one is given, move with it; what the move uncovers comes back as the
// update rectangle and region (either may be null). SW_INVALIDATE adds the uncovered part to
// the update area (SW_ERASE with an erase), and SW_SCROLLCHILDREN moves, with the content,
// every child that lies in `scroll` (every child when it is null). Answers NULLREGION when
// nothing was uncovered, SIMPLEREGION otherwise, ERROR for a window that is not there.
// ScrollWindow is SW_INVALIDATE | SW_ERASE, with the children when `scroll` is null.
#define SW_SCROLLCHILDREN 0x0001
#define SW_INVALIDATE 0x0002
#define SW_ERASE 0x0004
#define SW_SMOOTHSCROLL 0x0010
int ScrollWindowEx(HWND window, int dx, int dy, const RECT* scroll, const RECT* clip, HRGN update, LPRECT update_rect,
                   UINT flags);
BOOL ScrollWindow(HWND window, int dx, int dy, const RECT* scroll, const RECT* clip);

// The window takes the region (window coordinates) and deletes it when it is replaced
// or the window is destroyed; null removes it. Hit-testing follows the region. Returns
// non-zero on success.
int SetWindowRgn(HWND window, HRGN region, BOOL redraw);
// Copies the window's region into `region`; the region type, or ERROR (0) without one.
int GetWindowRgn(HWND window, HRGN region);

#endif  // PLATFORM_WIN32_UI_INCLUDE_WIN32_WINDOW_PAINT_H_
