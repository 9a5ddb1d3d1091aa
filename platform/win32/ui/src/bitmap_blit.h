// Block transfers between pictures: raster operations, transparent copies and alpha
// blending, scaled by nearest pixel, halftone averaging or (for GDI+) smooth filtering.
// Private to win32_ui.

#ifndef PLATFORM_WIN32_UI_SRC_BITMAP_BLIT_H_
#define PLATFORM_WIN32_UI_SRC_BITMAP_BLIT_H_

#include "dc.h"

namespace win32::internal {

struct BlitSource {
  PixelView view;
  QRect bounds;  // the readable pixels, picture coordinates
  bool mono = false;
  QRgb bk_colour = 0xFFFFFFFFu;  // the source DC's background colour (colour to mono)
};

// The surface of a DC as a source (its clipping does not apply to reading).
BlitSource SourceOf(const DeviceContext& dc);
// A source over a bitmap object.
BlitSource SourceOf(BitmapObject* bitmap);

struct BlitRequest {
  enum class Mode { kRop, kTransparent, kAlpha };
  Mode mode = Mode::kRop;
  // Destination in device coordinates of the DC; a negative size mirrors.
  int dx = 0, dy = 0, dw = 0, dh = 0;
  // Source in picture coordinates of the source; a negative size mirrors.
  int sx = 0, sy = 0, sw = 0, sh = 0;
  DWORD rop = 0x00CC0020u;
  QRgb transparent = 0;
  BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, 0};
  bool smooth = false;  // bilinear scaling (GDI+ drawing); otherwise the DC's stretch mode
};

// False when the request cannot be carried out (a source is needed but missing, an
// alpha blend reads outside its source).
bool Blit(const DeviceContext& dst, const BlitSource* source, const BlitRequest& request);

std::string RopText(DWORD rop);

}  // namespace win32::internal

#endif  // PLATFORM_WIN32_UI_SRC_BITMAP_BLIT_H_
