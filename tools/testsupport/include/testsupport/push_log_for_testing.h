// The push records the broadcast manager delivered to a test's subscriptions, for the test
// to take by type in the order each type arrived (different types may come on different
// threads). Subscribe with the callback it gives; any thread may deliver, one thread takes.

#ifndef TOOLS_TESTSUPPORT_INCLUDE_TESTSUPPORT_PUSH_LOG_FOR_TESTING_H_
#define TOOLS_TESTSUPPORT_INCLUDE_TESTSUPPORT_PUSH_LOG_FOR_TESTING_H_

#include <boost/pointer_cast.hpp>
#include <boost/shared_ptr.hpp>
#include <map>

#include "testsupport/event_log_for_testing.h"
#include "torviapi/base_push_respond.h"
#include "torviapi/push_callback.h"

namespace testsupport {

class PushLogForTesting {
 public:
  using Push = boost::shared_ptr<BasePushRespond>;

  // The callback to register with the broadcast manager.
  PushCallback Recorder() {
    return [this](const Push& push, boost::function<void()>*) { pushes_.Add(push); };
  }

  // The next record of `type` after those of that type already taken, as `Record`; null
  // when none comes in time or it is not a `Record`.
  template <class Record = BasePushRespond>
  boost::shared_ptr<Record> Next(unsigned char type) {
    Push push;
    if (!pushes_.WaitFor([type](const Push& p) { return p->BroadcastType == type; }, &push, &cursors_[type])) {
      return nullptr;
    }
    return boost::dynamic_pointer_cast<Record>(push);
  }

 private:
  EventLog<Push> pushes_;
  std::map<unsigned char, std::size_t> cursors_;
};

}  // namespace testsupport

#endif  // TOOLS_TESTSUPPORT_INCLUDE_TESTSUPPORT_PUSH_LOG_FOR_TESTING_H_
