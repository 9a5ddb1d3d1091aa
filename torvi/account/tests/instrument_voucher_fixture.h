// What the instrument voucher tests share: vouchers as the list, history and push records
// carry them, the replies that hold them, and the cash voucher fixtures' host (a trade API
// that keeps its requests, recording broadcasts, a test frame and the GRID thread).

#ifndef TORVI_ACCOUNT_TESTS_INSTRUMENT_VOUCHER_FIXTURE_H_
#define TORVI_ACCOUNT_TESTS_INSTRUMENT_VOUCHER_FIXTURE_H_

#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "account/instrument_voucher/instrument_voucher.h"
#include "cash_voucher_fixture.h"
#include "torviapi/error_rsp.h"
#include "torviapi/trade_push_records.h"

namespace account_testing {

// A row of the AE's list: voucher `no` of `account` ("Alpha Ltd"), stock 00700, `share`
// of type `type` (1 deposit, 2 withdrawal), status `status`, entered by AE01 at
// 2024-03-01 09:30:05, decided at `approved_at` (digits, or empty).
InstrumentVoucher::ListItem InstrumentListRow(const char* no, const char* account, int type, int share, int status,
                                              const char* approved_at = "");
InstrumentVoucher::HistoryItem InstrumentHistoryRow(const char* no, int type, int qty, int status);
tag_instrumentvoucher_push_rsp InstrumentVoucherPush(const char* no, const char* account, int type, int share,
                                                     int status);

template <class Reply, class Item>
Reply* InstrumentReply(const std::vector<Item>& items) {
  auto* reply = new Reply;
  reply->TotalItem = static_cast<int>(items.size());
  reply->Items = new Item[items.size()];
  for (std::size_t i = 0; i < items.size(); ++i) reply->Items[i] = items[i];
  return reply;
}

// A handle of the instrument voucher requests (made from a record) holding `reply`, or the
// error `error_no`.
template <class Handle, class Record, class Reply>
boost::shared_ptr<Handle> InstrumentReplied(Reply* reply) {
  const Record record{};
  auto handle = Handle::CreateInstance(&record);
  handle->SetAPIStructPtr(reply);
  return handle;
}
template <class Handle, class Record>
boost::shared_ptr<Handle> InstrumentFailed(int error_no) {
  const Record record{};
  auto handle = Handle::CreateInstance(&record);
  auto* error = new error_rsp;
  error->ErrNo = error_no;
  handle->SetRspErrorPtr(error);
  return handle;
}

std::vector<std::string> InstrumentVoucherNumbers(const boost::shared_ptr<InstruemtVoucherContain>& vouchers);

}  // namespace account_testing

#endif  // TORVI_ACCOUNT_TESTS_INSTRUMENT_VOUCHER_FIXTURE_H_
