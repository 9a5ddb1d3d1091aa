#include "ribbon_metrics.h"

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
