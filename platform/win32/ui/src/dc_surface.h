// The seam between GDI and the window system: the window system owns each top-level
// window's surface image and asks GDI for a device context that paints into it
// (BeginPaint, GetDC) and gives it back (EndPaint, ReleaseDC). Private to win32_ui.

#ifndef PLATFORM_WIN32_UI_SRC_DC_SURFACE_H_
#define PLATFORM_WIN32_UI_SRC_DC_SURFACE_H_

#include "win32/types.h"

#include <string>
#include <string_view>

class QImage;

namespace win32::internal {

// A DC painting into `surface`, its logical origin moved to `origin` (the window's client
// origin inside its top-level surface) and clipped to `clip` (surface coordinates). The
// surface must outlive the DC. A null surface gives a DC that measures but paints nothing
// (the screen DC of GetDC(NULL)). As on Windows the DC starts with the stock defaults:
// black pen, white brush, SYSTEM_FONT, black text on an opaque white background; a
// control selects its own font (WM_GETFONT) before it draws text.
HDC CreateSurfaceDC(QImage* surface, POINT origin, const RECT& clip);
// Ends painting and frees the DC; the objects selected into it are left to their owners.
void ReleaseSurfaceDC(HDC dc);

// The default GUI font: what DEFAULT_GUI_FONT and a window's default WM_GETFONT give and
// what dialogs use. A stock object, never freed.
HFONT DefaultGuiFont();

// Size of a single line of `text` in `font` (the default GUI font when null), as
// GetTextExtentPoint32 measures it.
SIZE MeasureText(HFONT font, std::u16string_view text);

// Writes `image` as a PNG file at the UTF-8 `path`, opaque: GDI keeps the fourth byte of
// a pixel as data (a copied bitmap's alpha), so it is not what the screen shows. False
// when it cannot be written.
bool SavePng(const QImage& image, const std::string& path);

// For the printing layer: what GetDeviceCaps of a surface DC over a page image answers
// (LOGPIXELSX/Y, HORZRES/VERTRES, PHYSICALWIDTH/HEIGHT, TECHNOLOGY DT_RASPRINTER).
void SetPrinterDeviceCaps(HDC dc, int dots_per_inch, SIZE page_pixels);

}  // namespace win32::internal

#endif  // PLATFORM_WIN32_UI_SRC_DC_SURFACE_H_
