// A task that holds its queue's thread from the moment it runs until released, so that
// work queued meanwhile waits behind it.

#ifndef TORVI_COMMON_API_TESTS_THREAD_HOLD_FOR_TESTING_H_
#define TORVI_COMMON_API_TESTS_THREAD_HOLD_FOR_TESTING_H_

#include <chrono>
#include <condition_variable>
#include <mutex>

#include "torviapi/ctask.h"

class ThreadHoldForTesting : public CTask {
 public:
  void Run() override {
    std::unique_lock<std::mutex> hold(lock_);
    running_ = true;
    changed_.notify_all();
    changed_.wait(hold, [this] { return released_; });
  }
  bool WaitUntilRunning() {
    std::unique_lock<std::mutex> hold(lock_);
    return changed_.wait_for(hold, std::chrono::seconds(10), [this] { return running_; });
  }
  void Release() {
    std::lock_guard<std::mutex> hold(lock_);
    released_ = true;
    changed_.notify_all();
  }

 private:
  std::mutex lock_;
  std::condition_variable changed_;
  bool running_ = false;
  bool released_ = false;
};

#endif  // TORVI_COMMON_API_TESTS_THREAD_HOLD_FOR_TESTING_H_
