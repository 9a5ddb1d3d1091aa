// Visual styles: the theme calls of "UxTheme.dll", and the common controls' version.
//
// One fixed answer for the tree: the application is themed and the theme is active, and
// the common controls are version 6.0 (their "DllGetVersion"). A theme handle opened for
// the class "LISTVIEW", "HEADER" or "BUTTON" (any case; the first known name of a
// ";"-separated list, "Explorer::ListView" forms included) draws its parts with the look
// the list view, the header and the buttons of this window system draw themselves with;
// other classes open no theme. SetWindowTheme is accepted and recorded for the window.
// These functions are also the exports of the system modules "UxTheme.dll" and
// "Comctl32.dll" (win32/system_modules.h). Any thread; drawing on the DC's thread.

#ifndef PLATFORM_WIN32_UI_INCLUDE_WIN32_UXTHEME_H_
#define PLATFORM_WIN32_UI_INCLUDE_WIN32_UXTHEME_H_

#include <string>

#include "win32/gdi.h"
#include "win32/system_version.h"
#include "win32/types.h"

TORVI_DECLARE_HANDLE(HTHEME);

#define E_HANDLE (static_cast<HRESULT>(0x80070006))

// Parts and states of the classes drawn.
#define LVP_LISTITEM 1
#define LISS_NORMAL 1
#define LISS_HOT 2
#define LISS_SELECTED 3
#define LISS_DISABLED 4
#define LISS_SELECTEDNOTFOCUS 5
#define LISS_HOTSELECTED 6
#define HP_HEADERITEM 1
#define HIS_NORMAL 1
#define HIS_HOT 2
#define HIS_PRESSED 3
#define BP_PUSHBUTTON 1
#define BP_RADIOBUTTON 2
#define BP_CHECKBOX 3
#define PBS_NORMAL 1
#define PBS_HOT 2
#define PBS_PRESSED 3
#define PBS_DISABLED 4
#define PBS_DEFAULTED 5
#define CBS_UNCHECKEDNORMAL 1
#define CBS_UNCHECKEDPRESSED 3
#define CBS_UNCHECKEDDISABLED 4
#define CBS_CHECKEDNORMAL 5
#define CBS_CHECKEDPRESSED 7
#define CBS_CHECKEDDISABLED 8
#define RBS_UNCHECKEDNORMAL 1
#define RBS_CHECKEDNORMAL 5

BOOL IsAppThemed();
BOOL IsThemeActive();
// Null when no class of the list is drawn here.
HTHEME OpenThemeData(HWND window, LPCWSTR classList);
// S_OK, or E_HANDLE for a handle that is not open.
HRESULT CloseThemeData(HTHEME theme);
// S_OK for a live window (its names recorded: a null name keeps the last one, an empty one
// clears it); E_INVALIDARG otherwise.
HRESULT SetWindowTheme(HWND window, LPCWSTR subAppName, LPCWSTR subIdList);
// Draws part `part` in state `state` into `rect`, clipped to `clip` when given. S_OK;
// E_HANDLE for a handle that is not open; E_INVALIDARG for a part the class lacks.
HRESULT DrawThemeBackground(HTHEME theme, HDC dc, int part, int state, const RECT* rect, const RECT* clip);

// The common controls' "DllGetVersion": 6.0, build 0, on the NT platform. E_INVALIDARG
// for a null record or one whose cbSize is not its size.
HRESULT CommonControlsDllGetVersion(DLLVERSIONINFO* info);

namespace win32 {

// The names the last SetWindowTheme left on `window` ("Explorer" and "", say).
std::u16string WindowThemeAppNameForTesting(HWND window);
std::u16string WindowThemeIdListForTesting(HWND window);

}  // namespace win32

#endif  // PLATFORM_WIN32_UI_INCLUDE_WIN32_UXTHEME_H_
