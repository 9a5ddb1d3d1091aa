/*
 * Plays a reply or an error into a request handle on the calling thread and reports the error
 * number thrown.
 */
#include "testsupport/handle_delivery_for_testing.h"

#include <boost/function.hpp>

#include "torviapi/api_exception.h"
#include "torviapi/error_rsp.h"

namespace testsupport {

std::optional<int> DeliverForTesting(const boost::shared_ptr<CAPITrait>& handle) {
  boost::function<void()> closure;
  std::optional<int> thrown;
  try {
    handle->m_fnCallback(handle, &closure);
  } catch (CAPIException* error) {
    thrown = error->GetErrorNo();
    error->Delete();
  }
  // Runs outside the try block, so an exception from the closure reaches the caller.
  if (closure) closure();
  return thrown;
}

std::optional<int> AnswerForTesting(const boost::shared_ptr<CAPITrait>& handle, _ReferenceNoType* reply) {
  handle->SetAPIStructPtr(reply);
  return DeliverForTesting(handle);
}

std::optional<int> RefuseForTesting(const boost::shared_ptr<CAPITrait>& handle, int error_no) {
  auto* error = new error_rsp;
  error->ErrNo = error_no;
  handle->SetRspErrorPtr(error);
  return DeliverForTesting(handle);
}

}  // namespace testsupport
