// The calendar of the library's one zone, UTC+8 without daylight saving, and its clock.

#ifndef TORVI_TREND_LIB_SRC_BASE_TRV_CALENDAR_H_
#define TORVI_TREND_LIB_SRC_BASE_TRV_CALENDAR_H_

#include <cstdint>
#include <ctime>
#include <limits>

#include "win32/types.h"

namespace trv {

constexpr LONG kZoneOffset = 28800;
constexpr LONG kSecondsPerDay = 86400;

// Division rounding toward minus infinity, for b > 0.
inline std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
  std::int64_t q = a / b;
  if (a % b != 0 && a < 0) --q;
  return q;
}

// Days from 1970-01-01 to the given date of the proleptic Gregorian calendar, by 400-year
// eras. Inline, like the conversions below, since every bar's date goes through them.
inline std::int64_t DaysFromCivil(std::int64_t year, int month, int day) {
  year -= month <= 2;
  const std::int64_t era = FloorDiv(year, 400);
  const std::int64_t yoe = year - era * 400;
  const int mp = (month + 9) % 12;
  const std::int64_t doy = (153 * mp + 2) / 5 + day - 1;
  const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

// Broken-down fields of `seconds` counted from 1970-01-01 00:00 of whatever zone the count is
// in: every field of `tm`, daylight flag 0.
void BreakDown(std::int64_t seconds, std::tm* out);

// The day of the week (0 = Sunday) of a time in UTC+8; cheaper than breaking it down.
inline int LocalWeekday(std::int64_t time) {
  const std::int64_t days = FloorDiv(time + kZoneOffset, kSecondsPerDay) + 4;  // 1970-01-01 was a Thursday
  return static_cast<int>(days - FloorDiv(days, 7) * 7);
}

// The time of calendar fields in UTC+8 (month 0-11), carrying fields out of range over as
// mktime does. False when the result is before 1970 or beyond the 32-bit range.
inline bool MakeTime(std::int64_t year, int month0, int day, int hour, int minute, int second, LONG* out) {
  year += FloorDiv(month0, 12);
  const int month = static_cast<int>(month0 - FloorDiv(month0, 12) * 12) + 1;
  const std::int64_t days = DaysFromCivil(year, month, 1) + day - 1;
  const std::int64_t value =
      days * kSecondsPerDay + std::int64_t{hour} * 3600 + std::int64_t{minute} * 60 + second - kZoneOffset;
  if (value < 0 || value > std::numeric_limits<LONG>::max()) return false;
  *out = static_cast<LONG>(value);
  return true;
}

// The midnight of a day-form date (YYYYMMDD): the day must be 1-31 and the year 1900 or
// later; the month is carried over as mktime does.
inline bool DayFormToTime(DWORD date, LONG* out) {
  const int day = static_cast<int>(date % 100);
  const int month = static_cast<int>(date % 10000 / 100);
  const DWORD year = date / 10000;
  if (day < 1 || day > 31 || year < 1900) return false;
  return MakeTime(year, month - 1, day, 0, 0, 0, out);
}

// MakeTime, or the current time when the fields give no time.
LONG MakeTimeOrNow(std::int64_t year, int month0, int day, int hour, int minute, int second);

// The current time; what SetNowForTesting set, when set.
LONG Now();
// A fixed clock for tests; 0 goes back to the real one.
void SetNowForTesting(LONG now);

}  // namespace trv

#endif  // TORVI_TREND_LIB_SRC_BASE_TRV_CALENDAR_H_
