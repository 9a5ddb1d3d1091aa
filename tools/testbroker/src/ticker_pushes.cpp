/*
 * Builds ticker messages from the last trade of a quote, either as one flat element or as a list
 * with a child for each deal source, both stamped from the broker's clock. Nothing is sent here:
 * the caller gets the finished element.
 */
#include "testbroker/ticker_pushes.h"

#include "testbroker/broker_clock.h"

namespace testbroker {

AnswerElement PlainTickerPush(const std::string& name, const Quote& quote) {
  AnswerElement push("ANSWER", name);
  push.Set("Action", 1)
      .Set("TimeStamp", ClockQueryText())
      .Set("BroadcastSymbol", quote.symbol)
      .Set("Exchange", quote.exchange)
      .Set("Price", quote.last)
      .Set("Volume", quote.last_qty);
  return push;
}

AnswerElement TickerListPush(const std::string& name, const Quote& quote) {
  AnswerElement push("ANSWERS", name);
  push.Set("Action", 1)
      .Set("TimeStamp", ClockQueryText())
      .Set("Symbol", quote.symbol)
      .Set("Exchange", quote.exchange)
      .Set("Price", quote.last)
      .Set("TotalItem", static_cast<int>(std::size(kTickerDealSources)));
  // BuySell is the source's place in kTickerDealSources, counted from 1; the children otherwise
  // differ only in DealSrc.
  int side = 1;
  for (const char* source : kTickerDealSources) {
    push.AddChild()
        .Set("RefNo", quote.trades)
        .Set("BuySell", side)
        .Set("DealQty", quote.last_qty)
        .Set("DealSrc", source);
    ++side;
  }
  return push;
}

std::string ExchangeTickerKey(const std::string& exchange) { return "@" + exchange; }

}  // namespace testbroker
