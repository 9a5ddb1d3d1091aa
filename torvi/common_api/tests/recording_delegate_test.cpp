// The tests' recording context delegate while it is torn down: a task still running on one
// of its threads keeps reaching the whole delegate, its recording manager included, until
// the threads have stopped.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>

#include <boost/make_shared.hpp>

#include "base/waitable_event.h"
#include "testsupport/recording_broadcasts_for_testing.h"

namespace {

constexpr int kCalls = 2000000;

TEST(RecordingDelegateTest, ATaskStillRunningAtTheTeardownReachesTheRecordingManagerToItsEnd) {
  auto delegate = std::make_unique<testsupport::RecordingDelegateForTesting>();
  IBroadcastManage* const manager = &delegate->broadcasts;
  base::WaitableEvent running(base::WaitableEvent::ResetPolicy::MANUAL,
                              base::WaitableEvent::InitialState::NOT_SIGNALED);
  std::atomic<int> calls{0};
  std::atomic<int> wrong{0};
  delegate->InvokeTaskOnRequestThread(boost::make_shared<testsupport::FunctionTask>([&] {
    running.Signal();
    // Far longer than the teardown below takes to start; a task that sees the delegate
    // half gone stops there.
    for (int i = 0; i < kCalls && wrong.load() == 0; ++i) {
      if (ContextAPIDelegate::s_ptr->GetBroadcastManageInstance() != manager) ++wrong;
      ++calls;
    }
  }));
  running.Wait();
  delegate.reset();
  EXPECT_EQ(kCalls, calls.load()) << "the teardown runs the task to its end";
  EXPECT_EQ(0, wrong.load());
  EXPECT_EQ(nullptr, ContextAPIDelegate::s_ptr);
}

}  // namespace
