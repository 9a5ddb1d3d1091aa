/*
 * Keeps the cash vouchers and hands out pointers and references into its own list, so callers
 * change the stored voucher itself.
 */
#include "testbroker/cash_voucher_book.h"

#include "testbroker/broker_clock.h"

namespace testbroker {

SeedCashVoucher* CashVoucherBook::Find(const std::string& voucher_no) {
  for (SeedCashVoucher& voucher : vouchers_) {
    if (voucher.voucher_no == voucher_no) return &voucher;
  }
  return nullptr;
}

SeedCashVoucher& CashVoucherBook::Create(const std::string& account, const std::string& account_type, int voucher_type,
                                         double amount, const std::string& input_user) {
  SeedCashVoucher voucher;
  // With next_no_ at 7 this gives CV7 and leaves 8.
  voucher.voucher_no = "CV" + std::to_string(next_no_++);
  voucher.account = account;
  voucher.account_type = account_type;
  // Only a default: CreateRequestedVoucher replaces it when the request names a Currency.
  voucher.currency = account_type == "GFIO" ? "USD" : "HKD";
  voucher.voucher_type = voucher_type;
  voucher.amount = amount;
  // Pending, the one status that can still be approved, rejected or withdrawn.
  voucher.status = 1;
  voucher.input_user = input_user;
  voucher.input_time = TimeStampText();
  voucher.voucher_date = voucher.input_time;
  voucher.source = 1;
  vouchers_.push_back(voucher);
  return vouchers_.back();
}

}  // namespace testbroker
