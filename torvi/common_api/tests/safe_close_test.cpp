// Closing panes and the program: the chain through the REQUEST, API, DATA_FEED,
// DATA_FEED_TICKER and REQUEST threads, what it withdraws and when the closing function
// runs.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include <boost/make_shared.hpp>

#include "common_api/module_exports.h"
#include "common_api/module_messages.h"
#include "common_api/safe_close.h"
#include "loaded_module_test.h"
#include "testsupport/record_text_for_testing.h"
#include "thread_hold_for_testing.h"
#include "torviapi/api_handles.h"
#include "torviapi/api_trait_manage.h"
#include "torviapi/broadcast_manage.h"
#include "win32/message_queue.h"

namespace {

// A task of `owner` that counts its runs.
class OwnedTask : public CTask {
 public:
  OwnedTask(void* owner, std::atomic<int>* runs) : owner_(owner), runs_(runs) {}
  void Run() override { ++*runs_; }
  bool IsOwner(void* owner) const override { return owner == owner_; }

 private:
  void* owner_;
  std::atomic<int>* runs_;
};

ITaskManage* (*const kQueues[])() = {&GetReqTaskManageInstance, &GetAPITaskManageInstance, &GetDFTaskManageInstance,
                                     &GetDFTickerTaskManageInstance};

class SafeCloseTest : public LoadedModuleTest {
 protected:
  void StartModule() { module_ = std::make_unique<testsupport::ClientModuleForTesting>(true); }

  // A closing function that counts its runs and notes whether it ran on this (UI) thread.
  boost::function<void()> Closing(std::atomic<int>* runs) {
    return [this, runs] {
      ++*runs;
      if (std::this_thread::get_id() != ui_thread_) off_ui_thread_ = true;
    };
  }

  // A notice list request of `owner`, whose answer counts in `calls`.
  static void Send(void* owner, std::atomic<int>* calls) {
    auto handle = CAPI_client_notice_list::CreateInstance();
    handle->m_pVistor = owner;
    handle->m_fnCallback = [calls](const boost::shared_ptr<CAPITrait>&, boost::function<void()>*) { ++*calls; };
    handle->Request();
  }

  std::thread::id ui_thread_ = std::this_thread::get_id();
  std::atomic<bool> off_ui_thread_{false};
  int pane_ = 0;
  int other_pane_ = 0;
};

TEST_F(SafeCloseTest, ThePanesQueuedTasksGoOnEveryThreadBeforeItsClosingFunctionRuns) {
  StartModule();
  // Every thread is busy while the pane's tasks and another pane's queue up behind.
  std::vector<boost::shared_ptr<ThreadHoldForTesting>> holds;
  std::atomic<int> pane_runs{0};
  std::atomic<int> other_runs{0};
  for (auto queue : kQueues) {
    holds.push_back(boost::make_shared<ThreadHoldForTesting>());
    queue()->AddTaskInPack(holds.back());
    ASSERT_TRUE(holds.back()->WaitUntilRunning());
    queue()->AddTaskInPack(boost::make_shared<OwnedTask>(&pane_, &pane_runs));
    queue()->AddTaskInPack(boost::make_shared<OwnedTask>(&other_pane_, &other_runs));
  }
  std::atomic<int> closed{0};
  SafeCloseWindow(&pane_, Closing(&closed));
  // A REQUEST task of the pane queued while it closes is dropped when it reaches the head.
  GetReqTaskManageInstance()->AddTaskInPack(boost::make_shared<OwnedTask>(&pane_, &pane_runs));
  // The threads go free in the chain's order, each once the step before has run there: a
  // step runs ahead of the tasks that were waiting, so when the other pane's task on a
  // thread has run, that thread's step has queued the next one.
  for (int i = 0; i < 4; ++i) {
    holds[i]->Release();
    ASSERT_TRUE(testsupport::PumpUntil([&] { return other_runs == i + 1; })) << "thread " << i;
    // Until the last held thread is free, the chain cannot reach its end.
    if (i < 3) {
      EXPECT_EQ(0, closed) << "thread " << i;
    }
  }
  ASSERT_TRUE(testsupport::PumpUntil([&] { return closed == 1; }));
  EXPECT_EQ(0, pane_runs);
  EXPECT_FALSE(off_ui_thread_);
  EXPECT_EQ(1, module_->main_window().CountOf(kWmSafeCloseDone));
  // Closed, the pane's new work runs again.
  GetReqTaskManageInstance()->AddTaskInPack(boost::make_shared<OwnedTask>(&pane_, &pane_runs));
  ASSERT_TRUE(testsupport::PumpUntil([&] { return pane_runs == 1; }));
}

TEST_F(SafeCloseTest, TheChainWaitsForEachThreadInTurn) {
  StartModule();
  // With the API thread held, the chain cannot pass it; each later thread then holds it too.
  for (auto queue : {&GetAPITaskManageInstance, &GetDFTaskManageInstance, &GetDFTickerTaskManageInstance}) {
    auto hold = boost::make_shared<ThreadHoldForTesting>();
    queue()->AddTaskInPack(hold);
    ASSERT_TRUE(hold->WaitUntilRunning());
    std::atomic<int> closed{0};
    SafeCloseWindow(&pane_, Closing(&closed));
    // A REQUEST task queued behind the chain's first step runs; the last step comes after
    // the held thread, so the closing function has not run.
    std::atomic<int> probe{0};
    GetReqTaskManageInstance()->AddTaskInPack(boost::make_shared<OwnedTask>(&other_pane_, &probe));
    ASSERT_TRUE(testsupport::PumpUntil([&] { return probe == 1; }));
    EXPECT_EQ(0, closed);
    hold->Release();
    ASSERT_TRUE(testsupport::PumpUntil([&] { return closed == 1; }));
  }
}

TEST_F(SafeCloseTest, AVisitorNamedTwiceAndTwoPanesClosingTogether) {
  StartModule();
  auto hold = boost::make_shared<ThreadHoldForTesting>();
  GetAPITaskManageInstance()->AddTaskInPack(hold);
  ASSERT_TRUE(hold->WaitUntilRunning());
  std::atomic<int> first{0};
  std::atomic<int> second{0};
  SafeCloseWindow2({&pane_, &pane_}, Closing(&first));
  SafeCloseWindow2({&other_pane_}, Closing(&second));
  // Both panes are in the closing list while their chains wait on the API thread.
  std::atomic<int> runs{0};
  GetReqTaskManageInstance()->AddTaskInPack(boost::make_shared<OwnedTask>(&pane_, &runs));
  GetReqTaskManageInstance()->AddTaskInPack(boost::make_shared<OwnedTask>(&other_pane_, &runs));
  hold->Release();
  ASSERT_TRUE(testsupport::PumpUntil([&] { return first == 1 && second == 1; }));
  EXPECT_EQ(0, runs);
  // Both chains removed every occurrence of their visitors.
  GetReqTaskManageInstance()->AddTaskInPack(boost::make_shared<OwnedTask>(&pane_, &runs));
  GetReqTaskManageInstance()->AddTaskInPack(boost::make_shared<OwnedTask>(&other_pane_, &runs));
  ASSERT_TRUE(testsupport::PumpUntil([&] { return runs == 2; }));
  EXPECT_EQ(1, first);
  EXPECT_EQ(1, second);
}

TEST_F(SafeCloseTest, AnEmptyListRunsNothing) {
  StartModule();
  std::atomic<int> empty{0};
  SafeCloseWindow2({}, Closing(&empty));
  // Chains run in the order they are asked for: once a later one has ended, the empty
  // list's would have too.
  std::atomic<int> later{0};
  SafeCloseWindow(&pane_, Closing(&later));
  ASSERT_TRUE(testsupport::PumpUntil([&] { return later == 1; }));
  EXPECT_EQ(0, empty);
  EXPECT_EQ(1, module_->main_window().CountOf(kWmSafeCloseDone));
}

// Replies, pushes and look-ups that come for a closed pane while another is still served.
TEST_F(SafeCloseTest, RepliesPushesAndLookUpsNeverReachAClosedPane) {
  ASSERT_TRUE(SignOnTo(kStateComplete));
  // The broker keeps its answers to the notice list and the account look-up until the pane
  // has closed, so that they come for a closed pane however slowly the close runs.
  ASSERT_EQ("hold-answers: the answers are held of ACCOUNT_DETAILS_LIST CLIENT_NOTICE_LIST",
            Control("hold-answers CLIENT_NOTICE_LIST ACCOUNT_DETAILS_LIST"));
  // The sign-on's own requests of both were answered before it completed.
  const int noticed_before = Received("<CLIENT_NOTICE_LIST");
  const int looked_up_before = Received("<ACCOUNT_DETAILS_LIST ");
  std::atomic<int> pane_calls{0};
  std::atomic<int> other_calls{0};
  const auto subscribe = [](void* owner, std::atomic<int>* calls) {
    GetBroadcastManageInstance()->RegClientOrderPush(
        "A1", owner, [calls](const boost::shared_ptr<BasePushRespond>&, boost::function<void()>*) { ++*calls; });
  };
  subscribe(&pane_, &pane_calls);
  subscribe(&other_pane_, &other_calls);
  CCommData::GetInstance()->FindAccountDetailFinal(&pane_, "A2", [&](void*) {
    ++pane_calls;
    return true;
  });
  Send(&pane_, &pane_calls);
  ASSERT_TRUE(testsupport::PumpUntil([&] {
    return Received("<CLIENT_NOTICE_LIST") == noticed_before + 1 &&
           Received("<ACCOUNT_DETAILS_LIST ") == looked_up_before + 1;
  }));

  std::atomic<int> closed{0};
  SafeCloseWindow(&pane_, Closing(&closed));
  ASSERT_TRUE(testsupport::PumpUntil([&] { return closed == 1; }));
  // After the closed pane's: a reply, an answer to the look-up both wait for and a push
  // for the other pane.
  CCommData::GetInstance()->FindAccountDetailFinal(&other_pane_, "A2", [&](void*) {
    ++other_calls;
    return true;
  });
  Send(&other_pane_, &other_calls);
  ASSERT_EQ("hold-answers: the held answers sent", Control("hold-answers off"));
  Control(
      R"(push-trade trader01 <ANSWER API="CLIENT_ORDER_PUSH" BroadcastSymbol="A1" AccountID="A1" OrderNo="SC1" Symbol="HSIZ4" Status="24"/>)");
  ASSERT_TRUE(testsupport::PumpUntil([&] { return other_calls == 3; }));
  EXPECT_EQ(0, pane_calls);
  EXPECT_EQ(looked_up_before + 1, Received("<ACCOUNT_DETAILS_LIST ")) << "the other pane waited for the same answer";
}

TEST_F(SafeCloseTest, SafeExitDropsEveryHandleAndSubscriptionAndPosts3240Once) {
  ASSERT_TRUE(SignOnTo(kStateComplete));
  // The broker keeps the working-order list's answer until the chain has ended, so that it
  // comes for a handle the chain dropped, however slowly the chain runs.
  ASSERT_EQ("hold-order-lists: the order list answers are held", Control("hold-order-lists on"));
  std::atomic<int> calls{0};
  const int asked_before = Received("<CLIENT_ORDERS_LISTUNFILL");
  auto handle = CAPI_client_orders_listunfill_field::CreateInstance();
  testsupport::PutText(handle->GetData().AccountID, "A1");
  handle->m_pVistor = &pane_;
  handle->m_fnCallback = [&calls](const boost::shared_ptr<CAPITrait>&, boost::function<void()>*) { ++calls; };
  handle->Request();
  // Sent and waiting for its answer.
  ASSERT_TRUE(testsupport::PumpUntil([&] { return Received("<CLIENT_ORDERS_LISTUNFILL") == asked_before + 1; }));
  SafeExitApp();
  ASSERT_TRUE(testsupport::PumpUntil([&] { return module_->main_window().CountOf(kWmSafeExitDone) >= 1; }));
  Control("hold-order-lists off");
  // The dropped handle's answer arrives and is handed to nobody: a later request's reply
  // comes after it, sent as after the module's next start.
  CAPITraitManage::GetInstance()->OpenAPIReq();
  std::atomic<int> later{0};
  auto probe = CAPI_client_notice_list::CreateInstance();
  probe->m_pVistor = &other_pane_;
  probe->m_fnCallback = [&later](const boost::shared_ptr<CAPITrait>&, boost::function<void()>*) { ++later; };
  probe->Request();
  ASSERT_TRUE(testsupport::PumpUntil([&] { return later == 1; }));
  EXPECT_EQ(0, calls);
  EXPECT_EQ(1, module_->main_window().CountOf(kWmSafeExitDone));
}

// The program's end overtakes a send already queued on the REQUEST thread: the send must
// not leave after the handles were dropped, or its answer reaches a visitor the end is
// about to free.
class SafeExitQueuedSendTest : public SafeCloseTest {
 protected:
  // Queues a notice list request of `owner` behind a held REQUEST thread, lets the exit's
  // first step overtake it, and returns once the request's task has had its turn.
  void SendBehindTheExit(void* owner, std::atomic<int>* calls) {
    auto hold = boost::make_shared<ThreadHoldForTesting>();
    GetReqTaskManageInstance()->AddTaskInPack(hold);
    ASSERT_TRUE(hold->WaitUntilRunning());
    Send(owner, calls);
    SafeExitApp();
    // The exit's first API step queues its REQUEST step in front of the send before a task
    // queued after it on the API thread runs.
    std::atomic<int> passed{0};
    GetAPITaskManageInstance()->AddTaskInPack(boost::make_shared<OwnedTask>(&other_pane_, &passed));
    ASSERT_TRUE(testsupport::PumpUntil([&] { return passed == 1; }));
    hold->Release();
    ASSERT_TRUE(testsupport::PumpUntil([&] { return module_->main_window().CountOf(kWmSafeExitDone) == 1; }));
    // The send's turn on the REQUEST thread is over once a task queued after it has run.
    GetReqTaskManageInstance()->AddTaskInPack(boost::make_shared<OwnedTask>(&other_pane_, &passed));
    ASSERT_TRUE(testsupport::PumpUntil([&] { return passed == 2; }));
  }
};

TEST_F(SafeExitQueuedSendTest, ASendQueuedBeforeTheExitNeverLeavesNorReachesItsVisitor) {
  ASSERT_TRUE(SignOnTo(kStateComplete));
  const int asked_before = Received("<CLIENT_NOTICE_LIST");
  std::atomic<int> calls{0};
  SendBehindTheExit(&pane_, &calls);
  // After a new start a request is sent and answered again; an answer to the queued send
  // would have come before its reply.
  CAPITraitManage::GetInstance()->OpenAPIReq();
  std::atomic<int> later{0};
  Send(&other_pane_, &later);
  ASSERT_TRUE(testsupport::PumpUntil([&] { return later == 1; }));
  EXPECT_EQ(0, calls);
  EXPECT_EQ(asked_before + 1, Received("<CLIENT_NOTICE_LIST")) << "only the later request left";
  EXPECT_EQ(0u, CAPITraitManage::GetInstance()->GetPendingCountForTesting(&pane_));
}

// A send of a closing pane queued in the instant before its closing function runs: the
// REQUEST thread is held in the close's hand-over to this thread, which takes it only after
// the send. The send never leaves: its answer would write into the pane, which the closing
// function frees. What a closing function sends itself (a pane that asks again once its
// earlier work is withdrawn) goes.
TEST_F(SafeCloseTest, ASendQueuedAsThePaneClosesNeverLeavesButTheClosingFunctionsOwnDoes) {
  ASSERT_TRUE(SignOnTo(kStateComplete));
  const int asked_before = Received("<CLIENT_NOTICE_LIST");
  auto* pane = new std::atomic<int>(0);
  void* const address = pane;
  std::atomic<int> closed{0};
  SafeCloseWindow(pane, [&closed, pane] {
    delete pane;
    ++closed;
  });
  // Not pumping, this thread sees the hand-over arrive and leaves it waiting.
  ASSERT_EQ(WAIT_OBJECT_0, MsgWaitForMultipleObjectsEx(0, nullptr, 10000, QS_SENDMESSAGE, MWMO_INPUTAVAILABLE));
  Send(pane, pane);
  ASSERT_TRUE(testsupport::PumpUntil([&] { return closed == 1; }));
  // A later request of another pane leaves and is answered after the pane's would have been.
  std::atomic<int> later{0};
  Send(&other_pane_, &later);
  ASSERT_TRUE(testsupport::PumpUntil([&] { return later == 1; }));
  EXPECT_EQ(asked_before + 1, Received("<CLIENT_NOTICE_LIST")) << "only the later request left";
  EXPECT_EQ(0u, CAPITraitManage::GetInstance()->GetPendingCountForTesting(address));

  std::atomic<int> answered{0};
  SafeCloseWindow(&pane_, [this, &answered] { Send(&pane_, &answered); });
  ASSERT_TRUE(testsupport::PumpUntil([&] { return answered == 1; }));
  EXPECT_EQ(asked_before + 2, Received("<CLIENT_NOTICE_LIST"));
}

}  // namespace
