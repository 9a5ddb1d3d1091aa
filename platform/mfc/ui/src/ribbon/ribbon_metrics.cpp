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

}  // namespace ribbon
