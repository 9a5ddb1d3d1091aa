// Dialog boxes made from dialog templates (win32/resource_table.h): the dialog class, its
// default procedure, modeless and modal dialogs, and dialog units.
//
// Dialog units. A template's places and sizes are in dialog units: a quarter of the
// font's base width horizontally, an eighth of its base height vertically. The base units
// depend on the template's point size alone, not on the font files of the machine, so a
// layout is the same everywhere: height = round(points * 96 / 72 * 1.2), width =
// round(height * 6 / 13); 8 points give 6 x 13 pixels. A template without a font uses
// 8 points.
//
// Creation. The dialog's window (class "#32770" unless the template names one) gets the
// template's caption and styles, its client area the template's size, and, with a font,
// WM_SETFONT; then each control is made in table order, as a child whose ID is the
// control's, and gets WM_SETFONT too. A control that cannot be made fails the dialog,
// unless DS_NOFAILCREATE. Last, WM_INITDIALOG goes to the dialog procedure (wParam the
// first control with WS_TABSTOP); TRUE sets the focus there. A popup's place is relative
// to its owner's client area (the screen without owner); DS_CENTER centres it in the work
// area of the owner's monitor (without owner, the primary one's), as the dialog manager does;
// either way it is then moved inside that work area. WS_VISIBLE shows the dialog at the end.
//
// The dialog procedure sees every message from WM_NCCREATE on (before DefDlgProc's own
// handling). It answers non-zero for a message it handled, putting the result in
// DWLP_MSGRESULT (or answering it directly for WM_CTLCOLOR*, WM_INITDIALOG,
// WM_COMPAREITEM, WM_VKEYTOITEM, WM_CHARTOITEM and WM_QUERYDRAGICON).
//
// DefDlgProc: WM_CLOSE becomes WM_COMMAND(IDCANCEL, BN_CLICKED) (with the Cancel button
// when there is one), DM_GETDEFID answers the default push button, DM_SETDEFID moves the
// default (restyling the old and the new button), WM_NEXTDLGCTL moves the focus (to the
// next or previous tab stop after the focused control, wParam 0 or not, or with
// LOWORD(lParam) non-zero to the dialog's control wParam names; an edit reached so has its
// text selected), the background is COLOR_3DFACE, and the
// dialog's font is deleted with it. Everything else goes to DefWindowProc.
// On the dialog's thread.

#ifndef PLATFORM_WIN32_UI_INCLUDE_WIN32_DIALOG_BOX_H_
#define PLATFORM_WIN32_UI_INCLUDE_WIN32_DIALOG_BOX_H_

#include "win32/resource_table.h"
#include "win32/types.h"

using DLGPROC = INT_PTR(CALLBACK*)(HWND, UINT, WPARAM, LPARAM);

HWND CreateDialogIndirectParamW(HINSTANCE instance, const TorviDialogTemplate* dialog_template, HWND parent,
                                DLGPROC procedure, LPARAM init_param);
// The template `name` of `instance` (null: the program); null with
// ERROR_RESOURCE_NAME_NOT_FOUND when the module has none.
HWND CreateDialogParamW(HINSTANCE instance, LPCWSTR name, HWND parent, DLGPROC procedure, LPARAM init_param);

// Runs the dialog modally: its owner (the top-level window of `parent`) is disabled, the
// dialog shown and announced as a modal loop (win32/modal_loop.h), and the thread's
// messages run through IsDialogMessage until EndDialog; the owner is enabled again before
// the dialog is destroyed. Answers EndDialog's result, or -1 when the dialog could not be
// made. A WM_QUIT ends the loop (answering 0) and is posted again.
INT_PTR DialogBoxIndirectParamW(HINSTANCE instance, const TorviDialogTemplate* dialog_template, HWND parent,
                                DLGPROC procedure, LPARAM init_param);
INT_PTR DialogBoxParamW(HINSTANCE instance, LPCWSTR name, HWND parent, DLGPROC procedure, LPARAM init_param);

// Ends a modal dialog with `result` (its loop returns once the current message is
// handled) and hides it; on a modeless dialog it only hides it.
BOOL EndDialog(HWND dialog, INT_PTR result);
LRESULT DefDlgProcW(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);

// Dialog units of the dialog's template to pixels.
BOOL MapDialogRect(HWND dialog, LPRECT rect);
// The base units of a template font of `point_size` (see above): width in the low word,
// height in the high word.
LONG DialogBaseUnitsForPointSize(int point_size);
// The base units of the system font (8 points).
LONG GetDialogBaseUnits();

namespace win32 {

// The dialog's state of a modal loop: whether EndDialog was called and with what result.
// For frameworks that run their own modal loop over a modeless dialog.
bool DialogEnded(HWND dialog, INT_PTR* result);

}  // namespace win32

inline HWND CreateDialogIndirectParam(HINSTANCE instance, const TorviDialogTemplate* dialog_template, HWND parent,
                                      DLGPROC procedure, LPARAM init_param) {
  return CreateDialogIndirectParamW(instance, dialog_template, parent, procedure, init_param);
}
inline HWND CreateDialogParam(HINSTANCE instance, LPCWSTR name, HWND parent, DLGPROC procedure, LPARAM init_param) {
  return CreateDialogParamW(instance, name, parent, procedure, init_param);
}
inline INT_PTR DialogBoxIndirectParam(HINSTANCE instance, const TorviDialogTemplate* dialog_template, HWND parent,
                                      DLGPROC procedure, LPARAM init_param) {
  return DialogBoxIndirectParamW(instance, dialog_template, parent, procedure, init_param);
}
inline INT_PTR DialogBoxParam(HINSTANCE instance, LPCWSTR name, HWND parent, DLGPROC procedure, LPARAM init_param) {
  return DialogBoxParamW(instance, name, parent, procedure, init_param);
}
inline LRESULT DefDlgProc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
  return DefDlgProcW(dialog, message, wparam, lparam);
}

#endif  // PLATFORM_WIN32_UI_INCLUDE_WIN32_DIALOG_BOX_H_
