// Scrolling a window's client area: the pixels that stay in view are copied to their new place
// through a scratch bitmap (source and destination overlap), the children move with them and
// paint themselves again, and
// the strip the move uncovers is handed back, and invalidated when asked.
#include "win32/bitmap.h"
#include "win32/dc.h"
#include "win32/dc_clip.h"
#include "win32/gdi.h"
#include "win32/gdi_object.h"
#include "win32/rect.h"
#include "win32/region.h"
#include "win32/window.h"
#include "win32/window_paint.h"
#include "win32/window_position.h"

namespace {

void CopyPixels(HWND window, const RECT& source, int dx, int dy) {
  const int cx = source.right - source.left;
  const int cy = source.bottom - source.top;
  if (cx <= 0 || cy <= 0) return;
  HDC dc = GetDC(window);
  if (!dc) return;
  HDC scratch = CreateCompatibleDC(dc);
  HBITMAP bitmap = CreateCompatibleBitmap(dc, cx, cy);
  HGDIOBJ old = SelectObject(scratch, bitmap);
  BitBlt(scratch, 0, 0, cx, cy, dc, source.left, source.top, SRCCOPY);
  BitBlt(dc, source.left + dx, source.top + dy, cx, cy, scratch, 0, 0, SRCCOPY);
  SelectObject(scratch, old);
  DeleteObject(bitmap);
  DeleteDC(scratch);
  ReleaseDC(window, dc);
}

void MoveChildren(HWND window, const RECT* scroll, int dx, int dy) {
  for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    RECT place;
    GetWindowRect(child, &place);
    POINT corners[2] = {{place.left, place.top}, {place.right, place.bottom}};
    MapWindowPoints(nullptr, window, corners, 2);
    place = {corners[0].x, corners[0].y, corners[1].x, corners[1].y};
    RECT common;
    if (scroll && !IntersectRect(&common, scroll, &place)) continue;
    // The parent's pixels move by the copy; the child paints itself again at its new place.
    SetWindowPos(child, nullptr, place.left + dx, place.top + dy, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW);
    RedrawWindow(child, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
  }
}

}  // namespace

int ScrollWindowEx(HWND window, int dx, int dy, const RECT* scroll, const RECT* clip, HRGN update, LPRECT update_rect,
                   UINT flags) {
  if (!IsWindow(window)) return ERROR;
  RECT area;
  GetClientRect(window, &area);
  if (scroll) area = *scroll;
  if (clip && !IntersectRect(&area, &area, clip)) SetRectEmpty(&area);
  if (flags & SW_SCROLLCHILDREN) MoveChildren(window, scroll, dx, dy);
  RECT uncovered{};
  if (!IsRectEmpty(&area) && (dx != 0 || dy != 0)) {
    RECT moved = area;
    OffsetRect(&moved, dx, dy);
    RECT kept;
    if (IntersectRect(&kept, &moved, &area)) {
      RECT source = kept;
      OffsetRect(&source, -dx, -dy);
      CopyPixels(window, source, dx, dy);
      // What is left of the area once the kept part is taken out (its bounding rectangle
      // when both offsets are set).
      SubtractRect(&uncovered, &area, &kept);
    } else {
      uncovered = area;
    }
  }
  // A part that was still to be painted moves with the content.
  RECT pending;
  if (GetUpdateRect(window, &pending, FALSE)) {
    OffsetRect(&pending, dx, dy);
    if (!IsRectEmpty(&area)) InvalidateRect(window, &pending, FALSE);
  }
  if (update_rect) *update_rect = uncovered;
  if (update) SetRectRgn(update, uncovered.left, uncovered.top, uncovered.right, uncovered.bottom);
  if ((flags & SW_INVALIDATE) && !IsRectEmpty(&uncovered)) {
    InvalidateRect(window, &uncovered, (flags & SW_ERASE) ? TRUE : FALSE);
  }
  return IsRectEmpty(&uncovered) ? NULLREGION : SIMPLEREGION;
}

BOOL ScrollWindow(HWND window, int dx, int dy, const RECT* scroll, const RECT* clip) {
  const UINT flags = SW_INVALIDATE | SW_ERASE | (scroll ? 0 : SW_SCROLLCHILDREN);
  return ScrollWindowEx(window, dx, dy, scroll, clip, nullptr, nullptr, flags) != ERROR;
}
