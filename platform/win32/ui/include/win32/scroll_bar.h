// Scroll bars: the "ScrollBar" control (SB_CTL) and the bars of a window with WS_HSCROLL /
// WS_VSCROLL (SB_HORZ / SB_VERT).
//
// A bar keeps a range, a page and a position clamped to [nMin, nMax - max(nPage - 1, 0)].
// The bar itself does not move its window's content: a click on an arrow or in the track
// sends WM_HSCROLL / WM_VSCROLL (SB_LINEUP, SB_PAGEDOWN, ...) to the window (for a
// window's own bars) or the control's parent (lParam the control), and the receiver sets
// the new position. Dragging the thumb sends SB_THUMBTRACK with the track position and
// SB_THUMBPOSITION at the release, then SB_ENDSCROLL. On the window's thread.

#ifndef PLATFORM_WIN32_UI_INCLUDE_WIN32_SCROLL_BAR_H_
#define PLATFORM_WIN32_UI_INCLUDE_WIN32_SCROLL_BAR_H_

#include "win32/types.h"

#define SB_HORZ 0
#define SB_VERT 1
#define SB_CTL 2
#define SB_BOTH 3

#define SBS_HORZ 0x0000L
#define SBS_VERT 0x0001L
#define SBS_TOPALIGN 0x0002L
#define SBS_LEFTALIGN 0x0002L
#define SBS_BOTTOMALIGN 0x0004L
#define SBS_RIGHTALIGN 0x0004L
#define SBS_SIZEBOX 0x0008L
#define SBS_SIZEGRIP 0x0010L

#define SBM_SETPOS 0x00E0
#define SBM_GETPOS 0x00E1
#define SBM_SETRANGE 0x00E2
#define SBM_GETRANGE 0x00E3
#define SBM_ENABLE_ARROWS 0x00E4
#define SBM_SETRANGEREDRAW 0x00E6
#define SBM_SETSCROLLINFO 0x00E9
#define SBM_GETSCROLLINFO 0x00EA

#define SIF_RANGE 0x0001
#define SIF_PAGE 0x0002
#define SIF_POS 0x0004
#define SIF_DISABLENOSCROLL 0x0008
#define SIF_TRACKPOS 0x0010
#define SIF_ALL (SIF_RANGE | SIF_PAGE | SIF_POS | SIF_TRACKPOS)

#define ESB_ENABLE_BOTH 0x0000
#define ESB_DISABLE_BOTH 0x0003

struct SCROLLINFO {
  UINT cbSize;
  UINT fMask;
  int nMin;
  int nMax;
  UINT nPage;
  int nPos;
  int nTrackPos;
};
using LPSCROLLINFO = SCROLLINFO*;
using LPCSCROLLINFO = const SCROLLINFO*;

// Answers the new position. A window's bar shows while its range is larger than its page
// (the window style bit follows), unless SIF_DISABLENOSCROLL keeps it.
int SetScrollInfo(HWND window, int bar, LPCSCROLLINFO info, BOOL redraw);
// FALSE when the window has no such bar.
BOOL GetScrollInfo(HWND window, int bar, LPSCROLLINFO info);
// Answers the previous position.
int SetScrollPos(HWND window, int bar, int pos, BOOL redraw);
int GetScrollPos(HWND window, int bar);
BOOL SetScrollRange(HWND window, int bar, int min_pos, int max_pos, BOOL redraw);
BOOL GetScrollRange(HWND window, int bar, int* min_pos, int* max_pos);
// SB_BOTH for both bars of the window.
BOOL ShowScrollBar(HWND window, int bar, BOOL show);
BOOL EnableScrollBar(HWND window, UINT bar, UINT arrows);

#endif  // PLATFORM_WIN32_UI_INCLUDE_WIN32_SCROLL_BAR_H_
