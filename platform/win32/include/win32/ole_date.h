// OLE automation dates and the system clock.
//
// A DATE counts days from 1899-12-30 00:00; its fraction is the time of day. Before that day
// the integer part goes negative but the fraction still counts forward from midnight, so
// -1.25 is 1899-12-29 06:00 and the values do not grow linearly across zero. The valid range is
// 0100-01-01 to 9999-12-31. Conversions to SYSTEMTIME round to the nearest second.
//
// Local time is the C library's view of the process's time zone (TZ); nothing here changes the
// C locale. Text follows the locale given (win32/locale.h): its date order and its AM and PM
// designators; a locale that layer does not know reads as English (United States).
//
// All functions are thread-safe.

#ifndef PLATFORM_WIN32_INCLUDE_WIN32_OLE_DATE_H_
#define PLATFORM_WIN32_INCLUDE_WIN32_OLE_DATE_H_

#include "win32/locale.h"
#include "win32/types.h"

using OLECHAR = WCHAR;
using LPOLESTR = OLECHAR*;
using LPCOLESTR = const OLECHAR*;

#ifndef LANG_USER_DEFAULT
#define LANG_USER_DEFAULT 0x0400u
#endif

// dwFlags of VarDateFromStr and VarBstrFromDate.
#define VAR_TIMEVALUEONLY 0x00000001u
#define VAR_DATEVALUEONLY 0x00000002u
#define VAR_VALIDDATE 0x00000004u
#define VAR_FOURDIGITYEARS 0x00000040u

#define DISP_E_TYPEMISMATCH (static_cast<HRESULT>(0x80020005))
#define DISP_E_OVERFLOW (static_cast<HRESULT>(0x8002000A))

// The day numbers of 0100-01-01 and 9999-12-31; every time of those days is valid too.
constexpr LONG kMinOleDateDay = -657434;
constexpr LONG kMaxOleDateDay = 2958465;

// FALSE for fields out of range (month 1-12, a real day of the month, hour 0-23, minute and second
// 0-59, year 100-9999). Milliseconds are ignored, as on Windows.
BOOL SystemTimeToVariantTime(const SYSTEMTIME* systemTime, DATE* variantTime);
// FALSE outside the valid range. wDayOfWeek is filled; wMilliseconds is 0.
BOOL VariantTimeToSystemTime(DATE variantTime, SYSTEMTIME* systemTime);

// Reads a date, a time or both. Accepted forms, separators "-", "/", "." or blanks:
//   year-month-day whenever the year comes first with 3 or 4 digits; otherwise the locale's
//   order (month-day-year in English, year-month-day in Chinese), with day and month swapped
//   when the month would exceed 12; English month names and their three-letter forms
//   ("2 Jan 2024", "January 2, 2024"); a leading weekday name is skipped;
//   time as h:mm, h:mm:ss, optionally with AM or PM (or the locale's designators) before or
//   after it, or "9 PM". LOCALE_NOUSEROVERRIDE in the flags changes nothing.
// Two-digit years 00-29 are 2000-2029, 30-99 are 1930-1999. A text with only a time has the
// date 1899-12-30; VAR_TIMEVALUEONLY and VAR_DATEVALUEONLY drop the date or the time part.
// Returns S_OK, DISP_E_TYPEMISMATCH for a text that is not a date or names a day that does not
// exist, or DISP_E_OVERFLOW for a year outside 100-9999.
HRESULT VarDateFromStr(LPCOLESTR text, LCID locale, ULONG flags, DATE* result);

void GetLocalTime(LPSYSTEMTIME systemTime);
void GetSystemTime(LPSYSTEMTIME systemTime);

// FILETIME counts 100-nanosecond intervals from 1601-01-01 UTC.
BOOL SystemTimeToFileTime(const SYSTEMTIME* systemTime, LPFILETIME fileTime);
BOOL FileTimeToSystemTime(const FILETIME* fileTime, LPSYSTEMTIME systemTime);
// Applies the zone's current offset from UTC, as Windows does, not the offset in force at the
// given moment.
BOOL FileTimeToLocalFileTime(const FILETIME* fileTime, LPFILETIME localFileTime);

#endif  // PLATFORM_WIN32_INCLUDE_WIN32_OLE_DATE_H_
