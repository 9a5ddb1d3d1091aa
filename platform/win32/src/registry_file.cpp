/*
 * Turns a registry tree into the bytes of the registry file and back. Writer appends a key and
 * then its subkeys recursively to one string, and Reader takes the same fields in the same order,
 * so a change to one needs the matching change in the other. The checksum goes on last and is
 * checked first, before any field is parsed. A failed read passes false up through the recursion
 * and ParseRegistry returns null, so a partly built tree never gets out.
 */
#include "registry_file.h"

#include <zlib.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>

#include "case_fold.h"

namespace win32::internal {
namespace {

constexpr char kSignature[8] = {'T', 'O', 'R', 'V', 'I', 'R', 'E', 'G'};
constexpr std::uint32_t kVersion = 1;
constexpr size_t kMaxKeyName = 255;
constexpr size_t kMaxValueName = 16383;
// The root is at depth 0, so a key at depth 512 is still read and one at 513 is refused. This
// bounds the recursion in Reader::Key.
constexpr int kMaxDepth = 512;

static_assert(std::endian::native == std::endian::little, "the file format is little-endian");
static_assert(sizeof(char16_t) == 2);

class Writer {
 public:
  void U16(std::uint16_t v) { Bytes(&v, 2); }
  void U32(std::uint32_t v) { Bytes(&v, 4); }
  void U64(std::uint64_t v) { Bytes(&v, 8); }
  // The units as they lie in memory: little-endian, as the file has them.
  void Text(const std::u16string& text) {
    // The length has 16 bits, enough for the longest name Reader accepts, 16383 units.
    U16(static_cast<std::uint16_t>(text.size()));
    Bytes(text.data(), text.size() * sizeof(char16_t));
  }
  void Bytes(const void* data, size_t size) { out_.append(static_cast<const char*>(data), size); }
  void Key(const RegistryKey& key) {
    Text(key.name);
    // The high half goes into the upper 32 bits: high 1 and low 2 give 0x100000002. Reader::Key
    // splits it the same way.
    U64((static_cast<std::uint64_t>(key.last_write.dwHighDateTime) << 32) | key.last_write.dwLowDateTime);
    U32(static_cast<std::uint32_t>(key.values.size()));
    for (const auto& value : key.values) {
      Text(value.name);
      U32(value.type);
      U32(static_cast<std::uint32_t>(value.data.size()));
      Bytes(value.data.data(), value.data.size());
    }
    U32(static_cast<std::uint32_t>(key.subkeys.size()));
    for (const auto& [folded, subkey] : key.subkeys) Key(*subkey);
  }
  std::string& out() { return out_; }

 private:
  std::string out_;
};

class Reader {
 public:
  Reader(const std::string& bytes, size_t end) : bytes_(bytes), end_(end) {}
  bool U16(std::uint16_t* v) { return Bytes(v, 2); }
  bool U32(std::uint32_t* v) { return Bytes(v, 4); }
  bool U64(std::uint64_t* v) { return Bytes(v, 8); }
  bool Bytes(void* out, size_t size) {
    // pos_ never passes end_, so the subtraction cannot wrap. Comparing pos_ + size with end_
    // instead could overflow.
    if (end_ - pos_ < size) return false;
    // An empty value's data has no buffer to copy into.
    if (size != 0) std::memcpy(out, bytes_.data() + pos_, size);
    pos_ += size;
    return true;
  }
  bool Text(std::u16string* text, size_t max_length) {
    std::uint16_t length;
    if (!U16(&length) || length > max_length || end_ - pos_ < length * 2u) return false;
    text->resize(length);
    return Bytes(text->data(), length * sizeof(char16_t));
  }
  bool Key(RegistryKey* key, int depth) {
    std::uint64_t time;
    std::uint32_t value_count, subkey_count;
    if (depth > kMaxDepth || !Text(&key->name, kMaxKeyName) || !U64(&time) || !U32(&value_count)) {
      return false;
    }
    key->last_write = FILETIME{static_cast<DWORD>(time), static_cast<DWORD>(time >> 32)};
    for (std::uint32_t i = 0; i < value_count; ++i) {
      RegistryValue value;
      std::uint32_t size;
      // The size is held against the bytes left before the resize, so a damaged length cannot ask
      // for gigabytes of memory. It also means the Bytes call below cannot fail.
      if (!Text(&value.name, kMaxValueName) || !U32(&value.type) || !U32(&size) || end_ - pos_ < size) {
        return false;
      }
      value.data.resize(size);
      Bytes(value.data.data(), size);
      if (key->FindValue(value.name)) return false;
      key->values.push_back(std::move(value));
    }
    if (!U32(&subkey_count)) return false;
    for (std::uint32_t i = 0; i < subkey_count; ++i) {
      auto subkey = std::make_unique<RegistryKey>();
      // Only the root may have an empty name, which ParseRegistry checks for itself.
      if (!Key(subkey.get(), depth + 1) || subkey->name.empty()) return false;
      // Two names that differ only in case, such as "Fonts" and "FONTS", fold to the same map key;
      // the second is not inserted and the file is refused.
      auto [it, inserted] = key->subkeys.emplace(FoldCase(subkey->name), std::move(subkey));
      if (!inserted) return false;
    }
    return true;
  }
  bool AtEnd() const { return pos_ == end_; }

 private:
  // Held by reference, so the string must outlive the Reader.
  const std::string& bytes_;
  const size_t end_;
  size_t pos_ = 0;
};

}  // namespace

std::uint32_t Crc32(std::string_view bytes) {
  uLong crc = crc32(0L, Z_NULL, 0);
  const auto* data = reinterpret_cast<const Bytef*>(bytes.data());
  for (size_t done = 0; done < bytes.size();) {
    // zlib takes a 32-bit length, so longer input goes in parts: 5368709120 bytes are fed as
    // 4294967295 and then 1073741825.
    const size_t part = std::min<size_t>(bytes.size() - done, std::numeric_limits<uInt>::max());
    crc = crc32(crc, data + done, static_cast<uInt>(part));
    done += part;
  }
  return static_cast<std::uint32_t>(crc);
}

std::string SerialiseRegistry(const RegistryKey& root) {
  Writer writer;
  writer.Bytes(kSignature, sizeof kSignature);
  writer.U32(kVersion);
  writer.Key(root);
  const std::uint32_t crc = Crc32(writer.out());
  writer.U32(crc);
  // out() returns a reference, so without the move the whole string would be copied.
  return std::move(writer.out());
}

std::unique_ptr<RegistryKey> ParseRegistry(const std::string& bytes) {
  // At least 16 bytes are needed for signature, version and checksum, which keeps the subtraction
  // below from wrapping. A file with only an empty root has 34, as that key takes 18.
  if (bytes.size() < sizeof kSignature + 8 || std::memcmp(bytes.data(), kSignature, sizeof kSignature) != 0) {
    return nullptr;
  }
  const size_t body_end = bytes.size() - 4;
  std::uint32_t stored_crc;
  std::memcpy(&stored_crc, bytes.data() + body_end, 4);
  if (stored_crc != Crc32(std::string_view(bytes).substr(0, body_end))) return nullptr;
  Reader reader(bytes, body_end);
  char signature[sizeof kSignature];
  std::uint32_t version;
  // Already compared above; read again only to move the reader on to the version.
  reader.Bytes(signature, sizeof signature);
  if (!reader.U32(&version) || version != kVersion) return nullptr;
  auto root = std::make_unique<RegistryKey>();
  if (!reader.Key(root.get(), 0) || !root->name.empty() || !reader.AtEnd()) return nullptr;
  return root;
}

}  // namespace win32::internal
