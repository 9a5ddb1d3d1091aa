// CashVoucherOrder: the working copy of one cash voucher push, as the cash balances apply
// it: the voucher's market and currency, its type and status, and its amount, kept as a
// deposit or as a withdrawal by the voucher type.
//
// A value class; made and read on the context thread.

#ifndef TORVIAPI_INCLUDE_TORVIAPI_CONTEXT_CASH_VOUCHER_ORDER_H_
#define TORVIAPI_INCLUDE_TORVIAPI_CONTEXT_CASH_VOUCHER_ORDER_H_

#include <string>

struct ClientVoucherPushRsp;

class CashVoucherOrder {
 public:
  // A deposit (type 1) or a fund transfer in (type 11); types 2 and 12 are withdrawals.
  static bool IsDepositType(int voucher_type) { return voucher_type == 1 || voucher_type == 11; }
  static bool IsWithdrawalType(int voucher_type) { return voucher_type == 2 || voucher_type == 12; }

  // Takes the texts, the type and the status, and the amount into the deposit amount for
  // a deposit type, else into the withdrawal amount; the other amount keeps its value.
  void SetFromPush(const ClientVoucherPushRsp& push);

  const std::string& broadcast_symbol() const { return broadcast_symbol_; }
  const std::string& account_type() const { return account_type_; }
  const std::string& currency() const { return currency_; }
  int voucher_type() const { return voucher_type_; }
  int voucher_status() const { return voucher_status_; }
  double withdrawal_amount() const { return withdrawal_amount_; }
  double deposit_amount() const { return deposit_amount_; }

 private:
  std::string broadcast_symbol_;
  std::string account_type_;
  std::string currency_;
  int voucher_type_ = 1;
  int voucher_status_ = 1;
  double withdrawal_amount_ = 0;
  double deposit_amount_ = 0;
};

#endif  // TORVIAPI_INCLUDE_TORVIAPI_CONTEXT_CASH_VOUCHER_ORDER_H_
