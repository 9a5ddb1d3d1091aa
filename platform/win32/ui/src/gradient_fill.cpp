// Rectangle gradients as bands of solid fills, one a row or a column.
#include "win32/gradient_fill.h"

#include <algorithm>

#include "win32/brush.h"
#include "win32/dc_draw.h"
#include "win32/gdi_object.h"

namespace {

// Interpolates on the high byte of each 16-bit channel. Dividing by steps - 1 makes the last band
// reach the end colour exactly: from 0 to 255 in 5 steps, step 1 gives 63 and step 4 gives 255. A
// single step returns early, as it would divide by zero.
BYTE Channel(COLOR16 from, COLOR16 to, LONG step, LONG steps) {
  const int a = from >> 8;
  const int b = to >> 8;
  if (steps <= 1) return static_cast<BYTE>(a);
  return static_cast<BYTE>(a + (b - a) * step / (steps - 1));
}

void FillBand(HDC hdc, const RECT& band, COLORREF colour) {
  HBRUSH brush = CreateSolidBrush(colour);
  FillRect(hdc, &band, brush);
  DeleteObject(brush);
}

}  // namespace

BOOL GradientFill(HDC hdc, const TRIVERTEX* pVertex, ULONG nVertex, const void* pMesh, ULONG nMesh, ULONG ulMode) {
  if (hdc == nullptr || pVertex == nullptr || (pMesh == nullptr && nMesh != 0)) return FALSE;
  if (ulMode != GRADIENT_FILL_RECT_H && ulMode != GRADIENT_FILL_RECT_V) return FALSE;
  const auto* rects = static_cast<const GRADIENT_RECT*>(pMesh);
  // All indexes are checked before any drawing, so a bad mesh leaves the surface untouched.
  for (ULONG i = 0; i < nMesh; ++i) {
    if (rects[i].UpperLeft >= nVertex || rects[i].LowerRight >= nVertex) return FALSE;
  }
  for (ULONG i = 0; i < nMesh; ++i) {
    const TRIVERTEX& a = pVertex[rects[i].UpperLeft];
    const TRIVERTEX& b = pVertex[rects[i].LowerRight];
    // The two corners may come in either order; unsorted, steps could be negative and nothing
    // would be filled.
    const LONG left = std::min(a.x, b.x), right = std::max(a.x, b.x);
    const LONG top = std::min(a.y, b.y), bottom = std::max(a.y, b.y);
    const bool vertical = ulMode == GRADIENT_FILL_RECT_V;
    const LONG steps = vertical ? bottom - top : right - left;
    for (LONG s = 0; s < steps; ++s) {
      const COLORREF colour =
          RGB(Channel(a.Red, b.Red, s, steps), Channel(a.Green, b.Green, s, steps), Channel(a.Blue, b.Blue, s, steps));
      // Right and bottom edges are exclusive, so each band is one pixel thick.
      const RECT band = vertical ? RECT{left, top + s, right, top + s + 1} : RECT{left + s, top, left + s + 1, bottom};
      FillBand(hdc, band, colour);
    }
  }
  return TRUE;
}
