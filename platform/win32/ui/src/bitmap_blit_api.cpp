/*
 * Turns the GDI block-transfer calls into requests for Blit. The DC-to-DC calls and PatBlt fill in
 * the mode and its settings, then share StretchCore, which looks up the DCs, records the call if
 * the destination is recording, maps the corners and runs the transfer. The DIB calls have no
 * source DC: StretchDIBits builds a temporary bitmap from the caller's bits and calls Blit itself,
 * and SetDIBitsToDevice goes through StretchDIBits. The first group answers TRUE or FALSE, the
 * second a count of lines.
 */
#include <cstdlib>

#include "bitmap_blit.h"
#include "bitmap_dib.h"
#include "dc.h"
#include "dc_paint.h"
#include "gdi_colour.h"
#include "win32/bitmap.h"

using namespace win32::internal;

namespace {

// Builds the recorded line, for instance BitBlt(0,0,16,16,SRCCOPY).
std::string BlitText(const char* name, int x, int y, int w, int h, const std::string& tail) {
  return Printf("%s(%d,%d,%d,%d,%s)", name, x, y, w, h, tail.c_str());
}

// The source DC's device point in its picture coordinates.
QPoint SourcePoint(const DeviceContext& src, int x, int y) {
  QPoint p = src.ToDevice(x, y);
  // A surface's picture need not start at the DC's origin, so its offset is added here; for the
  // destination, Blit adds the target's offset itself.
  if (src.kind == DeviceContext::Kind::kSurface) p += src.surface_origin;
  return p;
}

// The request arrives by value with its mode and settings filled in, and the rectangles are added
// here. The corners go through ToDevice, while widths and heights are passed on as given, since
// Blit reads a negative size as mirroring.
BOOL StretchCore(HDC hdcDest, int xDest, int yDest, int wDest, int hDest, HDC hdcSrc, int xSrc, int ySrc, int wSrc,
                 int hSrc, BlitRequest request, const char* name, const std::string& tail) {
  DeviceContext* dst = FindDC(hdcDest);
  if (dst == nullptr) return FALSE;
  const bool needs_source = request.mode != BlitRequest::Mode::kRop || Rop3UsesSource(Rop3Code(request.rop));
  DeviceContext* src = nullptr;
  // The source handle is looked up just when the operation reads a source, so a null one is fine
  // for PATCOPY, say.
  if (needs_source && (src = FindDC(hdcSrc)) == nullptr) return FALSE;
  // Recorded in the caller's own coordinates once the handles are found and before Blit runs, so a
  // transfer that Blit refuses is recorded too.
  if (dst->recording()) dst->Record(BlitText(name, xDest, yDest, wDest, hDest, tail));
  const QPoint d = dst->ToDevice(xDest, yDest);
  request.dx = d.x();
  request.dy = d.y();
  request.dw = wDest;
  request.dh = hDest;
  BlitSource source;
  if (src != nullptr) {
    source = SourceOf(*src);
    const QPoint s = SourcePoint(*src, xSrc, ySrc);
    request.sx = s.x();
    request.sy = s.y();
    request.sw = wSrc;
    request.sh = hSrc;
  }
  return Blit(*dst, src ? &source : nullptr, request) ? TRUE : FALSE;
}

}  // namespace

BOOL BitBlt(HDC hdc, int x, int y, int cx, int cy, HDC hdcSrc, int x1, int y1, DWORD rop) {
  BlitRequest request;
  request.rop = rop;
  // Passing one size for both rectangles means no scaling takes place.
  return StretchCore(hdc, x, y, cx, cy, hdcSrc, x1, y1, cx, cy, request, "BitBlt", RopText(rop));
}

BOOL StretchBlt(HDC hdcDest, int xDest, int yDest, int wDest, int hDest, HDC hdcSrc, int xSrc, int ySrc, int wSrc,
                int hSrc, DWORD rop) {
  BlitRequest request;
  request.rop = rop;
  const std::string tail = Printf("%d,%d,%d,%d,%s", xSrc, ySrc, wSrc, hSrc, RopText(rop).c_str());
  return StretchCore(hdcDest, xDest, yDest, wDest, hDest, hdcSrc, xSrc, ySrc, wSrc, hSrc, request, "StretchBlt", tail);
}

BOOL PatBlt(HDC hdc, int x, int y, int w, int h, DWORD rop) {
  // StretchCore gets a null source DC below, so an operation that reads a source must be turned
  // away first.
  if (Rop3UsesSource(Rop3Code(rop))) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  BlitRequest request;
  request.rop = rop;
  return StretchCore(hdc, x, y, w, h, nullptr, 0, 0, 0, 0, request, "PatBlt", RopText(rop));
}

BOOL TransparentBlt(HDC hdcDest, int xoriginDest, int yoriginDest, int wDest, int hDest, HDC hdcSrc, int xoriginSrc,
                    int yoriginSrc, int wSrc, int hSrc, UINT crTransparent) {
  // Blit would take a negative size as mirroring, which this call does not offer.
  if (wDest < 0 || hDest < 0 || wSrc < 0 || hSrc < 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  BlitRequest request;
  request.mode = BlitRequest::Mode::kTransparent;
  // The key is converted once to the QRgb form in which Blit compares pixels.
  request.transparent = ToQRgb(crTransparent);
  return StretchCore(hdcDest, xoriginDest, yoriginDest, wDest, hDest, hdcSrc, xoriginSrc, yoriginSrc, wSrc, hSrc,
                     request, "TransparentBlt", ColourText(crTransparent));
}

BOOL AlphaBlend(HDC hdcDest, int xoriginDest, int yoriginDest, int wDest, int hDest, HDC hdcSrc, int xoriginSrc,
                int yoriginSrc, int wSrc, int hSrc, BLENDFUNCTION ftn) {
  // BlendPixel implements source-over and nothing else, and AC_SRC_ALPHA is the one format flag
  // Blit looks at, so other values are refused here.
  if (ftn.BlendOp != AC_SRC_OVER || (ftn.AlphaFormat & ~AC_SRC_ALPHA) != 0 || wDest < 0 || hDest < 0 || wSrc < 0 ||
      hSrc < 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  BlitRequest request;
  request.mode = BlitRequest::Mode::kAlpha;
  request.blend = ftn;
  const std::string tail =
      Printf("%d,%s", ftn.SourceConstantAlpha, (ftn.AlphaFormat & AC_SRC_ALPHA) ? "AC_SRC_ALPHA" : "0");
  return StretchCore(hdcDest, xoriginDest, yoriginDest, wDest, hDest, hdcSrc, xoriginSrc, yoriginSrc, wSrc, hSrc,
                     request, "AlphaBlend", tail);
}

int StretchDIBits(HDC hdc, int xDest, int yDest, int DestWidth, int DestHeight, int xSrc, int ySrc, int SrcWidth,
                  int SrcHeight, const void* lpBits, const BITMAPINFO* lpbmi, UINT iUsage, DWORD rop) {
  DeviceContext* dc = FindDC(hdc);
  if (dc == nullptr) return 0;
  if (lpbmi == nullptr || iUsage != DIB_RGB_COLORS) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  // Holds the converted pixels until the function returns; the source made from it below merely
  // points into them.
  auto bitmap = BitmapFromDib(*lpbmi, lpBits);
  if (!bitmap) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  if (dc->recording()) dc->Record(BlitText("StretchDIBits", xDest, yDest, DestWidth, DestHeight, RopText(rop)));
  // The converted bitmap is top-down, so a bottom-up source rectangle is turned over: with 100
  // rows, ySrc = 10 and SrcHeight = 20, top is 100 - 30 = 70.
  const int height = bitmap->height();
  // A bottom-up DIB counts its rows from the bottom.
  const int top = lpbmi->bmiHeader.biHeight > 0 ? height - (ySrc + SrcHeight) : ySrc;
  BlitRequest request;
  request.rop = rop;
  const QPoint d = dc->ToDevice(xDest, yDest);
  request.dx = d.x();
  request.dy = d.y();
  request.dw = DestWidth;
  request.dh = DestHeight;
  request.sx = xSrc;
  request.sy = top;
  request.sw = SrcWidth;
  request.sh = SrcHeight;
  // With no source DC, bk_colour keeps its default of white for a transfer to a monochrome bitmap.
  BlitSource source = SourceOf(bitmap.get());
  // Success reports the height asked for, even if clipping hid part of it.
  return Blit(*dc, &source, request) ? std::abs(SrcHeight) : 0;
}

int SetDIBitsToDevice(HDC hdc, int xDest, int yDest, DWORD w, DWORD h, int xSrc, int ySrc, UINT StartScan, UINT cLines,
                      const void* lpvBits, const BITMAPINFO* lpbmi, UINT ColorUse) {
  // Bands that begin at a later scan line are not supported, so the bits must start with the DIB's
  // first one.
  if (lpbmi == nullptr || StartScan != 0) {
    SetLastError(ERROR_NOT_SUPPORTED);
    return 0;
  }
  const int lines = StretchDIBits(hdc, xDest, yDest, static_cast<int>(w), static_cast<int>(h), xSrc, ySrc,
                                  static_cast<int>(w), static_cast<int>(h), lpvBits, lpbmi, ColorUse, SRCCOPY);
  // The count comes from cLines and the DIB's height, not from h: cLines = 10 with biHeight = -64
  // gives 10.
  return lines > 0 ? static_cast<int>(std::min<UINT>(cLines, static_cast<UINT>(std::abs(lpbmi->bmiHeader.biHeight))))
                   : 0;
}
