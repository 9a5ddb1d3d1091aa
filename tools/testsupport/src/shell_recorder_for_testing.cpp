/*
 * Receives shell requests while it lives, recording them and answering as the test chooses.
 */
#include "testsupport/shell_recorder_for_testing.h"

namespace testsupport {

ShellRecorderForTesting::ShellRecorderForTesting() { win32::SetShellSinkForTesting(this); }

ShellRecorderForTesting::~ShellRecorderForTesting() { win32::SetShellSinkForTesting(nullptr); }

win32::ShellOutcome ShellRecorderForTesting::Open(const win32::ShellRequest& request) {
  // Both callbacks run without the lock, so they may call requests(); at this point the current
  // request is not yet in it.
  if (on_open) on_open(request);
  {
    std::lock_guard guard(lock_);
    requests_.push_back(request);
  }
  win32::ShellOutcome outcome;
  if (answer) outcome.error = answer(request);
  return outcome;
}

std::vector<win32::ShellRequest> ShellRecorderForTesting::requests() const {
  std::lock_guard guard(lock_);
  return requests_;
}

}  // namespace testsupport
