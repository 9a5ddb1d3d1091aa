// The open positions of every account of the user on an exchange
// (CLIENT_ALLPOSITION_QUERYVALUE): each account's net positions of the book, then those the
// "open-position" command gave, as the server lists them, an account element holding its
// positions' section; and the switch that withholds one currency's rate from a new
// FOREX_RATE_PUSH registration.
#include <charconv>
#include <cmath>
#include <string>
#include <vector>

#include "control_command_kit.h"
#include "testbroker/broker_clock.h"
#include "testbroker/broker_context.h"
#include "testbroker/price_walk.h"
#include "testbroker/trade_session.h"
#include "trade_request_kit.h"

namespace testbroker {

namespace {

// One position as it will be listed, whether it comes from the book or from the "open-position"
// command. The quantity is a positive size and buy_sell carries the direction, 1 for long and 2
// for short.
struct OpenPositionRow {
  std::string symbol;
  int buy_sell = 1;
  int qty = 0;
  double price = 0;
  std::string trade_date;
};

// "YYYY-MM-DD" of the broker's day.
std::string TodayText() {
  // The stamp must begin with year, month and day as eight digits; substr would throw on one
  // shorter than six characters.
  const std::string stamp = TimeStampText();
  return stamp.substr(0, 4) + "-" + stamp.substr(4, 2) + "-" + stamp.substr(6, 2);
}

// Values one position at the walk's last price. Without a quote the position's own price stands
// in, so its FPL is zero; without a known class the contract size counts as 1 and DecInPremium is
// 0.
void AddPositionRow(BrokerContext& context, AnswerElement& section, const std::string& exchange,
                    const OpenPositionRow& row) {
  const SeedSymbol* symbol = context.seed().FindSymbol(row.symbol);
  const SeedClass* symbol_class = symbol ? context.seed().FindClass(symbol->symbol_class) : nullptr;
  const Quote* quote = context.model().prices().Find(row.symbol);
  const double last = quote ? quote->last : row.price;
  const int size = symbol_class ? symbol_class->contract_size : 1;
  // The sign turns a falling price into a gain for a short: 2 sold at 100 with a last price of 90
  // and a contract size of 50 give (90 - 100) * -2 * 50 = 1000.
  const double signed_qty = row.buy_sell == 1 ? row.qty : -row.qty;
  // A symbol is an option when its call_put is filled. A put therefore shows as Futures 0 and
  // CallOptions 0, and a symbol the seed lacks counts as futures.
  const bool option = symbol && !symbol->call_put.empty();
  section.AddChild("R")
      .Set("Currency", exchange == "NHK" ? "USD" : "HKD")
      .Set("Symbol", row.symbol)
      .Set("TradeDate", row.trade_date)
      .Set("BuySell", row.buy_sell)
      .Set("Qty", row.qty)
      .Set("Price", row.price)
      .Set("QuoteBoard", last)
      .Set("FPL", (last - row.price) * signed_qty * size)
      .Set("DecInPremium", symbol_class ? symbol_class->dec_in_premium : 0)
      .Set("Futures", option ? 0 : 1)
      .Set("CallOptions", option && symbol->call_put == "C" ? 1 : 0)
      .Set("SymbolClass", symbol ? symbol->symbol_class : std::string())
      .Set("ExpiryDate", symbol ? symbol->expiry : std::string());
}

// Works in two passes, since List needs the number of positions before the first element is added:
// the rows are gathered per account, then written out. The count is of positions, not of accounts,
// so two accounts with three rows each give 6. An unknown user gets an empty list.
void ClientAllPositionQueryValue(TradeRequest& request) {
  BrokerContext& context = request.context;
  const SeedUser* user = context.seed().FindUser(request.session.logon_id());
  const std::string exchange = request.message.Get("Exchange");
  std::vector<std::pair<const SeedAccount*, std::vector<OpenPositionRow>>> accounts;
  std::size_t count = 0;
  for (const std::string& id : user ? user->accounts : std::vector<std::string>()) {
    const SeedAccount* account = context.seed().FindAccount(id);
    if (!account) continue;
    std::vector<OpenPositionRow> rows;
    if (const AccountBook* book = context.model().FindAccount(id)) {
      for (const auto& [code, position] : book->positions) {
        const SeedSymbol* symbol = context.seed().FindSymbol(code);
        // Long and short are netted, and the price is the average of the side that remains: 5
        // bought for a sum of 500 and 2 sold give 3 bought at 100. Skipping a net of zero also
        // keeps the division below from meeting a flat position with no quantity on either side.
        const int net = position.long_qty - position.short_qty;
        if (!symbol || symbol->exchange != exchange || net == 0) continue;
        const double price = net > 0 ? position.long_sum / position.long_qty : position.short_sum / position.short_qty;
        rows.push_back({code, net > 0 ? 1 : 2, std::abs(net), price, TodayText()});
      }
    }
    // These entries are listed one by one and not netted with the book, so a symbol may appear
    // several times for an account.
    for (const BrokerContext::OpenPositionEntry& entry : context.open_positions()) {
      const SeedSymbol* symbol = context.seed().FindSymbol(entry.symbol);
      if (entry.account != id || !symbol || symbol->exchange != exchange) continue;
      rows.push_back({entry.symbol, entry.buy_sell, entry.qty, entry.price, entry.trade_date});
    }
    // An account with nothing on this exchange gets no element at all.
    if (rows.empty()) continue;
    count += rows.size();
    accounts.emplace_back(account, std::move(rows));
  }
  AnswerElement answer = List(request, count);
  for (const auto& [account, rows] : accounts) {
    AnswerElement& element = answer.AddChild("A");
    element.Set("AccountID", account->id).Set("AccountName", Gbk(account->name));
    AnswerElement& section = element.AddChild("P");
    for (const OpenPositionRow& row : rows) AddPositionRow(context, section, exchange, row);
  }
  Answer(request, answer);
}

}  // namespace

// A link in a chain of lookups: FindMarginRequestHandler comes here for names its own table lacks,
// and names unknown here go on to the margin preview's lookup, which ends with a null pointer.
RequestHandler FindOpenPositionRequestHandler(const std::string& name) {
  if (name == "CLIENT_ALLPOSITION_QUERYVALUE") return &ClientAllPositionQueryValue;
  return FindMarginPreviewRequestHandler(name);
}

// Adds one entry that both the all-positions and the margin preview queries then list. Every check
// comes before the push, so a refused command leaves the list as it was.
std::string OpenPosition(ControlRequest& request) {
  BrokerContext::OpenPositionEntry entry;
  entry.account = TakeWord(&request.arguments);
  entry.symbol = TakeWord(&request.arguments);
  const std::string side = TakeWord(&request.arguments);
  const std::string qty = TakeWord(&request.arguments);
  const std::string price = TakeWord(&request.arguments);
  entry.trade_date = TakeWord(&request.arguments);
  // Comparing ptr with the end of the text makes the whole word count: "5x" reads as 5 but stops
  // early and is refused, as is a missing word.
  const auto qty_read = std::from_chars(qty.data(), qty.data() + qty.size(), entry.qty);
  const auto price_read = std::from_chars(price.data(), price.data() + price.size(), entry.price);
  if ((side != "B" && side != "S") || qty_read.ec != std::errc() || qty_read.ptr != qty.data() + qty.size() ||
      entry.qty <= 0 || price_read.ec != std::errc() || price_read.ptr != price.data() + price.size() ||
      entry.trade_date.empty()) {
    return Error(request, "expected <account> <symbol> B|S <qty> <price> <YYYY-MM-DD>");
  }
  if (!request.context.seed().FindAccount(entry.account)) return Error(request, "unknown account " + entry.account);
  if (!request.context.seed().FindSymbol(entry.symbol)) return Error(request, "unknown symbol " + entry.symbol);
  entry.buy_sell = side == "B" ? 1 : 2;
  request.context.open_positions().push_back(entry);
  return request.name + ": " + entry.account + " " + entry.symbol;
}

// Holds a single currency, so each call replaces the one before, and "off" clears it.
std::string WithholdRate(ControlRequest& request) {
  const std::string currency(Trimmed(request.arguments));
  if (currency.empty()) return Error(request, "expected a currency or off");
  request.context.withheld_rate() = currency == "off" ? std::string() : currency;
  return request.name + ": " + (currency == "off" ? "off" : currency);
}

}  // namespace testbroker
