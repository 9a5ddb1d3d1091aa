/*
 * Writes and reads numbers and text at fixed offsets in a byte string. The integers go low byte
 * first on any machine, while doubles are copied in the machine's own layout. The Put functions
 * never grow the string, so it must already reach past the field.
 */
#include "testbroker/packed_bytes.h"

#include <algorithm>
#include <cstring>

namespace testbroker {

void PutInt(std::string& bytes, std::size_t at, std::int32_t value) {
  const auto bits = static_cast<std::uint32_t>(value);
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>((bits >> (8 * i)) & 0xFF);
}

void PutShort(std::string& bytes, std::size_t at, std::uint16_t value) {
  bytes[at] = static_cast<char>(value & 0xFF);
  bytes[at + 1] = static_cast<char>(value >> 8);
}

void PutDouble(std::string& bytes, std::size_t at, double value) { std::memcpy(&bytes[at], &value, sizeof(value)); }

// Copies at most width - 1 bytes and writes no terminator, so width must be at least 1 and the
// bytes after the text keep their earlier content.
void PutText(std::string& bytes, std::size_t at, std::size_t width, const std::string& text) {
  std::memcpy(&bytes[at], text.data(), std::min(text.size(), width - 1));
}

std::int32_t GetInt(std::string_view bytes, std::size_t at) {
  std::uint32_t value = 0;
  // The unsigned cast keeps a byte such as 0xFF from sign-extending over the bytes already read.
  for (int i = 3; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
  return static_cast<std::int32_t>(value);
}

double GetDouble(std::string_view bytes, std::size_t at) {
  double value = 0;
  std::memcpy(&value, bytes.data() + at, sizeof(value));
  return value;
}

std::string GetText(std::string_view bytes, std::size_t at, std::size_t width) {
  const std::string_view field = bytes.substr(at, width);
  // Text that fills the field without a zero byte is returned whole.
  return std::string(field.substr(0, std::min(field.find('\0'), field.size())));
}

}  // namespace testbroker
