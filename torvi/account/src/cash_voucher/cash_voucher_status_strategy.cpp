#include "account/cash_voucher/cash_voucher_status_strategy.h"

COLORREF CashVoucherStatusColour(int status) {
  switch (status) {
    case 1:
      return RGB(0, 0, 0);
    case 2:
    case 12:
      return RGB(0, 0, 255);
    case 3:
      return RGB(123, 123, 192);
    default:
      // Status 4 too: a cancelled voucher must not take the colour of the cell drawn
      // before it.
      return kCashVoucherDefaultColour;
  }
}
