// CCashVoucherGridMode: the grid mode of the cash voucher lists, the voucher lists' mode
// (account/voucher_grid_mode.h) over cash vouchers.

#ifndef TORVI_ACCOUNT_INCLUDE_ACCOUNT_CASH_VOUCHER_CASH_VOUCHER_GRID_MODE_H_
#define TORVI_ACCOUNT_INCLUDE_ACCOUNT_CASH_VOUCHER_CASH_VOUCHER_GRID_MODE_H_

#include "account/cash_voucher/cash_voucher_item.h"
#include "account/voucher_grid_mode.h"

class CCashVoucherGridMode : public CVoucherGridMode<CCashVoucherContain> {
 public:
  explicit CCashVoucherGridMode(CGridTaskProcessStrategy* strategy) : CVoucherGridMode<CCashVoucherContain>(strategy) {}
};

#endif  // TORVI_ACCOUNT_INCLUDE_ACCOUNT_CASH_VOUCHER_CASH_VOUCHER_GRID_MODE_H_
