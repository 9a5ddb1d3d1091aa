// The broker's own positions of the day per exchange (COMPANY_POSITION_QUERYVALUE): the
// seed's COMPANYPOSITIONS of the exchange asked, each with its class, type, expiry and side
// from the symbol, its previous-day net and its running totals. An HKF symbol is sent by
// its code, an NHK one as its exchange, commodity and contract, as the server sends them.
#include <string>
#include <vector>

#include "testbroker/broker_clock.h"
#include "testbroker/broker_context.h"
#include "testbroker/trade_session.h"
#include "trade_request_kit.h"

namespace testbroker {

namespace {

// "20240228" of "2024-02-28".
std::string DigitsOf(const std::string& date) {
  std::string digits;
  for (char c : date) {
    if (c >= '0' && c <= '9') digits += c;
  }
  return digits;
}

void CompanyPositionQueryValue(TradeRequest& request) {
  const SeedData& seed = request.context.seed();
  const std::string exchange = request.message.Get("Exchange");
  struct Row {
    const SeedCompanyPosition* position;
    const SeedSymbol* symbol;
    const SeedClass* symbol_class;
  };
  std::vector<Row> rows;
  for (const SeedCompanyPosition& position : seed.company_positions) {
    const SeedSymbol* symbol = seed.FindSymbol(position.symbol);
    const SeedClass* symbol_class = symbol ? seed.FindClass(symbol->symbol_class) : nullptr;
    if (!symbol_class || symbol->exchange != exchange) continue;
    rows.push_back({&position, symbol, symbol_class});
  }
  AnswerElement answer = List(request, rows.size());
  for (const Row& row : rows) {
    const SeedCompanyPosition& position = *row.position;
    AnswerElement& item = answer.AddChild();
    if (exchange == "NHK") {
      // "CME\NQ\2403": the exchange, the commodity, and the contract with what follows.
      const std::string& code = row.symbol->code;
      const std::size_t first = code.find('\\');
      const std::size_t second = first == std::string::npos ? first : code.find('\\', first + 1);
      if (second == std::string::npos) {
        item.Set("Symbol", code);
      } else {
        item.Set("Exchange", code.substr(0, first))
            .Set("Commodity", code.substr(first + 1, second - first - 1))
            .Set("Contract", code.substr(second + 1));
      }
    } else {
      item.Set("Symbol", row.symbol->code);
    }
    item.Set("SymbolClass", row.symbol_class->code)
        .Set("SymbolType", row.symbol_class->type)
        .Set("ExpiryDate", DigitsOf(row.symbol->expiry))
        .Set("StrikePrice", row.symbol->strike)
        .Set("CallOptions", row.symbol->call_put == "C" ? 1 : 0)
        .Set("StockSymbol", row.symbol_class->stock ? 1 : 0)
        .Set("PrevNet", position.prev_long - position.prev_short)
        .Set("PrevLong", position.prev_long)
        .Set("PrevShort", position.prev_short)
        .Set("TotalLong", position.prev_long + position.long_qty)
        .Set("TotalShort", position.prev_short + position.short_qty)
        .Set("LongQty", position.long_qty)
        .Set("ShortQty", position.short_qty)
        .Set("TimeStamp", TimeStampText());
  }
  Answer(request, answer);
}

}  // namespace

RequestHandler FindCompanyPositionRequestHandler(const std::string& name) {
  if (name == "COMPANY_POSITION_QUERYVALUE") return &CompanyPositionQueryValue;
  return nullptr;
}

}  // namespace testbroker
