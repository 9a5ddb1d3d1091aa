#include "testbroker/broker_clock.h"

#include <sys/time.h>

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace testbroker {

namespace {

// The real clock, and its milliseconds.
std::time_t RealNow(int* milliseconds) {
  timeval now{};
  gettimeofday(&now, nullptr);
  if (milliseconds) *milliseconds = static_cast<int>(now.tv_usec / 1000);
  return now.tv_sec;
}

std::tm LocalFields(std::time_t moment) {
  std::tm parts{};
  localtime_r(&moment, &parts);
  return parts;
}

std::string StampText(const std::tm& parts) {
  char text[32];
  std::strftime(text, sizeof(text), "%Y%m%d%H%M%S", &parts);
  return text;
}

// The calendar fields a clock text names: false when it is no YYYYMMDDhhmmss[mmm].
bool ClockFields(const std::string& clock_text, std::tm* parts) {
  const bool digits = std::all_of(clock_text.begin(), clock_text.end(), [](char c) { return c >= '0' && c <= '9'; });
  if (!digits || (clock_text.size() != 14 && clock_text.size() != 17)) return false;
  const auto field = [&clock_text](std::size_t at, std::size_t width) {
    return std::stoi(clock_text.substr(at, width));
  };
  *parts = std::tm{};
  parts->tm_year = field(0, 4) - 1900;
  parts->tm_mon = field(4, 2) - 1;
  parts->tm_mday = field(6, 2);
  parts->tm_hour = field(8, 2);
  parts->tm_min = field(10, 2);
  parts->tm_sec = field(12, 2);
  parts->tm_isdst = -1;
  return true;
}

// The moment `clock_text` names, with `convert` (mktime or timegm) reading its fields, less
// `zone` seconds; the real clock's when it names none. A conversion carries what does not
// exist (a 31 February, an hour of 25, a local time the clocks skip) over to a moment that
// does, which names another time than the text.
std::int64_t NamedMoment(const std::string& clock_text, std::time_t (*convert)(std::tm*), std::int64_t zone) {
  std::tm parts{};
  if (!ClockFields(clock_text, &parts)) return static_cast<std::int64_t>(RealNow(nullptr));
  std::tm named = parts;
  const std::time_t moment = convert(&named);
  const bool exists = moment != static_cast<std::time_t>(-1) && named.tm_year == parts.tm_year &&
                      named.tm_mon == parts.tm_mon && named.tm_mday == parts.tm_mday &&
                      named.tm_hour == parts.tm_hour && named.tm_min == parts.tm_min && named.tm_sec == parts.tm_sec;
  return exists ? static_cast<std::int64_t>(moment) - zone : static_cast<std::int64_t>(RealNow(nullptr));
}

}  // namespace

std::tm ExchangeFields(std::int64_t moment) {
  const std::time_t shifted = static_cast<std::time_t>(moment + kExchangeZoneSeconds);
  std::tm parts{};
  gmtime_r(&shifted, &parts);
  return parts;
}

std::string TimeStampText() { return StampText(LocalFields(RealNow(nullptr))); }

std::string ExchangeTimeStampText() { return StampText(ExchangeFields(RealNow(nullptr))); }

std::string TimeOfDayText() {
  const std::tm parts = ExchangeFields(RealNow(nullptr));
  char text[32];
  std::strftime(text, sizeof(text), "%H:%M:%S", &parts);
  return text;
}

std::string ClockQueryText() {
  int milliseconds = 0;
  const std::tm parts = ExchangeFields(RealNow(&milliseconds));
  char text[64];
  std::snprintf(text, sizeof(text), "%04d%02d%02d%02d%02d%02d%03d", parts.tm_year + 1900, parts.tm_mon + 1,
                parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec, milliseconds);
  return text;
}

bool IsClockText(const std::string& text) {
  return !text.empty() && text.size() <= 17 && text.find(' ') == std::string::npos;
}

std::int64_t BrokerNow(const std::string& clock_text) {
  return NamedMoment(
      clock_text, [](std::tm* parts) { return std::mktime(parts); }, 0);
}

std::int64_t MarketNow(const std::string& clock_text) {
  return NamedMoment(
      clock_text, [](std::tm* parts) { return timegm(parts); }, kExchangeZoneSeconds);
}

}  // namespace testbroker
