// Keyboard navigation of dialogs (IsDialogMessage) and the tab and group order it uses.
//
// IsDialogMessage takes every message for the dialog or its descendants, translates and
// dispatches it, and answers TRUE; messages for other windows are left (FALSE). Before
// dispatching a key it asks the focused control WM_GETDLGCODE and, unless the control
// wants the key:
// - Tab / Shift+Tab move the focus to the next / previous control with WS_TABSTOP that is
//   visible and enabled (an edit-like control, DLGC_HASSETSEL, gets its text selected);
// - the arrow keys move within the group (from a WS_GROUP control to the next one); a
//   radio button reached so is clicked;
// - Enter clicks the focused push button, else the dialog's default button (DM_GETDEFID),
//   else IDOK: WM_COMMAND(id, BN_CLICKED) goes to the dialog unless that button is
//   disabled;
// - Escape sends WM_COMMAND(IDCANCEL, BN_CLICKED).
// Children with WS_EX_CONTROLPARENT take part with their own children. On the dialog's
// thread.

#ifndef PLATFORM_WIN32_UI_INCLUDE_WIN32_DIALOG_MESSAGE_H_
#define PLATFORM_WIN32_UI_INCLUDE_WIN32_DIALOG_MESSAGE_H_

#include "win32/message.h"
#include "win32/types.h"

#define DLGC_WANTARROWS 0x0001
#define DLGC_WANTTAB 0x0002
#define DLGC_WANTALLKEYS 0x0004
#define DLGC_WANTMESSAGE 0x0004
#define DLGC_HASSETSEL 0x0008
#define DLGC_DEFPUSHBUTTON 0x0010
#define DLGC_UNDEFPUSHBUTTON 0x0020
#define DLGC_RADIOBUTTON 0x0040
#define DLGC_WANTCHARS 0x0080
#define DLGC_STATIC 0x0100
#define DLGC_BUTTON 0x2000

#define DM_GETDEFID (WM_USER + 0)
#define DM_SETDEFID (WM_USER + 1)
#define DM_REPOSITION (WM_USER + 2)
// The high word of a DM_GETDEFID answer that carries an ID.
#define DC_HASDEFID 0x534B

#ifndef IDOK
#define IDOK 1
#define IDCANCEL 2
#define IDABORT 3
#define IDRETRY 4
#define IDIGNORE 5
#define IDYES 6
#define IDNO 7
#define IDCLOSE 8
#define IDHELP 9
#endif

BOOL IsDialogMessageW(HWND dialog, LPMSG msg);
// The next (or previous) control after `control` in the tab order; `control` null starts
// at the first. Answers `control` itself when no other control qualifies.
HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous);
// The same within the group of `control`.
HWND GetNextDlgGroupItem(HWND dialog, HWND control, BOOL previous);

inline BOOL IsDialogMessage(HWND dialog, LPMSG msg) { return IsDialogMessageW(dialog, msg); }
inline BOOL IsDialogMessageA(HWND dialog, LPMSG msg) { return IsDialogMessageW(dialog, msg); }

#endif  // PLATFORM_WIN32_UI_INCLUDE_WIN32_DIALOG_MESSAGE_H_
