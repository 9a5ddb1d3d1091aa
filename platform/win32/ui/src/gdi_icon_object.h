// Icons behind HICON values, and putting pictures with alpha on a DC. Private to win32_ui.

#ifndef PLATFORM_WIN32_UI_SRC_GDI_ICON_OBJECT_H_
#define PLATFORM_WIN32_UI_SRC_GDI_ICON_OBJECT_H_

#include <QtGui/QImage>

#include <memory>

#include "dc.h"

namespace win32::internal {

struct IconObject {
  // Premultiplied colours; pixels the icon does not cover have alpha 0, so drawing it is
  // one blend whether it came with an AND mask or with per-pixel alpha.
  QImage picture;
  bool is_icon = true;
  DWORD hotspot_x = 0;
  DWORD hotspot_y = 0;
};

HICON AddIcon(std::shared_ptr<IconObject> icon);
// Null with ERROR_INVALID_HANDLE for a handle that is not a live icon.
std::shared_ptr<const IconObject> FindIcon(HICON icon);

// An icon picture from a colour image (straight alpha when has_alpha, else opaque) and an
// optional AND mask (Format_Mono, 1 = transparent) of the same size.
QImage IconPicture(const QImage& colour, const QImage& mask, bool has_alpha);

// Blends a premultiplied picture onto the DC at a device point, within its clip.
void DrawPremultiplied(const DeviceContext& dc, const QImage& picture, QPoint device_origin);

// Whether a 32-bit picture's fourth byte is alpha: some pixels are not opaque and not all
// are zero (an all-zero byte is the unused byte of an RGB bitmap).
bool HasMeaningfulAlpha(const QImage& image);

}  // namespace win32::internal

#endif  // PLATFORM_WIN32_UI_SRC_GDI_ICON_OBJECT_H_
