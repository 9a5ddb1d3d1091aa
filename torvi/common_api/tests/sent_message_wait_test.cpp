// The UI thread's wait for a worker serves a message the worker sent before the wait began,
// even once a look at the queue has marked it seen: a wait that runs inside the handling of
// another sent message starts after such a look.
#include "threads/sent_message_wait.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "mfc/wnd.h"
#include "win32/message_queue.h"
#include "win32/sync.h"
#include "win32/thread.h"

namespace {

constexpr UINT kWorkerMessage = WM_APP + 42;

// Counts the worker's messages; made and destroyed on the test's thread.
class WorkerTarget : public CWnd {
 public:
  WorkerTarget() { CreateEx(0, nullptr, u"worker target", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0); }
  ~WorkerTarget() override { DestroyWindow(); }

  std::atomic<int> received{0};

 protected:
  LRESULT WindowProc(UINT message, WPARAM wparam, LPARAM lparam) override {
    if (message == kWorkerMessage) {
      ++received;
      return 1;
    }
    return CWnd::WindowProc(message, wparam, lparam);
  }
};

TEST(SentMessageWaitTest, AMessageSentBeforeTheWaitAndAlreadySeenIsServed) {
  WorkerTarget target;
  ASSERT_NE(target.GetSafeHwnd(), nullptr);
  HANDLE done = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  ASSERT_NE(done, nullptr);
  LRESULT answer = 0;
  std::thread worker([&] {
    answer = ::SendMessageW(target.GetSafeHwnd(), kWorkerMessage, 0, 0);
    SetEvent(done);
  });
  // The look marks the queue's news seen.
  while (!(HIWORD(GetQueueStatus(QS_SENDMESSAGE)) & QS_SENDMESSAGE)) Sleep(1);
  common_api::WaitServingSentMessages(done);
  worker.join();
  CloseHandle(done);
  EXPECT_EQ(target.received.load(), 1);
  EXPECT_EQ(answer, 1) << "the worker got its answer";
}

}  // namespace
