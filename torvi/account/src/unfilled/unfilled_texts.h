// The text numbers of the unfilled list and its actions, and their texts.

#ifndef TORVI_ACCOUNT_SRC_UNFILLED_UNFILLED_TEXTS_H_
#define TORVI_ACCOUNT_SRC_UNFILLED_UNFILLED_TEXTS_H_

#include "module/account_strings.h"
#include "win32/types.h"

namespace account::unfilled {

// Numbers the texts that the unfilled list shows as titles, questions, menu items and headings;
// Text() loads one through LoadAccountString each time it is called, so nothing is kept here
// between calls. Each number has to agree with the account module's own texts. They are grouped by
// use and have gaps, so a new number cannot be worked out from its neighbours but has to be looked
// up.
inline constexpr UINT kCancelTitle = 1454;
inline constexpr UINT kCancelText = 1453;
inline constexpr UINT kInactivateTitle = 1451;
inline constexpr UINT kInactivateText = 1450;
inline constexpr UINT kReleaseTitle = 1473;
inline constexpr UINT kReleaseText = 1474;
inline constexpr UINT kQueueTitle = 1511;
inline constexpr UINT kCancelItemText = 1476;
inline constexpr UINT kAmendItemText = 1477;
inline constexpr UINT kReleaseItemText = 1478;
inline constexpr UINT kInactivateItemText = 1479;
inline constexpr UINT kDetailsItemText = 1480;
inline constexpr UINT kCancelAllItemText = 1482;
inline constexpr UINT kBuyText = 1483;
inline constexpr UINT kBuyAndSellAfterBuyText = 1484;
inline constexpr UINT kReleaseAllItemText = 1485;
inline constexpr UINT kInactivateAllItemText = 1486;
inline constexpr UINT kSellText = 1487;
inline constexpr UINT kBuyAndSellAfterSellText = 1488;
inline constexpr UINT kAbortAmendItemText = 1505;
inline constexpr UINT kHeadingsText = 11579;
inline constexpr UINT kExportItemText = 11584;

// Text `id` in the user's language.
inline CString Text(UINT id) { return LoadAccountString(id); }

}  // namespace account::unfilled

#endif  // TORVI_ACCOUNT_SRC_UNFILLED_UNFILLED_TEXTS_H_
