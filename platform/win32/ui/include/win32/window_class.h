// Window classes: a name, a window procedure, styles, extra bytes and the defaults a
// window of the class starts with.
//
// Class names compare without regard to case. A class belongs to the module that
// registered it; a class with CS_GLOBALCLASS (the controls register theirs so) is found
// for every module. Registering a name twice for one module fails with
// ERROR_CLASS_ALREADY_EXISTS; UnregisterClass fails with ERROR_CLASS_HAS_WINDOWS while a
// window of the class exists. Window procedures receive UTF-16 text whichever form
// registered the class: the A forms convert names at the call. Any thread.

#ifndef PLATFORM_WIN32_UI_INCLUDE_WIN32_WINDOW_CLASS_H_
#define PLATFORM_WIN32_UI_INCLUDE_WIN32_WINDOW_CLASS_H_

#include "win32/types.h"

using WNDPROC = LRESULT(CALLBACK*)(HWND, UINT, WPARAM, LPARAM);

#define CS_VREDRAW 0x0001
#define CS_HREDRAW 0x0002
#define CS_DBLCLKS 0x0008
#define CS_OWNDC 0x0020
#define CS_CLASSDC 0x0040
#define CS_PARENTDC 0x0080
#define CS_NOCLOSE 0x0200
#define CS_SAVEBITS 0x0800
#define CS_BYTEALIGNCLIENT 0x1000
#define CS_BYTEALIGNWINDOW 0x2000
#define CS_GLOBALCLASS 0x4000
#define CS_DROPSHADOW 0x00020000

// Get/SetClassLongPtr indexes; 0 and up address the class's extra bytes.
#define GCL_MENUNAME (-8)
#define GCLP_MENUNAME (-8)
#define GCLP_HBRBACKGROUND (-10)
#define GCLP_HCURSOR (-12)
#define GCLP_HICON (-14)
#define GCLP_HMODULE (-16)
#define GCL_CBWNDEXTRA (-18)
#define GCL_CBCLSEXTRA (-20)
#define GCLP_WNDPROC (-24)
#define GCL_STYLE (-26)
#define GCW_ATOM (-32)
#define GCLP_HICONSM (-34)

// A class named by its atom instead of its name.
#define MAKEINTATOM(i) (reinterpret_cast<LPCWSTR>(static_cast<ULONG_PTR>(static_cast<WORD>(i))))

struct WNDCLASSW {
  UINT style;
  WNDPROC lpfnWndProc;
  int cbClsExtra;
  int cbWndExtra;
  HINSTANCE hInstance;
  HICON hIcon;
  HCURSOR hCursor;
  HBRUSH hbrBackground;
  LPCWSTR lpszMenuName;
  LPCWSTR lpszClassName;
};
struct WNDCLASSEXW {
  UINT cbSize;
  UINT style;
  WNDPROC lpfnWndProc;
  int cbClsExtra;
  int cbWndExtra;
  HINSTANCE hInstance;
  HICON hIcon;
  HCURSOR hCursor;
  HBRUSH hbrBackground;
  LPCWSTR lpszMenuName;
  LPCWSTR lpszClassName;
  HICON hIconSm;
};
struct WNDCLASSA {
  UINT style;
  WNDPROC lpfnWndProc;
  int cbClsExtra;
  int cbWndExtra;
  HINSTANCE hInstance;
  HICON hIcon;
  HCURSOR hCursor;
  HBRUSH hbrBackground;
  LPCSTR lpszMenuName;
  LPCSTR lpszClassName;
};
struct WNDCLASSEXA {
  UINT cbSize;
  UINT style;
  WNDPROC lpfnWndProc;
  int cbClsExtra;
  int cbWndExtra;
  HINSTANCE hInstance;
  HICON hIcon;
  HCURSOR hCursor;
  HBRUSH hbrBackground;
  LPCSTR lpszMenuName;
  LPCSTR lpszClassName;
  HICON hIconSm;
};
using WNDCLASS = WNDCLASSW;
using WNDCLASSEX = WNDCLASSEXW;
using LPWNDCLASSW = WNDCLASSW*;
using LPWNDCLASSEXW = WNDCLASSEXW*;

// The class atom (0xC000 and up), or 0 with the error set.
ATOM RegisterClassW(const WNDCLASSW* window_class);
ATOM RegisterClassExW(const WNDCLASSEXW* window_class);
ATOM RegisterClassA(const WNDCLASSA* window_class);
ATOM RegisterClassExA(const WNDCLASSEXA* window_class);
BOOL UnregisterClassW(LPCWSTR class_name, HINSTANCE instance);
BOOL UnregisterClassA(LPCSTR class_name, HINSTANCE instance);
// The text members of the result point into the class registry; they stay valid while
// the class is registered.
BOOL GetClassInfoW(HINSTANCE instance, LPCWSTR class_name, LPWNDCLASSW window_class);
BOOL GetClassInfoExW(HINSTANCE instance, LPCWSTR class_name, LPWNDCLASSEXW window_class);
// The class name of `window`, cut to `max_count` - 1 characters; the length copied.
int GetClassNameW(HWND window, LPWSTR class_name, int max_count);
int GetClassNameA(HWND window, LPSTR class_name, int max_count);
ULONG_PTR GetClassLongPtrW(HWND window, int index);
ULONG_PTR SetClassLongPtrW(HWND window, int index, LONG_PTR value);
DWORD GetClassLongW(HWND window, int index);
DWORD SetClassLongW(HWND window, int index, LONG value);

inline ATOM RegisterClass(const WNDCLASSW* window_class) { return RegisterClassW(window_class); }
inline ATOM RegisterClassEx(const WNDCLASSEXW* window_class) { return RegisterClassExW(window_class); }
inline BOOL UnregisterClass(LPCWSTR class_name, HINSTANCE instance) { return UnregisterClassW(class_name, instance); }
inline BOOL GetClassInfo(HINSTANCE instance, LPCWSTR class_name, LPWNDCLASSW window_class) {
  return GetClassInfoW(instance, class_name, window_class);
}
inline BOOL GetClassInfoEx(HINSTANCE instance, LPCWSTR class_name, LPWNDCLASSEXW window_class) {
  return GetClassInfoExW(instance, class_name, window_class);
}
inline int GetClassName(HWND window, LPWSTR class_name, int max_count) {
  return GetClassNameW(window, class_name, max_count);
}
inline ULONG_PTR GetClassLongPtr(HWND window, int index) { return GetClassLongPtrW(window, index); }
inline ULONG_PTR SetClassLongPtr(HWND window, int index, LONG_PTR value) {
  return SetClassLongPtrW(window, index, value);
}
inline DWORD GetClassLong(HWND window, int index) { return GetClassLongW(window, index); }
inline DWORD SetClassLong(HWND window, int index, LONG value) { return SetClassLongW(window, index, value); }

#endif  // PLATFORM_WIN32_UI_INCLUDE_WIN32_WINDOW_CLASS_H_
