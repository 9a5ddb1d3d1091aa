// This test program started again as a child process in one of its child modes
// (child_modes.h), its output kept in files of a folder, and waited for with a deadline.

#ifndef TORVI_TORVI_TESTS_CHILD_PROCESS_H_
#define TORVI_TORVI_TESTS_CHILD_PROCESS_H_

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace torvi_test {

struct ChildOutcome {
  // The exit code; empty when the child did not end within the limit (it is killed then)
  // or did not end by exiting.
  std::optional<int> exit_code;
  std::string out;
  std::string err;
};

// Runs this program with `arguments`; `environment` entries ("NAME=value") are added to this
// process's environment, `unset` names removed from it. stdout and stderr go to files in
// `folder`.
ChildOutcome RunChild(const std::vector<std::string>& arguments, const std::vector<std::string>& environment,
                      const std::vector<std::string>& unset, const std::string& folder,
                      std::chrono::seconds limit = std::chrono::seconds(60));

}  // namespace torvi_test

#endif  // TORVI_TORVI_TESTS_CHILD_PROCESS_H_
