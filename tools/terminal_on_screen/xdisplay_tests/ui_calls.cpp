/*
 * Hands work from one thread to the thread owning a window and blocks the caller until it has run.
 * Run queues a Call and posts a message; WindowProc finds the object through Instance, and
 * RunWaiting empties the queue. The lock guards both the queue and the done flags.
 */
#include "ui_calls.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "win32/message.h"
#include "win32/message_queue.h"
#include "win32/window_class.h"

namespace torvi_xdisplay_test {
namespace {

constexpr char16_t kClass[] = u"PersonUiCalls";
constexpr UINT kRunCalls = WM_APP + 1;

}  // namespace

UiCalls::UiCalls() {
  static const ATOM atom = [] {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof(wc);
    wc.lpfnWndProc = &UiCalls::WindowProc;
    wc.lpszClassName = kClass;
    return ::RegisterClassExW(&wc);
  }();
  EXPECT_NE(0, atom);
  // WindowProc reaches the object only through this pointer, so one UiCalls may live at a time.
  Instance() = this;
  window_ = ::CreateWindowExW(0, kClass, u"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
  EXPECT_NE(nullptr, window_);
}

UiCalls::~UiCalls() {
  ::DestroyWindow(window_);
  Instance() = nullptr;
}

void UiCalls::Run(std::function<void()> work) {
  auto call = std::make_shared<Call>();
  call->work = std::move(work);
  {
    std::lock_guard<std::mutex> hold(lock_);
    calls_.push_back(call);
  }
  ::PostMessageW(window_, kRunCalls, 0, 0);
  std::unique_lock<std::mutex> hold(lock_);
  // The predicate reads done under the lock, so work finished before the wait began is not missed.
  if (!done_.wait_for(hold, std::chrono::minutes(2), [&] { return call->done; })) {
    std::fprintf(stderr, "FATAL: the UI thread ran nothing for two minutes: it hangs\n");
    // Returning instead would leave queued work with references to locals of a caller that has
    // gone on, such as the value in Read.
    std::abort();
  }
}

UiCalls*& UiCalls::Instance() {
  static UiCalls* instance = nullptr;
  return instance;
}

LRESULT CALLBACK UiCalls::WindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == kRunCalls) {
    if (UiCalls* self = Instance()) self->RunWaiting();
    return 0;
  }
  return ::DefWindowProcW(window, message, wparam, lparam);
}

void UiCalls::RunWaiting() {
  for (;;) {
    std::shared_ptr<Call> call;
    {
      std::lock_guard<std::mutex> hold(lock_);
      // One message can drain several calls, so a later one may find nothing.
      if (calls_.empty()) return;
      call = calls_.front();
      calls_.pop_front();
    }
    // The lock is free here, so work that opens a modal loop can have further calls run inside it.
    call->work();
    {
      std::lock_guard<std::mutex> hold(lock_);
      call->done = true;
    }
    done_.notify_all();
  }
}

}  // namespace torvi_xdisplay_test
