// Pixels in DIB layout: reading and writing the rows of device-independent bitmaps.
// Private to win32_ui.

#ifndef PLATFORM_WIN32_UI_SRC_BITMAP_DIB_H_
#define PLATFORM_WIN32_UI_SRC_BITMAP_DIB_H_

#include <QtGui/QImage>

#include <memory>

#include "bitmap_object.h"

namespace win32::internal {

// Bytes in one row of a DIB: padded to 32 bits.
inline int DibStride(int width, int bits) { return ((width * bits + 31) / 32) * 4; }

// The colour of pixel x of a DIB row as 0xAARRGGBB: 32-bit pixels keep their fourth byte,
// the others are opaque. Supports 1, 4, 8 (with the colour table), 16 (5-5-5, or the
// masks of BI_BITFIELDS), 24 and 32 bits.
QRgb ReadDibPixel(const uchar* row, int x, const BITMAPINFO& info);
// 24 or 32 bits.
void WriteDibPixel(uchar* row, int x, int bits, QRgb colour);

// A 32-bit top-down copy of a packed DIB's pixels (for drawing a DIB that is not a
// bitmap object, and for loading bitmap files); null for a layout this layer does not read.
std::shared_ptr<BitmapObject> BitmapFromDib(const BITMAPINFO& info, const void* bits);

}  // namespace win32::internal

#endif  // PLATFORM_WIN32_UI_SRC_BITMAP_DIB_H_
