#include "torviapi/push_callback.h"

#include "torviapi/context_api_delegate.h"

void DeliverPushRecord(const PushCallback& callback,
                       const boost::shared_ptr<BasePushRespond>& record) {
  if (callback.empty())
    return;
  boost::function<void()> function;
  callback(record, &function);
  if (!function.empty())
    ContextAPIDelegate::s_ptr->InvokeFuncOnMainThread(record, function);
}
