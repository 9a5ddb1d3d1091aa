/*
 * Checks pen parameters, fills a pen object and registers it to obtain the handle. The plain way
 * in adjusts widths and styles that do not fit together, while the extended one refuses bad
 * combinations.
 */
#include "win32/pen.h"
#include "gdi_object.h"

using namespace win32::internal;

HPEN CreatePen(int iStyle, int cWidth, COLORREF color) {
  if (iStyle < PS_SOLID || iStyle > PS_INSIDEFRAME) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  auto pen = std::make_shared<PenObject>();
  // A negative width becomes 0.
  pen->width = cWidth < 0 ? 0 : cWidth;
  // Only solid, null and inside-frame pens are wider than one pixel.
  if (pen->width > 1 && iStyle != PS_NULL && iStyle != PS_INSIDEFRAME) iStyle = PS_SOLID;
  pen->style = static_cast<DWORD>(iStyle);
  pen->color = color;
  return static_cast<HPEN>(AddObject(pen));
}

HPEN CreatePenIndirect(const LOGPEN* plpen) {
  if (plpen == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  return CreatePen(static_cast<int>(plpen->lopnStyle), plpen->lopnWidth.x, plpen->lopnColor);
}

HPEN ExtCreatePen(DWORD iPenStyle, DWORD cWidth, const LOGBRUSH* plbrush, DWORD cStyle, const DWORD* pstyle) {
  const DWORD line_style = iPenStyle & PS_STYLE_MASK;
  const bool geometric = (iPenStyle & PS_TYPE_MASK) == PS_GEOMETRIC;
  // Dash lengths must be given exactly when the style is PS_USERSTYLE, at most 16 of them, and a
  // pen that is not geometric must have width 1.
  if (plbrush == nullptr || line_style > PS_ALTERNATE || (line_style == PS_USERSTYLE) != (cStyle > 0) ||
      (cStyle > 0 && pstyle == nullptr) || cStyle > 16 || (!geometric && cWidth != 1) ||
      (plbrush->lbStyle != BS_SOLID && plbrush->lbStyle != BS_NULL)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  auto pen = std::make_shared<PenObject>();
  pen->extended = true;
  // A null brush draws nothing, so the line style becomes PS_NULL; the other style bits are kept.
  pen->style = plbrush->lbStyle == BS_NULL ? ((iPenStyle & ~PS_STYLE_MASK) | PS_NULL) : iPenStyle;
  pen->width = static_cast<int>(cWidth);
  pen->color = plbrush->lbColor;
  pen->user_style.assign(pstyle, pstyle + cStyle);
  return static_cast<HPEN>(AddObject(pen));
}
