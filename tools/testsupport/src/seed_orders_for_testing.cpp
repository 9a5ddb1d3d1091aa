/*
 * Picks a symbol from the seed and places orders through a connected client, so tests can begin
 * with orders in the book. Each placing function fills a request, sends it, waits for the reply
 * and returns its order number, or an empty string when no reply comes.
 */
#include "testsupport/seed_orders_for_testing.h"

#include "testsupport/record_text_for_testing.h"
#include "testsupport/trade_client_for_testing.h"
#include "torviapi/requests/market_making_requests.h"
#include "torviapi/requests/order_entry_requests.h"
#include "torviapi/requests/trigger_split_requests.h"

namespace testsupport {

// The result points into the seed's own list, so it is valid while that list is unchanged; null
// means that nothing fits. A symbol whose class is not in the seed is skipped.
const testbroker::SeedSymbol* FirstPlainFuture(const testbroker::SeedData& seed) {
  for (const testbroker::SeedSymbol& symbol : seed.symbols) {
    const testbroker::SeedClass* symbol_class = seed.FindClass(symbol.symbol_class);
    if (symbol_class && symbol_class->type == 1 && !symbol.spread && !symbol.inactive) return &symbol;
  }
  return nullptr;
}

namespace {

// Fills what a plain and a trigger order's request share and sends it through `send`.
template <class Request, class Send>
std::string Place(TradeClientForTesting& client, const OrderToPlace& order, Request& request, Send send) {
  PutText(request.AccountID, order.account);
  request.BuySell = 1;
  request.Status = 1;
  request.Qty = order.qty;
  PutText(request.Symbol, order.symbol);
  PutText(request.Exchange, "HKF");
  PutText(request.Price, std::to_string(order.price));
  PutText(request.RequestBy, order.request_by);
  request.From = order.from;
  ReplyView reply;
  if (!client.WaitForReply(send(&request), &reply)) return std::string();
  return reply.answer.Get("OrderNo");
}

}  // namespace

std::string PlaceOrder(TradeClientForTesting& client, const OrderToPlace& order) {
  tagCLIENT_ORDER_REQUESTCREATE request;
  return Place(client, order, request,
               [&client](tagCLIENT_ORDER_REQUESTCREATE* r) { return client.api()->Req_client_order_requestcreate(r); });
}

std::string PlaceTriggerOrder(TradeClientForTesting& client, const OrderToPlace& order) {
  tagTRIGGER_ORDER_REQUESTCREATE request;
  request.TriggerType = 3;
  // Trigger price and order price are the same, as Place writes order.price into the request too.
  PutText(request.TriggerPrice, std::to_string(order.price));
  return Place(client, order, request, [&client](tagTRIGGER_ORDER_REQUESTCREATE* r) {
    return client.api()->Req_trigger_order_requestcreate(r);
  });
}

std::string PlaceMarketMakingOrder(TradeClientForTesting& client, const OrderToPlace& order, int spread) {
  // Filled here and not in Place, since this request has a bid and an ask side.
  tagMARKET_MAKING_REQUESTCREATE_FIELD request;
  PutText(request.AccountID, order.account);
  request.Status = 1;
  PutText(request.Symbol, order.symbol);
  PutText(request.Exchange, "HKF");
  PutText(request.BidPrice, std::to_string(order.price));
  request.BidQty = order.qty;
  // The spread is added on top of the bid: price 100 with spread 5 bids 100 and asks 105, with the
  // same quantity on both sides.
  PutText(request.AskPrice, std::to_string(order.price + spread));
  request.AskQty = order.qty;
  PutText(request.RequestBy, order.request_by);
  request.From = order.from;
  ReplyView reply;
  if (!client.WaitForReply(client.api()->Req_market_making_requestcreate(&request), &reply)) return std::string();
  return reply.answer.Get("OrderNo");
}

}  // namespace testsupport
