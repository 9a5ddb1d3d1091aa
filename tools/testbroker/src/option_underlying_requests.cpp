// The future an option chain follows (SYMBOL_OPTIONS_UNDERLYINGFUTURES): the underlying of the
// class's first series of the month ("YYYYMM") the request names, with its last price as the
// walk has it now. A class or month without series is refused as an unknown symbol.
#include "testbroker/broker_context.h"
#include "testbroker/broker_model.h"
#include "testbroker/price_walk.h"
#include "testbroker/trade_session.h"
#include "trade_request_kit.h"

namespace testbroker {

namespace {

void UnderlyingFutures(TradeRequest& request) {
  const std::string symbol_class = request.message.Get("SymbolClass");
  const std::string month = request.message.Get("Month");
  const SeedSymbol* series = nullptr;
  for (const SeedSymbol& symbol : request.context.seed().symbols) {
    if (symbol.symbol_class != symbol_class || symbol.call_put.empty() || symbol.underlying.empty()) continue;
    if (symbol.expiry.size() < 7 || symbol.expiry.substr(0, 4) + symbol.expiry.substr(5, 2) != month) continue;
    series = &symbol;
    break;
  }
  const Quote* future = series ? request.context.model().prices().Find(series->underlying) : nullptr;
  if (!future) {
    request.session.ReplyError(request.message, ORDER_ERR_UNKNOWN_SYMBOL);
    return;
  }
  AnswerElement answer = Single(request);
  answer.Set("Symbols", future->symbol).Set("Last", future->last);
  Answer(request, answer);
}

}  // namespace

RequestHandler FindOptionUnderlyingRequestHandler(const std::string& name) {
  return name == "SYMBOL_OPTIONS_UNDERLYINGFUTURES" ? &UnderlyingFutures : nullptr;
}

}  // namespace testbroker
