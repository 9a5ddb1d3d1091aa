// The depth library's own resources: the ladder pane's template and the English texts the
// language libraries stand in for.
#include <iterator>

#include "advanced/adv_ids.h"
#include "depth_order/depth_order_ids.h"
#include "five_level/five_level_ids.h"
#include "ladder_pane/ladder_pane_ids.h"
#include "ladder_pane/ladder_setting_ids.h"
#include "win32/controls.h"
#include "win32/dialog_message.h"
#include "win32/listview.h"
#include "win32/locale.h"
#include "win32/resource_table.h"
#include "win32/string_table.h"
#include "win32/treeview.h"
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

// The five-level pane (8004, 605 x 177 units) and its two views' forms.
namespace fl = five_level_ids;
constexpr TorviDialogControl kFiveLevelControls[] = {
    {TDK_CONTROL, fl::kTreeToggle, u"+", 4, 4, 14, 13, BS_AUTOCHECKBOX | BS_PUSHLIKE | WS_TABSTOP, 0, u"Button"},
    {TDK_LTEXT, fl::kQtyLabel, u"Qty:", 24, 6, 18, 9},
    {TDK_EDITTEXT, fl::kQtyEdit, nullptr, 42, 4, 34, 13, ES_AUTOHSCROLL | ES_NUMBER},
    {TDK_CONTROL, fl::kQtySpin, nullptr, 76, 4, 10, 13,
     UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_AUTOBUDDY | UDS_ARROWKEYS | UDS_NOTHOUSANDS, 0, u"msctls_updown32"},
    {TDK_LTEXT, fl::kConfirmLabel, u"Confirm:", 94, 6, 32, 9},
    {TDK_RADIOBUTTON, fl::kConfirmYes, u"Yes", 128, 5, 26, 11, WS_GROUP | WS_TABSTOP},
    {TDK_RADIOBUTTON, fl::kConfirmNo, u"No", 156, 5, 24, 11},
    {TDK_LTEXT, fl::kTPlusLabel, u"T+1:", 186, 6, 20, 9, WS_GROUP},
    {TDK_RADIOBUTTON, fl::kTPlusYes, u"Yes", 206, 5, 26, 11, WS_GROUP | WS_TABSTOP},
    {TDK_RADIOBUTTON, fl::kTPlusNo, u"No", 234, 5, 24, 11},
    {TDK_PUSHBUTTON, fl::kQuoteRequest, u"Quote Request", 266, 4, 60, 13, WS_GROUP},
    {TDK_LTEXT, fl::kQuoteQtyLabel, nullptr, 332, 6, 20, 9, 0, 0, nullptr, WS_VISIBLE},
    {TDK_EDITTEXT, fl::kQuoteQtyEdit, nullptr, 352, 4, 30, 13, ES_AUTOHSCROLL | ES_NUMBER, 0, nullptr, WS_VISIBLE},
    {TDK_CONTROL, fl::kQuoteQtySpin, nullptr, 382, 4, 10, 13,
     UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_AUTOBUDDY | UDS_ARROWKEYS | UDS_NOTHOUSANDS, 0, u"msctls_updown32",
     WS_VISIBLE},
    {TDK_CONTROL, fl::kSeparator1, nullptr, 0, 19, 605, 1, SS_ETCHEDHORZ, 0, u"Static"},
    {TDK_CONTROL, fl::kSeparator2, nullptr, 0, 21, 605, 1, SS_ETCHEDHORZ, 0, u"Static", WS_VISIBLE},
    {TDK_CONTROL, fl::kPlaceholder, nullptr, 0, 22, 10, 10, SS_BLACKFRAME, 0, u"Static", WS_VISIBLE},
};
// The account executive's five-level pane (8003): the account box after the tree button, the
// five-level pane's row beside it.
constexpr TorviDialogControl kAEFiveLevelControls[] = {
    {TDK_CONTROL, fl::kTreeToggle, u"+", 4, 4, 14, 13, BS_AUTOCHECKBOX | BS_PUSHLIKE | WS_TABSTOP, 0, u"Button"},
    {TDK_LTEXT, fl::kAccountLabel, u"Account ID:", 22, 6, 42, 9},
    {TDK_EDITTEXT, fl::kAccountBox, nullptr, 64, 4, 60, 13, ES_AUTOHSCROLL},
    {TDK_LTEXT, fl::kQtyLabel, u"Qty:", 130, 6, 18, 9},
    {TDK_EDITTEXT, fl::kQtyEdit, nullptr, 148, 4, 34, 13, ES_AUTOHSCROLL | ES_NUMBER},
    {TDK_CONTROL, fl::kQtySpin, nullptr, 182, 4, 10, 13,
     UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_AUTOBUDDY | UDS_ARROWKEYS | UDS_NOTHOUSANDS, 0, u"msctls_updown32"},
    {TDK_LTEXT, fl::kConfirmLabel, u"Confirm:", 200, 6, 32, 9},
    {TDK_RADIOBUTTON, fl::kConfirmYes, u"Yes", 234, 5, 26, 11, WS_GROUP | WS_TABSTOP},
    {TDK_RADIOBUTTON, fl::kConfirmNo, u"No", 262, 5, 24, 11},
    {TDK_LTEXT, fl::kAETPlusLabel, u"T+1:", 292, 6, 20, 9, WS_GROUP},
    {TDK_RADIOBUTTON, fl::kTPlusYes, u"Yes", 312, 5, 26, 11, WS_GROUP | WS_TABSTOP},
    {TDK_RADIOBUTTON, fl::kTPlusNo, u"No", 340, 5, 24, 11},
    {TDK_PUSHBUTTON, fl::kQuoteRequest, u"Quote Request", 372, 4, 60, 13, WS_GROUP},
    {TDK_LTEXT, fl::kQuoteQtyLabel, nullptr, 438, 6, 20, 9, 0, 0, nullptr, WS_VISIBLE},
    {TDK_EDITTEXT, fl::kQuoteQtyEdit, nullptr, 458, 4, 30, 13, ES_AUTOHSCROLL | ES_NUMBER, 0, nullptr, WS_VISIBLE},
    {TDK_CONTROL, fl::kQuoteQtySpin, nullptr, 488, 4, 10, 13,
     UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_AUTOBUDDY | UDS_ARROWKEYS | UDS_NOTHOUSANDS, 0, u"msctls_updown32",
     WS_VISIBLE},
    {TDK_CONTROL, fl::kSeparator1, nullptr, 0, 19, 605, 1, SS_ETCHEDHORZ, 0, u"Static"},
    {TDK_CONTROL, fl::kSeparator2, nullptr, 0, 21, 605, 1, SS_ETCHEDHORZ, 0, u"Static", WS_VISIBLE},
    {TDK_CONTROL, fl::kPlaceholder, nullptr, 0, 22, 10, 10, SS_BLACKFRAME, 0, u"Static", WS_VISIBLE},
};
constexpr TorviDialogControl kDepthListControls[] = {
    {TDK_CONTROL, fl::kList, nullptr, 0, 0, 400, 150, LVS_REPORT | LVS_OWNERDATA | LVS_ALIGNLEFT | WS_TABSTOP, 0,
     u"SysListView32"},
};
constexpr TorviDialogControl kDepthTreeControls[] = {
    {TDK_CONTROL, fl::kTree, nullptr, 0, 0, 100, 150, TVS_HASLINES | TVS_LINESATROOT | TVS_HASBUTTONS | WS_TABSTOP, 0,
     u"SysTreeView32"},
};

// The advanced depth pane (8005, 231 x 283 units); the pane lays its parts out by pixels.
constexpr TorviDialogControl kAdvancedControls[] = {
    {TDK_CONTROL, adv_ids::kList, nullptr, 0, 0, 231, 140,
     LVS_REPORT | LVS_OWNERDATA | LVS_SINGLESEL | LVS_SHOWSELALWAYS | WS_TABSTOP, 0, u"SysListView32"},
    {TDK_CONTROL, adv_ids::kLowerPlaceholder, nullptr, 0, 146, 231, 10, SS_BLACKFRAME, 0, u"Static", WS_VISIBLE},
    {TDK_CONTROL, adv_ids::kStrip, nullptr, 0, 140, 231, 6, SS_NOTIFY, 0, u"Static"},
};

// The long depth pane (8091, 420 x 200 units).
constexpr TorviDialogControl kLongDepthControls[] = {
    {TDK_LTEXT, 8093, u"Qty:", 4, 6, 18, 9},
    {TDK_EDITTEXT, 8006, nullptr, 22, 4, 34, 13, ES_AUTOHSCROLL | ES_NUMBER},
    {TDK_CONTROL, 8041, nullptr, 56, 4, 10, 13,
     UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_AUTOBUDDY | UDS_ARROWKEYS | UDS_NOTHOUSANDS, 0, u"msctls_updown32"},
    {TDK_LTEXT, 8103, u"Confirm:", 74, 6, 32, 9},
    {TDK_RADIOBUTTON, 8009, u"Yes", 108, 5, 26, 11, WS_GROUP | WS_TABSTOP},
    {TDK_RADIOBUTTON, 8010, u"No", 136, 5, 24, 11},
    {TDK_LTEXT, 8100, u"T+1:", 166, 6, 20, 9, WS_GROUP},
    {TDK_RADIOBUTTON, 8102, u"Yes", 186, 5, 26, 11, WS_GROUP | WS_TABSTOP},
    {TDK_RADIOBUTTON, 8101, u"No", 214, 5, 24, 11},
    {TDK_RADIOBUTTON, 8057, u"Basic", 250, 5, 34, 11, WS_GROUP | WS_TABSTOP},
    {TDK_RADIOBUTTON, 8022, u"Distributed", 286, 5, 50, 11},
    {TDK_CONTROL, 8011, nullptr, 0, 20, 420, 180, LVS_REPORT | LVS_SHOWSELALWAYS | WS_TABSTOP | WS_GROUP, 0,
     u"SysListView32"},
};

// The account executive's long depth pane (8090): the account box above the long pane's row.
constexpr TorviDialogControl kAELongDepthControls[] = {
    {TDK_LTEXT, 8044, u"Account ID:", 4, 6, 40, 9},
    {TDK_EDITTEXT, 8050, nullptr, 46, 4, 80, 13, ES_AUTOHSCROLL},
    {TDK_LTEXT, 8055, u"Qty:", 4, 22, 18, 9},
    {TDK_EDITTEXT, 8006, nullptr, 22, 20, 34, 13, ES_AUTOHSCROLL | ES_NUMBER},
    {TDK_CONTROL, 8041, nullptr, 56, 20, 10, 13,
     UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_AUTOBUDDY | UDS_ARROWKEYS | UDS_NOTHOUSANDS, 0, u"msctls_updown32"},
    {TDK_LTEXT, 8054, u"Confirm:", 74, 22, 32, 9},
    {TDK_RADIOBUTTON, 8009, u"Yes", 108, 21, 26, 11, WS_GROUP | WS_TABSTOP},
    {TDK_RADIOBUTTON, 8010, u"No", 136, 21, 24, 11},
    {TDK_LTEXT, 8100, u"T+1:", 166, 22, 20, 9, WS_GROUP},
    {TDK_RADIOBUTTON, 8102, u"Yes", 186, 21, 26, 11, WS_GROUP | WS_TABSTOP},
    {TDK_RADIOBUTTON, 8101, u"No", 214, 21, 24, 11},
    {TDK_RADIOBUTTON, 8057, u"Basic", 250, 21, 34, 11, WS_GROUP | WS_TABSTOP},
    {TDK_RADIOBUTTON, 8022, u"Distributed", 286, 21, 50, 11},
    {TDK_CONTROL, 8011, nullptr, 0, 36, 420, 164, LVS_REPORT | LVS_SHOWSELALWAYS | WS_TABSTOP | WS_GROUP, 0,
     u"SysListView32"},
};

// The ladder settings dialog (8165, 184 x 273 units): a row of a label and its control each.
namespace ls = ladder_setting_ids;
constexpr TorviDialogControl kLadderSettingControls[] = {
    {TDK_LTEXT, ls::kTitle, u"Ladder Order - Setting", 8, 6, 168, 12},
    {TDK_LTEXT, ls::kQty1Label, u"Button #1 Qty:", 8, 26, 104, 9},
    {TDK_EDITTEXT, ls::kQty1Edit, nullptr, 114, 24, 52, 13, ES_AUTOHSCROLL},
    {TDK_CONTROL, ls::kQty1Spin, nullptr, 166, 24, 10, 13,
     UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_AUTOBUDDY | UDS_ARROWKEYS | UDS_NOTHOUSANDS, 0, u"msctls_updown32"},
    {TDK_LTEXT, ls::kQty2Label, u"Button #2 Qty:", 8, 41, 104, 9},
    {TDK_EDITTEXT, ls::kQty2Edit, nullptr, 114, 39, 52, 13, ES_AUTOHSCROLL},
    {TDK_CONTROL, ls::kQty2Spin, nullptr, 166, 39, 10, 13,
     UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_AUTOBUDDY | UDS_ARROWKEYS | UDS_NOTHOUSANDS, 0, u"msctls_updown32"},
    {TDK_LTEXT, ls::kQty3Label, u"Button #3 Qty:", 8, 56, 104, 9},
    {TDK_EDITTEXT, ls::kQty3Edit, nullptr, 114, 54, 52, 13, ES_AUTOHSCROLL},
    {TDK_CONTROL, ls::kQty3Spin, nullptr, 166, 54, 10, 13,
     UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_AUTOBUDDY | UDS_ARROWKEYS | UDS_NOTHOUSANDS, 0, u"msctls_updown32"},
    {TDK_LTEXT, ls::kQty4Label, u"Button #4 Qty:", 8, 71, 104, 9},
    {TDK_EDITTEXT, ls::kQty4Edit, nullptr, 114, 69, 52, 13, ES_AUTOHSCROLL},
    {TDK_CONTROL, ls::kQty4Spin, nullptr, 166, 69, 10, 13,
     UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_AUTOBUDDY | UDS_ARROWKEYS | UDS_NOTHOUSANDS, 0, u"msctls_updown32"},
    {TDK_LTEXT, ls::kStopLimitTolerLabel, u"Stop Limit Order Toler:", 8, 86, 104, 9},
    {TDK_EDITTEXT, ls::kStopLimitTolerEdit, nullptr, 114, 84, 52, 13, ES_AUTOHSCROLL},
    {TDK_CONTROL, ls::kStopLimitTolerSpin, nullptr, 166, 84, 10, 13,
     UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_AUTOBUDDY | UDS_ARROWKEYS | UDS_NOTHOUSANDS, 0, u"msctls_updown32"},
    {TDK_LTEXT, ls::kTriggerPriceLabel, u"Stop Limit Order Trigger Price:", 8, 101, 104, 9},
    {TDK_COMBOBOX, ls::kTriggerPriceList, nullptr, 114, 99, 62, 60, CBS_DROPDOWNLIST | WS_VSCROLL},
    {TDK_LTEXT, ls::kMarketBuyLabel, u"Market Buy Toler:", 8, 116, 104, 9},
    {TDK_EDITTEXT, ls::kMarketBuyEdit, nullptr, 114, 114, 52, 13, ES_AUTOHSCROLL},
    {TDK_CONTROL, ls::kMarketBuySpin, nullptr, 166, 114, 10, 13,
     UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_AUTOBUDDY | UDS_ARROWKEYS | UDS_NOTHOUSANDS, 0, u"msctls_updown32"},
    {TDK_LTEXT, ls::kMarketSellLabel, u"Market Sell Toler:", 8, 131, 104, 9},
    {TDK_EDITTEXT, ls::kMarketSellEdit, nullptr, 114, 129, 52, 13, ES_AUTOHSCROLL},
    {TDK_CONTROL, ls::kMarketSellSpin, nullptr, 166, 129, 10, 13,
     UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_AUTOBUDDY | UDS_ARROWKEYS | UDS_NOTHOUSANDS, 0, u"msctls_updown32"},
    {TDK_LTEXT, ls::kCloseAllLabel, u"Market Close All Toler:", 8, 146, 104, 9},
    {TDK_EDITTEXT, ls::kCloseAllEdit, nullptr, 114, 144, 52, 13, ES_AUTOHSCROLL},
    {TDK_CONTROL, ls::kCloseAllSpin, nullptr, 166, 144, 10, 13,
     UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_AUTOBUDDY | UDS_ARROWKEYS | UDS_NOTHOUSANDS, 0, u"msctls_updown32"},
    {TDK_LTEXT, ls::kFreezeLabel, u"Freeze Limit:", 8, 161, 104, 9},
    {TDK_EDITTEXT, ls::kFreezeEdit, nullptr, 114, 159, 52, 13, ES_AUTOHSCROLL},
    {TDK_CONTROL, ls::kFreezeSpin, nullptr, 166, 159, 10, 13,
     UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_AUTOBUDDY | UDS_ARROWKEYS | UDS_NOTHOUSANDS, 0, u"msctls_updown32"},
    {TDK_LTEXT, ls::kStopGainLabel, u"Bull/Bear Stop Gain:", 8, 176, 104, 9},
    {TDK_EDITTEXT, ls::kStopGainEdit, nullptr, 114, 174, 52, 13, ES_AUTOHSCROLL | ES_RIGHT},
    {TDK_CONTROL, ls::kStopGainSpin, nullptr, 166, 174, 10, 13, UDS_ALIGNRIGHT | UDS_AUTOBUDDY | UDS_ARROWKEYS, 0,
     u"msctls_updown32"},
    {TDK_LTEXT, ls::kStopLossLabel, u"Bull/Bear Stop Loss:", 8, 191, 104, 9},
    {TDK_EDITTEXT, ls::kStopLossEdit, nullptr, 114, 189, 52, 13, ES_AUTOHSCROLL | ES_RIGHT},
    {TDK_CONTROL, ls::kStopLossSpin, nullptr, 166, 189, 10, 13, UDS_ALIGNRIGHT | UDS_AUTOBUDDY | UDS_ARROWKEYS, 0,
     u"msctls_updown32"},
    {TDK_LTEXT, ls::kLossGainLabel, u"Bull/Bear Loss Gain:", 8, 206, 104, 9},
    {TDK_EDITTEXT, ls::kLossGainEdit, nullptr, 114, 204, 52, 13, ES_AUTOHSCROLL | ES_RIGHT},
    {TDK_CONTROL, ls::kLossGainSpin, nullptr, 166, 204, 10, 13, UDS_ALIGNRIGHT | UDS_AUTOBUDDY | UDS_ARROWKEYS, 0,
     u"msctls_updown32"},
    {TDK_LTEXT, ls::kBindOrderLabel, u"Bind Advanced Order:", 8, 221, 104, 9},
    {TDK_CHECKBOX, ls::kBindOrderCheck, nullptr, 114, 220, 12, 11},
    {TDK_LTEXT, ls::kBindKChartLabel, u"Bind Advanced KChart:", 8, 236, 104, 9},
    {TDK_CHECKBOX, ls::kBindKChartCheck, nullptr, 114, 235, 12, 11},
    {TDK_PUSHBUTTON, ls::kHotKey, u"Hot Key", 8, 253, 50, 14},
    {TDK_DEFPUSHBUTTON, ls::kUpdate, u"Update", 68, 253, 50, 14},
    {TDK_PUSHBUTTON, ls::kCancel, u"Cancel", 126, 253, 50, 14},
};

// The depth order pane (8106, 260 x 393 units); the pane lays the list and the lower buttons
// out by pixels.
namespace dop = depth_order_ids;
constexpr TorviDialogControl kDepthOrderControls[] = {
    {TDK_LTEXT, dop::kSymbolLabel, u"Symbol:", 4, 6, 30, 9},
    {TDK_EDITTEXT, dop::kSymbolEdit, nullptr, 36, 4, 80, 13, ES_AUTOHSCROLL | ES_UPPERCASE},
    {TDK_CHECKBOX, dop::kTPlus1, u"T+1:", 126, 5, 34, 11},
    {TDK_CHECKBOX, dop::kConfirm, u"Confirm:", 164, 5, 48, 11},
    {TDK_LTEXT, dop::kQtyLabel, u"Qty:", 4, 22, 18, 9},
    {TDK_PUSHBUTTON, dop::kQtyClear, u"X", 22, 20, 12, 13},
    {TDK_EDITTEXT, dop::kQtyEdit, nullptr, 36, 20, 34, 13, ES_AUTOHSCROLL | ES_NUMBER},
    {TDK_CONTROL, dop::kQtySpin, nullptr, 70, 20, 10, 13,
     UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_AUTOBUDDY | UDS_ARROWKEYS | UDS_NOTHOUSANDS, 0, u"msctls_updown32"},
    {TDK_PUSHBUTTON, dop::kQtyButton1, u"1", 84, 20, 22, 13},
    {TDK_PUSHBUTTON, dop::kQtyButton1 + 1, u"2", 108, 20, 22, 13},
    {TDK_PUSHBUTTON, dop::kQtyButton1 + 2, u"5", 132, 20, 22, 13},
    {TDK_PUSHBUTTON, dop::kQtyButton4, u"10", 156, 20, 22, 13},
    {TDK_PUSHBUTTON, dop::kSetting, u"Setting", 182, 20, 40, 13},
    {TDK_PUSHBUTTON, dop::kCancelBid, u"Cancel Bid", 22, 360, 44, 18},
    {TDK_PUSHBUTTON, dop::kCancelAll, u"Cancel All", 76, 360, 58, 18},
    {TDK_PUSHBUTTON, dop::kCancelAsk, u"Cancel Ask", 146, 360, 44, 18},
    {TDK_PUSHBUTTON, dop::kHighButton, u"High", 22, 340, 26, 18},
    {TDK_PUSHBUTTON, dop::kLowButton, u"Low", 54, 340, 26, 18},
    {TDK_PUSHBUTTON, dop::kPCloseButton, u"P.Close", 86, 340, 40, 18},
    {TDK_PUSHBUTTON, dop::kOpenButton, u"Open", 132, 340, 26, 18},
    {TDK_PUSHBUTTON, dop::kCenterButton, u"Center", 162, 340, 28, 18},
    {TDK_CONTROL, dop::kList, nullptr, 0, 40, 260, 296,
     LVS_REPORT | LVS_OWNERDATA | LVS_SINGLESEL | LVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP, 0, u"SysListView32"},
};

// The depth order settings dialog (8123, 150 x 110 units).
constexpr TorviDialogControl kDepthOrderSettingControls[] = {
    {TDK_LTEXT, dop::kSettingTitle, u"Depth Order - Setting", 8, 6, 134, 12},
    {TDK_LTEXT, dop::kPresetLabel, u"Button #1 Qty:", 8, 26, 70, 9},
    {TDK_EDITTEXT, dop::kPresetEdit, nullptr, 80, 24, 50, 13, ES_AUTOHSCROLL | ES_NUMBER},
    {TDK_CONTROL, dop::kPresetSpin, nullptr, 130, 24, 10, 13,
     UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_AUTOBUDDY | UDS_ARROWKEYS | UDS_NOTHOUSANDS, 0, u"msctls_updown32"},
    {TDK_LTEXT, dop::kPresetLabel + 3, u"Button #2 Qty:", 8, 41, 70, 9},
    {TDK_EDITTEXT, dop::kPresetEdit + 3, nullptr, 80, 39, 50, 13, ES_AUTOHSCROLL | ES_NUMBER},
    {TDK_CONTROL, dop::kPresetSpin + 3, nullptr, 130, 39, 10, 13,
     UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_AUTOBUDDY | UDS_ARROWKEYS | UDS_NOTHOUSANDS, 0, u"msctls_updown32"},
    {TDK_LTEXT, dop::kPresetLabel + 6, u"Button #3 Qty:", 8, 56, 70, 9},
    {TDK_EDITTEXT, dop::kPresetEdit + 6, nullptr, 80, 54, 50, 13, ES_AUTOHSCROLL | ES_NUMBER},
    {TDK_CONTROL, dop::kPresetSpin + 6, nullptr, 130, 54, 10, 13,
     UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_AUTOBUDDY | UDS_ARROWKEYS | UDS_NOTHOUSANDS, 0, u"msctls_updown32"},
    {TDK_LTEXT, dop::kPresetLabel + 9, u"Button #4 Qty:", 8, 71, 70, 9},
    {TDK_EDITTEXT, dop::kPresetEdit + 9, nullptr, 80, 69, 50, 13, ES_AUTOHSCROLL | ES_NUMBER},
    {TDK_CONTROL, dop::kPresetSpin + 9, nullptr, 130, 69, 10, 13,
     UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_AUTOBUDDY | UDS_ARROWKEYS | UDS_NOTHOUSANDS, 0, u"msctls_updown32"},
    {TDK_DEFPUSHBUTTON, IDOK, u"Update", 24, 90, 50, 14},
    {TDK_PUSHBUTTON, IDCANCEL, u"Cancel", 82, 90, 50, 14},
};

constexpr TorviDialogTemplate kDialogs[] = {
    {.id = 8091,
     .style = WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN,
     .cx = 420,
     .cy = 200,
     .fontName = u"Arial",
     .pointSize = 8,
     TORVI_RESOURCE_ITEMS(kLongDepthControls)},
    {.id = adv_ids::kPaneTemplate,
     .style = WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN,
     .cx = 231,
     .cy = 283,
     .fontName = u"Arial",
     .pointSize = 8,
     TORVI_RESOURCE_ITEMS(kAdvancedControls)},
    {.id = fl::kPaneTemplate,
     .style = WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN,
     .cx = 605,
     .cy = 177,
     .fontName = u"Arial",
     .pointSize = 8,
     TORVI_RESOURCE_ITEMS(kFiveLevelControls)},
    {.id = fl::kAEPaneTemplate,
     .style = WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN,
     .cx = 605,
     .cy = 177,
     .fontName = u"Arial",
     .pointSize = 8,
     TORVI_RESOURCE_ITEMS(kAEFiveLevelControls)},
    {.id = fl::kListTemplate,
     .style = WS_CHILD,
     .cx = 400,
     .cy = 150,
     .fontName = u"Arial",
     .pointSize = 8,
     TORVI_RESOURCE_ITEMS(kDepthListControls)},
    {.id = fl::kTreeTemplate,
     .style = WS_CHILD,
     .cx = 100,
     .cy = 150,
     .fontName = u"Arial",
     .pointSize = 8,
     TORVI_RESOURCE_ITEMS(kDepthTreeControls)},
    {.id = kTemplate,
     .style = WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN,
     .cx = 260,
     .cy = 393,
     .fontName = u"Segoe UI Semilight",
     .pointSize = 8,
     TORVI_RESOURCE_ITEMS(kLadderControls)},
    {.id = 8090,
     .style = WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN,
     .cx = 420,
     .cy = 200,
     .fontName = u"Arial",
     .pointSize = 8,
     TORVI_RESOURCE_ITEMS(kAELongDepthControls)},
    {.id = ls::kTemplate,
     .style = WS_POPUP | WS_BORDER,
     .cx = 184,
     .cy = 273,
     .fontName = u"Segoe UI Semilight",
     .pointSize = 8,
     TORVI_RESOURCE_ITEMS(kLadderSettingControls)},
    {.id = dop::kTemplate,
     .style = WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN,
     .cx = 260,
     .cy = 393,
     .fontName = u"Arial",
     .pointSize = 8,
     TORVI_RESOURCE_ITEMS(kDepthOrderControls)},
    {.id = dop::kSettingTemplate,
     .style = WS_POPUP | WS_BORDER,
     .cx = 150,
     .cy = 110,
     .fontName = u"Arial",
     .pointSize = 8,
     TORVI_RESOURCE_ITEMS(kDepthOrderSettingControls)},
};

}  // namespace

TORVI_DEFINE_STRING_TABLE(MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), kStrings);
TORVI_DEFINE_RESOURCE_TABLE(.dialogs = kDialogs, .dialogCount = std::size(kDialogs));
