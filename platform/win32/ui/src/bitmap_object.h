// Bitmaps and the pixel access every drawing path shares. Private to win32_ui.

#ifndef PLATFORM_WIN32_UI_SRC_BITMAP_OBJECT_H_
#define PLATFORM_WIN32_UI_SRC_BITMAP_OBJECT_H_

#include <QtGui/QImage>

#include <cstddef>
#include <vector>

#include "gdi_object.h"

namespace win32::internal {

// A bitmap's pixels are one QImage. Colour bitmaps made by this layer are
// Format_ARGB32_Premultiplied (the byte layout of a 32-bit DIB); monochrome ones
// Format_Mono with black and white. A DIB section's image wraps the memory the caller
// got from CreateDIBSection, in the DIB's own format, and for a bottom-up DIB the image's
// first row is the picture's last one.
struct BitmapObject : GdiObject {
  static constexpr GdiKind kKind = GdiKind::kBitmap;
  BitmapObject();
  ~BitmapObject() override;

  QImage image;
  bool bottom_up = false;
  int bits_pixel = 32;
  bool dib_section = false;
  void* dib_bits = nullptr;  // owned, for DIB sections
  BITMAPINFOHEADER dib_header{};
  // The memory DC the bitmap is selected into; changed on that DC's thread.
  HDC selected_into = nullptr;

  int width() const { return image.width(); }
  int height() const { return image.height(); }
  bool monochrome() const { return image.format() == QImage::Format_Mono; }
};

// A new 32-bit colour bitmap, or a monochrome one, filled with `fill`.
std::shared_ptr<BitmapObject> MakeColourBitmap(int width, int height, QRgb fill);
std::shared_ptr<BitmapObject> MakeMonoBitmap(int width, int height);

bool Is32BitFormat(QImage::Format format);

// How many bitmaps the process has made (GetBitmapsMadeForTesting).
std::size_t BitmapsMade();

// Picture pixels of an image (a bitmap's, or a window surface), with the orientation of
// bottom-up DIBs hidden: (x, y) is always top-down. Writes go to the image's memory
// without copying it, so a DIB section's caller sees them.
class PixelView {
 public:
  PixelView() = default;
  PixelView(QImage* image, bool bottom_up);

  bool valid() const { return image_ != nullptr && !image_->isNull(); }
  int width() const { return image_->width(); }
  int height() const { return image_->height(); }
  bool is32() const { return is32_; }
  bool bottom_up() const { return bottom_up_; }
  QImage* image() const { return image_; }
  int image_row(int y) const { return bottom_up_ ? image_->height() - 1 - y : y; }

  // Only for 32-bit images.
  QRgb* row32(int y) const { return reinterpret_cast<QRgb*>(const_cast<uchar*>(image_->constScanLine(image_row(y)))); }
  // Bytes from picture row y to row y + 1: negative for a bottom-up DIB.
  qsizetype row_stride() const { return bottom_up_ ? -image_->bytesPerLine() : image_->bytesPerLine(); }
  // The colour at (x, y) as 0xAARRGGBB (palette images resolved, opaque).
  QRgb get(int x, int y) const;
  // Palette images take the nearest entry.
  void set(int x, int y, QRgb colour) const;

 private:
  QImage* image_ = nullptr;
  bool bottom_up_ = false;
  bool is32_ = false;
};

PixelView ViewOf(BitmapObject* bitmap);

// The palette entry nearest to `colour` (by squared RGB distance).
int NearestIndex(const QImage& image, QRgb colour);

}  // namespace win32::internal

#endif  // PLATFORM_WIN32_UI_SRC_BITMAP_OBJECT_H_
