#include "win32/format.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <type_traits>

#include "c_locale.h"
#include "win32/code_page.h"

namespace {

enum class Size { kDefault, kChar, kShort, kLongLong, kPointer, kLongDouble };

struct Conversion {
  bool left = false;
  bool plus = false;
  bool space = false;
  bool alternate = false;
  bool zero = false;
  int width = 0;
  int precision = -1;
  Size size = Size::kDefault;
  bool narrow_text = false;  // "h": %hs and %hc are narrow in both engines
  bool wide_text = false;    // "l" and "w": %ls, %ws, %lc, %wc are UTF-16 in both engines
  char conversion = 0;
};

template <typename Char>
bool IsDigit(Char c) {
  return c >= '0' && c <= '9';
}

// Reads a decimal field width or precision; false when it does not fit an int.
template <typename Char>
bool ParseCount(const Char*& p, int& value) {
  value = 0;
  for (; IsDigit(*p); ++p) {
    const int digit = static_cast<int>(*p - '0');
    if (value > (INT_MAX - digit) / 10) return false;
    value = value * 10 + digit;
  }
  return true;
}

template <typename Char>
void ParseFlags(const Char*& p, Conversion& conv) {
  for (;; ++p) {
    switch (*p) {
      case '-':
        conv.left = true;
        break;
      case '+':
        conv.plus = true;
        break;
      case ' ':
        conv.space = true;
        break;
      case '#':
        conv.alternate = true;
        break;
      case '0':
        conv.zero = true;
        break;
      default:
        return;
    }
  }
}

template <typename Char>
bool ParseWidthAndPrecision(const Char*& p, va_list* args, Conversion& conv) {
  if (*p == '*') {
    ++p;
    const int width = va_arg(*args, int);
    if (width == INT_MIN) return false;
    conv.left = conv.left || width < 0;
    conv.width = width < 0 ? -width : width;
  } else if (!ParseCount(p, conv.width)) {
    return false;
  }
  if (*p != '.') return true;
  ++p;
  if (*p == '*') {
    ++p;
    const int precision = va_arg(*args, int);
    conv.precision = precision < 0 ? -1 : precision;
    return true;
  }
  return ParseCount(p, conv.precision);
}

template <typename Char>
void ParseSize(const Char*& p, Conversion& conv) {
  switch (*p) {
    case 'h':
      if (p[1] == 'h') {
        conv.size = Size::kChar;
        p += 2;
      } else {
        conv.size = Size::kShort;
        conv.narrow_text = true;
        ++p;
      }
      return;
    case 'l':
      if (p[1] == 'l') {
        conv.size = Size::kLongLong;
        p += 2;
      } else {
        conv.wide_text = true;  // and long stays 32 bits, as on Windows
        ++p;
      }
      return;
    case 'w':
      conv.wide_text = true;
      ++p;
      return;
    case 'L':
      conv.size = Size::kLongDouble;
      ++p;
      return;
    case 'j':
      conv.size = Size::kLongLong;
      ++p;
      return;
    case 'z':
    case 't':
      conv.size = Size::kPointer;
      ++p;
      return;
    case 'I':
      if (p[1] == '6' && p[2] == '4') {
        conv.size = Size::kLongLong;
        p += 3;
      } else if (p[1] == '3' && p[2] == '2') {
        p += 3;
      } else {
        conv.size = Size::kPointer;
        ++p;
      }
      return;
    default:
      return;
  }
}

// Parses what follows a "%" up to and including the conversion character.
template <typename Char>
bool ParseConversion(const Char*& p, va_list* args, Conversion& conv) {
  ParseFlags(p, conv);
  if (!ParseWidthAndPrecision(p, args, conv)) return false;
  ParseSize(p, conv);
  if (*p == 0 || static_cast<std::uint32_t>(*p) > 0x7F) return false;
  conv.conversion = static_cast<char>(*p++);
  return true;
}

template <typename Char>
std::basic_string<Char> FromUtf16(std::u16string_view text) {
  if constexpr (std::is_same_v<Char, char16_t>) {
    return std::u16string(text);
  } else {
    return win32::WideToMultiByte(text, CP_ACP);
  }
}

template <typename Char>
std::basic_string<Char> FromNarrow(std::string_view text) {
  if constexpr (std::is_same_v<Char, char>) {
    return std::string(text);
  } else {
    return win32::MultiByteToWide(text, CP_ACP);
  }
}

template <typename Char>
std::basic_string<Char> FromAscii(std::string_view text) {
  return std::basic_string<Char>(text.begin(), text.end());
}

template <typename Char>
void AppendPadded(std::basic_string<Char>& out, const std::basic_string<Char>& body, const Conversion& conv) {
  const std::size_t width = static_cast<std::size_t>(conv.width);
  const std::size_t padding = width > body.size() ? width - body.size() : 0;
  if (!conv.left) out.append(padding, static_cast<Char>(conv.zero ? '0' : ' '));
  out += body;
  if (conv.left) out.append(padding, static_cast<Char>(' '));
}

// Whether the text argument of %c, %C, %s or %S is UTF-16.
template <typename Char>
bool TakesUtf16(const Conversion& conv) {
  if (conv.narrow_text) return false;
  if (conv.wide_text) return true;
  const bool own_width = conv.conversion == 'c' || conv.conversion == 's';
  return own_width == std::is_same_v<Char, char16_t>;
}

template <typename T>
std::size_t BoundedLength(const T* text, int precision) {
  std::size_t length = 0;
  const std::size_t limit = precision < 0 ? static_cast<std::size_t>(-1) : static_cast<std::size_t>(precision);
  while (length < limit && text[length] != 0) ++length;
  return length;
}

template <typename Char>
void AppendString(std::basic_string<Char>& out, const Conversion& conv, va_list* args) {
  const void* argument = va_arg(*args, const void*);
  std::basic_string<Char> text;
  if (argument == nullptr) {
    text = FromAscii<Char>("(null)");
  } else if (TakesUtf16<Char>(conv)) {
    const auto* utf16 = static_cast<const char16_t*>(argument);
    text = FromUtf16<Char>(std::u16string_view(utf16, BoundedLength(utf16, conv.precision)));
  } else {
    const auto* narrow = static_cast<const char*>(argument);
    text = FromNarrow<Char>(std::string_view(narrow, BoundedLength(narrow, conv.precision)));
  }
  if (conv.precision >= 0 && text.size() > static_cast<std::size_t>(conv.precision)) {
    std::size_t keep = static_cast<std::size_t>(conv.precision);
    if constexpr (std::is_same_v<Char, char16_t>) {
      if (keep > 0 && text[keep - 1] >= 0xD800 && text[keep - 1] <= 0xDBFF) --keep;
    }
    text.resize(keep);
  }
  AppendPadded(out, text, conv);
}

template <typename Char>
void AppendChar(std::basic_string<Char>& out, const Conversion& conv, va_list* args) {
  const int argument = va_arg(*args, int);
  std::basic_string<Char> text;
  if (TakesUtf16<Char>(conv)) {
    const char16_t unit = static_cast<char16_t>(argument);
    text = FromUtf16<Char>(std::u16string_view(&unit, 1));
  } else {
    const char byte = static_cast<char>(argument);
    text = FromNarrow<Char>(std::string_view(&byte, 1));
  }
  AppendPadded(out, text, conv);
}

std::string PrintfConversion(const Conversion& conv, const char* length) {
  std::string result = "%";
  if (conv.left) result += '-';
  if (conv.plus) result += '+';
  if (conv.space) result += ' ';
  if (conv.alternate) result += '#';
  if (conv.zero) result += '0';
  if (conv.width > 0) result += std::to_string(conv.width);
  if (conv.precision >= 0) result += '.' + std::to_string(conv.precision);
  result += length;
  result += conv.conversion;
  return result;
}

// std::to_chars writes what printf writes in the C locale for "%d", "%u" and "%.Nf" of a
// finite value, without the C library's formatter: price texts are written by the thousand.
// Flags that place signs, zeros or points, and whatever does not fit, go to snprintf.
template <typename Char, typename Value>
bool AppendPlainNumber(std::basic_string<Char>& out, const Conversion& conv, Value value) {
  if (conv.plus || conv.space || conv.alternate || conv.zero) return false;
  char digits[128];
  std::to_chars_result written{};
  if constexpr (std::is_same_v<Value, double>) {
    if ((conv.conversion != 'f' && conv.conversion != 'F') || !std::isfinite(value)) return false;
    written = std::to_chars(std::begin(digits), std::end(digits), value, std::chars_format::fixed,
                            conv.precision < 0 ? 6 : conv.precision);
  } else if constexpr (std::is_integral_v<Value>) {
    const char c = conv.conversion;
    if ((c != 'd' && c != 'i' && c != 'u') || conv.precision >= 0) return false;
    written = std::to_chars(std::begin(digits), std::end(digits), value);
  } else {
    return false;
  }
  if (written.ec != std::errc()) return false;
  const std::size_t size = static_cast<std::size_t>(written.ptr - digits);
  const std::size_t width = static_cast<std::size_t>(conv.width);
  const std::size_t padding = width > size ? width - size : 0;
  if (!conv.left) out.append(padding, static_cast<Char>(' '));
  out.append(digits, written.ptr);
  if (conv.left) out.append(padding, static_cast<Char>(' '));
  return true;
}

template <typename Char, typename Value>
bool AppendNumber(std::basic_string<Char>& out, const Conversion& conv, const char* length, Value value) {
  if (AppendPlainNumber(out, conv, value)) return true;
  const std::string printf_conversion = PrintfConversion(conv, length);
  char small[128];
  const int needed = std::snprintf(small, sizeof(small), printf_conversion.c_str(), value);
  if (needed < 0) return false;
  if (static_cast<std::size_t>(needed) < sizeof(small)) {
    out += FromAscii<Char>(std::string_view(small, static_cast<std::size_t>(needed)));
    return true;
  }
  std::string large(static_cast<std::size_t>(needed) + 1, '\0');
  std::snprintf(large.data(), large.size(), printf_conversion.c_str(), value);
  large.resize(static_cast<std::size_t>(needed));
  out += FromAscii<Char>(large);
  return true;
}

long long SignedArgument(Size size, va_list* args) {
  switch (size) {
    case Size::kChar:
      return static_cast<signed char>(va_arg(*args, int));
    case Size::kShort:
      return static_cast<short>(va_arg(*args, int));
    case Size::kLongLong:
      return va_arg(*args, long long);
    case Size::kPointer:
      return va_arg(*args, std::intptr_t);
    default:
      return va_arg(*args, int);
  }
}

unsigned long long UnsignedArgument(Size size, va_list* args) {
  switch (size) {
    case Size::kChar:
      return static_cast<unsigned char>(va_arg(*args, unsigned));
    case Size::kShort:
      return static_cast<unsigned short>(va_arg(*args, unsigned));
    case Size::kLongLong:
      return va_arg(*args, unsigned long long);
    case Size::kPointer:
      return va_arg(*args, std::uintptr_t);
    default:
      return va_arg(*args, unsigned);
  }
}

template <typename Char>
void AppendPointer(std::basic_string<Char>& out, const Conversion& conv, va_list* args) {
  const auto value = reinterpret_cast<std::uintptr_t>(va_arg(*args, const void*));
  char digits[32];
  std::snprintf(digits, sizeof(digits), "%0*llX", static_cast<int>(2 * sizeof(void*)),
                static_cast<unsigned long long>(value));
  Conversion padding = conv;
  padding.zero = false;
  AppendPadded(out, FromAscii<Char>(digits), padding);
}

template <typename Char>
bool AppendConversion(std::basic_string<Char>& out, const Conversion& conv, va_list* args) {
  switch (conv.conversion) {
    case '%':
      out.push_back(static_cast<Char>('%'));
      return true;
    case 'd':
    case 'i':
      return AppendNumber(out, conv, "ll", SignedArgument(conv.size, args));
    case 'u':
    case 'o':
    case 'x':
    case 'X':
      return AppendNumber(out, conv, "ll", UnsignedArgument(conv.size, args));
    case 'e':
    case 'E':
    case 'f':
    case 'F':
    case 'g':
    case 'G':
    case 'a':
    case 'A':
      if (conv.size == Size::kLongDouble) {
        return AppendNumber(out, conv, "L", va_arg(*args, long double));
      }
      return AppendNumber(out, conv, "", va_arg(*args, double));
    case 'c':
    case 'C':
      AppendChar(out, conv, args);
      return true;
    case 's':
    case 'S':
      AppendString(out, conv, args);
      return true;
    case 'p':
      AppendPointer(out, conv, args);
      return true;
    default:
      return false;
  }
}

template <typename Char>
bool FormatInto(std::basic_string<Char>& out, const Char* format, va_list* args) {
  if (format == nullptr) return false;
  const win32::internal::ScopedCLocale c_locale;
  const Char* p = format;
  while (*p != 0) {
    const Char* literal_end = p;
    while (*literal_end != 0 && *literal_end != '%') ++literal_end;
    out.append(p, literal_end);
    p = literal_end;
    if (*p == 0) break;
    ++p;
    Conversion conv;
    if (!ParseConversion(p, args, conv) || !AppendConversion(out, conv, args)) return false;
  }
  return true;
}

template <typename Char>
bool FormatCopy(std::basic_string<Char>& out, const Char* format, va_list args) {
  va_list copy;
  va_copy(copy, args);
  const bool ok = FormatInto(out, format, &copy);
  va_end(copy);
  return ok;
}

template <typename Char>
int CopyOut(Char* buffer, const std::basic_string<Char>& text, std::size_t length) {
  std::copy_n(text.data(), length, buffer);
  buffer[length] = 0;
  return static_cast<int>(length);
}

template <typename Char>
int SecurePrintf(Char* buffer, std::size_t size, const Char* format, va_list args) {
  if (buffer == nullptr || size == 0) return -1;
  std::basic_string<Char> text;
  if (!FormatCopy(text, format, args) || text.size() + 1 > size) {
    buffer[0] = 0;
    return -1;
  }
  return CopyOut(buffer, text, text.size());
}

template <typename Char>
int CountedPrintf(Char* buffer, std::size_t size, std::size_t count, const Char* format, va_list args) {
  if (buffer == nullptr || size == 0) return -1;
  std::basic_string<Char> text;
  if (!FormatCopy(text, format, args)) {
    buffer[0] = 0;
    return -1;
  }
  const std::size_t limit = count == _TRUNCATE ? size - 1 : count;
  const std::size_t length = std::min(text.size(), limit);
  if (length + 1 > size) {
    buffer[0] = 0;
    return -1;
  }
  CopyOut(buffer, text, length);
  return length == text.size() ? static_cast<int>(length) : -1;
}

}  // namespace

namespace win32 {

bool FormatV(std::u16string& out, const char16_t* format, va_list args) { return FormatCopy(out, format, args); }

bool FormatV(std::string& out, const char* format, va_list args) { return FormatCopy(out, format, args); }

}  // namespace win32

int vswprintf_s(WCHAR* buffer, std::size_t size, const WCHAR* format, va_list args) {
  return SecurePrintf(buffer, size, format, args);
}

int swprintf_s(WCHAR* buffer, std::size_t size, const WCHAR* format, ...) {
  va_list args;
  va_start(args, format);
  const int result = SecurePrintf(buffer, size, format, args);
  va_end(args);
  return result;
}

int vsprintf_s(char* buffer, std::size_t size, const char* format, va_list args) {
  return SecurePrintf(buffer, size, format, args);
}

int sprintf_s(char* buffer, std::size_t size, const char* format, ...) {
  va_list args;
  va_start(args, format);
  const int result = SecurePrintf(buffer, size, format, args);
  va_end(args);
  return result;
}

int _vsnwprintf_s(WCHAR* buffer, std::size_t size, std::size_t count, const WCHAR* format, va_list args) {
  return CountedPrintf(buffer, size, count, format, args);
}

int _snwprintf_s(WCHAR* buffer, std::size_t size, std::size_t count, const WCHAR* format, ...) {
  va_list args;
  va_start(args, format);
  const int result = CountedPrintf(buffer, size, count, format, args);
  va_end(args);
  return result;
}

int _vsnprintf_s(char* buffer, std::size_t size, std::size_t count, const char* format, va_list args) {
  return CountedPrintf(buffer, size, count, format, args);
}

int _snprintf_s(char* buffer, std::size_t size, std::size_t count, const char* format, ...) {
  va_list args;
  va_start(args, format);
  const int result = CountedPrintf(buffer, size, count, format, args);
  va_end(args);
  return result;
}

int swprintf(WCHAR* buffer, std::size_t count, const WCHAR* format, ...) {
  if (buffer == nullptr || count == 0) return -1;
  std::u16string text;
  va_list args;
  va_start(args, format);
  const bool ok = FormatCopy(text, format, args);
  va_end(args);
  if (!ok) {
    buffer[0] = 0;
    return -1;
  }
  const std::size_t length = std::min(text.size(), count - 1);
  CopyOut(buffer, text, length);
  return length == text.size() ? static_cast<int>(length) : -1;
}
