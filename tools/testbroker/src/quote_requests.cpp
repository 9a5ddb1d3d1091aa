// The quote request of the trade port: a user asks the market makers for a quote of a
// symbol. The broker only acknowledges it; a symbol it does not know is refused.
#include "testbroker/broker_context.h"
#include "testbroker/trade_session.h"
#include "trade_request_kit.h"

namespace testbroker {

namespace {

void SymbolQuoteRequest(TradeRequest& request) {
  if (!request.context.seed().FindSymbol(request.message.Get("Symbol"))) {
    request.session.ReplyError(request.message, ORDER_ERR_UNKNOWN_SYMBOL);
    return;
  }
  AnswerResult(request, 1);
}

}  // namespace

RequestHandler FindQuoteRequestHandler(const std::string& name) {
  return name == "CLIENT_SYMBOL_QUOTEREQUEST" ? &SymbolQuoteRequest : nullptr;
}

}  // namespace testbroker
