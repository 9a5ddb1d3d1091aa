/*
 * Turns image bytes from files or resources into bitmaps and icons. Bytes are gathered first, then
 * decoded by content and not by file extension: 32-bit BMPs and packed DIBs take the code here,
 * other formats go to Qt. The decoded QImage is optionally recoloured and scaled, and ends up as a
 * DIB section or a registered icon. Null images travel through the helpers as the failure signal.
 * The file and LoadImageW entry points turn that into a last error, while those taking raw bytes
 * just return null.
 */
#include "win32/image_loader.h"

#include <QtCore/QBuffer>
#include <QtCore/QByteArray>
#include <QtGui/QImageReader>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include "bitmap_dib.h"
#include "bitmap_object.h"
#include "gdi_app.h"
#include "gdi_colour.h"
#include "gdi_icon_object.h"
#include "image_loader_decode.h"
#include "win32/bitmap.h"
#include "win32/path_map.h"
#include "win32/system_metrics.h"

namespace win32::internal {
namespace {

// Null until SetImageResourceFinder is called; until then resource loads fail with
// ERROR_RESOURCE_NAME_NOT_FOUND.
win32::ImageResourceFinder g_resource_finder = nullptr;

bool LooksLikePackedDib(const unsigned char* bytes, size_t size) {
  if (size < sizeof(BITMAPINFOHEADER)) return false;
  DWORD header_size;
  // Copied out because the bytes may not be aligned for a DWORD. The field is the header's own
  // size, which serves as the signature, as a packed DIB has no other.
  std::memcpy(&header_size, bytes, 4);
  return header_size == 40 || header_size == 52 || header_size == 56 || header_size == 108 || header_size == 124;
}

// 32-bit BMPs keep their fourth byte, which Qt's reader would drop; the header and the
// pixels are read here.
QImage DecodeDib(const BITMAPINFO& info, const void* bits) {
  auto bitmap = BitmapFromDib(info, bits);
  if (!bitmap) return QImage();
  QImage image = bitmap->image.copy();
  if (info.bmiHeader.biBitCount != 32) return image;
  // Many 32-bit files leave the fourth byte at zero. Read as alpha that would hide the whole
  // picture, so 0x00123456 becomes 0xFF123456. Pictures with real alpha are left alone.
  if (!HasMeaningfulAlpha(image)) {
    for (int y = 0; y < image.height(); ++y) {
      auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
      for (int x = 0; x < image.width(); ++x) row[x] |= 0xFF000000u;
    }
  }
  return image;
}

// The headers are read in place, so they must sit on 32-bit boundaries; a file's info
// header follows a 14-byte file header and never does.
std::vector<std::uint32_t> Aligned(const unsigned char* bytes, size_t size) {
  // Rounds up to whole words: 54 bytes take 14 words, with the last 2 bytes zero.
  std::vector<std::uint32_t> words((size + 3) / 4, 0);
  std::memcpy(words.data(), bytes, size);
  return words;
}

QImage DecodeBmpFile(const unsigned char* bytes, size_t size) {
  if (size < sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER)) return QImage();
  BITMAPFILEHEADER file;
  std::memcpy(&file, bytes, sizeof file);
  // The pixel offset counts from the start of the file. It must lie past the file header, or the
  // subtraction in the last line would wrap around.
  if (file.bfOffBits >= size || file.bfOffBits < sizeof file) return QImage();
  const std::vector<std::uint32_t> rest = Aligned(bytes + sizeof file, size - sizeof file);
  const auto* info = reinterpret_cast<const BITMAPINFO*>(rest.data());
  // A null image sends the other depths back to DecodePicture, which passes them to Qt.
  if (info->bmiHeader.biBitCount != 32) return QImage();
  const size_t stride = static_cast<size_t>(DibStride(info->bmiHeader.biWidth, 32));
  // The height is negative for top-down files, hence abs. A picture 10 wide and 5 high needs 40 *
  // 5 = 200 bytes after the offset.
  if (file.bfOffBits + stride * static_cast<size_t>(std::abs(info->bmiHeader.biHeight)) > size) return QImage();
  return DecodeDib(*info, reinterpret_cast<const unsigned char*>(rest.data()) + (file.bfOffBits - sizeof file));
}

QImage DecodePackedDib(const unsigned char* unaligned, size_t size) {
  const std::vector<std::uint32_t> words = Aligned(unaligned, size);
  const auto* bytes = reinterpret_cast<const unsigned char*>(words.data());
  const auto* info = reinterpret_cast<const BITMAPINFO*>(bytes);
  const BITMAPINFOHEADER& h = info->bmiHeader;
  if (h.biWidth <= 0 || h.biHeight == 0 || h.biBitCount == 0) return QImage();
  // Up to 8 bits a palette follows the header, and a count of 0 stands for the full one. With 4
  // bits that is 16 entries or 64 bytes, so the pixels begin at 40 + 64 = 104.
  size_t colours = h.biBitCount <= 8 ? (h.biClrUsed ? h.biClrUsed : (1u << h.biBitCount)) : 0;
  // With the 40-byte header the three channel masks follow it, as large as three palette entries,
  // so the pixels begin at 52. Longer headers contain the masks.
  if (h.biCompression == BI_BITFIELDS && h.biSize == 40) colours = 3;
  const size_t offset = h.biSize + colours * sizeof(RGBQUAD);
  const size_t needed = offset + static_cast<size_t>(DibStride(h.biWidth, h.biBitCount)) * std::abs(h.biHeight);
  // Truncated data is refused before the pixels are read.
  if (needed > size) return QImage();
  return DecodeDib(*info, bytes + offset);
}

QImage Premultiplied(const QImage& image) {
  return image.isNull() ? image : image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// The greys of classic toolbar bitmaps, shown in the 3D colours of the system.
void Map3DColours(QImage& image) {
  const QRgb shadow = ToQRgb(GetSysColor(COLOR_3DSHADOW));
  const QRgb face = ToQRgb(GetSysColor(COLOR_3DFACE));
  const QRgb light = ToQRgb(GetSysColor(COLOR_3DLIGHT));
  for (int y = 0; y < image.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      // Only opaque pixels are compared, as their premultiplied value equals the plain colour. The
      // system colours also replace whole pixels, which would lose partial alpha.
      if (qAlpha(row[x]) != 255) continue;
      const QRgb rgb = row[x] & 0x00FFFFFFu;
      if (rgb == 0x808080u)
        row[x] = shadow;
      else if (rgb == 0xC0C0C0u)
        row[x] = face;
      else if (rgb == 0xDFDFDFu)
        row[x] = light;
    }
  }
}

void MapFirstPixelToWindow(QImage& image) {
  if (image.isNull()) return;
  // Taken before the loop, which overwrites this very pixel first. The match covers the full
  // 32-bit value, alpha included.
  const QRgb key = image.pixel(0, 0);
  const QRgb window = ToQRgb(GetSysColor(COLOR_WINDOW));
  for (int y = 0; y < image.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x)
      if (row[x] == key) row[x] = window;
  }
}

HICON IconFromPicture(const QImage& straight, int cx, int cy) {
  if (straight.isNull()) return nullptr;
  // Premultiplied before scaling, so that colours hidden in clear pixels do not bleed into the
  // edges.
  QImage picture = straight.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  // A size of 0 or less keeps that dimension: a 48 by 48 picture asked for as 32 by 0 becomes 32
  // by 48.
  if ((cx > 0 && cx != picture.width()) || (cy > 0 && cy != picture.height()))
    picture = picture.scaled(cx > 0 ? cx : picture.width(), cy > 0 ? cy : picture.height(), Qt::IgnoreAspectRatio,
                             Qt::SmoothTransformation);
  auto icon = std::make_shared<IconObject>();
  icon->picture = picture;
  return AddIcon(icon);
}

bool ResourceBytes(HINSTANCE module, LPCWSTR name, UINT type, std::string* bytes) {
  if (g_resource_finder == nullptr) return false;
  const void* data = nullptr;
  size_t size = 0;
  if (!g_resource_finder(module, name, type, &data, &size) || data == nullptr) return false;
  // Copies the data, so the finder's memory is not needed after this call.
  bytes->assign(static_cast<const char*>(data), size);
  return true;
}

}  // namespace

std::optional<std::string> ReadFileBytes(LPCWSTR path) {
  if (path == nullptr) return std::nullopt;
  std::ifstream file(win32::ToNativePath(path), std::ios::binary);
  if (!file) return std::nullopt;
  // An empty file gives an empty string and not nullopt, so callers report invalid data rather
  // than a missing file.
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

QImage DecodePicture(const void* data, size_t size) {
  if (data == nullptr || size == 0 || !EnsureGuiApplication()) return QImage();
  const auto* bytes = static_cast<const unsigned char*>(data);
  if (size >= 2 && bytes[0] == 'B' && bytes[1] == 'M') {
    // A null result falls through to Qt below. The packed DIB branch has no such second try, since
    // its data lacks the file header that Qt looks for.
    QImage own = DecodeBmpFile(bytes, size);
    if (!own.isNull()) return own;
  } else if (LooksLikePackedDib(bytes, size)) {
    return Premultiplied(DecodePackedDib(bytes, size));
  }
  // Wraps the caller's bytes without copying. That holds because decoding finishes before this
  // function returns.
  const QByteArray array = QByteArray::fromRawData(static_cast<const char*>(data), static_cast<qsizetype>(size));
  return Premultiplied(QImage::fromData(array));
}

QImage DecodeIconPicture(const void* data, size_t size, int cx, int cy) {
  if (data == nullptr || size < 6 || !EnsureGuiApplication()) return QImage();
  const auto* bytes = static_cast<const unsigned char*>(data);
  // An icon file opens with a zero word and a type word, 1 for icons and 2 for cursors. Anything
  // else is decoded as an ordinary picture.
  const bool ico = bytes[0] == 0 && bytes[1] == 0 && (bytes[2] == 1 || bytes[2] == 2) && bytes[3] == 0;
  if (!ico) return DecodePicture(data, size).convertToFormat(QImage::Format_ARGB32);
  QByteArray array(static_cast<const char*>(data), static_cast<qsizetype>(size));
  QBuffer buffer(&array);
  QImageReader reader(&buffer, "ico");
  QImage best;
  long best_score = -1;
  // A reader that reports no count still gets one attempt.
  for (int i = 0; i < std::max(1, reader.imageCount()); ++i) {
    if (i > 0 && !reader.jumpToImage(i)) break;
    QImage candidate = reader.read();
    if (candidate.isNull()) continue;
    // The nearest size, then the deepest colour (Qt gives every entry as 32 bits).
    long score = (cx <= 0 && cy <= 0) ? 1000000L - static_cast<long>(candidate.width()) * candidate.height()
                                      : std::abs(candidate.width() - cx) + std::abs(candidate.height() - cy);
    // The lowest score wins and a tie keeps the earlier entry. Asked for 32 by 32, entries of 16,
    // 48 and 32 score 32, 32 and 0. With no size given the largest wins: 48 by 48 scores 997696
    // against 999744 for 16 by 16.
    if (best_score < 0 || score < best_score) {
      best = candidate;
      best_score = score;
    }
  }
  return best.convertToFormat(QImage::Format_ARGB32);
}

HBITMAP DibSectionFromPicture(const QImage& picture) {
  if (picture.isNull()) return nullptr;
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = picture.width();
  // A negative height makes the rows top-down like those of QImage, so the loop below can copy
  // them in order. A positive one would turn the picture upside down.
  info.bmiHeader.biHeight = -picture.height();
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  const HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (bitmap == nullptr) return nullptr;
  const QImage source = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  // Rows of 32-bit pixels need no padding, so the target stride is exactly width * 4.
  for (int y = 0; y < source.height(); ++y)
    std::memcpy(static_cast<uchar*>(bits) + static_cast<size_t>(y) * picture.width() * 4, source.constScanLine(y),
                static_cast<size_t>(picture.width()) * 4);
  return bitmap;
}

}  // namespace win32::internal

using namespace win32::internal;

void win32::SetImageResourceFinder(ImageResourceFinder finder) { g_resource_finder = finder; }

HBITMAP win32::CreateBitmapFromImageBytes(const void* data, size_t size) {
  return DibSectionFromPicture(DecodePicture(data, size));
}

HBITMAP win32::CreateBitmapFromImageFile(LPCWSTR path) {
  const auto bytes = ReadFileBytes(path);
  if (!bytes) {
    SetLastError(ERROR_FILE_NOT_FOUND);
    return nullptr;
  }
  const HBITMAP bitmap = CreateBitmapFromImageBytes(bytes->data(), bytes->size());
  if (bitmap == nullptr) SetLastError(ERROR_INVALID_DATA);
  return bitmap;
}

HICON win32::CreateIconFromImageBytes(const void* data, size_t size, int cx, int cy) {
  // The size is used twice: first to choose the nearest entry, then to scale that entry to the
  // exact size.
  return IconFromPicture(DecodeIconPicture(data, size, cx, cy), cx, cy);
}

HICON win32::CreateIconFromImageFile(LPCWSTR path, int cx, int cy) {
  const auto bytes = ReadFileBytes(path);
  if (!bytes) {
    SetLastError(ERROR_FILE_NOT_FOUND);
    return nullptr;
  }
  return CreateIconFromImageBytes(bytes->data(), bytes->size(), cx, cy);
}

HANDLE LoadImageW(HINSTANCE hInst, LPCWSTR name, UINT type, int cx, int cy, UINT fuLoad) {
  if (name == nullptr || (type != IMAGE_BITMAP && type != IMAGE_ICON && type != IMAGE_CURSOR)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  std::string bytes;
  if (fuLoad & LR_LOADFROMFILE) {
    // An integer resource name is a small number in a pointer, so it must not be read as a path.
    if (IS_INTRESOURCE(name)) {
      SetLastError(ERROR_INVALID_PARAMETER);
      return nullptr;
    }
    auto file = ReadFileBytes(name);
    if (!file) {
      SetLastError(ERROR_FILE_NOT_FOUND);
      return nullptr;
    }
    bytes = std::move(*file);
  } else if (!ResourceBytes(hInst, name, type, &bytes)) {
    SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
    return nullptr;
  }

  if (type == IMAGE_BITMAP) {
    QImage picture = DecodePicture(bytes.data(), bytes.size());
    if (picture.isNull()) {
      SetLastError(ERROR_INVALID_DATA);
      return nullptr;
    }
    // Both colour mappings look for exact values, so they run before scaling, which would blend
    // those colours with their neighbours.
    if (fuLoad & LR_LOADMAP3DCOLORS) Map3DColours(picture);
    if (fuLoad & LR_LOADTRANSPARENT) MapFirstPixelToWindow(picture);
    if ((cx > 0 && cx != picture.width()) || (cy > 0 && cy != picture.height()))
      picture = picture.scaled(cx > 0 ? cx : picture.width(), cy > 0 ? cy : picture.height(), Qt::IgnoreAspectRatio,
                               Qt::SmoothTransformation);
    return DibSectionFromPicture(picture);
  }
  // Fills in only a dimension given as 0. Without the flag a zero reaches the decoder, and if both
  // are zero it picks the largest entry.
  if ((fuLoad & LR_DEFAULTSIZE) && cx == 0) cx = GetSystemMetrics(type == IMAGE_CURSOR ? SM_CXCURSOR : SM_CXICON);
  if ((fuLoad & LR_DEFAULTSIZE) && cy == 0) cy = GetSystemMetrics(type == IMAGE_CURSOR ? SM_CYCURSOR : SM_CYICON);
  const HICON icon = win32::CreateIconFromImageBytes(bytes.data(), bytes.size(), cx, cy);
  if (icon == nullptr) SetLastError(ERROR_INVALID_DATA);
  return icon;
}

HBITMAP LoadBitmapW(HINSTANCE hInstance, LPCWSTR lpBitmapName) {
  // Size 0 by 0 and no flags: the resource keeps its own size and colours, and errors are those
  // set by LoadImageW.
  return static_cast<HBITMAP>(LoadImageW(hInstance, lpBitmapName, IMAGE_BITMAP, 0, 0, 0));
}
