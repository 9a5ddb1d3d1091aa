// The text numbers of the instrument voucher panes; the status, caption and confirmation
// texts are the cash vouchers' (cash_voucher/cash_voucher_texts.h).

#ifndef TORVI_ACCOUNT_SRC_INSTRUMENT_VOUCHER_INSTRUMENT_VOUCHER_TEXTS_H_
#define TORVI_ACCOUNT_SRC_INSTRUMENT_VOUCHER_INSTRUMENT_VOUCHER_TEXTS_H_

#include "win32/types.h"

namespace account {

inline constexpr UINT kInstrumentApprovalHeadingsText = 1628;
inline constexpr UINT kInstrumentHistoryHeadingsText = 1629;
inline constexpr UINT kInstrumentApprovalTitleText = 1630;
inline constexpr UINT kInstrumentHistoryTitleText = 1631;
// A voucher whose number or account is longer than the decision's field.
inline constexpr UINT kInstrumentVoucherTooLongText = 1633;
// A share box that is empty, 0 or beyond the int range; the creation pane's title.
inline constexpr UINT kInstrumentVoucherShareText = 1637;
inline constexpr UINT kInstrumentVoucherPaneTitleText = 1644;

}  // namespace account

#endif  // TORVI_ACCOUNT_SRC_INSTRUMENT_VOUCHER_INSTRUMENT_VOUCHER_TEXTS_H_
