// The account executive's order lists of the trade port: the working orders (not wholly
// filled, trigger orders aside; market-making ones marked as such) and the fills, one row
// each, of every account the AE or an AE it leads handles and of every order they entered,
// and their trigger orders (waiting, inactive, cancelled or rejected) with the fields of their
// trigger type, each narrowed by the owner code the terminal sends for its four owner boxes. Only the signed-on AE's
// own code is answered; while the switch holds the order lists, the answers are made when asked and sent on release.
// And the users an AE leads: the AE itself and the AEs whose leader it is.
#include <cstddef>
#include <cstdlib>
#include <string>
#include <vector>

#include "testbroker/broker_context.h"
#include "testbroker/broker_model.h"
#include "testbroker/order_terms.h"
#include "testbroker/trade_session.h"
#include "trade_request_kit.h"

namespace testbroker {

namespace {

// The owner boxes a code stands for: by me, by another AE, by my clients, by other clients.
struct OwnerBoxes {
  bool me;
  bool other_ae;
  bool my_clients;
  bool other_clients;
};

constexpr OwnerBoxes kOwnerCodes[] = {
    {true, true, false, false},  {true, false, false, false}, {false, true, false, false}, {false, false, true, false},
    {false, false, false, true}, {true, false, true, false},  {true, false, false, true},  {false, true, true, false},
    {false, true, false, true},  {false, false, true, true},  {true, false, true, true},   {true, true, true, false},
    {true, true, false, true},   {false, true, true, true},   {true, true, true, true},
};

// Entered by a person at the desk (0) or by phone (3), rather than by the client.
bool EnteredForTheClient(const Order& order) { return order.entry.from == 0 || order.entry.from == 3; }

bool EnteredBy(const Order& order, const SeedUser& ae) {
  return SameLogin(order.request_by, ae.ae_id) || SameLogin(order.request_by, ae.logon_id);
}

}  // namespace

bool EnteredUnder(const SeedData& seed, const Order& order, const SeedUser& ae) {
  if (EnteredBy(order, ae)) return true;
  const SeedUser* entering = seed.FindUser(order.request_by);
  if (entering == nullptr) entering = seed.FindAe(order.request_by);
  return entering != nullptr && SameLogin(entering->leader_ae, ae.ae_id);
}

namespace {

bool Wanted(const Order& order, const SeedAccount& account, const SeedUser& ae, const OwnerBoxes& boxes) {
  if (EnteredForTheClient(order)) {
    return EnteredBy(order, ae) ? boxes.me : boxes.other_ae;
  }
  return SameLogin(account.handling_ae, ae.ae_id) ? boxes.my_clients : boxes.other_clients;
}

// The signed-on AE the request names with HandlingAE, and its owner code; null (and the
// request refused) for another AE's code, a user who is no AE or a code outside the table.
const SeedUser* RequestingAe(TradeRequest& request, OwnerBoxes* boxes) {
  const SeedUser* user = request.context.seed().FindUser(request.session.logon_id());
  if (user == nullptr || user->ae_id.empty() || !SameLogin(request.message.Get("HandlingAE"), user->ae_id)) {
    request.session.ReplyError(request.message, ORDER_ERR_NOT_ALLOWED);
    return nullptr;
  }
  const std::string code_text = request.message.Get("RequestByFlag");
  char* end = nullptr;
  const long code = std::strtol(code_text.c_str(), &end, 10);
  if (code_text.empty() || *end != '\0' || code < 0 || code >= static_cast<long>(std::size(kOwnerCodes))) {
    request.session.ReplyError(request.message, ORDER_ERR_BAD_VALUE);
    return nullptr;
  }
  *boxes = kOwnerCodes[code];
  return user;
}

// A row of the fill list for each fill of the order: the fill's quantity and price stand
// for the order's, so that the rows of one order add up to what it filled.
void AddFillRows(AnswerElement& answer, const SeedData& seed, const SeedAccount& account, const Order& order) {
  for (const OrderFill& fill : order.fills) {
    AddOrderListRow(answer, seed, account, order)
        .Set("AccountID", account.id)
        .Set("OrderQty", fill.qty)
        .Set("Price", fill.price)
        .Set("LeavesQty", 0)
        .Set("FillQty", fill.qty)
        .Set("FillPrice", fill.price)
        .Set("FillCount", 1)
        .Set("ExeDateTime", fill.time);
  }
}

enum class AeRows { kOrder, kFill, kTrigger };

void AddAeRow(AnswerElement& answer, AeRows rows, const SeedData& seed, const SeedAccount& account,
              const Order& order) {
  if (rows == AeRows::kFill) {
    AddFillRows(answer, seed, account, order);
    return;
  }
  AnswerElement& row = AddOrderListRow(answer, seed, account, order).Set("AccountID", account.id);
  if (rows == AeRows::kTrigger) {
    row.Set("Qty", order.qty).Set("CoverQty", order.entry.cover_qty);
    AddTermsToPush(row, order.terms);
  } else if (IsMarketMakingTerms(order.terms)) {
    AddTermsToPush(row, order.terms);
    AddMarketMakingFlag(row, order.terms);
  }
}

void AeOrderList(TradeRequest& request, bool (*wanted)(const Order&), AeRows rows_of) {
  OwnerBoxes boxes{};
  const SeedUser* ae = RequestingAe(request, &boxes);
  if (ae == nullptr) return;
  const std::string exchange = request.message.Get("Exchange");
  const SeedData& seed = request.context.seed();
  struct Listed {
    const SeedAccount* account;
    const Order* order;
  };
  std::vector<Listed> listed;
  for (const SeedAccount& account : seed.accounts) {
    const bool handled = seed.Covers(*ae, account.handling_ae);
    for (const Order* order : request.context.model().OrdersOf(account.id)) {
      if (!handled && !EnteredUnder(seed, *order, *ae)) continue;
      if (!wanted(*order) || (!exchange.empty() && order->exchange != exchange)) continue;
      if (Wanted(*order, account, *ae, boxes)) listed.push_back({&account, order});
    }
  }
  std::size_t rows = listed.size();
  if (rows_of == AeRows::kFill) {
    rows = 0;
    for (const Listed& row : listed) rows += row.order->fills.size();
  }
  AnswerElement answer = List(request, rows);
  for (const Listed& row : listed) AddAeRow(answer, rows_of, seed, *row.account, *row.order);
  AnswerOrHold(request, answer);
}

void AeOrdersListUnfill(TradeRequest& request) {
  AeOrderList(
      request, [](const Order& order) { return !IsTriggerOrder(order) && order.status != ORDER_FILLED; },
      AeRows::kOrder);
}

void AeOrdersListFill(TradeRequest& request) {
  if (const int error = request.context.faults().fill_list_error) {
    request.session.ReplyError(request.message, error);
    return;
  }
  AeOrderList(
      request, [](const Order& order) { return order.filled_qty > 0; }, AeRows::kFill);
}

void AeTriggerOrdersList(TradeRequest& request) {
  AeOrderList(
      request, [](const Order& order) { return IsTriggerOrder(order) && order.status != ORDER_FILLED; },
      AeRows::kTrigger);
}

void LeaderAssociatedUserIdList(TradeRequest& request) {
  const SeedUser* user = request.context.seed().FindUser(request.session.logon_id());
  if (user == nullptr || user->ae_id.empty() || !SameLogin(request.message.Get("UserID"), user->ae_id)) {
    request.session.ReplyError(request.message, ORDER_ERR_NOT_ALLOWED);
    return;
  }
  std::vector<std::string> led{user->ae_id};
  for (const SeedUser& other : request.context.seed().users) {
    if (&other != user && !other.ae_id.empty() && SameLogin(other.leader_ae, user->ae_id)) led.push_back(other.ae_id);
  }
  AnswerElement answer = List(request, led.size());
  for (const std::string& id : led) answer.AddChild().Set("UserID", id);
  Answer(request, answer);
}

constexpr RequestHandlerEntry kAeOrderLists[] = {
    {"AE_ORDERS_LISTUNFILL", &AeOrdersListUnfill},
    {"AE_ORDERS_LISTFILL", &AeOrdersListFill},
    {"AE_TRIGGER_ORDERS_LIST", &AeTriggerOrdersList},
    {"LEADER_ASSOCIATED_USERID_LIST", &LeaderAssociatedUserIdList},
};

}  // namespace

RequestHandler FindAeOrderListRequestHandler(const std::string& name) {
  return FindRequestHandlerIn(kAeOrderLists, name);
}

}  // namespace testbroker
