/*
 * Sends the split requests to the server and brings replies and pushes back to a pane through
 * handlers. Waiting rows and pushed rows take the same path: records become rows, symbol details
 * are looked up to correct the price decimals, and then the handler gets the finished rows.
 * Decisions report back only when refused, and history replies are numbered so that an outdated
 * one is dropped. The handlers must be set before the matching request, because a result without a
 * handler is discarded.
 */
#include "child_order/split_order_approval_request.h"

#include <cstring>
#include <utility>
#include <vector>

#include <boost/bind/bind.hpp>
#include <boost/make_shared.hpp>

#include "base/logging.h"
#include "common_api/comm_data.h"
#include "common_api/symbol_detail_countdown.h"
#include "common_api/symbol_detail_database.h"
#include "common_api/symbol_detail_life.h"
#include "split/split_field_texts.h"
#include "torviapi/api_exception.h"
#include "torviapi/api_handles.h"
#include "torviapi/api_handles_built.h"
#include "torviapi/broadcast_manage.h"
#include "torviapi/context_api_delegate.h"
#include "torviapi/exchange_symbol_details_list_rsp.h"
#include "torviapi/requests/order_list_requests.h"
#include "torviapi/trade_push_records.h"

using boost::placeholders::_1;
using boost::placeholders::_2;

namespace {

using Item = boost::shared_ptr<CSplitOrderApprovalItem>;

// Passes the result of a copy through and logs a failure. A cut-off order number could name
// another order, so callers stop rather than send a shortened value.
bool FitsOrLog(bool fits, const char* what, const std::string& text) {
  if (!fits) LOG(WARNING) << "split approval not sent: the " << what << " \"" << text << "\" is too long";
  return fits;
}

// Reads at most width characters, so a field filled to its last byte without a terminator doesn't
// run into the next one.
std::string FieldString(const char* field, std::size_t width) { return std::string(field, strnlen(field, width)); }

}  // namespace

CSplitOrderApprovalRequest::CSplitOrderApprovalRequest()
    : m_Sender([](const Handle& handle) { handle->Request(); }), m_pLife(boost::make_shared<CSymbolDetailLife>()) {}

// The life is ended first, so that look-ups still under way, which share it, can tell that this
// object is gone. The closures capture this as a bare pointer and rely on that.
CSplitOrderApprovalRequest::~CSplitOrderApprovalRequest() {
  m_pLife->End();
  CCommData::GetInstance()->RemoveGetSymbolDetailFinal(this);
  m_ListHandler.clear();
  m_PushHandler.clear();
  m_HandleErrorHandler.clear();
  m_HistoryHandler.clear();
}

// The single way out for all three kinds of request, so replacing m_Sender redirects them
// together. An empty sender drops the handle.
void CSplitOrderApprovalRequest::Send(const Handle& handle) {
  if (m_Sender) m_Sender(handle);
}

void CSplitOrderApprovalRequest::RequestWaitingList() {
  auto handle = CAPI_ae_orderfill_split_list::CreateInstance();
  handle->m_pVistor = this;
  handle->m_fnCallback = boost::bind(&CSplitOrderApprovalRequest::OnWaitingListReply, this, _1, _2);
  handle->SetSplitStatusType(CSplitOrderApprovalItem::kWaiting);
  Send(handle);
}

// On an error or a reply of another type the list handler isn't called, so the pane keeps the rows
// it has.
void CSplitOrderApprovalRequest::OnWaitingListReply(const Handle& handle, Closure* closure) {
  if (!handle || handle->m_pRspError != nullptr) return;
  const auto* reply = dynamic_cast<const tagAE_ORDERFILL_SPLIT_LIST_RSP*>(handle->m_pAPIStruct);
  if (reply == nullptr) return;
  auto list = boost::make_shared<CSplitOrderApproval>();
  list->AppendPendingRows(*reply);
  const Closure deliver = [this, list] {
    if (m_ListHandler) m_ListHandler(list);
  };
  // An empty list has no symbols to wait for but must still be delivered, or decided rows would
  // stay on view. It goes out through the reply's closure; with rows, the countdown takes over
  // delivery.
  if (list->empty()) {
    if (closure != nullptr) *closure = deliver;
    return;
  }
  LoadSymbolDetails(list, deliver);
}

// Starts one look-up for a row with a symbol and hands the delivery to the countdown. Of three
// rows, one without a symbol, two are looked up and all three are delivered. The look-up callbacks
// hold their rows by shared pointer, so the rows outlive this call.
void CSplitOrderApprovalRequest::LoadSymbolDetails(boost::shared_ptr<CSplitOrderApproval> rows, Closure final) {
  std::vector<CSymbolDetailCountdown::LookUp> look_ups;
  look_ups.reserve(static_cast<std::size_t>(rows->CountWithSymbol()));
  for (const Item& row : *rows) {
    std::string symbol = split_fields::Narrow(row->m_strSymbol);
    if (symbol.empty()) continue;
    // A detail that does not come leaves the row with the decimals the database gave it.
    look_ups.push_back({std::move(symbol), [row](const CSymbolDetailCountdown::Detail& detail) {
                          row->FormatPrice(detail.DecInPremium);
                        }});
  }
  CSymbolDetailCountdown::Start(this, look_ups, std::move(final), m_pLife, kSymbolDetailDeadline);
}

void CSplitOrderApprovalRequest::RegisterSplitPush() {
  ContextAPIDelegate::s_ptr->GetBroadcastManageInstance()->RegCreditOrderPush(
      this, boost::bind(&CSplitOrderApprovalRequest::OnSplitOrderPush, this, _1, _2));
}

// Records of another type, or with a FillType other than 5, are ignored. The rest become a list of
// one row, so that a pushed price gets its decimals the same way as a listed one before the pane
// sees it.
void CSplitOrderApprovalRequest::OnSplitOrderPush(const boost::shared_ptr<BasePushRespond>& push, Closure*) {
  const auto* record = dynamic_cast<const tagCREDIT_ORDER_PUSH_RSP*>(push.get());
  if (record == nullptr || record->FillType != 5) return;
  auto row = boost::make_shared<CSplitOrderApprovalItem>();
  row->SetFromCreditOrderPush(*record);
  auto rows = boost::make_shared<CSplitOrderApproval>();
  rows->push_back(row);
  LoadSymbolDetails(rows, [this, row] {
    if (m_PushHandler) m_PushHandler(row);
  });
}

// Fills the record with the order, its exchange, the logged-in user, the sequence number and the
// decision. The row itself is const here; marking it as sending is the pane's part.
void CSplitOrderApprovalRequest::RequestHandle(boost::shared_ptr<const CSplitOrderApprovalItem> row, bool approve) {
  if (!row) return;
  auto handle = CAPI_split_order_requesthandle::CreateInstance();
  tagSPLIT_ORDER_REQUESTHANDLE& record = handle->GetData();
  const std::string order = split_fields::Narrow(row->m_strFromOrderNo);
  const std::string exchange = CSymbolDetailDataBase::GetInstance()->GetExchange(row->m_strSymbol);
  const logon_rsp& logon = CCommData::GetInstance()->GetUserLogin();
  const std::string user = FieldString(logon.AccountID, sizeof(logon.AccountID));
  // The checks stop at the first field that doesn't fit, so one failure gives one log line and no
  // handle is sent.
  if (!FitsOrLog(split_fields::CopyWhole(record.OrderNo, order), "order number", order) ||
      !FitsOrLog(split_fields::CopyWhole(record.Exchange, exchange), "exchange", exchange) ||
      !FitsOrLog(split_fields::CopyWhole(record.RequestBy, user), "user", user)) {
    return;
  }
  record.SplitSeqNo = row->m_nSplitSeqNo;
  record.SplitStatus = approve ? CSplitOrderApprovalItem::kApproved : CSplitOrderApprovalItem::kRejected;
  handle->m_pVistor = this;
  // The row is bound into the callback because a refusal must lead back to the request it was
  // about.
  handle->m_fnCallback = boost::bind(&CSplitOrderApprovalRequest::OnHandleReply, this, row, _1, _2);
  Send(handle);
}

// Acts only on a refusal; an accepted decision needs nothing here because its new status comes as
// a push.
void CSplitOrderApprovalRequest::OnHandleReply(boost::shared_ptr<const CSplitOrderApprovalItem> row,
                                               const Handle& handle, Closure* closure) {
  if (!handle || handle->m_pRspError == nullptr) return;
  if (closure != nullptr) {
    *closure = [this, row] {
      if (m_HandleErrorHandler) m_HandleErrorHandler(row);
    };
  }
  // Nothing after the throw runs, so the closure that gives the row back has to be filled before
  // it. The exception is thrown as a pointer, in the MFC manner, and must be caught as one.
  throw new CAPIException(handle->m_pRspError->ErrNo);
}

// Returns false, without sending, when the requester is too long, so that the pane can tell the
// user. The comparison is >= because the field needs one byte for the terminator.
bool CSplitOrderApprovalRequest::RequestHistory(const std::string& requestBy, const COleDateTime& from,
                                                const COleDateTime& to) {
  if (requestBy.size() >= sizeof(tagSPLIT_ORDER_HISTORY_LIST::RequestBy)) {
    LOG(WARNING) << "split history not asked for: the requester \"" << requestBy << "\" is too long";
    return false;
  }
  // Counted after the length check, so a request that isn't sent doesn't make the answer to the
  // previous one outdated.
  const int number = ++m_nHistoryRequest;
  auto handle = CAPI_split_order_history_list::CreateInstance();
  handle->m_pVistor = this;
  handle->m_fnCallback = boost::bind(&CSplitOrderApprovalRequest::OnHistoryReply, this, _1, number, _2);
  handle->SetRequestBy(requestBy);
  // Only the days are sent; any time of day in the two values is lost here.
  handle->SetDateTimeRange(split_fields::Narrow(from.Format(u"%Y-%m-%d")),
                           split_fields::Narrow(to.Format(u"%Y-%m-%d")));
  Send(handle);
  return true;
}

void CSplitOrderApprovalRequest::OnHistoryReply(const Handle& handle, int number, Closure* closure) {
  if (!handle || handle->m_pRspError != nullptr) return;
  const auto* reply = dynamic_cast<const tagSPLIT_ORDER_HISTORY_LIST_RSP*>(handle->m_pAPIStruct);
  if (reply == nullptr) return;
  auto list = boost::make_shared<CSplitOrderContain>();
  list->AddHistoryRecords(*reply);
  if (m_HistoryHandler && closure != nullptr) {
    // The number is read where it is written, on the UI thread.
    *closure = [this, list, number] {
      // If request 2 is sent before the answer to request 1 is shown, the first answer carries 1
      // against a counter of 2 and is dropped. The handler is tested again because it may be
      // cleared between the reply and this call.
      if (number == m_nHistoryRequest && m_HistoryHandler) m_HistoryHandler(list);
    };
  }
}
