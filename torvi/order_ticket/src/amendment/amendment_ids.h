// The numbers of the templates, controls and texts of the order module's amendment,
// close-position, phone-in and picker dialogs. A control's number is also the number of its
// text in the language libraries.

#ifndef TORVI_ORDER_TICKET_SRC_AMENDMENT_AMENDMENT_IDS_H_
#define TORVI_ORDER_TICKET_SRC_AMENDMENT_AMENDMENT_IDS_H_

#include "win32/types.h"

namespace amendment_ids {

// Dialog templates.
inline constexpr UINT kSelClientDialog = 2002;
inline constexpr UINT kOrderAmendmentDialog = 2109;
inline constexpr UINT kClosePositionDialog = 2111;
// The template of the amend confirmation; kAmendConfirmButton is the button inside it, while
// kAmendConfirm is a button of the order amendment dialog.
inline constexpr UINT kAmendConfirmDialog = 2144;
inline constexpr UINT kInsertSymbolDialog = 2305;
inline constexpr UINT kPhoneInPinDialog = 2507;

// The order amendment (2109).
inline constexpr UINT kAmendQtyLabel = 2108;
inline constexpr UINT kAmendQtyEdit = 2112;
inline constexpr UINT kAmendQtySpin = 2113;
inline constexpr UINT kAmendPriceSpin = 2114;
inline constexpr UINT kAmendPriceEdit = 2115;
inline constexpr UINT kAmendTitle = 2116;
inline constexpr UINT kAmendAccountLabel = 2117;
inline constexpr UINT kAmendOrderNoLabel = 2118;
inline constexpr UINT kAmendSideLabel = 2119;
inline constexpr UINT kAmendOrderNo = 2120;
inline constexpr UINT kAmendPriceLabel = 2121;
inline constexpr UINT kAmendCurrencyLabel = 2122;
inline constexpr UINT kAmendConfirm = 2123;
inline constexpr UINT kAmendSymbolLabel = 2124;
inline constexpr UINT kAmendCurrency = 2125;
inline constexpr UINT kAmendAccount = 2126;
inline constexpr UINT kAmendCancel = 2128;
inline constexpr UINT kAmendSymbol = 2129;
inline constexpr UINT kAmendSide = 2130;
inline constexpr UINT kAmendMaxQty = 2166;

// The close-position confirmation (2111).
inline constexpr UINT kCloseSideValue = 2131;
inline constexpr UINT kCloseFrame = 2165;
inline constexpr UINT kCloseAccountLabel = 2172;
inline constexpr UINT kCloseAccount = 2173;
inline constexpr UINT kCloseSymbolLabel = 2174;
inline constexpr UINT kCloseSymbol = 2175;
inline constexpr UINT kClosePriceLabel = 2176;
inline constexpr UINT kCloseSideLabel = 2178;
inline constexpr UINT kCloseQtyLabel = 2179;
inline constexpr UINT kCloseQtyEdit = 2180;
// Paired with kCloseQtyEdit: CClosePositionConfirm resizes the edit and moves the spin beside it,
// so the two must stay in the same template.
inline constexpr UINT kCloseQtySpin = 2181;
inline constexpr UINT kCloseCurrencyLabel = 2182;
inline constexpr UINT kCloseCurrency = 2183;
inline constexpr UINT kCloseMarginLabel = 2184;
inline constexpr UINT kCloseMargin = 2185;
inline constexpr UINT kCloseDateTimeLabel = 2186;
inline constexpr UINT kCloseDateTime = 2187;
inline constexpr UINT kCloseTitle = 2188;
inline constexpr UINT kCloseConfirm = 2189;
inline constexpr UINT kCloseCancel = 2190;
inline constexpr UINT kClosePriceEdit = 2192;
// The price spin does not change the edit by itself; its UDN_DELTAPOS notification is handled by
// the dialog, which passes it to the price edit.
inline constexpr UINT kClosePriceSpin = 2194;
// The entries are added as Yes, then No, so index 0 means yes.
inline constexpr UINT kCloseTPlus1List = 3207;
inline constexpr UINT kCloseTPlus1Label = 3313;

// The amend confirmation (2144).
inline constexpr UINT kAmendConfirmButton = 2191;
// Falls between kClosePriceEdit (2192) and kClosePriceSpin (2194) of another dialog. As control
// numbers double as text numbers, check the whole header before taking a free-looking one.
inline constexpr UINT kAmendConfirmCancel = 2193;
inline constexpr UINT kAmendConfirmTitle = 2195;
// The list has no label controls of its own; its row labels come from kAmendConfirmLabelsText.
inline constexpr UINT kAmendConfirmList = 2196;

// The client picker (2002).
inline constexpr UINT kSelClientList = 2073;
inline constexpr UINT kSelClientAccount = 2074;
inline constexpr UINT kSelClientOk = 2075;
inline constexpr UINT kSelClientCancel = 2076;
inline constexpr UINT kSelClientTitle = 2157;

// The symbol box (2305).
inline constexpr UINT kInsertSymbolEdit = 2306;
inline constexpr UINT kInsertSymbolInsert = 2307;
inline constexpr UINT kInsertSymbolCancel = 2308;
inline constexpr UINT kInsertSymbolIcon = 2309;
inline constexpr UINT kInsertSymbolTitle = 2310;
inline constexpr UINT kInsertSymbolIconImage = 2311;
inline constexpr UINT kInsertSymbolSearch = 3173;

// The phone-in check (2507).
inline constexpr UINT kPhoneInPinEdit = 1598;
inline constexpr UINT kDealerPasswordEdit = 1599;
inline constexpr UINT kDealerUserEdit = 1600;
inline constexpr UINT kPhoneInPinLabel = 2501;
inline constexpr UINT kDealerUserLabel = 2502;
inline constexpr UINT kDealerPasswordLabel = 2503;
inline constexpr UINT kPhoneInPinCheck = 2504;
inline constexpr UINT kDealerCheck = 2505;
inline constexpr UINT kPhoneInPinClose = 2506;
inline constexpr UINT kPhoneInPinAccountLine = 2508;

// Texts of the language libraries.
inline constexpr UINT kSideBuyText = 2336;
// With kSideBuyText, the side shown by the close-position dialog, which picks one of the two from
// its buy flag whenever the language is set.
inline constexpr UINT kSideSellText = 2337;
// One text holding the eight row labels separated by "|", in the row order of the amend
// confirmation. An empty part would shift the later labels up a row.
inline constexpr UINT kAmendConfirmLabelsText = 2338;
// Equal to kPhoneInPinDialog, which is no clash: dialog templates and texts are numbered
// separately.
inline constexpr UINT kPhoneInPinTitleText = 2507;
inline constexpr UINT kPhoneInPinAccountText = 2508;  // one %s: the account
inline constexpr UINT kPinCheckFailedText = 2510;
inline constexpr UINT kSelectClientText = 3250;
// Shown in place of a number when the previewed margin change is practically zero.
inline constexpr UINT kNoMarginChangeText = 3255;
inline constexpr UINT kNoNegativePriceText = 3325;
// Shares its number with the list control kSelClientList, following the rule that a control's
// number is also that of its text.
inline constexpr UINT kSelClientHeadingsText = 2073;

// Messages.
inline constexpr UINT kWmSafeQuit = 0x0400 + 0x12A;      // 1322: wParam non-zero for IDOK
// The close-position dialog posts this to itself when the price edit gets the focus, so the
// selection is made after the focus change has been processed.
inline constexpr UINT kWmPriceSelect = 0x0400 + 0x1F48;  // 9032: select the price's last digits
inline constexpr UINT kWmLegSymbolPick = 6895;           // a legs list's symbol cell was double-clicked

}  // namespace amendment_ids

#endif  // TORVI_ORDER_TICKET_SRC_AMENDMENT_AMENDMENT_IDS_H_
