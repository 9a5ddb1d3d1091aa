// The requests a logged-on terminal sends on the trade port, as one table keyed by message
// name: the post-logon loader's reference data from the seed, the symbol list with its file
// transfer, the clock, and order entry against the books.

#ifndef TOOLS_TESTBROKER_INCLUDE_TESTBROKER_TRADE_REQUESTS_H_
#define TOOLS_TESTBROKER_INCLUDE_TESTBROKER_TRADE_REQUESTS_H_

#include <string>

#include "testbroker/incoming_message.h"

namespace testbroker {

class BrokerContext;
class TradeSession;

struct TradeRequest {
  const IncomingMessage& message;
  BrokerContext& context;
  TradeSession& session;
};

using RequestHandler = void (*)(TradeRequest& request);

// Null for a message the broker does not serve.
RequestHandler FindRequestHandler(const std::string& name);
// The PIN change's two messages (trade_pin_change.cpp); null for any other.
RequestHandler FindPinChangeHandler(const std::string& name);
// The login ID change (trade_logon_id_change.cpp); null for any other.
RequestHandler FindLogonIdChangeHandler(const std::string& name);
// The client notices (client_notice_requests.cpp); null for any other.
RequestHandler FindClientNoticeHandler(const std::string& name);

}  // namespace testbroker

#endif  // TOOLS_TESTBROKER_INCLUDE_TESTBROKER_TRADE_REQUESTS_H_
