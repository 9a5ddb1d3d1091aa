// The calendar of the library's one zone, UTC+8 without daylight saving, and its clock.
#pragma once

#include <cstdint>
#include <ctime>

#include "win32/types.h"

namespace trv {

constexpr LONG kZoneOffset = 28800;
constexpr LONG kSecondsPerDay = 86400;

// Days from 1970-01-01 to the given date of the proleptic Gregorian calendar.
std::int64_t DaysFromCivil(std::int64_t year, int month, int day);

// Broken-down fields of `seconds` counted from 1970-01-01 00:00 of whatever zone the count is
// in: every field of `tm`, daylight flag 0.
void BreakDown(std::int64_t seconds, std::tm* out);

// The time of calendar fields in UTC+8 (month 0-11), carrying fields out of range over as
// mktime does. False when the result is before 1970 or beyond the 32-bit range.
bool MakeTime(std::int64_t year, int month0, int day, int hour, int minute, int second, LONG* out);

// MakeTime, or the current time when the fields give no time.
LONG MakeTimeOrNow(std::int64_t year, int month0, int day, int hour, int minute, int second);

// The current time; what SetNowForTesting set, when set.
LONG Now();
// A fixed clock for tests; 0 goes back to the real one.
void SetNowForTesting(LONG now);

}  // namespace trv
