// What the two sources of the new cash voucher pane share: its colours and its actions.

#ifndef TORVI_ACCOUNT_SRC_FUND_TRANSFER_CASH_VOUCHER_DLG_PARTS_H_
#define TORVI_ACCOUNT_SRC_FUND_TRANSFER_CASH_VOUCHER_DLG_PARTS_H_

#include "win32/gdi.h"

namespace cash_voucher_dlg {

inline constexpr COLORREF kDepositValue = RGB(156, 183, 254);
inline constexpr COLORREF kDepositLabel = RGB(218, 225, 252);
inline constexpr COLORREF kWithdrawalLabel = RGB(233, 189, 180);
inline constexpr COLORREF kWithdrawalValue = RGB(233, 132, 134);

// The action list's entries; a transfer is handled but never offered.
enum Action { kDepositAction = 0, kWithdrawalAction = 1, kTransferAction = 2 };

}  // namespace cash_voucher_dlg

#endif  // TORVI_ACCOUNT_SRC_FUND_TRANSFER_CASH_VOUCHER_DLG_PARTS_H_
