// Virtual time for tests of timers and delayed tasks.
//
// While an instance lives, TimeTicks::Now() in the whole process reads the virtual time,
// which moves only when the test calls Advance. Message loops then never wait on the real
// clock for delayed work: they sleep until Advance wakes every loop of the process, and
// run the tasks that have become due. So a test of a 30-second timer takes no time and
// cannot be flaky.
//
// At most one instance at a time; create and destroy it on the test's main thread, while
// no other thread depends on it. Advance may be called from any thread.
#ifndef BASE_VIRTUAL_TIME_FOR_TESTING_H_
#define BASE_VIRTUAL_TIME_FOR_TESTING_H_

#include "base/tick_clock.h"
#include "base/time.h"

namespace base {

class VirtualTimeForTesting : public TickClock {
 public:
  // Virtual time starts at the real TimeTicks::Now() of this moment.
  VirtualTimeForTesting();
  VirtualTimeForTesting(const VirtualTimeForTesting&) = delete;
  VirtualTimeForTesting& operator=(const VirtualTimeForTesting&) = delete;
  // Gives the process its real clock back.
  ~VirtualTimeForTesting() override;

  TimeTicks NowTicks() const override;

  // Moves virtual time forward (a negative delta is ignored) and wakes every message
  // loop. Returns before the loops have run their due tasks.
  void Advance(TimeDelta delta);

  // Whether virtual time is in force; message pumps ask before they sleep for delayed work.
  static bool IsInstalled();
};

}  // namespace base

#endif  // BASE_VIRTUAL_TIME_FOR_TESTING_H_
