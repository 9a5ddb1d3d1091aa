// The one table of the cash markets: market text, settlement currency, the exchange whose
// rates convert it, and its market type. Used by the cash balance values and their model.

#ifndef TORVIAPI_SRC_CONTEXT_CASH_MARKETS_H_
#define TORVIAPI_SRC_CONTEXT_CASH_MARKETS_H_

#include <string>

#include "korvane/packet_option.h"

namespace cash_markets {

struct Market {
  const char* text;
  const char* settle_currency;
  const char* exchange;
  korvane_common::MarketMarginAccountType type;
};

// Null for a text outside the table.
const Market* FindByText(const std::string& text);
// Null for a type outside the table.
const Market* FindByType(korvane_common::MarketMarginAccountType type);

}  // namespace cash_markets

#endif  // TORVIAPI_SRC_CONTEXT_CASH_MARKETS_H_
