/*
 * Collects log lines in one process-wide text that tests can search, wait on and count in.
 * Creating a capture clears the text and installs the handler, and destroying it removes the
 * handler, so captures should not overlap.
 */
#include "testsupport/log_capture_for_testing.h"

#include <condition_variable>
#include <iterator>
#include <mutex>
#include <regex>

#include "base/logging.h"
#include "testsupport/event_log_for_testing.h"

namespace testsupport {

namespace {

std::mutex g_lock;
std::condition_variable g_changed;
std::string g_text;

bool Capture(int, const char*, int, size_t, const std::string& line) {
  {
    std::lock_guard<std::mutex> hold(g_lock);
    g_text += line;
  }
  // Notified after the lock is released, so a woken waiter can take it straight away.
  g_changed.notify_all();
  // Marks the message as handled, which keeps it from the usual log output.
  return true;
}

// Whether `entry` holds an element named `name`, with attributes or bare ("<NAME/>",
// "<NAME>"), and not merely one whose name begins so.
bool HoldsElement(const std::string& entry, const std::string& name) {
  const std::string open = "<" + name;
  // Goes on after a longer name: for "ORDER", "<ORDERS>" is passed over and a later "<ORDER/>"
  // still matches.
  for (std::size_t at = entry.find(open); at != std::string::npos; at = entry.find(open, at + 1)) {
    const std::size_t next = at + open.size();
    if (next == entry.size()) return false;
    const char after = entry[next];
    if (after == ' ' || after == '/' || after == '>' || after == '\t' || after == '\n' || after == '\r') return true;
  }
  return false;
}

}  // namespace

LogCaptureForTesting::LogCaptureForTesting() {
  {
    std::lock_guard<std::mutex> hold(g_lock);
    g_text.clear();
  }
  logging::SetLogMessageHandler(&Capture);
}

LogCaptureForTesting::~LogCaptureForTesting() { logging::SetLogMessageHandler(nullptr); }

std::string LogCaptureForTesting::Text() const {
  std::lock_guard<std::mutex> hold(g_lock);
  return g_text;
}

bool LogCaptureForTesting::WaitForText(const std::string& part) const {
  std::unique_lock<std::mutex> hold(g_lock);
  return g_changed.wait_for(hold, kWaitLimit, [&] { return g_text.find(part) != std::string::npos; });
}

int LogCaptureForTesting::CountBrokerRequests(const std::string& api, const std::string& part) const {
  // Counting works on a copy, so logging threads are not held up.
  const std::string text = Text();
  int count = 0;
  for (std::size_t at = text.find(" <- "); at != std::string::npos; at = text.find(" <- ", at + 1)) {
    // An entry may span several lines; it ends where a new line starts with "[", or at the end of
    // the text.
    const std::size_t end = text.find("\n[", at);
    const std::string entry = text.substr(at, end == std::string::npos ? std::string::npos : end - at);
    count += HoldsElement(entry, api) && entry.find(part) != std::string::npos;
  }
  return count;
}

int LogCaptureForTesting::CountBrokerAccepted(const std::string& port) const {
  const std::string text = Text();
  // For port "9001", "9001#3 client accepted" counts once.
  const std::regex accepted(port + "#[0-9]+ [^ ]+ accepted");
  return static_cast<int>(
      std::distance(std::sregex_iterator(text.begin(), text.end(), accepted), std::sregex_iterator()));
}

}  // namespace testsupport
