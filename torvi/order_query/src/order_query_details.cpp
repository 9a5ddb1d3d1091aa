// The symbol, account and order details of an order first seen in a push, the order
// show/hide push, and the reply to a fill acknowledgement.
#include <cstdlib>

#include <boost/bind/bind.hpp>
#include <boost/make_shared.hpp>

#include "common_api/comm_data.h"
#include "order_query/order_query_document.h"
#include "order_query_reply_helpers.h"
#include "order_query_text.h"
#include "torviapi/api_handles.h"
#include "torviapi/api_handles_built.h"
#include "torviapi/packed_fields.h"
#include "torviapi/replies/order_detail_split_replies.h"

using boost::placeholders::_1;
using boost::placeholders::_2;
using order_query::IsHandle;
using order_query::ReplyOf;
using order_query::ThrowIfError;

// Returns 0 when a request has gone out and its callback will finish the order, and 1 when there
// is nothing more to ask, so the closure the caller holds is the one to run. A null item or
// closure also gives 1. A cached symbol goes straight on to the account step, whose result is
// passed back.
int COrderQueryDocument::GetOrderDetailForPush(OrderRow item, Closure* closure) {
  if (!item || closure == nullptr) return 1;
  const COrderItem::Record& record = item->GetRecord();
  const std::string symbol = TextOf(record.Symbol);
  if (const auto detail = CCommData::GetInstance()->GetSymboldetailDB(symbol.c_str());
      detail && detail->TotalItem > 0) {
    item->ApplySymbolDetailForPush(*detail);
    return GetAccountDetailForPush(item, closure);
  }
  auto handle = CAPI_exchange_symboldetails_list_field::CreateInstance();
  // A symbol longer than 49 characters is cut to its first 49.
  order_query::StoreText(handle->GetData().Symbol, symbol.substr(0, 49));
  // The order's own exchange: an order of another market is not an "HKF" symbol.
  order_query::StoreText(handle->GetData().Exchange, TextOf(record.Exchange));
  handle->m_pVistor = this;
  // The row and the closure are bound by value, so they outlast this call; the callback gets the
  // held closure back beside the new one it may fill.
  handle->m_fnCallback =
      Guarded(boost::bind(&COrderQueryDocument::exchange_symboldetails_list_ForPush, this, _1, item, *closure, _2));
  handle->Request();
  return 0;
}

int COrderQueryDocument::GetAccountDetailForPush(OrderRow item, Closure* closure) {
  if (!item || closure == nullptr) return 1;
  const std::string account_id = TextOf(item->GetRecord().AccountID);
  if (const auto* detail = CCommData::GetInstance()->GetAccountDetail(account_id)) {
    item->SetAccountName(detail);
    return 1;
  }
  auto handle = CAPI_account_details_list::CreateInstance();
  order_query::StoreText(handle->GetData().AccountID, account_id);
  handle->m_pVistor = this;
  handle->m_fnCallback =
      Guarded(boost::bind(&COrderQueryDocument::API_account_details_list_RSP_ForPush, this, _1, item, *closure, _2));
  handle->Request();
  return 0;
}

// Second step after GetOrderDetailForPush: takes in the symbol and goes on to the account. An
// error reply does not stop the order: detail stays null, no symbol details are applied and the
// account is still looked up.
void COrderQueryDocument::exchange_symboldetails_list_ForPush(const Handle& handle, OrderRow item, Closure held,
                                                              Closure* closure) {
  if (!IsHandle<CAPI_exchange_symboldetails_list_field>(handle) || closure == nullptr) return;
  const tagEXCHANGE_SYMBOLDETAILS_LIST_RSP* detail = nullptr;
  if (handle->m_pRspError == nullptr) {
    detail = ReplyOf<tagEXCHANGE_SYMBOLDETAILS_LIST_RSP>(handle);
    // Without a record the order waits for the next rebuild.
    if (detail == nullptr) return;
    CCommData::GetInstance()->AddSymbol(detail);
  }
  // The item may have been handed to a list while the answer came: the details go to a
  // copy, which the closure lists.
  const OrderRow copy = item ? ChangeableCopy(item) : item;
  if (copy && detail != nullptr) copy->ApplySymbolDetailForPush(*detail);
  *closure = copy ? Closure(boost::bind(&COrderQueryDocument::AddNewOrderToListCtrl, this, copy)) : held;
  // The closure must be set before this call, because an account request binds a copy of it. A
  // result of 0 means that copy will list the order later, so this one is emptied, or the order
  // would be listed twice. With a null copy the result is 1 and the held closure stays.
  if (GetAccountDetailForPush(copy, closure) == 0) *closure = Closure();
}

void COrderQueryDocument::API_account_details_list_RSP_ForPush(const Handle& handle, OrderRow item, Closure held,
                                                               Closure* closure) {
  if (!IsHandle<CAPI_account_details_list>(handle) || closure == nullptr) return;
  // After an error the held closure still lists the order, without a name from this reply.
  if (handle->m_pRspError != nullptr) {
    *closure = held;
    return;
  }
  const auto* reply = ReplyOf<tagASSOCIATED_ACCOUNT_LIST_RSP>(handle);
  if (reply == nullptr) return;
  // Only the first item is read. An empty answer falls through to the held closure, as an error
  // does.
  if (reply->TotalItem > 0 && reply->Items != nullptr) {
    CCommData::GetInstance()->AddSubAccount(&reply->Items[0]);
    if (item) {
      const OrderRow copy = ChangeableCopy(item);
      copy->SetAccountName(&reply->Items[0]);
      *closure = boost::bind(&COrderQueryDocument::AddNewOrderToListCtrl, this, copy);
      return;
    }
  }
  *closure = held;
}

void COrderQueryDocument::API_simple_order_detail_list_RSP(const Handle& handle, OrderRow item, Closure* closure) {
  if (!IsHandle<CAPI_simple_order_detail_list>(handle)) return;
  ThrowIfError(handle);
  const auto* reply = ReplyOf<tagSIMPLE_ORDER_DETAIL_LIST_RSP>(handle);
  if (reply == nullptr || reply->TotalItem < 1 || reply->Items == nullptr || !item || closure == nullptr) return;
  const OrderRow copy = ChangeableCopy(item);
  copy->ApplyOrderDetail(reply->Items[0]);
  *closure = boost::bind(&COrderQueryDocument::handle_simple_order_detail_list, this, copy);
}

// The state the copy has after ApplyOrderDetail picks the update, so an order that has gone from
// working to filled is handled as filled. Trigger and market-maker kinds fall to the default and
// change nothing.
void COrderQueryDocument::handle_simple_order_detail_list(OrderRow item) {
  if (!item) return;
  switch (item->GetInerOrderState()) {
    case kFilledKind:
      UpdateFilledVecByAEOrderPush(item);
      break;
    case kWorkingKind:
      UpdateUnFilledVecByAEOrderPush(item);
      break;
    case kWorkingPartKind:
      UpdatePartFilledVecByAEOrderPush(item);
      break;
    default:
      break;
  }
}

void COrderQueryDocument::Rtn_order_showhide_push(const PushRecord& push, Closure* closure) {
  auto* record = dynamic_cast<_order_showhide_push_t*>(push.get());
  if (record == nullptr) return;
  const int state = std::atoi(TextOf(record->StatusFlag).c_str());
  const std::string order_no = TextOf(record->OrderNo);
  OrderRow item;
  // The today map is asked before the filled map, the same precedence ClassOrder gives in the
  // filled list.
  if (const auto today = m_mapTodayOrders.find(order_no); today != m_mapTodayOrders.end() && today->second) {
    item = today->second;
  } else if (const auto filled = m_mapFilledOrders.find(order_no);
             filled != m_mapFilledOrders.end() && filled->second) {
    item = filled->second;
  }
  // An order the book does not hold has no row either: the closure changes nothing.
  const OrderRow copy = item ? ChangeableCopy(item) : item;
  if (copy) copy->SetShowHide(state, true);
  if (closure != nullptr) *closure = boost::bind(&COrderQueryDocument::UpdateOrderShowHideStatus, this, copy);
}

// A partly filled order stands in both the working and the filled list, so the changed row is
// offered to both grid modes.
void COrderQueryDocument::UpdateOrderShowHideStatus(OrderRow item) {
  OnUpdateAsyOrder(m_pUnFilledList.get(), item);
  UpdateFilledGridMode(item);
}

void COrderQueryDocument::UpdateFilledGridMode(OrderRow item) { OnUpdateAsyOrder(m_pFilledList.get(), item); }

// The closure's flags are trigger, working, filled and rebuild: 0, 0, 1, 0 sorts no list again and
// does not enable the filter boxes, which takes the first three flags together.
void COrderQueryDocument::API_client_orderfill_requestack_RSP(const Handle& handle, Closure* closure) {
  if (!IsHandle<CAPI_client_orderfill_requestack_field>(handle)) return;
  ThrowIfError(handle);
  if (handle->m_pAPIStruct == nullptr || closure == nullptr) return;
  *closure = boost::bind(&COrderQueryDocument::RefreshOrderQueryView, this, 0, 0, 1, 0);
}

// detail must point to a tagASSOCIATED_ACCOUNT_LIST_RSP::_ItemDataStream, as the cast from void*
// cannot check it. The result is true even when a null argument leaves the row unchanged.
bool COrderQueryDocument::SetAccountNameForOrder(OrderRow item, void* detail) {
  if (item && detail != nullptr) {
    item->SetAccountName(static_cast<const tagASSOCIATED_ACCOUNT_LIST_RSP::_ItemDataStream*>(detail));
  }
  return true;
}
