// The depth library's own resources: the ladder pane's template and the English texts the
// language libraries stand in for.
#include <iterator>

#include "ladder_pane/ladder_pane_ids.h"
#include "win32/controls.h"
#include "win32/listview.h"
#include "win32/locale.h"
#include "win32/resource_table.h"
#include "win32/string_table.h"
#include "win32/window.h"

namespace {

constexpr TorviStringTableEntry kStrings[] = {
#include "module/depth_ladder_texts.inc"
};

using namespace ladder_ids;

// Dialog 8143, 260 x 393 units; the pane lays the list and the lower buttons out by pixels.
constexpr TorviDialogControl kLadderControls[] = {
    {TDK_PUSHBUTTON, kSymbolButton, u"Symbol", 4, 4, 34, 13},
    {TDK_COMBOBOX, kSymbolCombo, nullptr, 41, 4, 80, 120, CBS_DROPDOWN | CBS_AUTOHSCROLL | WS_VSCROLL},
    {TDK_CHECKBOX, kTPlus1, u"T+1", 126, 5, 30, 11},
    {TDK_CHECKBOX, kConfirm, u"Confirm", 158, 5, 44, 11},
    {TDK_CHECKBOX, kFreeze, u"Freeze", 206, 5, 44, 11},
    {TDK_LTEXT, kQtyLabel, u"Qty", 4, 22, 16, 9},
    {TDK_PUSHBUTTON, kQtyClear, u"X", 20, 20, 12, 13},
    {TDK_EDITTEXT, kQtyEdit, nullptr, 34, 20, 34, 13, ES_AUTOHSCROLL | ES_NUMBER},
    {TDK_CONTROL, kQtySpin, nullptr, 68, 20, 10, 13,
     UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_AUTOBUDDY | UDS_ARROWKEYS | UDS_NOTHOUSANDS, 0, u"msctls_updown32"},
    {TDK_PUSHBUTTON, kQtyButton1, u"1", 82, 20, 22, 13},
    {TDK_PUSHBUTTON, kQtyButton1 + 1, u"2", 106, 20, 22, 13},
    {TDK_PUSHBUTTON, kQtyButton1 + 2, u"5", 130, 20, 22, 13},
    {TDK_PUSHBUTTON, kQtyButton4, u"10", 154, 20, 22, 13},
    {TDK_PUSHBUTTON, kSetting, u"Setting", 180, 20, 34, 13},
    {TDK_CHECKBOX, kCenterCheck, u"Center", 218, 21, 38, 11},
    {TDK_CHECKBOX, kBullBearCheck, u"Bull/Bear", 4, 37, 44, 11},
    {TDK_PUSHBUTTON, kMarketBuy, u"Market Buy", 50, 36, 46, 13},
    {TDK_PUSHBUTTON, kMarketSell, u"Market Sell", 98, 36, 46, 13},
    {TDK_PUSHBUTTON, kMarketCloseAll, u"Market Close All", 146, 36, 60, 13},
    {TDK_EDITTEXT, kPositionEdit, nullptr, 208, 36, 48, 13, ES_AUTOHSCROLL | ES_READONLY},
    {TDK_PUSHBUTTON, kCancelBid, u"Cancel Bid", 22, 360, 44, 18},
    {TDK_PUSHBUTTON, kCancelAll, u"Cancel All", 76, 360, 58, 18},
    {TDK_PUSHBUTTON, kCancelAsk, u"Cancel Ask", 146, 360, 44, 18},
    {TDK_PUSHBUTTON, kHighButton, u"High", 22, 340, 26, 18},
    {TDK_PUSHBUTTON, kLowButton, u"Low", 54, 340, 26, 18},
    {TDK_PUSHBUTTON, kPCloseButton, u"P.Close", 86, 340, 40, 18},
    {TDK_PUSHBUTTON, kOpenButton, u"Open", 132, 340, 26, 18},
    {TDK_PUSHBUTTON, kCenterButton, u"Center", 162, 340, 28, 18},
    {TDK_CONTROL, kList, nullptr, 0, 52, 260, 284,
     LVS_REPORT | LVS_OWNERDATA | LVS_SINGLESEL | LVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP, 0, u"SysListView32"},
};

constexpr TorviDialogTemplate kDialogs[] = {
    {.id = kTemplate, .style = WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, .cx = 260, .cy = 393,
     .fontName = u"Segoe UI Semilight", .pointSize = 8, TORVI_RESOURCE_ITEMS(kLadderControls)},
};

}  // namespace

TORVI_DEFINE_STRING_TABLE(MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), kStrings);
TORVI_DEFINE_RESOURCE_TABLE(.dialogs = kDialogs, .dialogCount = std::size(kDialogs));
