/*
 * Asks for an account's covered call list, sends create, amend and cancel requests, and passes the
 * outcome to two callbacks set by the view. A query also registers for pushes, and both replies
 * and pushes end in UpdateCoverCallList, which replaces the whole list. Reply handlers change
 * nothing themselves: they check the answer and put the next step into the closure they are given.
 * The account stored by the last query decides which answers count and which account the cover
 * requests name, so a query has to come first.
 */
#include "account/positions/cover_call_model.h"

#include <cstring>

#include <boost/bind/bind.hpp>
#include <boost/make_shared.hpp>

#include "account/account_number_texts.h"
#include "account_record_text.h"
#include "account_reply_helpers.h"
#include "base/logging.h"
#include "common_api/comm_data.h"
#include "mfc/string_conversion.h"
#include "torviapi/api_handles.h"
#include "torviapi/api_handles_built.h"
#include "torviapi/broadcast_manage.h"
#include "torviapi/context_api_delegate.h"
#include "torviapi/replies/covered_call_transfer_replies.h"
#include "torviapi/requests/client_position_requests.h"
#include "torviapi/trade_push_records.h"

using boost::placeholders::_1;
using boost::placeholders::_2;

namespace {

// Request records hold narrow text, so grid texts are converted to the system's ANSI code page.
std::string Narrow(const CString& text) { return std::string(static_cast<LPSTR>(CW2A(text.GetString(), CP_ACP))); }

// A record field that is filled to its last byte has no terminator. The length limit keeps the
// read inside the field: 8 characters in an 8 byte field give exactly those 8.
std::string FieldOf(const char* field, std::size_t size) { return std::string(field, strnlen(field, size)); }

// The signed-on user, who asks.
std::string RequestBy() {
  const logon_rsp& logon = CCommData::GetInstance()->GetUserLogin();
  return FieldOf(logon.AccountID, sizeof(logon.AccountID));
}

template <class Items>
boost::shared_ptr<CCoverCallModel::Rows> RowsOf(const Items* items, int count) {
  // Null items or a count of 0 or less give an empty list, never a null pointer. The values are
  // copied into rows, so the list does not depend on the reply afterwards.
  auto rows = boost::make_shared<CCoverCallModel::Rows>();
  for (int i = 0; items != nullptr && i < count; ++i) {
    auto row = boost::make_shared<CoverCallListData>();
    row->SetFromRecord(items[i]);
    rows->push_back(row);
  }
  return rows;
}

}  // namespace

void CoverCallListData::SetFromItem(const Item& item) {
  m_strOrderNo = account::WideOf(FieldOf(item.order_no, item.order_no_size));
  m_strTradeNo = account::WideOf(FieldOf(item.trade_no, item.trade_no_size));
  m_strSymbol = account::WideOf(FieldOf(item.symbol, item.symbol_size));
  m_nQty = item.qty;
  m_nCoverQty = item.cover_qty;
  // Never negative: 10 with 4 covered leaves 6, and 10 with 12 covered leaves 0.
  const int uncovered = item.cover_qty < item.qty ? item.qty - item.cover_qty : 0;
  m_strUncoveredQty = FormatQtyString(uncovered, true).c_str();
  m_strQty = FormatQtyString(item.qty, true).c_str();
  m_strCoverQty = FormatQtyString(item.cover_qty, true).c_str();
}

CCoverCallModel::CCoverCallModel() : m_pRows(boost::make_shared<Rows>()) {}

CCoverCallModel::~CCoverCallModel() = default;

bool CCoverCallModel::ReqCoverCallQueryValue(std::string account) {
  // Stored before the checks, because the push and reply handlers compare against it. A refused
  // account therefore still replaces the former one.
  m_strAccount = std::move(account);
  auto handle = CAPI_client_covercall_queryvalue_field::CreateInstance();
  // An empty account, or one too long for its field, is refused before anything is registered or
  // sent.
  if (!account::FitText(handle->GetData().AccountID, m_strAccount) || m_strAccount.empty()) return false;
  // Registration comes before the request, so changes made while the query is under way can
  // already arrive as pushes. Without a delegate the query is still sent, only without pushes.
  if (ContextAPIDelegate* delegate = ContextAPIDelegate::s_ptr) {
    delegate->GetBroadcastManageInstance()->RegCoverCallPush(
        m_strAccount, this, boost::bind(&CCoverCallModel::OnRtn_CoverCallPush, this, _1, _2));
  }
  handle->m_pVistor = this;
  handle->m_fnCallback = boost::bind(&CCoverCallModel::API_client_covercall_queryvalue_RSP, this, _1, _2);
  handle->Request();
  // True means that the request was handed over, not that it succeeded.
  return true;
}

namespace {

// The keys of a cover request; false when one does not fit its field.
template <class Record>
bool FillCoverKeys(Record& record, const std::string& account, const CString& trade_no, const CString& order_no,
                   const CString& symbol) {
  // The first key that does not fit stops the request, since a shortened key could name another
  // order.
  if (!account::FitText(record.AccountID, account) || !account::FitText(record.OrderNo, Narrow(order_no)) ||
      !account::FitText(record.TradeNo, Narrow(trade_no)) || !account::FitText(record.Symbol, Narrow(symbol)) ||
      !account::FitText(record.RequestBy, RequestBy())) {
    return false;
  }
  record.From = 1;
  return true;
}

}  // namespace

template <class Handle, class Answer>
bool CCoverCallModel::SendCover(boost::shared_ptr<Handle> handle, Answer answer, const CString& order_no,
                                int quantity) {
  handle->m_pVistor = this;
  // Order number and quantity are bound as copies and come back with the answer, so ReportResult
  // gives the values of this request even if others were sent in between. The plain pointer to
  // this model does not keep it alive.
  handle->m_fnCallback = boost::bind(answer, this, _1, _2, order_no, quantity);
  handle->Request();
  return true;
}

bool CCoverCallModel::ReqCoverCallCreate(const CString& trade_no, const CString& order_no, const CString& symbol,
                                         int quantity) {
  auto handle = CAPI_client_covercall_requestcreate_field::CreateInstance();
  // False here means that nothing was sent; the result callback will not be called.
  if (!FillCoverKeys(handle->GetData(), m_strAccount, trade_no, order_no, symbol)) return false;
  handle->GetData().CoverQty = quantity;
  return SendCover(handle, &CCoverCallModel::API_client_covercall_requestcreate_RSP, order_no, quantity);
}

bool CCoverCallModel::ReqCoverCallAmend(const CString& trade_no, const CString& order_no, const CString& symbol,
                                        int quantity) {
  auto handle = CAPI_client_covercall_request_amend_field::CreateInstance();
  if (!FillCoverKeys(handle->GetData(), m_strAccount, trade_no, order_no, symbol)) return false;
  handle->GetData().CoverQty = quantity;
  return SendCover(handle, &CCoverCallModel::API_client_covercall_request_amend_RSP, order_no, quantity);
}

// A cancel sends no quantity; its success still reports the one given.
bool CCoverCallModel::ReqCoverCallCancel(const CString& trade_no, const CString& order_no, const CString& symbol,
                                         int quantity) {
  auto handle = CAPI_client_covercall_requestcancel_field::CreateInstance();
  if (!FillCoverKeys(handle->GetData(), m_strAccount, trade_no, order_no, symbol)) return false;
  return SendCover(handle, &CCoverCallModel::API_client_covercall_requestcancel_RSP, order_no, quantity);
}

// Empties the list in place. The same list was given to the list callback, so a view that still
// holds it sees it empty as well.
void CCoverCallModel::ClearData() { m_pRows->clear(); }

void CCoverCallModel::API_client_covercall_queryvalue_RSP(const boost::shared_ptr<CAPITrait>& handle,
                                                          boost::function<void()>* closure) {
  if (!handle || closure == nullptr || !account::IsHandle<CAPI_client_covercall_queryvalue_field>(handle)) return;
  // An error answer to the query changes nothing and shows nothing.
  if (handle->m_pRspError != nullptr) return;
  const auto* reply = account::ReplyOf<tagCLIENT_COVERCALL_QUERYVALUE_RSP>(handle);
  // When the model has moved on from account A to B, a late answer for A is dropped here and
  // cannot overwrite the list of B.
  if (reply == nullptr || FieldOf(reply->AccountID, sizeof(reply->AccountID)) != m_strAccount) return;
  *closure = boost::bind(&CCoverCallModel::UpdateCoverCallList, this, RowsOf(reply->Items, reply->ItemCount),
                         reply->ItemCount);
}

void CCoverCallModel::OnRtn_CoverCallPush(const boost::shared_ptr<BasePushRespond>& push,
                                          boost::function<void()>* closure) {
  // The cast gives null for a missing push and for one of another type; both are ignored.
  const auto* record = dynamic_cast<const client_covercall_push_rsp*>(push.get());
  if (record == nullptr || closure == nullptr) return;
  // Registrations for earlier accounts are not taken back in this class, so pushes for them are
  // filtered out here.
  if (FieldOf(record->AccountID, sizeof(record->AccountID)) != m_strAccount) return;
  *closure = boost::bind(&CCoverCallModel::UpdateCoverCallList, this, RowsOf(record->Summaries, record->SummaryCount),
                         record->SummaryCount);
}

template <class Handle>
void CCoverCallModel::OnCoverAnswer(const boost::shared_ptr<CAPITrait>& handle, boost::function<void()>* closure,
                                    const CString& order_no, int quantity) {
  // Handle is the request type the answer must belong to; an answer of another type is ignored.
  if (!handle || !account::IsHandle<Handle>(handle)) return;
  // Checked before the reply structure, so that an error is raised even when it came without data.
  // The result callback is then not reached, unlike a query error, which is passed over silently.
  account::ThrowIfError(handle);
  if (handle->m_pAPIStruct == nullptr || closure == nullptr) return;
  *closure = boost::bind(&CCoverCallModel::ReportResult, this, order_no, quantity);
}

void CCoverCallModel::API_client_covercall_request_amend_RSP(const boost::shared_ptr<CAPITrait>& handle,
                                                             boost::function<void()>* closure, const CString& order_no,
                                                             int quantity) {
  OnCoverAnswer<CAPI_client_covercall_request_amend_field>(handle, closure, order_no, quantity);
}

void CCoverCallModel::API_client_covercall_requestcancel_RSP(const boost::shared_ptr<CAPITrait>& handle,
                                                             boost::function<void()>* closure, const CString& order_no,
                                                             int quantity) {
  OnCoverAnswer<CAPI_client_covercall_requestcancel_field>(handle, closure, order_no, quantity);
}

void CCoverCallModel::API_client_covercall_requestcreate_RSP(const boost::shared_ptr<CAPITrait>& handle,
                                                             boost::function<void()>* closure, const CString& order_no,
                                                             int quantity) {
  OnCoverAnswer<CAPI_client_covercall_requestcreate_field>(handle, closure, order_no, quantity);
}

void CCoverCallModel::UpdateCoverCallList(boost::shared_ptr<Rows> rows, int count) {
  // A null list becomes an empty one, as in the constructor, so m_pRows can be used without a
  // check.
  m_pRows = rows ? rows : boost::make_shared<Rows>();
  DCHECK(!m_fnListUpdate.empty()) << "the cover call view sets the list callback before it asks";
  // The new list is already stored at this point, so without a callback the data is kept and only
  // the notice is left out.
  if (m_fnListUpdate.empty()) return;
  m_fnListUpdate(m_pRows, count);
}

void CCoverCallModel::ReportResult(const CString& order_no, int quantity) {
  DCHECK(!m_fnRequestResult.empty()) << "the cover call view sets the result callback before it asks";
  if (m_fnRequestResult.empty()) return;
  // Called only for answers that passed OnCoverAnswer. The quantity is the one requested, not one
  // read from the reply.
  m_fnRequestResult(order_no, quantity);
}
