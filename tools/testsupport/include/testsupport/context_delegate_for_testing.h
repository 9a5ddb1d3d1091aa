// A ContextAPIDelegate for the tests, over real process threads: UI (a started worker that
// stands for the UI thread), CORE, API, DATA_FEED, DATA_FEED_TICKER and REQUEST, with a
// task queue for each of the last four. It behaves as the client module's delegate does
// for the request and push roads, and carries a fake trade API whose transport a test sets.
//
// One per test: constructing it registers it in ContextAPIDelegate::s_ptr and starts the
// threads; destroying it stops them (running what is queued) and clears s_ptr. A class
// derived from it calls StopThreads in its own destructor, so that no task still running
// on the threads calls a part of it that is gone.
//
// The UI stand-in is not the thread that owns a test's windows. A test whose code posts
// window work to the main thread (PostTaskToMainThread) gives the test's thread a
// base::MessageLoopForUI and hands its task runner to set_main_thread_runner: the posts
// then run there, among the thread's window messages, when the test pumps them.

#ifndef TOOLS_TESTSUPPORT_INCLUDE_TESTSUPPORT_CONTEXT_DELEGATE_FOR_TESTING_H_
#define TOOLS_TESTSUPPORT_INCLUDE_TESTSUPPORT_CONTEXT_DELEGATE_FOR_TESTING_H_

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "base/bind.h"
#include "base/ref_counted.h"
#include "base/single_thread_task_runner.h"
#include "base/waitable_event.h"
#include "torvi_core/taskmanage.h"
#include "torvi_core/torvi_process_thread.h"
#include "torviapi/broadcast_manage.h"
#include "torviapi/context_api_delegate.h"

namespace testsupport {

// base::Bind takes no lambdas; tests write their work as lambdas all the same.
inline void RunFunction(const std::function<void()>& function) { function(); }
inline base::Closure MakeClosure(std::function<void()> function) {
  return base::Bind(&RunFunction, std::move(function));
}

// A task that runs a function, owned by `owner`.
class FunctionTask : public CTask {
 public:
  explicit FunctionTask(std::function<void()> function, void* owner = nullptr)
      : function_(std::move(function)), owner_(owner) {}
  void Run() override { function_(); }
  bool IsOwner(void* owner) const override { return owner_ && owner == owner_; }

 private:
  std::function<void()> function_;
  void* owner_;
};

// What an API error thrown by a callback carries; the delegate contains it as the client
// module contains CAPIException.
struct TestApiError {
  int err_no;
};

// The fake trade API: each request draws a reference number, as the real request functions
// do, and hands it with the payload to the transport on the calling thread.
class FakeTradeApi {
 public:
  using Transport = std::function<void(int reference, int payload)>;

  int Req_test(int payload);
  void set_transport(Transport transport) { transport_ = std::move(transport); }
  // Threads on which Req_test ran, one entry per call.
  std::vector<std::thread::id> calling_threads();

 private:
  Transport transport_;
  std::mutex mutex_;
  std::vector<std::thread::id> calling_threads_;
};

class ContextDelegateForTesting : public ContextAPIDelegate {
 public:
  ContextDelegateForTesting();
  ContextDelegateForTesting(const ContextDelegateForTesting&) = delete;
  ContextDelegateForTesting& operator=(const ContextDelegateForTesting&) = delete;
  // Virtual, as the interface's is not: tests hold their recording delegates by this class.
  virtual ~ContextDelegateForTesting();

  // Stops the threads from REQUEST down, the UI stand-in last, running what is queued; then
  // frees the queues. Once is enough; later calls do nothing.
  void StopThreads();

  static ContextDelegateForTesting* Registered() {
    return static_cast<ContextDelegateForTesting*>(ContextAPIDelegate::s_ptr);
  }

  FakeTradeApi& trade_api() { return trade_api_; }
  CTaskManage& queue(TorviProcessThread::ID id);
  // The OS thread behind a process thread.
  std::thread::id thread_of(TorviProcessThread::ID id) const { return thread_ids_[id]; }
  bool OnThread(TorviProcessThread::ID id) const { return std::this_thread::get_id() == thread_ids_[id]; }
  // Waits until the thread has run what was posted or queued on it before.
  void Flush(TorviProcessThread::ID id);
  // Flushes REQUEST, then API, then UI: the order of the request road.
  void FlushRoad();
  // The same, calling `serve` while it waits: a test thread that owns windows passes its
  // pump, so a message sent to them on the way (a safe close ends with one) is handled
  // rather than waited for by both sides.
  void FlushRoad(const std::function<void()>& serve);
  // Flushes the threads a safe close walks, in its order (REQUEST, API, DATA_FEED,
  // DATA_FEED_TICKER, REQUEST, UI), calling `serve` while it waits: the safe close of a pane
  // destroyed before has ended, its last step's message to the main window handled, so the
  // threads can be stopped without the REQUEST thread waiting on a thread that joins it.
  void FlushSafeClose(const std::function<void()>& serve);

  // The API objects the getters hand out (not owned; null unless a test sets them).
  void set_api_objects(CTorviApi* trade, CTorviDFApi* df, CTorviReportApi* report) {
    torvi_api_ = trade;
    df_api_ = df;
    report_api_ = report;
  }

  // Where PostTaskToMainThread posts from now on: `runner`, or the UI stand-in when null.
  // Any thread; a post already made stays where it went.
  void set_main_thread_runner(scoped_refptr<base::SingleThreadTaskRunner> runner);

  // The K-line API GetKChartAPI hands out (not owned; null unless a test sets it).
  void set_kline_api(CTorviKLineApi* kline) { kline_api_ = kline; }

  int api_errors() const { return api_errors_; }
  int last_api_error() const { return last_api_error_; }
  int reregistrations() const { return reregistrations_; }
  // Tasks posted to the context thread through the delegate so far.
  int context_thread_posts() const { return context_thread_posts_; }

  // The broadcast manager GetBroadcastManageInstance hands out (not owned; null unless a
  // test sets it). DoReregisterPush re-registers through it, as the client module does.
  void set_broadcast_manager(CBroadcastManage* manager) { broadcast_manager_ = manager; }

  void PostTaskToMainThread(const tracked_objects::Location& location, const base::Callback<void()>& task,
                            base::TimeDelta delay) override;
  void PostTaskToMainThread(const tracked_objects::Location& location, const base::Callback<void()>& task) override;
  void PostTaskToContextThread(const tracked_objects::Location& location, const base::Callback<void()>& task,
                               base::TimeDelta delay) override;
  void PostTaskToContextThread(const tracked_objects::Location& location, const base::Callback<void()>& task) override;
  void DoAPIRequest(boost::shared_ptr<CAPITrait> handle, boost::function<void()>* function) override;
  void InvokeFuncOnMainThread(const boost::shared_ptr<BasePushRespond>& record,
                              boost::function<void()> function) override;
  void InvokeFuncOnMainThread(boost::shared_ptr<CAPITrait> handle, boost::function<void()> function) override;
  void InvokeFuncOnContextThread(const boost::shared_ptr<BasePushRespond>& record,
                                 boost::function<void()> function) override;
  void DoAPIRespond(boost::shared_ptr<CAPITrait> handle, boost::function<void()>* function) override;
  void DoReregisterPush() override;
  void InvokeTaskOnRequestThread(boost::shared_ptr<CTask> task) override;
  void InvokeTaskOnDataFeedThread(boost::shared_ptr<CTask> task) override;
  void InvokeTaskOnDataFeedTickerThread(boost::shared_ptr<CTask> task) override;
  void InvokeTaskOnAPIThread(boost::shared_ptr<CTask> task) override;
  scoped_refptr<base::SingleThreadTaskRunner> GetThreadTaskRunnerHandle() override;
  IBroadcastManage* GetBroadcastManageInstance() override { return broadcast_manager_; }
  IBroadcastManage2* GetBroadcastManageInstance2() override { return nullptr; }
  CTorviApi* GetTorviApiPtr() override { return torvi_api_; }
  CTorviDFApi* GetDFApiPtr() override { return df_api_; }
  CTorviReportApi* GetReportApiPtr() override { return report_api_; }
  CTorviKLineApi* GetKChartAPI() override { return kline_api_; }

 private:
  void RunOnMainThreadAndWait(const boost::function<void()>& function);
  scoped_refptr<base::SingleThreadTaskRunner> main_thread_runner();
  void ContainApiError(const std::function<void()>& delivery);

  FakeTradeApi trade_api_;
  CTorviApi* torvi_api_ = nullptr;
  CTorviDFApi* df_api_ = nullptr;
  CTorviReportApi* report_api_ = nullptr;
  CTorviKLineApi* kline_api_ = nullptr;
  std::vector<std::unique_ptr<TorviProcessThread>> threads_;
  std::unique_ptr<CTaskManage> queues_[TorviProcessThread::ID_COUNT];
  std::thread::id thread_ids_[TorviProcessThread::ID_COUNT];
  std::atomic<int> api_errors_{0};
  std::atomic<int> last_api_error_{0};
  std::atomic<int> reregistrations_{0};
  std::atomic<int> context_thread_posts_{0};
  CBroadcastManage* broadcast_manager_ = nullptr;
  std::mutex main_thread_lock_;
  scoped_refptr<base::SingleThreadTaskRunner> main_thread_runner_;
};

}  // namespace testsupport

#endif  // TOOLS_TESTSUPPORT_INCLUDE_TESTSUPPORT_CONTEXT_DELEGATE_FOR_TESTING_H_
