// Window hooks: procedures that see messages before the window procedures do.
//
// WH_CALLWNDPROC hooks are called for every message sent with SendMessage (and the
// messages the system sends itself, such as WM_CREATE) just before the window procedure
// gets it; posted messages taken by GetMessage and DispatchMessage do not pass them.
// WH_CBT hooks are told HCBT_CREATEWND before WM_NCCREATE reaches a new window (answering
// non-zero refuses the window) and HCBT_DESTROYWND before WM_DESTROY.
// A hook installed for thread 0 sees every thread's windows; one for a thread only that
// thread's. The newest hook is called first and passes on with CallNextHookEx.
// Hooks run on the thread that handles the message. Any thread may install or remove.

#ifndef PLATFORM_WIN32_UI_INCLUDE_WIN32_HOOK_H_
#define PLATFORM_WIN32_UI_INCLUDE_WIN32_HOOK_H_

#include "win32/types.h"
#include "win32/window.h"

#define WH_CALLWNDPROC 4
#define WH_CBT 5

#define HC_ACTION 0
#define HCBT_CREATEWND 3
#define HCBT_DESTROYWND 4

using HOOKPROC = LRESULT(CALLBACK*)(int code, WPARAM wparam, LPARAM lparam);

// WH_CALLWNDPROC: wParam is non-zero when the calling thread sent the message, lParam a
// CWPSTRUCT*.
struct CWPSTRUCT {
  LPARAM lParam;
  WPARAM wParam;
  UINT message;
  HWND hwnd;
};
using LPCWPSTRUCT = CWPSTRUCT*;
using PCWPSTRUCT = CWPSTRUCT*;

// HCBT_CREATEWND: wParam the new window, lParam a CBT_CREATEWNDW*.
struct CBT_CREATEWNDW {
  CREATESTRUCTW* lpcs;
  HWND hwndInsertAfter;
};
using CBT_CREATEWND = CBT_CREATEWNDW;
using LPCBT_CREATEWND = CBT_CREATEWNDW*;

// Other hook kinds fail with ERROR_INVALID_HOOK_FILTER; `module` is not used.
HHOOK SetWindowsHookExW(int hook_id, HOOKPROC procedure, HINSTANCE module, DWORD thread_id);
BOOL UnhookWindowsHookEx(HHOOK hook);
// Calls the hook after `hook` in its chain; 0 at the end of the chain.
LRESULT CallNextHookEx(HHOOK hook, int code, WPARAM wparam, LPARAM lparam);

inline HHOOK SetWindowsHookEx(int hook_id, HOOKPROC procedure, HINSTANCE module, DWORD thread_id) {
  return SetWindowsHookExW(hook_id, procedure, module, thread_id);
}
inline HHOOK SetWindowsHookExA(int hook_id, HOOKPROC procedure, HINSTANCE module, DWORD thread_id) {
  return SetWindowsHookExW(hook_id, procedure, module, thread_id);
}

#endif  // PLATFORM_WIN32_UI_INCLUDE_WIN32_HOOK_H_
