// The broker's cash vouchers: the seed's, and those a control command creates, with the AE's
// decisions and export marks applied; and the switch that fails the next decision.
// Single-threaded: the broker's thread.

#ifndef TOOLS_TESTBROKER_INCLUDE_TESTBROKER_CASH_VOUCHER_BOOK_H_
#define TOOLS_TESTBROKER_INCLUDE_TESTBROKER_CASH_VOUCHER_BOOK_H_

#include <string>
#include <vector>

#include "testbroker/seed_data.h"

namespace testbroker {

class CashVoucherBook {
 public:
  explicit CashVoucherBook(const std::vector<SeedCashVoucher>& seed) : vouchers_(seed) {}

  std::vector<SeedCashVoucher>& vouchers() { return vouchers_; }
  // Null for an unknown number.
  SeedCashVoucher* Find(const std::string& voucher_no);
  // A new pending voucher, numbered CV1001 on, entered now by `input_user`.
  SeedCashVoucher& Create(const std::string& account, const std::string& account_type, int voucher_type, double amount,
                          const std::string& input_user);

  // The error number the next decision is refused with; 0 for none. Taken by that decision.
  int fail_next_decision = 0;
  // Whether decisions are answered without the voucher number (the
  // voucher-handle-without-number switch); the voucher changes all the same.
  bool answer_without_voucher_no = false;

 private:
  std::vector<SeedCashVoucher> vouchers_;
  int next_no_ = 1001;
};

}  // namespace testbroker

#endif  // TOOLS_TESTBROKER_INCLUDE_TESTBROKER_CASH_VOUCHER_BOOK_H_
