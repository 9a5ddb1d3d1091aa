// Pens. A cosmetic pen (width 0 or 1) draws one-pixel lines with GDI's pixel rules and
// dash patterns (PS_DASH 18 on 6 off, PS_DOT 3 on 3 off, PS_DASHDOT 9-6-3-6,
// PS_DASHDOTDOT 9-3-3-3-3-3, PS_ALTERNATE every other pixel); the gaps take the DC's
// background colour in OPAQUE mode. A wider pen is always solid, with round ends and
// joins unless ExtCreatePen asks otherwise; Rectangle centres it on the outline unless
// PS_INSIDEFRAME keeps it inside. Ellipse and RoundRect draw any pen solid, inside their
// bounding rectangle.

#ifndef PLATFORM_WIN32_UI_INCLUDE_WIN32_PEN_H_
#define PLATFORM_WIN32_UI_INCLUDE_WIN32_PEN_H_

#include "win32/gdi.h"

HPEN CreatePen(int iStyle, int cWidth, COLORREF color);
HPEN CreatePenIndirect(const LOGPEN* plpen);
// Solid brushes only (plbrush->lbStyle BS_SOLID); user styles are read for cosmetic pens.
HPEN ExtCreatePen(DWORD iPenStyle, DWORD cWidth, const LOGBRUSH* plbrush, DWORD cStyle, const DWORD* pstyle);

#endif  // PLATFORM_WIN32_UI_INCLUDE_WIN32_PEN_H_
