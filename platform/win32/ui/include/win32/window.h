// Windows: creation and destruction, styles and the window longs, the window tree,
// text, properties, enumeration and lookup.
//
// An HWND is an entry of the process's window table. A destroyed window's handle is
// never given to another window, so calls with a stale handle fail with
// ERROR_INVALID_WINDOW_HANDLE (IsWindow answers FALSE) instead of reaching a new window.
//
// Threads: a window belongs to the thread that created it; its messages are handled on
// that thread and only that thread may destroy it. Reading a window's state (styles,
// text, tree, rectangles) works from any thread. The UI thread is the thread of the
// process's Qt application or, when there is none yet, the first thread that creates a
// window (it makes the application when it first shows one). Its shown top-level windows
// are on the display; windows of other threads behave the same but are not displayed.
//
// Creation sends, in this order: WM_GETMINMAXINFO (overlapped and sizable top-level
// windows), WM_NCCREATE (DefWindowProc takes the title from it), WM_NCCALCSIZE,
// WM_CREATE, WM_SIZE, WM_MOVE, WM_PARENTNOTIFY to the parent (children without
// WS_EX_NOPARENTNOTIFY) and, for WS_VISIBLE, what ShowWindow(SW_SHOW) sends. FALSE from
// WM_NCCREATE or -1 from WM_CREATE fails the creation (the window is destroyed again).
// DestroyWindow sends WM_DESTROY to the window and then to its children (parent first)
// and WM_NCDESTROY to the children and then to the window (children first), after it
// has destroyed the windows the window owns. A thread that ends destroys its windows.

#ifndef PLATFORM_WIN32_UI_INCLUDE_WIN32_WINDOW_H_
#define PLATFORM_WIN32_UI_INCLUDE_WIN32_WINDOW_H_

#include "win32/types.h"
#include "win32/window_class.h"

#define WS_OVERLAPPED 0x00000000L
#define WS_POPUP 0x80000000L
#define WS_CHILD 0x40000000L
#define WS_MINIMIZE 0x20000000L
#define WS_VISIBLE 0x10000000L
#define WS_DISABLED 0x08000000L
#define WS_CLIPSIBLINGS 0x04000000L
#define WS_CLIPCHILDREN 0x02000000L
#define WS_MAXIMIZE 0x01000000L
#define WS_CAPTION 0x00C00000L
#define WS_BORDER 0x00800000L
#define WS_DLGFRAME 0x00400000L
#define WS_VSCROLL 0x00200000L
#define WS_HSCROLL 0x00100000L
#define WS_SYSMENU 0x00080000L
#define WS_THICKFRAME 0x00040000L
#define WS_GROUP 0x00020000L
#define WS_TABSTOP 0x00010000L
#define WS_MINIMIZEBOX 0x00020000L
#define WS_MAXIMIZEBOX 0x00010000L
#define WS_TILED WS_OVERLAPPED
#define WS_ICONIC WS_MINIMIZE
#define WS_SIZEBOX WS_THICKFRAME
#define WS_OVERLAPPEDWINDOW (WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX)
#define WS_TILEDWINDOW WS_OVERLAPPEDWINDOW
#define WS_POPUPWINDOW (WS_POPUP | WS_BORDER | WS_SYSMENU)
#define WS_CHILDWINDOW WS_CHILD

#define WS_EX_DLGMODALFRAME 0x00000001L
#define WS_EX_NOPARENTNOTIFY 0x00000004L
#define WS_EX_TOPMOST 0x00000008L
#define WS_EX_ACCEPTFILES 0x00000010L
#define WS_EX_TRANSPARENT 0x00000020L
#define WS_EX_MDICHILD 0x00000040L
#define WS_EX_TOOLWINDOW 0x00000080L
#define WS_EX_WINDOWEDGE 0x00000100L
#define WS_EX_CLIENTEDGE 0x00000200L
#define WS_EX_CONTEXTHELP 0x00000400L
#define WS_EX_RIGHT 0x00001000L
#define WS_EX_LEFT 0x00000000L
#define WS_EX_RTLREADING 0x00002000L
#define WS_EX_LTRREADING 0x00000000L
#define WS_EX_LEFTSCROLLBAR 0x00004000L
#define WS_EX_RIGHTSCROLLBAR 0x00000000L
#define WS_EX_CONTROLPARENT 0x00010000L
#define WS_EX_STATICEDGE 0x00020000L
#define WS_EX_APPWINDOW 0x00040000L
#define WS_EX_LAYERED 0x00080000L
#define WS_EX_NOINHERITLAYOUT 0x00100000L
#define WS_EX_LAYOUTRTL 0x00400000L
#define WS_EX_COMPOSITED 0x02000000L
#define WS_EX_NOACTIVATE 0x08000000L
#define WS_EX_OVERLAPPEDWINDOW (WS_EX_WINDOWEDGE | WS_EX_CLIENTEDGE)
#define WS_EX_PALETTEWINDOW (WS_EX_WINDOWEDGE | WS_EX_TOOLWINDOW | WS_EX_TOPMOST)

#define CW_USEDEFAULT (static_cast<int>(0x80000000))

// Parents with a meaning of their own.
#define HWND_DESKTOP (static_cast<HWND>(nullptr))
#define HWND_MESSAGE (reinterpret_cast<HWND>(static_cast<LONG_PTR>(-3)))
#define HWND_BROADCAST (reinterpret_cast<HWND>(static_cast<LONG_PTR>(0xffff)))

// Get/SetWindowLongPtr indexes; 0 and up address the window's extra bytes.
#define GWLP_WNDPROC (-4)
#define GWLP_HINSTANCE (-6)
#define GWLP_HWNDPARENT (-8)
#define GWLP_ID (-12)
#define GWL_ID (-12)
#define GWL_STYLE (-16)
#define GWL_EXSTYLE (-20)
#define GWLP_USERDATA (-21)
#define GWL_USERDATA (-21)
// The dialog's slots in its extra bytes (a dialog class reserves DLGWINDOWEXTRA).
#define DWLP_MSGRESULT 0
#define DWLP_DLGPROC (DWLP_MSGRESULT + static_cast<int>(sizeof(LRESULT)))
#define DWLP_USER (DWLP_DLGPROC + static_cast<int>(sizeof(void*)))
#define DLGWINDOWEXTRA 30

// GetWindow
#define GW_HWNDFIRST 0
#define GW_HWNDLAST 1
#define GW_HWNDNEXT 2
#define GW_HWNDPREV 3
#define GW_OWNER 4
#define GW_CHILD 5
#define GW_ENABLEDPOPUP 6

// GetAncestor
#define GA_PARENT 1
#define GA_ROOT 2
#define GA_ROOTOWNER 3

// FlashWindowEx
#define FLASHW_STOP 0
#define FLASHW_CAPTION 0x00000001
#define FLASHW_TRAY 0x00000002
#define FLASHW_ALL (FLASHW_CAPTION | FLASHW_TRAY)
#define FLASHW_TIMER 0x00000004
#define FLASHW_TIMERNOFG 0x0000000C

struct CREATESTRUCTW {
  LPVOID lpCreateParams;
  HINSTANCE hInstance;
  HMENU hMenu;
  HWND hwndParent;
  int cy;
  int cx;
  int y;
  int x;
  LONG style;
  LPCWSTR lpszName;
  LPCWSTR lpszClass;
  DWORD dwExStyle;
};
using CREATESTRUCT = CREATESTRUCTW;
using LPCREATESTRUCTW = CREATESTRUCTW*;
using LPCREATESTRUCT = CREATESTRUCTW*;

struct STYLESTRUCT {
  DWORD styleOld;
  DWORD styleNew;
};
using LPSTYLESTRUCT = STYLESTRUCT*;

struct FLASHWINFO {
  UINT cbSize;
  HWND hwnd;
  DWORD dwFlags;
  UINT uCount;
  DWORD dwTimeout;
};
using PFLASHWINFO = FLASHWINFO*;

using WNDENUMPROC = BOOL(CALLBACK*)(HWND, LPARAM);

// `parent` is the parent of a WS_CHILD window (required) and the owner of a top-level
// one (its top-level ancestor when a child is given); HWND_MESSAGE makes a message-only
// window, never shown and never enumerated. For children `menu` is the control ID.
HWND CreateWindowExW(DWORD ex_style, LPCWSTR class_name, LPCWSTR window_name, DWORD style, int x, int y, int width,
                     int height, HWND parent, HMENU menu, HINSTANCE instance, LPVOID param);
HWND CreateWindowExA(DWORD ex_style, LPCSTR class_name, LPCSTR window_name, DWORD style, int x, int y, int width,
                     int height, HWND parent, HMENU menu, HINSTANCE instance, LPVOID param);
// Fails with ERROR_ACCESS_DENIED on a thread that does not own the window.
BOOL DestroyWindow(HWND window);
BOOL IsWindow(HWND window);

// Setting GWLP_WNDPROC returns the previous procedure, to be called with
// CallWindowProc; GWL_STYLE and GWL_EXSTYLE send WM_STYLECHANGING and WM_STYLECHANGED
// and take effect on the frame at the next SetWindowPos with SWP_FRAMECHANGED.
// GWLP_HWNDPARENT sets the owner of a top-level window. An offset past the extra bytes
// fails with ERROR_INVALID_INDEX.
LONG_PTR GetWindowLongPtrW(HWND window, int index);
LONG_PTR SetWindowLongPtrW(HWND window, int index, LONG_PTR value);
LONG GetWindowLongW(HWND window, int index);
LONG SetWindowLongW(HWND window, int index, LONG value);
LRESULT CallWindowProcW(WNDPROC procedure, HWND window, UINT message, WPARAM wparam, LPARAM lparam);
// The default handling of every message a window procedure does not handle itself:
// text, font and icon storage, WM_CLOSE (destroys the window), WM_ERASEBKGND (the class
// brush), the frame (WM_NCCALCSIZE, WM_NCHITTEST, WM_NCPAINT), WM_SETCURSOR and
// WM_MOUSEACTIVATE (asking the parent first), WM_WINDOWPOSCHANGED (WM_MOVE, WM_SIZE),
// WM_SYSCOMMAND (close, minimise, maximise, restore), WM_CTLCOLOR* (the system colours),
// WM_CONTEXTMENU from a right click, WM_MOUSEWHEEL and WM_CONTEXTMENU passed to the
// parent, WM_SETREDRAW and WM_PAINT (validates).
LRESULT DefWindowProcW(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

// The tree. Siblings are kept in z order, the topmost first; a new child goes below its
// siblings (so GW_CHILD and GW_HWNDNEXT walk children in creation order) and a new
// top-level window above the others.
HWND GetParent(HWND window);
HWND SetParent(HWND child, HWND new_parent);
HWND GetAncestor(HWND window, UINT flags);
HWND GetWindow(HWND window, UINT command);
HWND GetTopWindow(HWND window);
BOOL IsChild(HWND parent, HWND window);
HWND GetDesktopWindow();
HWND GetDlgItem(HWND dialog, int id);
int GetDlgCtrlID(HWND window);
// Children and their descendants, depth first in z order; stops when `callback` answers
// FALSE.
BOOL EnumChildWindows(HWND parent, WNDENUMPROC callback, LPARAM lparam);
// The top-level windows of the process (of one thread), in z order.
BOOL EnumWindows(WNDENUMPROC callback, LPARAM lparam);
BOOL EnumThreadWindows(DWORD thread_id, WNDENUMPROC callback, LPARAM lparam);
// The thread that owns the window (0 for a stale handle); the process ID into `*process`.
DWORD GetWindowThreadProcessId(HWND window, LPDWORD process);

// Top-level windows (FindWindow) or the children of `parent` after `child_after`
// (FindWindowEx; HWND_MESSAGE for message-only windows), matched by class and title
// (either may be null). Windows of other processes are reached through the remote
// window broker (win32/remote_windows.h) when one is installed.
HWND FindWindowW(LPCWSTR class_name, LPCWSTR window_name);
HWND FindWindowA(LPCSTR class_name, LPCSTR window_name);
HWND FindWindowExW(HWND parent, HWND child_after, LPCWSTR class_name, LPCWSTR window_name);

// EnableWindow sends WM_ENABLE when the state changes and takes the focus from a window
// it disables; it returns whether the window was disabled before.
BOOL EnableWindow(HWND window, BOOL enable);
BOOL IsWindowEnabled(HWND window);

// Through WM_SETTEXT / WM_GETTEXT / WM_GETTEXTLENGTH, so a window procedure sees them.
BOOL SetWindowTextW(HWND window, LPCWSTR text);
BOOL SetWindowTextA(HWND window, LPCSTR text);
int GetWindowTextW(HWND window, LPWSTR buffer, int max_count);
int GetWindowTextA(HWND window, LPSTR buffer, int max_count);
int GetWindowTextLengthW(HWND window);

// Properties: names compare without regard to case; a name may be an atom.
BOOL SetPropW(HWND window, LPCWSTR name, HANDLE data);
HANDLE GetPropW(HWND window, LPCWSTR name);
HANDLE RemovePropW(HWND window, LPCWSTR name);

// Flashing is recorded (see FlashCountForTesting), not shown. Returns whether the
// window was flashing.
BOOL FlashWindow(HWND window, BOOL invert);
BOOL FlashWindowEx(PFLASHWINFO info);

inline HWND CreateWindowEx(DWORD ex_style, LPCWSTR class_name, LPCWSTR window_name, DWORD style, int x, int y,
                           int width, int height, HWND parent, HMENU menu, HINSTANCE instance, LPVOID param) {
  return CreateWindowExW(ex_style, class_name, window_name, style, x, y, width, height, parent, menu, instance, param);
}
inline HWND CreateWindowW(LPCWSTR class_name, LPCWSTR window_name, DWORD style, int x, int y, int width, int height,
                          HWND parent, HMENU menu, HINSTANCE instance, LPVOID param) {
  return CreateWindowExW(0, class_name, window_name, style, x, y, width, height, parent, menu, instance, param);
}
inline HWND CreateWindow(LPCWSTR class_name, LPCWSTR window_name, DWORD style, int x, int y, int width, int height,
                         HWND parent, HMENU menu, HINSTANCE instance, LPVOID param) {
  return CreateWindowW(class_name, window_name, style, x, y, width, height, parent, menu, instance, param);
}
inline LONG_PTR GetWindowLongPtr(HWND window, int index) { return GetWindowLongPtrW(window, index); }
inline LONG_PTR SetWindowLongPtr(HWND window, int index, LONG_PTR value) {
  return SetWindowLongPtrW(window, index, value);
}
inline LONG_PTR GetWindowLongPtrA(HWND window, int index) { return GetWindowLongPtrW(window, index); }
inline LONG_PTR SetWindowLongPtrA(HWND window, int index, LONG_PTR value) {
  return SetWindowLongPtrW(window, index, value);
}
inline LONG GetWindowLong(HWND window, int index) { return GetWindowLongW(window, index); }
inline LONG SetWindowLong(HWND window, int index, LONG value) { return SetWindowLongW(window, index, value); }
inline LRESULT CallWindowProc(WNDPROC procedure, HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  return CallWindowProcW(procedure, window, message, wparam, lparam);
}
inline LRESULT DefWindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  return DefWindowProcW(window, message, wparam, lparam);
}
inline LRESULT DefWindowProcA(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  return DefWindowProcW(window, message, wparam, lparam);
}
inline LRESULT CallWindowProcA(WNDPROC procedure, HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  return CallWindowProcW(procedure, window, message, wparam, lparam);
}
inline HWND FindWindow(LPCWSTR class_name, LPCWSTR window_name) { return FindWindowW(class_name, window_name); }
inline HWND FindWindowEx(HWND parent, HWND child_after, LPCWSTR class_name, LPCWSTR window_name) {
  return FindWindowExW(parent, child_after, class_name, window_name);
}
inline BOOL SetWindowText(HWND window, LPCWSTR text) { return SetWindowTextW(window, text); }
inline int GetWindowText(HWND window, LPWSTR buffer, int max_count) {
  return GetWindowTextW(window, buffer, max_count);
}
inline int GetWindowTextLength(HWND window) { return GetWindowTextLengthW(window); }
inline BOOL SetProp(HWND window, LPCWSTR name, HANDLE data) { return SetPropW(window, name, data); }
inline HANDLE GetProp(HWND window, LPCWSTR name) { return GetPropW(window, name); }
inline HANDLE RemoveProp(HWND window, LPCWSTR name) { return RemovePropW(window, name); }

#endif  // PLATFORM_WIN32_UI_INCLUDE_WIN32_WINDOW_H_
