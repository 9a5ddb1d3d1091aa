// The rectangle and point helpers of the window system (SetRect, PtInRect, ...).
//
// A RECT covers left..right-1 and top..bottom-1: PtInRect is true on the left and top
// edges and false on the right and bottom ones. A rectangle whose right is not past its
// left (or bottom not past top) is empty. Plain functions on values: any thread.

#ifndef PLATFORM_WIN32_UI_INCLUDE_WIN32_RECT_H_
#define PLATFORM_WIN32_UI_INCLUDE_WIN32_RECT_H_

#include "win32/types.h"

BOOL SetRect(LPRECT rect, int left, int top, int right, int bottom);
BOOL SetRectEmpty(LPRECT rect);
BOOL CopyRect(LPRECT destination, const RECT* source);
BOOL IsRectEmpty(const RECT* rect);
BOOL EqualRect(const RECT* a, const RECT* b);
BOOL PtInRect(const RECT* rect, POINT point);
BOOL OffsetRect(LPRECT rect, int dx, int dy);
BOOL InflateRect(LPRECT rect, int dx, int dy);
// Both set `destination` to the empty rectangle (0, 0, 0, 0) and return FALSE when the
// result is empty.
BOOL IntersectRect(LPRECT destination, const RECT* a, const RECT* b);
BOOL UnionRect(LPRECT destination, const RECT* a, const RECT* b);
// `a` less `b` when that leaves a rectangle (b covers a whole side of a); else `a`.
BOOL SubtractRect(LPRECT destination, const RECT* a, const RECT* b);

// The signed coordinates packed into a mouse message's lParam.
#define GET_X_LPARAM(lp) (static_cast<int>(static_cast<short>(LOWORD(lp))))
#define GET_Y_LPARAM(lp) (static_cast<int>(static_cast<short>(HIWORD(lp))))

struct POINTS {
  SHORT x;
  SHORT y;
};
#define MAKEPOINTS(l) (POINTS{static_cast<SHORT>(LOWORD(l)), static_cast<SHORT>(HIWORD(l))})
#define POINTSTOPOINT(pt, pts) ((pt).x = static_cast<LONG>((pts).x), (pt).y = static_cast<LONG>((pts).y))
#define POINTTOPOINTS(pt) (MAKELONG(static_cast<short>((pt).x), static_cast<short>((pt).y)))

#endif  // PLATFORM_WIN32_UI_INCLUDE_WIN32_RECT_H_
