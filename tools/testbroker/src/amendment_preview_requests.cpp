// The margin preview of an amendment (CLIENT_ORDER_PREVIEWAMEND): what the change would do
// to the client's margin, from the seed's rate of the order's class. A lot's margin does not
// depend on its price, so only a change of quantity changes anything: the rate's ClientMargin
// times the lots added (negative for lots taken away). An amendment that changes nothing, a
// price change or a class without a rate, is refused with error 86, as the server refuses
// it; an order of the seed's margin error symbol gets the seed's margin error.
#include <string>

#include "testbroker/broker_context.h"
#include "testbroker/trade_session.h"
#include "trade_request_kit.h"

namespace testbroker {

namespace {

// The server's answer to an amendment whose margin would not change.
constexpr int kErrorNoMarginChange = 86;

bool ChangesQuantity(int what) { return what == 1 || what == 3; }

void OrderPreviewAmend(TradeRequest& request) {
  const IncomingMessage& message = request.message;
  const Order* order = request.context.model().FindOrder(message.Get("OrderNo"));
  if (!order || order->account != message.Get("AccountID")) {
    request.session.ReplyError(message, ORDER_ERR_UNKNOWN_ORDER);
    return;
  }
  if (!request.session.OwnsAccount(order->account)) {
    request.session.ReplyError(message, ORDER_ERR_NOT_ALLOWED);
    return;
  }
  const SeedData& seed = request.context.seed();
  if (!seed.margin_error_symbol.empty() && order->symbol == seed.margin_error_symbol) {
    request.session.ReplyError(message, seed.margin_error);
    return;
  }
  const SeedSymbol* symbol = seed.FindSymbol(order->symbol);
  const SeedMarginRate* rate = symbol ? seed.FindMarginRate(symbol->symbol_class) : nullptr;
  const int lots = ChangesQuantity(message.GetInt("Status")) ? message.GetInt("ToQty") - message.GetInt("FromQty") : 0;
  if (!rate || lots == 0) {
    request.session.ReplyError(message, kErrorNoMarginChange);
    return;
  }
  AnswerElement answer = Single(request);
  answer.Set("MarginAccountType", 1)
      .Set("ClientMargin", rate->client_margin * lots)
      .Set("OpenBal", 0.0)
      .Set("Period", 1)
      .Set("MarginPercent", rate->margin_percent)
      .Set("TransactionAmount", order->price * lots)
      .Set("AdjustedPremium", 0.0)
      .Set("MarginMagnify", 1.0);
  Answer(request, answer);
}

}  // namespace

RequestHandler FindAmendmentPreviewRequestHandler(const std::string& name) {
  return name == "CLIENT_ORDER_PREVIEWAMEND" ? &OrderPreviewAmend : nullptr;
}

}  // namespace testbroker
