// The task queues of the API, DATA_FEED, DATA_FEED_TICKER and REQUEST threads, each made on
// its getter's first call and kept until the module unloads, after the threads have
// stopped.
#include <atomic>

#include "common_api/module_exports.h"
#include "common_api/req_task_manage.h"
#include "module/publish_once.h"

namespace {

template <TorviProcessThread::ID kThread>
ITaskManage* TaskQueue() {
  static std::atomic<ITaskManage*> published{nullptr};
  return common_api::PublishOnce(published, [] {
    static CTaskManage queue(kThread);
    return static_cast<ITaskManage*>(&queue);
  });
}

}  // namespace

ITaskManage* GetAPITaskManageInstance() { return TaskQueue<TorviProcessThread::API>(); }

ITaskManage* GetDFTaskManageInstance() { return TaskQueue<TorviProcessThread::DATA_FEED>(); }

ITaskManage* GetDFTickerTaskManageInstance() { return TaskQueue<TorviProcessThread::DATA_FEED_TICKER>(); }

ITaskManage* GetReqTaskManageInstance() {
  static std::atomic<ITaskManage*> published{nullptr};
  return common_api::PublishOnce(published, [] {
    static CReqTaskManage queue;
    return static_cast<ITaskManage*>(&queue);
  });
}
