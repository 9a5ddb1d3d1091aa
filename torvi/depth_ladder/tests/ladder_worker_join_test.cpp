// A worker's join serves what its pass sent to the joining thread, even a message that came
// before the join began and was already seen by a look at the queue: a pane closes inside
// the handling of another sent message, after the queue was looked at.
#include <gtest/gtest.h>

#include <atomic>

#include "depth_ladder/ladder_worker.h"
#include "testsupport/main_window_for_testing.h"
#include "win32/message_queue.h"
#include "win32/thread.h"

namespace {

constexpr UINT kPassMessage = WM_APP + 41;

bool ASentMessageIsQueued() { return (HIWORD(GetQueueStatus(QS_SENDMESSAGE)) & QS_SENDMESSAGE) != 0; }

TEST(LadderWorkerJoinTest, AJoinServesAMessageThePassSentBeforeTheQueueWasLookedAt) {
  testsupport::MainWindowForTesting target;
  ASSERT_NE(target.GetSafeHwnd(), nullptr);
  std::atomic<bool> sent{false};
  std::atomic<bool> answered{false};
  LadderWorker worker("refresh", [&] {
    if (sent.exchange(true)) return;
    ::SendMessageW(target.GetSafeHwnd(), kPassMessage, 0, 0);
    answered = true;
  });
  worker.Start();
  // Each look marks the queue's news seen, as the peek around a close does.
  while (!ASentMessageIsQueued()) Sleep(1);
  worker.Signal();
  worker.Join();
  EXPECT_FALSE(worker.IsRunning());
  EXPECT_EQ(target.CountOf(kPassMessage), 1);
  EXPECT_TRUE(answered.load()) << "the pass got its answer";
}

}  // namespace
