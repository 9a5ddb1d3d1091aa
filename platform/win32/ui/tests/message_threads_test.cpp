// SendMessage between threads: blocking, ReplyMessage, nested loops, and two threads
// sending to each other.
#include <gmock/gmock.h>

#include <atomic>
#include <thread>

#include "win32/sync.h"
#include "win32/thread.h"
#include "window_test_support.h"

namespace win32_test {
namespace {

constexpr UINT kRun = WM_USER + 1;
constexpr UINT kModal = WM_USER + 2;

class MessageThreadsTest : public WindowTest {};

TEST_F(MessageThreadsTest, SendFromWorkerBlocksUntilTheOwnerHandlesIt) {
  std::atomic<bool> handled{false};
  Handler handler = [&](HWND, UINT message, WPARAM wparam, LPARAM) -> std::optional<LRESULT> {
    if (message != kRun) return std::nullopt;
    EXPECT_TRUE(InSendMessage());
    handled = true;
    return static_cast<LRESULT>(wparam * 2);
  };
  HWND window = MakeTopLevel(&handler);
  std::atomic<bool> returned{false};
  LRESULT result = 0;
  std::thread worker([&] {
    result = SendMessageW(window, kRun, 21, 0);
    EXPECT_TRUE(handled);
    returned = true;
  });
  WaitForSentMessage();
  EXPECT_FALSE(returned);
  EXPECT_FALSE(handled);
  win32::PumpUntilIdleForTesting();
  worker.join();
  EXPECT_EQ(result, 42);
  EXPECT_FALSE(InSendMessage());
}

TEST_F(MessageThreadsTest, ReplyMessageReleasesTheSenderBeforeTheHandlerEnds) {
  HANDLE sender_back = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  DWORD waited = WAIT_FAILED;
  Handler handler = [&](HWND, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (message != kRun) return std::nullopt;
    EXPECT_TRUE(ReplyMessage(7));
    EXPECT_FALSE(ReplyMessage(8));
    // The sender runs on while this handler still works.
    waited = WaitForSingleObject(sender_back, 10000);
    return 99;
  };
  HWND window = MakeTopLevel(&handler);
  LRESULT result = 0;
  std::thread worker([&] {
    result = SendMessageW(window, kRun, 0, 0);
    SetEvent(sender_back);
  });
  WaitForSentMessage();
  win32::PumpUntilIdleForTesting();
  worker.join();
  EXPECT_EQ(waited, WAIT_OBJECT_0);
  EXPECT_EQ(result, 7);
  EXPECT_FALSE(ReplyMessage(1));
  CloseHandle(sender_back);
}

TEST_F(MessageThreadsTest, NestedModalLoopServesSentMessages) {
  bool in_modal = false;
  bool seen_in_modal = false;
  bool done = false;
  HANDLE worker_ready = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  Handler handler = [&](HWND window, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (message == kModal) {
      in_modal = true;
      SetEvent(worker_ready);
      MSG msg;
      // A modal loop of its own, as a dialog runs one.
      while (!done && GetMessageW(&msg, nullptr, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
      }
      in_modal = false;
      return 0;
    }
    if (message == kRun) {
      seen_in_modal = in_modal;
      ReplyMessage(11);
      done = true;
      // A sent message does not end GetMessage; the modal loop looks at `done` when a
      // message is posted.
      PostMessageW(window, WM_NULL, 0, 0);
      return 0;
    }
    return std::nullopt;
  };
  HWND window = MakeTopLevel(&handler);
  LRESULT result = 0;
  std::thread worker([&] {
    WaitForSingleObject(worker_ready, INFINITE);
    result = SendMessageW(window, kRun, 0, 0);
  });
  PostMessageW(window, kModal, 0, 0);
  win32::PumpUntilIdleForTesting();
  worker.join();
  EXPECT_TRUE(seen_in_modal);
  EXPECT_EQ(result, 11);
  CloseHandle(worker_ready);
}

// A thread with one window that answers kRun by sending kRun + 1 to a peer window.
struct Peer {
  HWND window = nullptr;
  HWND other = nullptr;
  Handler handler;
};

TEST_F(MessageThreadsTest, TwoThreadsSendingToEachOtherDoNotDeadlock) {
  Peer a;
  Peer b;
  a.handler = [&](HWND, UINT message, WPARAM wparam, LPARAM) -> std::optional<LRESULT> {
    if (message == kRun + 1) return static_cast<LRESULT>(wparam + 1);
    return std::nullopt;
  };
  b.handler = [&](HWND, UINT message, WPARAM wparam, LPARAM) -> std::optional<LRESULT> {
    // Handled on B while A waits for it: B sends back to A, which serves it meanwhile.
    if (message == kRun) return SendMessageW(a.window, kRun + 1, wparam * 10, 0) + 1000;
    if (message == kRun + 1) return static_cast<LRESULT>(wparam + 2);
    return std::nullopt;
  };
  HANDLE both_ready = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  HANDLE b_ready = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  std::atomic<bool> stop{false};
  std::atomic<LRESULT> a_got{0};
  std::atomic<LRESULT> b_got{0};
  std::thread thread_b([&] {
    b.window = MakeTopLevel(&b.handler, {0, 0, 10, 10}, WS_POPUP);
    SetEvent(b_ready);
    WaitForSingleObject(both_ready, INFINITE);
    // At the same time as A's send: each side waits on the other.
    b_got = SendMessageW(a.window, kRun + 1, 5, 0);
    MSG msg;
    while (!stop) {
      if (MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT) == WAIT_OBJECT_0) {
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
      }
    }
    DestroyWindow(b.window);
  });
  std::thread thread_a([&] {
    a.window = MakeTopLevel(&a.handler, {0, 0, 10, 10}, WS_POPUP);
    WaitForSingleObject(b_ready, INFINITE);
    SetEvent(both_ready);
    a_got = SendMessageW(b.window, kRun, 3, 0);
    // B's own send to A is served inside A's SendMessage, or here.
    MSG msg;
    while (b_got == 0) {
      if (MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT) == WAIT_OBJECT_0) {
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
      }
    }
    stop = true;
    DestroyWindow(a.window);
  });
  thread_a.join();
  thread_b.join();
  EXPECT_EQ(a_got, 1031);
  EXPECT_EQ(b_got, 6);
  CloseHandle(both_ready);
  CloseHandle(b_ready);
}

TEST_F(MessageThreadsTest, EndingThreadReleasesItsSenders) {
  HWND window = nullptr;
  HANDLE made = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  std::thread owner([&] {
    window = MakeTopLevel(nullptr, {0, 0, 10, 10}, WS_POPUP);
    SetEvent(made);
    // Waits for the message but ends without handling it.
    MsgWaitForMultipleObjects(0, nullptr, FALSE, INFINITE, QS_SENDMESSAGE);
  });
  WaitForSingleObject(made, INFINITE);
  EXPECT_EQ(SendMessageW(window, kRun, 0, 0), 0);
  owner.join();
  EXPECT_FALSE(IsWindow(window));
  CloseHandle(made);
}

TEST_F(MessageThreadsTest, SendMessageTimeoutGivesUpOnABusyThread) {
  int handled = 0;
  Handler count = [&](HWND, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (message == kRun) ++handled;
    return std::nullopt;
  };
  HWND window = MakeTopLevel(&count);
  DWORD_PTR result = 5;
  LRESULT answered = 1;
  DWORD error = 0;
  // This thread does not pump while the worker waits, so the worker gives up.
  std::thread worker([&] {
    answered = SendMessageTimeoutW(window, kRun, 0, 0, SMTO_NORMAL, 1, &result);
    error = GetLastError();
  });
  worker.join();
  EXPECT_EQ(answered, 0);
  EXPECT_EQ(error, static_cast<DWORD>(ERROR_TIMEOUT));
  EXPECT_EQ(result, 5u);
  // The abandoned message is not handled later.
  win32::PumpUntilIdleForTesting();
  EXPECT_EQ(handled, 0);
}

}  // namespace
}  // namespace win32_test
