// The callback of every push subscription, and one subscriber of a push.
//
// A push callback receives the shared push record and the address of an empty closure; a
// closure it leaves there runs on the UI thread, and the delivery thread waits for it.
#ifndef TORVIAPI_PUSH_CALLBACK_H_
#define TORVIAPI_PUSH_CALLBACK_H_

#include <atomic>
#include <memory>

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

struct BasePushRespond;

using PushCallback =
    boost::function<void(const boost::shared_ptr<BasePushRespond>&, boost::function<void()>*)>;

struct BroadcastSubscriber {
  // The subscriber's identity (a pane or model); compared, never dereferenced.
  void* visitor = nullptr;
  PushCallback callback;
  // Shared by every copy of the entry, the copies in deliveries already under way included,
  // and cleared when the entry leaves its list: a delivery that left its queue before the
  // subscriber closed still must not call it afterwards.
  std::shared_ptr<std::atomic<bool>> active = std::make_shared<std::atomic<bool>>(true);
};

// Calls the subscriber's callback with `record` unless the subscriber has left its list,
// then hands a closure it left to the UI thread through the delegate and waits for it. An
// empty callback is skipped, so one bad subscriber cannot stop the delivery to the others.
void DeliverPushRecord(const BroadcastSubscriber& subscriber,
                       const boost::shared_ptr<BasePushRespond>& record);

#endif  // TORVIAPI_PUSH_CALLBACK_H_
