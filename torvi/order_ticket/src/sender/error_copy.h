// The copy of a server error that a reply handler hands to a UI-thread closure: the handle
// frees its own record when it goes, the closure may run later.
#ifndef ORDER_TICKET_SENDER_ERROR_COPY_H_
#define ORDER_TICKET_SENDER_ERROR_COPY_H_

#include <boost/shared_ptr.hpp>

#include "mfc/c_string.h"

struct error_rsp;

namespace order_ticket {

// Reference, number and the 255 bytes of the description.
boost::shared_ptr<const error_rsp> CopyError(const error_rsp& error);
// The description in UTF-16, read within its 255 bytes also when it fills them all.
CString ErrorDescription(const error_rsp& error);

}  // namespace order_ticket

#endif  // ORDER_TICKET_SENDER_ERROR_COPY_H_
