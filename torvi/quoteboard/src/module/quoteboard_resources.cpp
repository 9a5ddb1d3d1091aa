// The module's own resources: its English texts and the quote view's form, found by number
// like the program's.
#include <iterator>

#include "eas_index/eas_index_template.h"
#include "kchart_host/kdata_info_template.h"
#include "market_tree/market_tree_template.h"
#include "module/quoteboard_ids.h"
#include "name_dialogs/name_dialog_templates.h"
#include "option_chain/option_chain_template.h"
#include "option_chain/option_price_view_template.h"
#include "quote_board_windows/market_list_template.h"
#include "tick_chart_host/ticker_info_template.h"
#include "win32/commctrl.h"
#include "win32/controls.h"
#include "win32/locale.h"
#include "win32/resource_table.h"
#include "win32/string_table.h"
#include "win32/window.h"

namespace {

using namespace quoteboard_ids;

// The included lists become one table with one range of numbers. LoadQuoteBoardString looks a text
// up by number alone, so a new text needs a number that no other list uses.
constexpr TorviStringTableEntry kStrings[] = {
#include "eas_index/eas_index_texts.inc"
#include "kchart_host/kchart_host_texts.inc"
#include "module/quoteboard_texts.inc"
#include "name_dialogs/name_dialog_texts.inc"
#include "quote_board_windows/quoteboard_windows_texts.inc"
#include "tick_chart_host/tick_chart_host_texts.inc"
#include "time_and_sales/time_and_sales_texts.inc"
};

// The order of the rows is the tab order and also forms the radio groups. WS_GROUP on the
// confirmation's yes radio starts one pair, the one on the quote request button ends it, and the
// one on the T+1 yes radio starts the other, so choosing in one pair leaves the other alone. The
// spin has neither UDS_AUTOBUDDY nor UDS_SETBUDDYINT, so it does not write into the quantity edit
// by itself; StepQtyBySpin does that through the form's data exchange. It starts at 86, just where
// the edit ends (46 + 40).
constexpr TorviDialogControl kQuoteViewControls[] = {
    {TDK_CHECKBOX, kTreeButton, nullptr, 4, 2, 14, 14, BS_PUSHLIKE | BS_ICON},
    {TDK_LTEXT, kAccountLabel, u"&Account ID:", 22, 5, 44, 8},
    {TDK_EDITTEXT, kAccountEdit, nullptr, 22, 3, 60, 12, ES_AUTOHSCROLL | WS_DISABLED},
    {TDK_LTEXT, kQtyLabel, u"&Qty:", 24, 5, 20, 8},
    {TDK_EDITTEXT, kQtyEdit, nullptr, 46, 3, 40, 12, ES_AUTOHSCROLL | ES_RIGHT},
    {TDK_CONTROL, kQtySpin, nullptr, 86, 3, 10, 12, UDS_ARROWKEYS | UDS_NOTHOUSANDS, 0, u"msctls_updown32"},
    {TDK_CONTROL, kLeftSeparator, nullptr, 102, 1, 1, 16, SS_ETCHEDVERT, 0, u"Static"},
    {TDK_LTEXT, kConfirmLabel, u"&Confirm:", 108, 5, 36, 8},
    {TDK_RADIOBUTTON, kConfirmYesRadio, u"&Yes", 146, 4, 32, 10, WS_GROUP | WS_TABSTOP},
    {TDK_RADIOBUTTON, kConfirmNoRadio, u"&No", 180, 4, 32, 10},
    {TDK_PUSHBUTTON, kQuoteRequestButton, u"&Quote Request", 218, 2, 70, 14, WS_GROUP},
    {TDK_CONTROL, kRightSeparator, nullptr, 294, 1, 1, 16, SS_ETCHEDVERT, 0, u"Static"},
    {TDK_LTEXT, kTPlusOneLabel, u"T+1:", 300, 5, 20, 8},
    {TDK_RADIOBUTTON, kTPlusOneYesRadio, u"&Yes", 322, 4, 32, 10, WS_GROUP | WS_TABSTOP},
    {TDK_RADIOBUTTON, kTPlusOneNoRadio, u"&No", 356, 4, 32, 10},
};

// A form is found here by its id, so each id must be unique in the table, and a template left out
// of it cannot be loaded by number. The quote view's form is 19 units high, and its tallest
// controls, the separators, end at 17.
constexpr TorviDialogTemplate kDialogs[] = {
    {.id = kQuoteViewTemplate,
     .style = WS_CHILD,
     .cx = 452,
     .cy = 19,
     .fontName = u"Arial",
     .pointSize = 8,
     TORVI_RESOURCE_ITEMS(kQuoteViewControls)},
    quoteboard_templates::kMarketListTemplate,
    quoteboard_templates::kMarketTreeTemplate,
    quoteboard_templates::kEditNameTemplate,
    quoteboard_templates::kRenameGroupHeaderTemplate,
    quoteboard_templates::kOptionChainTemplate,
    quoteboard_templates::kOptionPriceViewTemplate,
    quoteboard_templates::kTickerInfoTemplate,
    quoteboard_templates::kKDataInfoTemplate,
    quoteboard_templates::kEasIndexTemplate,
};

}  // namespace

// The table that LoadQuoteBoardString falls back on when the language library has no text.
TORVI_DEFINE_STRING_TABLE(MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), kStrings);
// The count comes from the array, so a new form needs only its row above.
TORVI_DEFINE_RESOURCE_TABLE(.dialogs = kDialogs, .dialogCount = std::size(kDialogs));
