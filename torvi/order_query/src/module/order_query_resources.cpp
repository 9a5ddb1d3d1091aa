// The order enquiry library's own resources: its English texts and the form view's
// template, found by number like the program's.
#include <iterator>

#include "win32/commctrl.h"
#include "win32/controls.h"
#include "win32/listview.h"
#include "win32/locale.h"
#include "win32/resource_table.h"
#include "win32/string_table.h"
#include "win32/window.h"

namespace {

// The included file is expanded inside the braces, so it may hold nothing but initialisers for
// TorviStringTableEntry, separated by commas. These texts are the fallback: LoadOrderQueryString
// first asks the language library for an id and looks here only when that finds none. An id used
// by a pane therefore needs an entry here to have a text when the language library lacks it.
constexpr TorviStringTableEntry kStrings[] = {
#include "module/order_query_texts.inc"
};

// The form view (template 7000): the filter boxes with their two separators on the first
// row, the action buttons on the second, the hidden mode button last.
constexpr TorviDialogControl kOrderQueryControls[] = {
    {TDK_CHECKBOX, 7003, u"By &Me", 8, 3, 36, 10, BS_AUTOCHECKBOX | WS_TABSTOP},
    {TDK_CHECKBOX, 7005, u"By &Other AE", 49, 3, 62, 10, BS_AUTOCHECKBOX | WS_TABSTOP},
    {TDK_CHECKBOX, 7007, u"By My &Clients", 115, 3, 60, 10, BS_AUTOCHECKBOX | WS_TABSTOP},
    {TDK_CHECKBOX, 4030, u"By Other Clients", 178, 3, 66, 10, BS_AUTOCHECKBOX | WS_TABSTOP},
    {TDK_CONTROL, 7081, nullptr, 247, 2, 1, 16, SS_ETCHEDVERT, 0, u"Static"},
    {TDK_CHECKBOX, 7080, u"HKF FUTURES", 254, 3, 65, 10, BS_AUTOCHECKBOX | WS_TABSTOP},
    {TDK_CHECKBOX, 7079, u"HKF STK OPTIONS", 323, 3, 79, 10, BS_AUTOCHECKBOX | WS_TABSTOP},
    {TDK_CHECKBOX, 7085, u"GLOBAL FUTURES", 406, 3, 79, 10, BS_AUTOCHECKBOX | WS_TABSTOP},
    {TDK_CONTROL, 7082, nullptr, 488, 2, 1, 16, SS_ETCHEDVERT, 0, u"Static"},
    {TDK_CHECKBOX, 7070, u"&Show", 494, 3, 35, 10, BS_AUTOCHECKBOX | WS_TABSTOP},
    {TDK_CHECKBOX, 7072, u"&Hidden", 534, 3, 36, 10, BS_AUTOCHECKBOX | WS_TABSTOP},
    {TDK_PUSHBUTTON, 7011, u"Cancel", 3, 31, 50, 14, WS_TABSTOP},
    {TDK_PUSHBUTTON, 7009, u"Amend", 62, 31, 50, 14, WS_TABSTOP},
    {TDK_PUSHBUTTON, 7013, u"Release", 121, 31, 50, 14, WS_TABSTOP},
    {TDK_PUSHBUTTON, 7015, u"Inactive", 180, 31, 50, 14, WS_TABSTOP},
    {TDK_PUSHBUTTON, 7062, u"ACK", 239, 31, 50, 14, WS_TABSTOP},
    {TDK_PUSHBUTTON, 7017, u"Delete All", 298, 31, 50, 14, WS_TABSTOP},
    {TDK_PUSHBUTTON, 7019, u"Inactive All", 357, 31, 50, 14, WS_TABSTOP},
    {TDK_PUSHBUTTON, 7025, u"Release All", 416, 31, 50, 14, WS_TABSTOP},
    {TDK_PUSHBUTTON, 7021, u"Normal", 475, 31, 50, 14, 0},
};

// The order history form (template 7028): the two pickers, the account field the form
// hides, the request button and the list.
constexpr DWORD kHistoryPicker = DTS_RIGHTALIGN | WS_TABSTOP;

// After kind, id and text come x, y, width and height in dialog units, then the styles and, for
// TDK_CONTROL, the window class. On the top row the first label ends at 6 + 20 = 26 and its picker
// starts at 30, so a wider label means moving all that follows. Array order is also the tab order
// among the controls with WS_TABSTOP. LVS_OWNERDATA means the list stores no rows itself and asks
// for each text when it draws, as the grid modes expect. Both pickers share kHistoryPicker with
// the statistics history, so a change to it reaches that form too.
constexpr TorviDialogControl kOrderHistoryControls[] = {
    {TDK_LTEXT, 7074, u"From:", 6, 4, 20, 8},
    {TDK_CONTROL, 7026, nullptr, 30, 1, 100, 15, kHistoryPicker, 0, u"SysDateTimePick32"},
    {TDK_LTEXT, 7075, u"To:", 139, 4, 12, 8},
    {TDK_CONTROL, 7029, nullptr, 153, 1, 100, 15, kHistoryPicker, 0, u"SysDateTimePick32"},
    {TDK_LTEXT, 4029, u"AccountID:", 266, 4, 43, 11},
    {TDK_EDITTEXT, 4028, nullptr, 310, 1, 55, 14, ES_AUTOHSCROLL | WS_TABSTOP},
    {TDK_PUSHBUTTON, 7031, u"REQUEST", 375, 1, 50, 14, WS_TABSTOP},
    {TDK_CONTROL, 7033, nullptr, 0, 17, 424, 31, LVS_REPORT | LVS_OWNERDATA | WS_TABSTOP, 0, u"SysListView32"},
};

// The auto-reverse pane (template 7108): the account box the pane disables, REQUEST and
// ADD NEW, and the list of every setting.
constexpr TorviDialogControl kAutoReverseControls[] = {
    {TDK_CTEXT, 7115, u"Account ID", 4, 4, 48, 13},
    {TDK_EDITTEXT, 7111, nullptr, 52, 4, 61, 14, ES_UPPERCASE | ES_AUTOHSCROLL | WS_TABSTOP},
    {TDK_PUSHBUTTON, 7110, u"REQUEST", 120, 4, 46, 14, WS_TABSTOP},
    {TDK_PUSHBUTTON, 7114, u"ADD NEW", 180, 4, 46, 14, WS_TABSTOP},
    {TDK_CONTROL, 7109, nullptr, 0, 19, 399, 150, LVS_REPORT | LVS_OWNERDATA | WS_TABSTOP, 0, u"SysListView32"},
};

// The auto-reverse add/update dialog (template 7116).
constexpr TorviDialogControl kAutoReverseUpdateControls[] = {
    {TDK_LTEXT, 7117, u"Auto Reverse - Add/Update", 1, 1, 190, 10},
    {TDK_LTEXT, 7118, u"Account ID:", 10, 15, 40, 14},
    {TDK_EDITTEXT, 7119, nullptr, 50, 15, 81, 14, ES_AUTOHSCROLL | WS_TABSTOP},
    {TDK_PUSHBUTTON, 7120, u"Symbol:", 10, 35, 35, 14, WS_TABSTOP},
    {TDK_EDITTEXT, 7121, nullptr, 50, 35, 81, 14, ES_AUTOHSCROLL | WS_TABSTOP},
    {TDK_LTEXT, 7122, u"Bid Spread:", 10, 55, 40, 14},
    {TDK_EDITTEXT, 7123, nullptr, 50, 55, 81, 14, ES_AUTOHSCROLL | WS_TABSTOP},
    {TDK_LTEXT, 7124, u"Ask Spread:", 10, 75, 40, 14},
    {TDK_EDITTEXT, 7125, nullptr, 50, 75, 81, 14, ES_AUTOHSCROLL | WS_TABSTOP},
    {TDK_CHECKBOX, 7128, u"Enable", 10, 95, 40, 12, BS_AUTOCHECKBOX | WS_TABSTOP},
    {TDK_DEFPUSHBUTTON, 7126, u"Save", 10, 113, 40, 14, WS_TABSTOP},
    {TDK_PUSHBUTTON, 7127, u"Cancel", 65, 113, 40, 14, WS_TABSTOP},
};

// The market-making statistics list (template 7090).
constexpr TorviDialogControl kMMStatsControls[] = {
    {TDK_CONTROL, 7091, nullptr, 0, 0, 324, 31, LVS_REPORT | LVS_ALIGNLEFT | LVS_OWNERDATA | WS_TABSTOP, 0,
     u"SysListView32"},
};

// The market-making statistics history (template 7093): the date range, the account and
// symbol boxes, REQUEST and the list.
constexpr TorviDialogControl kMMStatsHistoryControls[] = {
    {TDK_CTEXT, 7096, u"Order Date From:", 4, 4, 66, 13},
    {TDK_CONTROL, 7098, nullptr, 74, 3, 59, 15, kHistoryPicker, 0, u"SysDateTimePick32"},
    {TDK_CTEXT, 7097, u"To:", 147, 4, 20, 13},
    {TDK_CONTROL, 7099, nullptr, 168, 3, 59, 15, kHistoryPicker, 0, u"SysDateTimePick32"},
    {TDK_CTEXT, 7100, u"Account ID:", 237, 4, 48, 13},
    {TDK_EDITTEXT, 7102, nullptr, 284, 4, 61, 14, ES_UPPERCASE | ES_AUTOHSCROLL | WS_TABSTOP},
    {TDK_CTEXT, 7101, u"Symbol:", 347, 4, 48, 13},
    {TDK_EDITTEXT, 7103, nullptr, 389, 4, 61, 14, ES_UPPERCASE | ES_AUTOHSCROLL | WS_TABSTOP},
    {TDK_PUSHBUTTON, 7095, u"REQUEST", 455, 4, 46, 14, WS_TABSTOP},
    {TDK_CONTROL, 7094, nullptr, 0, 19, 499, 150, LVS_REPORT | LVS_ALIGNLEFT | LVS_OWNERDATA | WS_TABSTOP, 0,
     u"SysListView32"},
};

// Templates are found by id, so their order here is free but each id must be unique and equal to
// the kTemplate of its pane. The panes use WS_CHILD because they live inside another window; only
// 7116 is a popup. Sizes are in dialog units, which depend on the font, so changing a font name or
// point size rescales the whole form. The sizes go with the control arrays: in 7093 the list
// starts at 19 and is 150 high, which gives the 169 of cy. Designated initialisers must keep the
// order in which the structure declares its fields.
constexpr TorviDialogTemplate kDialogs[] = {
    {.id = 7093,
     .style = WS_CHILD,
     .cx = 499,
     .cy = 169,
     .fontName = u"Arial",
     .pointSize = 8,
     TORVI_RESOURCE_ITEMS(kMMStatsHistoryControls)},
    {.id = 7108,
     .style = WS_CHILD,
     .cx = 400,
     .cy = 170,
     .fontName = u"Arial",
     .pointSize = 8,
     TORVI_RESOURCE_ITEMS(kAutoReverseControls)},
    {.id = 7116,
     .style = WS_POPUP | WS_BORDER | WS_SYSMENU,
     .cx = 150,
     .cy = 130,
     .fontName = u"Segoe UI Semilight",
     .pointSize = 8,
     TORVI_RESOURCE_ITEMS(kAutoReverseUpdateControls)},
    {.id = 7090,
     .style = WS_CHILD,
     .cx = 348,
     .cy = 49,
     .fontName = u"Arial",
     .pointSize = 8,
     TORVI_RESOURCE_ITEMS(kMMStatsControls)},
    {.id = 7028,
     .style = WS_CHILD,
     .cx = 448,
     .cy = 49,
     .fontName = u"Arial",
     .pointSize = 8,
     TORVI_RESOURCE_ITEMS(kOrderHistoryControls)},
    {.id = 7000,
     .style = WS_CHILD,
     .cx = 573,
     .cy = 52,
     .fontName = u"Arial",
     .pointSize = 8,
     TORVI_RESOURCE_ITEMS(kOrderQueryControls)},
};

}  // namespace

// Registers the texts as US English. The array has internal linkage, so this definition is what
// makes it reachable from outside, and its static storage keeps the entries valid for as long as
// the module is loaded.
TORVI_DEFINE_STRING_TABLE(MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), kStrings);
// The count is taken from the array, so a new dialog needs only its entry in kDialogs. A control
// array that no entry names is not reachable by any id.
TORVI_DEFINE_RESOURCE_TABLE(.dialogs = kDialogs, .dialogCount = std::size(kDialogs));
