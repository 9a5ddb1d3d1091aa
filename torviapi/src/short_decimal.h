// The common case of a decimal reading: the feed's prices and quantities are mostly short
// plain decimals, read here without a general conversion. Inline, for the table fills that
// read thousands a reply.

#ifndef TORVIAPI_SRC_SHORT_DECIMAL_H_
#define TORVIAPI_SRC_SHORT_DECIMAL_H_

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>

namespace short_decimal_internal {

constexpr size_t kMostDigits = 15;
constexpr double kPowersOfTen[kMostDigits + 1] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                  1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

constexpr uint64_t kEveryByte = 0x0101010101010101ull;
constexpr uint64_t kHighBits = 0x8080808080808080ull;
constexpr uint64_t kHighNibbles = 0xF0F0F0F0F0F0F0F0ull;

inline uint64_t LoadWord(const char* bytes) {
  uint64_t word;
  std::memcpy(&word, bytes, sizeof(word));
  return word;
}

// The low `count` bytes of a word (0 to 8).
inline uint64_t LowBytes(unsigned count) { return count >= 8 ? ~uint64_t{0} : (uint64_t{1} << (8 * count)) - 1; }

// The place of the first byte of `word` (in text order) that is `byte`; 8 when none is.
inline unsigned FirstByteOf(uint64_t word, uint8_t byte) {
  const uint64_t same = word ^ (byte * kEveryByte);
  // The lowest marked byte is the first equal one; marks above it may be false.
  const uint64_t marks = (same - kEveryByte) & ~same & kHighBits;
  return marks ? static_cast<unsigned>(std::countr_zero(marks)) / 8 : 8;
}

// Non-zero in each byte that is not an ASCII digit. A byte of 0xFA or more may carry into the
// next and make a digit there look like none, never the other way.
inline uint64_t NonDigitBytes(uint64_t word) {
  return ((word & kHighNibbles) ^ (0x30 * kEveryByte)) |
         (((word + 0x06 * kEveryByte) & kHighNibbles) ^ (0x30 * kEveryByte));
}

// The number that the `count` (1 to 8) ASCII digits in the low bytes of `word` spell, the
// first the most significant: pairs, then fours, then the eight, each by one multiplication.
inline uint64_t DigitsValue(uint64_t word, unsigned count) {
  uint64_t value = (word & (0x0F * kEveryByte)) << (8 * (8 - count));
  value = (value * 2561) >> 8;
  value = ((value & 0x00FF00FF00FF00FFull) * 6553601) >> 16;
  return ((value & 0x0000FFFF0000FFFFull) * 42949672960001ull) >> 32;
}

// The text as one word, when it ends within it (or just after it): the word and the text's
// length, 0 when it is longer. Nine bytes must be readable from it.
inline uint64_t TextWord(const char* text, unsigned& length) {
  const uint64_t word = LoadWord(text);
  length = FirstByteOf(word, 0);
  if (length == 8 && text[8] != '\0') length = 0;
  return word;
}

// The reading of the text from `at` to where `at_end` says it ends.
template <class AtEnd>
inline std::optional<double> ReadUntil(const char* at, AtEnd at_end) {
  const bool negative = !at_end(at) && *at == '-';
  at += negative ? 1 : 0;
  uint64_t digits = 0;
  size_t count = 0;
  const char* point = nullptr;
  for (; !at_end(at); ++at) {
    const unsigned digit = static_cast<unsigned char>(*at) - unsigned{'0'};
    if (digit <= 9) {
      if (++count > kMostDigits) return std::nullopt;
      digits = digits * 10 + digit;
      continue;
    }
    if (*at != '.' || point) return std::nullopt;
    point = at;
  }
  if (count == 0) return std::nullopt;
  const double whole = static_cast<double>(digits);
  const double value = point ? whole / kPowersOfTen[at - point - 1] : whole;
  return negative ? -value : value;
}

}  // namespace short_decimal_internal

// A text of an optional "-" and at most fifteen digits with an optional point among or
// after them, and nothing else; none otherwise. Such a number is its digits as a whole
// number (exact in a double) divided by an exact power of ten: one correctly rounded
// division, the value strtod gives.
inline std::optional<double> ReadShortDecimal(std::string_view text) {
  const char* const end = text.data() + text.size();
  return short_decimal_internal::ReadUntil(text.data(), [end](const char* at) { return at == end; });
}

// The same reading of a zero-terminated text, which need not be measured first. With
// `readable` bytes that may be read from the text, past its terminator, ten or more, a text
// of a sign and eight bytes at most is read a word at a time.
inline std::optional<double> ReadShortDecimal(const char* text, size_t readable = 0) {
  using namespace short_decimal_internal;
  if (readable >= 10) {
    const bool negative = *text == '-';
    unsigned length;
    const uint64_t word = TextWord(text + (negative ? 1 : 0), length);
    if (length != 0) {
      const unsigned point = FirstByteOf(word, '.');
      uint64_t digits = word;
      unsigned count = length;
      if (point < length) {
        // The digits after the point move down over it.
        const uint64_t before = LowBytes(point);
        digits = (word & before) | ((word >> 8) & ~before);
        --count;
      }
      if (count == 0 || (NonDigitBytes(digits) & LowBytes(count)) != 0) return std::nullopt;
      const double whole = static_cast<double>(DigitsValue(digits, count));
      const double value = point < length ? whole / kPowersOfTen[length - 1 - point] : whole;
      return negative ? -value : value;
    }
  }
  return ReadUntil(text, [](const char* at) { return *at == '\0'; });
}

#endif  // TORVIAPI_SRC_SHORT_DECIMAL_H_
