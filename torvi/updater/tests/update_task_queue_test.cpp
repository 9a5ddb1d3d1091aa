// The worker queue: tasks run in the order posted, and the queue's end lets those posted
// before it run and waits for the worker's exit to be over, per-thread state freed at
// the thread's end included, so that a program that ended its engine has no thread left
// when its static objects go.
#include <gmock/gmock.h>
#include <pthread.h>

#include <atomic>
#include <future>
#include <memory>
#include <thread>
#include <vector>

#include "updater/update_task_queue.h"

namespace updater_test {
namespace {

using testing::ElementsAre;

// What a library that keeps state per thread does at the thread's exit (a thread-specific
// key's destructor), held there until the test lets it go.
struct ExitHold {
  std::promise<void> reached;
  std::promise<void> release;
  std::atomic<bool> done{false};
};

void KeepStateUntilExit(void* hold, void*) {
  static const pthread_key_t key = [] {
    pthread_key_t made;
    pthread_key_create(&made, [](void* value) {
      auto* held = static_cast<ExitHold*>(value);
      auto release = held->release.get_future();
      held->reached.set_value();
      release.wait();
      held->done = true;
    });
    return made;
  }();
  pthread_setspecific(key, hold);
}

void Record(void* order, void* value) {
  static_cast<std::vector<int>*>(order)->push_back(static_cast<int>(reinterpret_cast<std::intptr_t>(value)));
}

TEST(UpdateTaskQueueTest, ItsEndRunsWhatWasPostedAndWaitsUntilTheWorkersExitIsOver) {
  auto queue = std::make_unique<updater::UpdateTaskQueue>();
  std::vector<int> order;
  ExitHold hold;
  queue->Post(&KeepStateUntilExit, &hold, nullptr);
  for (std::intptr_t n = 1; n <= 3; ++n) queue->Post(&Record, &order, reinterpret_cast<void*>(n));
  bool exit_was_over = false;
  std::thread ender([&] {
    queue.reset();
    exit_was_over = hold.done;
  });
  hold.reached.get_future().wait();
  hold.release.set_value();
  ender.join();
  EXPECT_THAT(order, ElementsAre(1, 2, 3));
  EXPECT_TRUE(exit_was_over) << "the queue's end returned while its worker was still ending";
}

}  // namespace
}  // namespace updater_test
