// The process's clocks and timed waits under a test's virtual time, and without it.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "base/condition_variable.h"
#include "base/lock.h"
#include "base/message_loop.h"
#include "base/platform_thread.h"
#include "base/run_loop.h"
#include "base/thread.h"
#include "base/virtual_time_for_testing.h"
#include "base/waitable_event.h"
#include "closure_for_testing.h"

namespace base {
namespace {

using testing_support::ClosureFrom;

// Reads the system clock directly and not through Time, which gives the last test an independent
// value to compare with.
int64_t SystemClockMicroseconds() {
  return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

// Real time a waiter may take to notice what it was told; far below the spans tested.
constexpr auto kGenerousRealTime = std::chrono::seconds(20);

// Until `count` threads are in a timed wait, so that advancing passes their deadlines.
void AwaitTimedWaits(const VirtualTimeForTesting& clock, int count) {
  while (clock.TimedWaitCount() < count) std::this_thread::yield();
}

TEST(VirtualTimeTest, TheWallClockMovesWithTheTicksAndCanBeSet) {
  const Time start = Time::FromTimeT(1700000000);  // 2023-11-14 22:13:20 UTC
  VirtualTimeForTesting clock(start);
  const TimeTicks ticks = TimeTicks::Now();
  // Exact equality is possible because virtual time stands still between two calls of Advance.
  EXPECT_EQ(start, Time::Now());
  clock.Advance(TimeDelta::FromMinutes(90));
  EXPECT_EQ(start + TimeDelta::FromMinutes(90), Time::Now());
  EXPECT_EQ(TimeDelta::FromMinutes(90), TimeTicks::Now() - ticks);

  // Setting the time of day moves no tick: delays and timers are not shortened.
  clock.SetWallClock(start - TimeDelta::FromHours(24));
  // The new time of day is counted from start, so the 90 minutes advanced before are not in it,
  // while the ticks still show them.
  EXPECT_EQ(start - TimeDelta::FromHours(24), Time::Now());
  EXPECT_EQ(TimeDelta::FromMinutes(90), TimeTicks::Now() - ticks);
}

TEST(VirtualTimeTest, ASleepAdvancesVirtualTimeAndRunsWhatBecameDue) {
  VirtualTimeForTesting clock(Time::FromTimeT(1700000000));
  MessageLoop loop;
  bool ran = false;
  loop.PostDelayedTask(FROM_HERE, ClosureFrom([&] { ran = true; }), TimeDelta::FromSeconds(30));
  const TimeTicks before = TimeTicks::Now();
  const auto real_before = std::chrono::steady_clock::now();

  // No other thread advances the clock here: the sleep itself moves it by 30 seconds, which is
  // exactly when the delayed task falls due.
  PlatformThread::Sleep(TimeDelta::FromSeconds(30));

  // The standard steady clock keeps real time, so a sleep that really took 30 seconds would exceed
  // this bound of 5.
  EXPECT_LT(std::chrono::steady_clock::now() - real_before, std::chrono::seconds(5))
      << "the sleep blocked on the real clock";
  EXPECT_EQ(TimeDelta::FromSeconds(30), TimeTicks::Now() - before);
  EXPECT_EQ(Time::FromTimeT(1700000030), Time::Now());
  // The loop belongs to this thread and has not been run so far, so it needs this call to execute
  // the task that is now due.
  RunLoop().RunUntilIdle();
  EXPECT_TRUE(ran);
}

TEST(VirtualTimeTest, ATimedWaitEndsWhenVirtualTimePassesItsDeadline) {
  VirtualTimeForTesting clock;
  WaitableEvent stop(WaitableEvent::ResetPolicy::MANUAL, WaitableEvent::InitialState::NOT_SIGNALED);
  // Stays -1 while the wait lasts, then becomes 1 for a signal or 0 for a time-out.
  std::atomic<int> result{-1};
  std::atomic<int64_t> woke_at_us{0};
  // Taken before the thread starts. Time does not move until the first Advance, so the waiter's
  // deadline is exactly start + 250 ms.
  const TimeTicks start = TimeTicks::Now();
  std::thread waiter([&] {
    result = stop.TimedWait(TimeDelta::FromMilliseconds(250)) ? 1 : 0;
    woke_at_us = (TimeTicks::Now() - start).InMicroseconds();
  });

  // However long it waits in real time, a wait whose deadline virtual time has not passed
  // does not time out.
  AwaitTimedWaits(clock, 1);
  // The waiter must already be counted. Had it begun after this step, its deadline would be 249 +
  // 250 = 499 ms, the next step would only reach 250, and join would never return.
  clock.Advance(TimeDelta::FromMilliseconds(249));
  // A real pause, which gives a waiter woken too early the time to store its result and so fail
  // the check.
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  EXPECT_EQ(-1, result.load());

  clock.Advance(TimeDelta::FromMilliseconds(1));
  waiter.join();
  EXPECT_EQ(0, result.load());
  // The two steps add up to 249 + 1 = 250 ms, and the waiter reads the clock at that very moment.
  EXPECT_EQ(250000, woke_at_us.load());
  EXPECT_EQ(0, clock.TimedWaitCount());
}

TEST(VirtualTimeTest, ASignalStillWakesATimedWaitAtOnce) {
  VirtualTimeForTesting clock;
  WaitableEvent stop(WaitableEvent::ResetPolicy::AUTOMATIC, WaitableEvent::InitialState::NOT_SIGNALED);
  std::atomic<bool> signalled{false};
  std::thread waiter([&] { signalled = stop.TimedWait(TimeDelta::FromHours(1)); });
  const auto real_before = std::chrono::steady_clock::now();
  // It does not matter whether the waiter is waiting yet, since the event keeps the signal until a
  // wait takes it. Virtual time is never advanced here, so the hour cannot run out and only the
  // signal can end the wait.
  stop.Signal();
  waiter.join();
  EXPECT_TRUE(signalled.load());
  EXPECT_LT(std::chrono::steady_clock::now() - real_before, kGenerousRealTime);
  EXPECT_FALSE(stop.IsSignaled()) << "the wait consumed the automatic event's signal";
}

TEST(VirtualTimeTest, APollingThreadRunsOnceForEveryStepOfVirtualTime) {
  // A worker that polls its stop event with a 250 ms time-out, as the panes' threads do.
  VirtualTimeForTesting clock;
  // Manual reset keeps the stop signal set, while the automatic event below is used up by one Wait
  // and so marks a single poll.
  WaitableEvent stop(WaitableEvent::ResetPolicy::MANUAL, WaitableEvent::InitialState::NOT_SIGNALED);
  WaitableEvent polled(WaitableEvent::ResetPolicy::AUTOMATIC, WaitableEvent::InitialState::NOT_SIGNALED);
  std::atomic<int> polls{0};
  std::thread worker([&] {
    while (!stop.TimedWait(TimeDelta::FromMilliseconds(250))) {
      ++polls;
      // Signalled after the increment, so that the test finds the new count once its Wait returns.
      polled.Signal();
    }
  });
  for (int step = 1; step <= 3; ++step) {
    // The worker has left its previous wait by the time it signals polled, so a count of 1 means
    // that the next wait has begun. Advancing earlier would miss that wait's deadline, and
    // polled.Wait() would block.
    AwaitTimedWaits(clock, 1);
    clock.Advance(TimeDelta::FromMilliseconds(250));
    polled.Wait();
    EXPECT_EQ(step, polls.load());
  }
  // Ends the worker's present wait with true and with it the loop. No virtual time passes, so the
  // count stays at 3.
  stop.Signal();
  worker.join();
  EXPECT_EQ(3, polls.load());
}

TEST(VirtualTimeTest, AConditionVariableWaitFollowsVirtualTime) {
  VirtualTimeForTesting clock;
  Lock lock;
  ConditionVariable changed(&lock);
  // Atomic because the test reads it without the lock while the waiter may still be running.
  std::atomic<bool> done{false};
  std::thread waiter([&] {
    AutoLock hold(lock);
    const TimeTicks deadline = TimeTicks::Now() + TimeDelta::FromSeconds(10);
    // A condition variable may wake without cause, so the loop checks the clock again and waits
    // only for what is left. After a wake at 4 seconds it would wait for 6 more.
    for (TimeTicks now = TimeTicks::Now(); now < deadline; now = TimeTicks::Now()) changed.TimedWait(deadline - now);
    done = true;
  });
  AwaitTimedWaits(clock, 1);
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_FALSE(done.load());
  clock.Advance(TimeDelta::FromSeconds(10));
  waiter.join();
  EXPECT_TRUE(done.load());
}

TEST(VirtualTimeTest, AWaitBegunOnVirtualTimeEndsWhenTheTestGivesTheClockBack) {
  // Held by pointer so that the clock can be destroyed while the waiter is still in its wait.
  auto clock = std::make_unique<VirtualTimeForTesting>();
  WaitableEvent never(WaitableEvent::ResetPolicy::MANUAL, WaitableEvent::InitialState::NOT_SIGNALED);
  std::atomic<bool> returned{false};
  std::thread waiter([&] {
    never.TimedWait(TimeDelta::FromHours(1));
    returned = true;
  });
  // Makes sure the wait began on virtual time. A wait begun after the reset would last a real
  // hour.
  AwaitTimedWaits(*clock, 1);
  // Neither a signal nor an Advance comes, so the end of the virtual clock is what releases the
  // waiter. The test checks only that the wait returned, not its result.
  clock.reset();
  waiter.join();
  EXPECT_TRUE(returned.load());
}

TEST(VirtualTimeTest, WithoutVirtualTimeTheClocksAndWaitsAreReal) {
  // Installed virtual time belongs to the whole process, so a clock left over from another test
  // would make the checks below meaningless.
  ASSERT_FALSE(VirtualTimeForTesting::IsInstalled());
  const int64_t system_before = SystemClockMicroseconds();
  // A default Time is the epoch, so the difference is microseconds since 1970, the same scale as
  // the system clock readings on both sides of it.
  const int64_t now = (Time::Now() - Time()).InMicroseconds();
  EXPECT_GE(now, system_before);
  EXPECT_LE(now, SystemClockMicroseconds());

  const auto real_before = std::chrono::steady_clock::now();
  const TimeTicks ticks_before = TimeTicks::Now();
  PlatformThread::Sleep(TimeDelta::FromMilliseconds(20));
  WaitableEvent never(WaitableEvent::ResetPolicy::MANUAL, WaitableEvent::InitialState::NOT_SIGNALED);
  EXPECT_FALSE(never.TimedWait(TimeDelta::FromMilliseconds(20)));
  // The sleep and the timed wait run one after the other, 20 + 20 = 40 ms. Only a lower limit is
  // checked, as a busy machine may take longer.
  EXPECT_GE(std::chrono::steady_clock::now() - real_before, std::chrono::milliseconds(40));
  EXPECT_GE(TimeTicks::Now() - ticks_before, TimeDelta::FromMilliseconds(40));
}

}  // namespace
}  // namespace base
