/*
 * Builds the cash row of one currency from three sources. The cash balance list sets the two
 * pending figures, an account balance sets the opening balance and today's movement, and voucher
 * pushes move the pending figures. The available amount is worked out only when an account balance
 * arrives.
 */
#include "torviapi/context/currency_cash_balance.h"

#include <cstring>

#include "base/logging.h"
#include "context/cash_markets.h"
#include "torviapi/context/cash_voucher_order.h"
#include "torviapi/context/currency_account_balance.h"
#include "torviapi/packed_fields.h"

namespace {

// A voucher of these statuses takes its amount back off the pending figure.
bool IsVoucherReversed(int status) { return status == 2 || status == 3 || status == 4 || status == 12; }

}  // namespace

std::string CurrencyCashBalance::MarketTypeToAccountType(korvane_common::MarketMarginAccountType type) {
  if (const cash_markets::Market* market = cash_markets::FindByType(type)) return market->text;
  LOG(ERROR) << "No cash market of market type " << type;
  return "FIO";
}

void CurrencyCashBalance::HandleClientCashBlanceList(const tagCLIENT_CASHBALANCE_LIST_RSP::_ItemDataStream* item) {
  account_type_ = TextOf(item->AccountType);
  currency_ = TextOf(item->Currency);
  unsettled_withdrawal_ = item->Unsettled;
  unpresented_deposit_ = item->Unpresented;
}

// An opening balance of 1000, 200 unsettled and 50 moved today leave 850 available. Currency and
// account type are filled in only if still empty, so values from a list or voucher stay.
void CurrencyCashBalance::HandleBaseAccountBalance(const boost::shared_ptr<const CurrencyAccountBalance>& balance) {
  prev_balance_ = balance->GetOpenBalance();
  today_io_ = balance->GetCashIO();
  // The unpresented deposit is not yet money to use.
  available_ = prev_balance_ - unsettled_withdrawal_ + today_io_;
  if (currency_.empty()) currency_ = balance->GetCurrency();
  if (account_type_.empty()) account_type_ = MarketTypeToAccountType(balance->GetMarketType());
}

void CurrencyCashBalance::HandleCashVoucherPush(const boost::shared_ptr<const CashVoucherOrder>& order) {
  account_type_ = order->account_type();
  currency_ = order->currency();
  const int status = order->voucher_status();
  // Status 1 adds the amount and a reversed status takes it off again: a deposit of 500 goes on at
  // 1 and comes off at 3. Other statuses leave the figures alone.
  const double sign = status == 1 ? 1.0 : IsVoucherReversed(status) ? -1.0 : 0.0;
  if (sign == 0.0) return;
  if (CashVoucherOrder::IsDepositType(order->voucher_type()))
    unpresented_deposit_ += sign * order->deposit_amount();
  else if (CashVoucherOrder::IsWithdrawalType(order->voucher_type()))
    unsettled_withdrawal_ += sign * order->withdrawal_amount();
}
