// Lines, shapes, fills and pixels, with GDI's pixel rules and no anti-aliasing, so that a
// test can check the exact pixels a paint produced:
// - a rectangle (l, t, r, b) covers the pixels l..r-1 and t..b-1: right and bottom edges
//   are excluded, for fills, frames and shapes alike;
// - LineTo draws from the current position up to but not including its end point, and
//   the end point becomes the current position;
// - a pen of width 0 or 1 is one pixel wide; Rectangle with the null pen fills one
//   pixel less in each direction, as on Windows;
// - lines and shape outlines follow the DC's ROP2 (R2_XORPEN/R2_NOTXORPEN for rubber bands).

#ifndef PLATFORM_WIN32_UI_INCLUDE_WIN32_DC_DRAW_H_
#define PLATFORM_WIN32_UI_INCLUDE_WIN32_DC_DRAW_H_

#include "win32/gdi.h"

int FillRect(HDC hdc, const RECT* lprc, HBRUSH hbr);
int FrameRect(HDC hdc, const RECT* lprc, HBRUSH hbr);
BOOL InvertRect(HDC hdc, const RECT* lprc);
// The dotted focus frame: every other pixel of the one-pixel border is inverted, so a
// second call removes it.
BOOL DrawFocusRect(HDC hdc, const RECT* lprc);
// Three-dimensional edges in the system's 3D colours; BF_ADJUST shrinks *qrc by what was
// drawn, BF_MIDDLE fills the inside with the face colour.
BOOL DrawEdge(HDC hdc, LPRECT qrc, UINT edge, UINT grfFlags);

BOOL Rectangle(HDC hdc, int left, int top, int right, int bottom);
BOOL RoundRect(HDC hdc, int left, int top, int right, int bottom, int width, int height);
BOOL Ellipse(HDC hdc, int left, int top, int right, int bottom);
BOOL Polygon(HDC hdc, const POINT* apt, int cpt);
BOOL PolyPolygon(HDC hdc, const POINT* apt, const INT* asz, int csz);

BOOL MoveToEx(HDC hdc, int x, int y, LPPOINT lppt);
BOOL LineTo(HDC hdc, int x, int y);
// Each segment excludes its end point, and the last point is not drawn; the current
// position is neither used nor changed (PolylineTo uses and moves it).
BOOL Polyline(HDC hdc, const POINT* apt, int cpt);
BOOL PolylineTo(HDC hdc, const POINT* apt, DWORD cpt);
BOOL PolyPolyline(HDC hdc, const POINT* apt, const DWORD* asz, DWORD csz);

COLORREF SetPixel(HDC hdc, int x, int y, COLORREF color);
BOOL SetPixelV(HDC hdc, int x, int y, COLORREF color);
// CLR_INVALID outside the surface or the clipping region.
COLORREF GetPixel(HDC hdc, int x, int y);

#endif  // PLATFORM_WIN32_UI_INCLUDE_WIN32_DC_DRAW_H_
