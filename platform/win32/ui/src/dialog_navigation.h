// The dialog manager's own focus moves, for DefDlgProc.

#ifndef PLATFORM_WIN32_UI_SRC_DIALOG_NAVIGATION_H_
#define PLATFORM_WIN32_UI_SRC_DIALOG_NAVIGATION_H_

#include "win32/types.h"

namespace win32::internal {

// WM_NEXTDLGCTL: with LOWORD(lparam) zero, the focus goes to the next tab stop after the
// focused control (wparam zero) or the previous one (wparam non-zero); otherwise to the
// control whose handle wparam carries, when it is one of the dialog's. An edit-like
// control that gets the focus so has its text selected.
void MoveDialogFocus(HWND dialog, WPARAM wparam, LPARAM lparam);

}  // namespace win32::internal

#endif  // PLATFORM_WIN32_UI_SRC_DIALOG_NAVIGATION_H_
