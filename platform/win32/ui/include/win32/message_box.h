// Message boxes: a modal window with a text, an icon and buttons, sized to its text.
//
// The box is owned by `owner` (disabled while the box runs, enabled again after) and
// runs its own loop on the calling thread: sent messages and posted tasks of the thread
// go on being served. Enter chooses the default button, Escape the Cancel (or only)
// button. MB_TOPMOST, MB_SETFOREGROUND, MB_TASKMODAL, MB_SYSTEMMODAL and MB_APPLMODAL
// mean nothing more here: every box is modal to its owner. A test answers through
// win32/modal_responder.h.

#ifndef PLATFORM_WIN32_UI_INCLUDE_WIN32_MESSAGE_BOX_H_
#define PLATFORM_WIN32_UI_INCLUDE_WIN32_MESSAGE_BOX_H_

#include "win32/dialog_message.h"
#include "win32/types.h"

#define MB_OK 0x00000000L
#define MB_OKCANCEL 0x00000001L
#define MB_ABORTRETRYIGNORE 0x00000002L
#define MB_YESNOCANCEL 0x00000003L
#define MB_YESNO 0x00000004L
#define MB_RETRYCANCEL 0x00000005L
#define MB_CANCELTRYCONTINUE 0x00000006L
#define MB_ICONHAND 0x00000010L
#define MB_ICONQUESTION 0x00000020L
#define MB_ICONEXCLAMATION 0x00000030L
#define MB_ICONASTERISK 0x00000040L
#define MB_USERICON 0x00000080L
#define MB_ICONWARNING MB_ICONEXCLAMATION
#define MB_ICONERROR MB_ICONHAND
#define MB_ICONINFORMATION MB_ICONASTERISK
#define MB_ICONSTOP MB_ICONHAND
#define MB_DEFBUTTON1 0x00000000L
#define MB_DEFBUTTON2 0x00000100L
#define MB_DEFBUTTON3 0x00000200L
#define MB_DEFBUTTON4 0x00000300L
#define MB_APPLMODAL 0x00000000L
#define MB_SYSTEMMODAL 0x00001000L
#define MB_TASKMODAL 0x00002000L
#define MB_HELP 0x00004000L
#define MB_NOFOCUS 0x00008000L
#define MB_SETFOREGROUND 0x00010000L
#define MB_DEFAULT_DESKTOP_ONLY 0x00020000L
#define MB_TOPMOST 0x00040000L
#define MB_RIGHT 0x00080000L
#define MB_RTLREADING 0x00100000L
#define MB_SERVICE_NOTIFICATION 0x00200000L
#define MB_TYPEMASK 0x0000000FL
#define MB_ICONMASK 0x000000F0L
#define MB_DEFMASK 0x00000F00L
#define MB_MODEMASK 0x00003000L
#define MB_MISCMASK 0x0000C000L

#define IDTRYAGAIN 10
#define IDCONTINUE 11

// The button chosen: IDOK, IDCANCEL, IDYES, IDNO, IDABORT, IDRETRY, IDIGNORE, IDTRYAGAIN,
// IDCONTINUE; 0 when the box could not be made. A null caption shows "Error".
int MessageBoxW(HWND owner, LPCWSTR text, LPCWSTR caption, UINT type);
// The texts in the ANSI code page.
int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type);
int MessageBoxExW(HWND owner, LPCWSTR text, LPCWSTR caption, UINT type, WORD language);

inline int MessageBox(HWND owner, LPCWSTR text, LPCWSTR caption, UINT type) {
  return MessageBoxW(owner, text, caption, type);
}

#endif  // PLATFORM_WIN32_UI_INCLUDE_WIN32_MESSAGE_BOX_H_
