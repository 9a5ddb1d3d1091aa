// What the stock holding and cover call requests share: the holding a call's cover draws on,
// the call a cover request names, and the pushes after a change.

#ifndef TOOLS_TESTBROKER_SRC_COVER_CALL_KIT_H_
#define TOOLS_TESTBROKER_SRC_COVER_CALL_KIT_H_

#include <string>

#include "testbroker/seed_data.h"
#include "testbroker/trade_requests.h"

namespace testbroker {

class BrokerContext;

// Refused cover: more than the holding has uncovered.
inline constexpr int kCoverAboveAvailable = 8401;

// The holding a symbol's cover draws on: its class's, or the symbol's own when it names a
// holding class; null when the account holds none (stock_holding_requests.cpp).
SeedStockHolding* CoverHolding(BrokerContext& context, const std::string& account, const std::string& symbol);
// What of the holding no cover uses yet; 0 without a holding.
int AvailableCover(const SeedStockHolding* holding);
// The account's holdings, to the requesting session when it registered for them.
void PushStockHoldings(TradeRequest& request, const std::string& account);

// The covered call of `account` the request's OrderNo and TradeNo name (and its Symbol, when
// given); null for none (cover_call_requests.cpp). A cancel may name no account: the
// caller's is the one RequestedAccount found.
SeedCoverCall* FindCoverCall(TradeRequest& request, const std::string& account);
// The account's covered calls as they now stand, to every session registered for them.
void PushCoverCalls(BrokerContext& context, const std::string& account);
// CLIENT_COVERCALL_QUERYVALUE, _REQUESTAMEND and _REQUESTCANCEL; null for another message.
RequestHandler FindCoverCallRequestHandler(const std::string& name);

}  // namespace testbroker

#endif  // TOOLS_TESTBROKER_SRC_COVER_CALL_KIT_H_
