// What the late trade pane and its confirmation do with the answer to their symbol-detail
// request: the symbol joins the symbol cache and its decimals are handed back. API thread.

#ifndef TORVI_ORDER_TICKET_SRC_DIALOGS_SYMBOL_DETAIL_REPLY_H_
#define TORVI_ORDER_TICKET_SRC_DIALOGS_SYMBOL_DETAIL_REPLY_H_

#include <optional>

#include <boost/shared_ptr.hpp>

class CAPITrait;

namespace order_ticket {

// The decimals (DecInPremium) of the answer's first item, whose symbol is added to the cache;
// none for an answer without items or of another request. An error answer adds nothing and
// gives its number in `error` (0 otherwise).
std::optional<int> AddAnsweredSymbol(const boost::shared_ptr<CAPITrait>& handle, int* error);

}  // namespace order_ticket

#endif  // TORVI_ORDER_TICKET_SRC_DIALOGS_SYMBOL_DETAIL_REPLY_H_
