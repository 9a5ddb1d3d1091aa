/*
 * Implements the Windows C runtime's string calls for WCHAR and char on shared templates, so both
 * widths follow the same rules. The `_s` copies return an error code and, given a usable buffer,
 * leave an empty string when the text does not fit, unless _TRUNCATE asks for a cut. The integer
 * readers first parse into a ParsedInteger, then clamp it to the target type and report through
 * errno, which success does not clear. Letter case is folded for ASCII only. The plain length,
 * compare and search calls need non-null text.
 */
#include "win32/tchar.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>
#include <type_traits>

#include "c_locale.h"

namespace {

template <typename Char>
unsigned Unit(Char c) {
  // Without the unsigned step a char above 0x7F could turn negative and sort before ASCII.
  return static_cast<std::make_unsigned_t<Char>>(c);
}

unsigned FoldToLower(unsigned unit) { return unit >= 'A' && unit <= 'Z' ? unit + ('a' - 'A') : unit; }

template <typename Char>
std::size_t Length(const Char* text) {
  return std::char_traits<Char>::length(text);
}

template <typename Char>
std::size_t BoundedLength(const Char* text, std::size_t max_count) {
  // The bound is tested before the read, so nothing past `max_count` is touched. A result equal to
  // `max_count` means no terminator was found, which the copy functions below rely on.
  std::size_t length = 0;
  while (length < max_count && text[length] != 0) ++length;
  return length;
}

template <typename Char>
errno_t Copy(Char* dest, std::size_t size, const Char* src) {
  if (dest == nullptr || size == 0) return EINVAL;
  if (src == nullptr) {
    dest[0] = 0;
    return EINVAL;
  }
  // With size 4, "abc" gives 3 and is copied with its terminator; "abcd" gives 4, which leaves no
  // room for one.
  const std::size_t length = BoundedLength(src, size);
  if (length == size) {
    dest[0] = 0;
    return ERANGE;
  }
  std::copy_n(src, length + 1, dest);
  return 0;
}

template <typename Char>
errno_t CopyCounted(Char* dest, std::size_t size, const Char* src, std::size_t count) {
  // Nothing to copy into no buffer counts as success; this must come before the null check below.
  if (dest == nullptr && size == 0 && count == 0) return 0;
  if (dest == nullptr || size == 0) return EINVAL;
  if (src == nullptr) {
    dest[0] = 0;
    return count == 0 ? 0 : EINVAL;
  }
  // Keeps what fits: "abcdef" into size 4 becomes "abc" with STRUNCATE. The terminator is written
  // separately, since a cut source has none at that place.
  if (count == _TRUNCATE) {
    const std::size_t length = BoundedLength(src, size);
    const bool cut = length == size;
    const std::size_t kept = cut ? size - 1 : length;
    std::copy_n(src, kept, dest);
    dest[kept] = 0;
    return cut ? STRUNCATE : 0;
  }
  // `count` caps what is read, so `src` needs no terminator within it. For size 4, "abcdef" with
  // count 3 fits, and with count 4 gives ERANGE.
  const std::size_t length = BoundedLength(src, count);
  if (length >= size) {
    dest[0] = 0;
    return ERANGE;
  }
  std::copy_n(src, length, dest);
  dest[length] = 0;
  return 0;
}

template <typename Char>
errno_t Append(Char* dest, std::size_t size, const Char* src) {
  if (dest == nullptr || size == 0) return EINVAL;
  if (src == nullptr) {
    dest[0] = 0;
    return EINVAL;
  }
  // An unterminated destination has no end to append at, so it is an invalid argument rather than
  // a lack of room.
  const std::size_t used = BoundedLength(dest, size);
  if (used == size) {
    dest[0] = 0;
    return EINVAL;
  }
  // Looks only as far as the free room. With "abc" in size 6, "de" reaches 5 and fits; "def"
  // reaches 6 and fails.
  const std::size_t length = BoundedLength(src, size - used);
  if (used + length >= size) {
    dest[0] = 0;
    return ERANGE;
  }
  std::copy_n(src, length + 1, dest + used);
  return 0;
}

template <typename Char, bool kFoldCase>
int Compare(const Char* a, const Char* b, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    unsigned x = Unit(a[i]);
    unsigned y = Unit(b[i]);
    // Folding to lower case decides the order against the characters between 'Z' and 'a': '_' (95)
    // sorts before 'A', which is compared as 97.
    if constexpr (kFoldCase) {
      x = FoldToLower(x);
      y = FoldToLower(y);
    }
    if (x != y) return static_cast<int>(x) - static_cast<int>(y);
    // Both units are equal here, so one zero means both texts end; this is what stops a compare
    // with an unlimited count.
    if (x == 0) return 0;
  }
  return 0;
}

template <typename Char>
int CompareNoCase(const Char* a, const Char* b, std::size_t count) {
  if (a == nullptr || b == nullptr) {
    errno = EINVAL;
    return _NLSCMPERROR;
  }
  return Compare<Char, true>(a, b, count);
}

int Sign(int value) { return (value > 0) - (value < 0); }

template <typename Char>
bool IsBlank(Char c) {
  // The range covers tab, line feed, vertical tab, form feed and carriage return.
  return c == ' ' || (c >= '\t' && c <= '\r');
}

template <typename Char>
int DigitValue(Char c) {
  const unsigned unit = Unit(c);
  if (unit >= '0' && unit <= '9') return static_cast<int>(unit - '0');
  if (unit >= 'a' && unit <= 'z') return static_cast<int>(unit - 'a' + 10);
  if (unit >= 'A' && unit <= 'Z') return static_cast<int>(unit - 'A' + 10);
  // Larger than any accepted base, so a terminator or other character ends the digit loop.
  return 99;
}

// Sign and magnitude are kept apart so that one parser serves signed and unsigned results.
// `magnitude` has no meaning once `overflow` is set, so test the flag first.
struct ParsedInteger {
  unsigned long long magnitude = 0;
  bool negative = false;
  bool overflow = false;
  bool valid_call = true;  // false for a null text or a base out of range
  std::size_t end = 0;     // offset after the number; 0 when there is none
};

template <typename Char>
ParsedInteger ParseInteger(const Char* text, int base) {
  ParsedInteger result;
  if (text == nullptr || base < 0 || base == 1 || base > 36) {
    result.valid_call = false;
    return result;
  }
  std::size_t i = 0;
  while (IsBlank(text[i])) ++i;
  if (text[i] == '+' || text[i] == '-') {
    result.negative = text[i] == '-';
    ++i;
  }
  // The prefix counts only with a hex digit behind it: "0xg" reads as 0 and ends at the 'x'. The
  // tests run left to right, so none reads past the terminator.
  const bool hex_prefix = text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X') && DigitValue(text[i + 2]) < 16;
  if ((base == 0 || base == 16) && hex_prefix) {
    base = 16;
    i += 2;
  } else if (base == 0) {
    // The leading 0 is not skipped but read as an octal digit, so a lone "0" still counts as a
    // number.
    base = text[i] == '0' ? 8 : 10;
  }
  const auto radix = static_cast<unsigned long long>(base);
  const std::size_t first_digit = i;
  for (; DigitValue(text[i]) < base; ++i) {
    const auto digit = static_cast<unsigned long long>(DigitValue(text[i]));
    // Tests by division, because the product itself could wrap. After an overflow the loop goes
    // on, so that `end` lies behind the whole digit run.
    if (result.magnitude > (std::numeric_limits<unsigned long long>::max() - digit) / radix) {
      result.overflow = true;
    } else {
      result.magnitude = result.magnitude * radix + digit;
    }
  }
  // Without digits `end` stays 0, even if blanks or a sign were passed.
  if (i > first_digit) result.end = i;
  return result;
}

template <typename Signed>
Signed ToSigned(const ParsedInteger& parsed) {
  using Limits = std::numeric_limits<Signed>;
  const auto max = static_cast<unsigned long long>(Limits::max());
  if (!parsed.negative) {
    if (parsed.overflow || parsed.magnitude > max) {
      errno = ERANGE;
      return Limits::max();
    }
    return static_cast<Signed>(parsed.magnitude);
  }
  // The negative side reaches one further: for a 32-bit type 2147483648 is accepted and becomes
  // the minimum.
  if (parsed.overflow || parsed.magnitude > max + 1) {
    errno = ERANGE;
    return Limits::min();
  }
  // Negated while unsigned, since the minimum's magnitude has no positive signed counterpart.
  return static_cast<Signed>(0 - parsed.magnitude);
}

template <typename Signed, typename Char>
Signed ReadLeadingInteger(const Char* text) {
  const ParsedInteger parsed = ParseInteger(text, 10);
  if (!parsed.valid_call) {
    errno = EINVAL;
    return 0;
  }
  // Text without digits gives 0 and leaves errno alone.
  return ToSigned<Signed>(parsed);
}

template <typename Char>
void SetEnd(const Char* text, std::size_t offset, Char** end) {
  // Offset 0, for no number or a bad base, hands back the start of the text. A null text leaves
  // `*end` unchanged.
  if (end != nullptr && text != nullptr) *end = const_cast<Char*>(text + offset);
}

double ParseDouble(const WCHAR* text, WCHAR** end) {
  if (text == nullptr) {
    errno = EINVAL;
    return 0.0;
  }
  // strtod does the work on the leading ASCII run, which holds every character a number
  // can have, so offsets map one to one.
  std::string ascii;
  for (const WCHAR* p = text; *p != 0 && *p < 0x80; ++p) ascii.push_back(static_cast<char>(*p));
  char* narrow_end = nullptr;
  // The explicit locale keeps the decimal point independent of the process's current locale.
  const double value = strtod_l(ascii.c_str(), &narrow_end, win32::internal::CLocale());
  SetEnd(text, static_cast<std::size_t>(narrow_end - ascii.c_str()), end);
  return value;
}

template <typename Char>
errno_t IntegerToText(int value, Char* buffer, std::size_t size, int radix) {
  if (buffer == nullptr || size == 0) return EINVAL;
  // Emptied first, so a bad radix or a short buffer leaves an empty string.
  buffer[0] = 0;
  if (radix < 2 || radix > 36) return EINVAL;
  // Only radix 10 shows a sign; elsewhere the bit pattern is written, so -1 in radix 16 is
  // "ffffffff".
  const bool negative = radix == 10 && value < 0;
  // Unsigned negation also handles the smallest int, whose magnitude does not fit an int.
  std::uint32_t magnitude = negative ? 0u - static_cast<std::uint32_t>(value) : static_cast<std::uint32_t>(value);
  // Holds the longest case, 32 digits in radix 2. Digits arrive lowest first and are copied out in
  // reverse.
  Char digits[40];
  std::size_t count = 0;
  do {
    const auto digit = magnitude % static_cast<std::uint32_t>(radix);
    digits[count++] = static_cast<Char>(digit < 10 ? '0' + digit : 'a' + digit - 10);
    magnitude /= static_cast<std::uint32_t>(radix);
  } while (magnitude != 0);
  const std::size_t length = count + (negative ? 1 : 0);
  // Equality fails too, as the terminator needs a place: -12 takes a size of 4.
  if (length >= size) return ERANGE;
  std::size_t out = 0;
  if (negative) buffer[out++] = '-';
  while (count > 0) buffer[out++] = digits[--count];
  buffer[out] = 0;
  return 0;
}

template <typename Char>
Char* FindFirst(Char* text, WCHAR c) {
  for (;; ++text) {
    // Compared before the end test, so searching for 0 finds the terminator; FindLast keeps the
    // same order.
    if (*text == c) return text;
    if (*text == 0) return nullptr;
  }
}

template <typename Char>
Char* FindLast(Char* text, WCHAR c) {
  Char* found = nullptr;
  for (;; ++text) {
    if (*text == c) found = text;
    if (*text == 0) return found;
  }
}

template <typename Char>
Char* FindPart(Char* text, const WCHAR* part) {
  // An empty `part` is found at offset 0, which returns `text` itself.
  const std::u16string_view whole(text);
  const std::size_t at = whole.find(part);
  return at == std::u16string_view::npos ? nullptr : text + at;
}

}  // namespace

std::size_t wcslen(const WCHAR* text) { return Length(text); }

std::size_t wcsnlen(const WCHAR* text, std::size_t max_count) { return BoundedLength(text, max_count); }

errno_t wcscpy_s(WCHAR* dest, std::size_t size, const WCHAR* src) { return Copy(dest, size, src); }

errno_t strcpy_s(char* dest, std::size_t size, const char* src) { return Copy(dest, size, src); }

errno_t wcsncpy_s(WCHAR* dest, std::size_t size, const WCHAR* src, std::size_t count) {
  return CopyCounted(dest, size, src, count);
}

errno_t strncpy_s(char* dest, std::size_t size, const char* src, std::size_t count) {
  return CopyCounted(dest, size, src, count);
}

errno_t wcscat_s(WCHAR* dest, std::size_t size, const WCHAR* src) { return Append(dest, size, src); }

errno_t strcat_s(char* dest, std::size_t size, const char* src) { return Append(dest, size, src); }

// Reduced to -1, 0 or 1, while the case-insensitive calls return the raw difference.
int wcscmp(const WCHAR* a, const WCHAR* b) { return Sign(Compare<WCHAR, false>(a, b, static_cast<std::size_t>(-1))); }

int wcsncmp(const WCHAR* a, const WCHAR* b, std::size_t count) { return Sign(Compare<WCHAR, false>(a, b, count)); }

// Orders by code unit; no locale takes part.
int wcscoll(const WCHAR* a, const WCHAR* b) { return wcscmp(a, b); }

int _wcsicmp(const WCHAR* a, const WCHAR* b) { return CompareNoCase(a, b, static_cast<std::size_t>(-1)); }

int _wcsnicmp(const WCHAR* a, const WCHAR* b, std::size_t count) { return CompareNoCase(a, b, count); }

int _stricmp(const char* a, const char* b) { return CompareNoCase(a, b, static_cast<std::size_t>(-1)); }

int _strnicmp(const char* a, const char* b, std::size_t count) { return CompareNoCase(a, b, count); }

const WCHAR* wcschr(const WCHAR* text, WCHAR c) { return FindFirst(text, c); }

WCHAR* wcschr(WCHAR* text, WCHAR c) { return FindFirst(text, c); }

const WCHAR* wcsrchr(const WCHAR* text, WCHAR c) { return FindLast(text, c); }

WCHAR* wcsrchr(WCHAR* text, WCHAR c) { return FindLast(text, c); }

const WCHAR* wcsstr(const WCHAR* text, const WCHAR* part) { return FindPart(text, part); }

WCHAR* wcsstr(WCHAR* text, const WCHAR* part) { return FindPart(text, part); }

int _wtoi(const WCHAR* text) { return ReadLeadingInteger<int>(text); }

LONG _wtol(const WCHAR* text) { return ReadLeadingInteger<LONG>(text); }

LONGLONG _wtoi64(const WCHAR* text) { return ReadLeadingInteger<LONGLONG>(text); }

LONGLONG _atoi64(const char* text) { return ReadLeadingInteger<LONGLONG>(text); }

double _wtof(const WCHAR* text) { return ParseDouble(text, nullptr); }

LONG wcstol(const WCHAR* text, WCHAR** end, int base) {
  const ParsedInteger parsed = ParseInteger(text, base);
  // Set before the error checks, so a bad base also gives the caller a defined end.
  SetEnd(text, parsed.end, end);
  if (!parsed.valid_call) {
    errno = EINVAL;
    return 0;
  }
  return ToSigned<LONG>(parsed);
}

ULONG wcstoul(const WCHAR* text, WCHAR** end, int base) {
  const ParsedInteger parsed = ParseInteger(text, base);
  SetEnd(text, parsed.end, end);
  if (!parsed.valid_call) {
    errno = EINVAL;
    return 0;
  }
  // The sign plays no part in the range test: a magnitude too large gives the maximum even after a
  // minus.
  if (parsed.overflow || parsed.magnitude > std::numeric_limits<ULONG>::max()) {
    errno = ERANGE;
    return std::numeric_limits<ULONG>::max();
  }
  const auto magnitude = static_cast<ULONG>(parsed.magnitude);
  // A minus wraps around, so "-1" gives the largest ULONG.
  return parsed.negative ? 0u - magnitude : magnitude;
}

double wcstod(const WCHAR* text, WCHAR** end) { return ParseDouble(text, end); }

errno_t _itow_s(int value, WCHAR* buffer, std::size_t size, int radix) {
  return IntegerToText(value, buffer, size, radix);
}

errno_t _ltow_s(LONG value, WCHAR* buffer, std::size_t size, int radix) {
  return IntegerToText(value, buffer, size, radix);
}

errno_t _itoa_s(int value, char* buffer, std::size_t size, int radix) {
  return IntegerToText(value, buffer, size, radix);
}

errno_t _ltoa_s(LONG value, char* buffer, std::size_t size, int radix) {
  return IntegerToText(value, buffer, size, radix);
}

int _totupper(int c) { return c >= 'a' && c <= 'z' ? c - ('a' - 'A') : c; }

// A negative value such as EOF becomes a large unsigned one, is not folded, and converts back
// unchanged.
int _totlower(int c) { return static_cast<int>(FoldToLower(static_cast<unsigned>(c))); }
