/*
 * Passes one push record to a subscriber's callback through its gate, then hands
 * InvokeFuncOnMainThread the follow-up function if the callback filled one in.
 */
#include "torviapi/push_callback.h"

#include "base/logging.h"
#include "torviapi/context_api_delegate.h"

void DeliverPushRecord(const BroadcastSubscriber& subscriber, const boost::shared_ptr<BasePushRespond>& record) {
  if (subscriber.callback.empty()) return;
  boost::function<void()> function;
  subscriber.gate->CallIfOpen([&] { subscriber.callback(record, &function); });
  DCHECK(subscriber.gate);
  if (!function.empty()) ContextAPIDelegate::s_ptr->InvokeFuncOnMainThread(record, function);
}
