// The callback of every push subscription, and one subscriber of a push.
//
// A push callback receives the shared push record and the address of an empty closure; a
// closure it leaves there runs on the UI thread, and the delivery thread waits for it.

#ifndef TORVIAPI_INCLUDE_TORVIAPI_PUSH_CALLBACK_H_
#define TORVIAPI_INCLUDE_TORVIAPI_PUSH_CALLBACK_H_

#include <memory>

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

#include "torviapi/delivery_gate.h"

struct BasePushRespond;

using PushCallback = boost::function<void(const boost::shared_ptr<BasePushRespond>&, boost::function<void()>*)>;

struct BroadcastSubscriber {
  // The subscriber's identity (a pane or model); compared, never dereferenced.
  void* visitor = nullptr;
  PushCallback callback;
  // Shared by every copy of the entry, the copies in deliveries already under way included,
  // and closed when the entry leaves its list: a delivery that left its queue before the
  // subscriber closed still must not call it afterwards, and the removal waits for a call
  // under way.
  std::shared_ptr<DeliveryGate> gate = std::make_shared<DeliveryGate>();
};

// Calls the subscriber's callback with `record` inside its gate unless the subscriber has
// left its list, then, outside the gate, hands a closure it left to the UI thread through
// the delegate and waits for it (the UI thread is never waited for inside a gate). An
// empty callback is skipped, so one bad subscriber cannot stop the delivery to the others.
void DeliverPushRecord(const BroadcastSubscriber& subscriber, const boost::shared_ptr<BasePushRespond>& record);

#endif  // TORVIAPI_INCLUDE_TORVIAPI_PUSH_CALLBACK_H_
