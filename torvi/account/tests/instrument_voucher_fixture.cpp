/*
 * Builds the records the instrument voucher tests feed in, with fixed users, stocks and times, so
 * that a test names just the values it is about. Texts and remarks go through two bounded copies
 * that leave a terminator. The last function works the other way, reading the voucher numbers out
 * of a container for comparison.
 */
#include "instrument_voucher_fixture.h"

#include <algorithm>
#include <cstring>

namespace account_testing {

namespace {

// The zero fill comes first and the copy stops at N - 1, so the last byte stays zero: a text of N
// or more characters is cut and still terminated.
template <std::size_t N>
void PutVoucherText(char (&field)[N], const char* text) {
  std::memset(field, 0, N);
  std::strncpy(field, text, N - 1);
}

// The field may sit off its type's alignment in a packed record: it is written as bytes.
void PutRemark(void* field, std::size_t size, const std::u16string& text) {
  // One char16_t is held back for the terminator: u"by phone" takes 16 bytes and needs 2 more of
  // zeros. The size must be at least 2, or the subtraction wraps.
  std::memset(field, 0, size);
  std::memcpy(field, text.data(), std::min(size - sizeof(char16_t), text.size() * sizeof(char16_t)));
}

}  // namespace

InstrumentVoucher::ListItem InstrumentListRow(const char* no, const char* account, int type, int share, int status,
                                              const char* approved_at) {
  InstrumentVoucher::ListItem row;
  PutVoucherText(row.VoucherNo, no);
  PutVoucherText(row.AccountID, account);
  PutVoucherText(row.AccountName, "Alpha Ltd");
  PutVoucherText(row.SymbolNo, "00700");
  row.VoucherType = type;
  row.Share = share;
  row.Amount = 12.5;
  row.VoucherStatus = status;
  PutVoucherText(row.InputUserID, "AE01");
  PutVoucherText(row.InputDateTime, "20240301093005");
  PutVoucherText(row.VoucherDate, "20240301");
  // The row has an approver just when it has a decision time. The pointer is read here, so an
  // undecided row passes an empty text, not null.
  PutVoucherText(row.ApprovalUserID, *approved_at != 0 ? "AE02" : "");
  PutVoucherText(row.ApprovalDateTime, approved_at);
  PutRemark(&row.Remark, sizeof(row.Remark), u"by phone");
  return row;
}

InstrumentVoucher::HistoryItem InstrumentHistoryRow(const char* no, int type, int qty, int status) {
  InstrumentVoucher::HistoryItem row;
  PutVoucherText(row.VoucherNo, no);
  PutVoucherText(row.AccountID, "A1");
  PutVoucherText(row.AccountName, "Alpha Ltd");
  PutVoucherText(row.SymbolNo, "00005");
  row.VoucherType = type;
  row.Qty = qty;
  row.Status = status;
  PutVoucherText(row.InputUserID, "AE01");
  PutVoucherText(row.InputDateTime, "20240302080000");
  PutVoucherText(row.ApprovalUserID, "AE01");
  PutVoucherText(row.ApprovalDateTime, "20240303101112");
  PutRemark(&row.Remark, sizeof(row.Remark), u"history");
  return row;
}

tag_instrumentvoucher_push_rsp InstrumentVoucherPush(const char* no, const char* account, int type, int share,
                                                     int status) {
  tag_instrumentvoucher_push_rsp push;
  PutVoucherText(push.VoucherNo, no);
  PutVoucherText(push.AccountID, account);
  PutVoucherText(push.SymbolNo, "00700");
  push.VoucherType = type;
  push.Share = share;
  push.VoucherStatus = status;
  PutVoucherText(push.RequestBy, "AE01");
  PutVoucherText(push.VoucherDate, "20240301093005");
  PutVoucherText(push.TimeStamp, "20240305101112");
  // Status 1 is pending, so such a push names no approver and no decision time.
  if (status != 1) {
    PutVoucherText(push.ApprovalUserID, "AE02");
    PutVoucherText(push.ApprovalDateTime, "20240305101112");
  }
  PutRemark(&push.Remark, sizeof(push.Remark), u"pushed");
  return push;
}

std::vector<std::string> InstrumentVoucherNumbers(const boost::shared_ptr<InstruemtVoucherContain>& vouchers) {
  std::vector<std::string> numbers;
  // A null container gives the same empty result as one without vouchers.
  if (!vouchers) return numbers;
  for (const auto& voucher : *vouchers) numbers.push_back(voucher->GetVoucherNo());
  return numbers;
}

}  // namespace account_testing
