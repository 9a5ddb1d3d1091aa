#include "compress/mini_compressor.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <string>

#include "packet_variants.h"

namespace {

using compress_internal::FindVariant;
using compress_internal::PacketVariant;

constexpr const unsigned char (&kMagic)[4] = CMiniCompressor::kFrameMagic;

void PutUint32(char* at, std::uint32_t value) {
  for (int n = 0; n < 4; ++n) at[n] = static_cast<char>((value >> (8 * n)) & 0xFF);
}

std::uint32_t GetUint32(const char* at) {
  std::uint32_t value = 0;
  for (int n = 3; n >= 0; --n) value = (value << 8) | static_cast<unsigned char>(at[n]);
  return value;
}

// Whether the first `length` bytes (fewer than a header) can begin a frame.
bool MagicPrefixMatches(const char* bytes, std::size_t length) {
  for (std::size_t n = 0; n < length && n < sizeof(kMagic); ++n) {
    if (static_cast<unsigned char>(bytes[n]) != kMagic[n]) return false;
  }
  return true;
}

struct FrameHeader {
  const PacketVariant* variant = nullptr;
  std::uint32_t payload_length = 0;
  std::uint32_t packet_length = 0;
  std::size_t frame_length() const { return CMiniCompressor::kFrameHeaderLength + payload_length; }
};

// False for a header that breaks the frame's rules.
bool ReadHeader(const char* bytes, FrameHeader* header) {
  if (!MagicPrefixMatches(bytes, sizeof(kMagic))) return false;
  header->variant = FindVariant(static_cast<unsigned char>(bytes[4]));
  header->payload_length = GetUint32(bytes + 5);
  header->packet_length = GetUint32(bytes + 9);
  return header->variant && header->packet_length <= CMiniCompressor::kMaxPacketLength &&
         header->payload_length <= header->variant->bound(header->packet_length);
}

}  // namespace

struct CMiniCompressor::Stream {
  // An incomplete frame: at least its header once it holds that many bytes.
  std::string kept;
  std::unique_ptr<char[]> packet;
  std::size_t packet_capacity = 0;

  // Decompresses one whole frame; false on a decode error.
  bool Decode(CMiniCompressor& owner, const char* frame, const FrameHeader& header) {
    const std::size_t length = header.packet_length;
    if (length > packet_capacity) {
      packet.reset(new (std::nothrow) char[length]);
      packet_capacity = packet ? length : 0;
      if (!packet) return false;
    }
    if (!header.variant->decompress(frame + kFrameHeaderLength, header.payload_length, packet.get(), length)) {
      return false;
    }
    owner.OnDecompressPacket(packet.get(), static_cast<unsigned int>(length));
    return true;
  }

  // Adds bytes to the kept frame until it is whole; false on a decode error.
  bool CompleteKept(CMiniCompressor& owner, const char** data, std::size_t* length) {
    auto take = [&](std::size_t wanted) {
      const std::size_t count = kept.size() >= wanted ? 0 : std::min(wanted - kept.size(), *length);
      kept.append(*data, count);
      *data += count;
      *length -= count;
      return kept.size() >= wanted;
    };
    if (!take(kFrameHeaderLength)) return MagicPrefixMatches(kept.data(), kept.size());
    FrameHeader header;
    if (!ReadHeader(kept.data(), &header)) return false;
    if (!take(header.frame_length())) return true;
    const bool decoded = Decode(owner, kept.data(), header);
    kept.clear();
    return decoded;
  }

  bool Consume(CMiniCompressor& owner, const char* data, std::size_t length) {
    if (!kept.empty() && !CompleteKept(owner, &data, &length)) return false;
    while (length > 0) {
      FrameHeader header;
      if (length < kFrameHeaderLength) {
        if (!MagicPrefixMatches(data, length)) return false;
        kept.assign(data, length);
        return true;
      }
      if (!ReadHeader(data, &header)) return false;
      if (length < header.frame_length()) {
        kept.assign(data, length);
        return true;
      }
      if (!Decode(owner, data, header)) return false;
      data += header.frame_length();
      length -= header.frame_length();
    }
    return true;
  }
};

CMiniCompressor::CMiniCompressor() : stream_(std::make_unique<Stream>()) {}

CMiniCompressor::~CMiniCompressor() = default;

bool CMiniCompressor::CompressPacket(const char* data, unsigned int length, char** out, unsigned int* out_length,
                                     int variant) {
  *out = nullptr;
  *out_length = 0;
  const PacketVariant* chosen = FindVariant(variant);
  if (!chosen || length > kMaxPacketLength || (!data && length)) return false;
  const std::size_t bound = chosen->bound(length);
  char* frame = new (std::nothrow) char[kFrameHeaderLength + bound];
  if (!frame) return false;
  std::size_t payload_length = 0;
  if (!chosen->compress(data, length, frame + kFrameHeaderLength, &payload_length) || payload_length > bound) {
    delete[] frame;
    return false;
  }
  std::memcpy(frame, kMagic, sizeof(kMagic));
  frame[4] = static_cast<char>(variant);
  PutUint32(frame + 5, static_cast<std::uint32_t>(payload_length));
  PutUint32(frame + 9, length);
  *out = frame;
  *out_length = static_cast<unsigned int>(kFrameHeaderLength + payload_length);
  return true;
}

bool CMiniCompressor::AsyncDecompressPacket(const char* data, unsigned int length) {
  if (!data && length) return false;
  if (stream_->Consume(*this, data, length)) return true;
  stream_->kept.clear();
  return false;
}

void CMiniCompressor::FreeMemory(char* buffer) { delete[] buffer; }

std::size_t CMiniCompressor::kept_length() const { return stream_->kept.size(); }

void CMiniCompressor::DiscardKept() { stream_->kept.clear(); }
