// The keyless byte scramble behind CConfigData::encrypt and CConfigData::Decrypt, which the
// API library's reset-password request applies with the same constants. It hides text
// from a casual look and protects nothing; the servers expect it as it is.
//
// Each output byte is the input byte XOR the high byte of a 16-bit state; the state then
// becomes (state + c) * kScrambleMultiplier + kScrambleIncrement, where c is the scrambled
// byte as a signed 8-bit value. One of the shared protocol headers (torvi_protocol), so that
// both libraries share the one set of constants without linking each other.

#ifndef TORVI_PROTOCOL_INCLUDE_CONFIG_STORE_BYTE_SCRAMBLE_H_
#define TORVI_PROTOCOL_INCLUDE_CONFIG_STORE_BYTE_SCRAMBLE_H_

#include <cstdint>
#include <string>
#include <vector>

namespace config_store {

inline constexpr std::uint16_t kScrambleSeed = 0x3A5C;
inline constexpr std::uint16_t kScrambleMultiplier = 0x6D2B;
inline constexpr std::uint16_t kScrambleIncrement = 0x2F71;

namespace scramble_detail {

inline std::uint16_t NextState(std::uint16_t state, unsigned char scrambled) {
  const int c = static_cast<signed char>(scrambled);
  return static_cast<std::uint16_t>((state + c) * kScrambleMultiplier + kScrambleIncrement);
}

}  // namespace scramble_detail

// Scrambles `length` bytes of `source` into `destination` (which may be `source`).
inline void ScrambleBytes(const unsigned char* source, unsigned char* destination, int length) {
  std::uint16_t state = kScrambleSeed;
  for (int i = 0; i < length; ++i) {
    destination[i] = static_cast<unsigned char>(source[i] ^ (state >> 8));
    state = scramble_detail::NextState(state, destination[i]);
  }
}

// Unscrambles `length` bytes; the text ends at the first zero byte of the result.
inline std::string UnscrambleBytes(const unsigned char* scrambled, int length) {
  std::vector<char> plain(static_cast<std::size_t>(length > 0 ? length : 0) + 1, '\0');
  std::uint16_t state = kScrambleSeed;
  for (int i = 0; i < length; ++i) {
    plain[static_cast<std::size_t>(i)] = static_cast<char>(scrambled[i] ^ (state >> 8));
    state = scramble_detail::NextState(state, scrambled[i]);
  }
  return std::string(plain.data());
}

}  // namespace config_store

#endif  // TORVI_PROTOCOL_INCLUDE_CONFIG_STORE_BYTE_SCRAMBLE_H_
