#include "test_main/broken_checks.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>

#include "base/logging.h"

namespace test_main {
namespace {

std::atomic<int> g_expecting{0};
std::atomic<int> g_seen{0};

void FailRunningTest(int, const char* file, int line, size_t message_start, const std::string& text) {
  g_seen.fetch_add(1);
  if (g_expecting.load() > 0) return;
  std::string message = text.substr(message_start);
  while (!message.empty() && message.back() == '\n') message.pop_back();
  ADD_FAILURE_AT(file, line) << message;
}

}  // namespace

void FailTestsOnBrokenChecks() { logging::SetCheckFailureHandler(&FailRunningTest); }

ExpectBrokenChecks::ExpectBrokenChecks() : start_(g_seen.load()) { g_expecting.fetch_add(1); }

ExpectBrokenChecks::~ExpectBrokenChecks() { g_expecting.fetch_sub(1); }

int ExpectBrokenChecks::seen() const { return g_seen.load() - start_; }

}  // namespace test_main
