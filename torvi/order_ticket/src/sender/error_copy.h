// The copy of a server error that a reply handler hands to a UI-thread closure: the handle
// frees its own record when it goes, the closure may run later; and the numbers of the
// server's credit-check errors.

#ifndef TORVI_ORDER_TICKET_SRC_SENDER_ERROR_COPY_H_
#define TORVI_ORDER_TICKET_SRC_SENDER_ERROR_COPY_H_

#include <boost/shared_ptr.hpp>

#include "mfc/c_string.h"

struct error_rsp;

namespace order_ticket {

// The credit check warns (the user may send again, confirmed) or refuses.
inline constexpr int kCreditCheckWarning = 46;
inline constexpr int kCreditCheckRefusal = 51;

// Reference, number and the 255 bytes of the description.
boost::shared_ptr<const error_rsp> CopyError(const error_rsp& error);
// The description in UTF-16, read within its 255 bytes also when it fills them all.
CString ErrorDescription(const error_rsp& error);

}  // namespace order_ticket

#endif  // TORVI_ORDER_TICKET_SRC_SENDER_ERROR_COPY_H_
