#include "ribbon_metrics.h"

#include <algorithm>
#include <numeric>

#include "mfc/dc.h"

namespace ribbon {

CSize MeasureLabel(CDC* pDC, const CString& text) {
  if (pDC == nullptr) return CSize(0, 0);
  CString shown = text;
  // "&&" shows one ampersand, a single "&" none.
  shown.Replace(u"&&", u"\x01");
  shown.Remove(u'&');
  shown.Replace(u"\x01", u"&");
  CSize size = pDC->GetTextExtent(shown.IsEmpty() ? CString(u" ") : shown);
  if (shown.IsEmpty()) size.cx = 0;
  return size;
}

std::vector<int> FitTabWidths(const std::vector<int>& textWidths, int room) {
  const int count = static_cast<int>(textWidths.size());
  std::vector<int> widths(textWidths);
  if (count == 0) return widths;
  room = std::max(room, 0);
  const int text = std::accumulate(textWidths.begin(), textWidths.end(), 0);
  const int margin = std::clamp((room - text) / (2 * count), kTabTextMinMargin, kTabTextMargin);
  for (int& width : widths) width += 2 * margin;
  if (std::accumulate(widths.begin(), widths.end(), 0) <= room) return widths;
  // The narrowest keep their width while an equal share of what is left holds them; the
  // others are cut to that share.
  std::vector<int> sorted(widths);
  std::sort(sorted.begin(), sorted.end());
  int left = room;
  int cap = 0;
  for (int i = 0; i < count; ++i) {
    cap = left / (count - i);
    if (sorted[i] > cap) break;
    left -= sorted[i];
  }
  for (int& width : widths) width = std::min(width, cap);
  return widths;
}

void DrawDropArrow(CDC* pDC, CPoint centre, COLORREF colour, bool sideways) {
  const POINT down[] = {{centre.x - 3, centre.y - 1}, {centre.x + 3, centre.y - 1}, {centre.x, centre.y + 2}};
  const POINT right[] = {{centre.x - 1, centre.y - 3}, {centre.x - 1, centre.y + 3}, {centre.x + 2, centre.y}};
  CBrush brush;
  brush.CreateSolidBrush(colour);
  CPen pen;
  pen.CreatePen(PS_SOLID, 1, colour);
  CBrush* oldBrush = pDC->SelectObject(&brush);
  CPen* oldPen = pDC->SelectObject(&pen);
  pDC->Polygon(sideways ? right : down, 3);
  pDC->SelectObject(oldPen);
  pDC->SelectObject(oldBrush);
}

}  // namespace ribbon
