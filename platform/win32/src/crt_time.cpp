#include "win32/crt_time.h"

#include <cerrno>

#include "base/time.h"

__time64_t _time64(__time64_t* destination) {
  const __time64_t now = static_cast<__time64_t>(base::Time::Now().ToTimeT());
  if (destination != nullptr) *destination = now;
  return now;
}

__time64_t _mktime64(struct tm* fields) {
  if (fields == nullptr) return -1;
  struct tm normalised = *fields;
  const time_t time = mktime(&normalised);
  // mktime's own -1 is also the valid 1969-12-31 23:59:59 UTC, which is out of range here.
  if (time < 0 || time > _MAX__TIME64_T) return -1;
  *fields = normalised;
  return static_cast<__time64_t>(time);
}

errno_t _localtime64_s(struct tm* result, const __time64_t* time) {
  if (result == nullptr) return EINVAL;
  if (time == nullptr || *time < 0 || *time > _MAX__TIME64_T) {
    struct tm invalid;
    invalid.tm_sec = invalid.tm_min = invalid.tm_hour = -1;
    invalid.tm_mday = invalid.tm_mon = invalid.tm_year = -1;
    invalid.tm_wday = invalid.tm_yday = invalid.tm_isdst = -1;
    *result = invalid;
    return EINVAL;
  }
  const time_t value = static_cast<time_t>(*time);
  struct tm fields {};
  if (localtime_r(&value, &fields) == nullptr) return EINVAL;
  *result = fields;
  return 0;
}
