// Delivers a request handle's answer as the terminal does, for tests that play both threads:
// the handle's callback as the API thread runs it, the API exception it throws taken and
// deleted, then on the calling (UI) thread the closure the callback left. The handle stays
// the caller's; an answer record or error given to it becomes the handle's.

#ifndef TOOLS_TESTSUPPORT_INCLUDE_TESTSUPPORT_HANDLE_DELIVERY_FOR_TESTING_H_
#define TOOLS_TESTSUPPORT_INCLUDE_TESTSUPPORT_HANDLE_DELIVERY_FOR_TESTING_H_

#include <optional>

#include <boost/shared_ptr.hpp>

#include "torviapi/api_trait.h"

namespace testsupport {

// The number of the API exception the callback threw; empty when it threw none.
std::optional<int> DeliverForTesting(const boost::shared_ptr<CAPITrait>& handle);
// The handle answered with `reply` and delivered.
std::optional<int> AnswerForTesting(const boost::shared_ptr<CAPITrait>& handle, _ReferenceNoType* reply);
// The handle answered with the error `error_no` and delivered.
std::optional<int> RefuseForTesting(const boost::shared_ptr<CAPITrait>& handle, int error_no);

}  // namespace testsupport

#endif  // TOOLS_TESTSUPPORT_INCLUDE_TESTSUPPORT_HANDLE_DELIVERY_FOR_TESTING_H_
