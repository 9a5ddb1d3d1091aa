/*
 * Makes device contexts that paint into a QImage held by the caller, and offers helpers for text
 * size, printer figures and PNG output. CreateSurfaceDC registers a DC through AddDC and
 * ReleaseSurfaceDC removes it; SetPrinterDeviceCaps looks up such a registered DC by handle, so it
 * has to run between the two.
 */
#include "dc_surface.h"

#include <QtGui/QImage>

#include "dc.h"
#include "font_face.h"
#include "gdi_app.h"
#include "win32/gdi_object.h"

namespace win32::internal {

HDC CreateSurfaceDC(QImage* surface, POINT origin, const RECT& clip) {
  auto dc = NewDC(DeviceContext::Kind::kSurface);
  dc->surface = surface;
  dc->surface_origin = QPoint(origin.x, origin.y);
  // RECT leaves out its right and bottom edges, while a QRect built from two corners includes
  // both, hence the minus one: a clip of 0,0,100,50 has corners (0,0) and (99,49).
  dc->system_clip = QRect(QPoint(clip.left, clip.top), QPoint(clip.right - 1, clip.bottom - 1));
  dc->owned_by_window_system = true;
  return AddDC(std::move(dc));
}

void ReleaseSurfaceDC(HDC dc) { RemoveDC(dc); }

HFONT DefaultGuiFont() { return static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)); }

SIZE MeasureText(HFONT font, std::u16string_view text) {
  auto object = font != nullptr ? FindObjectAs<FontObject>(font) : nullptr;
  if (!object) object = FindObjectAs<FontObject>(DefaultGuiFont());
  const FontFace& face = FaceOf(object.get());
  return SIZE{face.Advance(text), face.metrics().tmHeight};
}

void SetPrinterDeviceCaps(HDC hdc, int dots_per_inch, SIZE page_pixels) {
  DeviceContext* dc = FindDC(hdc);
  if (dc == nullptr || dots_per_inch <= 0) return;
  dc->logpixels = dots_per_inch;
  dc->device_size = QSize(page_pixels.cx, page_pixels.cy);
  dc->printer = true;
}

bool SavePng(const QImage& image, const std::string& path) {
  if (image.isNull() || !EnsureGuiApplication()) return false;
  // What the screen would show: GDI keeps the fourth byte as data, so it is dropped here.
  QImage opaque(image.size(), QImage::Format_RGB32);
  // Forces the alpha byte directly, so 0x00336699 is written as 0xFF336699 with its colour
  // unchanged.
  if (Is32BitFormat(image.format())) {
    for (int y = 0; y < image.height(); ++y) {
      const auto* from = reinterpret_cast<const QRgb*>(image.constScanLine(y));
      auto* to = reinterpret_cast<QRgb*>(opaque.scanLine(y));
      for (int x = 0; x < image.width(); ++x) to[x] = from[x] | 0xFF000000u;
    }
  } else {
    opaque = image.convertToFormat(QImage::Format_RGB32);
  }
  return opaque.save(QString::fromStdString(path), "PNG");
}

}  // namespace win32::internal
