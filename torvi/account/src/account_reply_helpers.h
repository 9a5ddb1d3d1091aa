// The reply helpers every pane's document shares (common_api/reply_helpers.h), by the names
// the account library's code uses.

#ifndef TORVI_ACCOUNT_SRC_ACCOUNT_REPLY_HELPERS_H_
#define TORVI_ACCOUNT_SRC_ACCOUNT_REPLY_HELPERS_H_

#include "common_api/reply_helpers.h"

namespace account {

using reply_helpers::Carried;
using reply_helpers::Carry;
using reply_helpers::IsHandle;
using reply_helpers::ReplyOf;
using reply_helpers::ThrowIfError;

}  // namespace account

#endif  // TORVI_ACCOUNT_SRC_ACCOUNT_REPLY_HELPERS_H_
