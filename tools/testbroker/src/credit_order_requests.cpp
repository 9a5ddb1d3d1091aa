// The credit holds of the trade port: a new order that a holding credit rule covers waits at
// status 9 with the rule's reason for its account's handling AE, who hears of it by a
// CREDIT_ORDER_PUSH, lists the waiting ones (CLIENT_CREDIT_ORDERS_LIST) and the decided ones
// (CREDIT_ORDERS_HISTORY_LIST), and releases or rejects one (CREDIT_ORDER_REQUESTHANDLE),
// which is pushed to the AE and, as the order's own change, to the client.
#include <string>
#include <vector>

#include "testbroker/broker_clock.h"
#include "testbroker/broker_context.h"
#include "testbroker/broker_model.h"
#include "testbroker/trade_session.h"
#include "trade_request_kit.h"

namespace testbroker {

namespace {

// CREDIT_ORDER_PUSH's ActionType once decided, as the terminal reads it.
constexpr int kApprovedAction = 11;
// A hold that is still waiting is pushed with ActionType 0, so neither constant applies until the
// AE has decided.
constexpr int kRejectedAction = 12;

// The money the order ties up: price times quantity times the class's contract size. At price 0.5,
// quantity 20 and contract size 1000 that is 10000. When the symbol or its class is not in the
// seed data the contract size counts as 1, so the amount falls back to price times quantity.
double CreditAmountOf(const SeedData& seed, const Order& order) {
  const SeedSymbol* symbol = seed.FindSymbol(order.symbol);
  const SeedClass* symbol_class = symbol ? seed.FindClass(symbol->symbol_class) : nullptr;
  const int contract_size = symbol_class ? symbol_class->contract_size : 1;
  return order.price * order.qty * contract_size;
}

// Empty when the symbol or its class is unknown; the push and the list rows then carry an empty
// Currency.
std::string CurrencyOf(const SeedData& seed, const Order& order) {
  const SeedSymbol* symbol = seed.FindSymbol(order.symbol);
  const SeedClass* symbol_class = symbol ? seed.FindClass(symbol->symbol_class) : nullptr;
  return symbol_class ? symbol_class->currency : std::string();
}

// The order's credit state as the AE's sessions hear it.
void PushCreditOrder(BrokerContext& context, const Order& order, const CreditHold& hold) {
  // Without an account or a user for its handling AE there is nobody to tell. The push is dropped
  // silently, while the hold itself stays recorded and listed.
  const SeedAccount* account = context.seed().FindAccount(order.account);
  if (!account) return;
  const SeedUser* ae = HandlingUser(context.seed(), account->handling_ae);
  if (!ae) return;
  // The same push announces a new hold and its decision, and ActionType tells them apart, so the
  // hold's decision must be stored before this function is called.
  int action = 0;
  if (hold.decision == CreditHold::kApproved) action = kApprovedAction;
  if (hold.decision == CreditHold::kRejected) action = kRejectedAction;
  AnswerElement push("ANSWER", "CREDIT_ORDER_PUSH");
  push.Set("BroadcastSymbol", account->handling_ae)
      .Set("TimeStamp", TimeStampText())
      .Set("FillType", 0)
      .Set("CreditSeqNo", hold.credit_seq)
      .Set("AccountID", order.account)
      .Set("AccountName", Gbk(account->name))
      .Set("OrderNo", order.order_no)
      .Set("Status", order.status)
      .Set("Exchange", order.exchange)
      .Set("Symbol", order.symbol)
      .Set("BuySell", order.buy_sell)
      .Set("Price", order.price)
      .Set("Qty", order.qty)
      .Set("SalesRep", account->handling_ae)
      .Set("HandlingAE", account->handling_ae)
      .Set("InputDate", hold.input_time)
      .Set("RequestBy", hold.requested_by)
      .Set("ErrDesc", hold.reason)
      .Set("ActionType", action)
      .Set("AppRejBy", hold.decided_by)
      .Set("AppRejDateTime", hold.decided_time)
      .Set("CreditAmount", hold.credit_amount)
      .Set("Currency", CurrencyOf(context.seed(), order));
  // Sent by logon, not by registration: every logged-on session of the AE gets the push, so an AE
  // logged on twice receives it twice.
  for (TradeSession* session : context.trade_sessions()) {
    if (session->state() == TradeSession::State::kLoggedOn && session->logon_id() == ae->logon_id) {
      session->SendPush(push);
    }
  }
}

void AddCreditRow(AnswerElement& answer, const SeedData& seed, const Order& order, const CreditHold& hold) {
  // The account may be missing from the seed data; its columns are then left empty instead of the
  // row being dropped.
  const SeedAccount* account = seed.FindAccount(order.account);
  // A waiting row shows the held status whatever the order itself says, and a decided one shows
  // the order's present status. LeavesQty is what is still unfilled: 10 ordered with 4 filled
  // leaves 6.
  answer.AddChild()
      .Set("Exchange", order.exchange)
      .Set("OrderNo", order.order_no)
      .Set("BuySell", order.buy_sell)
      .Set("Symbol", order.symbol)
      .Set("Currency", CurrencyOf(seed, order))
      .Set("Qty", order.qty)
      .Set("Price", order.price)
      .Set("Status", hold.decision == CreditHold::kWaiting ? CreditHold::kHeldStatus : order.status)
      .Set("LeavesQty", order.qty - order.filled_qty)
      .Set("InputDateTime", hold.input_time)
      .Set("SalesRep", account ? account->handling_ae : std::string())
      .Set("HandlingAE", account ? account->handling_ae : std::string())
      .Set("OrdType", 0)
      .Set("AccountName", account ? Gbk(account->name) : std::string())
      .Set("AccountID", order.account)
      .Set("RequestBy", hold.requested_by)
      .Set("CreditSeqNo", hold.credit_seq)
      .Set("CreditReason", hold.reason)
      .Set("CreditStatus", hold.decision)
      .Set("AppRejBy", hold.decided_by)
      .Set("AppRejDateTime", hold.decided_time)
      .Set("AppRejComment", hold.comment)
      .Set("AmendActionType", 0)
      .Set("CreditAmount", hold.credit_amount);
}

// The holds of the accounts the session's AE handles, optionally of one account.
template <class Keep>
std::vector<const CreditHold*> HoldsOfAe(TradeRequest& request, Keep keep) {
  // The result points into the context's own holds instead of copying them, so it is for use
  // within the request, before the holds change.
  std::vector<const CreditHold*> found;
  const std::string ae = SessionAe(request);
  // Without this return an empty AE would equal the handling AE of an account that names none, and
  // its holds would be listed.
  if (ae.empty()) return found;
  for (const CreditHold& hold : request.context.credit_holds()) {
    const SeedAccount* account = request.context.seed().FindAccount(hold.account);
    if (account && account->handling_ae == ae && keep(hold)) found.push_back(&hold);
  }
  return found;
}

// Works in two passes because the list answer is opened with its row count. Holds whose order the
// model no longer finds are left out first, so the count and the rows agree.
void AnswerHolds(TradeRequest& request, const std::vector<const CreditHold*>& holds) {
  std::vector<std::pair<const Order*, const CreditHold*>> rows;
  for (const CreditHold* hold : holds) {
    if (const Order* order = request.context.model().FindOrder(hold->order_no)) rows.emplace_back(order, hold);
  }
  AnswerElement answer = List(request, rows.size());
  for (const auto& [order, hold] : rows) AddCreditRow(answer, request.context.seed(), *order, *hold);
  Answer(request, answer);
}

// An empty AccountID lists the waiting holds of all the accounts the AE handles. Another AE's
// account gives an empty list, not an error.
void ClientCreditOrdersList(TradeRequest& request) {
  const std::string account = request.message.Get("AccountID");
  AnswerHolds(request, HoldsOfAe(request, [&](const CreditHold& hold) {
                return hold.decision == CreditHold::kWaiting && (account.empty() || hold.account == account);
              }));
}

// "YYYY-MM-DD" as the digits the date-times begin with.
std::string DayDigits(const std::string& day) {
  // "2024-03-15" becomes "20240315", and a time after the day is cut off. An empty day stays
  // empty, which the history list takes as an open bound.
  std::string digits;
  for (char c : day) {
    if (c >= '0' && c <= '9') digits += c;
  }
  return digits.substr(0, 8);
}

// The decisions between the two days (of the decision), of one requester or of all.
void CreditOrdersHistoryList(TradeRequest& request) {
  // RequestBy is matched here with the user recorded as having decided, not with the hold's own
  // requester.
  const std::string by = request.message.Get("RequestBy");
  const std::string from = DayDigits(request.message.Get("OrderDateFrom"));
  const std::string to = DayDigits(request.message.Get("OrderDateTo"));
  AnswerHolds(request, HoldsOfAe(request, [&](const CreditHold& hold) {
                // Eight digits of year, month and day sort as text the way they sort as dates, so
                // plain string comparison is enough. Both bounds are inclusive: a decision of
                // 20240331 is kept for the range 20240301 to 20240331.
                const std::string day = hold.decided_time.substr(0, 8);
                return hold.decision != CreditHold::kWaiting && (by.empty() || SameLogin(by, hold.decided_by)) &&
                       (from.empty() || day >= from) && (to.empty() || day <= to);
              }));
}

// Only the account's handling AE decides, and each hold once.
void CreditOrderRequestHandle(TradeRequest& request) {
  const IncomingMessage& message = request.message;
  const std::string ae = SessionAe(request);
  // The order number and the credit sequence number must both match. The pointer is not const
  // because the decision is written into this very hold further down.
  CreditHold* hold = nullptr;
  for (CreditHold& each : request.context.credit_holds()) {
    if (each.order_no == message.Get("OrderNo") && each.credit_seq == message.GetInt("CreditSeqNo")) hold = &each;
  }
  const SeedAccount* account = hold ? request.context.seed().FindAccount(hold->account) : nullptr;
  // An unknown hold, a missing account and another AE's hold all get the same error, so the caller
  // does not learn which of them it was.
  if (!hold || !account || ae.empty() || account->handling_ae != ae) {
    request.session.ReplyError(message, ORDER_ERR_UNKNOWN_ORDER);
    return;
  }
  const int status = message.GetInt("Status");
  // The request's Status uses the same values as the hold's decision. Any other value is refused,
  // and so is a second decision on the same hold.
  if (hold->decision != CreditHold::kWaiting || (status != CreditHold::kApproved && status != CreditHold::kRejected)) {
    request.session.ReplyError(message, ORDER_ERR_NOT_WORKING);
    return;
  }
  std::vector<OrderEvent> events;
  const bool approve = status == CreditHold::kApproved;
  // The model decides first. If it refuses, the function returns before the hold is touched, which
  // leaves the hold waiting so that it can be decided again.
  const int error = request.context.model().DecideHeldOrder(hold->order_no, approve, hold->reason, &events);
  if (error != ORDER_OK) {
    request.session.ReplyError(message, error);
    return;
  }
  hold->decision = status;
  hold->decided_by = message.Get("RequestBy");
  hold->decided_time = TimeStampText();
  hold->comment = message.Get("Comment");
  // Looked up only after the decision, so the answer and the push show the status the order has
  // now.
  const Order* order = request.context.model().FindOrder(hold->order_no);
  AnswerElement answer = Single(request);
  answer.Set("OrderNo", hold->order_no)
      .Set("CreditSeqNo", hold->credit_seq)
      .Set("OrderStatus", order ? order->status : 0)
      .Set("RetStatus", 1);
  // The requester is answered first, then the AE's sessions hear of the hold, and the order's own
  // events go out last.
  Answer(request, answer);
  if (order) PushCreditOrder(request.context, *order, *hold);
  request.context.PublishOrderEvents(events);
}

constexpr RequestHandlerEntry kCreditOrderRequests[] = {
    {"CLIENT_CREDIT_ORDERS_LIST", &ClientCreditOrdersList},
    {"CREDIT_ORDERS_HISTORY_LIST", &CreditOrdersHistoryList},
    {"CREDIT_ORDER_REQUESTHANDLE", &CreditOrderRequestHandle},
};

}  // namespace

// Null means the order need not wait: there is no rule for the account, the rule does not hold, or
// the quantity is below its minimum. The minimum itself is held: with a minimum of 100, an order
// of 100 waits and one of 99 does not.
const SeedCreditRule* CreditHoldRule(TradeRequest& request, const std::string& account, int qty) {
  const SeedCreditRule* rule = request.context.seed().FindCreditRule(account);
  return rule && rule->hold && qty >= rule->min_qty ? rule : nullptr;
}

// Turns an order the model already has into a held one, so it must run after the order is entered
// and before its events are published.
void HoldForCredit(TradeRequest& request, const std::string& order_no, const SeedCreditRule& rule,
                   std::vector<OrderEvent>* events) {
  Order* order = request.context.model().FindOrderToSplit(order_no);
  if (!order) return;
  order->status = CreditHold::kHeldStatus;
  // Events already gathered for this order get the held status too; otherwise they could report a
  // status that the model's order no longer has.
  for (OrderEvent& event : *events) {
    if (event.order.order_no == order_no) event.order.status = CreditHold::kHeldStatus;
  }
  CreditHolds& holds = request.context.credit_holds();
  CreditHold hold;
  hold.order_no = order_no;
  hold.account = order->account;
  // Numbers count up from 1: with three holds recorded, the next is 4. They stay unique only while
  // holds are appended and none is removed.
  hold.credit_seq = static_cast<int>(holds.size()) + 1;
  hold.reason = rule.reason;
  hold.credit_amount = CreditAmountOf(request.context.seed(), *order);
  // An order that names no requester is put down to the user of the session that entered it.
  hold.requested_by = order->request_by.empty() ? request.session.logon_id() : order->request_by;
  hold.input_time = order->input_time;
  holds.push_back(hold);
  // The hold is stored before the push, so an AE who reacts to the push finds it in the list.
  PushCreditOrder(request.context, *order, holds.back());
}

RequestHandler FindCreditOrderRequestHandler(const std::string& name) {
  return FindRequestHandlerIn(kCreditOrderRequests, name);
}

}  // namespace testbroker
