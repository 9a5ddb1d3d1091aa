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

// Texts.
inline constexpr UINT kOkText = 1;
inline constexpr UINT kCancelText = 2;
inline constexpr UINT kAskText = 2317;
inline constexpr UINT kBidText = 2318;
inline constexpr UINT kSetTolerText = 2290;
inline constexpr UINT kMoreText = 4994;
inline constexpr UINT kFieldTooLongText = 2391;

}  // namespace quick_ids

#endif  // ORDER_TICKET_QUICK_QUICK_IDS_H_
