// The order entry requests beyond the plain order's create, amend and cancel: the margin
// preview of a new order, trigger orders, market-making orders, trades done outside the
// market, the withdrawal of a pending amendment, and the credit check that new orders and
// amendments pass first.
#include <charconv>
#include <cmath>
#include <string>
#include <vector>

#include "testbroker/broker_context.h"
#include "testbroker/trade_session.h"
#include "trade_request_kit.h"

namespace testbroker {

// The whole text must be one finite number, otherwise the result is 0: "12.5" gives 12.5, while
// "12.5x", " 5", "+5" and an empty text give 0. A caller therefore cannot tell a real zero from
// unreadable input.
double ReadNumber(const std::string& text) {
  double value = 0;
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, value);
  // from_chars reports success as soon as a leading part fits, so the end pointer is compared to
  // refuse trailing text. It also accepts "inf" and "nan", which the finite check turns into 0.
  if (text.empty() || result.ec != std::errc() || result.ptr != end || !std::isfinite(value)) return 0;
  return value;
}

namespace {

// The values of Warning that mark a resubmission the user confirmed after a credit refusal:
// 3 for orders, 7 for a client order's amendment that the order module resends.
constexpr int kWarnedOrder = 3;
constexpr int kWarnedAmendment = 7;
// TRIGGER_ORDER_REQUESTAMEND's Action: 4 changes the status, 7 the order's values.
constexpr int kActionStatus = 4;
constexpr int kActionValues = 7;
// The amendments' Status of a status change.
constexpr int kAmendStatus = 4;

// The order the request names, when its account is one the session's user acts on;
// otherwise answered.
const Order* OwnOrder(TradeRequest& request) {
  // On null a handler must return at once, since the request has had its reply.
  const Order* order = request.context.model().FindOrder(request.message.Get("OrderNo"));
  if (!order) {
    request.session.ReplyError(request.message, ORDER_ERR_UNKNOWN_ORDER);
    return nullptr;
  }
  return ActsOnAccount(request, order->account) ? order : nullptr;
}

// Last step of the handlers that change the model. They build the answer before knowing whether
// the change succeeded; on an error that answer is dropped, the error code goes out instead and no
// events are published.
void ReplyOrError(TradeRequest& request, int error, const std::vector<OrderEvent>& events,
                  const AnswerElement& answer) {
  if (error != ORDER_OK) {
    request.session.ReplyError(request.message, error);
    return;
  }
  // The requester's answer goes out before the events are published, so this order must stay.
  Answer(request, answer);
  request.context.PublishOrderEvents(events);
}

// Answers "status changed" with the order's number, status and amendment count.
AnswerElement OrderAnswer(TradeRequest& request, const std::string& order_no) {
  // Must be called after the model has made its change, because the status is read from the order
  // as it stands now. A number the model does not know gives status 0. AmendSeqNo is added by the
  // callers that report it.
  AnswerElement answer = Single(request);
  const Order* order = request.context.model().FindOrder(order_no);
  answer.Set("OrderNo", order_no).Set("OrderStatus", order ? order->status : 0);
  return answer;
}

// Margin preview -------------------------------------------------------------------------

void OrderPreviewCreate(TradeRequest& request) {
  // Works from the seed's class and margin rate only and leaves the model untouched, so a preview
  // creates no order and publishes nothing.
  const IncomingMessage& message = request.message;
  if (!OwnAccount(request, message.Get("AccountID"))) return;
  const SeedData& seed = request.context.seed();
  const std::string code = message.Get("Symbol");
  const SeedSymbol* symbol = seed.FindSymbol(code);
  if (!symbol) {
    request.session.ReplyError(message, ORDER_ERR_UNKNOWN_SYMBOL);
    return;
  }
  // The seed can name one symbol whose preview fails with a chosen error code; an empty name turns
  // this off.
  if (!seed.margin_error_symbol.empty() && code == seed.margin_error_symbol) {
    request.session.ReplyError(message, seed.margin_error);
    return;
  }
  const SeedClass* symbol_class = seed.FindClass(symbol->symbol_class);
  const SeedMarginRate* rate = seed.FindMarginRate(symbol->symbol_class);
  const int qty = message.GetInt("Qty");
  const double price = ReadNumber(message.Get("Price"));
  const int contract_size = symbol_class ? symbol_class->contract_size : 1;
  AnswerElement answer = Single(request);
  // The margin grows with the quantity, the percentage does not. Price 100, quantity 2 and
  // contract size 50 give a TransactionAmount of 10000. A symbol without a class counts with size
  // 1, and one without a margin rate shows zero margin.
  answer.Set("MarginAccountType", 1)
      .Set("ClientMargin", rate ? rate->client_margin * qty : 0.0)
      .Set("OpenBal", 0.0)
      .Set("Period", 1)
      .Set("MarginPercent", rate ? rate->margin_percent : 0.0)
      .Set("TransactionAmount", price * qty * contract_size)
      .Set("AdjustedPremium", 0.0);
  Answer(request, answer);
}

// Trigger orders -------------------------------------------------------------------------

void TriggerOrderCreate(TradeRequest& request) {
  const IncomingMessage& message = request.message;
  if (!OwnAccount(request, message.Get("AccountID"))) return;
  // Checked before the order is built, so a refusal leaves nothing in the model. The refusal has
  // already been sent when this returns true.
  if (RefusedByCreditCheck(request, message.Get("AccountID"), message.GetInt("Qty"), CreditWarning::kNewOrder)) {
    return;
  }
  // The values follow the member order of NewOrder. Side and quantity are both integers next to
  // each other, so swapping them would still compile.
  NewOrder order{message.Get("AccountID"),
                 message.Get("Symbol"),
                 message.GetInt("BuySell"),
                 message.GetInt("Qty"),
                 message.Get("Price"),
                 message.Get("RequestBy"),
                 true};
  order.terms = TriggerTermsOf(message);
  order.entry = EntryFieldsOf(message);
  std::string order_no;
  std::vector<OrderEvent> events;
  const int error = request.context.model().CreateOrder(order, &order_no, &events);
  ReplyOrError(request, error, events, OrderAnswer(request, order_no));
}

void TriggerOrderAmend(TradeRequest& request) {
  const IncomingMessage& message = request.message;
  if (!ActsOnAccount(request, message.Get("AccountID"))) return;
  // A missing order is not refused here: the lookup only supplies the current quantity and trigger
  // type, and the outcome comes from AmendOrder.
  const Order* order = request.context.model().FindOrder(message.Get("OrderNo"));
  OrderAmendment amendment;
  amendment.order_no = message.Get("OrderNo");
  amendment.account = message.Get("AccountID");
  // Action decides which fields of the amendment are filled. With a value other than the two
  // below, `what` keeps its default and AmendOrder's result decides the reply.
  const int action = message.GetInt("Action");
  if (action == kActionStatus) {
    amendment.what = kAmendStatus;
    amendment.to_status = message.GetInt("ToStatus");
  } else if (action == kActionValues) {
    amendment.what = 3;
    // An absent ToQty keeps the order's quantity: an order for 5 stays at 5, and the credit check
    // below sees 5 too. An explicit "0" is passed on as 0.
    amendment.to_qty = message.Get("ToQty").empty() ? (order ? order->qty : 0) : message.GetInt("ToQty");
    amendment.to_price = message.Get("Price");
    // The trigger type comes from the stored order, not from the message, and tells how the
    // message's terms are read.
    if (order) amendment.terms = TriggerAmendmentTermsOf(message, TriggerTypeOf(order->terms));
    // Only a change of values is checked for credit; a status change skips it.
    if (RefusedByCreditCheck(request, amendment.account, amendment.to_qty, CreditWarning::kTriggerAmendment)) return;
  }
  std::vector<OrderEvent> events;
  const int error = request.context.model().AmendOrder(amendment, &events);
  AnswerElement answer = OrderAnswer(request, amendment.order_no);
  answer.Set("RetStatus", 1);
  ReplyOrError(request, error, events, answer);
}

void TriggerOrderCancel(TradeRequest& request) {
  const IncomingMessage& message = request.message;
  if (!ActsOnAccount(request, message.Get("AccountID"))) return;
  const std::string order_no = message.Get("OrderNo");
  std::vector<OrderEvent> events;
  const int error = request.context.model().CancelOrder(order_no, message.Get("AccountID"), &events);
  AnswerElement answer = OrderAnswer(request, order_no);
  // Looked up after the cancel, so the amendment count is the one the cancel left behind.
  const Order* order = request.context.model().FindOrder(order_no);
  answer.Set("AmendSeqNo", order ? order->amend_seq : 0).Set("RetStatus", 1);
  ReplyOrError(request, error, events, answer);
}

// Market-making orders: one waiting order, on the bid side when the request bids, else on
// the ask side. Their amendments and cancels name no account: the order's own counts.

void MarketMakingCreate(TradeRequest& request) {
  const IncomingMessage& message = request.message;
  if (!OwnAccount(request, message.Get("AccountID"))) return;
  // One order holds one side. BidQty 3 with AskQty 2 makes a buy order for 3 at BidPrice; a BidQty
  // of 0 or less makes a sell order from the ask fields.
  const bool bids = message.GetInt("BidQty") > 0;
  NewOrder order{message.Get("AccountID"),
                 message.Get("Symbol"),
                 bids ? SIDE_BUY : SIDE_SELL,
                 message.GetInt(bids ? "BidQty" : "AskQty"),
                 message.Get(bids ? "BidPrice" : "AskPrice"),
                 message.Get("RequestBy"),
                 true};
  order.terms = MarketMakingTermsOf(message);
  // The strategy the order belongs to, 0 for none; the pushes and working lists report it.
  order.terms["StrategyID"] = std::to_string(message.GetInt("StrategyID"));
  order.entry = EntryFieldsOf(message);
  std::string order_no;
  std::vector<OrderEvent> events;
  const int error = request.context.model().CreateOrder(order, &order_no, &events);
  AnswerElement answer = Single(request);
  answer.Set("OrderNo", order_no);
  ReplyOrError(request, error, events, answer);
}

void MarketMakingAmend(TradeRequest& request) {
  const IncomingMessage& message = request.message;
  const Order* order = OwnOrder(request);
  if (!order) return;
  OrderAmendment amendment;
  amendment.order_no = order->order_no;
  amendment.account = order->account;
  // Status plays the part here that Action plays for trigger orders, and every value other than 4
  // is taken as a change of values.
  if (message.GetInt("Status") == kAmendStatus) {
    amendment.what = kAmendStatus;
    amendment.to_status = message.GetInt("ToStatus");
  } else {
    // The side was fixed at creation, so the order and not the message chooses which pair is read.
    // For a sell order, to_qty and to_price come from AskQty and AskPrice even if the message also
    // bids.
    const bool bids = order->buy_sell == SIDE_BUY;
    amendment.what = 3;
    amendment.to_qty = message.GetInt(bids ? "BidQty" : "AskQty");
    amendment.to_price = message.Get(bids ? "BidPrice" : "AskPrice");
    amendment.terms = MarketMakingTermsOf(message);
  }
  std::vector<OrderEvent> events;
  const int error = request.context.model().AmendOrder(amendment, &events);
  ReplyOrError(request, error, events, Single(request));
}

void MarketMakingCancel(TradeRequest& request) {
  const Order* order = OwnOrder(request);
  if (!order) return;
  const std::string order_no = order->order_no;
  std::vector<OrderEvent> events;
  const int error = request.context.model().CancelOrder(order_no, order->account, &events);
  ReplyOrError(request, error, events, Single(request));
}

// Trades and amendments ------------------------------------------------------------------

void TradeCreate(TradeRequest& request) {
  const IncomingMessage& message = request.message;
  if (!OwnAccount(request, message.Get("AccountID"))) return;
  NewOrder trade{message.Get("AccountID"), message.Get("Symbol"), message.GetInt("BuySell"),
                 message.GetInt("Qty"),    message.Get("Price"),  message.Get("RequestBy")};
  // RecordTrade gets the trade number, execution time and clear date through these entry fields.
  trade.entry = EntryFieldsOf(message);
  std::string order_no;
  std::vector<OrderEvent> events;
  const int error = request.context.model().RecordTrade(trade, &order_no, &events);
  AnswerElement answer = OrderAnswer(request, order_no);
  answer.Set("RetStatus", 1);
  ReplyOrError(request, error, events, answer);
}

void OrderAbortAmend(TradeRequest& request) {
  const IncomingMessage& message = request.message;
  if (!ActsOnAccount(request, message.Get("AccountID"))) return;
  const std::string order_no = message.Get("OrderNo");
  std::vector<OrderEvent> events;
  const int error = request.context.model().AbortAmendment(order_no, message.Get("AccountID"), &events);
  AnswerElement answer = OrderAnswer(request, order_no);
  // Read after the abort, so the count reflects the withdrawal; 0 stands for an order that is not
  // found.
  const Order* order = request.context.model().FindOrder(order_no);
  answer.Set("AmendSeqNo", order ? order->amend_seq : 0);
  ReplyOrError(request, error, events, answer);
}

// Ties each request name to its handler; a new handler is reached only once it has a row here.
constexpr RequestHandlerEntry kOrderEntryRequests[] = {
    {"CLIENT_ORDER_PREVIEWCREATE", &OrderPreviewCreate},  {"TRIGGER_ORDER_REQUESTCREATE", &TriggerOrderCreate},
    {"TRIGGER_ORDER_REQUESTAMEND", &TriggerOrderAmend},   {"TRIGGER_ORDER_REQUESTCANCEL", &TriggerOrderCancel},
    {"MARKET_MAKING_REQUESTCREATE", &MarketMakingCreate}, {"MARKET_MAKING_REQUESTAMEND", &MarketMakingAmend},
    {"MARKET_MAKING_REQUESTCANCEL", &MarketMakingCancel}, {"CLIENT_TRADE_REQUESTCREATE", &TradeCreate},
    {"CLIENT_ORDER_ABORTAMEND", &OrderAbortAmend},
};

}  // namespace

// True means the refusal has already been sent, so the caller must stop without replying again.
// False means it may go on. The confirmation is looked at before the rule, so a confirmed request
// passes whatever the account's rule says.
bool RefusedByCreditCheck(TradeRequest& request, const std::string& account, int qty, CreditWarning kind) {
  const int warning = request.message.GetInt("Warning");
  // What counts as confirmed depends on the kind. Warning 3 lets a new order through but not a
  // client amendment, while 7 lets both through. A trigger amendment ignores Warning and passes
  // when it carries a Comment.
  switch (kind) {
    case CreditWarning::kNewOrder:
      if (warning == kWarnedOrder || warning == kWarnedAmendment) return false;
      break;
    case CreditWarning::kClientAmendment:
      if (warning == kWarnedAmendment) return false;
      break;
    case CreditWarning::kTriggerAmendment:
      if (!request.message.Get("Comment").empty()) return false;
      break;
  }
  const SeedCreditRule* rule = request.context.seed().FindCreditRule(account);
  // The limit itself is refused: with min_qty 10, a quantity of 9 passes and 10 does not. An
  // account without a rule passes, as does one whose rule has hold set.
  if (!rule || rule->hold || qty < rule->min_qty) return false;
  request.session.Reply(request.message, ErrorElement(request.message.step, rule->error, Gbk(rule->reason)));
  return true;
}

RequestHandler FindOrderEntryRequestHandler(const std::string& name) {
  return FindRequestHandlerIn(kOrderEntryRequests, name);
}

}  // namespace testbroker
