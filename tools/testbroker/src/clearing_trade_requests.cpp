// The clearing trades of a day (SYMBOL_CLEARINGTRADE_LIST): the seed's day of clearing trades,
// whatever date is asked, each row dated with it. A TradeDate that does not read as
// YYYY-MM-DD of a real day is refused as a bad value.
#include <cstdio>
#include <string>

#include "testbroker/broker_context.h"
#include "testbroker/trade_session.h"
#include "trade_request_kit.h"

namespace testbroker {

namespace {

bool ReadsAsDay(const std::string& text) {
  int year = 0, month = 0, day = 0;
  char end = 0;
  if (text.size() != 10 || std::sscanf(text.c_str(), "%4d-%2d-%2d%c", &year, &month, &day, &end) != 3) return false;
  static constexpr int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return year >= 1 && month >= 1 && month <= 12 && day >= 1 && day <= kDays[month - 1];
}

void ClearingTradeList(TradeRequest& request) {
  const std::string date = request.message.Get("TradeDate");
  if (!ReadsAsDay(date)) {
    request.session.ReplyError(request.message, ORDER_ERR_BAD_VALUE);
    return;
  }
  const auto& trades = request.context.seed().clearing_trades;
  AnswerElement answer = List(request, trades.size());
  for (const SeedClearingTrade& trade : trades) {
    AnswerElement& row = answer.AddChild();
    row.Set("Date", date);
    for (const auto& [name, value] : trade.attributes) row.Set(name, value);
  }
  Answer(request, answer);
}

}  // namespace

RequestHandler FindClearingTradeRequestHandler(const std::string& name) {
  return name == "SYMBOL_CLEARINGTRADE_LIST" ? &ClearingTradeList : nullptr;
}

}  // namespace testbroker
