/*
 * Rasterises ellipses and rounded rectangles into a QRegion, one pixel row at a time.
 * RoundRectRegion works out how far the corner arc cuts into each row and passes the remaining
 * span to SpanBuilder, which joins equal rows into taller rectangles. An ellipse is the case where
 * the corners take up the whole rectangle.
 */
#include "region_shapes.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace win32::internal {
namespace {

// Collects one span per row and merges equal neighbouring rows into rectangles.
class SpanBuilder {
 public:
  // Both x0 and x1 are inside the span. Rows must come from top to bottom, and an empty one ends
  // the open rectangle.
  void Add(int y, int x0, int x1) {
    if (x1 < x0) {
      Flush();
      return;
    }
    if (open_ && y == last_y_ + 1 && x0 == x0_ && x1 == x1_) {
      last_y_ = y;
      return;
    }
    Flush();
    open_ = true;
    first_y_ = last_y_ = y;
    x0_ = x0;
    x1_ = x1;
  }
  QRegion Build() {
    Flush();
    QRegion region;
    // setRects expects rectangles sorted from the top and not overlapping, which holds as each row
    // adds at most one span.
    region.setRects(rects_.data(), static_cast<int>(rects_.size()));
    return region;
  }

 private:
  void Flush() {
    if (open_) rects_.emplace_back(QPoint(x0_, first_y_), QPoint(x1_, last_y_));
    open_ = false;
  }
  std::vector<QRect> rects_;
  bool open_ = false;
  int first_y_ = 0;
  int last_y_ = 0;
  int x0_ = 0;
  int x1_ = 0;
};

// How far a quarter ellipse of radii rx, ry leaves the straight edge at a distance d
// (0..ry) from its end.
double Inset(double rx, double ry, double d) {
  if (ry <= 0 || d <= 0) return 0;
  // With rx and ry 5 and d 3, t is 0.6, the root is 0.8 and the inset is 1.
  const double t = std::min(1.0, d / ry);
  return rx - rx * std::sqrt(std::max(0.0, 1.0 - t * t));
}

}  // namespace

QRegion EllipseRegion(const QRect& bounds) {
  if (bounds.isEmpty()) return QRegion();
  return RoundRectRegion(bounds, bounds.width(), bounds.height());
}

QRegion RoundRectRegion(const QRect& bounds, int corner_width, int corner_height) {
  if (bounds.isEmpty()) return QRegion();
  const double left = bounds.left();
  const double right = bounds.left() + bounds.width();
  const double top = bounds.top();
  const double bottom = bounds.top() + bounds.height();
  const double rx = std::clamp(corner_width, 0, bounds.width()) / 2.0;
  const double ry = std::clamp(corner_height, 0, bounds.height()) / 2.0;
  SpanBuilder spans;
  for (int y = bounds.top(); y <= bounds.bottom(); ++y) {
    const double centre = y + 0.5;
    double into_corner = 0;
    if (centre < top + ry)
      into_corner = top + ry - centre;
    else if (centre > bottom - ry)
      into_corner = centre - (bottom - ry);
    if (into_corner >= ry && ry > 0) continue;
    const double inset = Inset(rx, ry, into_corner);
    // A pixel belongs if its centre, x + 0.5, lies between the inset edges. In a 4 by 4 ellipse at
    // the origin, row 0 has an inset of about 0.68 and covers x 1 to 2, while row 1 has about 0.06
    // and covers 0 to 3.
    const int x0 = static_cast<int>(std::ceil(left + inset - 0.5));
    const int x1 = static_cast<int>(std::floor(right - inset - 0.5));
    spans.Add(y, x0, x1);
  }
  return spans.Build();
}

}  // namespace win32::internal
