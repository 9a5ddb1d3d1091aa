// Push subscriber lists and their tasks over real process threads: which thread delivers,
// the order of subscribers and their closures, the replay of the last record, and the
// thinning of queued deliveries when an owner closes.
#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <boost/make_shared.hpp>

#include "test_context_delegate.h"
#include "torviapi/base_push_respond.h"
#include "torviapi/broadcast_tasks.h"
#include "torviapi/broadcast_type_ids.h"
#include "torviapi/subscriber_list.h"

namespace torviapi_test {
namespace {

using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

// Counts the TestPush objects alive at the moment. It is atomic because records may be released on
// other threads than the one that created them.
std::atomic<int> g_live_pushes{0};

struct TestPush : BasePushRespond {
  explicit TestPush(unsigned char type, int value = 0) : value(value) {
    BroadcastType = type;
    Count = 1;
    ++g_live_pushes;
  }
  ~TestPush() override { --g_live_pushes; }
  int value;
};

// What reached the subscribers, in order: "<name>:<value>@<thread>" and "closure:<name>".
class Journal {
 public:
  explicit Journal(TestContextDelegate* delegate) : delegate_(delegate) {}

  // The callback keeps a pointer to this journal, so the journal must outlive every list and
  // queued task that holds the callback. With leave_closure set, the callback also hands back a
  // closure, which logs its own entry with the thread it runs on.
  PushCallback Subscriber(const std::string& name, bool leave_closure = false) {
    return [this, name, leave_closure](const boost::shared_ptr<BasePushRespond>& record,
                                       boost::function<void()>* function) {
      // The cast is unchecked, so these subscribers may be given TestPush records only.
      Add(name + ":" + std::to_string(static_cast<TestPush*>(record.get())->value) + "@" + ThreadName());
      if (leave_closure) *function = [this, name] { Add("closure:" + name + "@" + ThreadName()); };
    };
  }

  // Returns a copy made under the lock, so a test can examine it while other threads still add
  // entries.
  std::vector<std::string> entries() {
    std::lock_guard<std::mutex> hold(mutex_);
    return entries_;
  }

 private:
  // Asks the delegate about each thread ID in turn. The names are indexed by ID, so their order
  // must follow the enum, and a new ID needs a new name here.
  std::string ThreadName() const {
    static const char* const names[] = {"UI", "CORE", "GRID", "API", "DF", "TICKER", "REQUEST"};
    for (int id = 0; id < TorviProcessThread::ID_COUNT; ++id) {
      if (delegate_->OnThread(static_cast<TorviProcessThread::ID>(id))) return names[id];
    }
    return "?";
  }
  void Add(const std::string& entry) {
    std::lock_guard<std::mutex> hold(mutex_);
    entries_.push_back(entry);
  }

  TestContextDelegate* delegate_;
  std::mutex mutex_;
  std::vector<std::string> entries_;
};

class PushDeliveryTest : public ::testing::Test {
 protected:
  PushDeliveryTest() : delegate_(std::make_unique<TestContextDelegate>()), journal_(delegate_.get()) {}
  ~PushDeliveryTest() override {
    // Destroys the delegate before counting, since tasks still in its queues may hold records. A
    // count other than zero afterwards means that a record leaked or was released twice.
    delegate_.reset();
    EXPECT_EQ(g_live_pushes, 0);
  }

  void FlushAll() {
    // UI comes last because deliveries on the other threads can hand closures to it.
    for (auto id : {TorviProcessThread::API, TorviProcessThread::DATA_FEED, TorviProcessThread::DATA_FEED_TICKER,
                    TorviProcessThread::UI}) {
      delegate_->Flush(id);
    }
  }
  // Blocks a thread so that whatever is posted after this stays queued. The task holds a bare
  // pointer to the event, so the caller must keep the returned object until the thread has passed
  // the wait, and must signal it before flushing, or the flush can't finish.
  std::unique_ptr<base::WaitableEvent> HoldThread(TorviProcessThread::ID id) {
    auto release = std::make_unique<base::WaitableEvent>(base::WaitableEvent::ResetPolicy::MANUAL,
                                                         base::WaitableEvent::InitialState::NOT_SIGNALED);
    base::WaitableEvent* event = release.get();
    TorviProcessThread::PostTask(id, FROM_HERE, MakeClosure([event] { event->Wait(); }));
    return release;
  }

  std::unique_ptr<TestContextDelegate> delegate_;
  Journal journal_;
  // Their values play no part; the addresses serve as the subscribers' identities.
  int a_ = 0, b_ = 0;
};

TEST_F(PushDeliveryTest, ThreadKindChoosesTheDeliveryThread) {
  // Kind 7 has no thread of its own here and falls back to API, like 0.
  const struct {
    int kind;
    const char* thread;
  } cases[] = {{0, "API"}, {7, "API"}, {1, "DF"}, {2, "TICKER"}};
  for (const auto& c : cases) {
    // The list dies at the end of each round, possibly before its delivery has run. The record
    // must still arrive, so a queued delivery can't depend on the list being alive.
    CBroadcastRefManage list;
    list.m_nThreadKind = c.kind;
    list.AddSubscriber(&a_, journal_.Subscriber("a"));
    list.Notify(new TestPush(BT_CLIENT_ORDER_PUSH, c.kind));
  }
  FlushAll();
  // Unordered, because the deliveries run on different threads.
  EXPECT_THAT(journal_.entries(), UnorderedElementsAre("a:0@API", "a:7@API", "a:1@DF", "a:2@TICKER"));
}

TEST_F(PushDeliveryTest, SubscribersAreCalledInOrderEachClosureRunningFirstOnUi) {
  CBroadcastRefManage list;
  list.AddSubscriber(&a_, journal_.Subscriber("a", /*leave_closure=*/true));
  list.AddSubscriber(&b_, journal_.Subscriber("b"));
  list.Notify(new TestPush(BT_SYMBOL_PRICEINFO_PRICE, 1));
  FlushAll();
  // The entry for b comes after the closure of a, though they run on different threads: delivery
  // waits for UI to finish the closure before it calls the next subscriber.
  EXPECT_THAT(journal_.entries(), ElementsAre("a:1@API", "closure:a@UI", "b:1@API"));
  EXPECT_EQ(list.m_nCount, 2);
}

TEST_F(PushDeliveryTest, CacheOnlyTypesReachNoSubscriberOnDelivery) {
  CBroadcastRefManage list;
  list.AddSubscriber(&a_, journal_.Subscriber("a"));
  for (unsigned char type : {BT_SYMBOL_PRICEDEPTH, BT_SYMBOL_PRICEDEPTH_V2, BT_CLIENT_SYMBOL_OPTIONS_STAT}) {
    list.Notify(new TestPush(type));
  }
  // A related type that does get delivered, which proves that the silence above is due to the
  // types and not to a broken list.
  list.Notify(new TestPush(BT_SYMBOL_LONGPRICEDEPTH, 6));
  FlushAll();
  EXPECT_THAT(journal_.entries(), ElementsAre("a:6@API"));
}

TEST_F(PushDeliveryTest, KeepLastListReplaysToNewcomersAndToARepeatedSubscriber) {
  CBroadcastRefManage list;
  list.m_bKeepLast = 1;
  list.m_nThreadKind = CBroadcastRefManage::kDataFeedThread;
  list.AddSubscriber(&a_, journal_.Subscriber("a"));
  // Notify delivers nothing to subscribers for this type, so each entry in the journal must come
  // from a replay. Of the values 1 and 2 just the later one is kept.
  list.Notify(new TestPush(BT_SYMBOL_PRICEDEPTH, 1));
  list.Notify(new TestPush(BT_SYMBOL_PRICEDEPTH, 2));
  list.AddSubscriber(&b_, journal_.Subscriber("b"));
  // The same identity with a new callback replaces the old entry instead of adding one. It gets a
  // replay through the new callback, keeps its first place in the list and leaves the count at 2.
  list.AddSubscriber(&a_, journal_.Subscriber("a-again"));
  FlushAll();
  // Depth records reach subscribers only by replay, which calls whatever the type.
  EXPECT_THAT(journal_.entries(), ElementsAre("b:2@DF", "a-again:2@DF"));
  EXPECT_EQ(list.m_nCount, 2);
  ASSERT_EQ(list.m_vecSubscribers.size(), 2u);
  EXPECT_EQ(list.m_vecSubscribers[0].visitor, &a_);
}

TEST_F(PushDeliveryTest, NoReplayWithoutKeepLastOrWithoutSubscribers) {
  CBroadcastRefManage plain;
  plain.AddSubscriber(&a_, journal_.Subscriber("a"));
  plain.Notify(new TestPush(BT_CLIENT_ORDER_PUSH, 1));
  // Joins after the push. Who receives a record is settled when Notify is called, so b must not
  // see this one even if it is still queued.
  plain.AddSubscriber(&b_, journal_.Subscriber("b"));
  EXPECT_FALSE(plain.m_pLastRecord);

  CBroadcastRefManage cleared;
  cleared.m_bKeepLast = 1;
  cleared.AddSubscriber(&a_, journal_.Subscriber("x"));
  // Keeps the delivery queued until after Clear; otherwise x might receive the record first and
  // the result would depend on timing.
  auto release = HoldThread(TorviProcessThread::API);
  cleared.Notify(new TestPush(BT_CLIENT_ORDER_PUSH, 2));
  cleared.Clear();
  EXPECT_EQ(cleared.m_nCount, 0);
  cleared.AddSubscriber(&b_, journal_.Subscriber("y"));
  release->Signal();
  FlushAll();
  // Cleared before its delivery ran, x no longer receives it; y gets no replay.
  EXPECT_THAT(journal_.entries(), ElementsAre("a:1@API"));
}

TEST_F(PushDeliveryTest, RemovingSubscribersKeepsOrderAndCount) {
  CBroadcastRefManage list;
  int c = 0;
  list.AddSubscriber(&a_, journal_.Subscriber("a"));
  list.AddSubscriber(&b_, journal_.Subscriber("b"));
  list.AddSubscriber(&c, journal_.Subscriber("c"));
  list.RemoveSubscriber(&b_);
  // Removing an absent subscriber must change nothing. A count lowered on every call would be 1
  // here.
  list.RemoveSubscriber(&b_);
  EXPECT_EQ(list.m_nCount, 2);
  list.Notify(new TestPush(BT_CLIENT_ORDER_PUSH, 1));
  FlushAll();
  EXPECT_THAT(journal_.entries(), ElementsAre("a:1@API", "c:1@API"));
}

TEST_F(PushDeliveryTest, EmptyCallbackIsRefusedAndSkippedSoOthersStillReceive) {
  CBroadcastRefManage list;
  // Refused at registration, so the count stays 0.
  list.AddSubscriber(&a_, PushCallback());
  EXPECT_EQ(list.m_nCount, 0);
  list.AddSubscriber(&b_, journal_.Subscriber("b"));
  list.Notify(new TestPush(BT_CLIENT_ORDER_PUSH, 1));
  // A delivery built with an empty entry still reaches the entries after it.
  std::vector<BroadcastSubscriber> entries{{&a_, PushCallback()}, {&b_, journal_.Subscriber("b")}};
  // Builds the tasks directly, because AddSubscriber would not let an empty callback into a list.
  // The value 3 of the replay task below must not appear in the journal, as its one callback is
  // empty.
  delegate_->InvokeTaskOnAPIThread(
      boost::make_shared<CBroadcastRtnTask>(entries, boost::make_shared<TestPush>(BT_CLIENT_ORDER_PUSH, 2)));
  delegate_->InvokeTaskOnAPIThread(boost::make_shared<CSendLastDataOfBroadcastTask>(
      boost::make_shared<TestPush>(BT_CLIENT_ORDER_PUSH, 3), BroadcastSubscriber{&a_, PushCallback()}));
  FlushAll();
  EXPECT_THAT(journal_.entries(), ElementsAre("b:1@API", "b:2@API"));
}

TEST_F(PushDeliveryTest, QueuedDeliveryIsThinnedByOwnerAndDroppedWhenNobodyIsLeft) {
  CBroadcastRefManage list;
  list.AddSubscriber(&a_, journal_.Subscriber("a"));
  list.AddSubscriber(&b_, journal_.Subscriber("b"));
  auto release = HoldThread(TorviProcessThread::API);
  list.Notify(new TestPush(BT_CLIENT_ORDER_PUSH, 1));
  list.Notify(new TestPush(BT_CLIENT_ORDER_PUSH, 2));
  // Takes a out of both waiting deliveries but leaves the deliveries in the queue, so b still
  // receives the two records.
  delegate_->queue(TorviProcessThread::API).RemoveTask(&a_);
  release->Signal();
  FlushAll();
  EXPECT_THAT(journal_.entries(), ElementsAre("b:1@API", "b:2@API"));

  auto task =
      boost::make_shared<CBroadcastRtnTask>(list.m_vecSubscribers, boost::make_shared<TestPush>(BT_CLIENT_ORDER_PUSH));
  // The order of these two calls matters, because asking also thins the task. The question for a
  // removes its entry and answers false while b remains; the question for b then leaves nobody and
  // answers true, which tells the queue to drop the task.
  EXPECT_FALSE(task->IsOwner(&a_));
  EXPECT_TRUE(task->IsOwner(&b_));
}

TEST_F(PushDeliveryTest, RegistrationAndReRegistrationTasks) {
  CBroadcastRegTask unset(&a_);
  // Running a task that was given no job must do nothing, not call an empty function.
  unset.Run();
  EXPECT_TRUE(unset.IsOwner(&a_));
  EXPECT_FALSE(unset.IsOwner(&b_));

  int runs = 0;
  CBroadcastRegTask job(&a_);
  job.m_fnJob = [&runs] { ++runs; };
  job.Run();
  EXPECT_EQ(runs, 1);

  CReRegisterDFTask reregister;
  // This task has no owner, not even null, so clearing the queue for a closing owner leaves it in
  // place.
  EXPECT_FALSE(reregister.IsOwner(&a_));
  EXPECT_FALSE(reregister.IsOwner(nullptr));
  reregister.Run();
  EXPECT_EQ(delegate_->reregistrations(), 1);
}

TEST(BroadcastTypeIDTest, TableHasNoGapsButTheUnusedIDs) {
  // These fixed points lie before and after the unused numbers. An ID added or removed in between
  // would shift the later ones and fail here.
  EXPECT_EQ(BT_SYMBOL_TICKER, 10);
  EXPECT_EQ(BT_EXCHANGE_TICKER_DATA, 21);
  EXPECT_EQ(BT_NEW_SYMBOLS_LIST, 36);
  EXPECT_EQ(BT_CLIENT_MARGINMONITOR_PUSH, 48);
  EXPECT_EQ(BT_SYMBOL_PRICEINFO_EOSUNDERLYING, 50);
  int known = 0;
  // Adds 1 for each known ID over the whole range of an unsigned char. The numbers 1 to 50 without
  // 14 and 15 make 48.
  for (int id = 0; id <= 255; ++id) known += IsBroadcastTypeID(id);
  EXPECT_EQ(known, 48);
  EXPECT_FALSE(IsBroadcastTypeID(14));
  EXPECT_FALSE(IsBroadcastTypeID(15));
}

}  // namespace
}  // namespace torviapi_test
