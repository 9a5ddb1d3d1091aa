// What the order operator's requests and their resubmissions after a warning fill alike.

#ifndef TORVI_ORDER_TICKET_SRC_OPERATOR_OPERATOR_REQUESTS_H_
#define TORVI_ORDER_TICKET_SRC_OPERATOR_OPERATOR_REQUESTS_H_

#include "common_api/order_row/order_item.h"
#include "texts/text_fields.h"

namespace order_ticket {

// The warning level of a request the user has confirmed past the broker's warnings.
inline constexpr int kWarned = 3;

// The request acts on the row's account at the row's exchange.
template <typename Request>
void TakeAccountAndExchange(Request& request, const COrderItem& item) {
  CopyNarrowField(request.AccountID, FieldText(item.GetRecord().AccountID));
  CopyNarrowField(request.Exchange, FieldText(item.GetRecord().Exchange));
}

}  // namespace order_ticket

#endif  // TORVI_ORDER_TICKET_SRC_OPERATOR_OPERATOR_REQUESTS_H_
