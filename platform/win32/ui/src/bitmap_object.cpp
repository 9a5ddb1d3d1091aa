/*
 * Creates and destroys bitmap objects and gives access to their pixels through PixelView. The view
 * hides row order and format: 32-bit images are read and written directly as QRgb, others through
 * QImage, with NearestIndex choosing palette entries on writing.
 */
#include "bitmap_object.h"

#include <atomic>
#include <cstdlib>

namespace win32::internal {
namespace {

// Counts constructions and is not lowered on destruction. Relaxed order is enough because no other
// data depends on it.
std::atomic<std::size_t> g_bitmaps_made{0};

}  // namespace

BitmapObject::BitmapObject() : GdiObject(kKind) { g_bitmaps_made.fetch_add(1, std::memory_order_relaxed); }

std::size_t BitmapsMade() { return g_bitmaps_made.load(std::memory_order_relaxed); }

BitmapObject::~BitmapObject() {
  // The image may wrap dib_bits; let it go first.
  image = QImage();
  // Pairs with the calloc in CreateDIBSection.
  std::free(dib_bits);
}

std::shared_ptr<BitmapObject> MakeColourBitmap(int width, int height, QRgb fill) {
  auto bitmap = std::make_shared<BitmapObject>();
  // Allocation can fail and leave a null image, which BitmapFromDib checks for.
  bitmap->image = QImage(width, height, QImage::Format_ARGB32_Premultiplied);
  bitmap->image.fill(fill);
  bitmap->bits_pixel = 32;
  return bitmap;
}

std::shared_ptr<BitmapObject> MakeMonoBitmap(int width, int height) {
  auto bitmap = std::make_shared<BitmapObject>();
  bitmap->image = QImage(width, height, QImage::Format_Mono);
  // Index 0 is black and 1 is white, so the fill below starts the bitmap black.
  bitmap->image.setColorTable({0xFF000000u, 0xFFFFFFFFu});
  bitmap->image.fill(0);
  bitmap->bits_pixel = 1;
  return bitmap;
}

bool Is32BitFormat(QImage::Format format) {
  return format == QImage::Format_ARGB32_Premultiplied || format == QImage::Format_ARGB32 ||
         format == QImage::Format_RGB32;
}

PixelView::PixelView(QImage* image, bool bottom_up)
    : image_(image), bottom_up_(bottom_up), is32_(image && Is32BitFormat(image->format())) {
  // An owned image shared with a copy somewhere must stop sharing before it is written;
  // images over foreign memory (DIB sections) never share.
  if (image_ && !image_->isNull() && image_->isDetached() == false) image_->bits();
}

QRgb PixelView::get(int x, int y) const {
  if (is32_) return row32(y)[x];
  // These formats are reported as opaque; a 32-bit pixel above keeps its alpha byte as stored.
  return image_->pixel(x, image_row(y)) | 0xFF000000u;
}

void PixelView::set(int x, int y, QRgb colour) const {
  if (is32_) {
    row32(y)[x] = colour;
    return;
  }
  const int row = image_row(y);
  // For palette images setPixel expects an index, not a colour.
  if (image_->format() == QImage::Format_Mono || image_->format() == QImage::Format_Indexed8) {
    image_->setPixel(x, row, static_cast<uint>(NearestIndex(*image_, colour)));
    return;
  }
  image_->setPixel(x, row, colour);
}

PixelView ViewOf(BitmapObject* bitmap) { return PixelView(&bitmap->image, bitmap->bottom_up); }

int NearestIndex(const QImage& image, QRgb colour) {
  const int count = image.colorCount();
  int best = 0;
  long best_distance = -1;
  for (int i = 0; i < count; ++i) {
    const QRgb entry = image.color(i);
    const long dr = qRed(entry) - qRed(colour);
    const long dg = qGreen(entry) - qGreen(colour);
    const long db = qBlue(entry) - qBlue(colour);
    const long distance = dr * dr + dg * dg + db * db;
    // The strict comparison keeps the first of equal entries, and an empty table gives 0. With
    // black and white, grey 127 is 48387 from black and 49152 from white, so it becomes black; 128
    // becomes white.
    if (best_distance < 0 || distance < best_distance) {
      best = i;
      best_distance = distance;
    }
  }
  return best;
}

}  // namespace win32::internal
