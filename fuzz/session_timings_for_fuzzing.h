// The sessions of the fuzz targets start no timer that could fire while an input runs: no
// heartbeat and no reconnect comes between the reads the input holds.

#ifndef FUZZ_SESSION_TIMINGS_FOR_FUZZING_H_
#define FUZZ_SESSION_TIMINGS_FOR_FUZZING_H_

#include <chrono>

#include "korvane/session_io.h"

namespace fuzz {

inline void UseSessionTimingsThatNeverFire() {
  korvane::net::SessionTimings timings;
  timings.heartbeat_tick = std::chrono::hours(1);
  timings.reconnect_delay = std::chrono::hours(1);
  korvane::net::SetSessionTimingsForTesting(timings);
}

}  // namespace fuzz

#endif  // FUZZ_SESSION_TIMINGS_FOR_FUZZING_H_
