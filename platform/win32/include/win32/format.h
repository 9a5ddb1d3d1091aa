// printf-style formatting with Microsoft's rules, for UTF-16 and narrow text, and the C
// runtime's formatting functions that Windows code calls (swprintf_s, sprintf_s, ...).
//
// win32::FormatV is the one engine; everything that formats (these functions, CString's
// Format and AppendFormat) calls it. Its rules:
// - Conversions: d i u o x X e E f F g G a A c C s S p %%, with the flags "-+ #0", a width
//   and a precision (numbers or "*"; a negative "*" width means left-aligned), and the size
//   prefixes hh h l ll L w j z t I I32 I64. Numbers are formatted by snprintf under the "C"
//   locale of the calling thread, so the decimal point is always ".".
// - Sizes follow Windows, where long is 32 bits: %ld, %lu, %lx read 32-bit values; %lld,
//   %I64d and %jd read 64-bit values; %Id, %zd and %td read pointer-sized values.
// - Strings and characters: in the UTF-16 engine %s and %c take UTF-16 (const char16_t*,
//   char16_t) and %S and %C narrow ones (const char*, char); in the narrow engine it is the
//   other way round. %hs/%hc are always narrow, %ls/%lc/%ws/%wc always UTF-16. Text of the
//   other width is converted with the ANSI code page (CP_ACP). A null string prints
//   "(null)". The precision limits the characters read from the argument, so a fixed-size
//   field that is not zero-terminated can be printed with "%.*s". The width and precision
//   count characters of the output; "0" pads strings and characters with zeros, as
//   Microsoft's runtime does.
// - %p prints the pointer in upper-case hexadecimal, zero-padded to 16 digits.
// - %n is refused (it writes through an argument), as are unknown conversions, a "%" at
//   the end of the format and a null format.
// Thread-safe; the process's C locale is neither read nor changed.

#ifndef PLATFORM_WIN32_INCLUDE_WIN32_FORMAT_H_
#define PLATFORM_WIN32_INCLUDE_WIN32_FORMAT_H_

#include <cstdarg>
#include <cstddef>
#include <string>

#include "win32/types.h"

using errno_t = int;

#ifndef _TRUNCATE
#define _TRUNCATE (static_cast<std::size_t>(-1))
#endif
#ifndef STRUNCATE
#define STRUNCATE 80
#endif

namespace win32 {

// Appends the formatted text to `out`. Returns false when the format is refused (see
// above); `out` then holds the text formatted up to the refused conversion.
bool FormatV(std::u16string& out, const char16_t* format, va_list args);
bool FormatV(std::string& out, const char* format, va_list args);

}  // namespace win32

// The secure forms write the whole text and a terminating zero, or fail: with a null
// buffer, a zero size, a refused format or a text that does not fit they return -1 and
// leave an empty string in the buffer (when there is one). They never abort the program.
int swprintf_s(WCHAR* buffer, std::size_t size, const WCHAR* format, ...);
int vswprintf_s(WCHAR* buffer, std::size_t size, const WCHAR* format, va_list args);
int sprintf_s(char* buffer, std::size_t size, const char* format, ...);
int vsprintf_s(char* buffer, std::size_t size, const char* format, va_list args);

// Writes at most `count` characters (_TRUNCATE: as many as fit) and a terminating zero.
// Returns the number written, or -1 when the text was cut (the cut text stays in the
// buffer) or the call failed as above, which also happens when `count` characters do not
// fit in `size`.
int _snwprintf_s(WCHAR* buffer, std::size_t size, std::size_t count, const WCHAR* format, ...);
int _vsnwprintf_s(WCHAR* buffer, std::size_t size, std::size_t count, const WCHAR* format, va_list args);
int _snprintf_s(char* buffer, std::size_t size, std::size_t count, const char* format, ...);
int _vsnprintf_s(char* buffer, std::size_t size, std::size_t count, const char* format, va_list args);

// ISO swprintf for UTF-16: at most count - 1 characters and a terminating zero; -1 when
// the text did not fit (it is cut) or the format is refused.
int swprintf(WCHAR* buffer, std::size_t count, const WCHAR* format, ...);

// The forms that take the size from an array.
template <std::size_t N>
int swprintf_s(WCHAR (&buffer)[N], const WCHAR* format, ...) {
  va_list args;
  va_start(args, format);
  const int result = vswprintf_s(buffer, N, format, args);
  va_end(args);
  return result;
}

template <std::size_t N>
int vswprintf_s(WCHAR (&buffer)[N], const WCHAR* format, va_list args) {
  return vswprintf_s(buffer, N, format, args);
}

template <std::size_t N>
int sprintf_s(char (&buffer)[N], const char* format, ...) {
  va_list args;
  va_start(args, format);
  const int result = vsprintf_s(buffer, N, format, args);
  va_end(args);
  return result;
}

template <std::size_t N>
int _snwprintf_s(WCHAR (&buffer)[N], std::size_t count, const WCHAR* format, ...) {
  va_list args;
  va_start(args, format);
  const int result = _vsnwprintf_s(buffer, N, count, format, args);
  va_end(args);
  return result;
}

template <std::size_t N>
int _snprintf_s(char (&buffer)[N], std::size_t count, const char* format, ...) {
  va_list args;
  va_start(args, format);
  const int result = _vsnprintf_s(buffer, N, count, format, args);
  va_end(args);
  return result;
}

#define _stprintf_s swprintf_s
#define _vstprintf_s vswprintf_s
#define _sntprintf_s _snwprintf_s
#define _vsntprintf_s _vsnwprintf_s

#endif  // PLATFORM_WIN32_INCLUDE_WIN32_FORMAT_H_
