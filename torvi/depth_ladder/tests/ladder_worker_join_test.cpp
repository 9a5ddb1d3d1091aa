// A worker's join serves what its pass sent to the joining thread, even a message that came
// before the join began and was already seen by a look at the queue: a pane closes inside
// the handling of another sent message, after the queue was looked at.
#include <gtest/gtest.h>

#include <atomic>

#include "depth_ladder/ladder_worker.h"
#include "mfc/wnd.h"
#include "win32/message_queue.h"
#include "win32/thread.h"

namespace {

constexpr UINT kPassMessage = WM_APP + 41;

// Counts the pass's messages; made and destroyed on the test's thread.
class PassTarget : public CWnd {
 public:
  PassTarget() { CreateEx(0, nullptr, u"pass target", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0); }
  ~PassTarget() override { DestroyWindow(); }

  std::atomic<int> received{0};

 protected:
  LRESULT WindowProc(UINT message, WPARAM wparam, LPARAM lparam) override {
    if (message == kPassMessage) {
      ++received;
      return 1;
    }
    return CWnd::WindowProc(message, wparam, lparam);
  }
};

bool ASentMessageIsQueued() { return (HIWORD(GetQueueStatus(QS_SENDMESSAGE)) & QS_SENDMESSAGE) != 0; }

TEST(LadderWorkerJoinTest, AJoinServesAMessageThePassSentBeforeTheQueueWasLookedAt) {
  PassTarget target;
  ASSERT_NE(target.GetSafeHwnd(), nullptr);
  std::atomic<bool> sent{false};
  std::atomic<LRESULT> answer{0};
  LadderWorker worker("refresh", [&] {
    if (!sent.exchange(true)) answer = ::SendMessageW(target.GetSafeHwnd(), kPassMessage, 0, 0);
  });
  worker.Start();
  // Each look marks the queue's news seen, as the peek around a close does.
  while (!ASentMessageIsQueued()) Sleep(1);
  worker.Signal();
  worker.Join();
  EXPECT_FALSE(worker.IsRunning());
  EXPECT_EQ(target.received.load(), 1);
  EXPECT_EQ(answer.load(), 1) << "the pass got its answer";
}

}  // namespace
