// The margin preview library's own resources: its English texts and the templates of the
// pane and of the open position view, found by number like the program's.
#include <iterator>

#include "module/margin_probe_ids.h"
#include "win32/controls.h"
#include "win32/listview.h"
#include "win32/locale.h"
#include "win32/resource_table.h"
#include "win32/string_table.h"
#include "win32/window.h"

namespace {

using namespace margin_probe_ids;

// DS_SETFONT | DS_FIXEDSYS, and LVS_ALIGNLEFT and LVS_NOCOLUMNHEADER, which the layers do
// not name.
constexpr DWORD kSetFontFixedSys = 0x48;
constexpr DWORD kAlignLeft = 0x0800;
constexpr DWORD kNoColumnHeader = 0x4000;
constexpr DWORD kOwnerDataReport = LVS_REPORT | kAlignLeft | LVS_OWNERDATA;

constexpr TorviStringTableEntry kStrings[] = {
#include "module/margin_probe_texts.inc"
};

// The labels are as wide as their texts in the bold labels' font, in every language: "TOTAL:"
// up to its value, "MARGIN REQUIREMENT:" and "OPTIONS VALUE：" up to the results' column.
constexpr TorviDialogControl kPaneControls[] = {
    {TDK_RADIOBUTTON, kFuturesRadio, u"HKF FUTURES", 3, 3, 59, 10},
    {TDK_RADIOBUTTON, kStockOptionsRadio, u"HKF STK OPTIONS", 64, 3, 75, 10},
    {.kind = TDK_RADIOBUTTON,
     .id = kGlobalFuturesRadio,
     .text = u"GLOBAL FUTURES",
     .x = 140,
     .y = 3,
     .cx = 73,
     .cy = 10,
     .removeStyle = WS_VISIBLE},
    {TDK_PUSHBUTTON, kMarketButton, u"Market", 220, 0, 50, 14},
    {TDK_CONTROL, kOrderGrid, nullptr, 0, 15, 415, 68, kOwnerDataReport | WS_BORDER | WS_TABSTOP, 0, u"SysListView32"},
    {.kind = TDK_GROUPBOX, .id = kLeftPanel, .x = 0, .y = 80, .cx = 164, .cy = 100, .removeStyle = WS_VISIBLE},
    {.kind = TDK_GROUPBOX, .id = kRightPanel, .x = 167, .y = 80, .cx = 245, .cy = 100, .removeStyle = WS_VISIBLE},
    {TDK_LTEXT, kTotalLabel, u"TOTAL:", 5, 90, 28, 8},
    {TDK_LTEXT, kTotalValue, u"Value", 33, 90, 27, 8},
    {TDK_PUSHBUTTON, kClearButton, u"CLEAR", 66, 86, 29, 12},
    {TDK_PUSHBUTTON, kPreviewButton, u"PREVIEW", 97, 86, 34, 12},
    {TDK_LTEXT, kMarginLabel, u"MARGIN REQUIREMENT:", 5, 108, 92, 8},
    {TDK_LTEXT, kHkdLabel, u"HKD:", 5, 122, 50, 8},
    {TDK_LTEXT, kMarginResult, u"Static", 84, 123, 73, 9},
    {TDK_LTEXT, kOptionsLabel, u"OPTIONS VALUE\uFF1A", 5, 138, 72, 8},
    {TDK_LTEXT, kOptionsResult, u"Static", 84, 138, 73, 8},
    {TDK_PUSHBUTTON, kShowPosButton, u"&SHOW POS", 108, 162, 50, 15},
    {TDK_LTEXT, kAccountLabel, u"ACCOUNT ID:", 170, 89, 50, 11},
    {TDK_EDITTEXT, kAccountEdit, nullptr, 227, 86, 60, 14, ES_AUTOHSCROLL},
    {TDK_LTEXT, kAccountName, u"Account Name", 296, 89, 111, 11},
    {TDK_CONTROL, kBalanceGrid, nullptr, 167, 103, 245, 77,
     LVS_REPORT | kAlignLeft | kNoColumnHeader | WS_BORDER | WS_TABSTOP, 0, u"SysListView32"},
};

constexpr TorviDialogControl kPositionControls[] = {
    {TDK_CONTROL, kPositionList, nullptr, 0, 0, 315, 182, kOwnerDataReport | WS_BORDER | WS_TABSTOP, 0,
     u"SysListView32"},
};

constexpr TorviDialogTemplate kDialogs[] = {
    {.id = kPreviewMarginTemplate,
     .style = WS_CHILD | WS_SYSMENU | DS_SETFONT,
     .cx = 416,
     .cy = 187,
     .fontName = u"Arial",
     .pointSize = 8,
     TORVI_RESOURCE_ITEMS(kPaneControls)},
    {.id = kPositionViewTemplate,
     .style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | kSetFontFixedSys,
     .cx = 317,
     .cy = 183,
     .caption = u"Dialog",
     .fontName = u"Arial",
     .pointSize = 8,
     TORVI_RESOURCE_ITEMS(kPositionControls)},
};

}  // namespace

TORVI_DEFINE_STRING_TABLE(MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), kStrings);
TORVI_DEFINE_RESOURCE_TABLE(.dialogs = kDialogs, .dialogCount = std::size(kDialogs));
