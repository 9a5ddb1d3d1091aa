/*
 * Does the integer arithmetic on RECT values, with right and bottom lying just outside the
 * rectangle. Null pointers are refused with FALSE, except that IsRectEmpty counts a null rectangle
 * as empty. The set operations share one test for emptiness and write a zeroed rectangle when
 * nothing is left to describe.
 */
#include "win32/rect.h"

#include <algorithm>

namespace {
// Inverted edges count as empty too, not just zero width or height.
bool Empty(const RECT& r) { return r.right <= r.left || r.bottom <= r.top; }
}  // namespace

BOOL SetRect(LPRECT rect, int left, int top, int right, int bottom) {
  if (!rect) return FALSE;
  *rect = {left, top, right, bottom};
  return TRUE;
}

BOOL SetRectEmpty(LPRECT rect) { return SetRect(rect, 0, 0, 0, 0); }

BOOL CopyRect(LPRECT destination, const RECT* source) {
  if (!destination || !source) return FALSE;
  *destination = *source;
  return TRUE;
}

BOOL IsRectEmpty(const RECT* rect) { return !rect || Empty(*rect) ? TRUE : FALSE; }

BOOL EqualRect(const RECT* a, const RECT* b) {
  if (!a || !b) return FALSE;
  return a->left == b->left && a->top == b->top && a->right == b->right && a->bottom == b->bottom ? TRUE : FALSE;
}

BOOL PtInRect(const RECT* rect, POINT point) {
  if (!rect) return FALSE;
  // The left and top edges are inside, the right and bottom ones outside: {0,0,10,10} holds (9,9)
  // but not (10,10).
  return point.x >= rect->left && point.x < rect->right && point.y >= rect->top && point.y < rect->bottom ? TRUE
                                                                                                          : FALSE;
}

BOOL OffsetRect(LPRECT rect, int dx, int dy) {
  if (!rect) return FALSE;
  rect->left += dx;
  rect->right += dx;
  rect->top += dy;
  rect->bottom += dy;
  return TRUE;
}

BOOL InflateRect(LPRECT rect, int dx, int dy) {
  if (!rect) return FALSE;
  // Negative amounts shrink the rectangle, and nothing stops the edges from crossing: {0,0,10,10}
  // inflated by -6 both ways becomes {6,6,4,4}, which Empty accepts.
  rect->left -= dx;
  rect->right += dx;
  rect->top -= dy;
  rect->bottom += dy;
  return TRUE;
}

BOOL IntersectRect(LPRECT destination, const RECT* a, const RECT* b) {
  if (!destination || !a || !b) return FALSE;
  // Rectangles that merely touch don't intersect: {0,0,10,10} and {10,0,20,10} give left 10 and
  // right 10, which is empty.
  const RECT r{std::max(a->left, b->left), std::max(a->top, b->top), std::min(a->right, b->right),
               std::min(a->bottom, b->bottom)};
  if (Empty(r)) {
    *destination = RECT{};
    return FALSE;
  }
  *destination = r;
  return TRUE;
}

BOOL UnionRect(LPRECT destination, const RECT* a, const RECT* b) {
  if (!destination || !a || !b) return FALSE;
  if (Empty(*a) && Empty(*b)) {
    *destination = RECT{};
    return FALSE;
  }
  // An empty operand is left out, as its coordinates would otherwise stretch the result.
  if (Empty(*a)) {
    *destination = *b;
    return TRUE;
  }
  if (Empty(*b)) {
    *destination = *a;
    return TRUE;
  }
  *destination = {std::min(a->left, b->left), std::min(a->top, b->top), std::max(a->right, b->right),
                  std::max(a->bottom, b->bottom)};
  return TRUE;
}

BOOL SubtractRect(LPRECT destination, const RECT* a, const RECT* b) {
  if (!destination || !a || !b) return FALSE;
  RECT r = *a;
  // What remains of a is a rectangle only if b covers its full width or height, so in other cases
  // a is kept whole.
  const bool spans_x = b->left <= a->left && b->right >= a->right;
  const bool spans_y = b->top <= a->top && b->bottom >= a->bottom;
  if (spans_x && spans_y) {
    *destination = RECT{};
    return FALSE;
  }
  if (spans_x) {
    // Only a cut from an edge counts: with a {0,0,10,10}, b {0,0,10,4} moves top to 4, while a
    // middle strip {0,3,10,6} changes nothing.
    if (b->top <= a->top && b->bottom > a->top)
      r.top = b->bottom;
    else if (b->bottom >= a->bottom && b->top < a->bottom)
      r.bottom = b->top;
  } else if (spans_y) {
    if (b->left <= a->left && b->right > a->left)
      r.left = b->right;
    else if (b->right >= a->right && b->left < a->right)
      r.right = b->left;
  }
  *destination = r;
  return Empty(r) ? FALSE : TRUE;
}
