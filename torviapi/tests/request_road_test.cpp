// The request road over real process threads: queued on REQUEST, sent through the API,
// registered under its reference, matched to its answer, delivered on API, closure on UI.
#include <memory>
#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <boost/make_shared.hpp>
#include <boost/weak_ptr.hpp>

#include "base/thread.h"
#include "test_context_delegate.h"
#include "test_handles.h"
#include "torviapi/api_trait_manage.h"

namespace torviapi_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

// Each test starts with a fresh TestContextDelegate and decode thread, while the registry is a
// singleton that outlives the test. A test sends a handle, flushes the threads in the order the
// work hops between them, then reads what its TestPane recorded. Checks made before the matching
// flush would race with the threads. HoldThread freezes one stage, so that a test can act between
// two hops.
class RequestRoadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    delegate_ = std::make_unique<TestContextDelegate>();
    ASSERT_TRUE(decode_.Start());
  }
  // The order matters. The decode thread stops first, because its tasks call the registry, which
  // posts to the delegate's threads. Then the delegate goes, and the registry is cleared last.
  // Handles local to the test body are already gone by now, so a live count above zero means that
  // a record or handle was leaked.
  void TearDown() override {
    decode_.Stop();
    delegate_.reset();
    CAPITraitManage::GetInstance()->RemvoeAllAPIReq();
    EXPECT_EQ(g_live_replies, 0);
    EXPECT_EQ(g_live_errors, 0);
    EXPECT_EQ(g_live_handles, 0);
  }

  CAPITraitManage* registry() { return CAPITraitManage::GetInstance(); }
  TestContextDelegate& delegate() { return *delegate_; }

  // Answers every request from the session's decode thread with a reply of payload * 10,
  // or, for a negative payload, an error numbered -payload.
  void AnswerFromDecodeThread() {
    // The transport runs inside the send, so it only posts the answer and returns. The answer may
    // still overtake the registration of the handle, which the registry has to cope with.
    delegate().trade_api().set_transport([this](int reference, int payload) {
      decode_.task_runner()->PostTask(
          FROM_HERE, MakeClosure([reference, payload] {
            // Zero counts as a reply: payload 0 gives value 0, 7 gives 70, and -9055 gives error
            // 9055. The registry takes over the record it is handed, so nothing is deleted here.
            if (payload < 0)
              CAPITraitManage::GetInstance()->OnRspAPIHelper(nullptr, new TestError(reference, -payload));
            else
              CAPITraitManage::GetInstance()->OnRspAPIHelper(new TestReply(reference, payload * 10), nullptr);
          }));
    });
  }
  // Call it after REQUEST has been flushed, or the answer may not be on the decode thread yet. The
  // signalling task queues behind the answers already posted; once it has run they are matched and
  // their deliveries wait on API. UI comes last because deliveries hand their closures to it.
  void FlushDecodeThenRoad() {
    base::WaitableEvent done(base::WaitableEvent::ResetPolicy::MANUAL, base::WaitableEvent::InitialState::NOT_SIGNALED);
    decode_.task_runner()->PostTask(FROM_HERE, MakeClosure([&done] { done.Signal(); }));
    done.Wait();
    delegate().Flush(TorviProcessThread::API);
    delegate().Flush(TorviProcessThread::UI);
  }

  // Keeps a thread busy until the returned event is signalled.
  std::unique_ptr<base::WaitableEvent> HoldThread(TorviProcessThread::ID id) {
    auto release = std::make_unique<base::WaitableEvent>(base::WaitableEvent::ResetPolicy::MANUAL,
                                                         base::WaitableEvent::InitialState::NOT_SIGNALED);
    // The task keeps a bare pointer, so the caller must hold the returned event until the thread
    // has passed the wait. Signal it before flushing that thread, or the flush cannot finish. A
    // signal given before the thread reaches the wait is not lost.
    base::WaitableEvent* event = release.get();
    TorviProcessThread::PostTask(id, FROM_HERE, MakeClosure([event] { event->Wait(); }));
    return release;
  }

  // Visitor and callback are set before Request, since the REQUEST thread may take up the handle
  // at once. The returned handle can still have reference -1 until that thread is flushed.
  boost::shared_ptr<CAPI_test_request> Requested(TestPane* pane, int payload) {
    auto handle = CAPI_test_request::CreateInstance(payload);
    handle->m_pVistor = pane;
    handle->m_fnCallback = pane->Callback();
    handle->Request();
    return handle;
  }

  std::unique_ptr<TestContextDelegate> delegate_;
  // Plays the session thread on which answers arrive. It is not one of the process threads, so
  // tests that use it flush it separately.
  base::Thread decode_{"decode"};
};

// Payload 7 comes back as 70. The closure left by the callback is what makes the last hop, to UI,
// visible.
TEST_F(RequestRoadTest, ReplyTravelsRequestThenApiThenUiThread) {
  AnswerFromDecodeThread();
  TestPane pane;
  pane.leave_closure = true;
  auto handle = Requested(&pane, 7);
  delegate().Flush(TorviProcessThread::REQUEST);
  FlushDecodeThenRoad();

  EXPECT_THAT(delegate().trade_api().calling_threads(), ElementsAre(delegate().thread_of(TorviProcessThread::REQUEST)));
  ASSERT_THAT(pane.deliveries(), SizeIs(1));
  const Delivery delivery = pane.deliveries()[0];
  EXPECT_EQ(delivery.reference, handle->GetReference());
  EXPECT_GT(delivery.reference, 0);
  EXPECT_TRUE(delivery.had_reply);
  EXPECT_EQ(delivery.reply_value, 70);
  EXPECT_FALSE(delivery.had_error);
  EXPECT_EQ(delivery.thread, delegate().thread_of(TorviProcessThread::API));
  // DoHandle ran first, on the same thread.
  EXPECT_EQ(delivery.handled_calls_before, 1);
  EXPECT_EQ(handle->handled_on, delegate().thread_of(TorviProcessThread::API));
  EXPECT_THAT(pane.closure_threads_, ElementsAre(delegate().thread_of(TorviProcessThread::UI)));
  // Matching takes the handle out of the registry, so a second answer under the same reference
  // would find nothing.
  EXPECT_EQ(registry()->GetPendingCountForTesting(), 0u);
}

// Payload -9055 becomes error 9055, and the callback throws on it. The exception has to be caught
// on the road and counted by the delegate; if it left the API thread's task, it would end the
// process.
TEST_F(RequestRoadTest, ErrorReplyReachesCallbackWhoseApiErrorIsContained) {
  AnswerFromDecodeThread();
  TestPane pane;
  pane.throw_on_error = true;
  auto handle = Requested(&pane, -9055);
  delegate().Flush(TorviProcessThread::REQUEST);
  FlushDecodeThenRoad();

  ASSERT_THAT(pane.deliveries(), SizeIs(1));
  EXPECT_FALSE(pane.deliveries()[0].had_reply);
  EXPECT_TRUE(pane.deliveries()[0].had_error);
  EXPECT_EQ(pane.deliveries()[0].err_no, 9055);
  EXPECT_EQ(pane.deliveries()[0].thread, delegate().thread_of(TorviProcessThread::API));
  EXPECT_EQ(delegate().api_errors(), 1);
  EXPECT_EQ(delegate().last_api_error(), 9055);
}

TEST_F(RequestRoadTest, HandleWaitsInRequestQueueAndIsRegisteredUnderItsReference) {
  TestPane pane;
  // Without the hold, REQUEST could send the handle before the two checks below look at it.
  // Reference -1 marks a handle that has not been sent.
  auto release = HoldThread(TorviProcessThread::REQUEST);
  auto handle = Requested(&pane, 1);
  EXPECT_EQ(handle->GetReference(), -1);
  EXPECT_THAT(delegate().trade_api().calling_threads(), IsEmpty());
  release->Signal();
  delegate().Flush(TorviProcessThread::REQUEST);

  ASSERT_THAT(delegate().trade_api().calling_threads(), SizeIs(1));
  EXPECT_EQ(registry()->GetPendingCountForTesting(), 1u);
  // Another reference finds nothing; the handle's own one finds it.
  registry()->OnRspAPIHelper(new TestReply(handle->GetReference() + 1, 0), nullptr);
  // Flushing first gives the empty check its meaning: a wrongly matched delivery would have run by
  // now.
  delegate().FlushRoad();
  EXPECT_THAT(pane.deliveries(), IsEmpty());
  registry()->OnRspAPIHelper(new TestReply(handle->GetReference(), 5), nullptr);
  delegate().FlushRoad();
  ASSERT_THAT(pane.deliveries(), SizeIs(1));
  EXPECT_EQ(pane.deliveries()[0].reply_value, 5);
  EXPECT_EQ(registry()->GetPendingCountForTesting(), 0u);
}

// A negative result from the send means that no answer will come, so the callback runs straight
// away on REQUEST, with neither reply nor error and the reference still -1. Its closure goes to UI
// as usual, and nothing is registered.
TEST_F(RequestRoadTest, NegativeResultFailsAtOnceOnRequestThread) {
  TestPane pane;
  pane.leave_closure = true;
  auto handle = CAPI_test_request::CreateInstance();
  handle->m_nFailWith = -1;
  handle->m_pVistor = &pane;
  handle->m_fnCallback = pane.Callback();
  handle->Request();
  delegate().FlushRoad();

  ASSERT_THAT(pane.deliveries(), SizeIs(1));
  const Delivery delivery = pane.deliveries()[0];
  EXPECT_EQ(delivery.reference, -1);
  EXPECT_FALSE(delivery.had_reply);
  EXPECT_FALSE(delivery.had_error);
  EXPECT_EQ(delivery.thread, delegate().thread_of(TorviProcessThread::REQUEST));
  EXPECT_THAT(pane.closure_threads_, ElementsAre(delegate().thread_of(TorviProcessThread::UI)));
  EXPECT_THAT(delegate().trade_api().calling_threads(), IsEmpty());
  EXPECT_EQ(registry()->GetPendingCountForTesting(), 0u);
}

// No send is under way, so nothing can still claim these answers and they are freed inside the
// call, which is why no flush is needed before counting. A pair of nulls is accepted and does
// nothing.
TEST_F(RequestRoadTest, AnswerForUnknownReferenceIsFreed) {
  registry()->OnRspAPIHelper(new TestReply(987654, 1), new TestError(987654, 3));
  registry()->OnRspAPIHelper(nullptr, new TestError(987655, 3));
  registry()->OnRspAPIHelper(nullptr, nullptr);
  EXPECT_EQ(g_live_replies, 0);
  EXPECT_EQ(g_live_errors, 0);
}

TEST_F(RequestRoadTest, AnswerFasterThanRegistrationStillFindsItsHandle) {
  // The transport answers on the decode thread and waits until it has been matched or
  // refused, all before DoRequest returns and the handle is registered.
  int stray_reference = 0;
  // Adding 100000 gives a reference that no handle in this test has. For reference 1, the stray
  // answer would carry 100001.
  delegate().trade_api().set_transport([this, &stray_reference](int reference, int payload) {
    stray_reference = reference + 100000;
    base::WaitableEvent answered(base::WaitableEvent::ResetPolicy::MANUAL,
                                 base::WaitableEvent::InitialState::NOT_SIGNALED);
    decode_.task_runner()->PostTask(
        FROM_HERE, MakeClosure([&] {
          CAPITraitManage::GetInstance()->OnRspAPIHelper(new TestReply(reference, payload), nullptr);
          CAPITraitManage::GetInstance()->OnRspAPIHelper(new TestReply(stray_reference, 0), nullptr);
          answered.Signal();
        }));
    // Holds the send back until both answers are in, which forces the order under test. It also
    // keeps the locals alive that the posted task captured by reference.
    answered.Wait();
  });
  TestPane pane;
  auto handle = Requested(&pane, 3);
  delegate().FlushRoad();

  ASSERT_THAT(pane.deliveries(), SizeIs(1));
  EXPECT_EQ(pane.deliveries()[0].reply_value, 3);
  // The stray answer, held while the send was under way, was freed when it ended.
  handle.reset();
  // The handle owns its matched reply, so it had to be dropped first. Any reply still counted here
  // would be the stray one.
  EXPECT_EQ(g_live_replies, 0);
}

TEST_F(RequestRoadTest, RemovedVisitorGetsNothingAndItsHandlesAreReleased) {
  TestPane closing, staying;
  auto closing_handle = Requested(&closing, 1);
  auto staying_handle = Requested(&staying, 2);
  delegate().Flush(TorviProcessThread::REQUEST);
  const int closing_reference = closing_handle->GetReference();
  const int staying_reference = staying_handle->GetReference();
  // The weak pointer shows whether the registry lets go. REQUEST has been flushed and the test's
  // own pointer is dropped next, which leaves the registry as the last holder.
  boost::weak_ptr<CAPITrait> closing_weak = closing_handle;
  closing_handle.reset();

  registry()->RemoveAPIReq(&closing);
  EXPECT_TRUE(closing_weak.expired());
  // The reference was forgotten together with its owner, so this reply is treated as unknown and
  // freed. That is why only one live reply remains at the end.
  registry()->OnRspAPIHelper(new TestReply(closing_reference, 1), nullptr);
  registry()->OnRspAPIHelper(new TestReply(staying_reference, 2), nullptr);
  delegate().FlushRoad();

  EXPECT_THAT(closing.deliveries(), IsEmpty());
  EXPECT_THAT(staying.deliveries(), SizeIs(1));
  EXPECT_EQ(g_live_replies, 1);  // the staying handle still holds its reply
}

TEST_F(RequestRoadTest, MatchedDeliveryIsWithdrawnWhenVisitorIsRemovedBeforeItRuns) {
  TestPane pane;
  auto handle = Requested(&pane, 1);
  delegate().Flush(TorviProcessThread::REQUEST);
  auto release = HoldThread(TorviProcessThread::API);
  registry()->OnRspAPIHelper(new TestReply(handle->GetReference(), 1), nullptr);
  // The delivery waits in the API queue; the owner goes away meanwhile, its queued API
  // tasks left in place.
  registry()->RemoveAPIReq(&pane);
  release->Signal();
  delegate().FlushRoad();
  EXPECT_THAT(pane.deliveries(), IsEmpty());
  // Even DoHandle was skipped: withdrawal stops the whole delivery, not just the callback. The
  // handle itself survives because the test still holds it.
  EXPECT_EQ(handle->handled_calls, 0);
}

TEST_F(RequestRoadTest, AClosureWhoseVisitorIsRemovedBeforeTheUiThreadComesToItIsNotRun) {
  TestPane pane;
  pane.leave_closure = true;
  auto handle = Requested(&pane, 1);
  delegate().Flush(TorviProcessThread::REQUEST);
  // The UI thread is busy: the API thread delivers and waits there with the closure.
  auto release = HoldThread(TorviProcessThread::UI);
  registry()->OnRspAPIHelper(new TestReply(handle->GetReference(), 1), nullptr);
  while (pane.deliveries().empty()) std::this_thread::yield();
  EXPECT_EQ(registry()->GetDeliveryCountForTesting(&pane), 1u) << "under way until its closure has run";
  // The owner goes (its window and document freed) before the UI thread runs the closure.
  registry()->RemoveAPIReq(&pane);
  // The UI thread is released only after RemoveAPIReq has returned. If removal waited for the
  // delivery under way, the test would hang here, because that delivery is itself waiting for UI.
  release->Signal();
  delegate().FlushRoad();
  ASSERT_THAT(pane.deliveries(), SizeIs(1));
  EXPECT_TRUE(pane.closure_threads_.empty());
  // A dropped closure still ends its delivery, so the count returns from 1 to 0.
  EXPECT_EQ(registry()->GetDeliveryCountForTesting(&pane), 0u);
}

// Covers both states a handle can be in when the registry is cleared: the first is matched and
// queued on API, the second is still waiting for its answer. Neither may reach the pane.
TEST_F(RequestRoadTest, ClearingTheRegistryWithdrawsEverything) {
  TestPane pane;
  auto first = Requested(&pane, 1);
  auto second = Requested(&pane, 2);
  delegate().Flush(TorviProcessThread::REQUEST);
  auto release = HoldThread(TorviProcessThread::API);
  registry()->OnRspAPIHelper(new TestReply(first->GetReference(), 1), nullptr);
  registry()->RemvoeAllAPIReq();
  registry()->OnRspAPIHelper(new TestReply(second->GetReference(), 2), nullptr);
  release->Signal();
  delegate().FlushRoad();
  EXPECT_THAT(pane.deliveries(), IsEmpty());
  EXPECT_EQ(registry()->GetPendingCountForTesting(), 0u);
}

// The program's end: a send still queued when the registry closes never leaves, nor tells
// its visitor; once opened again (a new start) requests travel as before.
TEST_F(RequestRoadTest, ClosedRegistrySendsNothingUntilOpenedAgain) {
  AnswerFromDecodeThread();
  TestPane pane;
  // Keeps the send queued until the registry is closed. Otherwise it might already have left.
  auto release = HoldThread(TorviProcessThread::REQUEST);
  auto queued = Requested(&pane, 1);
  registry()->CloseAPIReq();
  release->Signal();
  delegate().Flush(TorviProcessThread::REQUEST);
  FlushDecodeThenRoad();
  EXPECT_FALSE(registry()->IsOpen());
  EXPECT_THAT(delegate().trade_api().calling_threads(), IsEmpty());
  EXPECT_THAT(pane.deliveries(), IsEmpty());
  EXPECT_EQ(queued->GetReference(), -1);

  // The registry is shared by the whole process, so leaving it closed would also keep later tests
  // from sending.
  registry()->OpenAPIReq();
  EXPECT_TRUE(registry()->IsOpen());
  auto later = Requested(&pane, 2);
  delegate().Flush(TorviProcessThread::REQUEST);
  FlushDecodeThenRoad();
  ASSERT_THAT(pane.deliveries(), SizeIs(1));
  EXPECT_EQ(pane.deliveries()[0].reference, later->GetReference());
  EXPECT_EQ(pane.deliveries()[0].reply_value, 20);
}

TEST_F(RequestRoadTest, QueuedRequestOfClosingOwnerIsReleasedUnsent) {
  TestPane pane;
  auto release = HoldThread(TorviProcessThread::REQUEST);
  // The returned pointer is dropped at once, so the queued task is the handle's only holder.
  // Removing the pane's tasks therefore destroys the handle before it is sent.
  Requested(&pane, 1);
  delegate().queue(TorviProcessThread::REQUEST).RemoveTask(&pane);
  release->Signal();
  delegate().FlushRoad();
  EXPECT_THAT(delegate().trade_api().calling_threads(), IsEmpty());
  EXPECT_EQ(g_live_handles, 0);
}

// A callback needs a visitor to be called, and a visitor alone has nothing to call. Both handles
// are still sent, matched and released, and their replies are freed with them.
TEST_F(RequestRoadTest, HandleWithoutVisitorOrCallbackIsSentAndAnsweredSilently) {
  AnswerFromDecodeThread();
  TestPane pane;
  auto silent = CAPI_test_request::CreateInstance(1);
  silent->m_fnCallback = pane.Callback();  // no visitor
  silent->Request();
  auto no_callback = CAPI_test_request::CreateInstance(2);
  no_callback->m_pVistor = &pane;
  no_callback->Request();
  boost::weak_ptr<CAPITrait> silent_weak = silent, no_callback_weak = no_callback;
  silent.reset();
  no_callback.reset();
  delegate().Flush(TorviProcessThread::REQUEST);
  FlushDecodeThenRoad();

  EXPECT_THAT(delegate().trade_api().calling_threads(), SizeIs(2));
  EXPECT_THAT(pane.deliveries(), IsEmpty());
  EXPECT_TRUE(silent_weak.expired());
  EXPECT_TRUE(no_callback_weak.expired());
  EXPECT_EQ(g_live_replies, 0);
}

// The road keeps the handle alive by itself, first in the queue, then in the registry, then in the
// delivery. Once the delivery has run, nothing holds it.
TEST_F(RequestRoadTest, HandleDroppedByItsCreatorIsStillDeliveredThenDestroyed) {
  AnswerFromDecodeThread();
  TestPane pane;
  Requested(&pane, 4);  // the creator keeps no pointer
  delegate().Flush(TorviProcessThread::REQUEST);
  FlushDecodeThenRoad();
  ASSERT_THAT(pane.deliveries(), SizeIs(1));
  EXPECT_EQ(pane.deliveries()[0].reply_value, 40);
  EXPECT_EQ(g_live_handles, 0);
}

TEST_F(RequestRoadTest, RegistryKeysByReferenceAlone) {
  TestPane first_pane, second_pane;
  auto first = CAPI_test_request::CreateInstance();
  first->m_pVistor = &first_pane;
  auto second = CAPI_test_request::CreateInstance();
  second->m_pVistor = &second_pane;
  second->m_fnCallback = second_pane.Callback();
  boost::weak_ptr<CAPITrait> first_weak = first;

  // A second handle under a reference replaces the first; either visitor drops the entry.
  registry()->AddAPIReq(0, first);
  registry()->AddAPIReq(0, second);
  first.reset();
  EXPECT_TRUE(first_weak.expired());
  EXPECT_EQ(registry()->GetPendingCountForTesting(), 1u);
  EXPECT_EQ(registry()->GetPendingCountForTesting(&first_pane), 0u);
  EXPECT_EQ(registry()->GetPendingCountForTesting(&second_pane), 1u);
  // Reference 0 was first registered for first_pane, so its removal drops the entry, although the
  // handle now stored there belongs to second_pane and the count for first_pane was already 0.
  registry()->RemoveAPIReq(&first_pane);
  EXPECT_EQ(registry()->GetPendingCountForTesting(), 0u);

  // A reply and an error together are matched by the reply's reference, and both stored.
  registry()->AddAPIReq(500, second);
  // The API thread, which runs the delivery, waits until the match has been looked at.
  auto release = HoldThread(TorviProcessThread::API);
  // The reply's 500 decides the match, and the error's 501 is not looked up. Both records end up
  // on the handle registered under 500.
  registry()->OnRspAPIHelper(new TestReply(500, 1), new TestError(501, 2));
  EXPECT_EQ(registry()->GetPendingCountForTesting(&second_pane), 0u);
  EXPECT_EQ(registry()->GetDeliveryCountForTesting(&second_pane), 1u) << "matched, not run yet";
  EXPECT_EQ(registry()->GetDeliveryCountForTesting(&first_pane), 0u);
  release->Signal();
  delegate().FlushRoad();
  EXPECT_EQ(registry()->GetDeliveryCountForTesting(&second_pane), 0u);
  ASSERT_THAT(second_pane.deliveries(), SizeIs(1));
  EXPECT_TRUE(second_pane.deliveries()[0].had_reply);
  EXPECT_TRUE(second_pane.deliveries()[0].had_error);
}

// Closing an owner that is null must not sweep away the handles that have no visitor. The answer
// is still stored on the handle, but its callback stays silent.
TEST_F(RequestRoadTest, NullVisitorIsAKeyThatRemovingNullLeavesAlone) {
  TestPane pane;
  auto handle = CAPI_test_request::CreateInstance();
  handle->m_fnCallback = pane.Callback();
  registry()->AddAPIReq(600, handle);
  registry()->RemoveAPIReq(nullptr);
  EXPECT_EQ(registry()->GetPendingCountForTesting(), 1u);
  registry()->OnRspAPIHelper(new TestReply(600, 1), nullptr);
  delegate().FlushRoad();
  EXPECT_EQ(registry()->GetPendingCountForTesting(), 0u);
  EXPECT_NE(handle->m_pAPIStruct, nullptr);
  EXPECT_THAT(pane.deliveries(), IsEmpty());
}

TEST_F(RequestRoadTest, CopyStartsUnsharedAndWithoutTheRecords) {
  struct Copyable : CAPITrait {
    int DoRequest() override { return 0; }
  };
  int owner = 0;
  // Lives on the stack on purpose, so that no shared pointer owns it. The visitor is copied
  // because it is not owned, while the two records are owned and would be freed twice if the copy
  // shared them.
  Copyable source;
  source.m_pVistor = &owner;
  source.SetAPIStructPtr(new TestReply(1, 1));
  source.SetRspErrorPtr(new TestError(1, 2));
  Copyable copy(source);
  EXPECT_EQ(copy.m_pVistor, &owner);
  EXPECT_EQ(copy.m_pAPIStruct, nullptr);
  EXPECT_EQ(copy.m_pRspError, nullptr);
  EXPECT_EQ(copy.GetReference(), -1);
  // No boost::shared_ptr holds either of them.
  EXPECT_THROW(copy.Request(), boost::bad_weak_ptr);
  EXPECT_THROW(source.Request(), boost::bad_weak_ptr);
}

}  // namespace
}  // namespace torviapi_test
