// The C runtime's 64-bit time calls, with the Microsoft runtime's rules.
//
// _time64 reads the process's one wall clock (base::Time::Now), so it follows a test's
// virtual time as GetLocalTime and the MFC clocks do. Times are seconds since
// 1970-01-01 00:00:00 UTC; the runtime's range ends at 3000-12-31 23:59:59 UTC.

#ifndef PLATFORM_WIN32_INCLUDE_WIN32_CRT_TIME_H_
#define PLATFORM_WIN32_INCLUDE_WIN32_CRT_TIME_H_

#include <ctime>

using __time64_t = long long;
using errno_t = int;

#define _MAX__TIME64_T 32535215999LL

// The current time, also stored in `*destination` when given.
__time64_t _time64(__time64_t* destination);

// The local time that `*fields` names (fields out of their ranges carry over, tm_isdst < 0
// lets the zone rules decide), with the fields normalised and tm_wday and tm_yday filled.
// -1 for a null pointer or a time before 1970 or after the range, the fields then
// unchanged.
__time64_t _mktime64(struct tm* fields);

// Local calendar fields of `*time` into `*result`. EINVAL for a null pointer or a time
// outside 0 to _MAX__TIME64_T; every field of `*result` (when given) is then -1.
errno_t _localtime64_s(struct tm* result, const __time64_t* time);

#endif  // PLATFORM_WIN32_INCLUDE_WIN32_CRT_TIME_H_
