/*
 * Converts between bytes and hex text, two digits a byte with the high half first.
 */
#include "hex.h"

namespace crypt_internal {
namespace {

int DigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  // Marks a non-digit; it cannot be confused with a digit's value, which is 0 to 15.
  return -1;
}

}  // namespace

std::string HexLower(std::string_view bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  text.reserve(bytes.size() * 2);
  for (unsigned char b : bytes) {
    text += kDigits[b >> 4];
    text += kDigits[b & 0xF];
  }
  return text;
}

std::optional<std::string> FromHex(std::string_view text) {
  if (text.size() % 2 != 0) return std::nullopt;
  std::string bytes;
  bytes.reserve(text.size() / 2);
  for (size_t i = 0; i < text.size(); i += 2) {
    const int high = DigitValue(text[i]);
    const int low = DigitValue(text[i + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    // "4f" gives 4 << 4 | 15, the byte 0x4F.
    bytes += static_cast<char>(high << 4 | low);
  }
  return bytes;
}

}  // namespace crypt_internal
