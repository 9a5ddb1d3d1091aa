// The C runtime's string helpers for UTF-16 text (WCHAR, char16_t), the narrow ones Windows
// code uses beside them, and the _t names of a Unicode build (_tcslen is wcslen, ...).
//
// Rules shared by all of them:
// - Case follows the runtime's "C" locale: only A-Z and a-z change case; every other code
//   unit compares as itself. Nothing here reads or sets the process's locale; numbers are
//   read with "." as the decimal point.
// - long is 32 bits, as on Windows: wcstol and _wtol saturate at the LONG range.
// - The secure (_s) functions never abort the program. On a null or too small buffer they
//   return EINVAL or ERANGE and leave an empty string in the destination when there is one.
// - Readers of numbers skip leading blanks (space, \t \n \v \f \r), take an optional sign and
//   stop at the first character that does not belong to the number; a text without a
//   number reads as 0. _wtoi and _wtol saturate on overflow and set errno to ERANGE.
// All functions are thread-safe.

#ifndef PLATFORM_WIN32_INCLUDE_WIN32_TCHAR_H_
#define PLATFORM_WIN32_INCLUDE_WIN32_TCHAR_H_

#include <cerrno>
#include <cstddef>

#include "win32/format.h"
#include "win32/types.h"

#define _NLSCMPERROR 2147483647

std::size_t wcslen(const WCHAR* text);
std::size_t wcsnlen(const WCHAR* text, std::size_t max_count);

// Copies src with its terminating zero; ERANGE when it does not fit in `size` units.
errno_t wcscpy_s(WCHAR* dest, std::size_t size, const WCHAR* src);
errno_t strcpy_s(char* dest, std::size_t size, const char* src);
// Copies at most `count` units of src and a terminating zero. With count _TRUNCATE it
// copies what fits and returns STRUNCATE when src was cut; otherwise a result that does not
// fit gives ERANGE.
errno_t wcsncpy_s(WCHAR* dest, std::size_t size, const WCHAR* src, std::size_t count);
errno_t strncpy_s(char* dest, std::size_t size, const char* src, std::size_t count);
// Appends src; EINVAL when dest is not zero-terminated within `size`, ERANGE when the
// result does not fit.
errno_t wcscat_s(WCHAR* dest, std::size_t size, const WCHAR* src);
errno_t strcat_s(char* dest, std::size_t size, const char* src);

// Ordinal comparisons of code units: negative, 0 or positive.
int wcscmp(const WCHAR* a, const WCHAR* b);
int wcsncmp(const WCHAR* a, const WCHAR* b, std::size_t count);
// Collation of the "C" locale, which is the ordinal order.
int wcscoll(const WCHAR* a, const WCHAR* b);
// Case-insensitive comparisons after folding A-Z to a-z; _NLSCMPERROR for a null argument.
int _wcsicmp(const WCHAR* a, const WCHAR* b);
int _wcsnicmp(const WCHAR* a, const WCHAR* b, std::size_t count);
int _stricmp(const char* a, const char* b);
int _strnicmp(const char* a, const char* b, std::size_t count);

// Searches; null when not found. Searching for 0 finds the terminating zero.
const WCHAR* wcschr(const WCHAR* text, WCHAR c);
WCHAR* wcschr(WCHAR* text, WCHAR c);
const WCHAR* wcsrchr(const WCHAR* text, WCHAR c);
WCHAR* wcsrchr(WCHAR* text, WCHAR c);
const WCHAR* wcsstr(const WCHAR* text, const WCHAR* part);
WCHAR* wcsstr(WCHAR* text, const WCHAR* part);

// Leading numbers. A null text reads as 0.
int _wtoi(const WCHAR* text);
LONG _wtol(const WCHAR* text);
LONGLONG _wtoi64(const WCHAR* text);
LONGLONG _atoi64(const char* text);
double _wtof(const WCHAR* text);
// As strtol, strtoul and strtod (base 0 detects "0x" and "0"); *end, when given, points
// after the number, or at `text` when there is none. Overflow saturates at the LONG or
// ULONG range (HUGE_VAL for wcstod) with errno ERANGE.
LONG wcstol(const WCHAR* text, WCHAR** end, int base);
ULONG wcstoul(const WCHAR* text, WCHAR** end, int base);
double wcstod(const WCHAR* text, WCHAR** end);

// Digits of `value` in `radix` (2 to 36, lower-case letters). Only radix 10 shows a minus
// sign; other radixes print the 32-bit two's complement. ERANGE when the digits and the
// terminating zero do not fit.
errno_t _itow_s(int value, WCHAR* buffer, std::size_t size, int radix);
errno_t _ltow_s(LONG value, WCHAR* buffer, std::size_t size, int radix);
errno_t _itoa_s(int value, char* buffer, std::size_t size, int radix);
errno_t _ltoa_s(LONG value, char* buffer, std::size_t size, int radix);

// Upper and lower case of one code unit (A-Z and a-z only).
int _totupper(int c);
int _totlower(int c);

// The forms that take the size from an array.
template <std::size_t N>
errno_t wcscpy_s(WCHAR (&dest)[N], const WCHAR* src) {
  return wcscpy_s(dest, N, src);
}
template <std::size_t N>
errno_t strcpy_s(char (&dest)[N], const char* src) {
  return strcpy_s(dest, N, src);
}
template <std::size_t N>
errno_t wcsncpy_s(WCHAR (&dest)[N], const WCHAR* src, std::size_t count) {
  return wcsncpy_s(dest, N, src, count);
}
template <std::size_t N>
errno_t strncpy_s(char (&dest)[N], const char* src, std::size_t count) {
  return strncpy_s(dest, N, src, count);
}
template <std::size_t N>
errno_t wcscat_s(WCHAR (&dest)[N], const WCHAR* src) {
  return wcscat_s(dest, N, src);
}
template <std::size_t N>
errno_t strcat_s(char (&dest)[N], const char* src) {
  return strcat_s(dest, N, src);
}
template <std::size_t N>
errno_t _itow_s(int value, WCHAR (&buffer)[N], int radix) {
  return _itow_s(value, buffer, N, radix);
}
template <std::size_t N>
errno_t _ltow_s(LONG value, WCHAR (&buffer)[N], int radix) {
  return _ltow_s(value, buffer, N, radix);
}
template <std::size_t N>
errno_t _itoa_s(int value, char (&buffer)[N], int radix) {
  return _itoa_s(value, buffer, N, radix);
}
template <std::size_t N>
errno_t _ltoa_s(LONG value, char (&buffer)[N], int radix) {
  return _ltoa_s(value, buffer, N, radix);
}

#define _tcslen wcslen
#define _tcsnlen wcsnlen
#define _tcscpy_s wcscpy_s
#define _tcsncpy_s wcsncpy_s
#define _tcscat_s wcscat_s
#define _tcscmp wcscmp
#define _tcsncmp wcsncmp
#define _tcscoll wcscoll
#define _tcsicmp _wcsicmp
#define _tcsnicmp _wcsnicmp
#define _tcschr wcschr
#define _tcsrchr wcsrchr
#define _tcsstr wcsstr
#define _ttoi _wtoi
#define _tstoi _wtoi
#define _ttol _wtol
#define _ttoi64 _wtoi64
#define _tstoi64 _wtoi64
#define _tstof _wtof
#define _tcstol wcstol
#define _tcstoul wcstoul
#define _tcstod wcstod
#define _itot_s _itow_s
#define _ltot_s _ltow_s

#endif  // PLATFORM_WIN32_INCLUDE_WIN32_TCHAR_H_
