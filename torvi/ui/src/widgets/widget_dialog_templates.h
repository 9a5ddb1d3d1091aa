// The widget library's dialog templates of the message boxes, the prompt, the price pick
// list and the property grids, for the module's resource table: WIDGET_BOX_DIALOG_TEMPLATES
// is the list of their entries.

#ifndef TORVI_UI_SRC_WIDGETS_WIDGET_DIALOG_TEMPLATES_H_
#define TORVI_UI_SRC_WIDGETS_WIDGET_DIALOG_TEMPLATES_H_

#include "widget_resource_ids.h"
#include "win32/commctrl.h"
#include "win32/controls.h"
#include "win32/listview.h"
#include "win32/resource_table.h"
#include "win32/window.h"

namespace widget_templates {

using namespace widget_ids;

// There is no WS_CAPTION, so these boxes have no title bar; CTrvMessageBox::OnNcHitTest makes up
// for it by letting the whole surface drag the window.
inline constexpr DWORD kBoxStyle = WS_POPUP | WS_SYSMENU | WS_THICKFRAME;

// Positions and sizes, here and in the tables below, are in dialog units and scale with the
// template's font. The title and text are placeholders that CTrvMessageBox::SetUpTexts overwrites.
// The button isn't IDOK, so its click arrives under kOkButton and needs its own message map entry.
inline constexpr TorviDialogControl kOkBoxControls[] = {
    {TDK_DEFPUSHBUTTON, kOkButton, u"OK", 73, 77, 60, 14},
    {TDK_LTEXT, kBoxTitle, u"TrvTitle", 9, 10, 183, 14},
    {TDK_LTEXT, kBoxText, u"TrvText\nTrvText", 10, 26, 191, 44},
};

// The layout code moves these buttons but keeps their size, so the sizes matter more here than the
// positions. Neither is a default button or uses a standard ID: clicks arrive as kConfirmButton
// and kCancelButton, while Escape still arrives as IDCANCEL.
inline constexpr TorviDialogControl kConfirmBoxControls[] = {
    {TDK_LTEXT, kBoxText, u"TrvText\nTrvText", 7, 26, 169, 40},
    {TDK_PUSHBUTTON, kConfirmButton, u"CONFIRM", 30, 70, 55, 15},
    {TDK_PUSHBUTTON, kCancelButton, u"CANCEL", 145, 70, 55, 15},
    {TDK_LTEXT, kBoxTitle, u"TrvTitle", 13, 7, 255, 13},
};

// Both lines start without text. They are 174 wide from 7, which leaves the same margin of 7 at
// the right of the 188 wide template.
inline constexpr TorviDialogControl kPromptControls[] = {
    {TDK_LTEXT, kPromptTitle, nullptr, 7, 7, 174, 10},
    {TDK_LTEXT, kPromptText, nullptr, 7, 20, 174, 34},
};

// The list stands between the two arrow buttons, with 17 units free on either side of the 129 wide
// template. SysListView32 is a common control class, which must be registered before the dialog is
// created, or the creation fails.
inline constexpr TorviDialogControl kPickListControls[] = {
    {TDK_PUSHBUTTON, kPickUpButton, u"\u25B2", 7, 7, 50, 14},
    {TDK_PUSHBUTTON, kPickDownButton, u"\u25BC", 7, 118, 50, 14},
    {TDK_CONTROL, kPickList, nullptr, 17, 35, 95, 63,
     LVS_REPORT | LVS_SINGLESEL | LVS_NOCOLUMNHEADER | WS_BORDER | WS_TABSTOP, 0, u"SysListView32"},
};

// The space between the two etched lines, from 21 to 137, is left empty here: no control of this
// table stands in it. The buttons use IDOK and IDCANCEL, so they reach a CDialog's OnOK and
// OnCancel without message map entries.
inline constexpr TorviDialogControl kPropertyGridControls[] = {
    {TDK_LTEXT, kPropertyGridTitle, u"Static", 5, 0, 215, 20},
    {TDK_CONTROL, kPropertyGridTopLine, nullptr, 0, 20, 218, 1, SS_ETCHEDHORZ, 0, u"STATIC"},
    {TDK_CONTROL, kPropertyGridBottomLine, nullptr, 1, 137, 218, 1, SS_ETCHEDHORZ, 0, u"STATIC"},
    {TDK_DEFPUSHBUTTON, IDOK, u"CONFIRM", 30, 145, 50, 16},
    {TDK_PUSHBUTTON, IDCANCEL, u"CANCEL", 140, 145, 50, 16},
};

// The same title and lines as in the two-button table, but the buttons are set 20 units apart: 10
// to 60, 80 to 160 and 180 to 230, which is why its template is 250 wide and not 220. The middle
// button has its own ID and needs its own handler.
inline constexpr TorviDialogControl kPropertyGridThreeButtonControls[] = {
    {TDK_LTEXT, kPropertyGridTitle, u"Static", 5, 0, 215, 20},
    {TDK_CONTROL, kPropertyGridTopLine, nullptr, 0, 20, 218, 1, SS_ETCHEDHORZ, 0, u"STATIC"},
    {TDK_CONTROL, kPropertyGridBottomLine, nullptr, 1, 137, 218, 1, SS_ETCHEDHORZ, 0, u"STATIC"},
    {TDK_DEFPUSHBUTTON, IDOK, u"CONFIRM", 10, 145, 50, 16},
    {TDK_PUSHBUTTON, kPropertyGridThirdButton, u"Force Cut in TRV Trader", 80, 145, 80, 16},
    {TDK_PUSHBUTTON, IDCANCEL, u"CANCEL", 180, 145, 50, 16},
};

}  // namespace widget_templates

// The list ends with a comma, so it can stand inside an array initializer with more entries after
// it. Names are fully qualified because the macro expands in the scope of whoever uses it. Every
// line but the last needs its closing backslash, and a new template needs both a control table
// above and an entry here. The font is part of the layout: another face or size rescales all
// positions and sizes of that template.
#define WIDGET_BOX_DIALOG_TEMPLATES                                    \
  {.id = widget_ids::kConfirmBoxTemplate,                              \
   .style = widget_templates::kBoxStyle,                               \
   .cx = 222,                                                          \
   .cy = 92,                                                           \
   .fontName = u"Arial",                                               \
   .pointSize = 8,                                                     \
   TORVI_RESOURCE_ITEMS(widget_templates::kConfirmBoxControls)},       \
      {.id = widget_ids::kPickListTemplate,                            \
       .style = WS_POPUP | WS_BORDER,                                  \
       .cx = 129,                                                      \
       .cy = 139,                                                      \
       .fontName = u"Arial",                                           \
       .pointSize = 8,                                                 \
       TORVI_RESOURCE_ITEMS(widget_templates::kPickListControls)},     \
      {.id = widget_ids::kOkBoxTemplate,                               \
       .style = widget_templates::kBoxStyle,                           \
       .cx = 216,                                                      \
       .cy = 97,                                                       \
       .fontName = u"Arial",                                           \
       .pointSize = 8,                                                 \
       TORVI_RESOURCE_ITEMS(widget_templates::kOkBoxControls)},        \
      {.id = widget_ids::kPromptTemplate,                              \
       .style = WS_POPUP | WS_CAPTION | WS_SYSMENU,                    \
       .cx = 188,                                                      \
       .cy = 60,                                                       \
       .fontName = u"Arial",                                           \
       .pointSize = 8,                                                 \
       TORVI_RESOURCE_ITEMS(widget_templates::kPromptControls)},       \
      {.id = widget_ids::kPropertyGridTemplate,                        \
       .style = WS_POPUP | WS_BORDER,                                  \
       .cx = 220,                                                      \
       .cy = 170,                                                      \
       .fontName = u"Arial",                                           \
       .pointSize = 8,                                                 \
       TORVI_RESOURCE_ITEMS(widget_templates::kPropertyGridControls)}, \
      {.id = widget_ids::kPropertyGridThreeButtonTemplate,             \
       .style = WS_POPUP | WS_BORDER,                                  \
       .cx = 250,                                                      \
       .cy = 170,                                                      \
       .fontName = u"Arial",                                           \
       .pointSize = 8,                                                 \
       TORVI_RESOURCE_ITEMS(widget_templates::kPropertyGridThreeButtonControls)},

#endif  // TORVI_UI_SRC_WIDGETS_WIDGET_DIALOG_TEMPLATES_H_
