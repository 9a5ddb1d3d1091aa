// The common case of a decimal reading: the feed's prices and quantities are mostly short
// plain decimals, read here without a general conversion. Inline, for the table fills that
// read thousands a reply.
#ifndef TORVIAPI_SRC_SHORT_DECIMAL_H_
#define TORVIAPI_SRC_SHORT_DECIMAL_H_

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

// A text of an optional "-" and at most fifteen digits with an optional point among or
// after them, and nothing else; none otherwise. Such a number is its digits as a whole
// number (exact in a double) divided by an exact power of ten: one correctly rounded
// division, the value strtod gives.
inline std::optional<double> ReadShortDecimal(std::string_view text) {
  static constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                            1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
  constexpr size_t kMostDigits = 15;
  const char* at = text.data();
  const char* const end = at + text.size();
  const bool negative = at != end && *at == '-';
  at += negative ? 1 : 0;
  // A sign, the digits and a point at most.
  if (static_cast<size_t>(end - at) > kMostDigits + 1)
    return std::nullopt;
  uint64_t digits = 0;
  const char* point = nullptr;
  for (; at != end; ++at) {
    const unsigned digit = static_cast<unsigned char>(*at) - unsigned{'0'};
    if (digit <= 9) {
      digits = digits * 10 + digit;
      continue;
    }
    if (*at != '.' || point)
      return std::nullopt;
    point = at;
  }
  const size_t count = text.size() - (negative ? 1 : 0) - (point ? 1 : 0);
  if (count == 0 || count > kMostDigits)
    return std::nullopt;
  const double whole = static_cast<double>(digits);
  const double value = point ? whole / kPowersOfTen[end - point - 1] : whole;
  return negative ? -value : value;
}

#endif  // TORVIAPI_SRC_SHORT_DECIMAL_H_
