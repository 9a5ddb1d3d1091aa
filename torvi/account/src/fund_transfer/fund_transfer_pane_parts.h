// What the two sources of the fund transfer pane share: its colours and its directions.

#ifndef TORVI_ACCOUNT_SRC_FUND_TRANSFER_FUND_TRANSFER_PANE_PARTS_H_
#define TORVI_ACCOUNT_SRC_FUND_TRANSFER_FUND_TRANSFER_PANE_PARTS_H_

#include "win32/gdi.h"

namespace fund_transfer_pane {

inline constexpr COLORREF kValueColour = RGB(156, 183, 254);
inline constexpr COLORREF kLabelColour = RGB(218, 225, 252);

// The direction list's entries.
enum Direction { kNoDirection = 0, kDepositDirection = 1, kWithdrawalDirection = 2 };

}  // namespace fund_transfer_pane

#endif  // TORVI_ACCOUNT_SRC_FUND_TRANSFER_FUND_TRANSFER_PANE_PARTS_H_
