// The clients' auto-reverse settings (CLIENT_AUTOREVERSE_LIST, CLIENT_AUTOREVERSE_UPDATE) and
// the market-making exchange requests with their recorded time (MARKET_MAKING_EXCHANGEREQ_LIST,
// MM_EXCHREQ_HISTORY_LIST), from the seed's tables; and the statistics push of a registered
// pair, which the stream command repeats.
#include <algorithm>
#include <cstdlib>
#include <string>

#include "control_command_kit.h"
#include "testbroker/broker_context.h"
#include "testbroker/trade_session.h"
#include "trade_request_kit.h"

namespace testbroker {

namespace {

void AddRows(AnswerElement& answer, const std::vector<const SeedAttributeRow*>& rows) {
  for (const SeedAttributeRow* row : rows) {
    AnswerElement& element = answer.AddChild();
    for (const auto& [name, value] : row->attributes) element.Set(name, value);
  }
}

void AnswerRows(TradeRequest& request, const std::vector<const SeedAttributeRow*>& rows) {
  AnswerElement answer = List(request, rows.size());
  AddRows(answer, rows);
  Answer(request, answer);
}

std::vector<const SeedAttributeRow*> AllOf(const std::vector<SeedAttributeRow>& table) {
  std::vector<const SeedAttributeRow*> rows;
  for (const SeedAttributeRow& row : table) rows.push_back(&row);
  return rows;
}

void AutoReverseList(TradeRequest& request) {
  AnswerRows(request, AllOf(request.context.seed().auto_reverse_settings));
}

// The message names no account: a setting is known by its exchange and symbol, the account
// when a request carries one. A key no setting has adds one for the account logged on to.
void AutoReverseUpdate(TradeRequest& request) {
  const std::string exchange = request.message.Get("Exchange");
  const std::string symbol = request.message.Get("Symbol");
  const std::string account = request.message.Get("AccountID");
  if (exchange.empty() || symbol.empty()) {
    request.session.ReplyError(request.message, ORDER_ERR_BAD_VALUE);
    return;
  }
  const auto apply = [&request](SeedAttributeRow& row) {
    row.Set("BidSpread", std::to_string(request.message.GetInt("BidSpread")));
    row.Set("AskSpread", std::to_string(request.message.GetInt("AskSpread")));
    row.Set("Enable", std::to_string(request.message.GetInt("Status")));
  };
  bool known = false;
  for (SeedAttributeRow& row : request.context.seed().auto_reverse_settings) {
    if (row.Get("Exchange") != exchange || row.Get("Symbol") != symbol) continue;
    if (!account.empty() && row.Get("AccountID") != account) continue;
    apply(row);
    known = true;
  }
  if (!known) {
    SeedAttributeRow row;
    row.Set("Exchange", exchange);
    row.Set("AccountID", account.empty() ? request.session.account() : account);
    row.Set("Symbol", symbol);
    apply(row);
    request.context.seed().auto_reverse_settings.push_back(std::move(row));
  }
  AnswerElement answer = Single(request);
  answer.Set("TotalItem", 1);
  Answer(request, answer);
}

void ExchangeRequestList(TradeRequest& request) {
  AnswerRows(request, AllOf(request.context.seed().mm_exchange_requests));
}

// "YYYY-MM-DD" as the eight digits an OrderDate begins with; empty for another text.
std::string DayDigits(const std::string& date) {
  if (date.size() != 10 || date[4] != '-' || date[7] != '-') return {};
  std::string digits = date.substr(0, 4) + date.substr(5, 2) + date.substr(8, 2);
  return std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }) ? digits
                                                                                                : std::string();
}

// The entries of the days from OrderDateFrom to OrderDateTo, of the AccountID and Symbol when
// the request names them; an entry without a date is of every range.
void ExchangeRequestHistoryList(TradeRequest& request) {
  const std::string from = DayDigits(request.message.Get("OrderDateFrom"));
  const std::string to = DayDigits(request.message.Get("OrderDateTo"));
  if (from.empty() || to.empty()) {
    request.session.ReplyError(request.message, ORDER_ERR_BAD_VALUE);
    return;
  }
  const std::string account = request.message.Get("AccountID");
  const std::string symbol = request.message.Get("Symbol");
  std::vector<const SeedAttributeRow*> rows;
  for (const SeedAttributeRow& entry : request.context.seed().mm_history) {
    if (!account.empty() && entry.Get("AccountID") != account) continue;
    if (!symbol.empty() && entry.Get("Symbol") != symbol) continue;
    const std::string day = entry.Get("OrderDate").substr(0, 8);
    if (!day.empty() && (day < from || day > to)) continue;
    rows.push_back(&entry);
  }
  AnswerRows(request, rows);
}

}  // namespace

int PushMarketMakingStatistics(BrokerContext& context, const std::string& account, const std::string& symbol,
                               int total_second) {
  AnswerElement push("ANSWER", "MARKETMAKING_STATISTICS_PUSH");
  push.Set("BroadcastSymbol", account).Set("AccountID", account).Set("Symbol", symbol).Set("TotalSecond", total_second);
  int reached = 0;
  for (TradeSession* session : context.trade_sessions()) {
    if (!session->IsRegisteredFor("MARKETMAKING_STATISTICS_PUSH", account, "Symbol", symbol)) continue;
    session->SendPush(push);
    ++reached;
  }
  return reached;
}

std::string MarketMakingStatisticsStream(ControlRequest& request) {
  const std::string account = TakeWord(&request.arguments);
  const std::string symbol = TakeWord(&request.arguments);
  const std::string interval_text = TakeWord(&request.arguments);
  const std::string count_text = TakeWord(&request.arguments);
  const std::string first_text = TakeWord(&request.arguments);
  const int interval_ms = std::atoi(interval_text.c_str());
  const int count = std::atoi(count_text.c_str());
  const int first = first_text.empty() ? 0 : std::atoi(first_text.c_str());
  if (account.empty() || symbol.empty() || interval_ms <= 0 || count <= 0 || first < 0 ||
      !Trimmed(request.arguments).empty()) {
    return Error(request,
                 "expected an account, a symbol, an interval in milliseconds, a count and a first TotalSecond");
  }
  // TotalSecond grows by the interval, at least a second a push.
  const int step = std::max(1, interval_ms / 1000);
  BrokerContext& context = request.context;
  request.connections.Repeat(interval_ms, count, [&context, account, symbol, first, step](int turn) {
    PushMarketMakingStatistics(context, account, symbol, first + (turn - 1) * step);
  });
  return request.name + ": " + std::to_string(count) + " pushes of " + account + " " + symbol + ", one every " +
         std::to_string(interval_ms) + " ms";
}

RequestHandler FindMarketMakingStatisticsRequestHandler(const std::string& name) {
  if (name == "CLIENT_AUTOREVERSE_LIST") return &AutoReverseList;
  if (name == "CLIENT_AUTOREVERSE_UPDATE") return &AutoReverseUpdate;
  if (name == "MARKET_MAKING_EXCHANGEREQ_LIST") return &ExchangeRequestList;
  if (name == "MM_EXCHREQ_HISTORY_LIST") return &ExchangeRequestHistoryList;
  return nullptr;
}

}  // namespace testbroker
