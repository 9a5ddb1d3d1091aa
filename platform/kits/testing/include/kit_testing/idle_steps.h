// A test's steps run one at a time, each once the thread's queue has nothing more waiting:
// between two steps the window system has handled what the one before injected or posted,
// as it does between two actions of a person. The steps run inside whatever loop the thread
// runs then (a modal dialog's loop included), from a thread timer, which fires only when
// the queue is empty, and not while a modal dialog of the framework waits to show. A step
// that opens a modal loop of its own finishes before the next one starts.
//
//   kit_testing::IdleSteps steps;
//   steps.Then([&] { win32::KeyPressForTesting(VK_RETURN); });
//   steps.Then([&] { EXPECT_TRUE(::IsWindowVisible(list)); ClickExit(); });
//
// On the UI thread; the object must outlive its steps.

#ifndef PLATFORM_KITS_TESTING_INCLUDE_KIT_TESTING_IDLE_STEPS_H_
#define PLATFORM_KITS_TESTING_INCLUDE_KIT_TESTING_IDLE_STEPS_H_

#include <chrono>
#include <deque>
#include <functional>

#include "win32/types.h"

namespace kit_testing {

class IdleSteps {
 public:
  using Step = std::function<void()>;

  IdleSteps() = default;
  IdleSteps(const IdleSteps&) = delete;
  IdleSteps& operator=(const IdleSteps&) = delete;
  ~IdleSteps();

  // Appends a step; the first waits until the queue is empty.
  IdleSteps& Then(Step step);
  // Appends a step that waits, idle after idle, until `ready` holds (what other threads send
  // the UI thread is served meanwhile); after `limit` the test fails and the step runs all
  // the same, so that it can still close what it drives.
  IdleSteps& ThenWhen(std::function<bool()> ready, Step step,
                      std::chrono::milliseconds limit = std::chrono::seconds(10));
  // Every step has run.
  bool done() const { return steps_.empty() && !running_; }

 private:
  static void CALLBACK OnTimer(HWND window, UINT message, UINT_PTR id, DWORD time);
  void Arm();
  void RunNext();

  struct Entry {
    Step step;
    std::function<bool()> ready;
    std::chrono::milliseconds limit{0};
    // Set when the entry first waits.
    std::chrono::steady_clock::time_point deadline{};
  };

  std::deque<Entry> steps_;
  UINT_PTR timer_ = 0;
  bool running_ = false;
};

}  // namespace kit_testing

#endif  // PLATFORM_KITS_TESTING_INCLUDE_KIT_TESTING_IDLE_STEPS_H_
