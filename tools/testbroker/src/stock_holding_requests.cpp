// The stock holding requests of the trade port: an account's holdings, the shares of a
// stock option's underlying that may still cover a sold call, and a cover made of them.
// A cover above the shares available is refused; an accepted one adds to the covered shares
// and to its call's covered contracts, and is pushed to the session when it registered for
// the account's holdings (and, for a listed call, to the cover call subscribers).
#include <string>
#include <vector>

#include "cover_call_kit.h"
#include "testbroker/broker_context.h"
#include "testbroker/trade_session.h"
#include "trade_request_kit.h"

namespace testbroker {

namespace {

std::vector<SeedStockHolding*> HoldingsOf(BrokerContext& context, const std::string& account) {
  std::vector<SeedStockHolding*> held;
  for (SeedStockHolding& holding : context.stock_holdings()) {
    if (holding.account == account) held.push_back(&holding);
  }
  return held;
}

void AddHoldingRows(AnswerElement& answer, const std::vector<SeedStockHolding*>& holdings) {
  AnswerElement& summary = answer.AddChild("SUMMARY");
  for (const SeedStockHolding* holding : holdings) {
    summary.AddChild("R")
        .Set("SymbolClass", holding->symbol_class)
        .Set("HoldShare", holding->hold)
        .Set("CoverShare", holding->cover)
        .Set("LedgerShare", holding->ledger)
        .Set("OnHandShare", holding->on_hand)
        .Set("BorrowShare", holding->borrow);
  }
}

void ClientStockHoldingQueryValue(TradeRequest& request) {
  const SeedAccount* account = RequestedAccount(request);
  if (!account) return;
  // The list comes as its own sections, which the element of many answers carries.
  AnswerElement answer("ANSWERS", request.message.step);
  answer.Set("AccountID", account->id);
  AddHoldingRows(answer, HoldingsOf(request.context, account->id));
  Answer(request, answer);
}

void ClientCoverCallQueryAvailable(TradeRequest& request) {
  const SeedAccount* account = RequestedAccount(request);
  if (!account) return;
  const std::string symbol = request.message.Get("Symbol");
  AnswerElement answer = Single(request);
  answer.Set("AccountID", account->id)
      .Set("Symbol", symbol)
      .Set("AvailableQty", AvailableCover(CoverHolding(request.context, account->id, symbol)));
  Answer(request, answer);
}

// A cover of a call not yet covered: the row's covered contracts become the request's.
void ClientCoverCallRequestCreate(TradeRequest& request) {
  const SeedAccount* account = RequestedAccount(request);
  if (!account) return;
  SeedStockHolding* holding = CoverHolding(request.context, account->id, request.message.Get("Symbol"));
  const int quantity = request.message.GetInt("CoverQty");
  if (quantity <= 0 || quantity > AvailableCover(holding)) {
    request.session.ReplyError(request.message, kCoverAboveAvailable);
    return;
  }
  holding->cover += quantity;
  SeedCoverCall* cover_call = FindCoverCall(request, account->id);
  if (cover_call != nullptr) cover_call->cover_qty += quantity;
  AnswerElement answer = Single(request);
  answer.Set("Result", 1)
      .Set("AccountID", account->id)
      .Set("OrderNo", request.message.Get("OrderNo"))
      .Set("TradeNo", request.message.Get("TradeNo"))
      .Set("Symbol", request.message.Get("Symbol"))
      .Set("CoverQty", quantity);
  Answer(request, answer);
  PushStockHoldings(request, account->id);
  if (cover_call != nullptr) PushCoverCalls(request.context, account->id);
}

constexpr RequestHandlerEntry kStockHoldingRequests[] = {
    {"CLIENT_STOCKHOLDING_QUERYVALUE", &ClientStockHoldingQueryValue},
    {"CLIENT_COVERCALL_QUERYAVAILABLE", &ClientCoverCallQueryAvailable},
    {"CLIENT_COVERCALL_REQUESTCREATE", &ClientCoverCallRequestCreate},
};

}  // namespace

// The holding a symbol's cover draws on: its class's, or the symbol's own when it names a
// holding class.
SeedStockHolding* CoverHolding(BrokerContext& context, const std::string& account, const std::string& symbol) {
  const SeedSymbol* seed_symbol = context.seed().FindSymbol(symbol);
  const std::string symbol_class = seed_symbol != nullptr ? seed_symbol->symbol_class : symbol;
  for (SeedStockHolding* holding : HoldingsOf(context, account)) {
    if (holding->symbol_class == symbol_class) return holding;
  }
  return nullptr;
}

int AvailableCover(const SeedStockHolding* holding) {
  return holding != nullptr && holding->hold > holding->cover ? holding->hold - holding->cover : 0;
}

void PushStockHoldings(TradeRequest& request, const std::string& account) {
  AnswerElement push("ANSWER", "CLIENT_STOCKHOLDING_PUSH");
  push.Set("AccountID", account).Set("Action", 1);
  AddHoldingRows(push, HoldingsOf(request.context, account));
  if (request.session.IsRegisteredFor("CLIENT_STOCKHOLDING_PUSH", account)) request.session.SendPush(push);
}

RequestHandler FindStockHoldingRequestHandler(const std::string& name) {
  if (RequestHandler handler = FindRequestHandlerIn(kStockHoldingRequests, name)) return handler;
  return FindCoverCallRequestHandler(name);
}

}  // namespace testbroker
