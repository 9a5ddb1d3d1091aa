// CPoint, CSize and CRect: the Win32 POINT, SIZE and RECT with MFC's members. A CRect
// is normal when left <= right and top <= bottom; Width and Height may be negative
// otherwise. Values; any thread.

#ifndef PLATFORM_MFC_UI_INCLUDE_MFC_GEOMETRY_H_
#define PLATFORM_MFC_UI_INCLUDE_MFC_GEOMETRY_H_

#include <utility>

#include "win32/rect.h"
#include "win32/types.h"

// Adds constructors, comparison and arithmetic to the Win32 structures without adding data members
// or virtual functions, so the objects keep the layout the API expects. The types work together: a
// point plus or minus a size gives a point, the difference of two points gives a size, and a
// rectangle is built from either pair. CRect hands out its corners as CPoint references into
// itself and leaves much of its edge arithmetic to the Win32 rectangle functions.
class CSize : public SIZE {
 public:
  CSize() : SIZE{0, 0} {}
  CSize(int x, int y) : SIZE{x, y} {}
  CSize(SIZE size) : SIZE(size) {}
  bool operator==(SIZE other) const { return cx == other.cx && cy == other.cy; }
  bool operator!=(SIZE other) const { return !(*this == other); }
  // Two CSizes compare without converting either, so that C++20's reversed candidate of the
  // SIZE form does not make the comparison ambiguous; the same for CPoint and CRect.
  bool operator==(const CSize& other) const { return cx == other.cx && cy == other.cy; }
  bool operator!=(const CSize& other) const { return !(*this == other); }
  CSize operator+(SIZE other) const { return CSize(cx + other.cx, cy + other.cy); }
  CSize operator-(SIZE other) const { return CSize(cx - other.cx, cy - other.cy); }
};

class CPoint : public POINT {
 public:
  CPoint() : POINT{0, 0} {}
  CPoint(int x_, int y_) : POINT{x_, y_} {}
  CPoint(POINT point) : POINT(point) {}
  // x in the low word, y in the high word, as mouse messages carry them.
  explicit CPoint(LPARAM packed) : POINT{static_cast<short>(LOWORD(packed)), static_cast<short>(HIWORD(packed))} {}
  void Offset(int dx, int dy) { x += dx, y += dy; }
  bool operator==(POINT other) const { return x == other.x && y == other.y; }
  bool operator!=(POINT other) const { return !(*this == other); }
  bool operator==(const CPoint& other) const { return x == other.x && y == other.y; }
  bool operator!=(const CPoint& other) const { return !(*this == other); }
  CPoint operator+(SIZE size) const { return CPoint(x + size.cx, y + size.cy); }
  CPoint operator-(SIZE size) const { return CPoint(x - size.cx, y - size.cy); }
  // The vector from other to this point: (30, 40) - (10, 15) gives the size (20, 25); components
  // may be negative.
  CSize operator-(POINT other) const { return CSize(x - other.x, y - other.y); }
  CPoint& operator+=(SIZE size) { return Offset(size.cx, size.cy), *this; }
  CPoint& operator-=(SIZE size) { return Offset(-size.cx, -size.cy), *this; }
};

class CRect : public RECT {
 public:
  CRect() : RECT{0, 0, 0, 0} {}
  CRect(int l, int t, int r, int b) : RECT{l, t, r, b} {}
  CRect(const RECT& rect) : RECT(rect) {}
  // The pointer is dereferenced at once, so it must not be null.
  CRect(const RECT* rect) : RECT(*rect) {}
  // Right and bottom lie one past the last pixel: point (10, 20) with size (100, 50) gives right
  // 110 and bottom 70.
  CRect(POINT point, SIZE size) : RECT{point.x, point.y, point.x + size.cx, point.y + size.cy} {}
  CRect(POINT top_left, POINT bottom_right) : RECT{top_left.x, top_left.y, bottom_right.x, bottom_right.y} {}

  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  CSize Size() const { return CSize(Width(), Height()); }
  // Refers to left and top in place, relying on their being adjacent in RECT. Writing through the
  // reference moves only this corner, so the rectangle changes size instead of shifting.
  CPoint& TopLeft() { return *reinterpret_cast<CPoint*>(&left); }
  CPoint& BottomRight() { return *reinterpret_cast<CPoint*>(&right); }
  const CPoint& TopLeft() const { return *reinterpret_cast<const CPoint*>(&left); }
  const CPoint& BottomRight() const { return *reinterpret_cast<const CPoint*>(&right); }
  // Integer division drops the fraction toward zero: edges 10 and 15 give 12, edges -3 and 0 give
  // -1.
  CPoint CenterPoint() const { return CPoint((left + right) / 2, (top + bottom) / 2); }

  operator LPRECT() { return this; }
  operator const RECT*() const { return this; }

  // True for a zero or negative width or height, wherever the rectangle lies: (5, 5, 5, 9) is
  // empty but not null.
  BOOL IsRectEmpty() const { return ::IsRectEmpty(this); }
  BOOL IsRectNull() const { return left == 0 && top == 0 && right == 0 && bottom == 0; }
  // The left and top edges count as inside, the right and bottom edges do not. A rectangle that is
  // not normal contains no point, so normalize first.
  BOOL PtInRect(POINT point) const { return ::PtInRect(this, point); }
  void SetRect(int l, int t, int r, int b) { left = l, top = t, right = r, bottom = b; }
  void SetRectEmpty() { SetRect(0, 0, 0, 0); }
  // The cast selects RECT's own assignment; plain assignment to *this would call operator=, which
  // calls back here without end.
  void CopyRect(const RECT* source) { *static_cast<RECT*>(this) = *source; }
  BOOL EqualRect(const RECT* other) const { return ::EqualRect(this, other); }
  // Moves both opposite edges, so the width grows by 2 * dx and the height by 2 * dy.
  void InflateRect(int dx, int dy) { ::InflateRect(this, dx, dy); }
  void InflateRect(int l, int t, int r, int b) { left -= l, top -= t, right += r, bottom += b; }
  void DeflateRect(int dx, int dy) { ::InflateRect(this, -dx, -dy); }
  void DeflateRect(int l, int t, int r, int b) { left += l, top += t, right -= r, bottom -= b; }
  void OffsetRect(int dx, int dy) { ::OffsetRect(this, dx, dy); }
  void OffsetRect(POINT point) { ::OffsetRect(this, point.x, point.y); }
  // Shifts by the distance from the current corner, so the size is kept: edges 10 and 30 moved to
  // x 50 become 50 and 70.
  void MoveToXY(int x, int y) { OffsetRect(x - left, y - top); }
  void MoveToX(int x) { OffsetRect(x - left, 0); }
  void MoveToY(int y) { OffsetRect(0, y - top); }
  void NormalizeRect();
  // Without an overlap the result is FALSE and this rectangle becomes all zeros.
  BOOL IntersectRect(const RECT* a, const RECT* b) { return ::IntersectRect(this, a, b); }
  // An empty source rectangle is ignored, so its position does not stretch the union.
  BOOL UnionRect(const RECT* a, const RECT* b) { return ::UnionRect(this, a, b); }

  bool operator==(const RECT& other) const { return ::EqualRect(this, &other) != FALSE; }
  bool operator!=(const RECT& other) const { return !(*this == other); }
  bool operator==(const CRect& other) const { return ::EqualRect(this, &other) != FALSE; }
  bool operator!=(const CRect& other) const { return !(*this == other); }
  CRect& operator=(const RECT& other) { return CopyRect(&other), *this; }
};

// Each axis is handled on its own: (30, 5, 10, 20) becomes (10, 5, 30, 20), turning width -20 into
// 20.
inline void CRect::NormalizeRect() {
  if (left > right) std::swap(left, right);
  if (top > bottom) std::swap(top, bottom);
}

#endif  // PLATFORM_MFC_UI_INCLUDE_MFC_GEOMETRY_H_
