/*
 * Fetches voucher lists, receives pushed vouchers and sends decisions on them to the server. Each
 * request fills a zeroed record, checks that its texts fit, and creates an API handle whose
 * callback is a method of the same object. Those callbacks turn rows or push records into
 * InstrumentVoucher objects and leave a bound function in `closure`, which runs after they return
 * and calls m_fnList or m_fnVoucher. DeliverList does this for the three kinds of list reply.
 */
#include "account/instrument_voucher/instrument_voucher_modes.h"

#include <cstring>
#include <string_view>

#include <boost/bind/bind.hpp>
#include <boost/make_shared.hpp>

#include "account_record_text.h"
#include "account_reply_helpers.h"
#include "common_api/comm_data.h"
#include "common_api/module_exports.h"
#include "torviapi/api_handles.h"
#include "torviapi/api_handles_built.h"
#include "torviapi/broadcast_manage.h"
#include "torviapi/replies/account_info_replies.h"
#include "torviapi/trade_push_records.h"

using boost::placeholders::_1;
using boost::placeholders::_2;

namespace {

using Voucher = InstrumentVoucherApprovalMode::Voucher;

// Whether the text fits its field with the terminator: a key is never cut.
template <std::size_t N>
bool Fits(const char (&)[N], std::string_view text) {
  // N comes from the array's own type, so the check follows the record's declaration: a 10-byte
  // field takes 9 characters and refuses 10.
  return text.size() < N;
}

// The list of a reply's rows in its order, filled by `fill`.
template <class Reply, class Fill>
boost::shared_ptr<InstruemtVoucherContain> VouchersOf(const Reply& reply, Fill fill) {
  auto vouchers = boost::make_shared<InstruemtVoucherContain>();
  // The count is tested before the cast, since -1 as a size_t would ask for an enormous reserve. A
  // null or empty reply gives an empty list, not a null one.
  vouchers->reserve(reply.Items != nullptr && reply.TotalItem > 0 ? static_cast<std::size_t>(reply.TotalItem) : 0);
  for (int i = 0; reply.Items != nullptr && i < reply.TotalItem; ++i) {
    auto voucher = boost::make_shared<InstrumentVoucher>();
    fill(*voucher, reply.Items[i]);
    vouchers->push_back(voucher);
  }
  return vouchers;
}

// The reply's vouchers to `callback` on the UI thread; an error answer is reported and
// reaches no one.
template <class Reply, class Fill>
void DeliverList(const InstrumentVoucherApprovalMode::Handle& handle,
                 const InstrumentVoucherApprovalMode::ListCallback& callback,
                 InstrumentVoucherApprovalMode::Closure* closure, Fill fill) {
  if (!handle) return;
  account::ThrowIfError(handle);
  const auto* reply = account::ReplyOf<Reply>(handle);
  if (reply == nullptr) return;
  const auto vouchers = VouchersOf(*reply, fill);
  // The bind copies the callback as it stands now, together with the finished list, so the reply
  // is no longer needed when the closure runs.
  if (callback && closure != nullptr) *closure = boost::bind(callback, vouchers);
}

}  // namespace

InstrumentVoucherApprovalMode::~InstrumentVoucherApprovalMode() {
  m_fnList.clear();
  m_fnVoucher.clear();
}

// Asks for the list with no field set, then registers for pushes. The list comes through
// OnListRsp, later vouchers one at a time through OnVoucherPush.
void InstrumentVoucherApprovalMode::RequestList() {
  const instrumentvoucher_list_field record{};
  auto handle = CAPI_instrumentvoucher_list::CreateInstance(&record);
  handle->m_pVistor = this;
  handle->m_fnCallback = boost::bind(&InstrumentVoucherApprovalMode::OnListRsp, this, _1, _2);
  handle->Request();
  GetBroadcastManageInstance()->RegInstrumentVoucherPush(
      this, boost::bind(&InstrumentVoucherApprovalMode::OnVoucherPush, this, _1, _2));
}

void InstrumentVoucherApprovalMode::RequestClientList(const std::string& account, const std::string& date_from,
                                                      const std::string& date_to) {
  // An empty or overlong argument ends the call silently: nothing is sent and no push is
  // registered.
  if (account.empty() || date_from.empty() || date_to.empty()) return;
  client_instrumentvoucher_list_field record{};
  if (!Fits(record.AccountID, account) || !Fits(record.DateFrom, date_from) || !Fits(record.DateTo, date_to)) return;
  account::StoreText(record.AccountID, account);
  account::StoreText(record.DateFrom, date_from);
  account::StoreText(record.DateTo, date_to);
  auto handle = CAPI_client_instrumentvoucher_list::CreateInstance(&record);
  handle->m_pVistor = this;
  handle->m_fnCallback = boost::bind(&InstrumentVoucherApprovalMode::OnClientListRsp, this, _1, _2);
  handle->Request();
  // Pushes are registered per account and receiver, so the caller must pass this same account to
  // UnregisterClientPush later; nothing here does it when the account changes.
  RegisterClientPush(account);
}

void InstrumentVoucherApprovalMode::RegisterClientPush(const std::string& account) {
  GetBroadcastManageInstance()->RegClientInstrumentVoucherPush(
      account, this, boost::bind(&InstrumentVoucherApprovalMode::OnClientVoucherPush, this, _1, _2));
}

void InstrumentVoucherApprovalMode::UnregisterClientPush(const std::string& account) {
  GetBroadcastManageInstance()->UnRegClientInstrumentVoucherPush(account, this);
}

bool InstrumentVoucherApprovalMode::HandleVoucher(const Voucher& voucher, bool approve, Closure refused) {
  // Status 2 approves, the same value the entry form sends for an approved voucher, and 3 rejects;
  // CancelVoucher sends 4. `refused` runs only if the server answers with an error.
  return SendHandle(voucher, approve ? 2 : 3, refused);
}

bool InstrumentVoucherApprovalMode::CancelVoucher(const Voucher& voucher, Closure refused) {
  if (!voucher) return false;
  return SendHandle(voucher, 4, refused);
}

// False means that nothing was sent; true says only that the request went out. The voucher passed
// in is not changed, as the new status goes into the record alone.
bool InstrumentVoucherApprovalMode::SendHandle(const Voucher& voucher, int status, Closure refused) {
  if (!voucher) return false;
  client_instrumentvoucher_requesthandle_field record{};
  if (!Fits(record.AccountID, voucher->GetAccountID()) || !Fits(record.VoucherNo, voucher->GetVoucherNo())) {
    return false;
  }
  account::StoreText(record.AccountID, voucher->GetAccountID());
  account::StoreText(record.VoucherNo, voucher->GetVoucherNo());
  record.VoucherType = voucher->GetVoucherType();
  record.VoucherStatus = status;
  auto handle = CAPI_client_instrument_voucher_requesthandle::CreateInstance(&record);
  handle->m_pVistor = this;
  // `refused` is stored in the binding, between the two placeholders, to match the parameter order
  // of OnHandleRsp.
  handle->m_fnCallback = boost::bind(&InstrumentVoucherApprovalMode::OnHandleRsp, this, _1, refused, _2);
  handle->Request();
  return true;
}

void InstrumentVoucherApprovalMode::OnListRsp(const Handle& handle, Closure* closure) {
  DeliverList<instrumentvoucher_list_rsp>(
      handle, m_fnList, closure, [](InstrumentVoucher& voucher, const auto& row) { voucher.FillFromListItem(row); });
}

// Feeds the same m_fnList as OnListRsp, so the receiver cannot tell from the call which request a
// list answers.
void InstrumentVoucherApprovalMode::OnClientListRsp(const Handle& handle, Closure* closure) {
  DeliverList<client_instrumentvoucher_list_rsp>(
      handle, m_fnList, closure, [](InstrumentVoucher& voucher, const auto& row) { voucher.FillFromListItem(row); });
}

void InstrumentVoucherApprovalMode::OnVoucherPush(const PushRecord& push, Closure* /*closure*/) {
  // A null push or a record of another type gives null here and is ignored.
  const auto* record = dynamic_cast<const InstrumentVoucherPushFields*>(push.get());
  if (record == nullptr) return;
  auto voucher = boost::make_shared<InstrumentVoucher>();
  voucher->FillFromPush(*record);
  // The closure goes unused because the voucher is not handed on yet: the look-up of its account
  // name comes first, and OnAccountDetailsRsp delivers it.
  CompleteAccountName(voucher);
}

void InstrumentVoucherApprovalMode::CompleteAccountName(const Voucher& voucher) {
  auto handle = CAPI_account_details_list::CreateInstance();
  // An account too long for the look-up is asked for by nobody: it goes on without a name.
  if (Fits(handle->GetData().AccountID, voucher->GetAccountID())) {
    account::StoreText(handle->GetData().AccountID, voucher->GetAccountID());
  }
  handle->m_pVistor = this;
  // The binding shares ownership of the voucher, which keeps it alive until the look-up is
  // answered.
  handle->m_fnCallback = boost::bind(&InstrumentVoucherApprovalMode::OnAccountDetailsRsp, this, _1, voucher, _2);
  handle->Request();
}

void InstrumentVoucherApprovalMode::OnAccountDetailsRsp(const Handle& handle, Voucher voucher, Closure* closure) {
  if (!handle || !voucher) return;
  // The voucher reaches the pane whatever the look-up answers: a pending voucher must reach
  // the AE even when its name cannot be had.
  if (m_fnVoucher && closure != nullptr) *closure = boost::bind(m_fnVoucher, voucher);
  account::ThrowIfError(handle);
  const auto* reply = account::ReplyOf<tagASSOCIATED_ACCOUNT_LIST_RSP>(handle);
  // Only a single match gives a name; with 0 or 2 rows the voucher goes on as the push filled it.
  if (reply == nullptr || reply->Items == nullptr || reply->TotalItem != 1) return;
  // Not yet handed on: the closure runs after this function.
  voucher->SetAccountName(TextOf(reply->Items[0].AccountName));
}

// Unlike OnVoucherPush, this path makes no name look-up and delivers the voucher directly.
void InstrumentVoucherApprovalMode::OnClientVoucherPush(const PushRecord& push, Closure* closure) {
  const auto* record = dynamic_cast<const InstrumentVoucherPushFields*>(push.get());
  if (record == nullptr || closure == nullptr) return;
  auto voucher = boost::make_shared<InstrumentVoucher>();
  voucher->FillFromPush(*record);
  *closure = boost::bind(&InstrumentVoucherApprovalMode::PostVoucher, this, voucher);
}

void InstrumentVoucherApprovalMode::PostVoucher(Voucher voucher) {
  // The callback is read when the closure runs, not when the push arrived, so one cleared in
  // between is skipped.
  if (m_fnVoucher) m_fnVoucher(voucher);
}

void InstrumentVoucherApprovalMode::OnHandleRsp(const Handle& handle, Closure refused, Closure* closure) {
  // Success needs no action here; only a refusal goes further.
  if (!handle || handle->m_pRspError == nullptr) return;
  // Set before ThrowIfError, so an exception there does not lose the caller's notice.
  if (refused && closure != nullptr) *closure = refused;
  account::ThrowIfError(handle);
}

InstrumentVoucherHistoryMode::~InstrumentVoucherHistoryMode() { m_fnList.clear(); }

bool InstrumentVoucherHistoryMode::RequestHistory(const std::string& request_by, const std::string& date_from,
                                                  const std::string& date_to) {
  instrumentvoucher_history_list_field record{};
  // Only the length is checked: unlike in RequestClientList, empty texts are sent as they are.
  // False tells the caller that no request went out.
  if (!Fits(record.RequestBy, request_by) || !Fits(record.DateFrom, date_from) || !Fits(record.DateTo, date_to)) {
    return false;
  }
  account::StoreText(record.RequestBy, request_by);
  account::StoreText(record.DateFrom, date_from);
  account::StoreText(record.DateTo, date_to);
  auto handle = CAPI_instrumentvoucher_history_list::CreateInstance(&record);
  handle->m_pVistor = this;
  handle->m_fnCallback = boost::bind(&InstrumentVoucherHistoryMode::OnHistoryListRsp, this, _1, _2);
  handle->Request();
  return true;
}

void InstrumentVoucherHistoryMode::OnHistoryListRsp(const Handle& handle, Closure* closure) {
  // History rows have their own filler, but the list is delivered as the others are.
  DeliverList<instrumentvoucher_history_list_rsp>(
      handle, m_fnList, closure, [](InstrumentVoucher& voucher, const auto& row) { voucher.FillFromHistoryItem(row); });
}
