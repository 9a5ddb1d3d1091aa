#include "torviapi/context/cash_voucher_order.h"

#include <cstring>

#include "torviapi/packed_fields.h"
#include "torviapi/trade_push_records.h"

void CashVoucherOrder::SetFromPush(const ClientVoucherPushRsp& push) {
  broadcast_symbol_ = TextOf(push.BroadcastSymbol);
  account_type_ = TextOf(push.AccountType);
  currency_ = TextOf(push.Currency);
  voucher_type_ = push.VoucherType;
  voucher_status_ = push.VoucherStatus;
  // A fund transfer in (11) is a deposit like type 1: the rows add it to the unpresented
  // deposit, so its amount must be kept there.
  if (IsDepositType(voucher_type_))
    deposit_amount_ = push.Amount;
  else
    withdrawal_amount_ = push.Amount;
}
