// The templates of the name box (6036) and the group header box (6029), for the module's
// resource table. Neither has a caption bar.

#ifndef TORVI_QUOTEBOARD_SRC_NAME_DIALOGS_NAME_DIALOG_TEMPLATES_H_
#define TORVI_QUOTEBOARD_SRC_NAME_DIALOGS_NAME_DIALOG_TEMPLATES_H_

#include "win32/controls.h"
#include "win32/dialog_message.h"
#include "win32/resource_table.h"
#include "win32/window.h"

namespace quoteboard_templates {

// The static texts are empty because CEditNameDlg::OnInitDialog fills them, finding each by these
// numbers. The buttons use 6075 and 6076 instead of IDOK and IDCANCEL, so the dialog's message map
// must route them to OnOK and OnCancel. The title's 120-unit width is the room that
// CreateTitleFont fits the title into.
inline constexpr TorviDialogControl kEditNameControls[] = {
    {TDK_LTEXT, 6078, nullptr, 8, 5, 120, 12},
    {TDK_LTEXT, 6079, nullptr, 8, 22, 23, 10},
    {TDK_EDITTEXT, 6080, nullptr, 34, 21, 49, 12, ES_AUTOHSCROLL | WS_TABSTOP},
    {TDK_LTEXT, 6082, nullptr, 85, 18, 47, 18},
    {TDK_DEFPUSHBUTTON, 6075, u"&OK", 20, 39, 39, 13, WS_TABSTOP},
    {TDK_PUSHBUTTON, 6076, u"C&ANCEL", 74, 39, 39, 13, WS_TABSTOP},
};

// 6079 is the edit here but a label in the name box; control numbers need to be unique only within
// a form.
inline constexpr TorviDialogControl kRenameGroupHeaderControls[] = {
    {TDK_EDITTEXT, 6079, nullptr, 7, 6, 123, 14, ES_AUTOHSCROLL | WS_TABSTOP},
    {TDK_DEFPUSHBUTTON, IDOK, u"OK", 43, 24, 50, 14, WS_TABSTOP},
};

// Without a caption the user has no bar to drag, so CEditNameDlg moves the box from its free
// surface.
inline constexpr TorviDialogTemplate kEditNameTemplate = {.id = 6036,
                                                          .style = WS_POPUP | WS_BORDER | WS_SYSMENU,
                                                          .cx = 132,
                                                          .cy = 56,
                                                          .fontName = u"Arial",
                                                          .pointSize = 8,
                                                          TORVI_RESOURCE_ITEMS(kEditNameControls)};

// Windows maps MS Shell Dlg to a system font, so these units can differ in pixels from the name
// box's Arial ones.
inline constexpr TorviDialogTemplate kRenameGroupHeaderTemplate = {
    .id = 6029,
    .style = WS_POPUP | WS_BORDER | WS_SYSMENU | DS_FIXEDSYS,
    .cx = 136,
    .cy = 42,
    .fontName = u"MS Shell Dlg",
    .pointSize = 8,
    TORVI_RESOURCE_ITEMS(kRenameGroupHeaderControls)};

}  // namespace quoteboard_templates

#endif  // TORVI_QUOTEBOARD_SRC_NAME_DIALOGS_NAME_DIALOG_TEMPLATES_H_
