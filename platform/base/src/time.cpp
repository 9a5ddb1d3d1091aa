/*
 * Reads the tick and wall clocks and converts wall times to and from calendar fields. Both Now()
 * functions ask first whether virtual time is installed and use the real clocks otherwise.
 * Conversions split the microsecond count into whole seconds for the C library and a millisecond
 * remainder.
 */
#include "base/time.h"

#include "virtual_clock.h"

namespace base {
namespace {

// Rounds toward minus infinity for a positive divisor, where plain division rounds toward zero: -1
// / 1000000 gives 0 with remainder -1, so the result is -1.
int64_t FloorDivide(int64_t value, int64_t divisor) {
  int64_t quotient = value / divisor;
  return (value % divisor < 0) ? quotient - 1 : quotient;
}

}  // namespace

TimeTicks TimeTicks::Now() {
  if (internal::IsVirtualTimeInstalled()) return FromInternalValue(internal::VirtualNow());
  return FromInternalValue(internal::RealTicksNow());
}

Time Time::Now() {
  // Virtual time takes precedence: the shift set for the real wall clock is not added here.
  if (internal::IsVirtualTimeInstalled()) return Time(internal::VirtualWallNow());
  return Time(internal::RealWallNow() + internal::RealWallShift());
}

time_t Time::ToTimeT() const { return static_cast<time_t>(FloorDivide(us_, TimeDelta::kMicrosecondsPerSecond)); }

bool Time::Exploded::HasValidValues() const {
  // The day is not checked against the month, and the year is not checked at all. Second 60 leaves
  // room for a leap second.
  return month >= 1 && month <= 12 && day_of_week >= 0 && day_of_week <= 6 && day_of_month >= 1 && day_of_month <= 31 &&
         hour >= 0 && hour <= 23 && minute >= 0 && minute <= 59 && second >= 0 && second <= 60 && millisecond >= 0 &&
         millisecond <= 999;
}

void Time::LocalExplode(Exploded* exploded) const { Explode(true, exploded); }

void Time::UTCExplode(Exploded* exploded) const { Explode(false, exploded); }

void Time::Explode(bool is_local, Exploded* exploded) const {
  time_t seconds = ToTimeT();
  // Because the seconds were rounded down, the remainder is never negative: for -1 microsecond,
  // seconds is -1 and millisecond is 999.
  int64_t millisecond = (us_ - static_cast<int64_t>(seconds) * TimeDelta::kMicrosecondsPerSecond) /
                        TimeDelta::kMicrosecondsPerMillisecond;
  tm parts{};
  if (is_local)
    localtime_r(&seconds, &parts);
  else
    gmtime_r(&seconds, &parts);
  exploded->year = parts.tm_year + 1900;
  exploded->month = parts.tm_mon + 1;
  exploded->day_of_week = parts.tm_wday;
  exploded->day_of_month = parts.tm_mday;
  exploded->hour = parts.tm_hour;
  exploded->minute = parts.tm_min;
  exploded->second = parts.tm_sec;
  exploded->millisecond = static_cast<int>(millisecond);
}

Time Time::FromLocalExploded(const Exploded& exploded) {
  Exploded checked = exploded;
  // mktime ignores the weekday and works it out from the date, so whatever the caller left there
  // must not fail the range check.
  checked.day_of_week = 0;
  if (!checked.HasValidValues()) return Time();
  tm parts{};
  parts.tm_year = exploded.year - 1900;
  parts.tm_mon = exploded.month - 1;
  parts.tm_mday = exploded.day_of_month;
  parts.tm_hour = exploded.hour;
  parts.tm_min = exploded.minute;
  parts.tm_sec = exploded.second;
  // Let the time zone rules decide whether daylight saving time applies on that date.
  parts.tm_isdst = -1;
  time_t seconds = mktime(&parts);
  return FromTimeT(seconds) + TimeDelta::FromMilliseconds(exploded.millisecond);
}

}  // namespace base
