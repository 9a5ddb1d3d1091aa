#include "testbroker/broker_clock.h"

#include <sys/time.h>

#include <cstdio>
#include <ctime>

namespace testbroker {

namespace {

std::tm LocalNow(int* milliseconds) {
  timeval now{};
  gettimeofday(&now, nullptr);
  std::tm parts{};
  const std::time_t seconds = now.tv_sec;
  localtime_r(&seconds, &parts);
  if (milliseconds) *milliseconds = static_cast<int>(now.tv_usec / 1000);
  return parts;
}

}  // namespace

std::string TimeStampText() {
  const std::tm parts = LocalNow(nullptr);
  char text[32];
  std::strftime(text, sizeof(text), "%Y%m%d %H:%M:%S", &parts);
  return text;
}

std::string ClockQueryText() {
  int milliseconds = 0;
  const std::tm parts = LocalNow(&milliseconds);
  char text[64];
  std::snprintf(text, sizeof(text), "%04d%02d%02d%02d%02d%02d%03d", parts.tm_year + 1900, parts.tm_mon + 1,
                parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec, milliseconds);
  return text;
}

bool IsClockText(const std::string& text) {
  return !text.empty() && text.size() <= 17 && text.find(' ') == std::string::npos;
}

}  // namespace testbroker
