#include "testbroker/broker_clock.h"

#include <sys/time.h>

#include <algorithm>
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
  std::strftime(text, sizeof(text), "%Y%m%d%H%M%S", &parts);
  return text;
}

std::string TimeOfDayText() {
  const std::tm parts = LocalNow(nullptr);
  char text[32];
  std::strftime(text, sizeof(text), "%H:%M:%S", &parts);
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

std::int64_t BrokerNow(const std::string& clock_text) {
  const bool digits = std::all_of(clock_text.begin(), clock_text.end(), [](char c) { return c >= '0' && c <= '9'; });
  if (!digits || (clock_text.size() != 14 && clock_text.size() != 17)) return std::time(nullptr);
  const auto field = [&clock_text](std::size_t at, std::size_t width) { return std::stoi(clock_text.substr(at, width)); };
  std::tm parts{};
  parts.tm_year = field(0, 4) - 1900;
  parts.tm_mon = field(4, 2) - 1;
  parts.tm_mday = field(6, 2);
  parts.tm_hour = field(8, 2);
  parts.tm_min = field(10, 2);
  parts.tm_sec = field(12, 2);
  parts.tm_isdst = -1;
  std::tm named = parts;
  const std::time_t moment = std::mktime(&named);
  // mktime moves what does not exist (a 31 February, an hour of 25, a time the clocks skip)
  // to a moment that does.
  const bool exists = moment != static_cast<std::time_t>(-1) && named.tm_year == parts.tm_year &&
                      named.tm_mon == parts.tm_mon && named.tm_mday == parts.tm_mday &&
                      named.tm_hour == parts.tm_hour && named.tm_min == parts.tm_min && named.tm_sec == parts.tm_sec;
  return exists ? static_cast<std::int64_t>(moment) : static_cast<std::int64_t>(std::time(nullptr));
}

}  // namespace testbroker
