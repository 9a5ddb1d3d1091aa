// AmendTriggerOrderDialogProxy: how an order list amends a trigger or a market-making order
// in a modal property dialog. The list zeroes its request record, sets what is its own
// business (From, and for market making Exchange, OrderNo, Status), builds the proxy over
// it and shows the dialog for the order's row:
//
//   tagTRIGGER_ORDER_REQUESTAMEND request{};
//   AmendTriggerOrderDialogProxy proxy(&request);
//   proxy.ShowDialog(item);
//   if (proxy.HasAmend()) GetOrderOperator()->AmendTriggerOrder(item, request);
//
// The dialog is picked by the order's trigger type: 1 time to send, 3 OCO, 8 enhanced stop,
// 11 stop limit, 12 and 13 up or down, 14 bull and bear, 15 ping-pong, 16 ping-pong 2, 99
// market making (the caller sets 99 on a copy of a market-making order); any other shows
// nothing. Each shows the order's account, number, symbol, price, side, quantity and
// currency and the values of its type. Only a confirmed change fills the record and sets
// HasAmend; the proxy sends nothing and keeps nothing after the call.
//
// Prices go into the record as trimmed texts (at least one decimal, no trailing zeros, no
// separators: 12.5, 100.0, 0.1234; empty for zero). A price whose text does not fit its
// 20 characters, or a 14- or 17-character trigger time that is not a date and time of
// digits, is refused: nothing is filled, HasAmend stays false, and the refusal is logged.
// On the UI thread.

#ifndef TORVI_SHARED_CONTROLS_INCLUDE_SHARED_CONTROLS_AMEND_TRIGGER_ORDER_DIALOG_PROXY_H_
#define TORVI_SHARED_CONTROLS_INCLUDE_SHARED_CONTROLS_AMEND_TRIGGER_ORDER_DIALOG_PROXY_H_

#include <functional>
#include <string>

#include <boost/shared_ptr.hpp>

#include "mfc/ole_date_time.h"

class COrderItem;
class PropertyGridDialog;
struct tagTRIGGER_ORDER_REQUESTAMEND;
struct tagMARKET_MAKING_REQUESTAMEND_FIELD;

class AmendTriggerOrderDialogProxy {
 public:
  explicit AmendTriggerOrderDialogProxy(tagTRIGGER_ORDER_REQUESTAMEND* request);
  explicit AmendTriggerOrderDialogProxy(tagMARKET_MAKING_REQUESTAMEND_FIELD* request);
  // Forced: a market-making dialog confirmed without a change still fills the record (an
  // in-cell price edit the caller put into its copy of the order); cancelled it withdraws.
  AmendTriggerOrderDialogProxy(tagMARKET_MAKING_REQUESTAMEND_FIELD* request, bool forced);

  // The dialog of the order's trigger type; nothing for a null order.
  void ShowDialog(boost::shared_ptr<COrderItem> order);
  bool HasAmend() const { return amended_; }

  // The rows every trigger dialog starts with; `price` and `quantity` get the order's and
  // are what the price and quantity rows edit.
  void InitAmendTriggerOrderDialog(const boost::shared_ptr<COrderItem>& order, double* price, double* quantity,
                                   PropertyGridDialog* dialog);
  // The fields every trigger amendment carries: the order's account, trigger type,
  // exchange and number, the price text, the quantities and Action 7. False, the record as
  // it was, when the price text does not fit.
  bool InitTriggerOrderRequestAmend(const boost::shared_ptr<COrderItem>& order, double price, int fromQty, int toQty);

  // "yyyyMMddHHmmss000".
  static std::string ConverOleDateTimeToTorviDateTime(const COleDateTime& time);
  // A 17- or 14-character text of digits as a date-time, invalid when its digits name no
  // date and time (or it has any other character); any other length gives now.
  static COleDateTime CoverTorviDateTimeToOleDateTime(const std::string& text);

  void AmendTimeToSendTriggerOrder(const boost::shared_ptr<COrderItem>& order);
  void AmendOcoTriggerOrder(const boost::shared_ptr<COrderItem>& order);
  void AmendEnhanceStopTriggerOrder(const boost::shared_ptr<COrderItem>& order);
  void AmendStopLimitTriggerOrder(const boost::shared_ptr<COrderItem>& order);
  void AmendUpDownTriggerOrder(const boost::shared_ptr<COrderItem>& order);
  void AmendBullBearTriggerOrder(const boost::shared_ptr<COrderItem>& order);
  void AmendPingPongTriggerOrder(const boost::shared_ptr<COrderItem>& order);
  void AmendPingPong2TriggerOrder(const boost::shared_ptr<COrderItem>& order);
  void AmendMarketMakerTriggerOrder(const boost::shared_ptr<COrderItem>& order);

 private:
  // The common frame: the common rows and `add_rows`, then on a confirmed change the common
  // fields and `fill`. False, the record as it was, when nothing was filled.
  bool RunTriggerFrame(const boost::shared_ptr<COrderItem>& order,
                       const std::function<void(PropertyGridDialog&)>& add_rows,
                       const std::function<bool(tagTRIGGER_ORDER_REQUESTAMEND&)>& fill);
  bool FillTriggerRequest(const boost::shared_ptr<COrderItem>& order, double price, int quantity,
                          const std::function<bool(tagTRIGGER_ORDER_REQUESTAMEND&)>& fill);

  tagTRIGGER_ORDER_REQUESTAMEND* trigger_request_ = nullptr;
  bool amended_ = false;
  tagMARKET_MAKING_REQUESTAMEND_FIELD* market_making_request_ = nullptr;
};

#endif  // TORVI_SHARED_CONTROLS_INCLUDE_SHARED_CONTROLS_AMEND_TRIGGER_ORDER_DIALOG_PROXY_H_
