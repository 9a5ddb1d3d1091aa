// Work a person's thread hands to the UI thread, run there by a message posted to a
// message-only window, which every loop of the thread (the modal ones too) dispatches.
// Between calls nothing wakes the UI thread, as nothing does while a person only looks.
// Made and destroyed on the UI thread; Run and Read from the person's.

#ifndef TOOLS_TERMINAL_ON_SCREEN_XDISPLAY_TESTS_UI_CALLS_H_
#define TOOLS_TERMINAL_ON_SCREEN_XDISPLAY_TESTS_UI_CALLS_H_

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>

#include "win32/window.h"

namespace torvi_xdisplay_test {

class UiCalls {
 public:
  UiCalls();
  ~UiCalls();
  UiCalls(const UiCalls&) = delete;
  UiCalls& operator=(const UiCalls&) = delete;

  // Runs `work` on the UI thread and waits for it. A UI thread that never comes to it hangs:
  // the process fails loudly rather than wait for ever.
  void Run(std::function<void()> work);
  template <typename T>
  T Read(const std::function<T()>& read) {
    T value{};
    Run([&] { value = read(); });
    return value;
  }

 private:
  struct Call {
    std::function<void()> work;
    bool done = false;
  };
  static UiCalls*& Instance();
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
  void RunWaiting();

  HWND window_ = nullptr;
  std::mutex lock_;
  std::condition_variable done_;
  std::deque<std::shared_ptr<Call>> calls_;
};

}  // namespace torvi_xdisplay_test

#endif  // TOOLS_TERMINAL_ON_SCREEN_XDISPLAY_TESTS_UI_CALLS_H_
