// The margin preview's trade requests: an account's open positions of one margin account type
// (CLIENT_POSITION_QUERYVALUE: the day's net positions of its book, OfficeType 1, then the
// lots the "open-position" command gave, OfficeType 0) and the margin of a portfolio of
// hypothetical orders of one type (CLIENT_TRADE_PREVIEWPORTFOLIO: each ROW's class rate
// times its quantity; the seed's margin error symbol is refused with its error).
//
// Margin account types by the symbol's class on "HKF": 0 HKD futures and index options,
// 1 HKD stock options, 2 USD futures, 3 CNY futures and index options, 4 CNY stock options.
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "testbroker/broker_clock.h"
#include "testbroker/broker_context.h"
#include "testbroker/trade_session.h"
#include "trade_request_kit.h"

namespace testbroker {

namespace {

int MarginTypeOf(const SeedData& seed, const std::string& code) {
  const SeedSymbol* symbol = seed.FindSymbol(code);
  const SeedClass* symbol_class = symbol ? seed.FindClass(symbol->symbol_class) : nullptr;
  if (!symbol_class || symbol_class->exchange != "HKF") return -1;
  const bool futures_or_index = symbol_class->type == 1 || (symbol_class->type == 2 && !symbol_class->stock);
  if (symbol_class->currency == "HKD") return futures_or_index ? 0 : 1;
  if (symbol_class->currency == "CNY") return futures_or_index ? 3 : 4;
  if (symbol_class->currency == "USD") return symbol_class->type == 1 ? 2 : -1;
  return -1;
}

// "YYYYMMDD" of a "YYYY-MM-DD" date.
std::string DateDigits(const std::string& date) {
  std::string digits;
  for (char c : date) {
    if (c >= '0' && c <= '9') digits += c;
  }
  return digits;
}

struct Lot {
  int office_type;
  std::string symbol;
  std::string trade_date;
  int buy_sell;
  int qty;
  double price;
};

void ClientPositionQueryValue(TradeRequest& request) {
  const SeedAccount* account = RequestedAccount(request);
  if (!account) return;
  const int type = request.message.GetInt("MarginAccountType", -1);
  BrokerContext& context = request.context;
  std::vector<Lot> lots;
  if (const AccountBook* book = context.model().FindAccount(account->id)) {
    const std::string today = DateDigits(TimeStampText().substr(0, 8));
    for (const auto& [code, position] : book->positions) {
      const int net = position.long_qty - position.short_qty;
      if (net == 0 || MarginTypeOf(context.seed(), code) != type) continue;
      const double price = net > 0 ? position.long_sum / position.long_qty : position.short_sum / position.short_qty;
      lots.push_back({1, code, today, net > 0 ? 1 : 2, std::abs(net), price});
    }
  }
  for (const BrokerContext::OpenPositionEntry& entry : context.open_positions()) {
    if (entry.account != account->id || MarginTypeOf(context.seed(), entry.symbol) != type) continue;
    lots.push_back({0, entry.symbol, DateDigits(entry.trade_date), entry.buy_sell, entry.qty, entry.price});
  }
  AnswerElement answer = List(request, lots.size());
  answer.Set("AccountID", account->id).Set("MarginAccountType", type);
  // The positions are the rows of the answer's one section.
  AnswerElement& section = answer.AddChild("P");
  int number = 0;
  for (const Lot& lot : lots) {
    ++number;
    section.AddChild("R")
        .Set("OfficeType", lot.office_type)
        .Set("OrderNo", "P" + std::to_string(number))
        .Set("Symbol", lot.symbol)
        .Set("TradeDate", lot.trade_date)
        .Set("BuySell", lot.buy_sell)
        .Set("Qty", lot.qty)
        .Set("Price", lot.price)
        .Set("FIFO", 1)
        .Set("TradeNo", "T" + std::to_string(number))
        .Set("TradePL", 0.0)
        .Set("SymbolPL", 0.0);
  }
  Answer(request, answer);
}

void ClientTradePreviewPortfolio(TradeRequest& request) {
  const SeedAccount* account = RequestedAccount(request);
  if (!account) return;
  const SeedData& seed = request.context.seed();
  double margin = 0;
  double amount = 0;
  for (const IncomingMessage::Attributes& row : request.message.rows) {
    const std::string code = AttributeOf(row, "Symbol");
    const SeedSymbol* symbol = seed.FindSymbol(code);
    if (!symbol) {
      request.session.ReplyError(request.message, ORDER_ERR_UNKNOWN_SYMBOL);
      return;
    }
    if (!seed.margin_error_symbol.empty() && code == seed.margin_error_symbol) {
      request.session.ReplyError(request.message, seed.margin_error);
      return;
    }
    const SeedClass* symbol_class = seed.FindClass(symbol->symbol_class);
    const SeedMarginRate* rate = seed.FindMarginRate(symbol->symbol_class);
    const int qty = std::atoi(AttributeOf(row, "Qty").c_str());
    if (rate) margin += rate->client_margin * rate->margin_percent * qty;
    if (symbol_class && symbol_class->type == 2) {
      amount += ReadNumber(AttributeOf(row, "Price")) * qty * symbol_class->contract_size;
    }
  }
  AnswerElement answer = Single(request);
  answer.Set("MarginAccountType", request.message.GetInt("MarginAccountType"))
      .Set("ClientMargin", margin)
      .Set("Period", 1)
      .Set("MarginPercent", 1.0)
      .Set("TransactionAmount", amount)
      .Set("AdjustedPremium", 0.0)
      .Set("EqtHKD_MaxMargin", margin);
  Answer(request, answer);
}

}  // namespace

RequestHandler FindMarginPreviewRequestHandler(const std::string& name) {
  if (name == "CLIENT_POSITION_QUERYVALUE") return &ClientPositionQueryValue;
  if (name == "CLIENT_TRADE_PREVIEWPORTFOLIO") return &ClientTradePreviewPortfolio;
  return nullptr;
}

}  // namespace testbroker
