#include <cstring>

#include "bitmap_object.h"
#include "dc.h"
#include "win32/bitmap.h"

using namespace win32::internal;

HBITMAP CreateCompatibleBitmap(HDC hdc, int cx, int cy) {
  DeviceContext* dc = nullptr;
  if (hdc != nullptr && (dc = FindDC(hdc)) == nullptr) return nullptr;
  if (cx < 0 || cy < 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  if (cx == 0 || cy == 0) return static_cast<HBITMAP>(AddObject(MakeMonoBitmap(1, 1)));
  // As on Windows, a memory DC that still holds its first bitmap is monochrome.
  const bool mono = dc != nullptr && dc->kind == DeviceContext::Kind::kMemory && dc->bitmap() != nullptr &&
                    dc->bitmap()->monochrome();
  auto bitmap = mono ? MakeMonoBitmap(cx, cy) : MakeColourBitmap(cx, cy, 0xFF000000u);
  if (bitmap->image.isNull()) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return nullptr;
  }
  return static_cast<HBITMAP>(AddObject(bitmap));
}

HBITMAP CreateBitmap(int nWidth, int nHeight, UINT nPlanes, UINT nBitCount, const void* lpBits) {
  if (nWidth < 0 || nHeight < 0 || nPlanes != 1 || (nBitCount != 1 && nBitCount != 24 && nBitCount != 32)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  if (nWidth == 0 || nHeight == 0) return static_cast<HBITMAP>(AddObject(MakeMonoBitmap(1, 1)));
  const auto* bits = static_cast<const uchar*>(lpBits);
  // Device-dependent rows are padded to 16 bits.
  const int stride = ((nWidth * static_cast<int>(nBitCount) + 15) / 16) * 2;
  std::shared_ptr<BitmapObject> bitmap =
      nBitCount == 1 ? MakeMonoBitmap(nWidth, nHeight) : MakeColourBitmap(nWidth, nHeight, 0xFF000000u);
  if (bitmap->image.isNull()) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return nullptr;
  }
  if (nBitCount == 1) {
    if (bits != nullptr)
      for (int y = 0; y < nHeight; ++y)
        std::memcpy(bitmap->image.scanLine(y), bits + static_cast<size_t>(y) * stride,
                    static_cast<size_t>((nWidth + 7) / 8));
  } else {
    if (bits != nullptr)
      for (int y = 0; y < nHeight; ++y) {
        const uchar* row = bits + static_cast<size_t>(y) * stride;
        auto* out = reinterpret_cast<QRgb*>(bitmap->image.scanLine(y));
        for (int x = 0; x < nWidth; ++x) {
          if (nBitCount == 32)
            std::memcpy(&out[x], row + 4 * x, 4);
          else
            out[x] = qRgb(row[3 * x + 2], row[3 * x + 1], row[3 * x]);
        }
      }
  }
  return static_cast<HBITMAP>(AddObject(bitmap));
}

HBITMAP CreateBitmapIndirect(const BITMAP* pbm) {
  if (pbm == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  return CreateBitmap(pbm->bmWidth, pbm->bmHeight, pbm->bmPlanes, pbm->bmBitsPixel, pbm->bmBits);
}
