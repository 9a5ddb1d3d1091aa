// Sends one request handle through the terminal's request road (REQUEST thread, the pending
// registry, the reply parser, the API thread) and waits for its answer.

#ifndef TOOLS_TESTSUPPORT_INCLUDE_TESTSUPPORT_HANDLE_ANSWER_FOR_TESTING_H_
#define TOOLS_TESTSUPPORT_INCLUDE_TESTSUPPORT_HANDLE_ANSWER_FOR_TESTING_H_

#include <boost/shared_ptr.hpp>
#include <future>

#include "testsupport/event_log_for_testing.h"
#include "torviapi/api_trait.h"

namespace testsupport {

// The answered handle, sent by `send`; null when no answer comes.
template <class Handle, class Send>
boost::shared_ptr<Handle> Answered(boost::shared_ptr<Handle> handle, Send send) {
  static int visitor = 0;
  auto answered = std::make_shared<std::promise<void>>();
  std::future<void> done = answered->get_future();
  handle->m_pVistor = &visitor;
  handle->m_fnCallback = [answered](const boost::shared_ptr<CAPITrait>&, boost::function<void()>*) {
    answered->set_value();
  };
  send(*handle);
  if (done.wait_for(kWaitLimit) != std::future_status::ready) return nullptr;
  return handle;
}

// The same for a handle that sends itself with its plain Request.
template <class Handle>
boost::shared_ptr<Handle> Answered(boost::shared_ptr<Handle> handle) {
  return Answered(handle, [](Handle& sent) { sent.Request(); });
}

// The reply record of an answered handle, as `Record`; null for none or an error. The
// record belongs to the handle: keep the handle while reading it.
template <class Record, class Handle>
const Record* ReplyOf(const boost::shared_ptr<Handle>& handle) {
  return handle ? dynamic_cast<const Record*>(handle->m_pAPIStruct) : nullptr;
}

}  // namespace testsupport

#endif  // TOOLS_TESTSUPPORT_INCLUDE_TESTSUPPORT_HANDLE_ANSWER_FOR_TESTING_H_
