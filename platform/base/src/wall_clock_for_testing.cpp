/*
 * Makes Time::Now() start from a chosen time by setting an offset to the real wall clock, which
 * keeps running; destruction sets the offset back to zero.
 */
#include "base/wall_clock_for_testing.h"

#include "base/logging.h"
#include "virtual_clock.h"

namespace base {

WallClockForTesting::WallClockForTesting(Time now) {
  DCHECK_EQ(internal::RealWallShift(), 0) << "only one WallClockForTesting at a time";
  internal::SetRealWallShift((now - Time()).InMicroseconds() - internal::RealWallNow());
}

WallClockForTesting::~WallClockForTesting() { internal::SetRealWallShift(0); }

}  // namespace base
