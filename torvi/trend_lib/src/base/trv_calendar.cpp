#include "base/trv_calendar.h"

#include <atomic>
#include <limits>

namespace trv {

namespace {

std::atomic<LONG> g_nowForTesting{0};

}  // namespace

void BreakDown(std::int64_t seconds, std::tm* out) {
  const std::int64_t days = FloorDiv(seconds, kSecondsPerDay);
  const std::int64_t secOfDay = seconds - days * kSecondsPerDay;
  const std::int64_t z = days + 719468;
  const std::int64_t era = FloorDiv(z, 146097);
  const std::int64_t doe = z - era * 146097;
  const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const std::int64_t mp = (5 * doy + 2) / 153;
  const int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  const std::int64_t year = yoe + era * 400 + (month <= 2);

  *out = std::tm{};
  out->tm_sec = static_cast<int>(secOfDay % 60);
  out->tm_min = static_cast<int>(secOfDay / 60 % 60);
  out->tm_hour = static_cast<int>(secOfDay / 3600);
  out->tm_mday = day;
  out->tm_mon = month - 1;
  out->tm_year = static_cast<int>(year - 1900);
  out->tm_wday = static_cast<int>((days + 4) - FloorDiv(days + 4, 7) * 7);  // 1970-01-01 was a Thursday
  out->tm_yday = static_cast<int>(days - DaysFromCivil(year, 1, 1));
  out->tm_isdst = 0;
}

LONG MakeTimeOrNow(std::int64_t year, int month0, int day, int hour, int minute, int second) {
  LONG value = 0;
  return MakeTime(year, month0, day, hour, minute, second, &value) ? value : Now();
}

LONG Now() {
  const LONG fixed = g_nowForTesting.load(std::memory_order_relaxed);
  return fixed != 0 ? fixed : static_cast<LONG>(std::time(nullptr));
}

void SetNowForTesting(LONG now) { g_nowForTesting.store(now, std::memory_order_relaxed); }

}  // namespace trv
