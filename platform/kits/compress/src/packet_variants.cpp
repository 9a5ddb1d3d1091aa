#include "packet_variants.h"

#include <lzo/lzo1x.h>
#include <zlib.h>

#include <mutex>
#include <vector>

#include "compress/mini_compressor.h"

namespace compress_internal {

namespace {

bool LzoReady() {
  static std::once_flag once;
  static bool ready = false;
  std::call_once(once, [] { ready = lzo_init() == LZO_E_OK; });
  return ready;
}

std::size_t LzoBound(std::size_t length) { return length + length / 16 + 64 + 3; }

bool LzoCompress(const char* data, std::size_t length, char* out, std::size_t* out_length) {
  if (!LzoReady()) return false;
  // The work memory is per thread, so that packets may be compressed on any thread at once.
  thread_local std::vector<unsigned char> work(LZO1X_1_MEM_COMPRESS);
  static const unsigned char kEmpty = 0;
  lzo_uint written = 0;
  const int result = lzo1x_1_compress(length ? reinterpret_cast<const unsigned char*>(data) : &kEmpty, length,
                                      reinterpret_cast<unsigned char*>(out), &written, work.data());
  *out_length = written;
  return result == LZO_E_OK;
}

bool LzoDecompress(const char* payload, std::size_t payload_length, char* out, std::size_t length) {
  if (!LzoReady()) return false;
  lzo_uint written = length;
  const int result = lzo1x_decompress_safe(reinterpret_cast<const unsigned char*>(payload), payload_length,
                                           reinterpret_cast<unsigned char*>(out), &written, nullptr);
  return result == LZO_E_OK && written == length;
}

std::size_t ZlibBound(std::size_t length) { return compressBound(static_cast<uLong>(length)); }

bool ZlibCompress(const char* data, std::size_t length, char* out, std::size_t* out_length) {
  uLongf written = static_cast<uLongf>(ZlibBound(length));
  static const Bytef kEmpty = 0;
  const int result =
      compress2(reinterpret_cast<Bytef*>(out), &written, length ? reinterpret_cast<const Bytef*>(data) : &kEmpty,
                static_cast<uLong>(length), Z_DEFAULT_COMPRESSION);
  *out_length = written;
  return result == Z_OK;
}

bool ZlibDecompress(const char* payload, std::size_t payload_length, char* out, std::size_t length) {
  // uncompress2 wants somewhere to write even for an empty packet.
  Bytef spare = 0;
  uLongf written = static_cast<uLongf>(length);
  uLong consumed = static_cast<uLong>(payload_length);
  const int result = uncompress2(length ? reinterpret_cast<Bytef*>(out) : &spare, &written,
                                 reinterpret_cast<const Bytef*>(payload), &consumed);
  return result == Z_OK && written == length && consumed == payload_length;
}

constexpr PacketVariant kVariants[] = {
    {CMiniCompressor::VARIANT_LZO1X_1, &LzoBound, &LzoCompress, &LzoDecompress},
    {CMiniCompressor::VARIANT_ZLIB, &ZlibBound, &ZlibCompress, &ZlibDecompress},
};

}  // namespace

const PacketVariant* FindVariant(int id) {
  for (const PacketVariant& variant : kVariants) {
    if (variant.id == id) return &variant;
  }
  return nullptr;
}

}  // namespace compress_internal
