// The segments of one indicator line, gathered while the bars are walked and stroked at the
// end with one pen: segments that join end to start make one polyline, so a line of a
// thousand bars costs a few calls rather than a pen selection and two calls a bar.

#ifndef TORVI_CANDLE_CHART_SRC_LINE_RUNS_H_
#define TORVI_CANDLE_CHART_SRC_LINE_RUNS_H_

#include <vector>

#include "win32/gdi.h"

namespace candle_chart {

class LineRuns {
 public:
  // A segment from `from` to `to` (its end point excluded, as LineTo draws it).
  void Add(POINT from, POINT to);
  // Strokes every run with a solid pen of the width and colour; the DC's pen is restored.
  void Stroke(HDC dc, COLORREF colour, int width = 1) const;
  bool empty() const { return counts_.empty(); }

 private:
  std::vector<POINT> points_;
  std::vector<DWORD> counts_;
};

}  // namespace candle_chart

#endif  // TORVI_CANDLE_CHART_SRC_LINE_RUNS_H_
