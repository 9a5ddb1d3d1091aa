// The numbers of the order event pop-up: its template and controls, its picture and texts.

#ifndef TORVI_ACCOUNT_SRC_EVENT_POPUP_EVENT_POPUP_IDS_H_
#define TORVI_ACCOUNT_SRC_EVENT_POPUP_EVENT_POPUP_IDS_H_

#include "win32/types.h"

namespace event_popup_ids {

inline constexpr UINT kDialog = 11594;
inline constexpr UINT kOkButton = 11595;
inline constexpr UINT kDetailsButton = 11596;
inline constexpr UINT kTitle = 11597;
inline constexpr UINT kList = 11598;
inline constexpr UINT kCloseCornerButton = 11599;
inline constexpr UINT kCloseButton = 11807;
inline constexpr UINT kCloseIcon = 11601;

// Titles and "|"-separated row labels of the five modes.
inline constexpr UINT kFilledTitleText = 11597;
inline constexpr UINT kFilledLabelsText = 11603;
inline constexpr UINT kTriggerTitleText = 11600;
inline constexpr UINT kTriggerLabelsText = 11602;
inline constexpr UINT kRejectedTitleText = 11761;
inline constexpr UINT kRejectedLabelsText = 11762;
inline constexpr UINT kErrorTitleText = 11774;
inline constexpr UINT kErrorLabelsText = 11775;
inline constexpr UINT kMarketMakerTitleText = 11813;
inline constexpr UINT kMarketMakerLabelsText = 11812;

// The OK caption with records waiting behind the shown one (one integer placeholder).
inline constexpr UINT kOkMoreText = 13316;
inline constexpr UINT kBuyText = 13317;
inline constexpr UINT kSellText = 13318;

}  // namespace event_popup_ids

#endif  // TORVI_ACCOUNT_SRC_EVENT_POPUP_EVENT_POPUP_IDS_H_
