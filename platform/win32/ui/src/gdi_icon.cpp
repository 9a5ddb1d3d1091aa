/*
 * Keeps icons and cursors as one premultiplied picture per handle, so both kinds share one table
 * and one drawing path. CreateIconIndirect folds the caller's colour and mask bitmaps into that
 * picture, DrawIconEx scales it and blends it onto a DC, and GetIconInfo splits it into two new
 * bitmaps again. The table hands out shared pointers, so an icon being drawn outlives a
 * DestroyIcon from another thread.
 */
#include "gdi_icon_object.h"

#include "bitmap_blit.h"
#include "bitmap_object.h"
#include "gdi_colour.h"
#include "handle_table.h"
#include "win32/gdi_icon.h"
#include "win32/system_metrics.h"

namespace win32::internal {
namespace {

// Allocated once and never freed, so icon calls made while static objects are being destroyed at
// exit still find a table.
HandleTable<std::shared_ptr<IconObject>>& Icons() {
  static auto* table = new HandleTable<std::shared_ptr<IconObject>>;
  return *table;
}

// The bitmap's pixels top-down as 32 bits (palette images resolved to opaque colours).
QImage PictureOf(BitmapObject& bitmap) {
  QImage out(bitmap.width(), bitmap.height(), QImage::Format_ARGB32);
  const PixelView view = ViewOf(&bitmap);
  for (int y = 0; y < bitmap.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < bitmap.width(); ++x) row[x] = view.get(x, y);
  }
  return out;
}

}  // namespace

HICON AddIcon(std::shared_ptr<IconObject> icon) {
  const auto value = NewHandleValue();
  Icons().Add(value, std::move(icon));
  return reinterpret_cast<HICON>(value);
}

std::shared_ptr<const IconObject> FindIcon(HICON icon) { return Icons().Find(reinterpret_cast<std::uintptr_t>(icon)); }

// An image of any other format answers false, as its rows cannot be read as QRgb. All pixels at
// 255 is plain opaque and all at 0 is an unused byte, and both give false; one pixel at 0 beside
// one at 255 is enough for true. The scan stops after the row in which both facts are known.
bool HasMeaningfulAlpha(const QImage& image) {
  if (image.format() != QImage::Format_ARGB32 && image.format() != QImage::Format_ARGB32_Premultiplied) return false;
  bool translucent = false;
  bool nonzero = false;
  for (int y = 0; y < image.height() && !(translucent && nonzero); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      const int a = qAlpha(row[x]);
      translucent |= a != 255;
      nonzero |= a != 0;
    }
  }
  return translucent && nonzero;
}

// With has_alpha the mask is ignored, since the alpha already says what is covered. Without it
// each pixel is made opaque, then cleared to 0 where the mask holds 1; pixels beyond the mask's
// edge, or with a null mask, stay opaque. The rows of `colour` are read as QRgb, so it must be a
// 32-bit image.
QImage IconPicture(const QImage& colour, const QImage& mask, bool has_alpha) {
  QImage picture(colour.size(), QImage::Format_ARGB32);
  for (int y = 0; y < colour.height(); ++y) {
    const auto* in = reinterpret_cast<const QRgb*>(colour.constScanLine(y));
    auto* out = reinterpret_cast<QRgb*>(picture.scanLine(y));
    for (int x = 0; x < colour.width(); ++x) {
      QRgb p = has_alpha ? in[x] : (in[x] | 0xFF000000u);
      if (!has_alpha && !mask.isNull() && x < mask.width() && y < mask.height() && mask.pixelIndex(x, y) != 0) p = 0;
      out[x] = p;
    }
  }
  return picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

void DrawPremultiplied(const DeviceContext& dc, const QImage& picture, QPoint device_origin) {
  QImage copy = picture;
  BlitSource source;
  source.view = PixelView(&copy, false);
  source.bounds = copy.rect();
  BlitRequest request;
  request.mode = BlitRequest::Mode::kAlpha;
  // The constant alpha of 255 leaves the picture's own alpha as the only weight, and AC_SRC_ALPHA
  // expects colours already multiplied by it. Source and target sizes are equal below, so nothing
  // is stretched here; callers scale first.
  request.blend = BLENDFUNCTION{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
  request.dx = device_origin.x();
  request.dy = device_origin.y();
  request.dw = request.sw = copy.width();
  request.dh = request.sh = copy.height();
  Blit(dc, &source, request);
}

}  // namespace win32::internal

using namespace win32::internal;

// Only reads the two bitmaps, which stay the caller's to delete. hbmMask must be a live bitmap
// even when a colour bitmap with alpha makes its contents irrelevant.
HICON CreateIconIndirect(PICONINFO piconinfo) {
  if (piconinfo == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  auto mask = FindObjectAs<BitmapObject>(piconinfo->hbmMask);
  if (!mask) return nullptr;
  // Thresholding gives each mask pixel a plain 0 or 1; a diffusing dither would scatter holes
  // through grey areas.
  QImage mask_image = PictureOf(*mask).convertToFormat(QImage::Format_Mono, Qt::ThresholdDither);
  QImage colour;
  bool has_alpha = false;
  if (piconinfo->hbmColor != nullptr) {
    auto colour_bitmap = FindObjectAs<BitmapObject>(piconinfo->hbmColor);
    if (!colour_bitmap) return nullptr;
    colour = PictureOf(*colour_bitmap);
    // PictureOf returns ARGB32 for every depth, so the format alone cannot tell whether the fourth
    // byte came from the bitmap; hence the test of its real depth.
    has_alpha = colour_bitmap->bits_pixel == 32 && HasMeaningfulAlpha(colour);
  } else {
    // A monochrome icon: the AND mask above the XOR mask.
    const int half = mask_image.height() / 2;
    // A 32 x 64 mask gives half = 32: rows 0 to 31 are the AND mask, rows 32 to 63 the picture.
    // The lower half is copied out before mask_image is cut down to the upper one. Its conversion
    // goes through the colour table, so it does not depend on which index is white, unlike the
    // mask, which IconPicture reads by index.
    colour = mask_image.copy(0, half, mask_image.width(), half).convertToFormat(QImage::Format_ARGB32);
    mask_image = mask_image.copy(0, 0, mask_image.width(), half);
  }
  // Qt's monochrome conversion may put white at index 0; the AND mask wants 1 = white.
  if (qGray(mask_image.color(0)) > 127) mask_image.invertPixels();
  auto icon = std::make_shared<IconObject>();
  icon->picture = IconPicture(colour, mask_image, has_alpha);
  icon->is_icon = piconinfo->fIcon != FALSE;
  icon->hotspot_x = piconinfo->xHotspot;
  icon->hotspot_y = piconinfo->yHotspot;
  return AddIcon(icon);
}

// Ends only the handle; the pixels go with the last shared pointer to the icon.
BOOL DestroyIcon(HICON hIcon) {
  if (Icons().Take(reinterpret_cast<std::uintptr_t>(hIcon))) return TRUE;
  SetLastError(ERROR_INVALID_HANDLE);
  return FALSE;
}

BOOL DestroyCursor(HCURSOR hCursor) { return DestroyIcon(hCursor); }

// The copy has a handle of its own, so each must be destroyed separately. QImage shares the pixels
// between the two until one is written.
HICON CopyIcon(HICON hIcon) {
  auto icon = FindIcon(hIcon);
  if (!icon) return nullptr;
  return AddIcon(std::make_shared<IconObject>(*icon));
}

// Both bitmaps are new and belong to the caller, who must delete them with DeleteObject. An icon
// made from a double-height mask also comes back as a colour bitmap and a mask of single height.
// Colours under fully transparent pixels return as 0, because premultiplying dropped them.
BOOL GetIconInfo(HICON hIcon, PICONINFO piconinfo) {
  auto icon = FindIcon(hIcon);
  if (!icon || piconinfo == nullptr) return FALSE;
  const QImage straight = icon->picture.convertToFormat(QImage::Format_ARGB32);
  auto colour = MakeColourBitmap(straight.width(), straight.height(), 0);
  auto mask = MakeMonoBitmap(straight.width(), straight.height());
  for (int y = 0; y < straight.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(straight.constScanLine(y));
    auto* out = reinterpret_cast<QRgb*>(colour->image.scanLine(y));
    for (int x = 0; x < straight.width(); ++x) {
      out[x] = row[x];
      // Only alpha 0 sets the mask; a pixel with alpha 1 counts as covered, and its translucency
      // lives in the colour bitmap alone.
      if (qAlpha(row[x]) == 0) mask->image.setPixel(x, y, 1);
    }
  }
  piconinfo->fIcon = icon->is_icon ? TRUE : FALSE;
  piconinfo->xHotspot = icon->hotspot_x;
  piconinfo->yHotspot = icon->hotspot_y;
  piconinfo->hbmColor = static_cast<HBITMAP>(AddObject(colour));
  piconinfo->hbmMask = static_cast<HBITMAP>(AddObject(mask));
  return TRUE;
}

// Zero sizes without DI_DEFAULTSIZE make DrawIconEx use the picture's own size.
BOOL DrawIcon(HDC hDC, int X, int Y, HICON hIcon) { return DrawIconEx(hDC, X, Y, hIcon, 0, 0, 0, nullptr, DI_NORMAL); }

BOOL DrawIconEx(HDC hdc, int xLeft, int yTop, HICON hIcon, int cxWidth, int cyWidth, UINT, HBRUSH, UINT diFlags) {
  DeviceContext* dc = FindDC(hdc);
  if (dc == nullptr) return FALSE;
  auto icon = FindIcon(hIcon);
  if (!icon) return FALSE;
  // Recorded before zero sizes are resolved, so the record shows the caller's numbers. Drawing
  // goes on afterwards.
  if (dc->recording()) dc->Record(Printf("DrawIconEx(%d,%d,%d,%d)", xLeft, yTop, cxWidth, cyWidth));
  int width = cxWidth;
  int height = cyWidth;
  if (width == 0) width = (diFlags & DI_DEFAULTSIZE) ? GetSystemMetrics(SM_CXICON) : icon->picture.width();
  if (height == 0) height = (diFlags & DI_DEFAULTSIZE) ? GetSystemMetrics(SM_CYICON) : icon->picture.height();
  // Shares pixels with the stored icon until written; the non-const scanLine in the mask branch
  // detaches it first, so the icon itself is never changed.
  QImage picture = icon->picture;
  if (picture.width() != width || picture.height() != height)
    picture = picture.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  const bool image = diFlags & DI_IMAGE;
  const bool mask = diFlags & DI_MASK;
  if (image && !mask) {
    // The image alone, over black where the icon is transparent.
    QImage opaque(picture.size(), QImage::Format_ARGB32_Premultiplied);
    opaque.fill(0xFF000000u);
    for (int y = 0; y < picture.height(); ++y) {
      const auto* in = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
      auto* out = reinterpret_cast<QRgb*>(opaque.scanLine(y));
      // A premultiplied colour over black is that same colour, so setting the alpha byte is the
      // whole blend: half-covered red 0x80800000 becomes 0xFF800000.
      for (int x = 0; x < picture.width(); ++x) out[x] = in[x] | 0xFF000000u;
    }
    picture = opaque;
  } else if (mask && !image) {
    // The mask alone: black where the icon covers, white elsewhere.
    for (int y = 0; y < picture.height(); ++y) {
      auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
      // Scaling leaves partial alpha at the edges, so coverage is cut at the middle: 128 gives
      // black, 127 white. Both are opaque, so the blend below overwrites the target.
      for (int x = 0; x < picture.width(); ++x) row[x] = qAlpha(row[x]) > 127 ? 0xFF000000u : 0xFFFFFFFFu;
    }
  } else if (!image && !mask) {
    return TRUE;
  }
  DrawPremultiplied(*dc, picture, dc->ToDevice(xLeft, yTop));
  return TRUE;
}

// For an icon made from a 32 x 64 monochrome mask this is 32 x 32, the size after the halves are
// split.
bool win32::GetIconSizeForTesting(HICON icon, SIZE* size) {
  auto object = FindIcon(icon);
  if (!object || size == nullptr) return false;
  *size = {object->picture.width(), object->picture.height()};
  return true;
}
