// The text of an amount in the balance rows: two decimals, thousands grouped, zero shown.

#ifndef TORVI_COMMON_API_SRC_BALANCES_BALANCE_AMOUNT_TEXT_H_
#define TORVI_COMMON_API_SRC_BALANCES_BALANCE_AMOUNT_TEXT_H_

#include "mfc/c_string.h"
#include "torviapi/format_amount_text.h"

inline CStringW BalanceAmountText(double value) { return FormatAmountText(value, 2, true, true); }

#endif  // TORVI_COMMON_API_SRC_BALANCES_BALANCE_AMOUNT_TEXT_H_
