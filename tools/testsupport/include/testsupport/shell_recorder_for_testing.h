// Records what ShellExecute is asked to open while it lives; nothing is started. `on_open`
// runs on the caller's thread for each request, before it is recorded. Requests may come
// from any thread.

#ifndef TOOLS_TESTSUPPORT_INCLUDE_TESTSUPPORT_SHELL_RECORDER_FOR_TESTING_H_
#define TOOLS_TESTSUPPORT_INCLUDE_TESTSUPPORT_SHELL_RECORDER_FOR_TESTING_H_

#include <functional>
#include <mutex>
#include <vector>

#include "win32/shell.h"

namespace testsupport {

class ShellRecorderForTesting : public win32::ShellSink {
 public:
  ShellRecorderForTesting();
  ShellRecorderForTesting(const ShellRecorderForTesting&) = delete;
  ShellRecorderForTesting& operator=(const ShellRecorderForTesting&) = delete;
  ~ShellRecorderForTesting() override;

  win32::ShellOutcome Open(const win32::ShellRequest& request) override;
  std::vector<win32::ShellRequest> requests() const;

  std::function<void(const win32::ShellRequest&)> on_open;
  // The ShellExecute error a request is answered with (SE_ERR_*); unset: success.
  std::function<DWORD(const win32::ShellRequest&)> answer;

 private:
  mutable std::mutex lock_;
  std::vector<win32::ShellRequest> requests_;
};

}  // namespace testsupport

#endif  // TOOLS_TESTSUPPORT_INCLUDE_TESTSUPPORT_SHELL_RECORDER_FOR_TESTING_H_
