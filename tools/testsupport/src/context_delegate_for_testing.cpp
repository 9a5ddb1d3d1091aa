/*
 * Stands in for the application's context in tests: it starts real named threads and routes API
 * requests, replies, feed tasks and main-thread calls between them. Tasks for the request, API and
 * feed threads go through one queue per thread, and other work is posted directly. Tests use the
 * flush methods to wait until posted work has run, and read counters to see what happened.
 * Shutdown stops the threads first and drops the queues after them.
 */
#include "testsupport/context_delegate_for_testing.h"

#include <chrono>
#include <initializer_list>

#include "base/thread_task_runner_handle.h"
#include "torviapi/api_trait.h"
#include "torviapi/reference_id.h"

namespace testsupport {

// Draws the reference before calling the transport, so the transport can already answer under that
// reference while this call is still running.
int FakeTradeApi::Req_test(int payload) {
  const int reference = CSingleReferenceID::GetReferenceID();
  {
    // Held just for the list, not during the transport call, so a transport may call
    // calling_threads() without locking itself out.
    std::lock_guard<std::mutex> hold(mutex_);
    calling_threads_.push_back(std::this_thread::get_id());
  }
  if (transport_) transport_(reference, payload);
  return reference;
}

std::vector<std::thread::id> FakeTradeApi::calling_threads() {
  std::lock_guard<std::mutex> hold(mutex_);
  return calling_threads_;
}

// Starts the threads one by one and waits for each to report its id before the next begins. The
// map of ids is therefore written by one thread at a time and is complete when the constructor
// returns.
ContextDelegateForTesting::ContextDelegateForTesting() {
  const TorviProcessThread::ID started[] = {
      TorviProcessThread::UI,
      TorviProcessThread::CORE,
      TorviProcessThread::API,
      TorviProcessThread::DATA_FEED,
      TorviProcessThread::DATA_FEED_TICKER,
      TorviProcessThread::REQUEST,
  };
  for (TorviProcessThread::ID id : started) {
    threads_.push_back(std::make_unique<TorviProcessThread>(id));
    threads_.back()->Start();
    base::WaitableEvent known(base::WaitableEvent::ResetPolicy::MANUAL,
                              base::WaitableEvent::InitialState::NOT_SIGNALED);
    // Capturing the local event by reference works because the Wait below keeps this scope alive
    // until the task has signalled.
    TorviProcessThread::PostTask(id, FROM_HERE, MakeClosure([this, id, &known] {
                                   thread_ids_[id] = std::this_thread::get_id();
                                   known.Signal();
                                 }));
    known.Wait();
  }
  for (TorviProcessThread::ID id : {TorviProcessThread::API, TorviProcessThread::DATA_FEED,
                                    TorviProcessThread::DATA_FEED_TICKER, TorviProcessThread::REQUEST}) {
    queues_[id] = std::make_unique<CTaskManage>(id);
  }
}

ContextDelegateForTesting::~ContextDelegateForTesting() {
  StopThreads();
  // Cleared after the threads have stopped, so no task running on them sees the pointer become
  // null.
  ContextAPIDelegate::s_ptr = nullptr;
}

void ContextDelegateForTesting::StopThreads() {
  // Workers stop from REQUEST down, as at shutdown; the UI stand-in last, since workers
  // wait on it. The queues outlive every run posted for them.
  for (auto thread = threads_.rbegin(); thread != threads_.rend(); ++thread) (*thread)->Stop();
  // With the list empty and the queues null, a second call finds nothing to do; the destructor
  // relies on that when a test has already stopped the threads.
  threads_.clear();
  for (auto& queue : queues_) queue.reset();
}

// Valid for API, DATA_FEED, DATA_FEED_TICKER and REQUEST until StopThreads. UI and CORE have no
// queue, and asking for theirs would dereference null.
CTaskManage& ContextDelegateForTesting::queue(TorviProcessThread::ID id) { return *queues_[id]; }

// Posts a marker behind the work already queued and blocks until it runs. Calling it on the
// flushed thread itself would wait forever. When the post is refused it returns at once.
void ContextDelegateForTesting::Flush(TorviProcessThread::ID id) {
  base::WaitableEvent done(base::WaitableEvent::ResetPolicy::MANUAL, base::WaitableEvent::InitialState::NOT_SIGNALED);
  if (TorviProcessThread::PostTask(id, FROM_HERE, MakeClosure([&done] { done.Signal(); }))) done.Wait();
}

namespace {

// Waits on each thread in turn until it has run what was posted to it before, serving meanwhile.
void FlushThrough(std::initializer_list<TorviProcessThread::ID> threads, const std::function<void()>& serve) {
  for (TorviProcessThread::ID id : threads) {
    // Shared with the posted task, so the flag outlives this loop even if `serve` throws before
    // the task has run.
    auto done = std::make_shared<std::atomic<bool>>(false);
    if (!TorviProcessThread::PostTask(id, FROM_HERE, MakeClosure([done] { done->store(true); }))) continue;
    while (!done->load()) {
      serve();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
}

}  // namespace

// Follows a request along its path: work on REQUEST can post to API, and work on API can post to
// UI, so flushing in another order could miss the later step. `serve` runs on the calling thread
// between checks.
void ContextDelegateForTesting::FlushRoad(const std::function<void()>& serve) {
  FlushThrough({TorviProcessThread::REQUEST, TorviProcessThread::API, TorviProcessThread::UI}, serve);
}

// REQUEST appears twice so that work posted back to it by the API or feed threads is also finished
// before UI is flushed.
void ContextDelegateForTesting::FlushSafeClose(const std::function<void()>& serve) {
  FlushThrough({TorviProcessThread::REQUEST, TorviProcessThread::API, TorviProcessThread::DATA_FEED,
                TorviProcessThread::DATA_FEED_TICKER, TorviProcessThread::REQUEST, TorviProcessThread::UI},
               serve);
}

// Blocks without serving anything. When the work under way needs the calling thread to act, use
// the overload that takes `serve`.
void ContextDelegateForTesting::FlushRoad() {
  Flush(TorviProcessThread::REQUEST);
  Flush(TorviProcessThread::API);
  Flush(TorviProcessThread::UI);
}

void ContextDelegateForTesting::set_main_thread_runner(scoped_refptr<base::SingleThreadTaskRunner> runner) {
  std::lock_guard<std::mutex> hold(main_thread_lock_);
  main_thread_runner_ = std::move(runner);
}

// Returns its own reference, so the runner stays alive for the caller even if another one is set
// meanwhile, and posting happens outside the lock.
scoped_refptr<base::SingleThreadTaskRunner> ContextDelegateForTesting::main_thread_runner() {
  std::lock_guard<std::mutex> hold(main_thread_lock_);
  return main_thread_runner_;
}

void ContextDelegateForTesting::PostTaskToMainThread(const tracked_objects::Location& location,
                                                     const base::Callback<void()>& task, base::TimeDelta delay) {
  if (scoped_refptr<base::SingleThreadTaskRunner> runner = main_thread_runner()) {
    runner->PostDelayedTask(location, task, delay);
    return;
  }
  TorviProcessThread::PostDelayedTask(TorviProcessThread::UI, location, task, delay);
}

void ContextDelegateForTesting::PostTaskToMainThread(const tracked_objects::Location& location,
                                                     const base::Callback<void()>& task) {
  PostTaskToMainThread(location, task, base::TimeDelta());
}

// Both overloads count the post. InvokeFuncOnContextThread also posts to CORE but leaves the
// counter alone.
void ContextDelegateForTesting::PostTaskToContextThread(const tracked_objects::Location& location,
                                                        const base::Callback<void()>& task, base::TimeDelta delay) {
  ++context_thread_posts_;
  TorviProcessThread::PostDelayedTask(TorviProcessThread::CORE, location, task, delay);
}

void ContextDelegateForTesting::PostTaskToContextThread(const tracked_objects::Location& location,
                                                        const base::Callback<void()>& task) {
  ++context_thread_posts_;
  TorviProcessThread::PostTask(TorviProcessThread::CORE, location, task);
}

// Turns a TestApiError into a recorded number and a count, so it does not escape into the thread's
// loop. Other exception types pass through.
void ContextDelegateForTesting::ContainApiError(const std::function<void()>& delivery) {
  try {
    delivery();
  } catch (const TestApiError& error) {
    last_api_error_ = error.err_no;
    ++api_errors_;
  }
}

void ContextDelegateForTesting::DoAPIRequest(boost::shared_ptr<CAPITrait> handle, boost::function<void()>* function) {
  ContainApiError([&] {
    // A negative result is notified right here; otherwise the notification is left to
    // DoAPIRespond.
    if (handle->TaskRequest() < 0) handle->Notify(function);
  });
}

void ContextDelegateForTesting::DoAPIRespond(boost::shared_ptr<CAPITrait> handle, boost::function<void()>* function) {
  ContainApiError([&] { handle->Notify(function); });
}

void ContextDelegateForTesting::RunOnMainThreadAndWait(const boost::function<void()>& function) {
  base::WaitableEvent done(base::WaitableEvent::ResetPolicy::MANUAL, base::WaitableEvent::InitialState::NOT_SIGNALED);
  if (!TorviProcessThread::PostTask(TorviProcessThread::UI, FROM_HERE, MakeClosure([&function, &done] {
                                      function();
                                      done.Signal();
                                    }))) {
    return;
  }
  done.Wait();
}

void ContextDelegateForTesting::InvokeFuncOnMainThread(const boost::shared_ptr<BasePushRespond>&,
                                                       boost::function<void()> function) {
  RunOnMainThreadAndWait(function);
}

void ContextDelegateForTesting::InvokeFuncOnMainThread(boost::shared_ptr<CAPITrait>, boost::function<void()> function) {
  RunOnMainThreadAndWait(function);
}

void ContextDelegateForTesting::InvokeFuncOnContextThread(const boost::shared_ptr<BasePushRespond>& record,
                                                          boost::function<void()> function) {
  // The closure holds the record as well as the function, which keeps the record alive until the
  // call is over.
  TorviProcessThread::PostTask(TorviProcessThread::CORE, FROM_HERE, MakeClosure([record, function] { function(); }));
}

void ContextDelegateForTesting::DoReregisterPush() {
  // Counted even when no broadcast manager is set, so a test can check the request alone.
  ++reregistrations_;
  if (broadcast_manager_) broadcast_manager_->DoReregisterDF();
}

void ContextDelegateForTesting::InvokeTaskOnRequestThread(boost::shared_ptr<CTask> task) {
  // The four queue methods need the queues, so they must not be called after StopThreads.
  queues_[TorviProcessThread::REQUEST]->AddTaskInPack(task);
}

void ContextDelegateForTesting::InvokeTaskOnDataFeedThread(boost::shared_ptr<CTask> task) {
  queues_[TorviProcessThread::DATA_FEED]->AddTaskInPack(task);
}

void ContextDelegateForTesting::InvokeTaskOnDataFeedTickerThread(boost::shared_ptr<CTask> task) {
  queues_[TorviProcessThread::DATA_FEED_TICKER]->AddTaskInPack(task);
}

void ContextDelegateForTesting::InvokeTaskOnAPIThread(boost::shared_ptr<CTask> task) {
  queues_[TorviProcessThread::API]->AddTaskInPack(task);
}

scoped_refptr<base::SingleThreadTaskRunner> ContextDelegateForTesting::GetThreadTaskRunnerHandle() {
  // Gives the runner of whichever thread calls, so that thread must have one.
  return base::ThreadTaskRunnerHandle::Get();
}

}  // namespace testsupport
