// Colours and raster operations shared by the drawing code. Private to win32_ui.
//
// Pixels are 32-bit words 0xAARRGGBB (QRgb), the layout of a 32-bit DIB in memory.

#ifndef PLATFORM_WIN32_UI_SRC_GDI_COLOUR_H_
#define PLATFORM_WIN32_UI_SRC_GDI_COLOUR_H_

#include <QtGui/QRgb>

#include <cstdint>
#include <string>

#include "win32/gdi.h"

namespace win32::internal {

// Drops the palette flags of a COLORREF (PALETTERGB, PALETTEINDEX) and makes it opaque.
inline QRgb ToQRgb(COLORREF c) {
  return 0xFF000000u | (static_cast<QRgb>(GetRValue(c)) << 16) | (static_cast<QRgb>(GetGValue(c)) << 8) | GetBValue(c);
}

inline COLORREF ToColorRef(QRgb p) { return RGB(qRed(p), qGreen(p), qBlue(p)); }

inline bool SameRgb(QRgb a, QRgb b) { return ((a ^ b) & 0x00FFFFFFu) == 0; }

// A binary raster operation (R2_*) of pen colour P on destination D. R2 codes are
// 1 + a truth table indexed by (P << 1) | D.
inline QRgb ApplyRop2(int rop2, QRgb pen, QRgb dst) {
  if (rop2 == R2_COPYPEN) return pen | 0xFF000000u;
  const std::uint32_t table = static_cast<std::uint32_t>(rop2 - 1);
  std::uint32_t r = 0;
  if (table & 1) r |= ~pen & ~dst;
  if (table & 2) r |= ~pen & dst;
  if (table & 4) r |= pen & ~dst;
  if (table & 8) r |= pen & dst;
  return r | 0xFF000000u;
}

// The operation code of a ternary raster operation: a truth table over pattern, source
// and destination, indexed by (P << 2) | (S << 1) | D.
inline std::uint8_t Rop3Code(DWORD rop) { return static_cast<std::uint8_t>((rop >> 16) & 0xFF); }
inline bool Rop3UsesSource(std::uint8_t code) { return ((code >> 2) & 0x33) != (code & 0x33); }
inline bool Rop3UsesPattern(std::uint8_t code) { return ((code >> 4) & 0x0F) != (code & 0x0F); }

// SRCCOPY keeps every byte of the source (alpha included); every other operation gives
// an opaque result, as drawing calls do.
inline QRgb ApplyRop3(std::uint8_t code, QRgb p, QRgb s, QRgb d) {
  switch (code) {
    case 0xCC:
      return s;
    case 0xF0:
      return p | 0xFF000000u;
    case 0x00:
      return 0xFF000000u;
    case 0xFF:
      return 0xFFFFFFFFu;
    case 0x55:
      return ~d | 0xFF000000u;
    case 0x88:
      return (s & d) | 0xFF000000u;
    case 0xEE:
      return (s | d) | 0xFF000000u;
    case 0x66:
      return (s ^ d) | 0xFF000000u;
    case 0x5A:
      return (p ^ d) | 0xFF000000u;
    case 0x33:
      return ~s | 0xFF000000u;
    case 0xAA:
      return d;
    default:
      break;
  }
  std::uint32_t r = 0;
  for (int i = 0; i < 8; ++i) {
    if (!(code & (1 << i))) continue;
    r |= ((i & 4) ? p : ~p) & ((i & 2) ? s : ~s) & ((i & 1) ? d : ~d);
  }
  return r | 0xFF000000u;
}

// "#rrggbb", as the recording DC writes colours.
std::string ColourText(COLORREF c);

}  // namespace win32::internal

#endif  // PLATFORM_WIN32_UI_SRC_GDI_COLOUR_H_
