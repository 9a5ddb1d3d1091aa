// The two compression variants of the frames: worst-case sizes, compression and strict
// decompression (the whole payload consumed, exactly the announced length produced).

#ifndef PLATFORM_KITS_COMPRESS_SRC_PACKET_VARIANTS_H_
#define PLATFORM_KITS_COMPRESS_SRC_PACKET_VARIANTS_H_

#include <cstddef>
#include <cstdint>

namespace compress_internal {

struct PacketVariant {
  int id;
  // The largest payload compressing `length` bytes can give.
  std::size_t (*bound)(std::size_t length);
  // Writes at most bound(length) bytes to `out`; false on failure.
  bool (*compress)(const char* data, std::size_t length, char* out, std::size_t* out_length);
  // True when `payload` decompresses to exactly `length` bytes at `out`, using all of it.
  bool (*decompress)(const char* payload, std::size_t payload_length, char* out, std::size_t length);
};

// Null for an unknown variant.
const PacketVariant* FindVariant(int id);

}  // namespace compress_internal

#endif  // PLATFORM_KITS_COMPRESS_SRC_PACKET_VARIANTS_H_
