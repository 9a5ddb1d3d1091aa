// The cover call requests of the trade port: an account's sold stock option calls with the
// contracts its shares cover, and a cover's amendment and cancel. An amendment that needs
// more than the class's holding has uncovered is refused; an accepted change moves the
// holding's covered count with the call's, and the account's calls are pushed to every
// session registered for them.
#include <algorithm>
#include <string>
#include <vector>

#include "cover_call_kit.h"
#include "testbroker/broker_clock.h"
#include "testbroker/broker_context.h"
#include "testbroker/trade_session.h"
#include "trade_request_kit.h"

namespace testbroker {

namespace {

int ContractSizeOf(BrokerContext& context, const std::string& code) {
  const SeedSymbol* symbol = context.seed().FindSymbol(code);
  const SeedClass* symbol_class = symbol ? context.seed().FindClass(symbol->symbol_class) : nullptr;
  return symbol_class ? symbol_class->contract_size : 1;
}

void AddCoverCallRows(AnswerElement& answer, BrokerContext& context, const std::string& account) {
  AnswerElement& summary = answer.AddChild("SUMMARY");
  for (const SeedCoverCall& call : context.cover_calls()) {
    if (call.account != account) continue;
    summary.AddChild("R")
        .Set("OrderNo", call.order_no)
        .Set("TradeNo", call.trade_no)
        .Set("Symbol", call.symbol)
        .Set("FillQty", call.fill_qty)
        .Set("Qty", call.qty)
        .Set("CoverShare", call.cover_qty * ContractSizeOf(context, call.symbol))
        .Set("CoverQty", call.cover_qty);
  }
}

void ClientCoverCallQueryValue(TradeRequest& request) {
  const SeedAccount* account = RequestedAccount(request);
  if (!account) return;
  AnswerElement answer("ANSWERS", request.message.step);
  answer.Set("AccountID", account->id);
  AddCoverCallRows(answer, request.context, account->id);
  Answer(request, answer);
}

// Moves the call's cover to `quantity` and its holding's covered count with it; false (the
// request refused) when the holding has too little uncovered.
bool ChangeCover(TradeRequest& request, SeedCoverCall& call, int quantity) {
  SeedStockHolding* holding = CoverHolding(request.context, call.account, call.symbol);
  const int added = quantity - call.cover_qty;
  if (added > AvailableCover(holding)) {
    request.session.ReplyError(request.message, kCoverAboveAvailable);
    return false;
  }
  if (holding != nullptr) holding->cover = std::max(0, holding->cover + added);
  call.cover_qty = quantity;
  return true;
}

void AnswerChange(TradeRequest& request, const SeedCoverCall& call) {
  AnswerElement answer = Single(request);
  answer.Set("AccountID", call.account).Set("Result", 1);
  Answer(request, answer);
  PushStockHoldings(request, call.account);
  PushCoverCalls(request.context, call.account);
}

// The call of one of the user's accounts the request names; null, and the request refused,
// for another user's account or an unknown call.
SeedCoverCall* ListedCoverCall(TradeRequest& request) {
  const SeedAccount* account = RequestedAccount(request);
  if (!account) return nullptr;
  SeedCoverCall* call = FindCoverCall(request, account->id);
  if (call == nullptr) request.session.ReplyError(request.message, ORDER_ERR_UNKNOWN_ORDER);
  return call;
}

// The call's covered contracts become the request's CoverQty (above 0; a cancel takes them
// all away).
void ClientCoverCallRequestAmend(TradeRequest& request) {
  SeedCoverCall* call = ListedCoverCall(request);
  if (call == nullptr) return;
  const int quantity = request.message.GetInt("CoverQty");
  if (quantity <= 0) {
    request.session.ReplyError(request.message, ORDER_ERR_BAD_VALUE);
    return;
  }
  if (ChangeCover(request, *call, quantity)) AnswerChange(request, *call);
}

void ClientCoverCallRequestCancel(TradeRequest& request) {
  SeedCoverCall* call = ListedCoverCall(request);
  if (call != nullptr && ChangeCover(request, *call, 0)) AnswerChange(request, *call);
}

constexpr RequestHandlerEntry kCoverCallRequests[] = {
    {"CLIENT_COVERCALL_QUERYVALUE", &ClientCoverCallQueryValue},
    {"CLIENT_COVERCALL_REQUESTAMEND", &ClientCoverCallRequestAmend},
    {"CLIENT_COVERCALL_REQUESTCANCEL", &ClientCoverCallRequestCancel},
};

}  // namespace

SeedCoverCall* FindCoverCall(TradeRequest& request, const std::string& account) {
  const std::string order_no = request.message.Get("OrderNo");
  const std::string trade_no = request.message.Get("TradeNo");
  const std::string symbol = request.message.Get("Symbol");
  for (SeedCoverCall& call : request.context.cover_calls()) {
    if (call.account == account && call.order_no == order_no && call.trade_no == trade_no &&
        (symbol.empty() || call.symbol == symbol)) {
      return &call;
    }
  }
  return nullptr;
}

void PushCoverCalls(BrokerContext& context, const std::string& account) {
  AnswerElement push("ANSWER", "CLIENT_COVERCALL_PUSH");
  push.Set("AccountID", account).Set("Action", 1).Set("TimeStamp", TimeStampText());
  AddCoverCallRows(push, context, account);
  for (TradeSession* session : context.trade_sessions()) {
    if (session->IsRegisteredFor("CLIENT_COVERCALL_PUSH", account)) session->SendPush(push);
  }
}

RequestHandler FindCoverCallRequestHandler(const std::string& name) {
  return FindRequestHandlerIn(kCoverCallRequests, name);
}

}  // namespace testbroker
