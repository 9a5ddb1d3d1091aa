#include "testsupport/log_capture_for_testing.h"

#include <mutex>

#include "base/logging.h"

namespace testsupport {

namespace {

std::mutex g_lock;
std::string g_text;

bool Capture(int, const char*, int, size_t, const std::string& line) {
  std::lock_guard<std::mutex> hold(g_lock);
  g_text += line;
  return true;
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

}  // namespace testsupport
