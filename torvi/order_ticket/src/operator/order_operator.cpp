// The order operator's operations and reply handlers. The rows are the order lists', read
// on the UI thread: the handlers leave every change of a row to a closure for that thread.
#include "order_ticket/order_operator.h"

#include <boost/bind/bind.hpp>
#include <boost/make_shared.hpp>

#include "base/logging.h"
#include "common_api/comm_data.h"
#include "common_api/order_row/order_item.h"
#include "config_store/config_data.h"
#include "mfc/win_app.h"
#include "module/order_ticket_ids.h"
#include "module/order_ticket_module.h"
#include "operator/operator_requests.h"
#include "sender/error_copy.h"
#include "texts/text_fields.h"
#include "torviapi/api_exception.h"
#include "torviapi/api_handles.h"
#include "torviapi/error_rsp.h"
#include "torviapi/requests/market_making_requests.h"
#include "torviapi/requests/order_entry_requests.h"
#include "torviapi/requests/trigger_split_requests.h"
#include "win32/dialog_message.h"
#include "win32/message_box.h"

using boost::placeholders::_1;
using boost::placeholders::_2;
using order_ticket::CopyNarrowField;
using order_ticket::FieldText;
using order_ticket::kCreditCheckWarning;
using order_ticket::kWarned;
using order_ticket::TakeAccountAndExchange;

namespace {

// Every request built here carries this in From.
constexpr int kFromClient = 1;
constexpr int kStatusQueued = 1;
constexpr int kStatusCancelled = 5;
constexpr int kStatusRejected = 6;
constexpr int kStatusFilled = 8;
constexpr int kStatusAmending = 14;
constexpr int kStatusAmendingHeld = 15;
constexpr int kWorkingTriggerOrder = 2;
constexpr int kMarketMakingOrder = 5;

// A bare pointer into the login singleton. The array bound is lost on return, so the callers here
// pass sizeof(logon_rsp::AccountID) to FieldText to keep the read inside the field.
const char* UserId() { return CCommData::GetInstance()->m_UserLogin.AccountID; }

bool IsOthersOrder(const COrderItem& item) { return item.GetRecord().OthersOrder == 1; }

// Writes back the text the row reports at this moment. Both callers set the pending action first,
// and a new caller should keep that order.
void RefreshStatusText(COrderItem& item) { item.SetStatusText(item.GetStatusText()); }

// Nothing is pending any more, and the status column says so.
void Settle(COrderItem& item) {
  // The action is cleared before the text is read again, so the refresh starts from the settled
  // row.
  item.SetPendingAction(COrderOperator::kNothingPending);
  RefreshStatusText(item);
}

// A caller may pass no slot; the handler then does the rest of its work and the row change is
// dropped. The function only stores the closure and does not run it.
void SetClosure(COrderOperator::UiClosure* closure, COrderOperator::UiClosure function) {
  if (closure != nullptr) *closure = std::move(function);
}

}  // namespace

// Checks the row, completes the caller's request in place and sends it. Returns 0 when the order
// may not be amended and 1 once the request is handed over; the outcome itself arrives later in
// AmendOrderRsp.
int COrderOperator::AmendOrder(Item item, ClientOrderRequestAmendField& request) {
  DCHECK(item) << "an operation changes the row the user picked";
  request.From = kFromClient;
  request.Warning = kWarned;
  const int status = item->GetRecord().Status;
  // The user's own order must have a status from 1 to 4: status 5 brings up the message and
  // returns 0, status 1 goes on. Another user's order skips this test whatever its status.
  if (!IsOthersOrder(*item) && (status < 1 || status > 4)) {
    AfxMessageBox(order_ticket::LoadOrderTicketString(order_ticket_ids::kAmendRefusedText), MB_OK);
    return 0;
  }
  // The copy is taken after From and Warning are set but before the row's account and exchange go
  // in, so in those two fields it holds what the caller supplied. It is shared because the reply
  // and a later resend use it after the caller's request may be gone.
  const auto kept = boost::make_shared<ClientOrderRequestAmendField>(request);
  TakeAccountAndExchange(request, *item);
  auto handle = CAPI_client_order_requestamendField::CreateInstance(request);
  handle->m_pVistor = this;
  // The bind stores copies of item and kept, which therefore last as long as the callback. The
  // operator is bound as a plain pointer and must outlive the request. _1 is the handle of the
  // reply and _2 the slot for the UI closure.
  handle->m_fnCallback = boost::bind(&COrderOperator::AmendOrderRsp, this, _1, item, kept, _2);
  // Comes last, so that a reply finds the visitor and the callback in place.
  handle->Request();
  return 1;
}

// Follows the same path as AmendOrder but tests no status, so it has no refusal and returns 1.
int COrderOperator::AmendTriggerOrder(Item item, tagTRIGGER_ORDER_REQUESTAMEND& request) {
  DCHECK(item) << "an operation changes the row the user picked";
  request.From = kFromClient;
  request.Warning = kWarned;
  const auto kept = boost::make_shared<tagTRIGGER_ORDER_REQUESTAMEND>(request);
  TakeAccountAndExchange(request, *item);
  auto handle = CAPI_trigger_order_requestamend::CreateInstance(request);
  handle->m_pVistor = this;
  handle->m_fnCallback = boost::bind(&COrderOperator::AmendTriggerOrderRsp, this, _1, item, kept, _2);
  handle->Request();
  return 1;
}

// This request names the order by exchange and order number and adds the user who asks; no account
// is filled in here. The kept copy goes to the reply handler, which has no resend to use it for.
int COrderOperator::AmendMarketMakerOrder(Item item, tagMARKET_MAKING_REQUESTAMEND_FIELD& request) {
  DCHECK(item) << "an operation changes the row the user picked";
  request.From = kFromClient;
  request.Warning = kWarned;
  const auto kept = boost::make_shared<tagMARKET_MAKING_REQUESTAMEND_FIELD>(request);
  CopyNarrowField(request.Exchange, FieldText(item->GetRecord().Exchange));
  CopyNarrowField(request.OrderNo, FieldText(item->GetRecord().OrderNo));
  CopyNarrowField(request.RequestBy, FieldText(UserId(), sizeof(logon_rsp::AccountID)));
  auto handle = CAPI_market_making_requestamend::CreateInstance(request);
  handle->m_pVistor = this;
  handle->m_fnCallback = boost::bind(&COrderOperator::AmendMarketMakerOrderRsp, this, _1, item, kept, _2);
  handle->Request();
  return 1;
}

// Withdraws an amendment that is still under way. A row of another user, or one outside the two
// amending statuses, gives 0 without a message, and nothing is sent.
int COrderOperator::AbortAmendOrder(Item item) {
  DCHECK(item) << "an operation changes the row the user picked";
  const int status = item->GetRecord().Status;
  if (IsOthersOrder(*item) || (status != kStatusAmending && status != kStatusAmendingHeld)) return 0;
  auto handle = CAPI_client_order_abortamendField::CreateInstance();
  // A reference into the handle's own data, so the fields have to be filled before Request.
  ClientOrderAbortAmendField& request = handle->GetData();
  const auto& record = item->GetRecord();
  CopyNarrowField(request.OrderNo, FieldText(record.OrderNo));
  CopyNarrowField(request.AccountID, FieldText(record.AccountID));
  CopyNarrowField(request.Exchange, FieldText(record.Exchange));
  // Names the amendment to abort by the sequence number the row holds now.
  request.AmendSeqNo = record.AmendSeqNo;
  CopyNarrowField(request.RequestBy, FieldText(UserId(), sizeof(logon_rsp::AccountID)));
  request.From = kFromClient;
  handle->m_pVistor = this;
  handle->m_fnCallback = boost::bind(&COrderOperator::AbortAmendOrderRsp, this, _1, item, _2);
  handle->Request();
  // Marks the row while the answer is outstanding; the closure from AbortAmendOrderRsp clears the
  // mark through Settle.
  item->SetPendingAction(kAbortSent);
  RefreshStatusText(*item);
  return 1;
}

// Sends one of three cancel requests, chosen by the kind of order. It reports nothing to the
// caller and leaves the row unmarked; errors come up in the matching reply handler.
void COrderOperator::CancelOrder(Item item) {
  DCHECK(item) << "an operation changes the row the user picked";
  const auto& record = item->GetRecord();
  const int status = record.Status;
  // Filled, cancelled and rejected orders have nothing left to cancel, and a held amendment is
  // refused as well. An order in kStatusAmending is let through.
  if (IsOthersOrder(*item) || status == kStatusFilled || status == kStatusCancelled || status == kStatusRejected ||
      status == kStatusAmendingHeld) {
    return;
  }
  // A view of the login's own storage, not a copy. Each branch copies it into its request before
  // this method returns.
  const std::string_view user = FieldText(UserId(), sizeof(logon_rsp::AccountID));
  // State 2 goes to the trigger order request and state 5 to the market-making one. Any other
  // value, a new one included, takes the ordinary client order request.
  switch (item->GetInerOrderState()) {
    case kWorkingTriggerOrder: {
      auto handle = CAPI_req_trigger_order_requestcancel::CreateInstance();
      TriggerOrderRequestCancelField& request = handle->GetData();
      CopyNarrowField(request.AccountID, FieldText(record.AccountID));
      CopyNarrowField(request.OrderNo, FieldText(record.OrderNo));
      CopyNarrowField(request.Exchange, FieldText(record.Exchange));
      request.From = kFromClient;
      CopyNarrowField(request.RequestBy, user);
      handle->m_pVistor = this;
      handle->m_fnCallback = boost::bind(&COrderOperator::CancelTriggerRsp, this, _1, item, _2);
      handle->Request();
      return;
    }
    case kMarketMakingOrder: {
      auto handle = CAPI_market_making_requestcancel::CreateInstance();
      // Unlike the other two cancel requests, this one is given no account.
      tagMARKET_MAKING_REQUESTCANCEL_FIELD& request = handle->GetData();
      CopyNarrowField(request.OrderNo, FieldText(record.OrderNo));
      CopyNarrowField(request.Exchange, FieldText(record.Exchange));
      request.From = kFromClient;
      CopyNarrowField(request.RequestBy, user);
      handle->m_pVistor = this;
      handle->m_fnCallback = boost::bind(&COrderOperator::CancelMarketMakerRsp, this, _1, item, _2);
      handle->Request();
      return;
    }
    default: {
      auto handle = CAPI_client_order_requestcancelField::CreateInstance();
      ClientOrderRequestCancelField& request = handle->GetData();
      CopyNarrowField(request.OrderNo, FieldText(record.OrderNo));
      CopyNarrowField(request.AccountID, FieldText(record.AccountID));
      CopyNarrowField(request.Exchange, FieldText(record.Exchange));
      request.From = kFromClient;
      CopyNarrowField(request.RequestBy, user);
      handle->m_pVistor = this;
      handle->m_fnCallback = boost::bind(&COrderOperator::CancelRsp, this, _1, item, _2);
      handle->Request();
      return;
    }
  }
}

// Sends the kept request as it stands, adding nothing from the row. The same copy is bound to the
// new reply, so another credit warning can be answered in the same way.
void COrderOperator::SendClientAmendment(const Item& item,
                                         const boost::shared_ptr<ClientOrderRequestAmendField>& kept) {
  auto handle = CAPI_client_order_requestamendField::CreateInstance(*kept);
  handle->m_pVistor = this;
  handle->m_fnCallback = boost::bind(&COrderOperator::AmendOrderRsp, this, _1, item, kept, _2);
  handle->Request();
}

// The counterpart of SendClientAmendment for trigger orders, with the reply going to
// AmendTriggerOrderRsp.
void COrderOperator::SendTriggerAmendment(const Item& item,
                                          const boost::shared_ptr<tagTRIGGER_ORDER_REQUESTAMEND>& kept) {
  auto handle = CAPI_trigger_order_requestamend::CreateInstance(*kept);
  handle->m_pVistor = this;
  handle->m_fnCallback = boost::bind(&COrderOperator::AmendTriggerOrderRsp, this, _1, item, kept, _2);
  handle->Request();
}

// Sorts the reply three ways: a credit check warning is passed to AmendOrderErro on the UI thread,
// any other error settles the row and is thrown, and the rest settles the row and may play the
// sound.
void COrderOperator::AmendOrderRsp(const Handle& handle, Item item,
                                   boost::shared_ptr<ClientOrderRequestAmendField> kept, UiClosure* closure) {
  // A reply of another type is ignored. An empty handle ends here too, since dynamic_cast of a
  // null pointer gives null.
  if (dynamic_cast<CAPI_client_order_requestamendField*>(handle.get()) == nullptr) return;
  if (const error_rsp* error = handle->m_pRspError) {
    if (error->ErrNo == kCreditCheckWarning) {
      // The error belongs to the handle, while the closure runs later, so the closure takes its
      // own copy.
      const ErrorCopy copy = order_ticket::CopyError(*error);
      SetClosure(closure, [this, item, copy, kept] { AmendOrderErro(item, copy, kept); });
      return;
    }
    // Stored before the throw, because nothing after it runs. The slot belongs to the caller and
    // so outlives the unwinding.
    SetClosure(closure, [item] { Settle(*item); });
    // Thrown as a pointer, in the MFC manner: a handler has to catch a pointer type and dispose of
    // the object.
    throw new CAPIException(error->ErrNo);
  }
  // Read now, so that the closure needs only a bool and not the handle.
  const bool accepted = handle->m_pAPIStruct != nullptr;
  SetClosure(closure, [item, accepted] {
    Settle(*item);
    // The status is the one the row has when the closure runs, not when the reply came in. The
    // sound needs both an answer with data and a queued order.
    if (accepted && item->GetRecord().Status == kStatusQueued) CConfigData::GetInstance()->PlayAmendOrderSound();
  });
}

// Handles errors as AmendOrderRsp does, resend included.
void COrderOperator::AmendTriggerOrderRsp(const Handle& handle, Item item,
                                          boost::shared_ptr<tagTRIGGER_ORDER_REQUESTAMEND> kept, UiClosure* closure) {
  if (dynamic_cast<CAPI_trigger_order_requestamend*>(handle.get()) == nullptr) return;
  if (const error_rsp* error = handle->m_pRspError) {
    if (error->ErrNo == kCreditCheckWarning) {
      const ErrorCopy copy = order_ticket::CopyError(*error);
      SetClosure(closure, [this, item, copy, kept] { AmendTriggerOrderErro(item, copy, kept); });
      return;
    }
    SetClosure(closure, [item] { Settle(*item); });
    throw new CAPIException(error->ErrNo);
  }
  // Success clears only the pending action here; the status text is not written again and no sound
  // is played.
  SetClosure(closure, [item] { item->SetPendingAction(kNothingPending); });
}

void COrderOperator::AmendMarketMakerOrderRsp(const Handle& handle, Item item,
                                              boost::shared_ptr<tagMARKET_MAKING_REQUESTAMEND_FIELD>,
                                              UiClosure* closure) {
  if (dynamic_cast<CAPI_market_making_requestamend*>(handle.get()) == nullptr) return;
  if (const error_rsp* error = handle->m_pRspError) {
    // Set ahead of the error test below, so the row is settled for the credit check, which ends
    // quietly, as well as for errors that are thrown.
    SetClosure(closure, [item] { Settle(*item); });
    // The credit check of a market-making amendment offers nothing to resend.
    if (error->ErrNo == kCreditCheckWarning) return;
    throw new CAPIException(error->ErrNo);
  }
  SetClosure(closure, [item] { item->SetPendingAction(kNothingPending); });
}

// The row is settled whether the abort succeeded or failed; an error is thrown on top of that.
void COrderOperator::AbortAmendOrderRsp(const Handle& handle, Item item, UiClosure* closure) {
  if (dynamic_cast<CAPI_client_order_abortamendField*>(handle.get()) == nullptr) return;
  // A request that never went out has no answer to tell.
  if (handle->GetReference() < 0) return;
  SetClosure(closure, [item] { Settle(*item); });
  if (const error_rsp* error = handle->m_pRspError) throw new CAPIException(error->ErrNo);
}

// An error settles the row and keeps it in the list. Success settles it and, if the reply carried
// data, goes on to hide it.
void COrderOperator::CancelRsp(const Handle& handle, Item item, UiClosure* closure) {
  if (dynamic_cast<CAPI_client_order_requestcancelField*>(handle.get()) == nullptr) return;
  if (const error_rsp* error = handle->m_pRspError) {
    SetClosure(closure, [item] { Settle(*item); });
    throw new CAPIException(error->ErrNo);
  }
  const bool accepted = handle->m_pAPIStruct != nullptr;
  SetClosure(closure, [item, accepted] {
    Settle(*item);
    // A cancelled order leaves the list; SetShowHide hides only a finished one.
    if (accepted) item->SetShowHide(0, false);
  });
}

// Only passes an error on. CancelOrder set no pending action, so there is none to clear, and the
// closure slot stays as the caller left it.
void COrderOperator::CancelTriggerRsp(const Handle& handle, Item, UiClosure*) {
  if (dynamic_cast<CAPI_req_trigger_order_requestcancel*>(handle.get()) == nullptr) return;
  if (const error_rsp* error = handle->m_pRspError) throw new CAPIException(error->ErrNo);
}

// Works as CancelTriggerRsp does, for market-making orders.
void COrderOperator::CancelMarketMakerRsp(const Handle& handle, Item, UiClosure*) {
  if (dynamic_cast<CAPI_market_making_requestcancel*>(handle.get()) == nullptr) return;
  if (const error_rsp* error = handle->m_pRspError) throw new CAPIException(error->ErrNo);
}
