/*
 * Checks the checksum and the byte layout of the stored registry tree. A small tree is built by
 * hand, serialised and compared with bytes written out in the test. Parsing those bytes and
 * serialising again must give the same file, and a change to a byte must make the parser return
 * null.
 */
#include "registry_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

namespace {

using win32::internal::Crc32;
using win32::internal::ParseRegistry;
using win32::internal::RegistryKey;
using win32::internal::SerialiseRegistry;

TEST(RegistryFileTest, Crc32GivesTheKnownValues) {
  // Bytes from 0x80 up are negative where char is signed; this string and the one of 0xFF bytes
  // show whether they are widened wrongly.
  std::string every_byte;
  for (int b = 0; b < 256; ++b) every_byte.push_back(static_cast<char>(b));
  const struct {
    std::string bytes;
    std::uint32_t crc;
  } cases[] = {
      {"", 0x00000000u},
      {"a", 0xE8B7BE43u},
      {"abc", 0x352441C2u},
      {"123456789", 0xCBF43926u},
      {"The quick brown fox jumps over the lazy dog", 0x414FA339u},
      {std::string(32, '\0'), 0x190A55ADu},
      {std::string(32, '\xFF'), 0xFF6CAB0Bu},
      {every_byte, 0x29058C73u},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Crc32(c.bytes), c.crc) << '"' << c.bytes << "\" of " << c.bytes.size() << " bytes";
  }
}

// The layout is that of the files already stored: the units of names little-endian, the
// last write time as one u64, the checksum over every byte before it, so that a file with
// any byte changed is refused.
TEST(RegistryFileTest, AFileIsWrittenInTheStoredLayoutAndRefusedWithAnyByteChanged) {
  RegistryKey root;
  auto key = std::make_unique<RegistryKey>();
  // The name keeps its spelling, while the map below files the key under the lower-case form.
  key->name = u"A\u4E2D";
  // The low half comes first, so the time is 0x0123456789ABCDEF and is stored as EF CD AB 89 67 45
  // 23 01.
  key->last_write = {0x89ABCDEFu, 0x01234567u};
  key->values.push_back({u"V", 4, {1, 2, 3, 4}});
  root.subkeys.emplace(u"a\u4E2D", std::move(key));
  // The lengths are given because the literals contain zero bytes, at which a plain C string would
  // end. Name lengths count UTF-16 units and data lengths count bytes: the name with length 2
  // takes four bytes. The root's 14 bytes are an empty name (2), its time (8) and a count of no
  // values (4).
  const std::string body = std::string("TORVIREG") + std::string("\x01\0\0\0", 4) +  // version
                           std::string(
                               "\0\0"
                               "\0\0\0\0\0\0\0\0"
                               "\0\0\0\0",
                               14) +                       // root
                           std::string("\x01\0\0\0", 4) +  // one subkey
                           std::string(
                               "\x02\0"
                               "A\0"
                               "\x2D\x4E",
                               6) +                              // its name
                           "\xEF\xCD\xAB\x89\x67\x45\x23\x01" +  // its time
                           std::string(
                               "\x01\0\0\0"
                               "\x01\0"
                               "V\0",
                               8) +  // one value
                           std::string(
                               "\x04\0\0\0"
                               "\x04\0\0\0"
                               "\x01\x02\x03\x04",
                               12) +
                           std::string("\0\0\0\0", 4);  // no subkeys
  const std::string file = SerialiseRegistry(root);
  ASSERT_EQ(file.size(), body.size() + 4);
  EXPECT_EQ(file.substr(0, body.size()), body);
  std::uint32_t stored = 0;
  // Copied out because the checksum may start at an address not aligned for a 32-bit read.
  std::memcpy(&stored, file.data() + body.size(), 4);
  EXPECT_EQ(stored, Crc32(body));

  const auto parsed = ParseRegistry(file);
  ASSERT_NE(parsed, nullptr);
  // Equal bytes show that parsing lost neither the spelling, the time nor the value.
  EXPECT_EQ(SerialiseRegistry(*parsed), file);
  // The loop also covers the four checksum bytes. Flipping one bit guarantees that the byte really
  // changes.
  for (size_t i = 0; i < file.size(); ++i) {
    std::string changed = file;
    changed[i] = static_cast<char>(changed[i] ^ 0x01);
    EXPECT_EQ(ParseRegistry(changed), nullptr) << "byte " << i << " changed";
  }
}

}  // namespace
