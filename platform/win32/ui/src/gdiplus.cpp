/*
 * Provides a subset of GDI+ over DIB sections. Pictures are decoded or copied into an HBITMAP
 * owned by the Image, and Graphics turns each DrawImage call into an alpha blit on the device
 * context it looks up at that moment. Pixels are worked on premultiplied, and GetPixel converts
 * them back to straight colour. Constructors report failure through a stored status, so an object
 * can exist without pixels and its methods have to allow for that. The startup count is not
 * consulted when loading or drawing.
 */
#include "win32/gdiplus.h"

#include <QtGui/QImage>

#include <algorithm>
#include <atomic>

#include "bitmap_blit.h"
#include "bitmap_object.h"
#include "dc.h"
#include "gdi_icon_object.h"
#include "image_loader_decode.h"
#include "win32/gdi_object.h"

using namespace win32::internal;

namespace Gdiplus {
namespace {

std::atomic<int> g_startups{0};

struct Loaded {
  HBITMAP bitmap = nullptr;
  Status status = Ok;
};

// Each failure has its own status and leaves the bitmap null: no bytes read, bytes that do not
// decode, or no section made. On success the caller takes over the handle and must delete it.
Loaded LoadPicture(const WCHAR* filename) {
  Loaded loaded;
  const auto bytes = ReadFileBytes(filename);
  if (!bytes) {
    loaded.status = FileNotFound;
    return loaded;
  }
  const QImage picture = DecodePicture(bytes->data(), bytes->size());
  if (picture.isNull()) {
    loaded.status = UnknownImageFormat;
    return loaded;
  }
  loaded.bitmap = DibSectionFromPicture(picture);
  if (loaded.bitmap == nullptr) loaded.status = OutOfMemory;
  return loaded;
}

std::shared_ptr<BitmapObject> PixelsOf(HBITMAP bitmap) { return bitmap ? FindObjectAs<BitmapObject>(bitmap) : nullptr; }

// The bitmap's pixels as a premultiplied picture; an RGB bitmap becomes opaque.
QImage PictureOf(HBITMAP hbm) {
  auto bitmap = PixelsOf(hbm);
  if (!bitmap) return QImage();
  QImage picture(bitmap->width(), bitmap->height(), QImage::Format_ARGB32_Premultiplied);
  const PixelView view = ViewOf(bitmap.get());
  for (int y = 0; y < picture.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
    for (int x = 0; x < picture.width(); ++x) row[x] = view.get(x, y);
  }
  // The alpha byte is trusted only in a 32-bit bitmap for which HasMeaningfulAlpha holds.
  // Otherwise each pixel is forced opaque with its colour unchanged: 0x00102030 becomes
  // 0xFF102030.
  if (bitmap->bits_pixel != 32 || !HasMeaningfulAlpha(picture))
    for (int y = 0; y < picture.height(); ++y) {
      auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
      for (int x = 0; x < picture.width(); ++x) row[x] |= 0xFF000000u;
    }
  return picture;
}

}  // namespace

// The token is the new count, 1 for the first startup; shutdown ignores the token it is given and
// only lowers the count.
Status GdiplusStartup(ULONG_PTR* token, const GdiplusStartupInput* input, GdiplusStartupOutput* output) {
  if (token == nullptr || input == nullptr) return InvalidParameter;
  if (input->GdiplusVersion != 1) return UnsupportedGdiplusVersion;
  *token = static_cast<ULONG_PTR>(++g_startups);
  if (output != nullptr) *output = GdiplusStartupOutput{};
  return Ok;
}

void GdiplusShutdown(ULONG_PTR) {
  // Keeps surplus shutdown calls from taking the count below zero.
  if (g_startups > 0) --g_startups;
}

Image::Image(const WCHAR* filename, BOOL) {
  const Loaded loaded = LoadPicture(filename);
  pixels_ = loaded.bitmap;
  last_status_ = loaded.status;
}

// Takes ownership of the handle, which the destructor deletes. The Bitmap constructors start from
// null here and fill in the pixels themselves.
Image::Image(HBITMAP pixels, Status status) : pixels_(pixels), last_status_(status) {}

Image::~Image() {
  if (pixels_ != nullptr) DeleteObject(pixels_);
}

Image* Image::FromFile(const WCHAR* filename, BOOL useEmbeddedColorManagement) {
  return new Image(filename, useEmbeddedColorManagement);
}

UINT Image::GetWidth() const {
  auto bitmap = PixelsOf(pixels_);
  return bitmap ? static_cast<UINT>(bitmap->width()) : 0;
}

UINT Image::GetHeight() const {
  auto bitmap = PixelsOf(pixels_);
  return bitmap ? static_cast<UINT>(bitmap->height()) : 0;
}

Status Image::GetLastStatus() const {
  const Status status = last_status_;
  // GDI+ reports a failure once; a failed load keeps failing on every call that needs it.
  if (pixels_ != nullptr) last_status_ = Ok;
  return status;
}

// Copies the pixels into a new section, so that the two objects never delete the same handle. An
// image without pixels clones to another one with the same status.
Image* Image::Clone() const {
  if (pixels_ == nullptr) return new Image(nullptr, last_status_);
  return new Image(DibSectionFromPicture(PictureOf(pixels_)), Ok);
}

Bitmap::Bitmap(const WCHAR* filename, BOOL) : Image(nullptr, Ok) {
  const Loaded loaded = LoadPicture(filename);
  pixels_ = loaded.bitmap;
  last_status_ = loaded.status;
}

Bitmap::Bitmap(INT width, INT height) : Image(nullptr, Ok) {
  if (width <= 0 || height <= 0) {
    last_status_ = InvalidParameter;
    return;
  }
  QImage picture(width, height, QImage::Format_ARGB32_Premultiplied);
  // A new QImage has undefined contents; zero makes every pixel fully transparent.
  picture.fill(0);
  pixels_ = DibSectionFromPicture(picture);
}

// Works on a copy, so the caller still owns hbm and may delete it at once. The palette is ignored.
Bitmap::Bitmap(HBITMAP hbm, HPALETTE) : Image(nullptr, Ok) {
  const QImage picture = PictureOf(hbm);
  if (picture.isNull()) {
    last_status_ = InvalidParameter;
    return;
  }
  pixels_ = DibSectionFromPicture(picture);
}

Bitmap* Bitmap::FromFile(const WCHAR* filename, BOOL useEmbeddedColorManagement) {
  return new Bitmap(filename, useEmbeddedColorManagement);
}

Bitmap* Bitmap::FromHBITMAP(HBITMAP hbm, HPALETTE hpal) { return new Bitmap(hbm, hpal); }

// Flattens the picture onto the background colour in a new bitmap, which the caller must delete.
Status Bitmap::GetHBITMAP(const Color& colorBackground, HBITMAP* hbmReturn) const {
  if (hbmReturn == nullptr) return InvalidParameter;
  *hbmReturn = nullptr;
  // An Ok status without pixels is turned into InvalidParameter, so Ok is never returned along
  // with a null bitmap.
  if (pixels_ == nullptr) return last_status_ == Ok ? InvalidParameter : last_status_;
  QImage picture = PictureOf(pixels_);
  QImage under(picture.size(), QImage::Format_ARGB32_Premultiplied);
  under.fill(QColor::fromRgba(colorBackground.GetValue()));
  for (int y = 0; y < picture.height(); ++y) {
    const auto* over = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
    auto* row = reinterpret_cast<QRgb*>(under.scanLine(y));
    for (int x = 0; x < picture.width(); ++x) {
      // An opaque pixel covers the background and a clear one leaves it, as the blend below
      // would have them; most pixels of a picture are one or the other.
      if (qAlpha(over[x]) == 255) {
        row[x] = over[x];
        continue;
      }
      if (over[x] == 0) continue;
      // The source is already multiplied by its alpha, so only the background is scaled.
      // Half-covered red (128, alpha 128) over opaque white keeps 127 of the background: red is
      // 128 + 127 = 255 and green 0 + 127 = 127.
      const int keep = 255 - qAlpha(over[x]);
      auto mix = [&](int s, int d) { return std::min(255, s + (d * keep + 127) / 255); };
      row[x] = qRgba(mix(qRed(over[x]), qRed(row[x])), mix(qGreen(over[x]), qGreen(row[x])),
                     mix(qBlue(over[x]), qBlue(row[x])), mix(qAlpha(over[x]), qAlpha(row[x])));
    }
  }
  *hbmReturn = DibSectionFromPicture(under);
  return *hbmReturn ? Ok : OutOfMemory;
}

Status Bitmap::GetPixel(INT x, INT y, Color* color) const {
  auto bitmap = PixelsOf(pixels_);
  if (!bitmap || color == nullptr || x < 0 || y < 0 || x >= bitmap->width() || y >= bitmap->height())
    return InvalidParameter;
  const QRgb p = ViewOf(bitmap.get()).get(x, y);
  const int a = qAlpha(p);
  // Undoes the premultiplication with rounding: a stored 64 at alpha 128 gives (64 * 255 + 64) /
  // 128 = 128. Zero alpha is answered with 0 to avoid dividing by it, and the cap keeps a channel
  // larger than its alpha within a byte.
  auto straight = [a](int c) { return a == 0 ? 0 : std::min(255, (c * 255 + a / 2) / a); };
  *color = Color(static_cast<BYTE>(a), static_cast<BYTE>(straight(qRed(p))), static_cast<BYTE>(straight(qGreen(p))),
                 static_cast<BYTE>(straight(qBlue(p))));
  return Ok;
}

Graphics::Graphics(HDC hdc) : hdc_(hdc) {
  // The object is still created for an unknown context; Draw repeats the lookup and fails on its
  // own.
  if (FindDC(hdc) == nullptr) last_status_ = InvalidParameter;
}

Graphics* Graphics::FromHDC(HDC hdc) { return new Graphics(hdc); }

Status Graphics::DrawImage(Image* image, INT x, INT y) {
  if (image == nullptr) return last_status_ = InvalidParameter;
  const INT w = static_cast<INT>(image->GetWidth());
  const INT h = static_cast<INT>(image->GetHeight());
  return Draw(image, Rect(x, y, w, h), Rect(0, 0, w, h));
}

Status Graphics::DrawImage(Image* image, INT x, INT y, INT width, INT height) {
  if (image == nullptr) return last_status_ = InvalidParameter;
  return Draw(image, Rect(x, y, width, height),
              Rect(0, 0, static_cast<INT>(image->GetWidth()), static_cast<INT>(image->GetHeight())));
}

Status Graphics::DrawImage(Image* image, const Rect& destRect) {
  return DrawImage(image, destRect.X, destRect.Y, destRect.Width, destRect.Height);
}

Status Graphics::DrawImage(Image* image, INT x, INT y, INT srcx, INT srcy, INT srcwidth, INT srcheight, Unit srcUnit) {
  // Only pixel units are supported, as the source numbers go to Draw unscaled.
  if (srcUnit != UnitPixel) return last_status_ = NotImplemented;
  return Draw(image, Rect(x, y, srcwidth, srcheight), Rect(srcx, srcy, srcwidth, srcheight));
}

Status Graphics::DrawImage(Image* image, const Rect& destRect, INT srcx, INT srcy, INT srcwidth, INT srcheight,
                           Unit srcUnit, const void* imageAttributes, void* callback, void*) {
  if (srcUnit != UnitPixel || imageAttributes != nullptr || callback != nullptr) return last_status_ = NotImplemented;
  return Draw(image, destRect, Rect(srcx, srcy, srcwidth, srcheight));
}

// The DrawImage overloads end here once their own checks pass. Each return also stores its status,
// so a later success replaces an earlier failure.
Status Graphics::Draw(Image* image, const Rect& dest, const Rect& source) {
  DeviceContext* dc = FindDC(hdc_);
  if (dc == nullptr || image == nullptr) return last_status_ = InvalidParameter;
  auto bitmap = PixelsOf(image->pixels_);
  if (!bitmap) return last_status_ = InvalidParameter;
  // Recorded before the size checks, so an empty draw shows up in the record too.
  if (dc->recording()) dc->Record(Printf("Gdiplus::DrawImage(%d,%d,%d,%d)", dest.X, dest.Y, dest.Width, dest.Height));
  if (dest.Width <= 0 || dest.Height <= 0 || source.Width <= 0 || source.Height <= 0) return last_status_ = Ok;
  // GDI+ clips a source rectangle to the picture; the destination shrinks with it.
  const QRect wanted(source.X, source.Y, source.Width, source.Height);
  const QRect part = wanted.intersected(QRect(0, 0, bitmap->width(), bitmap->height()));
  if (part.isEmpty()) return last_status_ = Ok;
  // The scale comes from the rectangles as asked for, before clipping, or a clipped picture would
  // be stretched. Source x -10, width 40 drawn to x 100, width 80 scales by 2; on a 30-pixel-wide
  // picture the part is 0 to 30, drawn at 120 with width 60.
  const double sx = static_cast<double>(dest.Width) / source.Width;
  const double sy = static_cast<double>(dest.Height) / source.Height;
  BlitSource from = SourceOf(bitmap.get());
  BlitRequest request;
  request.mode = BlitRequest::Mode::kAlpha;
  request.blend = BLENDFUNCTION{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
  request.smooth = interpolation_ != InterpolationModeNearestNeighbor;
  const QPoint origin = dc->ToDevice(dest.X + static_cast<int>((part.left() - wanted.left()) * sx),
                                     dest.Y + static_cast<int>((part.top() - wanted.top()) * sy));
  request.dx = origin.x();
  request.dy = origin.y();
  // Adding 0.5 rounds to the nearest pixel, and the minimum of 1 keeps a thin part visible: one
  // pixel at scale 0.25 would otherwise come to 0.
  request.dw = std::max(1, static_cast<int>(part.width() * sx + 0.5));
  request.dh = std::max(1, static_cast<int>(part.height() * sy + 0.5));
  request.sx = part.left();
  request.sy = part.top();
  request.sw = part.width();
  request.sh = part.height();
  return last_status_ = Blit(*dc, &from, request) ? Ok : GenericError;
}

Status Graphics::SetInterpolationMode(InterpolationMode mode) {
  if (mode == InterpolationModeInvalid) return last_status_ = InvalidParameter;
  // The default is stored as bilinear, so GetInterpolationMode reports bilinear after it is set.
  interpolation_ = mode == InterpolationModeDefault ? InterpolationModeBilinear : mode;
  return last_status_ = Ok;
}

InterpolationMode Graphics::GetInterpolationMode() const { return interpolation_; }

// Reading leaves the status in place, unlike Image::GetLastStatus.
Status Graphics::GetLastStatus() const { return last_status_; }

}  // namespace Gdiplus
