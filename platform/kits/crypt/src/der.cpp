/*
 * Encodes and decodes DER tag-length-value items held in strings. The writers build an item's
 * content first and wrap it through DerItem, so nested structures are made from the inside out.
 * The reader keeps a view of the unread bytes and moves its front past each item it hands out, so
 * the views it returns point into the caller's buffer and last only as long as that does.
 * Malformed input comes back as std::nullopt.
 */
#include "der.h"

#include <cstdint>
#include <vector>

namespace crypt_internal {
namespace {

// Lengths below 128 take one byte. Longer ones take a byte with the top bit set and the count of
// length bytes, then the length itself, most significant byte first: 300 becomes 82 01 2C.
std::string DerLength(size_t length) {
  if (length < 0x80) return std::string(1, static_cast<char>(length));
  std::string bytes;
  for (; length; length >>= 8) bytes.insert(bytes.begin(), static_cast<char>(length & 0xFF));
  return static_cast<char>(0x80 | bytes.size()) + bytes;
}

// Digits are made from the low end and inserted at the front. All but the last carry the 0x80
// continuation bit: 840 is 6 * 128 + 72, written 86 48.
void AppendBase128(std::string& out, uint64_t value) {
  std::string digits(1, static_cast<char>(value & 0x7F));
  for (value >>= 7; value; value >>= 7) {
    digits.insert(digits.begin(), static_cast<char>(0x80 | (value & 0x7F)));
  }
  out += digits;
}

std::optional<uint64_t> ParseArc(std::string_view text) {
  // Nineteen decimal digits stay below 10^19, which fits in 64 bits, so the sum below cannot
  // overflow.
  if (text.empty() || text.size() > 19) return std::nullopt;
  uint64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + static_cast<uint64_t>(c - '0');
  }
  return value;
}

}  // namespace

std::string DerItem(unsigned char tag, std::string_view content) {
  return static_cast<char>(tag) + DerLength(content.size()) + std::string(content);
}

std::string DerUnsigned(std::string_view magnitude) {
  while (!magnitude.empty() && magnitude[0] == '\0') magnitude.remove_prefix(1);
  std::string content(magnitude);
  // A set top bit would make the number negative, so a zero byte goes in front: 80 is stored as 00
  // 80. Zero itself needs one content byte.
  if (content.empty() || (static_cast<unsigned char>(content[0]) & 0x80)) {
    content.insert(content.begin(), '\0');
  }
  return DerItem(kDerInteger, content);
}

std::optional<std::string> DerObjectId(std::string_view dotted) {
  std::vector<uint64_t> arcs;
  for (size_t start = 0;;) {
    const size_t dot = dotted.find('.', start);
    // After the last dot, `dot` is npos and the count is larger than what remains, so substr takes
    // the rest. An empty arc, as in "1..2", fails in ParseArc.
    const std::optional<uint64_t> arc = ParseArc(dotted.substr(start, dot - start));
    if (!arc) return std::nullopt;
    arcs.push_back(*arc);
    if (dot == std::string_view::npos) break;
    start = dot + 1;
  }
  // The first two arcs share one number, 40 * first + second. Under roots 0 and 1 the second must
  // therefore stay below 40, and the last test keeps the sum from overflowing.
  if (arcs.size() < 2 || arcs[0] > 2 || (arcs[0] < 2 && arcs[1] >= 40) || arcs[1] > UINT64_MAX - 80) {
    return std::nullopt;
  }
  std::string content;
  AppendBase128(content, arcs[0] * 40 + arcs[1]);
  for (size_t i = 2; i < arcs.size(); ++i) AppendBase128(content, arcs[i]);
  return DerItem(kDerObjectId, content);
}

std::optional<std::string_view> DerReader::NextItem() {
  if (rest_.size() < 2) return std::nullopt;
  const auto first_length = static_cast<unsigned char>(rest_[1]);
  size_t header = 2;
  size_t length = first_length;
  if (first_length & 0x80) {
    const size_t count = first_length & 0x7F;
    // Indefinite lengths are BER, not DER; four length bytes are more than any key needs.
    if (count == 0 || count > 4 || rest_.size() < 2 + count) return std::nullopt;
    length = 0;
    for (size_t i = 0; i < count; ++i) {
      length = length << 8 | static_cast<unsigned char>(rest_[2 + i]);
    }
    header += count;
  }
  // The header is already known to fit, so this subtraction cannot wrap, whereas adding to a
  // claimed length might.
  if (length > rest_.size() - header) return std::nullopt;
  const std::string_view item = rest_.substr(0, header + length);
  rest_.remove_prefix(header + length);
  return item;
}

std::optional<std::string_view> DerReader::Next(unsigned char tag) {
  // A wrong tag leaves the reader where it was, so the caller may try another.
  if (PeekTag() != tag) return std::nullopt;
  const std::optional<std::string_view> item = NextItem();
  if (!item) return std::nullopt;
  const auto first_length = static_cast<unsigned char>((*item)[1]);
  const size_t header = 2 + ((first_length & 0x80) ? (first_length & 0x7F) : 0);
  return item->substr(header);
}

std::optional<std::string> UnsignedOf(std::string_view content) {
  if (content.empty() || (static_cast<unsigned char>(content[0]) & 0x80)) return std::nullopt;
  while (!content.empty() && content[0] == '\0') content.remove_prefix(1);
  return std::string(content);
}

std::optional<std::string> ObjectIdText(std::string_view content) {
  std::vector<uint64_t> values;
  uint64_t value = 0;
  bool pending = false;
  for (char c : content) {
    const auto byte = static_cast<unsigned char>(c);
    if (value > (UINT64_MAX >> 7)) return std::nullopt;
    value = value << 7 | (byte & 0x7F);
    pending = (byte & 0x80) != 0;
    if (!pending) {
      values.push_back(value);
      value = 0;
    }
  }
  if (values.empty() || pending) return std::nullopt;
  // Undoes the shared first number: 42 gives 1.2, while 120 gives 2.40, since anything from 80 up
  // belongs to root 2.
  const uint64_t first = values[0] < 80 ? values[0] / 40 : 2;
  std::string text = std::to_string(first) + "." + std::to_string(values[0] - first * 40);
  for (size_t i = 1; i < values.size(); ++i) text += "." + std::to_string(values[i]);
  return text;
}

}  // namespace crypt_internal
