/*
 * Copies a server error field by field into a newly allocated shared record, which outlives its
 * source, and turns the fixed-width description into UTF-16 text.
 */
#include "sender/error_copy.h"

#include <cstring>

#include <boost/make_shared.hpp>

#include "texts/text_fields.h"
#include "torviapi/error_rsp.h"

namespace order_ticket {

boost::shared_ptr<const error_rsp> CopyError(const error_rsp& error) {
  auto copy = boost::make_shared<error_rsp>();
  copy->Reference = error.Reference;
  copy->ErrNo = error.ErrNo;
  std::memcpy(copy->ErrDesc, error.ErrDesc, sizeof(copy->ErrDesc));
  return copy;
}

CString ErrorDescription(const error_rsp& error) { return WideFieldText(error.ErrDesc); }

}  // namespace order_ticket
