// The module's own resources: its English texts and the templates of its dialogs, found by
// number like the program's.
#include <iterator>

#include "amendment/amendment_ids.h"
#include "dialogs/late_trade_ids.h"
#include "module/order_ticket_ids.h"
#include "win32/commctrl.h"
#include "win32/controls.h"
#include "win32/dialog_message.h"
#include "win32/listview.h"
#include "win32/locale.h"
#include "win32/resource_table.h"
#include "win32/string_table.h"
#include "win32/window.h"

namespace {

using namespace order_ticket_ids;

constexpr TorviStringTableEntry kStrings[] = {
#include "adv_order_pane_texts.inc"
#include "amendment/amendment_texts.inc"
#include "module/order_ticket_texts.inc"
#include "panels/panel_texts.inc"
#include "quick/quick_texts.inc"
};

// A popup with a thin border and no caption bar, which is why each box using it carries its title
// as a static control.
constexpr DWORD kBoxStyle = WS_POPUP | WS_BORDER;
// Rows without a column header, one selectable at a time, with the selection still drawn when the
// list loses focus. WS_TABSTOP is left out, so a template that wants the list in the tab order
// adds it.
constexpr DWORD kRowList = LVS_REPORT | LVS_NOCOLUMNHEADER | LVS_SINGLESEL | LVS_SHOWSELALWAYS | WS_BORDER;

// Each row gives the kind, number, text, x, y, width, height and style, in dialog units. The
// buttons are centred in the 201 units of the template: the first starts at 34, the second ends at
// 107 + 60 = 167, and 34 remain on the right. SS_NOPREFIX makes an ampersand in a title or body
// appear as typed, while in a button text it marks the access key.
constexpr TorviDialogControl kCustomMsgBoxControls[] = {
    {TDK_CTEXT, kCustomMsgBoxTitle, u"TITLE", 5, 6, 191, 14, SS_NOPREFIX},
    {TDK_LTEXT, kCustomMsgBoxBody, u"", 12, 26, 177, 42, SS_NOPREFIX},
    {TDK_DEFPUSHBUTTON, kCustomMsgBoxConfirm, u"&CONFIRM", 34, 74, 60, 16},
    {TDK_PUSHBUTTON, kCustomMsgBoxCancel, u"C&ANCEL", 107, 74, 60, 16},
};

// The list runs from 20 to 170 and the buttons from 176 to 192, inside a template 198 high. A
// taller list needs the buttons and the template's cy moved with it.
constexpr TorviDialogControl kOrderConfirmControls[] = {
    {TDK_CTEXT, kConfirmTitle, u"TITLE", 7, 4, 200, 12, SS_NOPREFIX},
    {TDK_CONTROL, kConfirmList, nullptr, 7, 20, 200, 150, kRowList | WS_TABSTOP, 0, u"SysListView32"},
    {TDK_DEFPUSHBUTTON, kConfirmButton, u"&COMFIRM", 30, 176, 60, 16},
    {TDK_PUSHBUTTON, kConfirmCancelButton, u"C&ANCEL", 124, 176, 60, 16},
};

// The order confirmation's layout with a list 50 units shorter: the buttons move up from 176 to
// 126 and the template shrinks from 198 to 148.
constexpr TorviDialogControl kLateConfirmControls[] = {
    {TDK_CTEXT, kLateConfirmTitle, u"TITLE", 7, 4, 200, 12, SS_NOPREFIX},
    {TDK_CONTROL, kLateConfirmList, nullptr, 7, 20, 200, 100, kRowList | WS_TABSTOP, 0, u"SysListView32"},
    {TDK_DEFPUSHBUTTON, kLateConfirmButton, u"&CONFIRM", 30, 126, 60, 16},
    {TDK_PUSHBUTTON, kLateConfirmCancelButton, u"C&ANCEL", 124, 126, 60, 16},
};

// ES_WANTRETURN lets Enter start a new line in the remark instead of pressing the default button.
// ES_NUMBER keeps typed cover quantities to digits. The transfer button has a two-line text, so it
// needs BS_MULTILINE and 22 units of height; starting at 254 rather than 256 keeps its middle at
// 265, level with the other two.
constexpr TorviDialogControl kCreditCheckControls[] = {
    {TDK_CTEXT, kCreditTitle, u"CREADIT CHECKING", 7, 4, 216, 14, SS_NOPREFIX},
    {TDK_CONTROL, kCreditList, nullptr, 7, 22, 216, 120, kRowList, 0, u"SysListView32"},
    {TDK_LTEXT, kCreditReasons, u"", 7, 146, 216, 46, SS_NOPREFIX},
    {TDK_LTEXT, kCreditRemarkLabel, u"Remark:", 7, 196, 60, 9},
    {TDK_EDITTEXT, kCreditRemarkEdit, nullptr, 7, 206, 216, 26, ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN},
    {TDK_LTEXT, kCreditCoverQtyLabel, u"设置备兑数量(最大值100):", 7, 238, 130, 9},
    {TDK_EDITTEXT, kCreditCoverQtyEdit, nullptr, 140, 236, 50, 12, ES_AUTOHSCROLL | ES_NUMBER},
    {TDK_DEFPUSHBUTTON, kCreditConfirm, u"&CONFIRM", 14, 256, 60, 18},
    {TDK_PUSHBUTTON, kCreditCancel, u"C&ANCEL", 85, 256, 60, 18},
    {TDK_PUSHBUTTON, kCreditFundTransfer, u"&FUND\r\nTRANSFER", 156, 254, 60, 22, BS_MULTILINE},
};

// The title has no SS_NOPREFIX, so its doubled ampersand is drawn as a single one. The body has
// the style and would show both.
constexpr TorviDialogControl kMsgBokControls[] = {
    {TDK_CTEXT, kMsgBokTitle, u"PRICE&&QTY RECONFIRMATION", 4, 5, 168, 14},
    {TDK_LTEXT, kMsgBokBody, u"The order Qty", 7, 32, 162, 20, SS_NOPREFIX},
    {TDK_DEFPUSHBUTTON, kMsgBokOk, u"&OK", 63, 60, 50, 14},
};

// The frame control starts at 0, 0 and spans 194 by 95, almost the whole 195 by 96 template, so
// the other controls lie within its area. Compared with the first confirm box the alignment is
// reversed: the title is left-aligned and the body centred.
constexpr TorviDialogControl kCustomCusMsgBoxControls[] = {
    {TDK_CTEXT, kCusMsgBoxFrame, u"", 0, 0, 194, 95, 0, 0, nullptr, WS_VISIBLE},
    {TDK_LTEXT, kCusMsgBoxTitle, u"TITLE", 8, 6, 179, 14, SS_NOPREFIX},
    {TDK_CTEXT, kCusMsgBoxBody, u"", 8, 26, 179, 40, SS_NOPREFIX},
    {TDK_DEFPUSHBUTTON, kCusMsgBoxConfirm, u"&CONFIRM", 32, 72, 60, 16},
    {TDK_PUSHBUTTON, kCusMsgBoxCancel, u"C&ANCEL", 103, 72, 60, 16},
};

#include "adv_order_pane_controls.inc"
#include "amendment/amendment_controls.inc"
#include "dialogs/late_trade_controls.inc"
#include "panels/panel_controls.inc"
#include "quick/quick_controls.inc"

// A dialog is found by its id, so each id must be unique across this list and the included ones.
// The control arrays have to be defined above, since TORVI_RESOURCE_ITEMS refers to them by name.
// Templates with WS_CHILD are meant to sit inside a parent window, while those with WS_POPUP stand
// on their own.
constexpr TorviDialogTemplate kDialogs[] = {
    {.id = kCustomMsgBoxDialog,
     .style = kBoxStyle,
     .cx = 201,
     .cy = 98,
     .fontName = u"Arial",
     .pointSize = 8,
     TORVI_RESOURCE_ITEMS(kCustomMsgBoxControls)},
    {.id = kOrderConfirmDialog,
     .style = kBoxStyle,
     .cx = 214,
     .cy = 198,
     .fontName = u"Arial",
     .pointSize = 8,
     TORVI_RESOURCE_ITEMS(kOrderConfirmControls)},
    {.id = kCreditCheckDialog,
     .style = kBoxStyle,
     .cx = 230,
     .cy = 282,
     .fontName = u"Arial",
     .pointSize = 8,
     TORVI_RESOURCE_ITEMS(kCreditCheckControls)},
    {.id = kMsgBokDialog,
     .style = kBoxStyle,
     .cx = 176,
     .cy = 81,
     .fontName = u"Arial",
     .pointSize = 8,
     TORVI_RESOURCE_ITEMS(kMsgBokControls)},
    {.id = kCustomCusMsgBoxDialog,
     .style = kBoxStyle,
     .cx = 195,
     .cy = 96,
     .fontName = u"Arial",
     .pointSize = 8,
     TORVI_RESOURCE_ITEMS(kCustomCusMsgBoxControls)},
    {.id = kLateConfirmDialog,
     .style = kBoxStyle,
     .cx = 214,
     .cy = 148,
     .fontName = u"Arial",
     .pointSize = 8,
     TORVI_RESOURCE_ITEMS(kLateConfirmControls)},
    {.id = late_trade_ids::kLateTradeDialog,
     .style = WS_CHILD | WS_CLIPSIBLINGS,
     .cx = 192,
     .cy = 220,
     .fontName = u"Arial",
     .pointSize = 8,
     TORVI_RESOURCE_ITEMS(kLateTradeControls)},
#include "adv_order_pane_dialogs.inc"
#include "amendment/amendment_dialogs.inc"
#include "panels/panel_dialogs.inc"
    {.id = 2290,
     .style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
     .cx = 138,
     .cy = 56,
     .caption = u"Set Toler",
     .fontName = u"Arial",
     .pointSize = 8,
     TORVI_RESOURCE_ITEMS(kOffsetDialogControls)},
    {.id = 2295,
     .style = WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN,
     .cx = 125,
     .cy = 83,
     .fontName = u"Arial",
     .pointSize = 8,
     TORVI_RESOURCE_ITEMS(kQuickOrderControls)},
    {.id = 2008,
     .style = WS_CHILD | WS_CLIPSIBLINGS,
     .cx = 216,
     .cy = 128,
     .fontName = u"Arial",
     .pointSize = 8,
     TORVI_RESOURCE_ITEMS(kQuickBuySellControls)},
    {.id = 3168,
     .style = WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN,
     .cx = 251,
     .cy = 95,
     .fontName = u"Arial",
     .pointSize = 8,
     TORVI_RESOURCE_ITEMS(kGlobalQuickOrderControls)},
};

}  // namespace

// The texts are registered as US English.
TORVI_DEFINE_STRING_TABLE(MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), kStrings);
// The count is taken from the array itself, so adding a template to kDialogs is enough to register
// it.
TORVI_DEFINE_RESOURCE_TABLE(.dialogs = kDialogs, .dialogCount = std::size(kDialogs));
