// The little DER that the key encodings need: writing tag-length-value items, and reading
// them back with every length checked against the bytes that are there.

#ifndef PLATFORM_KITS_CRYPT_SRC_DER_H_
#define PLATFORM_KITS_CRYPT_SRC_DER_H_

#include <optional>
#include <string>
#include <string_view>

namespace crypt_internal {

enum DerTag : unsigned char {
  kDerInteger = 0x02,
  kDerBitString = 0x03,
  kDerOctetString = 0x04,
  kDerNull = 0x05,
  kDerObjectId = 0x06,
  kDerSequence = 0x30,
};

std::string DerItem(unsigned char tag, std::string_view content);
// An INTEGER holding the unsigned big-endian number `magnitude` ("" is zero).
std::string DerUnsigned(std::string_view magnitude);
// An OBJECT IDENTIFIER from its dotted text; std::nullopt when the text is not one.
std::optional<std::string> DerObjectId(std::string_view dotted);

// Reads one item after another from a run of DER bytes.
class DerReader {
 public:
  explicit DerReader(std::string_view bytes) : rest_(bytes) {}

  // The content of the next item, which must carry `tag`.
  std::optional<std::string_view> Next(unsigned char tag);
  // The next item whole (tag, length and content), whatever its tag.
  std::optional<std::string_view> NextItem();
  // The tag of the next item, or 0 at the end.
  unsigned char PeekTag() const { return rest_.empty() ? 0 : static_cast<unsigned char>(rest_[0]); }
  bool AtEnd() const { return rest_.empty(); }

 private:
  std::string_view rest_;
};

// The unsigned number of an INTEGER's content, without leading zero bytes; std::nullopt for
// a negative or empty one.
std::optional<std::string> UnsignedOf(std::string_view integer_content);
// The dotted text of an OBJECT IDENTIFIER's content.
std::optional<std::string> ObjectIdText(std::string_view object_id_content);

}  // namespace crypt_internal

#endif  // PLATFORM_KITS_CRYPT_SRC_DER_H_
