// Many owners, many handles and several decode threads at once, with half of the owners
// closing through the safe-close steps while their answers are still on the way: every
// request of an owner that stays is answered exactly once, and no callback reaches an owner
// once it is closed.
#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <random>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <boost/make_shared.hpp>

#include "test_context_delegate.h"
#include "test_handles.h"
#include "torviapi/api_trait_manage.h"

namespace torviapi_test {
namespace {

constexpr int kOwners = 24;
constexpr int kRequestsPerOwner = 150;
constexpr int kDecodeThreads = 4;
constexpr int kCreatorThreads = 4;

// Payload of a request: its owner and what the fake server should answer.
enum Answer { kReply = 0, kError = 1 };
int Payload(int owner, Answer answer) { return owner * 2 + answer; }

// The servers' side: answers each request once, from one of several decode threads, and
// throws in answers for references nobody asked for. A few answers are given at once on
// the sending thread, before the handle is registered.
class FakeServer {
 public:
  FakeServer() {
    for (int index = 0; index < kDecodeThreads; ++index) threads_.emplace_back([this, index] { Decode(index); });
  }
  ~FakeServer() { Stop(); }

  void Send(int reference, int payload) {
    if (reference % 7 == 0) {
      Answer(reference, payload);
      return;
    }
    std::lock_guard<std::mutex> hold(mutex_);
    sent_.push_back({reference, payload});
    wake_.notify_one();
  }
  void Stop() {
    {
      std::lock_guard<std::mutex> hold(mutex_);
      stopping_ = true;
      wake_.notify_all();
    }
    for (std::thread& thread : threads_) {
      if (thread.joinable()) thread.join();
    }
  }

 private:
  struct Sent {
    int reference;
    int payload;
  };

  static void Answer(int reference, int payload) {
    CAPITraitManage* registry = CAPITraitManage::GetInstance();
    if (payload % 2 == kError)
      registry->OnRspAPIHelper(nullptr, new TestError(reference, 40 + payload / 2));
    else
      registry->OnRspAPIHelper(new TestReply(reference, payload / 2), nullptr);
  }

  void Decode(int index) {
    std::mt19937 random(1234 + index);
    for (;;) {
      Sent sent;
      {
        std::unique_lock<std::mutex> hold(mutex_);
        wake_.wait(hold, [this] { return stopping_ || !sent_.empty(); });
        if (sent_.empty()) return;
        sent = sent_.front();
        sent_.pop_front();
      }
      Answer(sent.reference, sent.payload);
      if (random() % 5 == 0) CAPITraitManage::GetInstance()->OnRspAPIHelper(new TestReply(-5 - index, 0), nullptr);
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Sent> sent_;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

// An owner that counts its callbacks and notices any that comes after it closed.
struct Owner {
  std::atomic<int> callbacks{0};
  std::atomic<int> after_close{0};
  std::atomic<bool> closed{false};
  bool closes = false;

  void OnRsp(const boost::shared_ptr<CAPITrait>& handle, boost::function<void()>* function) {
    if (closed) ++after_close;
    ++callbacks;
    if (handle->m_pRspError && handle->m_pRspError->ErrNo % 3 == 0) throw TestApiError{handle->m_pRspError->ErrNo};
    if (handle->GetReference() % 11 == 0) *function = [] {};
  }
};

class RequestRoadStressTest : public ::testing::Test {
 protected:
  void TearDown() override { CAPITraitManage::GetInstance()->RemvoeAllAPIReq(); }
};

// The safe-close steps of one owner: its queued sends go on REQUEST; then, first in the
// API queue, its pending handles and queued deliveries go, and it is gone.
void CloseOwner(TestContextDelegate* delegate, Owner* owner) {
  delegate->queue(TorviProcessThread::REQUEST).AddTaskInFront(boost::make_shared<FunctionTask>([delegate, owner] {
    delegate->queue(TorviProcessThread::REQUEST).RemoveTask(owner);
    delegate->queue(TorviProcessThread::API).AddTaskInFront(boost::make_shared<FunctionTask>([delegate, owner] {
      CAPITraitManage::GetInstance()->RemoveAPIReq(owner);
      delegate->queue(TorviProcessThread::API).RemoveTask(owner);
      owner->closed = true;
    }));
  }));
}

TEST_F(RequestRoadStressTest, ManyOwnersHandlesAndThreadsWithOwnersClosingMidway) {
  auto delegate = std::make_unique<TestContextDelegate>();
  FakeServer server;
  delegate->trade_api().set_transport([&server](int reference, int payload) { server.Send(reference, payload); });

  std::vector<std::unique_ptr<Owner>> owners;
  for (int index = 0; index < kOwners; ++index) {
    owners.push_back(std::make_unique<Owner>());
    owners.back()->closes = index % 2 == 1;
  }

  std::vector<std::thread> creators;
  for (int creator = 0; creator < kCreatorThreads; ++creator) {
    creators.emplace_back([&, creator] {
      std::mt19937 random(99 + creator);
      for (int index = creator; index < kOwners; index += kCreatorThreads) {
        Owner* owner = owners[index].get();
        for (int request = 0; request < kRequestsPerOwner; ++request) {
          auto handle = CAPI_test_request::CreateInstance(Payload(index, random() % 4 == 0 ? kError : kReply));
          if (random() % 10 == 0) handle->m_nFailWith = -1;
          handle->m_pVistor = owner;
          handle->m_fnCallback = [owner](const boost::shared_ptr<CAPITrait>& answered,
                                         boost::function<void()>* function) { owner->OnRsp(answered, function); };
          handle->Request();
          // A closing owner sends nothing more once it has begun to close.
          if (owner->closes && request == kRequestsPerOwner / 2) {
            CloseOwner(delegate.get(), owner);
            break;
          }
        }
      }
    });
  }
  for (std::thread& creator : creators) creator.join();

  // Every answer of a staying owner comes; the wait only bounds a failure.
  for (int round = 0; round < 20000; ++round) {
    bool all_answered = true;
    for (const auto& owner : owners) {
      if (!owner->closes && owner->callbacks < kRequestsPerOwner) all_answered = false;
    }
    if (all_answered) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  server.Stop();
  delegate->FlushRoad();

  for (int index = 0; index < kOwners; ++index) {
    const Owner& owner = *owners[index];
    EXPECT_EQ(owner.after_close, 0) << "owner " << index;
    if (owner.closes) {
      EXPECT_TRUE(owner.closed) << "owner " << index;
      EXPECT_LE(owner.callbacks, kRequestsPerOwner) << "owner " << index;
    } else {
      EXPECT_EQ(owner.callbacks, kRequestsPerOwner) << "owner " << index;
    }
  }
  EXPECT_GT(delegate->api_errors(), 0);
  EXPECT_EQ(CAPITraitManage::GetInstance()->GetPendingCountForTesting(), 0u);

  delegate.reset();
  CAPITraitManage::GetInstance()->RemvoeAllAPIReq();
  EXPECT_EQ(g_live_handles, 0);
  EXPECT_EQ(g_live_replies, 0);
  EXPECT_EQ(g_live_errors, 0);
}

}  // namespace
}  // namespace torviapi_test
