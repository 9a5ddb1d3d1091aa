/*
 * Moves pixels between device-independent layouts and bitmap objects. ReadDibPixel and
 * WriteDibPixel handle one pixel of a row; their callers choose the row and reverse the order when
 * biHeight is positive, since rows then run from the bottom up. SupportedDib comes before strides
 * and colour tables are used for reading. BitmapFromDib and SetDIBits copy pixels, while
 * CreateDIBSection wraps a QImage around memory that the application also writes to, so there the
 * DIB layout and the image format must agree byte for byte.
 */
#include "bitmap_dib.h"

#include <cstdlib>
#include <cstring>

#include "dc.h"
#include "gdi_colour.h"
#include "win32/bitmap.h"

namespace win32::internal {
namespace {

// A biClrUsed of 0 stands for a full table, so 4 bits give 1 << 4 = 16 entries. Depths above 8
// hold colours directly and count none.
int ColourCount(const BITMAPINFOHEADER& h) {
  if (h.biBitCount > 8) return 0;
  return h.biClrUsed != 0 ? static_cast<int>(h.biClrUsed) : 1 << h.biBitCount;
}

// The table follows the header, whose length is taken from biSize because longer headers than
// BITMAPINFOHEADER are accepted too. For a plain header with BI_BITFIELDS the masks lie at this
// same place.
const RGBQUAD* ColourTable(const BITMAPINFO& info) {
  return reinterpret_cast<const RGBQUAD*>(reinterpret_cast<const uchar*>(&info) + info.bmiHeader.biSize);
}

QRgb FromQuad(const RGBQUAD& q) { return qRgb(q.rgbRed, q.rgbGreen, q.rgbBlue); }

// The channel a mask selects, scaled to 8 bits.
int Channel(DWORD value, DWORD mask) {
  // Without a set bit the search below would find no end, and the division would be by zero.
  if (mask == 0) return 0;
  int shift = 0;
  while (!((mask >> shift) & 1)) ++shift;
  const DWORD max = mask >> shift;
  // For mask 0x7C00 the shift is 10 and max is 31, so value 0x4000 gives 16 * 255 / 31 = 131, and
  // a full field gives 255.
  return static_cast<int>(((value & mask) >> shift) * 255 / max);
}

bool SupportedDib(const BITMAPINFOHEADER& h) {
  // Sizes beyond any screen or picture here are refused before anything is allocated.
  constexpr LONG kLargest = 1 << 15;
  // Limiting biHeight on both sides also lets later code take std::abs of it without overflow.
  if (h.biSize < sizeof(BITMAPINFOHEADER) || h.biWidth <= 0 || h.biWidth > kLargest || h.biHeight == 0 ||
      h.biHeight > kLargest || h.biHeight < -kLargest || h.biPlanes != 1)
    return false;
  switch (h.biBitCount) {
    case 1:
    case 4:
    case 8:
    case 24:
      return h.biCompression == BI_RGB;
    case 16:
    case 32:
      return h.biCompression == BI_RGB || h.biCompression == BI_BITFIELDS;
    default:
      return false;
  }
}

}  // namespace

// Expects a header that SupportedDib has accepted and a pointer to the start of the right row; x
// is not checked against the width.
QRgb ReadDibPixel(const uchar* row, int x, const BITMAPINFO& info) {
  const BITMAPINFOHEADER& h = info.bmiHeader;
  switch (h.biBitCount) {
    case 1:
      // The leftmost pixel is in the highest bit: x = 10 reads byte 1 and shifts by 7 - 2 = 5.
      return FromQuad(ColourTable(info)[(row[x / 8] >> (7 - x % 8)) & 1]);
    case 4:
      // Even pixels are in the high half of the byte, odd ones in the low half.
      return FromQuad(ColourTable(info)[(row[x / 2] >> ((x % 2) ? 0 : 4)) & 0xF]);
    case 8: {
      const int index = row[x];
      // A table may be shorter than 256 entries, so an index past its end reads as opaque black
      // instead of the memory behind it.
      return index < ColourCount(h) ? FromQuad(ColourTable(info)[index]) : 0xFF000000u;
    }
    case 16: {
      const DWORD value = static_cast<DWORD>(row[2 * x] | (row[2 * x + 1] << 8));
      if (h.biCompression == BI_BITFIELDS) {
        const auto* masks = reinterpret_cast<const DWORD*>(ColourTable(info));
        return qRgb(Channel(value, masks[0]), Channel(value, masks[1]), Channel(value, masks[2]));
      }
      // Without masks, a 16-bit pixel has 5 bits for each channel, and the top bit is ignored.
      return qRgb(Channel(value, 0x7C00), Channel(value, 0x03E0), Channel(value, 0x001F));
    }
    case 24:
      return qRgb(row[3 * x + 2], row[3 * x + 1], row[3 * x]);
    case 32: {
      QRgb value;
      // Copied bytewise because the row may not be aligned for a 32-bit read. On a little-endian
      // machine the bytes blue, green, red, fourth become 0xAARRGGBB.
      std::memcpy(&value, row + 4 * x, 4);
      return value;
    }
    default:
      return 0xFF000000u;
  }
}

// A depth other than 32 is written as three bytes, blue first, and loses its alpha; GetDIBits lets
// just 24 and 32 through.
void WriteDibPixel(uchar* row, int x, int bits, QRgb colour) {
  if (bits == 32) {
    std::memcpy(row + 4 * x, &colour, 4);
    return;
  }
  row[3 * x] = static_cast<uchar>(qBlue(colour));
  row[3 * x + 1] = static_cast<uchar>(qGreen(colour));
  row[3 * x + 2] = static_cast<uchar>(qRed(colour));
}

std::shared_ptr<BitmapObject> BitmapFromDib(const BITMAPINFO& info, const void* bits) {
  const BITMAPINFOHEADER& h = info.bmiHeader;
  if (!SupportedDib(h) || bits == nullptr) return nullptr;
  const int width = h.biWidth;
  const int height = std::abs(h.biHeight);
  const int stride = DibStride(width, h.biBitCount);
  auto bitmap = MakeColourBitmap(width, height, 0);
  if (bitmap->image.isNull()) return nullptr;
  const auto* base = static_cast<const uchar*>(bits);
  for (int y = 0; y < height; ++y) {
    // Output rows run top-down, so a bottom-up DIB of 3 rows supplies row 2 for y = 0. The cast
    // comes first so that the product is formed in size_t.
    const uchar* row = base + static_cast<size_t>(h.biHeight > 0 ? height - 1 - y : y) * stride;
    auto* out = reinterpret_cast<QRgb*>(bitmap->image.scanLine(y));
    for (int x = 0; x < width; ++x) out[x] = ReadDibPixel(row, x, info);
  }
  return bitmap;
}

}  // namespace win32::internal

using namespace win32::internal;

HBITMAP CreateDIBSection(HDC hdc, const BITMAPINFO* pbmi, UINT usage, void** ppvBits, HANDLE hSection, DWORD offset) {
  // Cleared before the first check, so a failed call leaves the caller with a null pointer.
  if (ppvBits != nullptr) *ppvBits = nullptr;
  if (hdc != nullptr && FindDC(hdc) == nullptr) return nullptr;
  if (pbmi == nullptr || hSection != nullptr || offset != 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  const BITMAPINFOHEADER& h = pbmi->bmiHeader;
  // QImage has no 4-bit indexed format that could wrap such memory, so this depth is refused here
  // although BitmapFromDib can read it.
  if (!SupportedDib(h) || h.biBitCount == 4) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  // The image works on the DIB's own bytes without conversion. Masks that match none of the
  // formats chosen below therefore leave Format_Invalid, and the call fails before memory is
  // taken.
  QImage::Format format = QImage::Format_Invalid;
  switch (h.biBitCount) {
    case 1:
      format = QImage::Format_Mono;
      break;
    case 8:
      format = QImage::Format_Indexed8;
      break;
    case 16: {
      format = QImage::Format_RGB555;
      if (h.biCompression == BI_BITFIELDS) {
        const auto* masks = reinterpret_cast<const DWORD*>(ColourTable(*pbmi));
        if (masks[0] == 0xF800 && masks[1] == 0x07E0 && masks[2] == 0x001F)
          format = QImage::Format_RGB16;
        else if (!(masks[0] == 0x7C00 && masks[1] == 0x03E0 && masks[2] == 0x001F))
          format = QImage::Format_Invalid;
      }
      break;
    }
    case 24:
      format = QImage::Format_BGR888;
      break;
    case 32: {
      format = QImage::Format_ARGB32_Premultiplied;
      if (h.biCompression == BI_BITFIELDS) {
        const auto* masks = reinterpret_cast<const DWORD*>(ColourTable(*pbmi));
        if (masks[0] != 0x00FF0000 || masks[1] != 0x0000FF00 || masks[2] != 0x000000FF) format = QImage::Format_Invalid;
      }
      break;
    }
    default:
      break;
  }
  if (format == QImage::Format_Invalid) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  const int width = h.biWidth;
  const int height = std::abs(h.biHeight);
  const int stride = DibStride(width, h.biBitCount);
  void* memory = std::calloc(static_cast<size_t>(stride) * height, 1);
  if (memory == nullptr) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return nullptr;
  }
  auto bitmap = std::make_shared<BitmapObject>();
  bitmap->dib_section = true;
  // The object takes over the block here and frees it in its destructor; the QImage made below
  // borrows it.
  bitmap->dib_bits = memory;
  bitmap->bits_pixel = h.biBitCount;
  // Rows stay in the application's order in memory; ViewOf passes this flag on so that PixelView
  // can find the right row.
  bitmap->bottom_up = h.biHeight > 0;
  bitmap->dib_header = h;
  // The stored copy holds just the basic header, so its size must say so even if the caller passed
  // a longer one.
  bitmap->dib_header.biSize = sizeof(BITMAPINFOHEADER);
  bitmap->dib_header.biSizeImage = static_cast<DWORD>(stride * height);
  bitmap->image = QImage(static_cast<uchar*>(memory), width, height, stride, format);
  if (h.biBitCount <= 8) {
    QList<QRgb> colours;
    const int count = ColourCount(h);
    // Entries the caller did not supply are filled with opaque black afterwards: 8 bits with
    // biClrUsed = 16 adds 240, so each possible index has a colour.
    for (int i = 0; i < count; ++i) {
      if (usage == DIB_PAL_COLORS)
        colours.push_back(qRgb(i, i, i));
      else
        colours.push_back(FromQuad(ColourTable(*pbmi)[i]));
    }
    while (colours.size() < (1 << h.biBitCount)) colours.push_back(0xFF000000u);
    bitmap->image.setColorTable(colours);
  }
  // The application writes through this pointer straight into the image's pixels; it is valid
  // while the bitmap object lives.
  if (ppvBits != nullptr) *ppvBits = memory;
  return static_cast<HBITMAP>(AddObject(bitmap));
}

int GetDIBits(HDC hdc, HBITMAP hbm, UINT start, UINT cLines, LPVOID lpvBits, LPBITMAPINFO lpbmi, UINT usage) {
  if (FindDC(hdc) == nullptr) return 0;
  auto bitmap = FindObjectAs<BitmapObject>(hbm);
  if (!bitmap || lpbmi == nullptr || usage != DIB_RGB_COLORS) return 0;
  BITMAPINFOHEADER& h = lpbmi->bmiHeader;
  const int width = bitmap->width();
  const int height = bitmap->height();
  // With no buffer the call just describes the bitmap. A biBitCount of 0 asks for the bitmap's own
  // depth, while another value is kept and used for the size.
  if (lpvBits == nullptr) {
    const WORD bits = h.biBitCount == 0 ? static_cast<WORD>(bitmap->bits_pixel) : h.biBitCount;
    h.biSize = sizeof(BITMAPINFOHEADER);
    h.biWidth = width;
    h.biHeight = height;
    h.biPlanes = 1;
    h.biBitCount = bits;
    h.biCompression = BI_RGB;
    h.biSizeImage = static_cast<DWORD>(DibStride(width, bits) * height);
    return height;
  }
  if ((h.biBitCount != 24 && h.biBitCount != 32) || h.biWidth != width) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  const bool bottom_up = h.biHeight > 0;
  const int stride = DibStride(width, h.biBitCount);
  const PixelView view = ViewOf(bitmap.get());
  auto* out = static_cast<uchar*>(lpvBits);
  int copied = 0;
  for (UINT scan = start; scan < start + cLines && scan < static_cast<UINT>(height); ++scan, ++copied) {
    const int y = bottom_up ? height - 1 - static_cast<int>(scan) : static_cast<int>(scan);
    uchar* row = out + static_cast<size_t>(copied) * stride;
    for (int x = 0; x < width; ++x) WriteDibPixel(row, x, h.biBitCount, view.get(x, y));
  }
  h.biSizeImage = static_cast<DWORD>(stride * height);
  return copied;
}

int SetDIBits(HDC, HBITMAP hbm, UINT start, UINT cLines, const void* lpBits, const BITMAPINFO* lpbmi, UINT ColorUse) {
  auto bitmap = FindObjectAs<BitmapObject>(hbm);
  if (!bitmap || lpbmi == nullptr || lpBits == nullptr || ColorUse != DIB_RGB_COLORS ||
      !SupportedDib(lpbmi->bmiHeader)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  const BITMAPINFOHEADER& h = lpbmi->bmiHeader;
  // Pixels beyond the narrower of the two widths are dropped, but the stride below must use the
  // DIB's full width to step from row to row.
  const int width = std::min<int>(h.biWidth, bitmap->width());
  const int height = bitmap->height();
  const int stride = DibStride(h.biWidth, h.biBitCount);
  const PixelView view = ViewOf(bitmap.get());
  const auto* in = static_cast<const uchar*>(lpBits);
  int copied = 0;
  for (UINT scan = start; scan < start + cLines && scan < static_cast<UINT>(height); ++scan, ++copied) {
    // Bottom-up lines are counted from the bitmap's last row, so with 10 rows scan 0 lands on y =
    // 9.
    const int y = h.biHeight > 0 ? height - 1 - static_cast<int>(scan) : static_cast<int>(scan);
    const uchar* row = in + static_cast<size_t>(copied) * stride;
    for (int x = 0; x < width; ++x) {
      QRgb colour = ReadDibPixel(row, x, *lpbmi);
      if (h.biBitCount != 32) colour |= 0xFF000000u;
      view.set(x, y, colour);
    }
  }
  return copied;
}

HBITMAP CreateDIBitmap(HDC hdc, const BITMAPINFOHEADER* pbmih, DWORD flInit, const void* pjBits, const BITMAPINFO* pbmi,
                       UINT iUsage) {
  if (pbmih == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  // The size comes from pbmih and the pixels from pbmi, which may differ; SetDIBits clips to the
  // bitmap. The handle is returned whatever SetDIBits reports.
  const HBITMAP bitmap = CreateCompatibleBitmap(hdc, pbmih->biWidth, std::abs(pbmih->biHeight));
  if (bitmap != nullptr && (flInit & CBM_INIT) && pjBits != nullptr && pbmi != nullptr)
    SetDIBits(hdc, bitmap, 0, static_cast<UINT>(std::abs(pbmi->bmiHeader.biHeight)), pjBits, pbmi, iUsage);
  return bitmap;
}
