// Moving and sizing windows with the mouse, as the window system's own frames do.
//
// A press on a window's caption (HTCAPTION) or sizing border (HTLEFT ... HTBOTTOMRIGHT of
// a WS_THICKFRAME window) that DefWindowProc handles becomes WM_SYSCOMMAND SC_MOVE or
// SC_SIZE (plus the WMSZ_ edge), and DefWindowProc's SC_MOVE / SC_SIZE runs the move or
// size loop, which has the mouse until the button is released:
//   WM_ENTERSIZEMOVE; then for every mouse move WM_MOVING or WM_SIZING (wParam the edge)
//   with the proposed window rectangle in screen coordinates, which the window may change,
//   and the window set to the rectangle as it was left (a size no smaller than the
//   window's minimum tracking size); at the release WM_EXITSIZEMOVE.
// Escape puts the window back where the loop found it and ends it; so does losing the
// mouse capture. On the window's thread.

#ifndef PLATFORM_WIN32_UI_INCLUDE_WIN32_SIZE_MOVE_H_
#define PLATFORM_WIN32_UI_INCLUDE_WIN32_SIZE_MOVE_H_

#define WMSZ_LEFT 1
#define WMSZ_RIGHT 2
#define WMSZ_TOP 3
#define WMSZ_TOPLEFT 4
#define WMSZ_TOPRIGHT 5
#define WMSZ_BOTTOM 6
#define WMSZ_BOTTOMLEFT 7
#define WMSZ_BOTTOMRIGHT 8

#endif  // PLATFORM_WIN32_UI_INCLUDE_WIN32_SIZE_MOVE_H_
