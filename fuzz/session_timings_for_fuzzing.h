// The sessions of the fuzz targets start no timer that could fire while an input runs: no
// heartbeat and no reconnect comes between the reads the input holds.
#pragma once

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
