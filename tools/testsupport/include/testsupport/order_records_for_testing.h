// The order list items the order panes' tests build: a buy of 10 at 100 for the account
// "A1" with all of it left, and that order as a trigger order or as a two-sided
// market-making quote. Plain values; each builder returns a copy the caller owns.

#ifndef TOOLS_TESTSUPPORT_INCLUDE_TESTSUPPORT_ORDER_RECORDS_FOR_TESTING_H_
#define TOOLS_TESTSUPPORT_INCLUDE_TESTSUPPORT_ORDER_RECORDS_FOR_TESTING_H_

#include "testsupport/record_text_for_testing.h"
#include "torviapi/replies/order_list_replies.h"

namespace testsupport {

using OrderListItem = tagCLIENT_ORDER_LISTHISTORY_RSP::_ItemDataStream;

// A buy of 10 at 100 of `symbol` on `exchange` for the account "A1", entered by
// `request_by`, in `status` with nothing filled.
inline OrderListItem BuyOrderItem(const char* order_no, int status, const char* symbol, const char* exchange,
                                  const char* request_by) {
  OrderListItem record;
  PutText(record.OrderNo, order_no);
  PutText(record.AccountID, "A1");
  PutText(record.Symbol, symbol);
  PutText(record.Exchange, exchange);
  PutText(record.RequestBy, request_by);
  record.Status = status;
  record.Qty = 10;
  record.LeavesQty = 10;
  record.Price = 100;
  record.BuySell = 1;
  return record;
}

// The record as a trigger order.
inline OrderListItem Trigger(OrderListItem record) {
  record.TriggerOrder = 1;
  return record;
}

// The record as a trigger order of `trigger_type`, trailing by `trailing_stop`.
inline OrderListItem TriggerOfType(OrderListItem record, int trigger_type, int trailing_stop = 0) {
  record = Trigger(record);
  record.TriggerType = trigger_type;
  record.TrailingStop = trailing_stop;
  return record;
}

// The record as a market-making order of 5 lots a side, `bid_filled` of the bid filled.
inline OrderListItem MarketMaking(OrderListItem record, int bid_filled = 0) {
  record.MMOrder = 1;
  record.BidQty = 5;
  record.BidLeavesQty = 5 - bid_filled;
  record.AskQty = 5;
  record.AskLeavesQty = 5;
  return record;
}

// The record as an unfilled market-making quote of strategy `strategy`, bidding 99 and
// asking 101.
inline OrderListItem QuoteOfStrategy(OrderListItem record, int strategy) {
  record = MarketMaking(record, 0);
  record.StrategyID = strategy;
  record.BidPrice = 99;
  record.AskPrice = 101;
  return record;
}

}  // namespace testsupport

#endif  // TOOLS_TESTSUPPORT_INCLUDE_TESTSUPPORT_ORDER_RECORDS_FOR_TESTING_H_
