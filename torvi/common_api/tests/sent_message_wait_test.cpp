// The UI thread's wait for a worker serves a message the worker sent before the wait began,
// even once a look at the queue has marked it seen: a wait that runs inside the handling of
// another sent message starts after such a look.
#include "threads/sent_message_wait.h"

#include <gtest/gtest.h>

#include <thread>

#include "testsupport/main_window_for_testing.h"
#include "win32/message_queue.h"
#include "win32/sync.h"
#include "win32/thread.h"

namespace {

constexpr UINT kWorkerMessage = WM_APP + 42;

TEST(SentMessageWaitTest, AMessageSentBeforeTheWaitAndAlreadySeenIsServed) {
  testsupport::MainWindowForTesting target;
  ASSERT_NE(target.GetSafeHwnd(), nullptr);
  HANDLE done = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  ASSERT_NE(done, nullptr);
  // The event is set only once the message was answered.
  std::thread worker([&] {
    ::SendMessageW(target.GetSafeHwnd(), kWorkerMessage, 0, 0);
    SetEvent(done);
  });
  // The look marks the queue's news seen.
  while (!(HIWORD(GetQueueStatus(QS_SENDMESSAGE)) & QS_SENDMESSAGE)) Sleep(1);
  common_api::WaitServingSentMessages(done);
  worker.join();
  CloseHandle(done);
  EXPECT_EQ(target.CountOf(kWorkerMessage), 1);
}

}  // namespace
