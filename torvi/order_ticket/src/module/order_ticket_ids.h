// The numbers of the module's dialog templates, their controls and its texts. A control's
// number is also the number of its text in the language libraries.

#ifndef TORVI_ORDER_TICKET_SRC_MODULE_ORDER_TICKET_IDS_H_
#define TORVI_ORDER_TICKET_SRC_MODULE_ORDER_TICKET_IDS_H_

#include "win32/types.h"

namespace order_ticket_ids {

// Dialog templates.
inline constexpr UINT kCustomMsgBoxDialog = 2001;
inline constexpr UINT kOrderConfirmDialog = 2003;
inline constexpr UINT kCreditCheckDialog = 2005;
inline constexpr UINT kMsgBokDialog = 2036;
inline constexpr UINT kCustomCusMsgBoxDialog = 3308;
inline constexpr UINT kLateConfirmDialog = 2146;

// The confirm box (2001).
inline constexpr UINT kCustomMsgBoxTitle = 2103;
inline constexpr UINT kCustomMsgBoxConfirm = 2104;
inline constexpr UINT kCustomMsgBoxCancel = 2105;
inline constexpr UINT kCustomMsgBoxBody = 2107;

// The order confirmation (2003).
inline constexpr UINT kConfirmTitle = 2083;
inline constexpr UINT kConfirmList = 2084;
inline constexpr UINT kConfirmButton = 2170;
inline constexpr UINT kConfirmCancelButton = 2312;

// The credit check dialog (2005).
inline constexpr UINT kCreditTitle = 2090;
inline constexpr UINT kCreditList = 2092;
inline constexpr UINT kCreditReasons = 2094;
inline constexpr UINT kCreditRemarkLabel = 2096;
inline constexpr UINT kCreditRemarkEdit = 2098;
inline constexpr UINT kCreditConfirm = 2101;
inline constexpr UINT kCreditCancel = 2102;
inline constexpr UINT kCreditFundTransfer = 3179;
inline constexpr UINT kCreditCoverQtyLabel = 3265;
inline constexpr UINT kCreditCoverQtyEdit = 3266;

// The error box (2036).
inline constexpr UINT kMsgBokTitle = 2160;
inline constexpr UINT kMsgBokBody = 2161;
inline constexpr UINT kMsgBokOk = 2159;

// The late trade confirmation (2146).
inline constexpr UINT kLateConfirmTitle = 2219;
inline constexpr UINT kLateConfirmList = 2220;
inline constexpr UINT kLateConfirmButton = 2221;
inline constexpr UINT kLateConfirmCancelButton = 2222;

// The confirm box on the second template (3308).
inline constexpr UINT kCusMsgBoxFrame = 3204;
inline constexpr UINT kCusMsgBoxBody = 3309;
inline constexpr UINT kCusMsgBoxTitle = 3310;
inline constexpr UINT kCusMsgBoxConfirm = 3311;
inline constexpr UINT kCusMsgBoxCancel = 3312;

// Texts of the module's own table.
inline constexpr UINT kClientOrderTypeNamesText = 2047;
inline constexpr UINT kWarningText = 2048;
inline constexpr UINT kConfirmTitleText = 2083;
inline constexpr UINT kConfirmLabelsText = 2084;
inline constexpr UINT kCreditLabelsText = 2092;
inline constexpr UINT kLateConfirmTitleText = 2219;
inline constexpr UINT kLateConfirmLabelsText = 2220;
inline constexpr UINT kOkText = 2159;
inline constexpr UINT kReconfirmationText = 2339;
inline constexpr UINT kAmendRefusedText = 2345;
// A host order entry whose price is no price.
inline constexpr UINT kPriceErrorText = 3246;
inline constexpr UINT kRestrictionText = 3324;

// Texts of the language libraries.
inline constexpr UINT kErrorBoxTitleText = 2346;  // one %d: the error number
// The bodies of the errors the terminal gives a request that no answer reaches.
inline constexpr UINT kNotSentText = 2392;
inline constexpr UINT kConnectionLostText = 2393;
inline constexpr UINT kCoverQtyWarningTitleText = 3252;
inline constexpr UINT kMarginRestrictionText = 3253;
inline constexpr UINT kCoverQtyLabelText = 3265;  // one %d: the largest cover quantity
inline constexpr UINT kCoverQtyWarningText = 3267;
inline constexpr UINT kMarginBoxTitleText = 3268;
inline constexpr UINT kMarginBoxShortfallText = 3269;
inline constexpr UINT kMarginBoxDetailText = 3270;
inline constexpr UINT kPelmoraOrderTypeNamesText = 3306;
inline constexpr UINT kStaffOrderConfirmText = 3307;
inline constexpr UINT kPriceRestrictionTitleText = 3326;
inline constexpr UINT kPriceWarningTitleText = 3327;
inline constexpr UINT kQtyWarningTitleText = 3328;
inline constexpr UINT kQtyRestrictionTitleText = 3329;
inline constexpr UINT kTriggerPriceWarningTitleText = 3332;
inline constexpr UINT kMarketMakerLabelsText = 3352;
inline constexpr UINT kMarketMakerStrategyLabelsText = 3377;

// The client advanced order pane's template and its arrow buttons.
inline constexpr UINT kAdvOrderClientDialog = 3260;
inline constexpr UINT kPriceUpArrow = 3178;
inline constexpr UINT kPriceDownArrow = 3181;
inline constexpr UINT kQtyUpArrow = 3182;
inline constexpr UINT kQtyDownArrow = 3183;

// Messages to the main frame.
inline constexpr UINT kWmNewFundTransferPane = 6352;

}  // namespace order_ticket_ids

#endif  // TORVI_ORDER_TICKET_SRC_MODULE_ORDER_TICKET_IDS_H_
