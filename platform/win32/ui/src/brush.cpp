/*
 * Makes brushes as BrushObjects and hands out the handles AddObject returns for them. Solid and
 * hatched brushes are described by style, colour and hatch number alone, while a pattern brush
 * carries a picture of its own. CreateBrushIndirect picks a creator by lbStyle, so the checks of
 * that creator apply to it too.
 */
#include "win32/brush.h"
#include "bitmap_object.h"
#include "gdi_object.h"
#include "win32/gdi_object.h"

using namespace win32::internal;

namespace {

HBRUSH AddBrush(UINT style, COLORREF colour, int hatch) {
  auto brush = std::make_shared<BrushObject>();
  brush->style = style;
  brush->color = colour;
  brush->hatch = hatch;
  return static_cast<HBRUSH>(AddObject(brush));
}

}  // namespace

HBRUSH CreateSolidBrush(COLORREF color) { return AddBrush(BS_SOLID, color, 0); }

HBRUSH CreateHatchBrush(int iHatch, COLORREF color) {
  // The hatch styles are consecutive, HS_HORIZONTAL (0) to HS_DIAGCROSS (5), so -1 and 6 both fail
  // here.
  if (iHatch < HS_HORIZONTAL || iHatch > HS_DIAGCROSS) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  return AddBrush(BS_HATCHED, color, iHatch);
}

HBRUSH CreatePatternBrush(HBITMAP hbm) {
  auto bitmap = FindObjectAs<BitmapObject>(hbm);
  if (!bitmap || bitmap->width() == 0 || bitmap->height() == 0) return nullptr;
  auto brush = std::make_shared<BrushObject>();
  brush->style = BS_PATTERN;
  // A copy in picture order, so the brush outlives the bitmap and never shares a DIB's memory.
  QImage pattern = bitmap->image.copy();
  if (bitmap->bottom_up) pattern = pattern.mirrored(false, true);
  // A monochrome bitmap's pattern is left unconverted; any other ends up as premultiplied ARGB,
  // whatever format its DIB had.
  if (!bitmap->monochrome() && pattern.format() != QImage::Format_ARGB32_Premultiplied)
    pattern = pattern.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  brush->pattern = pattern;
  return static_cast<HBRUSH>(AddObject(brush));
}

HBRUSH CreateBrushIndirect(const LOGBRUSH* plbrush) {
  if (plbrush == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  switch (plbrush->lbStyle) {
    case BS_SOLID:
      return CreateSolidBrush(plbrush->lbColor);
    case BS_NULL:
      // The shared stock brush, not a new object.
      return static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
    case BS_HATCHED:
      return CreateHatchBrush(static_cast<int>(plbrush->lbHatch), plbrush->lbColor);
    case BS_PATTERN:
      // For BS_PATTERN, lbHatch carries the bitmap's handle instead of a hatch number.
      return CreatePatternBrush(reinterpret_cast<HBITMAP>(plbrush->lbHatch));
    default:
      break;
  }
  SetLastError(ERROR_NOT_SUPPORTED);
  return nullptr;
}
