// A push subscriber for the broadcast tests: keeps every record it receives, with the process
// thread that delivered it (API, DATA_FEED or DATA_FEED_TICKER; -1 for any other).

#ifndef TORVIAPI_TESTS_PUSH_SUBSCRIBER_FOR_TESTING_H_
#define TORVIAPI_TESTS_PUSH_SUBSCRIBER_FOR_TESTING_H_

#include <functional>
#include <mutex>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "test_context_delegate.h"
#include "torviapi/base_push_respond.h"
#include "torviapi/push_callback.h"

namespace torviapi_test {

struct Received {
  BasePushRespond* record;
  int thread;
};

class Subscriber {
 public:
  PushCallback callback() {
    return [this](const boost::shared_ptr<BasePushRespond>& record, boost::function<void()>*) {
      int thread = -1;
      for (auto id : {TorviProcessThread::API, TorviProcessThread::DATA_FEED, TorviProcessThread::DATA_FEED_TICKER}) {
        if (TestContextDelegate::Registered()->OnThread(id)) thread = id;
      }
      std::lock_guard<std::mutex> hold(mutex_);
      kept_.push_back(record);
      received_.push_back({record.get(), thread});
      if (on_receive) on_receive(record);
    };
  }
  std::vector<Received> received() {
    std::lock_guard<std::mutex> hold(mutex_);
    return received_;
  }
  size_t count() { return received().size(); }

  std::function<void(const boost::shared_ptr<BasePushRespond>&)> on_receive;

 private:
  std::mutex mutex_;
  std::vector<boost::shared_ptr<BasePushRespond>> kept_;
  std::vector<Received> received_;
};

}  // namespace torviapi_test

#endif  // TORVIAPI_TESTS_PUSH_SUBSCRIBER_FOR_TESTING_H_
