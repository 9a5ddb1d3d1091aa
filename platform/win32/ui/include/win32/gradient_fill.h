// GradientFill for rectangles: each rectangle runs from the colour of its upper-left vertex to
// that of its lower-right one, top to bottom (GRADIENT_FILL_RECT_V) or left to right
// (GRADIENT_FILL_RECT_H). Colours are the vertices' 16-bit channels, of which the high byte
// counts; each row (or column) is one solid colour, interpolated linearly so that the first
// row has the first colour and the last row the second. Triangles are not drawn.

#ifndef PLATFORM_WIN32_UI_INCLUDE_WIN32_GRADIENT_FILL_H_
#define PLATFORM_WIN32_UI_INCLUDE_WIN32_GRADIENT_FILL_H_

#include "win32/gdi.h"

using COLOR16 = USHORT;

struct TRIVERTEX {
  LONG x;
  LONG y;
  COLOR16 Red;
  COLOR16 Green;
  COLOR16 Blue;
  COLOR16 Alpha;
};
using PTRIVERTEX = TRIVERTEX*;

struct GRADIENT_RECT {
  ULONG UpperLeft;
  ULONG LowerRight;
};

constexpr ULONG GRADIENT_FILL_RECT_H = 0x00;
constexpr ULONG GRADIENT_FILL_RECT_V = 0x01;
constexpr ULONG GRADIENT_FILL_TRIANGLE = 0x02;

// FALSE for a null DC or array, a vertex index outside the vertices or another mode.
BOOL GradientFill(HDC hdc, const TRIVERTEX* pVertex, ULONG nVertex, const void* pMesh, ULONG nMesh, ULONG ulMode);

#endif  // PLATFORM_WIN32_UI_INCLUDE_WIN32_GRADIENT_FILL_H_
