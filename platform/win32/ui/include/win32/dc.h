// Device contexts: memory DCs over bitmaps, the DCs the window system hands out for
// painting (BeginPaint, GetDC), information DCs, and the attributes every drawing call
// reads.
//
// Coordinates: only MM_TEXT is supported (one logical unit is one pixel, y down);
// device = logical - window origin + viewport origin. Device coordinates are those of
// the DC's own surface: the client area of a window DC, the pixels of a memory DC's
// bitmap. A DC is used by one thread at a time.

#ifndef PLATFORM_WIN32_UI_INCLUDE_WIN32_DC_H_
#define PLATFORM_WIN32_UI_INCLUDE_WIN32_DC_H_

#include "win32/gdi.h"

// A memory DC "compatible" with hdc (the screen when null). It starts with a 1 x 1
// monochrome bitmap selected, as on Windows: select a bitmap to give it a surface.
HDC CreateCompatibleDC(HDC hdc);
// Frees a DC made by CreateCompatibleDC, CreateDC or CreateIC; the objects selected into it
// are not deleted. A DC of the window system is given back with ReleaseDC or EndPaint
// instead, and DeleteDC fails for it.
BOOL DeleteDC(HDC hdc);
// "DISPLAY" (any case) gives a DC of the whole screen that measures but paints nothing;
// other devices go to the printing layer (win32::SetPrinterDCFactory), null without it.
HDC CreateDCW(LPCWSTR pwszDriver, LPCWSTR pwszDevice, LPCWSTR pszPort, const void* pdm);
HDC CreateICW(LPCWSTR pszDriver, LPCWSTR pszDevice, LPCWSTR pszPort, const void* pdm);
inline HDC CreateDC(LPCWSTR driver, LPCWSTR device, LPCWSTR port, const void* devmode) {
  return CreateDCW(driver, device, port, devmode);
}
inline HDC CreateIC(LPCWSTR driver, LPCWSTR device, LPCWSTR port, const void* devmode) {
  return CreateICW(driver, device, port, devmode);
}

// Saves the attributes, selected objects, clipping and current position; returns the new
// depth (1 for the first save), 0 on failure.
int SaveDC(HDC hdc);
// A positive nSavedDC restores that state and drops the ones above it; -1 the latest.
BOOL RestoreDC(HDC hdc, int nSavedDC);

// Selects a pen, brush, font or bitmap (memory DCs only) and returns the object it
// replaces; null on failure. A bitmap is selected into one DC at a time and becomes its
// surface. A region handle sets the clipping region instead (as SelectClipRgn) and
// returns its region type.
HGDIOBJ SelectObject(HDC hdc, HGDIOBJ h);
// OBJ_PEN, OBJ_BRUSH, OBJ_FONT or OBJ_BITMAP.
HGDIOBJ GetCurrentObject(HDC hdc, UINT type);

COLORREF SetTextColor(HDC hdc, COLORREF color);
COLORREF GetTextColor(HDC hdc);
COLORREF SetBkColor(HDC hdc, COLORREF color);
COLORREF GetBkColor(HDC hdc);
int SetBkMode(HDC hdc, int mode);
int GetBkMode(HDC hdc);
UINT SetTextAlign(HDC hdc, UINT align);
UINT GetTextAlign(HDC hdc);
int SetROP2(HDC hdc, int rop2);
int GetROP2(HDC hdc);
int SetStretchBltMode(HDC hdc, int mode);
int GetStretchBltMode(HDC hdc);
int SetPolyFillMode(HDC hdc, int mode);
int GetPolyFillMode(HDC hdc);
// The colours of the DC_BRUSH and DC_PEN stock objects while they are selected.
COLORREF SetDCBrushColor(HDC hdc, COLORREF color);
COLORREF GetDCBrushColor(HDC hdc);
COLORREF SetDCPenColor(HDC hdc, COLORREF color);
COLORREF GetDCPenColor(HDC hdc);
BOOL SetBrushOrgEx(HDC hdc, int x, int y, LPPOINT lppt);
BOOL GetBrushOrgEx(HDC hdc, LPPOINT lppt);

// MM_TEXT only: other modes fail (0) and leave the DC unchanged.
int SetMapMode(HDC hdc, int iMode);
int GetMapMode(HDC hdc);
BOOL SetViewportOrgEx(HDC hdc, int x, int y, LPPOINT lppt);
BOOL GetViewportOrgEx(HDC hdc, LPPOINT lppoint);
BOOL OffsetViewportOrgEx(HDC hdc, int x, int y, LPPOINT lppt);
BOOL SetWindowOrgEx(HDC hdc, int x, int y, LPPOINT lppt);
BOOL GetWindowOrgEx(HDC hdc, LPPOINT lppoint);
BOOL OffsetWindowOrgEx(HDC hdc, int x, int y, LPPOINT lppt);
BOOL LPtoDP(HDC hdc, LPPOINT lppt, int c);
BOOL DPtoLP(HDC hdc, LPPOINT lppt, int c);
BOOL GetCurrentPositionEx(HDC hdc, LPPOINT lppt);

// The fixed display: LOGPIXELSX/Y 96, HORZRES 1920, VERTRES 1080, BITSPIXEL 32, PLANES 1,
// HORZSIZE 508 and VERTSIZE 286 millimetres, NUMCOLORS -1, TECHNOLOGY DT_RASDISPLAY.
// A printer DC answers what the printing layer gave it.
int GetDeviceCaps(HDC hdc, int index);

namespace win32 {

// How the printing layer plugs its DCs into CreateDC/CreateIC: called for any device
// other than "DISPLAY", with the caller's arguments; null refuses the device.
using PrinterDCFactory = HDC (*)(LPCWSTR driver, LPCWSTR device, const void* devmode, bool information_only);
void SetPrinterDCFactory(PrinterDCFactory factory);

}  // namespace win32

#endif  // PLATFORM_WIN32_UI_INCLUDE_WIN32_DC_H_
