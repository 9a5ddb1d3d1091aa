// Mouse cursors and the cursor position.
//
// The predefined cursors (IDC_*) are shared handles that are never freed (cursors made
// from images are GDI's, win32/gdi_icon.h); the window
// under the mouse shows the cursor last set with SetCursor (DefWindowProc's WM_SETCURSOR
// sets the class cursor). The cursor position is the screen point of the last mouse
// input, injected or from the display. Any thread.

#ifndef PLATFORM_WIN32_UI_INCLUDE_WIN32_CURSOR_H_
#define PLATFORM_WIN32_UI_INCLUDE_WIN32_CURSOR_H_

#include "win32/types.h"

#ifndef MAKEINTRESOURCEW
#define MAKEINTRESOURCEW(i) (reinterpret_cast<LPWSTR>(static_cast<ULONG_PTR>(static_cast<WORD>(i))))
#define MAKEINTRESOURCEA(i) (reinterpret_cast<LPSTR>(static_cast<ULONG_PTR>(static_cast<WORD>(i))))
#define MAKEINTRESOURCE MAKEINTRESOURCEW
#define IS_INTRESOURCE(r) ((reinterpret_cast<ULONG_PTR>(r) >> 16) == 0)
#endif

#define IDC_ARROW MAKEINTRESOURCEW(32512)
#define IDC_IBEAM MAKEINTRESOURCEW(32513)
#define IDC_WAIT MAKEINTRESOURCEW(32514)
#define IDC_CROSS MAKEINTRESOURCEW(32515)
#define IDC_UPARROW MAKEINTRESOURCEW(32516)
#define IDC_SIZE MAKEINTRESOURCEW(32640)
#define IDC_ICON MAKEINTRESOURCEW(32641)
#define IDC_SIZENWSE MAKEINTRESOURCEW(32642)
#define IDC_SIZENESW MAKEINTRESOURCEW(32643)
#define IDC_SIZEWE MAKEINTRESOURCEW(32644)
#define IDC_SIZENS MAKEINTRESOURCEW(32645)
#define IDC_SIZEALL MAKEINTRESOURCEW(32646)
#define IDC_NO MAKEINTRESOURCEW(32648)
#define IDC_HAND MAKEINTRESOURCEW(32649)
#define IDC_APPSTARTING MAKEINTRESOURCEW(32650)
#define IDC_HELP MAKEINTRESOURCEW(32651)

// The predefined cursors (`instance` null, IDC_*) or a cursor picture of the module's
// resource table (win32/resource_table.h).
// Null with ERROR_RESOURCE_NAME_NOT_FOUND for an unknown one.
HCURSOR LoadCursorW(HINSTANCE instance, LPCWSTR name);
HCURSOR LoadCursorA(HINSTANCE instance, LPCSTR name);
// Returns the previous cursor.
HCURSOR SetCursor(HCURSOR cursor);
HCURSOR GetCursor();
// The display counter: the cursor shows while it is 0 or more. Returns the new count.
int ShowCursor(BOOL show);
BOOL GetCursorPos(LPPOINT point);
// Moves the cursor; the window under it gets WM_MOUSEMOVE as for real input.
BOOL SetCursorPos(int x, int y);

inline HCURSOR LoadCursor(HINSTANCE instance, LPCWSTR name) { return LoadCursorW(instance, name); }

#endif  // PLATFORM_WIN32_UI_INCLUDE_WIN32_CURSOR_H_
