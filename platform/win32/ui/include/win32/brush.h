// Brushes: solid, null, hatched (the six 8 x 8 hatch patterns, the gaps in the DC's
// background colour in OPAQUE mode) and pattern brushes made from a bitmap (a
// monochrome pattern takes the DC's text and background colours). Patterns are aligned
// to the device origin, as on Windows.

#ifndef PLATFORM_WIN32_UI_INCLUDE_WIN32_BRUSH_H_
#define PLATFORM_WIN32_UI_INCLUDE_WIN32_BRUSH_H_

#include "win32/gdi.h"

HBRUSH CreateSolidBrush(COLORREF color);
HBRUSH CreateHatchBrush(int iHatch, COLORREF color);
// The bitmap is copied: it may be deleted while the brush lives.
HBRUSH CreatePatternBrush(HBITMAP hbm);
HBRUSH CreateBrushIndirect(const LOGBRUSH* plbrush);

#endif  // PLATFORM_WIN32_UI_INCLUDE_WIN32_BRUSH_H_
