// COrderOperator: changes orders that already exist on the server — amends client, trigger
// and market-making orders, withdraws a pending amendment, cancels — for the order row
// (COrderItem) the user picked in an order list. It holds nothing of its own; the module's
// one object is handed out by GetOrderOperator (order_ticket/order_ticket_exports.h).
//
// Every operation builds its request record from the caller's input and the row, sends it
// with the operator as the handle's owner, and binds a reply handler with the row. The reply
// handlers run on the API thread and touch no row: they hand the UI thread a closure that
// resets the row's pending operation and status text, and throw CAPIException for a server
// error (the frame shows it). An amendment of a client or trigger order that fails the
// credit check (error 46) is explained to the user and, when confirmed, resent with the
// user's remark, on the UI thread.
//
// The operations and the closures run on the UI thread; the row is read and written there
// only.

#ifndef TORVI_ORDER_TICKET_INCLUDE_ORDER_TICKET_ORDER_OPERATOR_H_
#define TORVI_ORDER_TICKET_INCLUDE_ORDER_TICKET_ORDER_OPERATOR_H_

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

class CAPITrait;
class COrderItem;
struct error_rsp;
struct ClientOrderRequestAmendField;
struct tagMARKET_MAKING_REQUESTAMEND_FIELD;
struct tagTRIGGER_ORDER_REQUESTAMEND;

class COrderOperator {
 public:
  using Item = boost::shared_ptr<COrderItem>;
  using Handle = boost::shared_ptr<CAPITrait>;
  using UiClosure = boost::function<void()>;

  // The row's pending operation, as the operator writes it.
  static constexpr int kNothingPending = -1;
  static constexpr int kAmendmentResent = 1;
  static constexpr int kAbortSent = 2;

  COrderOperator() = default;
  COrderOperator(const COrderOperator&) = delete;
  COrderOperator& operator=(const COrderOperator&) = delete;

  // Sets From 1 and Warning 3 and the row's AccountID and Exchange in `request` and sends it;
  // 1. An order of this user's own whose Status is not 1 to 4 cannot be amended: text 2345
  // in a message box, nothing sent, 0. Status changes go this way too (kind 4: ToStatus 3
  // inactivates, 1 releases).
  int AmendOrder(Item item, ClientOrderRequestAmendField& request);
  // The same without the row check; 1.
  int AmendTriggerOrder(Item item, tagTRIGGER_ORDER_REQUESTAMEND& request);
  // The same, also with the row's OrderNo and the signed-on user as RequestBy; 1.
  int AmendMarketMakerOrder(Item item, tagMARKET_MAKING_REQUESTAMEND_FIELD& request);
  // Withdraws the row's pending amendment (Status 14 or 15 of an own order) and marks the row
  // kAbortSent; 1. 0, nothing sent, for any other row.
  int AbortAmendOrder(Item item);
  // Cancels the row as a client, trigger or market-making order, by its inner state. Nothing
  // for another broker's order or one whose Status is 5, 6, 8 or 15.
  void CancelOrder(Item item);

  // Reply handlers (API thread), bound by the operations above.
  void AmendOrderRsp(const Handle& handle, Item item, boost::shared_ptr<ClientOrderRequestAmendField> kept,
                     UiClosure* closure);
  void AmendTriggerOrderRsp(const Handle& handle, Item item, boost::shared_ptr<tagTRIGGER_ORDER_REQUESTAMEND> kept,
                            UiClosure* closure);
  void AmendMarketMakerOrderRsp(const Handle& handle, Item item,
                                boost::shared_ptr<tagMARKET_MAKING_REQUESTAMEND_FIELD> kept, UiClosure* closure);
  void AbortAmendOrderRsp(const Handle& handle, Item item, UiClosure* closure);
  void CancelRsp(const Handle& handle, Item item, UiClosure* closure);
  void CancelTriggerRsp(const Handle& handle, Item item, UiClosure* closure);
  void CancelMarketMakerRsp(const Handle& handle, Item item, UiClosure* closure);

  // The credit-check resubmission of an amendment (UI thread), with the reply handler's copy
  // of the error.
  using ErrorCopy = boost::shared_ptr<const error_rsp>;
  void AmendOrderErro(Item item, const ErrorCopy& error, boost::shared_ptr<ClientOrderRequestAmendField> kept);
  void AmendTriggerOrderErro(Item item, const ErrorCopy& error, boost::shared_ptr<tagTRIGGER_ORDER_REQUESTAMEND> kept);

 private:
  void SendClientAmendment(const Item& item, const boost::shared_ptr<ClientOrderRequestAmendField>& kept);
  void SendTriggerAmendment(const Item& item, const boost::shared_ptr<tagTRIGGER_ORDER_REQUESTAMEND>& kept);
};

#endif  // TORVI_ORDER_TICKET_INCLUDE_ORDER_TICKET_ORDER_OPERATOR_H_
