// Icons and cursors as images: a colour image with an AND mask, or a 32-bit image with
// per-pixel alpha. HCURSOR is the same kind of handle as HICON here. Icons made from
// resources or files come from the image loader (win32/image_loader.h).

#ifndef PLATFORM_WIN32_UI_INCLUDE_WIN32_GDI_ICON_H_
#define PLATFORM_WIN32_UI_INCLUDE_WIN32_GDI_ICON_H_

#include "win32/gdi.h"

// Copies both bitmaps of *piconinfo (the colour bitmap may be null for a monochrome icon
// whose mask holds the AND mask above the XOR mask). A 32-bit colour bitmap with any
// non-zero alpha is drawn with that alpha; otherwise the mask decides: 1 keeps the
// background, 0 shows the colour.
HICON CreateIconIndirect(PICONINFO piconinfo);
BOOL DestroyIcon(HICON hIcon);
BOOL DestroyCursor(HCURSOR hCursor);
HICON CopyIcon(HICON hIcon);
// New bitmaps the caller deletes: a monochrome mask and a 32-bit colour bitmap.
BOOL GetIconInfo(HICON hIcon, PICONINFO piconinfo);

// Draws at its own size.
BOOL DrawIcon(HDC hDC, int X, int Y, HICON hIcon);
// cxWidth/cyWidth 0: the icon's size (or the system's default size with DI_DEFAULTSIZE);
// DI_NORMAL, DI_IMAGE, DI_MASK. istepIfAniCur and hbrFlickerFreeDraw are not supported.
BOOL DrawIconEx(HDC hdc, int xLeft, int yTop, HICON hIcon, int cxWidth, int cyWidth, UINT istepIfAniCur,
                HBRUSH hbrFlickerFreeDraw, UINT diFlags);

namespace win32 {

// The icon's width and height in pixels; false for a bad handle.
bool GetIconSizeForTesting(HICON icon, SIZE* size);

}  // namespace win32

#endif  // PLATFORM_WIN32_UI_INCLUDE_WIN32_GDI_ICON_H_
