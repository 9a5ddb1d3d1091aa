// The multiple-document interface: the "MDICLIENT" system class, which keeps the child
// windows of a frame's client area, and the default procedures of frames and children.
//
// The client window is made with a CLIENTCREATESTRUCT as its creation parameter (the
// first child's ID; the window menu is kept but not filled). Children are made by
// WM_MDICREATE (or CreateMDIWindow): each is a WS_CHILD of the client with
// WS_EX_MDICHILD, the next free ID from idFirstChild on, and a CREATESTRUCT whose
// lpCreateParams points at the MDICREATESTRUCT. Unless the client has
// MDIS_ALLCHILDSTYLES a child always gets a caption, system menu, sizing border and the
// minimise and maximise boxes. CW_USEDEFAULT places a child at the next cascade step and
// sizes it to three quarters of the client area.
//
// Activation: one child is active at a time. WM_MDIACTIVATE to the client activates a
// child: the one losing activation and the one gaining it each get WM_NCACTIVATE and
// WM_MDIACTIVATE (wParam the child losing, lParam the child gaining), the new one goes to
// the top of the z order and takes the focus. A new child is activated; when the active
// child was maximised, the new one is maximised too and the old one restored. When the
// active child goes (WM_MDIDESTROY, or destroyed directly), the next child in z order is
// activated.
//
// DefMDIChildProc: a click activates the child; WM_CLOSE asks the client to destroy it;
// SC_CLOSE, SC_MAXIMIZE, SC_MINIMIZE, SC_RESTORE, SC_NEXTWINDOW and SC_PREVWINDOW act on
// it. DefFrameProc: WM_SIZE fills the frame's client area with the client window (the
// framework moves it again for its bars), WM_SETFOCUS passes the focus to the active
// child, and WM_COMMAND with an ID of the window-menu range activates that child.
//
// Threads: the client and its children belong to the thread that made them.

#ifndef PLATFORM_WIN32_UI_INCLUDE_WIN32_MDI_H_
#define PLATFORM_WIN32_UI_INCLUDE_WIN32_MDI_H_

#include "win32/message.h"
#include "win32/types.h"
#include "win32/window.h"

#define MDICLIENTW u"MDICLIENT"

// Style of the client window.
#define MDIS_ALLCHILDSTYLES 0x0001

// WM_MDITILE / TileWindows
#define MDITILE_VERTICAL 0x0000
#define MDITILE_HORIZONTAL 0x0001
#define MDITILE_SKIPDISABLED 0x0002
#define MDITILE_ZORDER 0x0004

struct CLIENTCREATESTRUCT {
  HANDLE hWindowMenu;
  UINT idFirstChild;
};
using LPCLIENTCREATESTRUCT = CLIENTCREATESTRUCT*;

struct MDICREATESTRUCTW {
  LPCWSTR szClass;
  LPCWSTR szTitle;
  HANDLE hOwner;
  int x;
  int y;
  int cx;
  int cy;
  DWORD style;
  LPARAM lParam;
};
using MDICREATESTRUCT = MDICREATESTRUCTW;
using LPMDICREATESTRUCTW = MDICREATESTRUCTW*;
using LPMDICREATESTRUCT = MDICREATESTRUCTW*;

// The frame's default for messages it does not handle; `client` may be null (then it is
// DefWindowProc).
LRESULT DefFrameProcW(HWND frame, HWND client, UINT message, WPARAM wparam, LPARAM lparam);
LRESULT DefMDIChildProcW(HWND child, UINT message, WPARAM wparam, LPARAM lparam);
// WM_MDICREATE with these values; null when the child could not be made.
HWND CreateMDIWindowW(LPCWSTR class_name, LPCWSTR window_name, DWORD style, int x, int y, int width, int height,
                      HWND client, HINSTANCE instance, LPARAM lparam);
// Ctrl+F4 closes and Ctrl+F6 / Ctrl+Shift+F6 activate the next or previous child; TRUE
// when the key was one of them.
BOOL TranslateMDISysAccel(HWND client, LPMSG msg);
// Arranges the client's children: side by side (MDITILE_VERTICAL), one above the other
// (MDITILE_HORIZONTAL), or in cascade steps. Answers the number of windows arranged.
WORD TileWindows(HWND client, UINT how, const RECT* rect, UINT count, const HWND* kids);
WORD CascadeWindows(HWND client, UINT how, const RECT* rect, UINT count, const HWND* kids);

inline LRESULT DefFrameProc(HWND frame, HWND client, UINT message, WPARAM wparam, LPARAM lparam) {
  return DefFrameProcW(frame, client, message, wparam, lparam);
}
inline LRESULT DefMDIChildProc(HWND child, UINT message, WPARAM wparam, LPARAM lparam) {
  return DefMDIChildProcW(child, message, wparam, lparam);
}
inline HWND CreateMDIWindow(LPCWSTR class_name, LPCWSTR window_name, DWORD style, int x, int y, int width, int height,
                            HWND client, HINSTANCE instance, LPARAM lparam) {
  return CreateMDIWindowW(class_name, window_name, style, x, y, width, height, client, instance, lparam);
}

#endif  // PLATFORM_WIN32_UI_INCLUDE_WIN32_MDI_H_
