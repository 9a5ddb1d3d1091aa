/*
 * Reads pixels back from bitmaps and device contexts so that tests can check what was drawn, and
 * forwards a counter and a glyph setting to the drawing code. The pixel readers resolve a handle
 * first, check the bounds, then read through a PixelView; a bad handle or point gives a failure
 * value instead of a pixel.
 */
#include "win32/gdi_testing.h"

#include <QtGui/QImage>

#include "bitmap_object.h"
#include "dc.h"
#include "dc_surface.h"
#include "gdi_colour.h"
#include "text_draw_glyphs.h"

using namespace win32::internal;

namespace {

QImage TopDown(BitmapObject& bitmap) {
  QImage out(bitmap.width(), bitmap.height(), QImage::Format_ARGB32_Premultiplied);
  const PixelView view = ViewOf(&bitmap);
  for (int y = 0; y < out.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < out.width(); ++x) row[x] = view.get(x, y);
  }
  return out;
}

// Writes *pixel only when it returns true, so callers may pass an uninitialised value but must
// test the result before using it.
bool PixelOf(HBITMAP handle, int x, int y, QRgb* pixel) {
  auto bitmap = FindObjectAs<BitmapObject>(handle);
  if (!bitmap || x < 0 || y < 0 || x >= bitmap->width() || y >= bitmap->height()) return false;
  *pixel = ViewOf(bitmap.get()).get(x, y);
  return true;
}

}  // namespace

std::size_t win32::GetBitmapsMadeForTesting() { return BitmapsMade(); }

COLORREF win32::GetBitmapPixelForTesting(HBITMAP bitmap, int x, int y) {
  QRgb pixel;
  return PixelOf(bitmap, x, y, &pixel) ? ToColorRef(pixel) : CLR_INVALID;
}

int win32::GetBitmapAlphaForTesting(HBITMAP bitmap, int x, int y) {
  QRgb pixel;
  // Real alpha values are 0 to 255, so -1 cannot be mistaken for one.
  return PixelOf(bitmap, x, y, &pixel) ? qAlpha(pixel) : -1;
}

COLORREF win32::GetSurfacePixelForTesting(HDC hdc, int x, int y) {
  DeviceContext* dc = FindDC(hdc);
  if (dc == nullptr) return CLR_INVALID;
  PixelTarget target = dc->Target();
  // The bounds are checked after the shift, against the view: with an offset of (10, 5), point (0,
  // 0) reads view pixel (10, 5).
  const QPoint p = QPoint(x, y) + target.offset;
  if (!target.view.valid() || p.x() < 0 || p.y() < 0 || p.x() >= target.view.width() || p.y() >= target.view.height())
    return CLR_INVALID;
  return ToColorRef(target.view.get(p.x(), p.y()));
}

bool win32::SaveBitmapToPngForTesting(HBITMAP handle, const std::string& path) {
  auto bitmap = FindObjectAs<BitmapObject>(handle);
  return bitmap && SavePng(TopDown(*bitmap), path);
}

bool win32::SaveDCSurfaceToPngForTesting(HDC hdc, const std::string& path) {
  DeviceContext* dc = FindDC(hdc);
  if (dc == nullptr) return false;
  if (dc->kind == DeviceContext::Kind::kMemory && dc->bitmap() != nullptr) return SavePng(TopDown(*dc->bitmap()), path);
  return dc->surface != nullptr && SavePng(*dc->surface, path);
}

void win32::SetGlyphInkKeptForTesting(bool kept) { SetGlyphInkKept(kept); }
