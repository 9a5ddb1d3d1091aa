/*
 * Logs a fatal message for a callback that must not run; the abort ensures neither function
 * returns.
 */
#include "base/callback.h"

#include <cstdlib>

#include "base/bind_helpers.h"
#include "base/logging.h"

namespace base::internal {

void CrashOnNullCallback() {
  LOG(FATAL) << "a null Callback was run";
  std::abort();
}

void CrashOnSecondPassedRun() {
  LOG(FATAL) << "a callback with a Passed() argument was run a second time";
  std::abort();
}

}  // namespace base::internal
