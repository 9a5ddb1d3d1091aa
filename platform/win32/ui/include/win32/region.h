// Regions: sets of pixels for clipping, hit-testing and window shapes. A region is a set
// of whole pixels; rectangles exclude their right and bottom edges. Region handles are
// GDI objects (DeleteObject frees them).

#ifndef PLATFORM_WIN32_UI_INCLUDE_WIN32_REGION_H_
#define PLATFORM_WIN32_UI_INCLUDE_WIN32_REGION_H_

#include "win32/gdi.h"

HRGN CreateRectRgn(int x1, int y1, int x2, int y2);
HRGN CreateRectRgnIndirect(const RECT* lprect);
// Pixels whose centres lie inside the ellipse bounded by the rectangle.
HRGN CreateEllipticRgn(int x1, int y1, int x2, int y2);
HRGN CreateEllipticRgnIndirect(const RECT* lprect);
// The rectangle with corners rounded by ellipses of w x h.
HRGN CreateRoundRectRgn(int x1, int y1, int x2, int y2, int w, int h);
// ALTERNATE or WINDING.
HRGN CreatePolygonRgn(const POINT* pptl, int cPoint, int iMode);

// hrgnDst may be one of the sources; returns the type of the result or ERROR.
int CombineRgn(HRGN hrgnDst, HRGN hrgnSrc1, HRGN hrgnSrc2, int iMode);
int OffsetRgn(HRGN hrgn, int x, int y);
BOOL SetRectRgn(HRGN hrgn, int left, int top, int right, int bottom);
BOOL PtInRegion(HRGN hrgn, int x, int y);
BOOL RectInRegion(HRGN hrgn, const RECT* lprect);
BOOL EqualRgn(HRGN hrgn1, HRGN hrgn2);
int GetRgnBox(HRGN hrgn, LPRECT lprc);

// The region is in logical coordinates of the DC.
BOOL FillRgn(HDC hdc, HRGN hrgn, HBRUSH hbr);
BOOL PaintRgn(HDC hdc, HRGN hrgn);
BOOL FrameRgn(HDC hdc, HRGN hrgn, HBRUSH hbr, int w, int h);
BOOL InvertRgn(HDC hdc, HRGN hrgn);

#endif  // PLATFORM_WIN32_UI_INCLUDE_WIN32_REGION_H_
