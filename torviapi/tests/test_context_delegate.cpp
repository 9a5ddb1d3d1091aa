#include "test_context_delegate.h"

#include "base/thread_task_runner_handle.h"
#include "torviapi/api_trait.h"
#include "torviapi/reference_id.h"

namespace torviapi_test {

int FakeTradeApi::Req_test(int payload) {
  const int reference = CSingleReferenceID::GetReferenceID();
  {
    std::lock_guard<std::mutex> hold(mutex_);
    calling_threads_.push_back(std::this_thread::get_id());
  }
  if (transport_)
    transport_(reference, payload);
  return reference;
}

std::vector<std::thread::id> FakeTradeApi::calling_threads() {
  std::lock_guard<std::mutex> hold(mutex_);
  return calling_threads_;
}

TestContextDelegate::TestContextDelegate() {
  const TorviProcessThread::ID started[] = {
      TorviProcessThread::UI,        TorviProcessThread::CORE,
      TorviProcessThread::API,       TorviProcessThread::DATA_FEED,
      TorviProcessThread::DATA_FEED_TICKER, TorviProcessThread::REQUEST,
  };
  for (TorviProcessThread::ID id : started) {
    threads_.push_back(std::make_unique<TorviProcessThread>(id));
    threads_.back()->Start();
    base::WaitableEvent known(base::WaitableEvent::ResetPolicy::MANUAL,
                              base::WaitableEvent::InitialState::NOT_SIGNALED);
    TorviProcessThread::PostTask(id, FROM_HERE, MakeClosure([this, id, &known] {
                                   thread_ids_[id] = std::this_thread::get_id();
                                   known.Signal();
                                 }));
    known.Wait();
  }
  for (TorviProcessThread::ID id : {TorviProcessThread::API, TorviProcessThread::DATA_FEED,
                                    TorviProcessThread::DATA_FEED_TICKER,
                                    TorviProcessThread::REQUEST}) {
    queues_[id] = std::make_unique<CTaskManage>(id);
  }
}

TestContextDelegate::~TestContextDelegate() {
  // Workers stop from REQUEST down, as at shutdown; the UI stand-in last, since workers
  // wait on it. The queues outlive every run posted for them.
  for (auto thread = threads_.rbegin(); thread != threads_.rend(); ++thread)
    (*thread)->Stop();
  threads_.clear();
  for (auto& queue : queues_)
    queue.reset();
  ContextAPIDelegate::s_ptr = nullptr;
}

CTaskManage& TestContextDelegate::queue(TorviProcessThread::ID id) {
  return *queues_[id];
}

void TestContextDelegate::Flush(TorviProcessThread::ID id) {
  base::WaitableEvent done(base::WaitableEvent::ResetPolicy::MANUAL,
                           base::WaitableEvent::InitialState::NOT_SIGNALED);
  if (TorviProcessThread::PostTask(id, FROM_HERE, MakeClosure([&done] { done.Signal(); })))
    done.Wait();
}

void TestContextDelegate::FlushRoad() {
  Flush(TorviProcessThread::REQUEST);
  Flush(TorviProcessThread::API);
  Flush(TorviProcessThread::UI);
}

void TestContextDelegate::PostTaskToMainThread(const tracked_objects::Location& location,
                                               const base::Callback<void()>& task,
                                               base::TimeDelta delay) {
  TorviProcessThread::PostDelayedTask(TorviProcessThread::UI, location, task, delay);
}

void TestContextDelegate::PostTaskToMainThread(const tracked_objects::Location& location,
                                               const base::Callback<void()>& task) {
  TorviProcessThread::PostTask(TorviProcessThread::UI, location, task);
}

void TestContextDelegate::PostTaskToContextThread(const tracked_objects::Location& location,
                                                  const base::Callback<void()>& task,
                                                  base::TimeDelta delay) {
  ++context_thread_posts_;
  TorviProcessThread::PostDelayedTask(TorviProcessThread::CORE, location, task, delay);
}

void TestContextDelegate::PostTaskToContextThread(const tracked_objects::Location& location,
                                                  const base::Callback<void()>& task) {
  ++context_thread_posts_;
  TorviProcessThread::PostTask(TorviProcessThread::CORE, location, task);
}

void TestContextDelegate::ContainApiError(const std::function<void()>& delivery) {
  try {
    delivery();
  } catch (const TestApiError& error) {
    last_api_error_ = error.err_no;
    ++api_errors_;
  }
}

void TestContextDelegate::DoAPIRequest(boost::shared_ptr<CAPITrait> handle,
                                       boost::function<void()>* function) {
  ContainApiError([&] {
    if (handle->TaskRequest() < 0)
      handle->Notify(function);
  });
}

void TestContextDelegate::DoAPIRespond(boost::shared_ptr<CAPITrait> handle,
                                       boost::function<void()>* function) {
  ContainApiError([&] { handle->Notify(function); });
}

void TestContextDelegate::RunOnMainThreadAndWait(const boost::function<void()>& function) {
  base::WaitableEvent done(base::WaitableEvent::ResetPolicy::MANUAL,
                           base::WaitableEvent::InitialState::NOT_SIGNALED);
  if (!TorviProcessThread::PostTask(TorviProcessThread::UI, FROM_HERE,
                                    MakeClosure([&function, &done] {
                                      function();
                                      done.Signal();
                                    }))) {
    return;
  }
  done.Wait();
}

void TestContextDelegate::InvokeFuncOnMainThread(const boost::shared_ptr<BasePushRespond>&,
                                                 boost::function<void()> function) {
  RunOnMainThreadAndWait(function);
}

void TestContextDelegate::InvokeFuncOnMainThread(boost::shared_ptr<CAPITrait>,
                                                 boost::function<void()> function) {
  RunOnMainThreadAndWait(function);
}

void TestContextDelegate::InvokeFuncOnContextThread(
    const boost::shared_ptr<BasePushRespond>& record,
    boost::function<void()> function) {
  TorviProcessThread::PostTask(TorviProcessThread::CORE, FROM_HERE,
                               MakeClosure([record, function] { function(); }));
}

void TestContextDelegate::DoReregisterPush() {
  ++reregistrations_;
  if (broadcast_manager_)
    broadcast_manager_->DoReregisterDF();
}

void TestContextDelegate::InvokeTaskOnRequestThread(boost::shared_ptr<CTask> task) {
  queues_[TorviProcessThread::REQUEST]->AddTaskInPack(task);
}

void TestContextDelegate::InvokeTaskOnDataFeedThread(boost::shared_ptr<CTask> task) {
  queues_[TorviProcessThread::DATA_FEED]->AddTaskInPack(task);
}

void TestContextDelegate::InvokeTaskOnDataFeedTickerThread(boost::shared_ptr<CTask> task) {
  queues_[TorviProcessThread::DATA_FEED_TICKER]->AddTaskInPack(task);
}

void TestContextDelegate::InvokeTaskOnAPIThread(boost::shared_ptr<CTask> task) {
  queues_[TorviProcessThread::API]->AddTaskInPack(task);
}

scoped_refptr<base::SingleThreadTaskRunner> TestContextDelegate::GetThreadTaskRunnerHandle() {
  return base::ThreadTaskRunnerHandle::Get();
}

}  // namespace torviapi_test
