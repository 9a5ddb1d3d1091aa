// Reads back the network log of the test process.
//
// The log is switched on once per process (into a temporary folder that is removed at
// once: the open file stays readable) unless a test has switched it on already; the file
// is found among the process's open files either way. A NetLogForTesting remembers how
// long the log was when it was made, and looks only at the lines written after that.

#ifndef KORVANE_TESTS_NET_LOG_FOR_TESTING_H_
#define KORVANE_TESTS_NET_LOG_FOR_TESTING_H_

#include <chrono>
#include <cstddef>
#include <string>
#include <vector>

namespace korvane_test {

class NetLogForTesting {
 public:
  NetLogForTesting();

  // Lines written since construction, each as "<severity letter>...] <message>".
  std::vector<std::string> Lines() const;
  // The messages (the text after the line's header) written since construction.
  std::vector<std::string> Messages() const;
  // The whole text written since construction.
  std::string Text() const;

  // Waits until a message written since construction contains `text`; its severity
  // letter ('I', 'W' or 'E') goes to `*severity` when given. False after `timeout`.
  bool WaitForMessage(const std::string& text, char* severity = nullptr,
                      std::chrono::milliseconds timeout = std::chrono::seconds(5)) const;

 private:
  std::size_t start_;
};

}  // namespace korvane_test

#endif  // KORVANE_TESTS_NET_LOG_FOR_TESTING_H_
