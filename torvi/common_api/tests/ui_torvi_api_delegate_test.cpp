// The API delegate: its one instance, the process threads it starts and stops, the UI-thread
// hand-over, the request road's failure at once, and where API errors go.
#include <gtest/gtest.h>

#include <boost/make_shared.hpp>

#include <atomic>
#include <cstring>
#include <future>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "base/bind.h"
#include "base/message_loop.h"
#include "base/platform_thread.h"
#include "common_api/comm_data.h"
#include "common_api/module_messages.h"
#include "common_api/ui_torvi_api_delegate.h"
#include "concurrent_calls.h"
#include "testsupport/client_module_for_testing.h"
#include "testsupport/context_delegate_for_testing.h"
#include "testsupport/pump_for_testing.h"
#include "threads/sent_message_wait.h"
#include "torviapi/api_exception.h"
#include "torviapi/api_trait.h"
#include "torviapi/broadcast_type_ids.h"
#include "win32/message_box.h"
#include "win32/modal_responder.h"

namespace {

using testsupport::ClientModuleForTesting;
using testsupport::MakeClosure;
using testsupport::PumpUntil;

// `AnswersToConcurrentCalls` collects the pointer each caller got in a set, so one element means
// that no thread saw a second instance.
TEST(UITorviApiDelegateTest, ConcurrentFirstCallersShareTheOneRegisteredDelegate) {
  const std::set<void*> answers = AnswersToConcurrentCalls(&UITorviApiDelegate::GetInstance);
  ASSERT_EQ(1u, answers.size());
  // The cast matters: `s_ptr` holds the `ContextAPIDelegate` base, whose address may differ from
  // that of the whole object.
  EXPECT_EQ(static_cast<ContextAPIDelegate*>(UITorviApiDelegate::GetInstance()), ContextAPIDelegate::s_ptr);
  EXPECT_EQ(*answers.begin(), UITorviApiDelegate::GetInstance());
  // Destroying the instance must also clear the registered pointer, or code reaching the delegate
  // through `s_ptr` would use a dead object.
  UITorviApiDelegate::DestroyInstanceForTesting();
  EXPECT_EQ(nullptr, ContextAPIDelegate::s_ptr);
}

// No module is set up here, so no worker was ever started. Shutdown has to cope with that, and
// with being called twice, and still release the trade API.
TEST(UITorviApiDelegateTest, ShutdownBeforeTheThreadsExistReturns) {
  UITorviApiDelegate* delegate = UITorviApiDelegate::GetInstance();
  delegate->ShutdownThreadsAndClearUp();
  delegate->ShutdownThreadsAndClearUp();
  EXPECT_EQ(nullptr, delegate->GetTorviApiPtr()) << "the trade API was released";
  UITorviApiDelegate::DestroyInstanceForTesting();
}

// Records, on each thread, when its message loop goes: the order the threads stop in.
class StopRecorder : public base::MessageLoop::DestructionObserver {
 public:
  // The lock and the list are borrowed and shared by the recorders of all the workers, so both
  // must outlive the threads' loops.
  StopRecorder(std::mutex* lock, std::vector<int>* stopped, int id) : lock_(lock), stopped_(stopped), id_(id) {}
  // Runs on the thread whose loop is going, so a different thread appends each id; hence the lock.
  void WillDestroyCurrentMessageLoop() override {
    std::lock_guard<std::mutex> hold(*lock_);
    stopped_->push_back(id_);
  }

 private:
  std::mutex* lock_;
  std::vector<int>* stopped_;
  int id_;
};

TEST(UITorviApiDelegateTest, ThreadZeroIsTheUiLoopAndTheWorkersStartUpAndStopDownInOrder) {
  ClientModuleForTesting module;
  UITorviApiDelegate* delegate = module.delegate();

  bool ran_on_ui = false;
  const std::thread::id ui = std::this_thread::get_id();
  // The task only runs once this thread pumps its loop, which is why the flag is checked through
  // `PumpUntil` and not right after posting.
  delegate->PostTaskToMainThread(FROM_HERE, MakeClosure([&] { ran_on_ui = std::this_thread::get_id() == ui; }));
  ASSERT_TRUE(PumpUntil([&] { return ran_on_ui; }));
  EXPECT_EQ(base::MessageLoop::current(), delegate->thread_for_testing(TorviProcessThread::UI)->message_loop());

  // Indexed by thread id: 0 is the UI thread, which the loop below skips, 1 gives "CORE" and 6
  // gives "REQUEST".
  const char* const kNames[] = {"", "CORE", "GRID", "API", "DATA_FEED", "DATA_FEED_TICKER", "REQUEST"};
  base::PlatformThreadId previous = 0;
  std::mutex lock;
  std::vector<int> stopped;
  // Owns the recorders, which the loops know only by raw pointer; they have to stay alive until
  // the shutdown below has ended every worker.
  std::vector<std::unique_ptr<StopRecorder>> recorders;
  for (int id = TorviProcessThread::CORE; id <= TorviProcessThread::REQUEST; ++id) {
    SCOPED_TRACE(id);
    TorviProcessThread* thread = delegate->thread_for_testing(static_cast<TorviProcessThread::ID>(id));
    ASSERT_NE(nullptr, thread);
    EXPECT_EQ(kNames[id], thread->thread_name());
    EXPECT_TRUE(thread->IsRunning());
    // Threads made later get higher system ids: the workers were started in ascending order.
    EXPECT_GT(thread->thread_id(), previous);
    previous = thread->thread_id();
    recorders.push_back(std::make_unique<StopRecorder>(&lock, &stopped, id));
    StopRecorder* recorder = recorders.back().get();
    // The observer is added on the worker itself because `MessageLoop::current()` means the loop
    // of the calling thread.
    ASSERT_TRUE(common_api::RunOnThreadServingSentMessages(
        static_cast<TorviProcessThread::ID>(id),
        MakeClosure([recorder] { base::MessageLoop::current()->AddDestructionObserver(recorder); })));
  }

  delegate->ShutdownThreadsAndClearUp();
  // Ids 1 to 6 were started in ascending order, so 6 must come first here. The list is read
  // without the lock, which relies on the shutdown having waited for the workers to end.
  EXPECT_EQ((std::vector<int>{6, 5, 4, 3, 2, 1}), stopped);
  // With its thread gone, a post must be refused with false and not queued for nobody.
  for (int id = TorviProcessThread::CORE; id <= TorviProcessThread::REQUEST; ++id)
    EXPECT_FALSE(TorviProcessThread::PostTask(static_cast<TorviProcessThread::ID>(id), FROM_HERE, MakeClosure([] {})));
  delegate->ShutdownThreadsAndClearUp();
}

TEST(UITorviApiDelegateTest, AFunctionForTheUiThreadRunsAtOnceThereAndAWorkerWaitsForIt) {
  ClientModuleForTesting module;
  UITorviApiDelegate* delegate = module.delegate();
  bool ran_inside = false;
  // An empty record is accepted: the function runs all the same.
  delegate->InvokeFuncOnMainThread(boost::shared_ptr<BasePushRespond>(), [&] { ran_inside = true; });
  EXPECT_TRUE(ran_inside) << "on the UI thread the function runs inside the call";

  const std::thread::id ui = std::this_thread::get_id();
  // Set by the API thread only after its call has come back, and read on the UI thread, so it is
  // atomic. The two plain flags are written and read on the UI thread alone.
  std::atomic<bool> returned{false};
  bool ran_on_ui = false;
  bool worker_was_waiting = false;
  auto record = boost::make_shared<BasePushRespond>();
  TorviProcessThread::PostTask(TorviProcessThread::API, FROM_HERE, MakeClosure([&, record] {
                                 delegate->InvokeFuncOnMainThread(record, [&] {
                                   ran_on_ui = std::this_thread::get_id() == ui;
                                   // If the hand-over merely posted the function and went on,
                                   // `returned` could already be true here.
                                   worker_was_waiting = !returned.load();
                                 });
                                 returned = true;
                               }));
  // The worker is blocked until this thread serves it, so waiting here without pumping would leave
  // both stuck.
  ASSERT_TRUE(PumpUntil([&] { return returned.load(); }));
  EXPECT_TRUE(ran_on_ui);
  EXPECT_TRUE(worker_was_waiting);
  // One call from the UI thread and one from the worker: the direct call is counted by the main
  // window too.
  EXPECT_EQ(2, module.main_window().functions_run());
}

TEST(UITorviApiDelegateTest, AFunctionForTheContextThreadRunsThereLater) {
  ClientModuleForTesting module;
  UITorviApiDelegate* delegate = module.delegate();
  std::promise<base::PlatformThreadId> ran;
  auto record = boost::make_shared<BasePushRespond>();
  delegate->InvokeFuncOnContextThread(record, [&ran] { ran.set_value(base::PlatformThread::CurrentId()); });
  // This blocks the UI thread without pumping, so the function has to reach CORE without any help
  // from the UI loop.
  EXPECT_EQ(delegate->thread_for_testing(TorviProcessThread::CORE)->thread_id(), ran.get_future().get());
}

// A handle whose send fails at once, with a callback that records where it ran or throws
// the API error it is given.
class FailingHandle : public CAPITrait {
 public:
  static boost::shared_ptr<FailingHandle> Create() { return boost::shared_ptr<FailingHandle>(new FailingHandle); }

 private:
  // A negative result tells `Request` that nothing was sent, so the callback is the only answer
  // the caller gets.
  int DoRequest() override { return -1; }
};

// One entry per callback run: the size tells how often it ran, the ids tell where.
struct CallbackRecord {
  std::mutex lock;
  std::vector<base::PlatformThreadId> threads;
  int count() {
    std::lock_guard<std::mutex> hold(lock);
    return static_cast<int>(threads.size());
  }
};

// Counts its own destruction, so a test can tell that the exception, thrown as a pointer, was
// deleted exactly once by whoever caught it.
class CountedRequestException : public CAPIException {
 public:
  CountedRequestException(int error_no, std::atomic<int>* deletions) : CAPIException(error_no), deletions_(deletions) {}
  ~CountedRequestException() override { ++*deletions_; }

 private:
  std::atomic<int>* deletions_;
};

// Sends a failing request whose callback throws API error `error_no`.
void SendFailingRequest(int error_no, CallbackRecord* record, std::atomic<int>* deletions, void* visitor) {
  boost::shared_ptr<FailingHandle> handle = FailingHandle::Create();
  handle->m_pVistor = visitor;
  // Captures by value because the callback runs after this function has returned; what `record`
  // and `deletions` point to must live until then.
  handle->m_fnCallback = [=](const boost::shared_ptr<CAPITrait>&, boost::function<void()>*) {
    {
      std::lock_guard<std::mutex> hold(record->lock);
      record->threads.push_back(base::PlatformThread::CurrentId());
    }
    // Error 0 stands for a callback that returns normally. Otherwise the catcher receives a heap
    // object through its base pointer, and the virtual destructor still reaches the counter.
    if (error_no != 0) throw static_cast<CAPIException*>(new CountedRequestException(error_no, deletions));
  };
  handle->Request();
}

TEST(UITorviApiDelegateTest, ARequestThatFailsToSendIsDeliveredOnceOnTheRequestThread) {
  ClientModuleForTesting module;
  CallbackRecord record;
  std::atomic<int> deletions{0};
  int visitor = 0;
  SendFailingRequest(0, &record, &deletions, &visitor);
  ASSERT_TRUE(PumpUntil([&] { return record.count() == 1; }));
  // Everything queued on REQUEST before has run by now.
  ASSERT_TRUE(common_api::RunOnThreadServingSentMessages(TorviProcessThread::REQUEST, MakeClosure([] {})));
  // The list is read directly from here on: `count()` would take the same non-recursive mutex
  // again.
  std::lock_guard<std::mutex> hold(record.lock);
  ASSERT_EQ(1u, record.threads.size());
  EXPECT_EQ(module.delegate()->thread_for_testing(TorviProcessThread::REQUEST)->thread_id(), record.threads[0]);
}

// Answers every message box OK and keeps what it showed.
class BoxRecorder {
 public:
  BoxRecorder()
      : responder_([this](const win32::ModalRequest& request) {
          // Runs on whichever thread shows the box, while the test may be reading the lists; both
          // sides take the lock.
          std::lock_guard<std::mutex> hold(lock_);
          boxes_.push_back(request);
          threads_.push_back(std::this_thread::get_id());
          return win32::ModalReply::End(IDOK);
        }) {}
  std::vector<win32::ModalRequest> boxes() {
    std::lock_guard<std::mutex> hold(lock_);
    return boxes_;
  }
  // The threads the boxes were shown on.
  std::vector<std::thread::id> threads() {
    std::lock_guard<std::mutex> hold(lock_);
    return threads_;
  }

 private:
  std::mutex lock_;
  std::vector<win32::ModalRequest> boxes_;
  std::vector<std::thread::id> threads_;
  // Declared last, so it is installed after the lists and the lock exist and removed before they
  // go; no box can reach a half-built or destroyed recorder.
  win32::testing::ScopedModalResponder responder_;
};

// A request whose send fails and whose callback throws API error 46, counted as it goes.
struct FailedRequest {
  // The members below are already initialised when this body runs. The callback keeps their
  // addresses, so the object must stay in place until the request is answered.
  FailedRequest() { SendFailingRequest(46, &record, &deletions, &visitor); }
  CallbackRecord record;
  std::atomic<int> deletions{0};
  int visitor = 0;
};

TEST(UITorviApiDelegateTest, AnApiErrorBeforeTheMainFrameExistsShowsItsNumberInABox) {
  // The window exists but is not made known to the delegate, which is the state before the main
  // frame is up.
  ClientModuleForTesting module(/*cache_main_window=*/false);
  BoxRecorder shown;
  FailedRequest request;
  ASSERT_TRUE(PumpUntil([&] { return !shown.boxes().empty(); }));
  EXPECT_EQ(1, request.deletions.load());
  const std::vector<win32::ModalRequest> boxes = shown.boxes();
  ASSERT_EQ(1u, boxes.size());
  EXPECT_EQ(win32::ModalKind::kMessageBox, boxes[0].kind);
  EXPECT_EQ(u"Erro:46", boxes[0].caption);
  EXPECT_EQ(u"ErroNO: 46", boxes[0].text);
  EXPECT_EQ(nullptr, boxes[0].owner);
  // The low four bits of the flags select the buttons; an icon or other style in the higher bits
  // does not matter here.
  EXPECT_EQ(static_cast<UINT>(MB_OK), boxes[0].flags & 0xF);
  EXPECT_EQ(std::vector<std::thread::id>{std::this_thread::get_id()}, shown.threads()) << "shown on the UI thread";
  EXPECT_EQ(0, module.main_window().CountOf(kWmApiError));
}

TEST(UITorviApiDelegateTest, AnApiErrorOnceTheMainFrameExistsIsPostedToIt) {
  ClientModuleForTesting module(/*cache_main_window=*/true);
  BoxRecorder shown;
  FailedRequest request;
  ASSERT_TRUE(PumpUntil([&] { return module.main_window().CountOf(kWmApiError) == 1; }));
  // The error number travels in `wparam`, so the exception itself need not outlive the callback's
  // thread handling it.
  EXPECT_EQ(46u, module.main_window().messages().back().wparam);
  EXPECT_EQ(1, request.deletions.load());
  EXPECT_TRUE(shown.boxes().empty());
}

TEST(UITorviApiDelegateTest, TheExchangeStatusPushReachesTheCacheOnTheDataFeedThread) {
  ClientModuleForTesting module;
  CCommData* data = CCommData::GetInstance();
  data->init();
  // The registration is queued on REQUEST: let it apply first.
  ASSERT_TRUE(common_api::RunOnThreadServingSentMessages(TorviProcessThread::REQUEST, MakeClosure([] {})));
  // Built with `new`, like its `Items` array, and not freed by the test after `Notify`.
  auto* push = new tagSYMBOL_EXCHANGESTATUS_RSP;
  push->BroadcastType = BT_SYMBOL_EXCHANGESTATUS;
  push->Count = 1;
  push->Items = new tagSYMBOL_EXCHANGESTATUS_RSP::_ItemDataStream[1];
  // The status is stored under "88.1" but looked up below as "88.1.3": the longer code must find
  // its market's entry, and state 4 must read as "PreOpen".
  std::strcpy(push->Items[0].ATSCode, "88.1");
  push->Items[0].StateNumber = 4;
  module.delegate()->GetBroadcastManageInstance()->Notify(BT_SYMBOL_EXCHANGESTATUS, push);
  ASSERT_TRUE(
      PumpUntil([&] { return data->GetExchangeStatusData().GetExchangeStatus("88.1.3") == CString(u"PreOpen"); }));
  // The cache is a single instance reached through `GetInstance`, not owned by the module, so its
  // registration is taken back while the module's broadcast manager still exists.
  module.delegate()->GetBroadcastManageInstance()->UnregisterVistorBroadcast(&data->GetExchangeStatusData());
}

}  // namespace
