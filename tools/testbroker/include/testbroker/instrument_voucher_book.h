// The broker's instrument vouchers: those the terminal raised (CLIENT_INSTRUMENTVOUCHER_
// REQUESTCREATE), with the AE's decisions and the client's cancels applied.
// Single-threaded: the broker's thread.

#ifndef TOOLS_TESTBROKER_INCLUDE_TESTBROKER_INSTRUMENT_VOUCHER_BOOK_H_
#define TOOLS_TESTBROKER_INCLUDE_TESTBROKER_INSTRUMENT_VOUCHER_BOOK_H_

#include <string>
#include <vector>

namespace testbroker {

struct InstrumentVoucherEntry {
  std::string voucher_no;
  std::string account;
  std::string symbol;
  int share = 0;
  // 1 deposit, 2 withdrawal (21 and 22 on the wire).
  int voucher_type = 1;
  // 1 pending, 2 approved, 3 rejected, 4 cancelled.
  int status = 1;
  int source = 0;
  std::string input_user;
  std::string input_time;  // YYYYMMDDhhmmss
  std::string approval_user;
  std::string approval_time;
  std::string remark;  // UTF-8
};

class InstrumentVoucherBook {
 public:
  std::vector<InstrumentVoucherEntry>& vouchers() { return vouchers_; }
  // Null for an unknown number.
  InstrumentVoucherEntry* Find(const std::string& voucher_no);
  // A new pending voucher, numbered IV1001 on, entered now.
  InstrumentVoucherEntry& Create(InstrumentVoucherEntry voucher);

 private:
  std::vector<InstrumentVoucherEntry> vouchers_;
  int next_no_ = 1001;
};

}  // namespace testbroker

#endif  // TOOLS_TESTBROKER_INCLUDE_TESTBROKER_INSTRUMENT_VOUCHER_BOOK_H_
