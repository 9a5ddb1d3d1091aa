/*
 * Checks the mutual exclusion of Lock, the reset policies of WaitableEvent and the waiting of
 * ConditionVariable, with a second Thread where another party is needed. Work reaches that thread
 * as closures which capture the test's locals by reference, so Stop is called before the locals go
 * away. Results are read after Stop, after a wait or under the lock.
 */
#include <gtest/gtest.h>

#include <atomic>

#include "base/bind.h"
#include "base/condition_variable.h"
#include "base/lock.h"
#include "base/thread.h"
#include "base/waitable_event.h"
#include "closure_for_testing.h"

namespace base {
namespace {

using testing_support::ClosureFrom;

TEST(LockTest, TryFailsWhileHeldElsewhere) {
  Lock lock;
  ASSERT_TRUE(lock.Try());
  lock.AssertAcquired();
  Thread other("other");
  ASSERT_TRUE(other.Start());
  std::atomic<bool> taken{true};
  // This Try runs while the test thread still holds the lock, because Release comes only after
  // Stop. The flag starts as true, so the expectation also fails if the task never ran.
  other.task_runner()->PostTask(FROM_HERE, ClosureFrom([&] { taken = lock.Try(); }));
  other.Stop();
  EXPECT_FALSE(taken.load());
  lock.Release();
  {
    AutoLock hold(lock);
    {
      AutoUnlock drop(lock);
      ASSERT_TRUE(lock.Try());
      // AutoUnlock takes the lock back when its scope ends, so what Try took has to be released
      // first.
      lock.Release();
    }
    lock.AssertAcquired();
  }
}

TEST(WaitableEventTest, ManualStaysSignaledAutoReleasesOneWait) {
  WaitableEvent manual(WaitableEvent::ResetPolicy::MANUAL, WaitableEvent::InitialState::SIGNALED);
  EXPECT_TRUE(manual.IsSignaled());
  EXPECT_TRUE(manual.TimedWait(TimeDelta()));
  manual.Wait();
  EXPECT_TRUE(manual.IsSignaled());
  manual.Reset();
  EXPECT_FALSE(manual.TimedWait(TimeDelta()));

  WaitableEvent automatic(WaitableEvent::ResetPolicy::AUTOMATIC, WaitableEvent::InitialState::NOT_SIGNALED);
  EXPECT_FALSE(automatic.IsSignaled());
  automatic.Signal();
  automatic.Signal();  // signals do not accumulate
  // One wait uses up the signal, however many Signal calls came before it.
  EXPECT_TRUE(automatic.TimedWait(TimeDelta::FromMilliseconds(1)));
  EXPECT_FALSE(automatic.IsSignaled());
  automatic.Signal();
  EXPECT_TRUE(automatic.IsSignaled());
  EXPECT_FALSE(automatic.IsSignaled()) << "IsSignaled consumes an automatic signal";
}

TEST(WaitableEventTest, SignalFromAnotherThreadWakesTheWaiter) {
  WaitableEvent event(WaitableEvent::ResetPolicy::AUTOMATIC, WaitableEvent::InitialState::NOT_SIGNALED);
  Thread other("other");
  ASSERT_TRUE(other.Start());
  other.task_runner()->PostTask(FROM_HERE, ClosureFrom([&] { event.Signal(); }));
  EXPECT_TRUE(event.TimedWait(TimeDelta::Max()));
  other.Stop();
}

TEST(ConditionVariableTest, WaiterSeesTheConditionSetUnderTheLock) {
  Lock lock;
  ConditionVariable changed(&lock);
  int stage = 0;
  Thread other("other");
  ASSERT_TRUE(other.Start());
  other.task_runner()->PostTask(FROM_HERE, ClosureFrom([&] {
                                  // Either thread may get the lock first. If stage is already 1
                                  // the loop is skipped; otherwise Wait gives up the lock so that
                                  // the test can set it.
                                  AutoLock hold(lock);
                                  while (stage != 1) changed.Wait();
                                  stage = 2;
                                  changed.Broadcast();
                                }));
  {
    AutoLock hold(lock);
    stage = 1;
    changed.Signal();
    while (stage != 2) changed.Wait();
    lock.AssertAcquired();
  }
  other.Stop();
  EXPECT_EQ(2, stage);
}

}  // namespace
}  // namespace base
