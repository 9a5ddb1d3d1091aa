#include "credit_signoff/credit_signoff_mode.h"

#include <cstring>

#include <boost/bind/bind.hpp>
#include <boost/make_shared.hpp>

#include "base/logging.h"
#include "common_api/account_balance_data.h"
#include "common_api/comm_data.h"
#include "credit_fields.h"
#include "credit_signoff/credit_order_detail_item.h"
#include "credit_signoff/credit_order_item.h"
#include "torviapi/api_exception.h"
#include "torviapi/api_handles.h"
#include "torviapi/api_handles_built.h"
#include "torviapi/broadcast_manage.h"
#include "torviapi/context_api_delegate.h"
#include "torviapi/replies/account_info_replies.h"
#include "torviapi/replies/margin_query_replies.h"
#include "torviapi/replies/order_detail_split_replies.h"
#include "torviapi/replies/system_user_replies.h"
#include "torviapi/trade_push_records.h"

using boost::placeholders::_1;
using boost::placeholders::_2;
using credit_fields::CopyWhole;
using credit_fields::Narrow;

namespace {

// The push's fill type of a split request, which the split approval follows.
constexpr int kSplitFillType = 5;

template <class Record>
const Record* ReplyOf(const CCreditSignoffMode::Handle& handle) {
  return handle ? dynamic_cast<const Record*>(handle->m_pAPIStruct) : nullptr;
}

bool FitsOrLog(bool fits, const char* what, const std::string& text) {
  if (!fits) LOG(WARNING) << "credit decision not sent: the " << what << " \"" << text << "\" is too long";
  return fits;
}

template <std::size_t N>
std::string FieldText(const char (&field)[N]) {
  return std::string(field, strnlen(field, N));
}

}  // namespace

CCreditSignoffMode::CCreditSignoffMode() : m_Sender([](const Handle& handle) { handle->Request(); }) {}

CCreditSignoffMode::~CCreditSignoffMode() {
  m_fnOnPushedRow.clear();
  m_fnOnList.clear();
}

void CCreditSignoffMode::Send(const Handle& handle) {
  if (m_Sender) m_Sender(handle);
}

// Pending and history lists --------------------------------------------------------------

void CCreditSignoffMode::RequestPendingCreditOrders(std::string accountId) {
  auto handle = CAPI_client_credit_orders_list::CreateInstance();
  handle->m_pVistor = this;
  handle->m_fnCallback = boost::bind(&CCreditSignoffMode::OnClientCreditOrdersReply, this, _1, _2);
  handle->SetAccountID(accountId);
  Send(handle);
}

void CCreditSignoffMode::OnClientCreditOrdersReply(const Handle& handle, Closure* closure) {
  if (!handle || handle->m_pRspError != nullptr) return;
  const auto* reply = ReplyOf<tagCLIENT_CREDIT_ORDERS_LIST_RSP>(handle);
  if (reply == nullptr) return;
  auto list = boost::make_shared<CAECreditOrderList>();
  list->SetByPendingList(reply);
  // Every answer is the whole pending list as it stands, an empty one included: rows that
  // are no longer pending must not keep their buttons.
  if (m_fnOnList && closure != nullptr) {
    const ListHandler handler = m_fnOnList;
    *closure = [handler, list] { handler(list); };
  }
}

bool CCreditSignoffMode::RequestCreditOrderHistory(const CString& requestBy, const COleDateTime& from,
                                                   const COleDateTime& to) {
  const std::string by = Narrow(requestBy);
  if (by.size() > kHistoryRequestByBytes) {
    LOG(WARNING) << "credit history not asked for: the requester \"" << by << "\" is too long";
    return false;
  }
  const int number = ++m_nHistoryRequest;
  auto handle = CAPI_credit_orders_history_list::CreateInstance();
  handle->SetRequestBy(by.c_str());
  handle->SetDateTimeRange(Narrow(from.Format(u"%Y-%m-%d")), Narrow(to.Format(u"%Y-%m-%d")));
  handle->m_pVistor = this;
  handle->m_fnCallback = boost::bind(&CCreditSignoffMode::OnCreditOrdersHistoryReply, this, _1, number, _2);
  Send(handle);
  return true;
}

void CCreditSignoffMode::OnCreditOrdersHistoryReply(const Handle& handle, int number, Closure* closure) {
  if (!handle || handle->m_pRspError != nullptr) return;
  const auto* reply = ReplyOf<tagCLIENT_CREDIT_ORDERS_LIST_RSP>(handle);
  if (reply == nullptr) return;
  auto list = boost::make_shared<CAECreditOrderList>();
  list->SetByHistoryList(reply);
  if (!m_fnOnList || closure == nullptr) return;
  const ListHandler handler = m_fnOnList;
  // Read on the UI thread, where the requests are numbered: an answer overtaken by a newer
  // request is dropped.
  *closure = [this, handler, list, number] {
    if (number == m_nHistoryRequest) handler(list);
  };
}

// Approve or reject -----------------------------------------------------------------------

void CCreditSignoffMode::HandleCreditOrder(Row row, int status, const CString& requestBy, const CString& comment,
                                           FailureHandler onFailure) {
  if (!row) return;
  auto handle = CAPI_credit_order_requesthandle::CreateInstance();
  CreditOrderRequestHandleField& widths = handle->m_data;
  const std::string account = Narrow(row->GetAccountID());
  const std::string order = Narrow(row->GetOrderNo());
  const std::string exchange = Narrow(row->GetExchange());
  const std::string by = Narrow(requestBy);
  if (!FitsOrLog(CopyWhole(widths.AccountID, account), "account", account) ||
      !FitsOrLog(CopyWhole(widths.OrderNo, order), "order number", order) ||
      !FitsOrLog(CopyWhole(widths.Exchange, exchange), "exchange", exchange) ||
      !FitsOrLog(CopyWhole(widths.RequestBy, by), "user", by)) {
    // The row goes back to what it showed, as after a refusal.
    Closure restore;
    if (onFailure) onFailure(&restore);
    if (restore) restore();
    return;
  }
  handle->SetAccountID(account);
  handle->SetOrderNo(order);
  handle->SetExchange(exchange);
  handle->SetRequestBy(by);
  handle->SetComment(credit_fields::NarrowCut(comment, kCommentBytes));
  handle->SetCreditSeqNo(row->GetCreditSeqNo());
  handle->SetStatus(status);
  handle->m_pVistor = this;
  handle->m_fnCallback = boost::bind(&CCreditSignoffMode::OnRequestHandleReply, this, _1, onFailure, _2);
  Send(handle);
}

void CCreditSignoffMode::OnRequestHandleReply(const Handle& handle, FailureHandler onFailure, Closure* closure) {
  if (!handle) return;
  const bool not_sent = handle->GetReference() < 0;
  const bool refused = handle->m_pAPIStruct == nullptr && handle->m_pRspError != nullptr;
  if (!not_sent && !refused) return;
  if (onFailure) onFailure(closure);
  if (handle->m_pRspError != nullptr) throw new CAPIException(handle->m_pRspError->ErrNo);
}

// The credit order push -------------------------------------------------------------------

void CCreditSignoffMode::RegisterCreditOrderPush() {
  ContextAPIDelegate::s_ptr->GetBroadcastManageInstance()->RegCreditOrderPush(
      this, boost::bind(&CCreditSignoffMode::OnCreditOrderPush, this, _1, _2));
}

void CCreditSignoffMode::OnCreditOrderPush(const boost::shared_ptr<BasePushRespond>& push, Closure* closure) {
  const auto* record = dynamic_cast<const tagCREDIT_ORDER_PUSH_RSP*>(push.get());
  if (record == nullptr || record->FillType == kSplitFillType) return;
  auto row = boost::make_shared<CAECreditOrderItem>();
  row->SetByCreditOrderPush(record);
  // The rule the lists keep their rows by.
  if (!CAECreditOrderList::PassesCreditLimitRule(*row)) return;
  RequestAccountDetails(row, closure);
}

void CCreditSignoffMode::RequestAccountDetails(Row row, Closure* closure) {
  if (row->GetAccountName().IsEmpty()) {
    auto handle = CAPI_account_details_list::CreateInstance();
    const std::string account = Narrow(row->GetAccountID());
    CopyWhole(handle->GetData().AccountID, account);
    handle->m_pVistor = this;
    handle->m_fnCallback = boost::bind(&CCreditSignoffMode::OnAccountDetailsReply, this, _1, row, _2);
    Send(handle);
    return;
  }
  if (m_fnOnPushedRow && closure != nullptr) {
    const PushHandler handler = m_fnOnPushedRow;
    *closure = [handler, row] { handler(row); };
  }
}

void CCreditSignoffMode::OnAccountDetailsReply(const Handle& handle, Row row, Closure* closure) {
  if (!handle) return;
  const auto* reply = ReplyOf<tagASSOCIATED_ACCOUNT_LIST_RSP>(handle);
  if (handle->m_pRspError == nullptr && reply != nullptr && reply->TotalItem == 1 && reply->Items != nullptr) {
    CCommData::GetInstance()->AddSubAccount(&reply->Items[0]);
    row->SetAccountName(credit_fields::Wide(reply->Items[0].AccountName));
  }
  // The row goes on without its name when the look-up failed: a held order is never lost.
  if (m_fnOnPushedRow && closure != nullptr) {
    const PushHandler handler = m_fnOnPushedRow;
    *closure = [handler, row] { handler(row); };
  }
  if (handle->m_pRspError != nullptr) throw new CAPIException(handle->m_pRspError->ErrNo);
}

// The account figures of one order --------------------------------------------------------

void CCreditSignoffMode::RequestCreditOrderDetail(Row row, DetailHandler onDetail) {
  if (!row) return;
  if (row->GetMarginAccountType() != -1) {
    RequestMarginValues(row, onDetail);
    return;
  }
  auto handle = CAPI_simple_order_detail_list::CreateInstance();
  handle->SetOrderNo(Narrow(row->GetOrderNo()));
  handle->m_pVistor = this;
  handle->m_fnCallback = boost::bind(&CCreditSignoffMode::OnOrderDetailReply, this, _1, row, onDetail, _2);
  Send(handle);
}

void CCreditSignoffMode::OnOrderDetailReply(const Handle& handle, Row row, DetailHandler onDetail, Closure*) {
  const auto* reply = ReplyOf<tagSIMPLE_ORDER_DETAIL_LIST_RSP>(handle);
  if (reply == nullptr || reply->TotalItem != 1 || reply->Items == nullptr) return;
  row->SetAccountType(FieldText(reply->Items[0].AccountType).c_str());
  RequestMarginValues(row, onDetail);
}

void CCreditSignoffMode::RequestMarginValues(Row row, DetailHandler onDetail) {
  auto detail = boost::make_shared<CCreditOrderDetailItem>();
  detail->SetOrderItem(row);
  detail->SetAccountBalance(boost::make_shared<CAccountBalanceData>());
  client_marginvalues_list_field field{};
  CopyWhole(field.AccountID, Narrow(row->GetAccountID()));
  field.MarginAccountType = row->GetMarginAccountType();
  auto handle = CAPI_client_marginvalues_list_field::CreateInstance(field);
  handle->m_pVistor = this;
  handle->m_fnCallback = boost::bind(&CCreditSignoffMode::OnMarginValuesReply, this, _1, detail, onDetail, _2);
  Send(handle);
}

void CCreditSignoffMode::OnMarginValuesReply(const Handle& handle, Detail detail, DetailHandler onDetail, Closure*) {
  const auto* reply = ReplyOf<tagCLIENT_MARGINVALUES_LIST_RSP>(handle);
  if (reply == nullptr || reply->TotalItem < 1 || reply->Items == nullptr) return;
  detail->GetAccountBalance()->SetData(reply);
  const auto& item = reply->Items[0];
  ClientMarginQueryValueField query{};
  CopyWhole(query.AccountID, FieldText(item.AccountID));
  query.MarginAccountType = item.MarginAccountType;
  if (item.MarginAccountType == 2) {
    CopyWhole(query.Exchange, "NHK");
    CopyWhole(query.Currency, "USD");
  } else if (item.MarginAccountType == 0 || item.MarginAccountType == 1) {
    CopyWhole(query.Exchange, "HKF");
    CopyWhole(query.Currency, "HKD");
  }
  auto next = CAPI_client_margin_queryvalue::CreateInstance();
  next->m_pVistor = this;
  next->m_fnCallback = boost::bind(&CCreditSignoffMode::OnMarginQueryValueReply, this, _1, detail, onDetail, _2);
  next->SetData(query);
  Send(next);
}

void CCreditSignoffMode::OnMarginQueryValueReply(const Handle& handle, Detail detail, DetailHandler onDetail,
                                                 Closure*) {
  auto* reply = handle ? dynamic_cast<ClientMarginQueryValueRsp*>(handle->m_pAPIStruct) : nullptr;
  if (reply == nullptr) return;
  CCreditOrderDetailItem::ApplyMarginQueryValue(*detail->GetAccountBalance(), *reply);
  auto next = CAPI_handling_ae_listField::CreateInstance();
  next->m_pVistor = this;
  next->m_fnCallback = boost::bind(&CCreditSignoffMode::OnHandlingAEListReply, this, _1, detail, onDetail, _2);
  Send(next);
}

void CCreditSignoffMode::OnHandlingAEListReply(const Handle& handle, Detail detail, DetailHandler onDetail,
                                               Closure* closure) {
  const auto* reply = ReplyOf<tagHANDLING_AE_LIST_RSP>(handle);
  if (reply == nullptr) return;
  detail->SetHandlingAEName(reply);
  if (onDetail && closure != nullptr) *closure = [onDetail, detail] { onDetail(detail); };
}
