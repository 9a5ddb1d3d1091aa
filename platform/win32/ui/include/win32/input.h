// Keyboard and mouse state, focus, activation and mouse capture.
//
// Focus, the active window and capture belong to a thread (its queue), as on Windows;
// the foreground window is the window last activated by any thread. SetFocus sends
// WM_KILLFOCUS to the old focus and then WM_SETFOCUS to the new one, after activating
// the new one's top-level window (WM_NCACTIVATE and WM_ACTIVATE to the old and the new
// active window; DefWindowProc's WM_ACTIVATE focuses the window). SetCapture and
// ReleaseCapture send WM_CAPTURECHANGED to the window that loses the capture; while a
// window has the capture it gets every mouse message of its thread, in its client
// coordinates.
//
// GetKeyState is the state as of the last input message the calling thread took;
// GetAsyncKeyState the state now (as input was injected or arrived from the display).
// High bit: down; low bit of GetKeyState: toggled.

#ifndef PLATFORM_WIN32_UI_INCLUDE_WIN32_INPUT_H_
#define PLATFORM_WIN32_UI_INCLUDE_WIN32_INPUT_H_

#include "win32/types.h"

#define VK_LBUTTON 0x01
#define VK_RBUTTON 0x02
#define VK_CANCEL 0x03
#define VK_MBUTTON 0x04
#define VK_XBUTTON1 0x05
#define VK_XBUTTON2 0x06
#define VK_BACK 0x08
#define VK_TAB 0x09
#define VK_CLEAR 0x0C
#define VK_RETURN 0x0D
#define VK_SHIFT 0x10
#define VK_CONTROL 0x11
#define VK_MENU 0x12
#define VK_PAUSE 0x13
#define VK_CAPITAL 0x14
#define VK_ESCAPE 0x1B
#define VK_SPACE 0x20
#define VK_PRIOR 0x21
#define VK_NEXT 0x22
#define VK_END 0x23
#define VK_HOME 0x24
#define VK_LEFT 0x25
#define VK_UP 0x26
#define VK_RIGHT 0x27
#define VK_DOWN 0x28
#define VK_SELECT 0x29
#define VK_PRINT 0x2A
#define VK_EXECUTE 0x2B
#define VK_SNAPSHOT 0x2C
#define VK_INSERT 0x2D
#define VK_DELETE 0x2E
#define VK_HELP 0x2F
#define VK_LWIN 0x5B
#define VK_RWIN 0x5C
#define VK_APPS 0x5D
#define VK_SLEEP 0x5F
#define VK_NUMPAD0 0x60
#define VK_NUMPAD1 0x61
#define VK_NUMPAD2 0x62
#define VK_NUMPAD3 0x63
#define VK_NUMPAD4 0x64
#define VK_NUMPAD5 0x65
#define VK_NUMPAD6 0x66
#define VK_NUMPAD7 0x67
#define VK_NUMPAD8 0x68
#define VK_NUMPAD9 0x69
#define VK_MULTIPLY 0x6A
#define VK_ADD 0x6B
#define VK_SEPARATOR 0x6C
#define VK_SUBTRACT 0x6D
#define VK_DECIMAL 0x6E
#define VK_DIVIDE 0x6F
#define VK_F1 0x70
#define VK_F2 0x71
#define VK_F3 0x72
#define VK_F4 0x73
#define VK_F5 0x74
#define VK_F6 0x75
#define VK_F7 0x76
#define VK_F8 0x77
#define VK_F9 0x78
#define VK_F10 0x79
#define VK_F11 0x7A
#define VK_F12 0x7B
#define VK_F13 0x7C
#define VK_F14 0x7D
#define VK_F15 0x7E
#define VK_F16 0x7F
#define VK_F17 0x80
#define VK_F18 0x81
#define VK_F19 0x82
#define VK_F20 0x83
#define VK_F21 0x84
#define VK_F22 0x85
#define VK_F23 0x86
#define VK_F24 0x87
#define VK_NUMLOCK 0x90
#define VK_SCROLL 0x91
#define VK_LSHIFT 0xA0
#define VK_RSHIFT 0xA1
#define VK_LCONTROL 0xA2
#define VK_RCONTROL 0xA3
#define VK_LMENU 0xA4
#define VK_RMENU 0xA5
#define VK_OEM_1 0xBA
#define VK_OEM_PLUS 0xBB
#define VK_OEM_COMMA 0xBC
#define VK_OEM_MINUS 0xBD
#define VK_OEM_PERIOD 0xBE
#define VK_OEM_2 0xBF
#define VK_OEM_3 0xC0
#define VK_OEM_4 0xDB
#define VK_OEM_5 0xDC
#define VK_OEM_6 0xDD
#define VK_OEM_7 0xDE
#define VK_PROCESSKEY 0xE5
// A key event that carries a character of its own (typed text without a key).
#define VK_PACKET 0xE7

// The wParam of mouse messages.
#define MK_LBUTTON 0x0001
#define MK_RBUTTON 0x0002
#define MK_SHIFT 0x0004
#define MK_CONTROL 0x0008
#define MK_MBUTTON 0x0010
#define MK_XBUTTON1 0x0020
#define MK_XBUTTON2 0x0040

#define WHEEL_DELTA 120
#define GET_WHEEL_DELTA_WPARAM(wparam) (static_cast<short>(HIWORD(wparam)))
#define GET_KEYSTATE_WPARAM(wparam) (LOWORD(wparam))

#define TME_HOVER 0x00000001
#define TME_LEAVE 0x00000002
#define TME_NONCLIENT 0x00000010
#define TME_QUERY 0x40000000
#define TME_CANCEL 0x80000000
#define HOVER_DEFAULT 0xFFFFFFFF

struct TRACKMOUSEEVENT {
  DWORD cbSize;
  DWORD dwFlags;
  HWND hwndTrack;
  DWORD dwHoverTime;
};
using LPTRACKMOUSEEVENT = TRACKMOUSEEVENT*;

SHORT GetKeyState(int virtual_key);
SHORT GetAsyncKeyState(int virtual_key);
BOOL GetKeyboardState(PBYTE key_state);

// MapVirtualKeyW's translations, on a US layout.
#define MAPVK_VK_TO_VSC 0
#define MAPVK_VK_TO_CHAR 2
// MAPVK_VK_TO_VSC: the key's scan code; MAPVK_VK_TO_CHAR: the character the key types
// without modifiers (letters upper case), 0 for a key that types none. Other types give 0.
UINT MapVirtualKeyW(UINT code, UINT map_type);

// A window of another thread, or a disabled one, does not take the focus (null is
// answered). Returns the previous focus.
HWND SetFocus(HWND window);
HWND GetFocus();
HWND SetActiveWindow(HWND window);
HWND GetActiveWindow();
BOOL SetForegroundWindow(HWND window);
HWND GetForegroundWindow();

HWND SetCapture(HWND window);
BOOL ReleaseCapture();
HWND GetCapture();

// Asks for WM_MOUSELEAVE when the mouse leaves the window and for WM_MOUSEHOVER when it
// rests in it for the hover time (HOVER_DEFAULT: 400 ms); each notice is given once per
// request.
BOOL TrackMouseEvent(LPTRACKMOUSEEVENT track);
// 500 ms.
UINT GetDoubleClickTime();

#endif  // PLATFORM_WIN32_UI_INCLUDE_WIN32_INPUT_H_
