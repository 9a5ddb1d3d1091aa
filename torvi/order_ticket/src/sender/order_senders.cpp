// The four senders and their reply handlers. A sender numbers the order with the process-wide
// client order counter, so that no two orders sent in this process share a reference and the
// credit-check resubmission always finds the order it was given.
#include <atomic>

#include <boost/bind/bind.hpp>
#include <boost/make_shared.hpp>

#include "order_ticket/adv_order_obj.h"
#include "order_ticket/order_ticket_exports.h"
#include "sender/error_copy.h"
#include "torviapi/api_exception.h"
#include "torviapi/api_handles.h"
#include "torviapi/error_rsp.h"
#include "torviapi/replies/market_making_replies.h"
#include "torviapi/replies/order_request_replies.h"
#include "torviapi/replies/sign_on_order_replies.h"
#include "torviapi/requests/market_making_requests.h"
#include "torviapi/requests/order_entry_requests.h"
#include "torviapi/requests/order_list_requests.h"
#include "torviapi/requests/trigger_split_requests.h"
#include "win32/message_queue.h"
#include "win32/window.h"

using boost::placeholders::_1;
using boost::placeholders::_2;

using order_ticket::kCreditCheckRefusal;
using order_ticket::kCreditCheckWarning;

namespace {

// These two errors lead to a resubmission in the order and trigger order handlers; other errors
// are thrown as exceptions.
bool IsCreditCheckError(int error_no) { return error_no == kCreditCheckWarning || error_no == kCreditCheckRefusal; }

// Posting does not make the replying thread wait for the window. A null window is skipped because
// PostMessage would then post to the calling thread's own queue.
void TellWindowAccepted(HWND window) {
  if (window != nullptr) ::PostMessageW(window, WM_ORDER_ACCEPTED, 0, 0);
}

}  // namespace

extern "C" long WINAPI NextClientOrderReference() {
  static std::atomic<long> counter{0};
  // fetch_add answers the value before the addition, so the first caller gets 1 and the second 2.
  // The step is atomic: two threads calling at once still get different numbers.
  return counter.fetch_add(1) + 1;
}

// Answers 0 once the request is made, unlike the trigger and late trade senders, which answer 1. A
// caller that tests for non-zero must know which one it called.
int CAdvOrderObj::SendOrder(tagCLIENT_ORDER_REQUESTCREATE* record, HWND window) {
  const long reference = NextClientOrderReference();
  auto handle = CAPI_client_order_requestcreate_field::CreateInstance(*record);
  handle->m_pVistor = this;
  // The window, the reference and the cover quantity are bound by value, so the reply handler does
  // not need the caller's record. The callback is in place before Request, as the reply arrives on
  // another thread.
  handle->m_fnCallback =
      boost::bind(&CAdvOrderObj::OnSendOrderRsp, this, _1, window, reference, static_cast<int>(record->CoverQty), _2);
  record->Reference = static_cast<int>(reference);
  WithReflector([record](AdvanceOrderModule::IAdvanceOrderReflector& reflector) { reflector.OnInsertOrder(record); });
  handle->Request();
  return 0;
}

int CAdvOrderObj::SendTriggerOrder(tagTRIGGER_ORDER_REQUESTCREATE* record, HWND window) {
  const long reference = NextClientOrderReference();
  auto handle = CAPI_trigger_order_requestcreateField::CreateInstance(*record);
  handle->m_pVistor = this;
  handle->m_fnCallback = boost::bind(&CAdvOrderObj::OnSendTriggerOrderRsp, this, _1, window, reference, _2);
  record->Reference = static_cast<int>(reference);
  WithReflector(
      [record](AdvanceOrderModule::IAdvanceOrderReflector& reflector) { reflector.OnInsertTriggerOrder(record); });
  handle->Request();
  return 1;
}

// This record carries its number inside ReservedRef, and the reflector is not told of the order
// here.
int CAdvOrderObj::SendMarketMakingOrder(tagMARKET_MAKING_REQUESTCREATE_FIELD* record, HWND window) {
  const long reference = NextClientOrderReference();
  auto handle = CAPI_market_making_requestcreate::CreateInstance(*record);
  handle->m_pVistor = this;
  handle->m_fnCallback = boost::bind(&CAdvOrderObj::OnSendMarketMakingRsp, this, _1, window, reference, _2);
  record->ReservedRef.Reference = static_cast<int>(reference);
  handle->Request();
  return 0;
}

int CAdvOrderObj::SendLateTrade(tagCLIENT_TRADE_REQUESTCREATE* record) {
  const long reference = NextClientOrderReference();
  auto handle = CAPI_client_trade_requestcreate_field::CreateInstance(*record);
  handle->m_pVistor = this;
  handle->m_fnCallback = boost::bind(&CAdvOrderObj::OnSendLateTradeRsp, this, _1, reference, _2);
  handle->Request();
  record->Reference = static_cast<int>(reference);
  WithReflector(
      [record](AdvanceOrderModule::IAdvanceOrderReflector& reflector) { reflector.OnInsertLateTrade(record); });
  return 1;
}

// A reply ends in one of three ways: an exception for an ordinary error, a closure that resubmits
// after a credit-check error, or a notice to the reflector and then to the window.
void CAdvOrderObj::OnSendOrderRsp(const Handle& handle, HWND window, long reference, int cover_qty,
                                  UiClosure* closure) {
  if (dynamic_cast<CAPI_client_order_requestcreate_field*>(handle.get()) == nullptr) return;
  if (const error_rsp* error = handle->m_pRspError) {
    if (!IsCreditCheckError(error->ErrNo)) throw new CAPIException(error->ErrNo);
    // The resubmission can only be handed over through the closure, so without one the handler
    // ends here.
    if (closure == nullptr) return;
    // The closure runs after this handler has returned, so it takes its own copy of the error
    // instead of pointing into the handle.
    const ErrorCopy copy = order_ticket::CopyError(*error);
    *closure = [this, copy, window, reference, cover_qty] {
      ResubmitCreditCheckedOrder(copy, window, reference, cover_qty);
    };
    return;
  }
  auto* reply = dynamic_cast<tagCLIENT_ORDER_REQUESTCREATE_RSP*>(handle->m_pAPIStruct);
  if (reply == nullptr) return;
  // The API thread: the reflector may be destroyed on the UI thread meanwhile.
  WithReflector([reply, reference](AdvanceOrderModule::IAdvanceOrderReflector& reflector) {
    reflector.OnInsertOrderRsp(reply, static_cast<unsigned long>(reference));
  });
  TellWindowAccepted(window);
}

// Handles errors as the normal order's handler does, but on success it tells the window first and
// leaves the reflector to the closure.
void CAdvOrderObj::OnSendTriggerOrderRsp(const Handle& handle, HWND window, long reference, UiClosure* closure) {
  if (dynamic_cast<CAPI_trigger_order_requestcreateField*>(handle.get()) == nullptr) return;
  if (const error_rsp* error = handle->m_pRspError) {
    if (!IsCreditCheckError(error->ErrNo)) throw new CAPIException(error->ErrNo);
    if (closure == nullptr) return;
    const ErrorCopy copy = order_ticket::CopyError(*error);
    *closure = [this, copy, window, reference] { ResubmitCreditCheckedTriggerOrder(window, copy, reference); };
    return;
  }
  auto* reply = dynamic_cast<tagTRIGGER_ORDER_REQUESTCREATE_RSP*>(handle->m_pAPIStruct);
  if (reply == nullptr) return;
  TellWindowAccepted(window);
  if (closure == nullptr) return;
  // The host hears of a trigger order on its UI thread, where it keeps its order records.
  const auto kept = boost::make_shared<tagTRIGGER_ORDER_REQUESTCREATE_RSP>(*reply);
  *closure = [this, kept, reference] {
    // The closure shares ownership of the copied reply, which therefore lives at least as long as
    // the closure; the inner lambda can borrow it by reference.
    WithReflector([&kept, reference](AdvanceOrderModule::IAdvanceOrderReflector& reflector) {
      reflector.OnInsertTriggerOrderRsp(kept.get(), reference);
    });
  };
}

// Credit-check errors get no special treatment here and are thrown like the others. The window is
// told only when the reply carries a structure.
void CAdvOrderObj::OnSendMarketMakingRsp(const Handle& handle, HWND window, long, UiClosure*) {
  if (dynamic_cast<CAPI_market_making_requestcreate*>(handle.get()) == nullptr) return;
  if (const error_rsp* error = handle->m_pRspError) throw new CAPIException(error->ErrNo);
  if (handle->m_pAPIStruct == nullptr) return;
  TellWindowAccepted(window);
}

// Only an error has an effect: a successful reply changes nothing here.
void CAdvOrderObj::OnSendLateTradeRsp(const Handle& handle, long, UiClosure*) {
  if (dynamic_cast<CAPI_client_trade_requestcreate_field*>(handle.get()) == nullptr) return;
  if (const error_rsp* error = handle->m_pRspError) throw new CAPIException(error->ErrNo);
}
