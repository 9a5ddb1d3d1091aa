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

// The checksum covers every byte before it, so a file with any byte changed is refused.
TEST(RegistryFileTest, TheFileEndsWithTheChecksumOfAllBeforeItAndAnyChangedByteIsRefused) {
  RegistryKey root;
  auto key = std::make_unique<RegistryKey>();
  key->name = u"Software";
  key->last_write = {0x01234567u, 0x89ABCDEFu};
  key->values.push_back({u"Size", 4, {1, 2, 3, 4}});
  root.subkeys.emplace(u"software", std::move(key));
  const std::string file = SerialiseRegistry(root);
  ASSERT_GT(file.size(), 4u);

  std::uint32_t stored = 0;
  std::memcpy(&stored, file.data() + file.size() - 4, 4);
  EXPECT_EQ(stored, Crc32(std::string_view(file).substr(0, file.size() - 4)));
  const auto parsed = ParseRegistry(file);
  ASSERT_NE(parsed, nullptr);
  EXPECT_EQ(SerialiseRegistry(*parsed), file);

  for (size_t i = 0; i < file.size(); ++i) {
    std::string changed = file;
    changed[i] = static_cast<char>(changed[i] ^ 0x01);
    EXPECT_EQ(ParseRegistry(changed), nullptr) << "byte " << i << " changed";
  }
}

}  // namespace
