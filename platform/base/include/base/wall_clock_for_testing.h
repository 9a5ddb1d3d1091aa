// A test's time of day on the real clock.
//
// While an instance lives, Time::Now() (and so every wall-clock read of the win32 and MFC
// layers) reads the moment it was given, moving on with the real clock from there; the
// ticks, timers, delayed tasks and timed waits keep the real clock. So a test whose outcome
// depends on the time of day (a picker that takes no time before now, a day's last minutes)
// runs at the hour it names, whenever it runs, while its message loops run as they would.
// Virtual time (base/virtual_time_for_testing.h), where installed, comes first.
//
// At most one instance at a time; create and destroy it on the test's main thread.

#ifndef PLATFORM_BASE_INCLUDE_BASE_WALL_CLOCK_FOR_TESTING_H_
#define PLATFORM_BASE_INCLUDE_BASE_WALL_CLOCK_FOR_TESTING_H_

#include "base/time.h"

namespace base {

class WallClockForTesting {
 public:
  explicit WallClockForTesting(Time now);
  WallClockForTesting(const WallClockForTesting&) = delete;
  WallClockForTesting& operator=(const WallClockForTesting&) = delete;
  // Gives the process its real time of day back.
  ~WallClockForTesting();
};

}  // namespace base

#endif  // PLATFORM_BASE_INCLUDE_BASE_WALL_CLOCK_FOR_TESTING_H_
