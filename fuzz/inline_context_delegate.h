// The context delegate of the fuzz targets that reach the request handles, the broadcast
// manager or the context models: one thread, the target's own, stands for every process
// thread. Queued tasks run at once; posted tasks and the replies of the models go to the
// target thread's message loop, which RunPosted runs dry.

#ifndef FUZZ_INLINE_CONTEXT_DELEGATE_H_
#define FUZZ_INLINE_CONTEXT_DELEGATE_H_

#include "base/message_loop.h"
#include "base/run_loop.h"
#include "base/thread_task_runner_handle.h"
#include "torviapi/api_trait.h"
#include "torviapi/broadcast_manage.h"
#include "torviapi/context_api_delegate.h"
#include "torviapi/ctask.h"

namespace fuzz {

class InlineContextDelegate : public ContextAPIDelegate {
 public:
  // `manager` (not owned, may be null) is the process's broadcast manager.
  explicit InlineContextDelegate(IBroadcastManage* manager = nullptr) : manager_(manager) {}

  // Runs what was posted to the target thread, and what that posted in turn.
  void RunPosted() { base::RunLoop().RunUntilIdle(); }

  void PostTaskToMainThread(const tracked_objects::Location& location, const base::Callback<void()>& task,
                            base::TimeDelta) override {
    PostTaskToMainThread(location, task);
  }
  void PostTaskToMainThread(const tracked_objects::Location& location, const base::Callback<void()>& task) override {
    base::ThreadTaskRunnerHandle::Get()->PostTask(location, task);
  }
  void PostTaskToContextThread(const tracked_objects::Location& location, const base::Callback<void()>& task,
                               base::TimeDelta) override {
    PostTaskToMainThread(location, task);
  }
  void PostTaskToContextThread(const tracked_objects::Location& location, const base::Callback<void()>& task) override {
    PostTaskToMainThread(location, task);
  }
  void DoAPIRequest(boost::shared_ptr<CAPITrait> handle, boost::function<void()>* function) override {
    if (handle->TaskRequest() < 0) handle->Notify(function);
  }
  void InvokeFuncOnMainThread(const boost::shared_ptr<BasePushRespond>&, boost::function<void()> function) override {
    function();
  }
  void InvokeFuncOnMainThread(boost::shared_ptr<CAPITrait>, boost::function<void()> function) override { function(); }
  void InvokeFuncOnContextThread(const boost::shared_ptr<BasePushRespond>&, boost::function<void()> function) override {
    function();
  }
  void DoAPIRespond(boost::shared_ptr<CAPITrait> handle, boost::function<void()>* function) override {
    handle->Notify(function);
  }
  void DoReregisterPush() override {}
  void InvokeTaskOnRequestThread(boost::shared_ptr<CTask> task) override { task->Run(); }
  void InvokeTaskOnDataFeedThread(boost::shared_ptr<CTask> task) override { task->Run(); }
  void InvokeTaskOnDataFeedTickerThread(boost::shared_ptr<CTask> task) override { task->Run(); }
  void InvokeTaskOnAPIThread(boost::shared_ptr<CTask> task) override { task->Run(); }
  scoped_refptr<base::SingleThreadTaskRunner> GetThreadTaskRunnerHandle() override {
    return base::ThreadTaskRunnerHandle::Get();
  }
  IBroadcastManage* GetBroadcastManageInstance() override { return manager_; }
  IBroadcastManage2* GetBroadcastManageInstance2() override { return nullptr; }
  // No API objects: registrations and requests go nowhere.
  CTorviApi* GetTorviApiPtr() override { return nullptr; }
  CTorviDFApi* GetDFApiPtr() override { return nullptr; }
  CTorviReportApi* GetReportApiPtr() override { return nullptr; }
  CTorviKLineApi* GetKChartAPI() override { return nullptr; }

 private:
  base::MessageLoop loop_;
  IBroadcastManage* const manager_;
};

}  // namespace fuzz

#endif  // FUZZ_INLINE_CONTEXT_DELEGATE_H_
