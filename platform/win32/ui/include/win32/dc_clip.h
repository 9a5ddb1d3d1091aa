// Clipping of a DC. The clipping region is kept in device coordinates, as on Windows, and
// always combines with what the DC may reach anyway (its bitmap, or the part of a window
// the window system lets it paint). Each call returns the type of the resulting region:
// NULLREGION, SIMPLEREGION, COMPLEXREGION, or ERROR.

#ifndef PLATFORM_WIN32_UI_INCLUDE_WIN32_DC_CLIP_H_
#define PLATFORM_WIN32_UI_INCLUDE_WIN32_DC_CLIP_H_

#include "win32/gdi.h"

// A copy of hrgn becomes the clipping region; null removes it.
int SelectClipRgn(HDC hdc, HRGN hrgn);
// RGN_AND, RGN_OR, RGN_XOR, RGN_DIFF with the current clipping region (the whole surface
// when there is none), or RGN_COPY (null hrgn removes it).
int ExtSelectClipRgn(HDC hdc, HRGN hrgn, int mode);
// The rectangles are in logical coordinates.
int IntersectClipRect(HDC hdc, int left, int top, int right, int bottom);
int ExcludeClipRect(HDC hdc, int left, int top, int right, int bottom);
int OffsetClipRgn(HDC hdc, int x, int y);
// The bounding box of what can be painted now, in logical coordinates.
int GetClipBox(HDC hdc, LPRECT lprect);
// 1 and a copy of the clipping region in hrgn, 0 when the DC has none, -1 on error.
int GetClipRgn(HDC hdc, HRGN hrgn);
BOOL PtVisible(HDC hdc, int x, int y);
BOOL RectVisible(HDC hdc, const RECT* lprect);

#endif  // PLATFORM_WIN32_UI_INCLUDE_WIN32_DC_CLIP_H_
