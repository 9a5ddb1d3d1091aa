// The order lists of the trade port: an account's orders of the day that are not wholly
// filled (working, cancelled, rejected and part-filled ones, its waiting trigger orders
// among them), its orders with fills, its waiting trigger orders with the fields of their
// type, the detail of one order, the acknowledgement of an order that ended unfilled, by
// the account's user or by the AE who handles the account, and the order history: the
// seed's orders of earlier days with, over a range that holds the day, the day's orders.
// The first two lists may name an exchange; an empty one means every exchange. While the
// switch holds them, the three lists' answers are made when asked and sent on release.
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "testbroker/broker_clock.h"
#include "testbroker/broker_context.h"
#include "testbroker/broker_model.h"
#include "testbroker/order_terms.h"
#include "testbroker/symbol_terms.h"
#include "testbroker/trade_session.h"
#include "trade_request_kit.h"

namespace testbroker {

namespace {

// What a listed order row tells of its symbol's class.
struct ListedSymbolTerms {
  std::string currency;
  int symbol_type = 0;
  int dec_in_premium = 0;
};

ListedSymbolTerms ListedSymbolTermsOf(const SeedData& seed, const Order& order) {
  ListedSymbolTerms terms;
  const SeedSymbol* symbol = seed.FindSymbol(order.symbol);
  const SeedClass* symbol_class = symbol ? seed.FindClass(symbol->symbol_class) : nullptr;
  if (symbol_class) {
    terms.currency = symbol_class->currency;
    terms.symbol_type = symbol_class->type;
    terms.dec_in_premium = symbol_class->dec_in_premium;
  }
  return terms;
}

// The account's orders that `wanted` picks, on the exchange the request names.
template <class Wanted>
std::vector<const Order*> Pick(TradeRequest& request, const SeedAccount& account, Wanted wanted) {
  const std::string exchange = request.message.Get("Exchange");
  std::vector<const Order*> picked;
  for (const Order* order : request.context.model().OrdersOf(account.id)) {
    if (wanted(*order) && (exchange.empty() || order->exchange == exchange)) picked.push_back(order);
  }
  return picked;
}

// A row of the account's lists of the day: the terminal tells an order filled at several
// prices by the flag, which it cannot work out from the average the row carries.
AnswerElement& AddDayListRow(AnswerElement& answer, const SeedData& seed, const SeedAccount& account,
                             const Order& order) {
  return AddOrderListRow(answer, seed, account, order).Set("MutlFillDifPri", FilledAtSeveralPrices(order) ? 1 : 0);
}

void OrderList(TradeRequest& request, bool (*wanted)(const Order&)) {
  const SeedAccount* account = RequestedAccount(request);
  if (!account) return;
  const std::vector<const Order*> orders = Pick(request, *account, wanted);
  AnswerElement answer = List(request, orders.size());
  for (const Order* order : orders) AddDayListRow(answer, request.context.seed(), *account, *order);
  AnswerOrHold(request, answer);
}

void OrdersListUnfill(TradeRequest& request) {
  OrderList(request, [](const Order& order) { return order.status != ORDER_FILLED; });
}

void OrdersListFill(TradeRequest& request) {
  if (const int error = request.context.faults().fill_list_error) {
    request.session.ReplyError(request.message, error);
    return;
  }
  OrderList(request, [](const Order& order) { return order.filled_qty > 0; });
}

// The account's trigger orders still waiting, with their type's fields and cover quantity.
void TriggerOrdersList(TradeRequest& request) {
  const SeedAccount* account = RequestedAccount(request);
  if (!account) return;
  const std::vector<const Order*> orders = Pick(request, *account, [](const Order& order) {
    return IsTriggerOrder(order) && order.status != ORDER_CANCELLED && order.status != ORDER_REJECTED;
  });
  AnswerElement answer = List(request, orders.size());
  for (const Order* order : orders) {
    AnswerElement& row = AddDayListRow(answer, request.context.seed(), *account, *order);
    AddTermsToPush(row, order->terms);
    // The trigger list names the order's quantity Qty, as the AE's and the master lists do.
    row.Set("Qty", order->qty).Set("CoverQty", order->entry.cover_qty);
  }
  AnswerOrHold(request, answer);
}

bool AnswerPastOrderDetail(TradeRequest& request);

// Only an order of an account the session's user holds or handles is found, of the day or
// of an earlier day (the order history's, HistoryOrdersFlag 1).
void SimpleOrderDetailList(TradeRequest& request) {
  const Order* order = request.context.model().FindOrder(request.message.Get("OrderNo"));
  if (!order || !OwnsOrHandles(request, order->account)) {
    if (!order && AnswerPastOrderDetail(request)) return;
    request.session.ReplyError(request.message, ORDER_ERR_UNKNOWN_ORDER);
    return;
  }
  const SeedAccount* account = request.context.seed().FindAccount(order->account);
  const ListedSymbolTerms terms = ListedSymbolTermsOf(request.context.seed(), *order);
  AnswerElement answer = List(request, 1);
  AnswerElement& row = answer.AddChild();
  row.Set("OrderNo", order->order_no)
      .Set("AccountID", order->account)
      .Set("Exchange", order->exchange)
      .Set("Symbol", order->symbol)
      .Set("Side", order->buy_sell)
      .Set("Price", order->price)
      .Set("FillPrice", order->average_fill_price)
      .Set("OrderQty", order->qty)
      .Set("LeavesQty", order->qty - order->filled_qty)
      .Set("Status", order->status)
      .Set("Currency", terms.currency)
      .Set("HandlingAE", account ? account->handling_ae : std::string())
      .Set("AccountType", account && !account->account_types.empty() ? account->account_types.front() : std::string())
      .Set("InputDateTime", order->input_time)
      .Set("OrderDateTime", order->input_time)
      .Set("RequestBy", order->request_by)
      .Set("FuturesOptions", terms.symbol_type)
      .Set("FillQty", order->filled_qty)
      .Set("FillCount", order->fill_count)
      .Set("ExeDateTime", order->fill_time)
      .Set("RejectDesc", Gbk(order->reject_reason));
  AddEntryFieldsToListRow(row, order->entry);
  Answer(request, answer);
}

// An acknowledgement of an order of an account the session's user holds or handles (else
// the order is unknown): `acknowledge` takes the account, the order number and the state
// and answers the model's result, which is answered in turn.
template <class Acknowledge>
bool AnswerAcknowledgement(TradeRequest& request, Acknowledge acknowledge) {
  const std::string account = request.message.Get("AccountID");
  const std::string order_no = request.message.Get("OrderNo");
  const int error = OwnsOrHandles(request, account)
                        ? acknowledge(account, order_no, std::atoi(request.message.Get("AckStatus").c_str()))
                        : ORDER_ERR_UNKNOWN_ORDER;
  if (error != ORDER_OK) {
    request.session.ReplyError(request.message, error);
    return false;
  }
  AnswerElement answer = Single(request);
  answer.Set("OrderNo", order_no).Set("RetStatus", 1);
  Answer(request, answer);
  return true;
}

// The user acknowledges an order of the day that ended without a fill.
void OrderUnfillRequestAck(TradeRequest& request) {
  AnswerAcknowledgement(request, [&request](const std::string& account, const std::string& order_no, int state) {
    return request.context.model().AcknowledgeUnfilled(order_no, account, state);
  });
}

// The user acknowledges an order with fills (AckStatus 1 to 3): the answer, then the order
// push with the acknowledgement, its user and its time.
void OrderFillRequestAck(TradeRequest& request) {
  std::string ack_by = request.message.Get("AckRequestBy");
  if (ack_by.empty()) ack_by = request.message.Get("RequestBy");
  std::vector<OrderEvent> events;
  const bool answered =
      AnswerAcknowledgement(request, [&](const std::string& account, const std::string& order_no, int state) {
        return request.context.model().AcknowledgeFilled(order_no, account, state, ack_by, &events);
      });
  if (answered) request.context.PublishOrderEvents(events);
}

// The detail row of the seed's past order the request names, as the history lists it; false
// when there is none the session may see.
bool AnswerPastOrderDetail(TradeRequest& request) {
  const SeedPastOrder* past = RequestedPastOrder(request);
  if (!past) return false;
  const SeedData& seed = request.context.seed();
  const SeedPastOrder& order = *past;
  const SeedAccount* account = seed.FindAccount(order.account);
  const SeedSymbol* symbol = seed.FindSymbol(order.symbol);
  const SeedClass* symbol_class = symbol ? seed.FindClass(symbol->symbol_class) : nullptr;
  const std::string when = PastOrderDateTime(request, order);
  AnswerElement answer = List(request, 1);
  answer.AddChild()
      .Set("OrderNo", order.order_no)
      .Set("AccountID", order.account)
      .Set("Exchange", order.exchange)
      .Set("Symbol", order.symbol)
      .Set("Side", order.side)
      .Set("Price", order.price)
      .Set("FillPrice", order.fill_price)
      .Set("OrderQty", order.qty)
      .Set("LeavesQty", order.leaves_qty)
      .Set("Status", order.status)
      .Set("OV", order.validity)
      .Set("Currency", symbol_class ? symbol_class->currency : std::string())
      .Set("HandlingAE", order.handling_ae.empty() && account ? account->handling_ae : order.handling_ae)
      .Set("AccountType", order.account_type)
      .Set("InputDateTime", when)
      .Set("OrderDateTime", when)
      .Set("RequestBy", order.request_by)
      .Set("FuturesOptions", symbol_class ? symbol_class->type : 0)
      .Set("FillQty", order.qty - order.leaves_qty);
  Answer(request, answer);
  return true;
}

std::string DigitsOf(std::string text) {
  std::erase(text, '-');
  return text;
}

// The product class an order is traded in, as its account's history names it: global
// futures on NHK, equity options for a stock option class, futures and index options
// otherwise.
std::string AccountTypeOf(const SeedData& seed, const Order& order) {
  if (order.exchange == "NHK") return "GFIO";
  const SeedSymbol* symbol = seed.FindSymbol(order.symbol);
  const SeedClass* symbol_class = symbol ? seed.FindClass(symbol->symbol_class) : nullptr;
  return symbol_class && symbol_class->stock && IsOptionClass(*symbol_class) ? "EO" : "FIO";
}

// A seed's order of an earlier day as the history lists it, dated `day` ("YYYYMMDD").
void AddPastOrderRow(AnswerElement& answer, const SeedData& seed, const SeedPastOrder& order, const std::string& day) {
  const SeedAccount* account = seed.FindAccount(order.account);
  const std::string when = day + (order.time.empty() ? "000000" : order.time);
  AnswerElement& row = answer.AddChild();
  row.Set("OrderNo", order.order_no)
      .Set("AccountID", order.account)
      .Set("AccountName", account ? Gbk(account->name) : std::string())
      .Set("AccountType", order.account_type)
      .Set("Exchange", order.exchange)
      .Set("Symbol", order.symbol)
      .Set("Side", order.side)
      .Set("Qty", order.qty)
      .Set("LeavesQty", order.leaves_qty)
      .Set("Price", order.price)
      .Set("Status", order.status)
      .Set("OV", order.validity)
      .Set("HandlingAE", order.handling_ae)
      .Set("RequestBy", order.request_by)
      .Set("InputDateTime", when)
      .Set("OrderDateTime", when)
      .Set("FillPrice", order.fill_price)
      .Set("FillQty", order.qty - order.leaves_qty)
      .Set("MutlFillDifPri", order.multi_fill_prices)
      .Set("MMOrder", order.mm_order);
  if (order.mm_order == 0) return;
  row.Set("BidQty", order.bid_qty)
      .Set("BidLeavesQty", order.bid_leaves_qty)
      .Set("AskQty", order.ask_qty)
      .Set("AskLeavesQty", order.ask_leaves_qty);
  if (!order.bid_fill_price.empty()) row.Set("BidAveFillPrice", order.bid_fill_price);
  if (!order.ask_fill_price.empty()) row.Set("AskAveFillPrice", order.ask_fill_price);
}

// An order of the day as the history lists it: the row of the day's lists, with its account,
// the product class it is traded in and its quantity under the history's names.
void AddTodaysOrderRow(AnswerElement& answer, const SeedData& seed, const SeedAccount& account, const Order& order) {
  AnswerElement& row = AddDayListRow(answer, seed, account, order);
  row.Set("AccountID", account.id)
      .Set("AccountName", Gbk(account.name))
      .Set("AccountType", AccountTypeOf(seed, order))
      .Set("Qty", order.qty);
  if (!IsMarketMakingTerms(order.terms)) return;
  AddTermsToPush(row, order.terms);
  AddMarketMakingFlag(row, order.terms);
}

// The orders of the accounts the user holds or handles, on the Exchange and of the AccountID
// named (either may be empty for all), within DateFrom and DateTo ("YYYY-MM-DD", either
// may be empty): the seed's orders of earlier days, dated back from the broker clock's day,
// and, when the range holds that day, the orders of the day as well.
void OrderListHistory(TradeRequest& request) {
  const IncomingMessage& message = request.message;
  const std::string from = DigitsOf(message.Get("DateFrom"));
  const std::string to = DigitsOf(message.Get("DateTo"));
  const std::string exchange = message.Get("Exchange");
  const std::string account_id = message.Get("AccountID");
  const auto within = [&](const std::string& day) {
    return (from.empty() || day >= from) && (to.empty() || day <= to);
  };
  const auto asked = [&](const std::string& account, const std::string& order_exchange) {
    return (exchange.empty() || order_exchange == exchange) && (account_id.empty() || account == account_id) &&
           OwnsOrHandles(request, account);
  };
  const SeedData& seed = request.context.seed();
  struct Past {
    const SeedPastOrder* order;
    std::string day;
  };
  std::vector<Past> past;
  for (const SeedPastOrder& order : seed.past_orders) {
    const std::string day = DayBefore(request, order.days_ago);
    if (asked(order.account, order.exchange) && within(day)) past.push_back({&order, day});
  }
  struct Today {
    const SeedAccount* account;
    const Order* order;
  };
  std::vector<Today> today;
  if (within(DayBefore(request, 0))) {
    for (const SeedAccount& account : seed.accounts) {
      for (const Order* order : request.context.model().OrdersOf(account.id)) {
        if (asked(account.id, order->exchange)) today.push_back({&account, order});
      }
    }
  }
  AnswerElement answer = List(request, past.size() + today.size());
  for (const Past& entry : past) AddPastOrderRow(answer, seed, *entry.order, entry.day);
  for (const Today& entry : today) AddTodaysOrderRow(answer, seed, *entry.account, *entry.order);
  Answer(request, answer);
}

constexpr RequestHandlerEntry kOrderLists[] = {
    {"CLIENT_ORDERS_LISTUNFILL", &OrdersListUnfill},           {"CLIENT_ORDERS_LISTFILL", &OrdersListFill},
    {"CLIENT_TRIGGER_ORDERS_LIST", &TriggerOrdersList},        {"SIMPLE_ORDER_DETAIL_LIST", &SimpleOrderDetailList},
    {"CLIENT_ORDERUNFILL_REQUESTACK", &OrderUnfillRequestAck}, {"CLIENT_ORDER_LISTHISTORY", &OrderListHistory},
    {"CLIENT_ORDERFILL_REQUESTACK", &OrderFillRequestAck},
};

}  // namespace

bool FilledAtSeveralPrices(const Order& order) {
  for (const OrderFill& fill : order.fills) {
    if (fill.price != order.fills.front().price) return true;
  }
  return false;
}

// "YYYYMMDD" of the broker clock's day less `days`.
std::string DayBefore(TradeRequest& request, int days) {
  const std::time_t moment =
      static_cast<std::time_t>(BrokerNow(request.context.faults().clock_text)) - static_cast<std::time_t>(days) * 86400;
  std::tm parts{};
  localtime_r(&moment, &parts);
  char text[16] = {};
  std::strftime(text, sizeof(text), "%Y%m%d", &parts);
  return text;
}

std::string PastOrderDateTime(TradeRequest& request, const SeedPastOrder& order) {
  return DayBefore(request, order.days_ago) + (order.time.empty() ? "000000" : order.time);
}

const SeedPastOrder* RequestedPastOrder(TradeRequest& request) {
  if (request.message.GetInt("HistoryOrdersFlag", 0) != 1) return nullptr;
  const std::string order_no = request.message.Get("OrderNo");
  for (const SeedPastOrder& order : request.context.seed().past_orders) {
    if (order.order_no == order_no && OwnsOrHandles(request, order.account)) return &order;
  }
  return nullptr;
}

void AnswerOrHold(TradeRequest& request, const AnswerElement& answer) {
  if (request.context.faults().hold_order_lists) {
    request.context.held_order_lists().Hold(&request.session, request.message, answer);
  } else {
    Answer(request, answer);
  }
}

AnswerElement& AddOrderListRow(AnswerElement& answer, const SeedData& seed, const SeedAccount& account,
                               const Order& order) {
  const ListedSymbolTerms terms = ListedSymbolTermsOf(seed, order);
  const bool filled = order.filled_qty > 0;
  AnswerElement& row = answer.AddChild();
  row.Set("OrderNo", order.order_no)
      .Set("Exchange", order.exchange)
      .Set("Side", order.buy_sell)
      .Set("BuySell", order.buy_sell)
      .Set("Symbol", order.symbol)
      .Set("OrderQty", order.qty)
      .Set("Price", order.price)
      .Set("LeavesQty", order.qty - order.filled_qty)
      .Set("Status", order.status)
      .Set("OrdType", 0)
      .Set("AmendSeqNo", order.amend_seq)
      .Set("Currency", terms.currency)
      .Set("SalesRep", account.handling_ae)
      .Set("HandlingAE", account.handling_ae)
      .Set("RequestBy", order.request_by)
      .Set("InputDateTime", order.input_time)
      .Set("OrderDateTime", order.input_time)
      .Set("FillPrice", order.average_fill_price)
      .Set("FillQty", order.filled_qty)
      .Set("FillCount", order.fill_count)
      .Set("ExeDateTime", order.fill_time)
      .Set("RejectDesc", Gbk(order.reject_reason))
      .Set("AckStatus", filled ? 2 : order.ack_status)
      .Set("SymbolType", terms.symbol_type)
      .Set("DecInPremium", terms.dec_in_premium)
      // No order of the broker belongs to a strategy.
      .Set("StrategyID", "");
  AddEntryFieldsToListRow(row, order.entry);
  const std::string broker = seed.BrokerIdOf(order.request_by);
  if (!broker.empty()) row.Set("OthersOrder", 1).Set("BrokerID", broker);
  return row;
}

RequestHandler FindOrderListRequestHandler(const std::string& name) { return FindRequestHandlerIn(kOrderLists, name); }

}  // namespace testbroker
