// The replies of the order lists, the cover calls, the order history and the look-ups made
// for a pushed order, and the filing of rows on the UI thread that follows them; also the
// orders created in this program.
#include <memory>

#include <boost/bind/bind.hpp>
#include <boost/make_shared.hpp>

#include "account/account_document.h"
#include "account_reply_helpers.h"
#include "common_api/comm_data.h"
#include "mfc/view.h"
#include "mfc/wnd.h"
#include "shared_controls/order_event_records.h"
#include "torviapi/api_handles.h"
#include "torviapi/api_handles_built.h"
#include "torviapi/packed_fields.h"
#include "torviapi/replies/order_detail_split_replies.h"
#include "win32/message_queue.h"
#include "win32/owned_post.h"

using account::IsHandle;
using account::ReplyOf;
using account::ThrowIfError;

// Shared by the four list replies; swap names the member that takes the new list over. The rows
// are built here, and only the takeover is left to the closure, so the current book stays
// untouched until that runs.
void CAccountDocument::HandleOrderList(const Handle& handle, Closure* closure,
                                       void (CAccountDocument::*swap)(boost::shared_ptr<OrderVector>,
                                                                      boost::shared_ptr<OrderMap>),
                                       bool empty_on_error) {
  // The error is shown, and the list taken over as empty, so that the kept-back pushes
  // apply and the book goes live; the next load asks again.
  if (handle->m_pRspError != nullptr && empty_on_error && closure != nullptr) {
    *closure = boost::bind(swap, this, boost::make_shared<OrderVector>(), boost::make_shared<OrderMap>());
  }
  // Leaves by an exception on an error reply, which is why the empty takeover has to be set before
  // it.
  ThrowIfError(handle);
  const auto* reply = ReplyOf<tagCLIENT_ORDER_LISTHISTORY_RSP>(handle);
  if (reply == nullptr || closure == nullptr) return;
  // Built apart from the document's own containers. The closure shares both, so they live until
  // swap has taken them.
  auto rows = boost::make_shared<OrderVector>();
  auto orders = boost::make_shared<OrderMap>();
  // Used for all four lists, not only the unfilled one its name suggests.
  BuildUnFilledHistory(reply, orders.get(), rows.get());
  *closure = boost::bind(swap, this, rows, orders);
}

// The handle's type is tested first in each reply handler here; a handle of another kind is
// ignored.
void CAccountDocument::API_client_orders_listunfill_RSP(const Handle& handle, Closure* closure) {
  if (!IsHandle<CAPI_client_orders_listunfill_field>(handle)) return;
  HandleOrderList(handle, closure, &CAccountDocument::SwapUnFilledOrder);
}

void CAccountDocument::API_client_orders_listfill_RSP(const Handle& handle, Closure* closure) {
  if (!IsHandle<CAPI_client_orders_listfill_field>(handle)) return;
  // The switch's wait for the list ends with any answer.
  m_nFilledRequested = 0;
  // This can throw on an error reply, so the request flag has to be cleared before it.
  HandleOrderList(handle, closure, &CAccountDocument::SwapFilledOrder);
}

void CAccountDocument::API_trigger_orders_listfill_RSP(const Handle& handle, Closure* closure) {
  if (!IsHandle<CAPI_client_trigger_orders_listField>(handle)) return;
  HandleOrderList(handle, closure, &CAccountDocument::SwapTriggerOrder);
}

void CAccountDocument::API_marketmaker_orders_listfill_RSP(const Handle& handle, Closure* closure) {
  if (!IsHandle<CAPI_client_marketmaker_orders_listField>(handle)) return;
  // With false, an error takes over nothing and the market-maker list stays as it was.
  // HandleHistoryPush does not wait for this list, so the kept-back pushes are not held up by it.
  HandleOrderList(handle, closure, &CAccountDocument::SwapMarketMakerOrder, false);
}

// Hands the items to the first view that is an ICoverCallView. An empty reply sets no closure, so
// the view is not told of it.
void CAccountDocument::API_client_orders_covercall_RSP(const Handle& handle, Closure* closure) {
  if (!IsHandle<CAPI_account_covered_call_list_field>(handle)) return;
  ThrowIfError(handle);
  const auto* reply = ReplyOf<tagACCOUNT_COVERED_CALL_LIST_RSP>(handle);
  if (reply == nullptr || reply->TotalItem <= 0 || reply->Items == nullptr || closure == nullptr) return;
  // Copied out of the reply because the view becomes the owner of the items.
  auto items = account::Carry(std::make_unique<ICoverCallView::Items>(reply->Items, reply->Items + reply->TotalItem));
  // The tab is looked for where the views live, on the UI thread.
  *closure = [this, items] {
    // GetNextView moves the position on, so the loop ends at the last view. It returns at the
    // first match because Release can give the items away only once.
    POSITION position = GetFirstViewPosition();
    while (position != nullptr) {
      if (auto* cover_calls = dynamic_cast<ICoverCallView*>(GetNextView(position))) {
        cover_calls->HandleCoverCallList(items.Release());
        return;
      }
    }
  };
}

// Sends the history to the today tab as one message per item and needs no closure.
void CAccountDocument::API_client_order_listhistory_RSP(const Handle& handle) {
  if (!IsHandle<CAPI_client_order_listhistory_field>(handle)) return;
  const HWND today = m_hTodayWindow;
  // Tested before the error check, so with no tab open an error reply is dropped without being
  // shown.
  if (today == nullptr) return;
  ThrowIfError(handle);
  const auto* reply = ReplyOf<tagCLIENT_ORDER_LISTHISTORY_RSP>(handle);
  if (reply == nullptr || reply->TotalItem <= 0 || reply->Items == nullptr) return;
  for (int i = 0; i < reply->TotalItem; ++i) {
    // Each message owns its own copy of the record, so the reply may go before the tab handles
    // them. Three items make three messages, posted in reply order.
    win32::PostOwnedLParam(today, WM_ORDER_HISTORY_ITEM, 0, std::make_unique<COrderItem::Record>(reply->Items[i]));
  }
}

// Look-ups made for a pushed order -------------------------------------------------------

void CAccountDocument::API_account_details_list_RSP_ForPush(const Handle& handle, OrderRow row, Closure* closure) {
  if (!IsHandle<CAPI_account_details_list>(handle) || closure == nullptr) return;
  const tagASSOCIATED_ACCOUNT_LIST_RSP::_ItemDataStream* detail = nullptr;
  // An error is not thrown here: the row is waiting for this answer to be listed, so it is filed
  // even without an account name.
  if (handle->m_pRspError == nullptr) {
    const auto* reply = ReplyOf<tagASSOCIATED_ACCOUNT_LIST_RSP>(handle);
    if (reply != nullptr && reply->TotalItem > 0 && reply->Items != nullptr) {
      // Only the first item is used. It is a pointer into the reply, not a copy.
      detail = &reply->Items[0];
      CCommData::GetInstance()->AddSubAccount(detail);
    }
  }
  // The row may already be shown: it changes on the UI thread, while the handle, and with
  // it the detail, lives on.
  *closure = [this, row, detail] {
    // The name is set before the row is filed, so the list receives it complete. Without a detail
    // the row keeps the name it had.
    if (detail != nullptr) row->SetAccountName(detail);
    AddNewOrderToListCtrl(row);
  };
}

// Same pattern as the account reply: the symbol goes into the shared data at once, the row changes
// in the closure, and a failed look-up still files the row.
void CAccountDocument::exchange_symboldetails_list_ForPush(const Handle& handle, OrderRow row, Closure* closure) {
  if (!IsHandle<CAPI_exchange_symboldetails_list_field>(handle) || closure == nullptr) return;
  const tagEXCHANGE_SYMBOLDETAILS_LIST_RSP* detail = nullptr;
  if (handle->m_pRspError == nullptr) {
    detail = ReplyOf<tagEXCHANGE_SYMBOLDETAILS_LIST_RSP>(handle);
    if (detail != nullptr) CCommData::GetInstance()->AddSymbol(detail);
  }
  *closure = [this, row, detail] {
    if (detail != nullptr) row->ApplySymbolDetailForPush(*detail);
    AddNewOrderToListCtrl(row);
  };
}

// An error is thrown here, unlike in the two look-ups above, because the listing of the row does
// not hang on this answer.
void CAccountDocument::API_simple_order_detail_list_RSP(const Handle& handle, OrderRow row, Closure* closure) {
  if (!IsHandle<CAPI_simple_order_detail_list>(handle)) return;
  ThrowIfError(handle);
  const auto* reply = ReplyOf<tagSIMPLE_ORDER_DETAIL_LIST_RSP>(handle);
  if (reply == nullptr || reply->TotalItem <= 0 || reply->Items == nullptr || closure == nullptr) return;
  // A copy of the first item; handle_simple_order_detail_list takes it over from Release and frees
  // it.
  auto detail = account::Carry(std::make_unique<tagSIMPLE_ORDER_DETAIL_LIST_RSP::_ItemDataStream>(reply->Items[0]));
  *closure = [this, row, detail] { handle_simple_order_detail_list(row, detail.Release()); };
}

// Filing on the UI thread -----------------------------------------------------------------

void CAccountDocument::AddNewOrderToListCtrl(OrderRow row) {
  // Appends to a list only and leaves the maps alone. The state is read now, not when the look-up
  // was requested, and any state but 1, 2 or 5 goes to the working list.
  if (!row) return;
  switch (row->GetInerOrderState()) {
    case 1:
      AppendFilledOrder2Vec(row);
      break;
    case 2:
      AppendTriggerOrder2Vec(row);
      break;
    case 5:
      AppendMarketMakerOrder2Vec(row);
      break;
    default:
      AppendUnFilled2Vec(row);
      break;
  }
}

void CAccountDocument::handle_simple_order_detail_list(OrderRow row,
                                                       tagSIMPLE_ORDER_DETAIL_LIST_RSP::_ItemDataStream* detail) {
  // Owned from the first line, so the early return for a null row frees the detail too.
  std::unique_ptr<tagSIMPLE_ORDER_DETAIL_LIST_RSP::_ItemDataStream> owned(detail);
  if (!row) return;
  // Has to come before the switch, since the detail may change the state that picks the list and
  // view.
  if (owned) row->ApplyOrderDetail(*owned);
  owned.reset();
  ListKind list = kWorking;
  ViewSlot view = kUnFillView;
  switch (row->GetInerOrderState()) {
    case 1:
      list = kFilled;
      view = kFilledView;
      break;
    case 2:
      list = kTrigger;
      view = kTriggerView;
      break;
    case 5:
      list = kMarketMaker;
      view = kMarketMakerView;
      break;
    default:
      break;
  }
  // The sub-panes are updated only for trigger and market-maker orders, before their list is shown
  // again.
  if (list == kTrigger || list == kMarketMaker) {
    if (ITodayOrderView* today = GetTodayView()) today->UpdateSubPanes();
  }
  ShowAgain(list);
  PostSelectionNotice(view);
}

// Created orders --------------------------------------------------------------------------

int CAccountDocument::AddCreateTrigger(const tagCLIENT_ORDER_LISTHISTORY_RSP::_ItemDataStream* record) {
  return AddCreatedOrder(record, false);
}

int CAccountDocument::AddCreateMarketMaker(const tagCLIENT_ORDER_LISTHISTORY_RSP::_ItemDataStream* record) {
  return AddCreatedOrder(record, true);
}

// Returns 0 only for a null record. A result of 1 does not mean the row entered a map: that
// depends on its state.
int CAccountDocument::AddCreatedOrder(const tagCLIENT_ORDER_LISTHISTORY_RSP::_ItemDataStream* record,
                                      bool market_maker) {
  if (record == nullptr) return 0;
  OrderRow row = boost::make_shared<COrderItem>(*record, true);
  // Set before the column texts are built and the state is read, so that both reflect status 20
  // and not the status in the passed record.
  row->GetRecord().Status = 20;
  row->BuildColumnTexts();
  CWnd* today = TodayWindow();
  const int state = row->GetInerOrderState();
  const std::string order_no = TextOf(row->GetRecord().OrderNo);
  // Each caller accepts its own kind besides working orders: state 2 enters the live map from
  // AddCreateTrigger but no map from AddCreateMarketMaker. emplace keeps a row already stored
  // under the number.
  if (state == 0 || state == (market_maker ? 5 : 2)) {
    m_mapLiveOrders.emplace(order_no, row);
  } else if (state == 1) {
    m_mapFilledOrders.emplace(order_no, row);
  }
  // The message carries the address of the local row, which is valid only because SendMessage
  // returns after the tab has handled it. A posted message would find it gone, and a receiver that
  // wants the row must copy the shared pointer. The tab is told even when no map took the row.
  if (today != nullptr && today->GetSafeHwnd() != nullptr) {
    ::SendMessage(today->GetSafeHwnd(), WM_CREATED_ORDER, reinterpret_cast<WPARAM>(&row), state);
  }
  return 1;
}
