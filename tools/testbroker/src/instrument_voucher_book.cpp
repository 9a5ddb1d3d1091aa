/*
 * Keeps the instrument vouchers and gives each new one its number, pending status and input time,
 * whatever the caller had put in those fields.
 */
#include "testbroker/instrument_voucher_book.h"

#include <utility>

#include "testbroker/broker_clock.h"

namespace testbroker {

// Points into the book itself, so a decision written through it changes the stored voucher.
InstrumentVoucherEntry* InstrumentVoucherBook::Find(const std::string& voucher_no) {
  for (InstrumentVoucherEntry& voucher : vouchers_) {
    if (voucher.voucher_no == voucher_no) return &voucher;
  }
  return nullptr;
}

InstrumentVoucherEntry& InstrumentVoucherBook::Create(InstrumentVoucherEntry voucher) {
  voucher.voucher_no = "IV" + std::to_string(next_no_++);
  voucher.status = 1;
  voucher.input_time = TimeStampText();
  voucher.approval_user.clear();
  voucher.approval_time.clear();
  vouchers_.push_back(std::move(voucher));
  return vouchers_.back();
}

}  // namespace testbroker
