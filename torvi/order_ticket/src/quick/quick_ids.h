// The quick order panes' templates, controls and texts.
#ifndef ORDER_TICKET_QUICK_QUICK_IDS_H_
#define ORDER_TICKET_QUICK_QUICK_IDS_H_

#include "win32/types.h"

namespace quick_ids {

// The offset dialog (template 2290).
inline constexpr UINT kOffsetDialog = 2290;
inline constexpr UINT kOffsetEdit = 2278;
inline constexpr UINT kOffsetSpin = 2281;
inline constexpr UINT kOffsetDenominator = 3145;
inline constexpr UINT kOffsetOk = 2284;
inline constexpr UINT kOffsetCancel = 2287;

// The quick order pane (template 2295).
inline constexpr UINT kQuickOrderDialog = 2295;
inline constexpr UINT kQtyLabel = 2297;
inline constexpr UINT kQtyCombo = 2298;
inline constexpr UINT kLastLabel = 2299;
inline constexpr UINT kLastEdit = 2300;
inline constexpr UINT kBidButton = 2301;
inline constexpr UINT kAskButton = 2302;
inline constexpr UINT kOpenFace = 2304;
inline constexpr UINT kClosedFace = 2274;
inline constexpr UINT kAskFace = 2283;
inline constexpr UINT kBidFace = 2286;

// Texts.
inline constexpr UINT kOkText = 1;
inline constexpr UINT kCancelText = 2;
inline constexpr UINT kAskText = 2317;
inline constexpr UINT kBidText = 2318;
inline constexpr UINT kSetTolerText = 2290;
inline constexpr UINT kMoreText = 4994;
inline constexpr UINT kCurrencyText = 2183;
inline constexpr UINT kQuickOrderCaptionText = 2334;
inline constexpr UINT kSelectSymbolText = 5000;
inline constexpr UINT kFieldTooLongText = 2391;

}  // namespace quick_ids

#endif  // ORDER_TICKET_QUICK_QUICK_IDS_H_
