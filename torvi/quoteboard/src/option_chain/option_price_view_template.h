// The option price view's form (template 6070): one row of selectors and order settings.

#ifndef TORVI_QUOTEBOARD_SRC_OPTION_CHAIN_OPTION_PRICE_VIEW_TEMPLATE_H_
#define TORVI_QUOTEBOARD_SRC_OPTION_CHAIN_OPTION_PRICE_VIEW_TEMPLATE_H_

#include "win32/commctrl.h"
#include "win32/controls.h"
#include "win32/resource_table.h"
#include "win32/window.h"

namespace quoteboard_templates {

namespace option_view_ids {
// Ids have to be unique within the form, because dialog messages and lookups name a control by its
// id. Their numeric order has no bearing on the layout, which follows the table below.
inline constexpr int kTreeButton = 6074;
inline constexpr int kClassEdit = 6075;
inline constexpr int kDateList = 6105;
inline constexpr int kAtmCheck = 6823;
inline constexpr int kAccountLabel = 6089;
inline constexpr int kAccountEdit = 6112;
inline constexpr int kQtyLabel = 6090;
inline constexpr int kQtyEdit = 6081;
// The spin control's styles include neither UDS_AUTOBUDDY nor UDS_SETBUDDYINT, so the template
// alone does not pair it with the quantity edit or write its number there.
inline constexpr int kQtySpin = 6086;
inline constexpr int kConfirmLabel = 6091;
inline constexpr int kConfirmYesRadio = 6087;
inline constexpr int kConfirmNoRadio = 6088;
inline constexpr int kQuoteRequestButton = 6092;
inline constexpr int kTPlusOneLabel = 6810;
inline constexpr int kTPlusOneYesRadio = 6811;
inline constexpr int kTPlusOneNoRadio = 6812;
inline constexpr int kContractSizeLabel = 6126;
inline constexpr int kTypeSeparator = 6822;
inline constexpr int kTypeList = 6821;
// No entry in the table carries this id. The tree button is BS_ICON with no text, so it shows a
// picture only once one has been given to it.
inline constexpr int kTreeButtonIcon = 6025;
}  // namespace option_view_ids

// Positions and sizes are dialog units, and the order of the entries is the tab order: a label's
// mnemonic passes the focus to the control after it. WS_GROUP opens a group that runs to the next
// WS_GROUP, so the Confirm and T+1 radio pairs stay independent. The heights 120 and 80 of the two
// lists include the dropped-down part, which is why they exceed the row.
inline constexpr TorviDialogControl kOptionPriceViewControls[] = {
    {TDK_CHECKBOX, option_view_ids::kTreeButton, nullptr, 4, 2, 14, 14, BS_PUSHLIKE | BS_ICON},
    {TDK_EDITTEXT, option_view_ids::kClassEdit, nullptr, 22, 3, 44, 12, ES_AUTOHSCROLL | ES_UPPERCASE | WS_TABSTOP},
    {TDK_COMBOBOX, option_view_ids::kDateList, nullptr, 70, 3, 56, 120, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP},
    {TDK_CHECKBOX, option_view_ids::kAtmCheck, u"ATM", 132, 4, 30, 10, BS_AUTOCHECKBOX | WS_TABSTOP},
    {TDK_LTEXT, option_view_ids::kAccountLabel, u"&Account ID:", 166, 5, 44, 8},
    {TDK_EDITTEXT, option_view_ids::kAccountEdit, nullptr, 166, 3, 60, 12, ES_AUTOHSCROLL | WS_DISABLED},
    {TDK_LTEXT, option_view_ids::kQtyLabel, u"&Qty:", 166, 5, 25, 8},
    {TDK_EDITTEXT, option_view_ids::kQtyEdit, nullptr, 192, 3, 36, 12, ES_AUTOHSCROLL | ES_RIGHT | WS_TABSTOP},
    {TDK_CONTROL, option_view_ids::kQtySpin, nullptr, 228, 3, 10, 12, UDS_ARROWKEYS | UDS_NOTHOUSANDS, 0,
     u"msctls_updown32"},
    {TDK_LTEXT, option_view_ids::kConfirmLabel, u"&Confirm:", 244, 5, 36, 8},
    {TDK_RADIOBUTTON, option_view_ids::kConfirmYesRadio, u"&Yes", 282, 4, 30, 10, WS_GROUP | WS_TABSTOP},
    {TDK_RADIOBUTTON, option_view_ids::kConfirmNoRadio, u"&No", 314, 4, 28, 10},
    {TDK_PUSHBUTTON, option_view_ids::kQuoteRequestButton, u"Quote &Request", 346, 2, 64, 14, WS_GROUP | WS_TABSTOP},
    {TDK_LTEXT, option_view_ids::kTPlusOneLabel, u"T+1:", 416, 5, 20, 8},
    {TDK_RADIOBUTTON, option_view_ids::kTPlusOneYesRadio, u"&Yes", 438, 4, 30, 10, WS_GROUP | WS_TABSTOP},
    {TDK_RADIOBUTTON, option_view_ids::kTPlusOneNoRadio, u"&No", 470, 4, 28, 10},
    {TDK_LTEXT, option_view_ids::kContractSizeLabel, u"Contract Size:10000", 504, 5, 90, 8},
    {TDK_CONTROL, option_view_ids::kTypeSeparator, nullptr, 598, 1, 1, 16, SS_ETCHEDVERT, 0, u"Static"},
    {TDK_COMBOBOX, option_view_ids::kTypeList, nullptr, 604, 3, 50, 80, CBS_DROPDOWNLIST | WS_VSCROLL},
};

// Dialog units scale with the font, so another face or size resizes the whole row. The rightmost
// control ends at 604 + 50 = 654 of 660 and the lowest edge is 1 + 16 = 17 of 19, so a control
// added at the end needs a larger cx.
inline constexpr TorviDialogTemplate kOptionPriceViewTemplate = {.id = 6070,
                                                                 .style = WS_CHILD,
                                                                 .cx = 660,
                                                                 .cy = 19,
                                                                 .fontName = u"Arial",
                                                                 .pointSize = 8,
                                                                 TORVI_RESOURCE_ITEMS(kOptionPriceViewControls)};

}  // namespace quoteboard_templates

#endif  // TORVI_QUOTEBOARD_SRC_OPTION_CHAIN_OPTION_PRICE_VIEW_TEMPLATE_H_
