#include "testbroker/trade_pushes.h"

#include <cmath>
#include <cstdlib>
#include <map>
#include <string>

#include "testbroker/broker_clock.h"
#include "testbroker/broker_context.h"

namespace testbroker {

namespace {

// The share of a position's value held as margin.
constexpr double kMarginRate = 0.1;

int ContractSize(BrokerContext& context, const std::string& code) {
  const SeedSymbol* symbol = context.seed().FindSymbol(code);
  const SeedClass* symbol_class = symbol ? context.seed().FindClass(symbol->symbol_class) : nullptr;
  return symbol_class ? symbol_class->contract_size : 1;
}

// What a margin values push answers for a currency other than the account's own, as the
// margin query does.
constexpr double kOtherCurrencyBalance = 10000.0;

// The currency of a class's products; the symbol's own code when it names no seed class.
std::string ClassCurrency(BrokerContext& context, const std::string& code) {
  const SeedSymbol* symbol = context.seed().FindSymbol(code);
  const SeedClass* symbol_class = symbol ? context.seed().FindClass(symbol->symbol_class) : nullptr;
  return symbol_class ? symbol_class->currency : code;
}

// Stock options belong to the stock option margin types (1 and 4), everything else to the
// others.
bool InMarginType(BrokerContext& context, const std::string& code, const std::string& type) {
  const SeedSymbol* symbol = context.seed().FindSymbol(code);
  const SeedClass* symbol_class = symbol ? context.seed().FindClass(symbol->symbol_class) : nullptr;
  const bool stock_option = symbol_class != nullptr && symbol_class->type == 2 && symbol_class->stock;
  return stock_option == (type == "1" || type == "4");
}

int DecInPremium(BrokerContext& context, const std::string& code) {
  const SeedSymbol* symbol = context.seed().FindSymbol(code);
  const SeedClass* symbol_class = symbol ? context.seed().FindClass(symbol->symbol_class) : nullptr;
  return symbol_class ? symbol_class->dec_in_premium : 0;
}

// Whether a position belongs to the push of a registration: its margin type and that type's
// currency (a position registration names none; the type stands for it).
bool InRegistration(BrokerContext& context, const std::string& code, const IncomingMessage::Attributes& registration) {
  const std::string type = AttributeOf(registration, "MarginAccountType");
  return InMarginType(context, code, type) && ClassCurrency(context, code) == MarginTypeCurrency(type);
}

// The head of an account's margin push: the account, and the margin type and currency the
// terminal registered with.
AnswerElement MarginPushHead(const char* name, const AccountBook& book,
                             const IncomingMessage::Attributes& registration) {
  AnswerElement push("ANSWER", name);
  push.Set("BroadcastSymbol", book.seed.id).Set("Action", 1).Set("TimeStamp", TimeStampText());
  const std::string type = AttributeOf(registration, "MarginAccountType");
  const std::string currency = AttributeOf(registration, "Currency");
  // Type 2 answers in the currency registered, the futures USD part's empty one included.
  push.Set("MarginAccountType", type.empty() ? std::string("0") : type)
      .Set("Currency", currency.empty() && type != "2" ? book.seed.currency : currency)
      .Set("Exchange",
           AttributeOf(registration, "Exchange").empty() ? std::string("HKF") : AttributeOf(registration, "Exchange"));
  return push;
}

}  // namespace

AnswerElement OrderPushElement(BrokerContext& context, const OrderEvent& event) {
  const Order& order = event.order;
  AnswerElement push("ANSWER", "CLIENT_ORDER_PUSH");
  const bool fill = event.kind == OrderEvent::kFilled;
  const int action = event.kind == OrderEvent::kCreated     ? ORDER_PUSH_ADDED
                     : event.kind == OrderEvent::kCancelled ? ORDER_PUSH_REMOVED
                                                            : ORDER_PUSH_CHANGED;
  // What an amendment changed: 1 the quantity, 2 the price, 7 a trigger order's terms; 0 for
  // a change of status only.
  const int what = event.kind == OrderEvent::kAmendmentFailed || event.what != 0
                       ? event.what
                       : (event.from_qty != event.to_qty ? 1 : 0) | (event.from_price != event.to_price ? 2 : 0);
  // An amendment's result, failed or taken, is its own kind of push; a change of status only
  // is the order's status.
  const bool amendment_result =
      event.kind == OrderEvent::kAmendmentFailed || (event.kind == OrderEvent::kAmended && what != 0);
  const int fill_type = fill                                      ? FILL_TYPE_FILL
                        : amendment_result                        ? FILL_TYPE_AMENDMENT
                        : event.kind == OrderEvent::kRejected     ? FILL_TYPE_REJECTION
                        : event.kind == OrderEvent::kAcknowledged ? FILL_TYPE_FILL_ACK
                        : event.kind == OrderEvent::kIgnorable    ? FILL_TYPE_IGNORED
                                                                  : FILL_TYPE_ORDER;
  push.Set("RefNo", order.amend_seq)
      .Set("Action", action)
      .Set("BroadcastSymbol", order.account)
      .Set("AccountID", order.account)
      .Set("TimeStamp", TimeStampText())
      .Set("Status", order.status)
      .Set("Exchange", order.exchange)
      .Set("OrderNo", order.order_no)
      .Set("Symbol", order.symbol)
      .Set("BuySell", order.buy_sell)
      .Set("InputDate", order.input_time)
      .Set("OrderDate", order.input_time)
      .Set("Price", order.price)
      .Set("Qty", order.qty)
      .Set("RequestBy", order.request_by)
      .Set("FillType", fill_type)
      .Set("RemainQty", order.qty - order.filled_qty)
      .Set("AckStatus", event.kind == OrderEvent::kAcknowledged ? order.ack_status : 2)
      .Set("AmendSeqNo", order.amend_seq)
      .Set("DecInPremium", DecInPremium(context, order.symbol))
      .Set("ReponseTime", TimeStampText());
  if (event.kind == OrderEvent::kAmended || event.kind == OrderEvent::kAmendmentPending ||
      event.kind == OrderEvent::kAmendmentFailed) {
    push.Set("ActionType", what)
        .Set("FromQty", event.from_qty)
        .Set("ToQty", event.to_qty)
        .Set("FromPrice", event.from_price)
        .Set("ToPrice", event.to_price);
  }
  if (event.kind == OrderEvent::kAcknowledged) {
    push.Set("FillAckRetStatus", 1).Set("AckBy", order.ack_by).Set("AckDateTime", order.ack_time);
  }
  AddEntryFieldsToPush(push, order.entry);
  AddTermsToPush(push, order.terms);
  const std::string broker = context.seed().BrokerIdOf(order.request_by);
  if (!broker.empty()) push.Set("OthersOrder", 1).Set("BrokerID", broker);
  if (amendment_result && event.kind == OrderEvent::kAmended) push.Set("AmendRetStatus", 1);
  if (event.kind == OrderEvent::kAmendmentFailed) {
    push.Set("AmendRetStatus", 0).Set("ErrNo", event.error_no).Set("ErrDesc", Gbk(event.error_text));
  }
  // The whole order is refused: from its quantity to none.
  if (event.kind == OrderEvent::kRejected) {
    push.Set("FromQty", order.qty).Set("ToQty", 0).Set("ErrDesc", Gbk(event.error_text));
  }
  if (fill) {
    push.Set("TradeNo", event.trade_no)
        .Set("DealPrice", event.deal_price)
        .Set("DealQty", event.deal_qty)
        .Set("AveFillPrice", order.average_fill_price)
        .Set("FillExchangeTime", order.fill_time);
    if (!order.fills.empty()) push.Set("ClearDate", order.fills.back().clear_date);
  }
  return push;
}

AnswerElement MarginPositionPushElement(BrokerContext& context, const AccountBook& book,
                                        const IncomingMessage::Attributes& registration) {
  AnswerElement push = MarginPushHead("CLIENT_MARGINPOSITION_PUSH", book, registration);
  AnswerElement& summary = push.AddChild("SUMMARY");
  for (const auto& [code, position] : book.positions) {
    if (!InRegistration(context, code, registration)) continue;
    // The total sums hold the previous day's value on its side beside the day's own, as the
    // open lots do, so that what is settled is what the day closed.
    const double prev_long = position.prev_net > 0 ? position.prev_sum : 0.0;
    const double prev_short = position.prev_net < 0 ? -position.prev_sum : 0.0;
    summary.AddChild()
        .Set("Symbol", code)
        .Set("PrevNet", position.prev_net)
        .Set("PrevSum", position.prev_sum)
        .Set("LongQty", position.long_qty)
        .Set("ShortQty", position.short_qty)
        .Set("LongSum", position.long_sum)
        .Set("LongTotalSum", position.long_sum + prev_long)
        .Set("ShortSum", position.short_sum)
        .Set("ShortTotalSum", position.short_sum + prev_short)
        .Set("ContractSize", ContractSize(context, code))
        .Set("DecInPremium", DecInPremium(context, code));
  }
  // The open lots, each with the factor that turns a move of its price into its profit or
  // loss: its quantity times the contract size (the terminal takes the side into account).
  AnswerElement& lots = push.AddChild("POSITION");
  for (const auto& [code, position] : book.positions) {
    if (!InRegistration(context, code, registration)) continue;
    const int size = ContractSize(context, code);
    for (const PositionLot& lot : position.lots) {
      lots.AddChild()
          .Set("OfficeType", 1)
          .Set("OrderNo", lot.order_no)
          .Set("Symbol", code)
          .Set("TradeDate", lot.trade_date)
          .Set("BuySell", lot.buy_sell)
          .Set("Qty", lot.qty)
          .Set("CoverQty", 0)
          .Set("Price", lot.price)
          .Set("FIFO", 1)
          .Set("TradeNo", lot.trade_no)
          .Set("TradePL", 0.0)
          .Set("SymbolPL", static_cast<double>(lot.qty) * size);
    }
  }
  return push;
}

bool HoldsPositionsOf(BrokerContext& context, const AccountBook& book,
                      const IncomingMessage::Attributes& registration) {
  for (const auto& [code, position] : book.positions) {
    if (InRegistration(context, code, registration)) return true;
  }
  return false;
}

bool ForexRatePushElement(const IncomingMessage::Attributes& registration, AnswerElement& push) {
  // HKF margins are kept in HKD, NHK margins in USD. Each currency of the seed's list has its
  // rate on both exchanges, as a server has them: a client waits for all of them before it
  // sums an account's currencies.
  static const struct {
    const char* exchange;
    const char* currency;
    double rate;
  } kRates[] = {{"HKF", "HKD", 1.0},    {"HKF", "USD", 7.8},   {"HKF", "CNY", 1.08},
                {"HKF", "EUR", 8.5},    {"NHK", "USD", 1.0},   {"NHK", "HKD", 0.128},
                {"NHK", "JPY", 0.0067}, {"NHK", "CNY", 0.138}, {"NHK", "EUR", 1.09}};
  std::string exchange;
  std::string currency;
  for (const auto& [name, value] : registration) {
    if (name == "Exchange") exchange = value;
    if (name == "Currency") currency = value;
  }
  for (const auto& rate : kRates) {
    if (exchange != rate.exchange || currency != rate.currency) continue;
    push = AnswerElement("ANSWER", "FOREX_RATE_PUSH");
    push.Set("BroadcastSymbol", currency)
        .Set("Exchange", exchange)
        .Set("Action", 1)
        .Set("TimeStamp", TimeStampText())
        .Set("CurrencyRate", rate.rate);
    return true;
  }
  return false;
}

AnswerElement MarginValuesPushElement(BrokerContext& context, const AccountBook& book,
                                      const IncomingMessage::Attributes& registration) {
  AnswerElement push = MarginPushHead("CLIENT_MARGINVALUES_PUSH", book, registration);
  const std::string type = push.Get("MarginAccountType");
  // The futures USD part registers without a currency.
  const std::string currency = push.Get("Currency").empty() ? std::string("USD") : push.Get("Currency");
  double floating = 0;
  double margin = 0;
  for (const auto& [code, position] : book.positions) {
    if (!InMarginType(context, code, type) || ClassCurrency(context, code) != currency) continue;
    const Quote* quote = context.model().prices().Find(code);
    const double last = quote ? quote->last : 0;
    const int size = ContractSize(context, code);
    const int net = position.long_qty - position.short_qty;
    floating += (last * net - position.long_sum + position.short_sum) * size;
    margin += std::abs(net) * last * size * kMarginRate;
  }
  // The account's own currency holds its cash; another currency holds the fixed balance the
  // margin query answers for it. Each market's cash moves with its own fills, in their
  // currency.
  const bool base = currency == book.seed.currency;
  push.Set("OpenBal", base ? book.seed.cash : kOtherCurrencyBalance)
      .Set("CashIO", book.CashMoved(std::atoi(type.c_str()), currency))
      .Set("FPL", floating)
      .Set("PL", 0.0)
      .Set("ClientMargin", margin)
      .Set("MaxMargin", margin)
      // The shares of the margin required and maintained, as the margin query answers them:
      // the terminal's initial margin is ClientMargin times MarginPercent.
      .Set("MarginPercent", 1.0)
      .Set("MaintainPercent", 0.8)
      .Set("CreditLimit", book.seed.credit_limit);
  return push;
}

std::string MarginTypeCurrency(const std::string& type) {
  if (type == "2") return "USD";
  if (type == "3" || type == "4") return "CNY";
  return "HKD";
}

AnswerElement MarginDeltaPushElement(BrokerContext& context, const AccountBook& book,
                                     const IncomingMessage::Attributes& registration) {
  const std::string type = AttributeOf(registration, "MarginAccountType");
  const std::string currency = MarginTypeCurrency(type);
  std::map<std::string, double> by_class;
  for (const auto& [code, position] : book.positions) {
    if (!InMarginType(context, code, type) || ClassCurrency(context, code) != currency) continue;
    const SeedSymbol* symbol = context.seed().FindSymbol(code);
    const SeedClass* symbol_class = symbol ? context.seed().FindClass(symbol->symbol_class) : nullptr;
    if (!symbol_class) continue;
    // The day's net and the lots carried over.
    const int net = position.prev_net + position.long_qty - position.short_qty;
    // A future moves one for one with its underlying; an option, half as much.
    by_class[symbol_class->code] += net * (symbol_class->type == 2 ? 0.5 : 1.0);
  }
  AnswerElement push("ANSWER", "CLIENT_MARGINDELTA_PUSH");
  push.Set("BroadcastSymbol", book.seed.id)
      .Set("Action", 1)
      .Set("TimeStamp", TimeStampText())
      .Set("MarginAccountType", type.empty() ? std::string("0") : type);
  double total = 0;
  AnswerElement& summary = push.AddChild("SUMMARY");
  for (const auto& [code, delta] : by_class) {
    summary.AddChild().Set("SymbolClass", code).Set("Delta", delta);
    total += delta;
  }
  push.Set("Delta", total);
  return push;
}

}  // namespace testbroker
