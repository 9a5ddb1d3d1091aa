#include "torvi_core/taskmanage.h"

#include <chrono>
#include <future>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <boost/make_shared.hpp>

#include "base/waitable_event.h"
#include "test_support.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using torvi_core_test::FlushThread;
using torvi_core_test::MakeClosure;

// What the tasks of one test did, in order.
struct Journal {
  std::mutex mutex;
  std::vector<std::string> ran;
  std::vector<std::string> destroyed;
  // Names of tasks released while their queue's lock was held.
  std::vector<std::string> destroyed_under_lock;

  void Add(std::vector<std::string>& list, const std::string& name) {
    std::lock_guard<std::mutex> hold(mutex);
    list.push_back(name);
  }
};

// Whether another thread can take the queue's lock now. The wait only bounds a failure
// (a lock held by the caller would never be freed); a passing run never waits.
bool QueueLockIsFree(CTaskManage* queue) {
  auto taken = std::make_shared<std::promise<void>>();
  std::future<void> done = taken->get_future();
  std::thread([queue, taken] {
    static int nobody;
    queue->RemoveTask(&nobody);
    taken->set_value();
  }).detach();
  return done.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
}

class RecordingTask : public CTask {
 public:
  RecordingTask(Journal* journal, std::string name, void* owner, CTaskManage* queue)
      : journal_(journal), name_(std::move(name)), owner_(owner), queue_(queue) {}
  ~RecordingTask() override {
    journal_->Add(journal_->destroyed, name_);
    if (queue_ && !QueueLockIsFree(queue_)) journal_->Add(journal_->destroyed_under_lock, name_);
  }

  void Run() override { journal_->Add(journal_->ran, name_); }
  bool IsOwner(void* owner) const override { return owner == owner_; }

 private:
  Journal* journal_;
  std::string name_;
  void* owner_;
  CTaskManage* queue_;
};

class ThrowingTask : public CTask {
 public:
  explicit ThrowingTask(bool standard) : standard_(standard) {}
  void Run() override {
    if (standard_) throw std::runtime_error("task failed");
    throw 42;
  }

 private:
  bool standard_;
};

// Runs a function as its work, for tasks that act on their own queue.
class FunctionTask : public CTask {
 public:
  explicit FunctionTask(std::function<void()> function) : function_(std::move(function)) {}
  void Run() override { function_(); }

 private:
  std::function<void()> function_;
};

// A REQUEST-style queue that vetoes the tasks of one owner at the moment they would run.
class VetoingTaskManage : public CTaskManage {
 public:
  VetoingTaskManage(TorviProcessThread::ID id, void* vetoed) : CTaskManage(id), vetoed_(vetoed) {}
  int DoTask(boost::shared_ptr<CTask> task) const override { return task->IsOwner(vetoed_) ? 0 : 1; }

 private:
  void* vetoed_;
};

class TaskManageTest : public ::testing::Test {
 protected:
  static constexpr TorviProcessThread::ID kThread = TorviProcessThread::GRID;

  TaskManageTest()
      : release_(base::WaitableEvent::ResetPolicy::MANUAL, base::WaitableEvent::InitialState::NOT_SIGNALED) {}

  void SetUp() override { ASSERT_TRUE(thread_.Start()); }
  void TearDown() override {
    release_.Signal();
    thread_.Stop();
  }

  // Keeps the queue's thread busy until Release, so that tasks pile up before any run.
  void HoldThread() {
    ASSERT_TRUE(TorviProcessThread::PostTask(kThread, FROM_HERE, MakeClosure([this] { release_.Wait(); })));
  }
  void ReleaseThreadAndFlush() {
    release_.Signal();
    FlushThread(kThread);
  }

  boost::shared_ptr<CTask> Task(const std::string& name, void* owner = nullptr) {
    return boost::make_shared<RecordingTask>(&journal_, name, owner, &queue_);
  }

  TorviProcessThread thread_{kThread};
  CTaskManage queue_{kThread};
  Journal journal_;
  base::WaitableEvent release_;
};

TEST_F(TaskManageTest, BackAndFrontInsertionOrderTheRuns) {
  HoldThread();
  queue_.AddTaskInPack(Task("first"));
  queue_.AddTaskInPack(Task("second"));
  queue_.AddTaskInFront(Task("urgent"));
  ReleaseThreadAndFlush();
  EXPECT_THAT(journal_.ran, ElementsAre("urgent", "first", "second"));
  // Released on the queue's thread once run, outside the lock.
  EXPECT_THAT(journal_.destroyed, ElementsAre("urgent", "first", "second"));
  EXPECT_THAT(journal_.destroyed_under_lock, IsEmpty());
}

TEST_F(TaskManageTest, RemoveTaskDropsOnlyTheOwnersTasksAndReleasesThemOutsideTheLock) {
  int owner_a = 0;
  int owner_b = 0;
  int nobody = 0;
  HoldThread();
  queue_.AddTaskInPack(Task("a1", &owner_a));
  queue_.AddTaskInPack(Task("b1", &owner_b));
  queue_.AddTaskInPack(Task("a2", &owner_a));
  queue_.AddTaskInPack(Task("b2", &owner_b));
  queue_.AddTaskInPack(Task("a3", &owner_a));

  queue_.RemoveTask(&nobody);
  EXPECT_THAT(journal_.destroyed, IsEmpty());
  queue_.RemoveTask(&owner_a);
  EXPECT_THAT(journal_.destroyed, ElementsAre("a1", "a2", "a3"));
  EXPECT_THAT(journal_.destroyed_under_lock, IsEmpty());

  // The runs take B's tasks in order.
  ReleaseThreadAndFlush();
  EXPECT_THAT(journal_.ran, ElementsAre("b1", "b2"));
}

TEST_F(TaskManageTest, ClearAllTaskDropsEverythingAndLeavesThePostedRunsNothing) {
  queue_.ClearAllTask();
  HoldThread();
  queue_.AddTaskInPack(Task("one"));
  queue_.AddTaskInFront(Task("two"));
  queue_.ClearAllTask();
  EXPECT_THAT(journal_.destroyed, ElementsAre("two", "one"));
  EXPECT_THAT(journal_.destroyed_under_lock, IsEmpty());
  ReleaseThreadAndFlush();
  EXPECT_THAT(journal_.ran, IsEmpty());

  // The queue is still usable afterwards.
  queue_.AddTaskInPack(Task("three"));
  FlushThread(kThread);
  EXPECT_THAT(journal_.ran, ElementsAre("three"));
}

TEST_F(TaskManageTest, ThrowingTaskDoesNotStopTheTasksBehindIt) {
  HoldThread();
  queue_.AddTaskInPack(boost::make_shared<ThrowingTask>(true));
  queue_.AddTaskInPack(Task("after std exception"));
  queue_.AddTaskInPack(boost::make_shared<ThrowingTask>(false));
  queue_.AddTaskInPack(Task("after other exception"));
  ReleaseThreadAndFlush();
  EXPECT_THAT(journal_.ran, ElementsAre("after std exception", "after other exception"));
}

TEST_F(TaskManageTest, TaskMayAddToItsOwnQueueWhileItRuns) {
  queue_.AddTaskInPack(boost::make_shared<FunctionTask>([this] {
    queue_.AddTaskInFront(Task("added by a task"));
    queue_.RemoveTask(&queue_);
  }));
  FlushThread(kThread);
  FlushThread(kThread);
  EXPECT_THAT(journal_.ran, ElementsAre("added by a task"));
}

TEST_F(TaskManageTest, VetoedTaskIsReleasedWithoutRunningAndTheNextOneRuns) {
  int closing_pane = 0;
  VetoingTaskManage vetoing(kThread, &closing_pane);
  HoldThread();
  vetoing.AddTaskInPack(Task("vetoed", &closing_pane));
  vetoing.AddTaskInPack(Task("allowed"));
  ReleaseThreadAndFlush();
  EXPECT_THAT(journal_.ran, ElementsAre("allowed"));
  EXPECT_THAT(journal_.destroyed, ElementsAre("vetoed", "allowed"));
}

TEST_F(TaskManageTest, DestructorReleasesTheQueuedTasks) {
  {
    CTaskManage idle(TorviProcessThread::CORE);  // no thread registered under CORE
    idle.AddTaskInPack(boost::make_shared<RecordingTask>(&journal_, "left", nullptr, nullptr));
    idle.AddTaskInFront(boost::make_shared<RecordingTask>(&journal_, "behind", nullptr, nullptr));
    EXPECT_THAT(journal_.destroyed, IsEmpty());
  }
  EXPECT_THAT(journal_.destroyed, ElementsAre("behind", "left"));
  EXPECT_THAT(journal_.ran, IsEmpty());
}

TEST(TaskManageWithoutLoopTest, TaskAddedBeforeTheThreadRunsIsTakenByTheNextAddsRun) {
  Journal journal;
  TorviProcessThread request(TorviProcessThread::REQUEST);
  CTaskManage queue(TorviProcessThread::REQUEST);
  // Its post fails: queued without a run.
  queue.AddTaskInPack(boost::make_shared<RecordingTask>(&journal, "early", nullptr, nullptr));

  ASSERT_TRUE(request.Start());
  FlushThread(TorviProcessThread::REQUEST);
  EXPECT_THAT(journal.ran, IsEmpty());
  queue.AddTaskInPack(boost::make_shared<RecordingTask>(&journal, "late", nullptr, nullptr));
  // Its add posts a run for the early task's lost one as well as its own.
  FlushThread(TorviProcessThread::REQUEST);
  EXPECT_THAT(journal.ran, ElementsAre("early", "late"));

  queue.AddTaskInPack(boost::make_shared<RecordingTask>(&journal, "last", nullptr, nullptr));
  FlushThread(TorviProcessThread::REQUEST);
  EXPECT_THAT(journal.ran, ElementsAre("early", "late", "last"));
  request.Stop();
  EXPECT_THAT(journal.destroyed, ElementsAre("early", "late", "last"));
}

}  // namespace
