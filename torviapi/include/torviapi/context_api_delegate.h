// ContextAPIDelegate: the one interface through which the API library reaches what it does
// not own — the process threads and their task queues, the UI thread, the broadcast manager
// and the API objects of the four sessions.
//
// The library only declares it; the client module implements it once per process, and
// constructing that implementation registers it in ContextAPIDelegate::s_ptr (the most
// recently constructed delegate is the registered one; nothing clears it). Library code
// reads s_ptr at the point of use and does not test it: a delegate must be registered
// before any request, push or task goes anywhere. The getters' results are used once and
// never stored.
//
// Threads: the delegate's operations may be called from any thread. InvokeFuncOnMainThread
// blocks until the closure has run on the UI thread and is called from worker threads only,
// never under a lock of the library; the posting and task operations return at once, and a
// task appended to a queue runs after the tasks queued before it. DoAPIRequest and
// DoAPIRespond run on the calling thread and keep an API error raised by a handle's
// callback from escaping.
//
// Not deleted through this interface, so the destructor is neither public nor virtual.

#ifndef TORVIAPI_INCLUDE_TORVIAPI_CONTEXT_API_DELEGATE_H_
#define TORVIAPI_INCLUDE_TORVIAPI_CONTEXT_API_DELEGATE_H_

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

#include "base/callback.h"
#include "base/location.h"
#include "base/ref_counted.h"
#include "base/single_thread_task_runner.h"
#include "base/time.h"

class CAPITrait;
class CTask;
class CTorviApi;
class CTorviDFApi;
class CTorviKLineApi;
class CTorviReportApi;
class IBroadcastManage;
class IBroadcastManage2;
struct BasePushRespond;

class ContextAPIDelegate {
 public:
  // The registered delegate, or null before the first one is constructed.
  static ContextAPIDelegate* s_ptr;
  static ContextAPIDelegate* Get() { return s_ptr; }

  // Posts to thread 0 (UI), after `delay` or at once.
  virtual void PostTaskToMainThread(const tracked_objects::Location& location, const base::Callback<void()>& task,
                                    base::TimeDelta delay) = 0;
  virtual void PostTaskToMainThread(const tracked_objects::Location& location, const base::Callback<void()>& task) = 0;
  // Posts to thread 1 (CORE, the context thread).
  virtual void PostTaskToContextThread(const tracked_objects::Location& location, const base::Callback<void()>& task,
                                       base::TimeDelta delay) = 0;
  virtual void PostTaskToContextThread(const tracked_objects::Location& location,
                                       const base::Callback<void()>& task) = 0;

  // On the calling thread: the handle's TaskRequest; a negative result is delivered at once
  // (the handle's Notify), which may fill *function.
  virtual void DoAPIRequest(boost::shared_ptr<CAPITrait> handle, boost::function<void()>* function) = 0;
  // Runs `function` on the UI thread and returns after it has run; the record, or the
  // handle, stays alive until then.
  virtual void InvokeFuncOnMainThread(const boost::shared_ptr<BasePushRespond>& record,
                                      boost::function<void()> function) = 0;
  virtual void InvokeFuncOnMainThread(boost::shared_ptr<CAPITrait> handle, boost::function<void()> function) = 0;
  // Posts `function` to the context thread and returns at once.
  virtual void InvokeFuncOnContextThread(const boost::shared_ptr<BasePushRespond>& record,
                                         boost::function<void()> function) = 0;
  // On the calling thread: the handle's Notify (DoHandle and the callback).
  virtual void DoAPIRespond(boost::shared_ptr<CAPITrait> handle, boost::function<void()>* function) = 0;
  // On the calling thread: the broadcast manager re-sends every push registration.
  virtual void DoReregisterPush() = 0;

  // Append the task to the queue of REQUEST (6), DATA_FEED (4), DATA_FEED_TICKER (5) or
  // API (3).
  virtual void InvokeTaskOnRequestThread(boost::shared_ptr<CTask> task) = 0;
  virtual void InvokeTaskOnDataFeedThread(boost::shared_ptr<CTask> task) = 0;
  virtual void InvokeTaskOnDataFeedTickerThread(boost::shared_ptr<CTask> task) = 0;
  virtual void InvokeTaskOnAPIThread(boost::shared_ptr<CTask> task) = 0;

  // The task runner of the calling thread.
  virtual scoped_refptr<base::SingleThreadTaskRunner> GetThreadTaskRunnerHandle() = 0;
  // The process's one broadcast manager: the same pointer on every call.
  virtual IBroadcastManage* GetBroadcastManageInstance() = 0;
  virtual IBroadcastManage2* GetBroadcastManageInstance2() = 0;

  virtual CTorviApi* GetTorviApiPtr() = 0;
  virtual CTorviDFApi* GetDFApiPtr() = 0;
  virtual CTorviReportApi* GetReportApiPtr() = 0;
  virtual CTorviKLineApi* GetKChartAPI() = 0;

 protected:
  // Registers this delegate in s_ptr.
  ContextAPIDelegate();
  // Copies and moves are not registered, and leave s_ptr as it is.
  ContextAPIDelegate(const ContextAPIDelegate&);
  ContextAPIDelegate(ContextAPIDelegate&&);
  ContextAPIDelegate& operator=(const ContextAPIDelegate&);
  ContextAPIDelegate& operator=(ContextAPIDelegate&&);
  ~ContextAPIDelegate() = default;
};

#endif  // TORVIAPI_INCLUDE_TORVIAPI_CONTEXT_API_DELEGATE_H_
