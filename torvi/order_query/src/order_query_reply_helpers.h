// The reply helpers every pane's document shares (common_api/reply_helpers.h), by the names
// the order enquiry library's code uses.

#ifndef TORVI_ORDER_QUERY_SRC_ORDER_QUERY_REPLY_HELPERS_H_
#define TORVI_ORDER_QUERY_SRC_ORDER_QUERY_REPLY_HELPERS_H_

#include "common_api/reply_helpers.h"

namespace order_query {

using reply_helpers::Carried;
using reply_helpers::Carry;
using reply_helpers::IsHandle;
using reply_helpers::ReplyOf;
using reply_helpers::ThrowIfError;

}  // namespace order_query

#endif  // TORVI_ORDER_QUERY_SRC_ORDER_QUERY_REPLY_HELPERS_H_
