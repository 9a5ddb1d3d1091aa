// The text of an amount in the balance rows: two decimals, thousands grouped, zero shown.
#ifndef COMMON_API_BALANCES_BALANCE_AMOUNT_TEXT_H_
#define COMMON_API_BALANCES_BALANCE_AMOUNT_TEXT_H_

#include "mfc/c_string.h"
#include "torviapi/format_amount_text.h"

inline CStringW BalanceAmountText(double value) { return FormatAmountText(value, 2, true, true); }

#endif  // COMMON_API_BALANCES_BALANCE_AMOUNT_TEXT_H_
