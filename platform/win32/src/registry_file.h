// The registry file: the whole tree of the current user, in one binary file.
//
// Layout, all integers little-endian:
//   "TORVIREG"                        8 bytes, the signature
//   u32 version                       1
//   key                               the root key (its name is empty), as below
//   u32 CRC-32 (IEEE)                 of every byte before it
// where a key is
//   u16 name length, name             UTF-16 code units (at most 255)
//   u64 last write time               FILETIME ticks
//   u32 value count, then per value:  u16 name length, name (at most 16383 units),
//                                     u32 type, u32 data length, data bytes
//   u32 subkey count, then the subkeys, each a key as above (at most 512 levels deep)
// Data bytes are stored as given, so every value type round-trips exactly. A file that
// breaks any of these rules, is cut short, has bytes after the checksum or a wrong
// checksum, is malformed as a whole.

#ifndef PLATFORM_WIN32_SRC_REGISTRY_FILE_H_
#define PLATFORM_WIN32_SRC_REGISTRY_FILE_H_

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "registry_tree.h"

namespace win32::internal {

// The file's checksum: CRC-32 as in zlib and IEEE 802.3 (reflected, 0xEDB88320).
std::uint32_t Crc32(std::string_view bytes);
std::string SerialiseRegistry(const RegistryKey& root);
// Null when `bytes` is malformed.
std::unique_ptr<RegistryKey> ParseRegistry(const std::string& bytes);

}  // namespace win32::internal

#endif  // PLATFORM_WIN32_SRC_REGISTRY_FILE_H_
