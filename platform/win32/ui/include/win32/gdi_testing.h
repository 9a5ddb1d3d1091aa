// Test hooks for pixels: read what a paint left in a bitmap or on a DC's surface, and
// save it as a PNG file for a look when a test fails.

#ifndef PLATFORM_WIN32_UI_INCLUDE_WIN32_GDI_TESTING_H_
#define PLATFORM_WIN32_UI_INCLUDE_WIN32_GDI_TESTING_H_

#include <cstddef>
#include <string>

#include "win32/gdi.h"

namespace win32 {

// The pixel at (x, y) of the bitmap as RGB (alpha dropped); CLR_INVALID outside it or for
// a bad handle.
COLORREF GetBitmapPixelForTesting(HBITMAP bitmap, int x, int y);
// The alpha byte of that pixel; -1 outside it or for a bad handle.
int GetBitmapAlphaForTesting(HBITMAP bitmap, int x, int y);
// The pixel of the DC's surface at device coordinates (x, y), ignoring the clipping
// region: the selected bitmap of a memory DC, the window surface of a paint DC, the image
// of a recording DC. CLR_INVALID when there is no pixel there.
COLORREF GetSurfacePixelForTesting(HDC dc, int x, int y);

// Whether text is drawn from the glyphs' kept ink where it can be (the default), or always
// through a painter as Qt draws it; a test compares the two.
void SetGlyphInkKeptForTesting(bool kept);

// How many bitmaps (of every kind: compatible, DIB sections, loaded pictures) the process
// has made so far; a test compares two counts around drawing that should make none.
std::size_t GetBitmapsMadeForTesting();

// Writes the bitmap, or the DC's whole surface, as an opaque PNG at the UTF-8 path.
bool SaveBitmapToPngForTesting(HBITMAP bitmap, const std::string& path);
bool SaveDCSurfaceToPngForTesting(HDC dc, const std::string& path);

}  // namespace win32

#endif  // PLATFORM_WIN32_UI_INCLUDE_WIN32_GDI_TESTING_H_
