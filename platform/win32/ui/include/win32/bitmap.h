// Bitmaps and the block transfers between DCs.
//
// Colour bitmaps hold 32-bit pixels, laid out as a 32-bit DIB (blue, green, red, alpha
// bytes). Drawing calls write opaque pixels (alpha 255); block transfers copy all four
// bytes, so a bitmap with per-pixel alpha keeps it until AlphaBlend uses it. A monochrome
// bitmap (CreateBitmap with 1 bit per pixel, or CreateCompatibleBitmap on a memory DC
// that still holds its initial bitmap, as on Windows) converts as GDI converts: to
// colour, 0 becomes the destination's text colour and 1 its background colour; from
// colour, the source's background colour becomes 1 and everything else 0.

#ifndef PLATFORM_WIN32_UI_INCLUDE_WIN32_BITMAP_H_
#define PLATFORM_WIN32_UI_INCLUDE_WIN32_BITMAP_H_

#include "win32/gdi.h"

// A bitmap like the one hdc draws on: 32-bit colour for window and screen DCs, the format
// of the selected bitmap for a memory DC. Its pixels start black.
HBITMAP CreateCompatibleBitmap(HDC hdc, int cx, int cy);
// 1 or 32 bits per pixel (24 is accepted and stored as 32); lpBits, when given, holds
// rows padded to 16 bits, as Windows expects for device-dependent bitmaps.
HBITMAP CreateBitmap(int nWidth, int nHeight, UINT nPlanes, UINT nBitCount, const void* lpBits);
HBITMAP CreateBitmapIndirect(const BITMAP* pbm);
// A DIB section of 1, 8, 16, 24 or 32 bits (BI_RGB; BI_BITFIELDS for the standard 16-
// and 32-bit masks), top-down for a negative biHeight. *ppvBits receives the pixel memory,
// which the caller may read and write at any time; the pixels start as zero bytes.
// hSection and offset are not supported (null and 0).
HBITMAP CreateDIBSection(HDC hdc, const BITMAPINFO* pbmi, UINT usage, void** ppvBits, HANDLE hSection, DWORD offset);
// A bitmap compatible with hdc holding the DIB; CBM_INIT copies its bits.
HBITMAP CreateDIBitmap(HDC hdc, const BITMAPINFOHEADER* pbmih, DWORD flInit, const void* pjBits, const BITMAPINFO* pbmi,
                       UINT iUsage);

// Rows of the bitmap in DIB form (24 or 32 bits, DIB_RGB_COLORS; the orientation follows
// the sign of biHeight). With lpvBits null the header is completed (size, image size).
// Returns the number of rows copied, 0 on failure.
int GetDIBits(HDC hdc, HBITMAP hbm, UINT start, UINT cLines, LPVOID lpvBits, LPBITMAPINFO lpbmi, UINT usage);
int SetDIBits(HDC hdc, HBITMAP hbm, UINT start, UINT cLines, const void* lpBits, const BITMAPINFO* lpbmi,
              UINT ColorUse);
// Copies DIB rows straight onto a DC (scaled to the destination size).
int StretchDIBits(HDC hdc, int xDest, int yDest, int DestWidth, int DestHeight, int xSrc, int ySrc, int SrcWidth,
                  int SrcHeight, const void* lpBits, const BITMAPINFO* lpbmi, UINT iUsage, DWORD rop);
int SetDIBitsToDevice(HDC hdc, int xDest, int yDest, DWORD w, DWORD h, int xSrc, int ySrc, UINT StartScan, UINT cLines,
                      const void* lpvBits, const BITMAPINFO* lpbmi, UINT ColorUse);

// Any ternary raster operation; the common ones are SRCCOPY, SRCAND, SRCPAINT, SRCINVERT,
// PATCOPY, PATINVERT, DSTINVERT, BLACKNESS and WHITENESS. Operations that read no
// source accept a null hdcSrc.
BOOL BitBlt(HDC hdc, int x, int y, int cx, int cy, HDC hdcSrc, int x1, int y1, DWORD rop);
// Scales with the DC's stretch mode: HALFTONE averages, the other modes take the nearest
// pixel. A negative width or height mirrors.
BOOL StretchBlt(HDC hdcDest, int xDest, int yDest, int wDest, int hDest, HDC hdcSrc, int xSrc, int ySrc, int wSrc,
                int hSrc, DWORD rop);
BOOL PatBlt(HDC hdc, int x, int y, int w, int h, DWORD rop);
// Copies (and scales) every source pixel whose colour is not crTransparent.
BOOL TransparentBlt(HDC hdcDest, int xoriginDest, int yoriginDest, int wDest, int hDest, HDC hdcSrc, int xoriginSrc,
                    int yoriginSrc, int wSrc, int hSrc, UINT crTransparent);
// Blends with Windows's rule: the source scaled by SourceConstantAlpha / 255, and with
// AC_SRC_ALPHA its premultiplied per-pixel alpha: dst = src + (1 - srcAlpha) * dst.
BOOL AlphaBlend(HDC hdcDest, int xoriginDest, int yoriginDest, int wDest, int hDest, HDC hdcSrc, int xoriginSrc,
                int yoriginSrc, int wSrc, int hSrc, BLENDFUNCTION ftn);

#endif  // PLATFORM_WIN32_UI_INCLUDE_WIN32_BITMAP_H_
