// Frame metrics and the default answers of the frame messages, shared by DefWindowProc,
// creation and positioning.

#ifndef PLATFORM_WIN32_UI_SRC_WINDOW_GEOMETRY_H_
#define PLATFORM_WIN32_UI_SRC_WINDOW_GEOMETRY_H_

#include "win32/window_position.h"
#include "window_state.h"

namespace win32::internal {

inline LONG Width(const RECT& r) { return r.right - r.left; }
inline LONG Height(const RECT& r) { return r.bottom - r.top; }

// The client rectangle that the frame and scroll bars of these styles leave of `rect`.
RECT ClientFromWindowRect(const RECT& rect, DWORD style, DWORD ex_style);
// WM_GETMINMAXINFO's starting values for a window of these styles.
MINMAXINFO DefaultMinMaxInfo(DWORD style, DWORD ex_style);
// DefWindowProc's WM_NCHITTEST for a screen point.
LRESULT DefaultHitTestLocked(const Window* window, POINT screen);
// Whether the screen point lies in the window's rectangle and region.
bool ContainsScreenPointLocked(const Window* window, POINT screen);

}  // namespace win32::internal

#endif  // PLATFORM_WIN32_UI_SRC_WINDOW_GEOMETRY_H_
