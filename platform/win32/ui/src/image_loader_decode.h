// Decoding picture files into images, shared by the loader and GDI+. Private to win32_ui.

#ifndef PLATFORM_WIN32_UI_SRC_IMAGE_LOADER_DECODE_H_
#define PLATFORM_WIN32_UI_SRC_IMAGE_LOADER_DECODE_H_

#include <QtGui/QImage>

#include <cstddef>
#include <optional>
#include <string>

#include "win32/gdi.h"

namespace win32::internal {

// The bytes of a file given by a Windows path; nullopt when it cannot be read.
std::optional<std::string> ReadFileBytes(LPCWSTR path);

// A premultiplied 32-bit image of a picture file or packed DIB; null when the bytes are
// not a picture this layer reads.
QImage DecodePicture(const void* data, size_t size);

// The image of an .ico file nearest to cx x cy (0: the largest), straight alpha; or the
// picture of any other file. Null when unreadable.
QImage DecodeIconPicture(const void* data, size_t size, int cx, int cy);

// A top-down 32-bit DIB section holding the premultiplied image.
HBITMAP DibSectionFromPicture(const QImage& picture);

}  // namespace win32::internal

#endif  // PLATFORM_WIN32_UI_SRC_IMAGE_LOADER_DECODE_H_
