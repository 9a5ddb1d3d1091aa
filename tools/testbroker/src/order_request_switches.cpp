// The order switches where the order requests meet them: the next order booked takes the
// rejection and the part size set for it, and the next amendment may fail.
#include <charconv>

#include "testbroker/broker_context.h"
#include "testbroker/trade_session.h"
#include "trade_request_kit.h"

namespace testbroker {

namespace {

double PriceOf(const std::string& text, double fallback) {
  double price = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), price);
  return result.ec == std::errc() && result.ptr == text.data() + text.size() ? price : fallback;
}

}  // namespace

void TakeNewOrderSwitches(BrokerContext& context, NewOrder* order) {
  order->reject_reason = context.faults().next_order_rejection;
  order->fill_part = context.faults().next_fill_part;
}

void NewOrderBooked(BrokerContext& context) {
  context.faults().next_order_rejection.clear();
  context.faults().next_fill_part = 0;
}

bool FailAmendmentIfSwitched(TradeRequest& request) {
  FaultSwitches& faults = request.context.faults();
  if (faults.next_amendment_error == 0) return false;
  const IncomingMessage& message = request.message;
  const Order* order = request.context.model().FindOrder(message.Get("OrderNo"));
  const bool working = order && (order->status == ORDER_QUEUE || order->status == ORDER_AMENDING);
  // Only an amendment the broker would take fails; any other is refused as always.
  if (!working || order->account != message.Get("AccountID")) return false;
  OrderEvent failed;
  failed.kind = OrderEvent::kAmendmentFailed;
  failed.order = *order;
  failed.what = message.GetInt("Status");
  failed.from_qty = order->qty;
  failed.to_qty = message.GetInt("ToQty", order->qty);
  failed.from_price = order->price;
  failed.to_price = PriceOf(message.Get("ToPrice"), order->price);
  failed.error_no = faults.next_amendment_error;
  for (const SeedError& error : request.context.seed().errors) {
    if (error.code == failed.error_no) failed.error_text = error.names.english;
  }
  faults.next_amendment_error = 0;
  AnswerElement answer = Single(request);
  answer.Set("AmendSeqNo", order->amend_seq).Set("OrderNo", order->order_no).Set("OrderStatus", order->status);
  Answer(request, answer);
  request.context.PublishOrderEvents({failed});
  return true;
}

}  // namespace testbroker
