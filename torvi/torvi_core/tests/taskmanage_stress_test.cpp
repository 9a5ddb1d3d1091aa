// Many threads adding to one queue while its thread drains it, stops and starts again.
#include "torvi_core/taskmanage.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <boost/make_shared.hpp>

#include "test_support.h"

namespace {

using ::testing::Each;
using ::testing::Eq;
using torvi_core_test::FlushThread;

constexpr TorviProcessThread::ID kThread = TorviProcessThread::REQUEST;

// How often each task ran, and a wait for a number of runs in all.
class Tally {
 public:
  explicit Tally(int tasks) : runs_(tasks, 0) {}

  void Ran(int index) {
    std::lock_guard<std::mutex> hold(mutex_);
    ++runs_[index];
    ++total_;
    changed_.notify_all();
  }

  // The wait only bounds a failure (a task that never runs); a passing run never waits
  // that long.
  bool WaitForRuns(int total) {
    std::unique_lock<std::mutex> hold(mutex_);
    return changed_.wait_for(hold, std::chrono::seconds(60), [&] { return total_ >= total; });
  }

  std::vector<int> runs() {
    std::lock_guard<std::mutex> hold(mutex_);
    return runs_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<int> runs_;
  int total_ = 0;
};

class CountingTask : public CTask {
 public:
  CountingTask(Tally* tally, int index, std::function<void()> then = nullptr)
      : tally_(tally), index_(index), then_(std::move(then)) {}
  void Run() override {
    tally_->Ran(index_);
    if (then_) then_();
  }

 private:
  Tally* tally_;
  int index_;
  std::function<void()> then_;
};

// A thread whose clean-up, after its loop has taken its last task but before the loop is
// gone, runs a hook: a post made there is taken by the loop and dropped unrun.
class ThreadWithCleanUpHook : public TorviProcessThread {
 public:
  ThreadWithCleanUpHook(ID id, std::function<void()> hook) : TorviProcessThread(id), hook_(std::move(hook)) {}
  ~ThreadWithCleanUpHook() override { Stop(); }

 private:
  void CleanUp() override { hook_(); }
  std::function<void()> hook_;
};

TEST(TaskManageStressTest, TasksAddedFromManyThreadsWhileTheQueueDrainsEachRunOnce) {
  constexpr int kPosters = 4;
  constexpr int kPerPoster = 40;
  // Every fourth task, run on the queue's thread, adds one more, as a loader's answer
  // queues the next request.
  constexpr int kFollowUps = kPosters * kPerPoster / 4;
  constexpr int kTasks = kPosters * kPerPoster + kFollowUps;
  TorviProcessThread thread(kThread);
  ASSERT_TRUE(thread.Start());
  CTaskManage queue(kThread);
  for (int round = 0; round < 200; ++round) {
    Tally tally(kTasks);
    std::atomic<int> next_follow_up{kPosters * kPerPoster};
    std::vector<std::thread> posters;
    for (int p = 0; p < kPosters; ++p) {
      posters.emplace_back([&, p] {
        for (int i = 0; i < kPerPoster; ++i) {
          const int index = p * kPerPoster + i;
          std::function<void()> then;
          if (index % 4 == 0) {
            then = [&] { queue.AddTaskInPack(boost::make_shared<CountingTask>(&tally, next_follow_up++)); };
          }
          auto task = boost::make_shared<CountingTask>(&tally, index, then);
          if (i % 3 == 0)
            queue.AddTaskInFront(task);
          else
            queue.AddTaskInPack(task);
        }
      });
    }
    for (std::thread& poster : posters) poster.join();
    ASSERT_TRUE(tally.WaitForRuns(kTasks)) << "round " << round;
    FlushThread(kThread);
    ASSERT_THAT(tally.runs(), Each(Eq(1))) << "round " << round;
  }
}

TEST(TaskManageStressTest, TasksAddedWhileTheThreadStopsAndStartsAgainEachRunOnce) {
  constexpr int kPosters = 3;
  constexpr int kRestarts = 50;
  constexpr int kMostTasks = 200000;
  Tally tally(kMostTasks + 1);
  TorviProcessThread thread(kThread);
  ASSERT_TRUE(thread.Start());
  CTaskManage queue(kThread);
  std::atomic<bool> restarting{true};
  std::atomic<int> added{0};
  std::vector<std::thread> posters;
  for (int p = 0; p < kPosters; ++p) {
    posters.emplace_back([&] {
      while (restarting.load()) {
        const int index = added++;
        if (index >= kMostTasks) {
          --added;
          break;
        }
        queue.AddTaskInPack(boost::make_shared<CountingTask>(&tally, index));
        // Spreads the adds over the restarts rather than queueing them all before the first.
        std::this_thread::sleep_for(std::chrono::microseconds(20));
      }
    });
  }
  // The owner stops and starts the thread while the adds go on, so that posts fail and
  // posted runs are dropped with a stopping loop.
  for (int restart = 0; restart < kRestarts; ++restart) {
    thread.Stop();
    ASSERT_TRUE(thread.Start());
  }
  restarting = false;
  for (std::thread& poster : posters) poster.join();
  // One more add once the thread runs for good: its run must reach every task left behind.
  const int tasks = added.load() + 1;
  queue.AddTaskInPack(boost::make_shared<CountingTask>(&tally, kMostTasks));
  ASSERT_TRUE(tally.WaitForRuns(tasks));
  FlushThread(kThread);
  std::vector<int> runs = tally.runs();
  EXPECT_THAT(std::vector<int>(runs.begin(), runs.begin() + tasks - 1), Each(Eq(1)));
  EXPECT_EQ(runs[kMostTasks], 1);
}

TEST(TaskManageStressTest, TaskAddedAsTheThreadStopsRunsOnceItRunsAgain) {
  Tally tally(2);
  CTaskManage queue(kThread);
  bool hook_armed = true;
  ThreadWithCleanUpHook thread(kThread, [&] {
    if (std::exchange(hook_armed, false)) queue.AddTaskInPack(boost::make_shared<CountingTask>(&tally, 0));
  });
  ASSERT_TRUE(thread.Start());
  // The loop takes the run posted from the clean-up and drops it as it goes.
  thread.Stop();
  EXPECT_THAT(tally.runs(), Each(Eq(0)));

  ASSERT_TRUE(thread.Start());
  queue.AddTaskInPack(boost::make_shared<CountingTask>(&tally, 1));
  ASSERT_TRUE(tally.WaitForRuns(2));
  FlushThread(kThread);
  EXPECT_THAT(tally.runs(), Each(Eq(1)));
  thread.Stop();
}

}  // namespace
