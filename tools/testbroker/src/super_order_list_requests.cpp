// The master order lists of the trade port: the trigger orders (waiting, cancelled and
// rejected), the orders not wholly filled and the orders with fills of every account the
// signed-on AE or an AE it leads handles and of every order they entered, narrowed by the
// request's filter (an empty attribute lets every order through) and paged by StartItem and
// TotalItem, TotalItem 0 asking for every row at once. Only an AE is answered. While the
// switch is on, each page comes without rows, TableTotalItem still counting every match.
#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "testbroker/broker_context.h"
#include "testbroker/broker_model.h"
#include "testbroker/order_terms.h"
#include "testbroker/trade_session.h"
#include "trade_request_kit.h"

namespace testbroker {

namespace {

enum class SuperList { kTrigger, kUnfilled, kFilled };

bool InList(SuperList list, const Order& order) {
  switch (list) {
    case SuperList::kTrigger:
      return IsTriggerOrder(order) && order.status != ORDER_FILLED;
    case SuperList::kUnfilled:
      return !IsTriggerOrder(order) && order.status != ORDER_FILLED;
    default:
      return order.filled_qty > 0;
  }
}

// The request's filter; an empty text matches every order.
struct SuperFilter {
  std::string account;
  std::string symbol;
  std::string handling_ae;
  std::string request_by;
  std::string from;
  std::string others;
  std::string exchange;
  std::string symbol_class;
  std::string account_type;
};

SuperFilter FilterOf(const IncomingMessage& message) {
  return {message.Get("AccountID"), message.Get("Symbol"),      message.Get("HandlingAE"),
          message.Get("RequestBy"), message.Get("From"),        message.Get("Others"),
          message.Get("Exchange"),  message.Get("SymbolClass"), message.Get("AccountType")};
}

bool Matches(const std::string& wanted, const std::string& value) { return wanted.empty() || SameLogin(wanted, value); }

bool Passes(const SuperFilter& filter, const SeedData& seed, const SeedAccount& account, const Order& order) {
  if (!Matches(filter.account, account.id) || !Matches(filter.symbol, order.symbol) ||
      !Matches(filter.handling_ae, account.handling_ae) || !Matches(filter.request_by, order.request_by) ||
      !Matches(filter.exchange, order.exchange)) {
    return false;
  }
  // From 0: entered for the client at the desk or by phone; 1: by the client.
  const bool for_client = order.entry.from == 0 || order.entry.from == 3;
  if (!filter.from.empty() && (filter.from == "0") != for_client) return false;
  const bool others = !seed.BrokerIdOf(order.request_by).empty();
  if (!filter.others.empty() && (filter.others == "1") != others) return false;
  if (!filter.symbol_class.empty()) {
    const SeedSymbol* symbol = seed.FindSymbol(order.symbol);
    if (symbol == nullptr || !SameLogin(filter.symbol_class, symbol->symbol_class)) return false;
  }
  if (!filter.account_type.empty() && std::find(account.account_types.begin(), account.account_types.end(),
                                                filter.account_type) == account.account_types.end()) {
    return false;
  }
  return true;
}

void AddSuperRow(AnswerElement& answer, SuperList list, const SeedData& seed, const SeedAccount& account,
                 const Order& order) {
  AnswerElement& row = AddOrderListRow(answer, seed, account, order);
  row.Set("AccountID", account.id)
      .Set("AccountName", account.name)
      .Set("AccountType", account.account_types.empty() ? std::string() : account.account_types.front());
  if (list == SuperList::kTrigger) {
    row.Set("Qty", order.qty).Set("TriggerOrder", 1);
    AddTermsToPush(row, order.terms);
  }
  if (list == SuperList::kFilled) row.Set("MutlFillDifPri", FilledAtSeveralPrices(order) ? 1 : 0);
}

void SuperOrderList(TradeRequest& request, SuperList list) {
  const SeedData& seed = request.context.seed();
  const SeedUser* ae = seed.FindUser(request.session.logon_id());
  if (ae == nullptr || ae->ae_id.empty()) {
    request.session.ReplyError(request.message, ORDER_ERR_NOT_ALLOWED);
    return;
  }
  const SuperFilter filter = FilterOf(request.message);
  struct Listed {
    const SeedAccount* account;
    const Order* order;
  };
  std::vector<Listed> listed;
  for (const SeedAccount& account : seed.accounts) {
    const bool handled = seed.Covers(*ae, account.handling_ae);
    for (const Order* order : request.context.model().OrdersOf(account.id)) {
      if (!handled && !EnteredUnder(seed, *order, *ae)) continue;
      if (InList(list, *order) && Passes(filter, seed, account, *order)) listed.push_back({&account, order});
    }
  }
  AnswerElement answer = List(request, 0);
  std::size_t first = 0;
  std::size_t last = listed.size();
  if (request.message.GetInt("TotalItem") > 0) {
    AnswerPage page = ListPage(request, listed.size());
    answer = std::move(page.answer);
    first = page.first;
    last = page.last;
  } else {
    answer.Set("StartItem", 0).Set("TableTotalItem", static_cast<int>(listed.size()));
  }
  if (request.context.faults().empty_super_pages) last = first;
  answer.Set("TotalItem", static_cast<int>(last - first));
  for (std::size_t i = first; i < last; ++i) AddSuperRow(answer, list, seed, *listed[i].account, *listed[i].order);
  Answer(request, answer);
}

void SuperTriggerOrdersList(TradeRequest& request) { SuperOrderList(request, SuperList::kTrigger); }
void SuperOrdersListUnfill(TradeRequest& request) { SuperOrderList(request, SuperList::kUnfilled); }
void SuperOrdersListFill(TradeRequest& request) { SuperOrderList(request, SuperList::kFilled); }

constexpr RequestHandlerEntry kSuperOrderLists[] = {
    {"SUPER_TRIGGER_ORDERS_LIST", &SuperTriggerOrdersList},
    {"SUPER_ORDERS_LISTUNFILL", &SuperOrdersListUnfill},
    {"SUPER_ORDERS_LISTFILL", &SuperOrdersListFill},
};

}  // namespace

RequestHandler FindSuperOrderListRequestHandler(const std::string& name) {
  return FindRequestHandlerIn(kSuperOrderLists, name);
}

}  // namespace testbroker
