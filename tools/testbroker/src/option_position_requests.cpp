// The client option positions of the staff's option position pane: the percentages the
// broker offers (COMPANY_EOPERCENTAGE_QUERYVALUE), each account's total short call and short
// put options value at one of them (COMPANY_EOSYMBOLSUMMARY_QUERYVALUE) and one account's
// option trades (CLIENT_EOSSYMBOLDETAIL_QUERYVALUE). The trades are the broker's own table
// below; the summary lists each account of the user that has some, a short option's value
// being its premium (quantity, price and contract size) times the percentage, negative. An
// account with no short put leaves its put value out, as the server does.
#include <iterator>
#include <string>
#include <vector>

#include "testbroker/broker_context.h"
#include "testbroker/trade_session.h"
#include "trade_request_kit.h"

namespace testbroker {

namespace {

struct OptionTrade {
  const char* account;
  const char* symbol;
  const char* order_no;
  const char* trade_no;
  const char* trade_date;
  int buy_sell;
  int qty;
  double price;
};

constexpr OptionTrade kOptionTrades[] = {
    {"AB01", "HSI16400CF", "OP000101", "OT000101", "20240115", 2, 2, 1030},
    {"AB01", "HSI17400PF", "OP000102", "OT000102", "20240116", 2, 1, 330},
    {"AB01", "HSI16600CF", "OP000103", "OT000103", "20240117", 1, 1, 830},
    {"AB02", "HSI17000CF", "OP000201", "OT000201", "20240118", 2, 3, 430},
    {"AB03", "HSI16800PF", "OP000301", "OT000301", "20240119", 2, 2, 180},
    {"AB03", "HSI18000PF", "OP000302", "OT000302", "20240122", 1, 1, 930},
};

constexpr double kPercentages[] = {0.15, 0.125, 0.1, 1};

void CompanyEoPercentageQueryValue(TradeRequest& request) {
  AnswerElement answer = List(request, std::size(kPercentages));
  for (double percentage : kPercentages) answer.AddChild("R").Set("Percentage", percentage);
  Answer(request, answer);
}

// The accounts of the table the user may see, each once, in the table's order.
std::vector<std::string> OptionAccounts(TradeRequest& request) {
  std::vector<std::string> accounts;
  for (const OptionTrade& trade : kOptionTrades) {
    if (!accounts.empty() && accounts.back() == trade.account) continue;
    if (OwnsOrHandles(request, trade.account)) accounts.emplace_back(trade.account);
  }
  return accounts;
}

void CompanyEoSymbolSummaryQueryValue(TradeRequest& request) {
  const double percentage = ReadNumber(request.message.Get("Percentage"));
  const std::vector<std::string> accounts = OptionAccounts(request);
  AnswerElement answer = List(request, accounts.size());
  answer.Set("Percentage", percentage);
  for (const std::string& account : accounts) {
    double calls = 0;
    double puts = 0;
    bool short_put = false;
    for (const OptionTrade& trade : kOptionTrades) {
      const SeedSymbol* symbol = request.context.seed().FindSymbol(trade.symbol);
      if (trade.account != account || trade.buy_sell != 2 || symbol == nullptr) continue;
      const SeedClass* symbol_class = request.context.seed().FindClass(symbol->symbol_class);
      const double value = -trade.qty * trade.price * (symbol_class ? symbol_class->contract_size : 1) * percentage;
      if (symbol->call_put == "P") {
        puts += value;
        short_put = true;
      } else {
        calls += value;
      }
    }
    AnswerElement& row = answer.AddChild("R");
    row.Set("AccountID", account).Set("TimeStamp", "20240131120000000").Set("TotalShortCallOptionsValue", calls);
    if (short_put) row.Set("TotalShortPutOptionsValue", puts);
  }
  Answer(request, answer);
}

void ClientEosSymbolDetailQueryValue(TradeRequest& request) {
  const std::string account = request.message.Get("AccountID");
  if (!OwnsOrHandles(request, account)) {
    request.session.ReplyError(request.message, ORDER_ERR_NOT_ALLOWED);
    return;
  }
  AnswerElement answer = List(request, 0);
  answer.Set("AccountID", account).Set("Percentage", ReadNumber(request.message.Get("Percentage")));
  AnswerElement& positions = answer.AddChild("POSITION");
  for (const OptionTrade& trade : kOptionTrades) {
    if (trade.account != account) continue;
    positions.AddChild("R")
        .Set("Symbol", trade.symbol)
        .Set("OrderNo", trade.order_no)
        .Set("TradeNo", trade.trade_no)
        .Set("TradeDate", trade.trade_date)
        .Set("BuySell", trade.buy_sell)
        .Set("Qty", trade.qty)
        .Set("Price", trade.price);
  }
  Answer(request, answer);
}

}  // namespace

RequestHandler FindOptionPositionRequestHandler(const std::string& name) {
  if (name == "COMPANY_EOPERCENTAGE_QUERYVALUE") return &CompanyEoPercentageQueryValue;
  if (name == "COMPANY_EOSYMBOLSUMMARY_QUERYVALUE") return &CompanyEoSymbolSummaryQueryValue;
  if (name == "CLIENT_EOSSYMBOLDETAIL_QUERYVALUE") return &ClientEosSymbolDetailQueryValue;
  return nullptr;
}

}  // namespace testbroker
