// The quote request the depth panes send for one symbol: the signed-on user's, from the
// desk, with the symbol's exchange when its details are known (empty otherwise). The reply
// is not read. UI thread.

#ifndef TORVI_DEPTH_LADDER_SRC_MODULE_QUOTE_REQUEST_H_
#define TORVI_DEPTH_LADDER_SRC_MODULE_QUOTE_REQUEST_H_

#include <string>

namespace depth_ladder {

// Sent under `visitor`'s name, which the safe close withdraws.
void SendQuoteRequest(void* visitor, const std::string& symbol, int qty);

}  // namespace depth_ladder

#endif  // TORVI_DEPTH_LADDER_SRC_MODULE_QUOTE_REQUEST_H_
