// A source of TimeTicks that a component can be given instead of calling
// TimeTicks::Now() itself, so that a test can hand it a clock of its own.

#ifndef PLATFORM_BASE_INCLUDE_BASE_TICK_CLOCK_H_
#define PLATFORM_BASE_INCLUDE_BASE_TICK_CLOCK_H_

#include "base/time.h"

namespace base {

class TickClock {
 public:
  virtual ~TickClock() = default;

  // May be called from any thread.
  virtual TimeTicks NowTicks() const = 0;
};

// The process's clock: TimeTicks::Now(), so it follows virtual time when a test has
// installed it.
class DefaultTickClock : public TickClock {
 public:
  // The one instance, never destroyed.
  static DefaultTickClock* GetInstance();

  TimeTicks NowTicks() const override;
};

}  // namespace base

#endif  // PLATFORM_BASE_INCLUDE_BASE_TICK_CLOCK_H_
