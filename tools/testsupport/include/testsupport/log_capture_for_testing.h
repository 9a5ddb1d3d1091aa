// Every log line of the process while it lives, the broker's and the terminal's alike, kept
// here instead of being printed, so that a test can look for what was (or was never)
// logged. One at a time per process; the lines may come from any thread.

#ifndef TOOLS_TESTSUPPORT_INCLUDE_TESTSUPPORT_LOG_CAPTURE_FOR_TESTING_H_
#define TOOLS_TESTSUPPORT_INCLUDE_TESTSUPPORT_LOG_CAPTURE_FOR_TESTING_H_

#include <string>

namespace testsupport {

class LogCaptureForTesting {
 public:
  LogCaptureForTesting();
  LogCaptureForTesting(const LogCaptureForTesting&) = delete;
  LogCaptureForTesting& operator=(const LogCaptureForTesting&) = delete;
  // Lines are printed again from here on.
  ~LogCaptureForTesting();

  // Everything logged since construction.
  std::string Text() const;
  // Waits until the text holds `part`; false when it does not come in time.
  bool WaitForText(const std::string& part) const;
  // How many requests of `api` the broker's traffic log shows coming in ("<API ...", each
  // entry from its " <- " to the next line that begins a log entry) that hold `part`.
  int CountBrokerRequests(const std::string& api, const std::string& part = "") const;
  // How many connections of `port` ("trade", "data-feed", "market-data") the broker's log
  // shows it accepted.
  int CountBrokerAccepted(const std::string& port) const;
};

}  // namespace testsupport

#endif  // TOOLS_TESTSUPPORT_INCLUDE_TESTSUPPORT_LOG_CAPTURE_FOR_TESTING_H_
