// Virtual time for tests of timers, delayed tasks, clocks and timed waits.
//
// While an instance lives, the whole process reads the virtual time: TimeTicks::Now()
// (and so timers and delayed tasks), Time::Now() (and so every wall-clock read of the
// win32 and MFC layers), and the deadlines of timed waits (WaitableEvent::TimedWait,
// ConditionVariable::TimedWait, WaitForSingleObject and WaitForMultipleObjects). Time moves
// only when the test calls Advance, or when a thread sleeps (PlatformThread::Sleep, Sleep):
// a sleep advances virtual time by its length and returns at once. Message loops then never
// wait on the real clock for delayed work: they sleep until Advance wakes every loop of the
// process, and run the tasks that have become due; a timed wait times out once virtual time
// has passed its deadline, while a signal still wakes it at once. So a test of a 30-second
// timer takes no time and cannot be flaky.
//
// At most one instance at a time; create and destroy it on the test's main thread, while
// no other thread depends on it. A timed wait begun under virtual time times out when the
// instance goes. Advance and SetWallClock may be called from any thread.

#ifndef PLATFORM_BASE_INCLUDE_BASE_VIRTUAL_TIME_FOR_TESTING_H_
#define PLATFORM_BASE_INCLUDE_BASE_VIRTUAL_TIME_FOR_TESTING_H_

#include "base/tick_clock.h"
#include "base/time.h"

namespace base {

class VirtualTimeForTesting : public TickClock {
 public:
  // Virtual time starts at the real TimeTicks::Now() and the wall clock at the real
  // Time::Now() of this moment.
  VirtualTimeForTesting();
  // The same, with the wall clock starting at `wall_clock`.
  explicit VirtualTimeForTesting(Time wall_clock);
  VirtualTimeForTesting(const VirtualTimeForTesting&) = delete;
  VirtualTimeForTesting& operator=(const VirtualTimeForTesting&) = delete;
  // Gives the process its real clocks back.
  ~VirtualTimeForTesting() override;

  TimeTicks NowTicks() const override;

  // Moves virtual time (ticks and wall clock alike) forward (a negative delta is ignored)
  // and wakes every message loop and timed wait. Returns before the loops have run their
  // due tasks.
  void Advance(TimeDelta delta);

  // Sets the time of day without moving the ticks, as a user setting the system clock
  // would: timers and delayed tasks are not affected.
  void SetWallClock(Time now);

  // How many timed waits are waiting on virtual time now. A test that steps a polling
  // thread waits until the thread is in its wait before it advances past the deadline.
  int TimedWaitCount() const;

  // Whether virtual time is in force; message pumps ask before they sleep for delayed work.
  static bool IsInstalled();
};

}  // namespace base

#endif  // PLATFORM_BASE_INCLUDE_BASE_VIRTUAL_TIME_FOR_TESTING_H_
