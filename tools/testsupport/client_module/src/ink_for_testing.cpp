/*
 * Counts the dark pixels of a rectangle in a window picture, skipping points without a colour.
 */
#include "testsupport/ink_for_testing.h"

#include "win32/gdi.h"

namespace testsupport {

int InkInForTesting(const win32::WindowImageForTesting& image, const CRect& rect) {
  int ink = 0;
  for (int y = rect.top; y < rect.bottom; ++y) {
    for (int x = rect.left; x < rect.right; ++x) {
      const COLORREF pixel = image.PixelAt(x, y);
      if (pixel == CLR_INVALID) continue;
      // A grey of 110, 110, 110 sums to 330 and is not counted.
      if (GetRValue(pixel) + GetGValue(pixel) + GetBValue(pixel) < 330) ++ink;
    }
  }
  return ink;
}

}  // namespace testsupport
