// The update areas and surfaces of windows, for positioning, showing and destruction.

#ifndef PLATFORM_WIN32_UI_SRC_WINDOW_PAINT_STATE_H_
#define PLATFORM_WIN32_UI_SRC_WINDOW_PAINT_STATE_H_

#include "window_state.h"

namespace win32::internal {

// Adds `rect` (client coordinates; null: the whole client area) to the update area,
// and to the children it covers when the window does not clip them.
void InvalidateLocked(Window* window, const RECT* rect, bool erase, bool with_children);
// The whole window, frame included, and its children.
void InvalidateWholeLocked(Window* window);
// The part of the parent's client area that `rect` (parent client coordinates) covers.
void InvalidateParentAreaLocked(Window* window, const RECT& rect_in_parent);
void ValidateLocked(Window* window, const RECT* rect);
// Sets or clears the window's paint state, keeping the thread's count right.
void SetPaintStateLocked(Window* window, bool has_update, bool internal_paint);
// Gives a top-level window a surface of its current size (keeping what it showed). Done
// when something paints into the window or reads its pixels, so that a window nobody
// paints (hidden, covered) has none, and a window sized many times before it paints gets
// one surface.
void FitSurfaceLocked(Window* window);

// Sends WM_PAINT to every window of the subtree with an update area, parents first;
// `as_shown`: the subtree counts as visible even when `window` itself is hidden.
void PaintTreeNow(HWND window, bool with_children, bool as_shown);
// The surface of the window's top-level window and the window's rectangle in it.
std::shared_ptr<QImage> SurfaceForWindow(HWND window, RECT* area);

}  // namespace win32::internal

#endif  // PLATFORM_WIN32_UI_SRC_WINDOW_PAINT_STATE_H_
