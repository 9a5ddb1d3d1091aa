/*
 * Hands out one shared clock, created on first use and never deleted, whose readings come from
 * TimeTicks::Now().
 */
#include "base/tick_clock.h"

namespace base {

DefaultTickClock* DefaultTickClock::GetInstance() {
  static DefaultTickClock* instance = new DefaultTickClock;
  return instance;
}

TimeTicks DefaultTickClock::NowTicks() const { return TimeTicks::Now(); }

}  // namespace base
