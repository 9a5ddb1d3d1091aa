/*
 * Packs joined segments into polylines and strokes them in one call, with counts_ holding the
 * number of points of each run in points_.
 */
#include "line_runs.h"

#include "win32/dc_draw.h"
#include "win32/gdi_object.h"
#include "win32/pen.h"

namespace candle_chart {

void LineRuns::Add(POINT from, POINT to) {
  const bool joins = !counts_.empty() && points_.back().x == from.x && points_.back().y == from.y;
  if (!joins) {
    points_.push_back(from);
    // A new run starts with one point; the push below makes it two, the fewest PolyPolyline
    // accepts.
    counts_.push_back(1);
  }
  points_.push_back(to);
  ++counts_.back();
}

void LineRuns::Stroke(HDC dc, COLORREF colour, int width) const {
  if (counts_.empty()) return;
  const HPEN pen = ::CreatePen(PS_SOLID, width, colour);
  const HGDIOBJ old = ::SelectObject(dc, pen);
  ::PolyPolyline(dc, points_.data(), counts_.data(), static_cast<DWORD>(counts_.size()));
  ::SelectObject(dc, old);
  ::DeleteObject(pen);
}

}  // namespace candle_chart
