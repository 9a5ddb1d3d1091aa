#include "korvane/packet_codec.h"

#include <lzo/lzo1x.h>

#include <boost/make_shared.hpp>
#include <cstring>
#include <memory>
#include <new>
#include <string_view>

namespace korvane {
namespace net {

namespace {

constexpr unsigned char kStartByte = 0x01;
constexpr unsigned char kEndByte = 0x02;
constexpr std::size_t kRetainedKeptCapacity = 1024 * 1024;

// The library checks once that it was built for this ABI; without that its routines
// must not run.
bool LzoReady() {
  static const bool ready = lzo_init() == LZO_E_OK;
  return ready;
}

// LZO1X-1 needs LZO1X_1_MEM_COMPRESS bytes of work memory (128 KiB with 64-bit pointers):
// too much for a worker's stack, so each encoding thread keeps one block on the heap.
lzo_voidp CompressorWorkMemory() {
  constexpr std::size_t kUnits = (LZO1X_1_MEM_COMPRESS + sizeof(lzo_align_t) - 1) / sizeof(lzo_align_t);
  thread_local std::unique_ptr<lzo_align_t[]> memory;
  if (!memory) memory.reset(new (std::nothrow) lzo_align_t[kUnits]);
  return memory.get();
}

std::uint32_t ReadLittleEndian32(const char* bytes) {
  const auto* b = reinterpret_cast<const unsigned char*>(bytes);
  return static_cast<std::uint32_t>(b[0]) | static_cast<std::uint32_t>(b[1]) << 8 |
         static_cast<std::uint32_t>(b[2]) << 16 | static_cast<std::uint32_t>(b[3]) << 24;
}

void WriteLittleEndian32(std::uint32_t value, char* bytes) {
  for (int i = 0; i < 4; ++i) bytes[i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

// The worst case of LZO1X-1 for incompressible input.
std::size_t CompressionBound(std::uint32_t length) { return std::size_t{length} + length / 16 + 67; }

struct FrameHeader {
  std::uint32_t payload_length;
  korvane_common::PacketOption option;
  std::uint32_t uncompressed_length;
};

FrameHeader ReadHeader(const char* frame) {
  const auto option = static_cast<unsigned char>(frame[5]);
  return FrameHeader{ReadLittleEndian32(frame + 1), static_cast<korvane_common::PacketOption>(option),
                     ReadLittleEndian32(frame + 6)};
}

// What can be refused from the header alone, before the frame's bytes are waited for.
bool HeaderAcceptable(const FrameHeader& header) {
  if (header.payload_length > PacketCodec::kMaxMessageLength ||
      header.uncompressed_length > PacketCodec::kMaxMessageLength) {
    return false;
  }
  // An uncompressed payload is copied into a buffer of the uncompressed length.
  if (header.option == korvane_common::PACKET_OPTION_UNCOMPRESSED &&
      header.payload_length > header.uncompressed_length) {
    return false;
  }
  return true;
}

// The message of a complete frame, or null when its payload does not decode.
boost::shared_ptr<common::MessageBuffer> DecodeFrame(const char* frame, const FrameHeader& header) {
  const char* payload = frame + PacketCodec::kHeaderLength;
  const bool compressed = header.option != korvane_common::PACKET_OPTION_UNCOMPRESSED;
  if (compressed && (header.payload_length == 0 || !LzoReady())) return nullptr;

  auto message = boost::make_shared<common::MessageBuffer>();
  // Left uninitialised: the payload fills it, and only what it leaves is zeroed.
  message->data.reset(new (std::nothrow) char[header.uncompressed_length]);
  if (!message->data) return nullptr;
  char* data = message->data.get();
  message->size = header.uncompressed_length;
  message->option = header.option;
  message->payload_length = header.payload_length;
  message->uncompressed_length = header.uncompressed_length;

  std::size_t filled = header.payload_length;
  if (compressed) {
    // A stream that ends short of the announced length is accepted; the rest is zero.
    lzo_uint produced = header.uncompressed_length;
    const int result = lzo1x_decompress_safe(reinterpret_cast<const lzo_bytep>(payload), header.payload_length,
                                             reinterpret_cast<lzo_bytep>(data), &produced, nullptr);
    if (result != LZO_E_OK) return nullptr;
    filled = produced;
  } else {
    std::memcpy(data, payload, header.payload_length);
  }
  std::memset(data + filled, 0, header.uncompressed_length - filled);
  return message;
}

}  // namespace

PacketCodec::PacketCodec() { LzoReady(); }

bool PacketCodec::EncodePacket(const char* message, std::uint32_t length, korvane_common::PacketOption option,
                               boost::shared_ptr<common::MessageBuffer> packet) {
  if (!packet || length > kMaxMessageLength || (length != 0 && !message)) return false;

  // An empty message still needs a valid pointer for the compressor and memcpy.
  static const char kNothing = 0;
  const char* input = length != 0 ? message : &kNothing;
  std::unique_ptr<char[]> compressed;
  const char* payload = input;
  std::uint32_t payload_length = length;
  if (option != korvane_common::PACKET_OPTION_UNCOMPRESSED) {
    if (!LzoReady()) return false;
    lzo_voidp work_memory = CompressorWorkMemory();
    compressed.reset(new (std::nothrow) char[CompressionBound(length)]);
    if (!work_memory || !compressed) return false;
    lzo_uint produced = 0;
    if (lzo1x_1_compress(reinterpret_cast<const lzo_bytep>(input), length,
                         reinterpret_cast<lzo_bytep>(compressed.get()), &produced, work_memory) != LZO_E_OK) {
      return false;
    }
    payload = compressed.get();
    payload_length = static_cast<std::uint32_t>(produced);
  }

  // payload_length is at most CompressionBound(kMaxMessageLength), far below 2^32 - 11.
  const std::uint32_t frame_length = payload_length + kFrameOverhead;
  std::unique_ptr<char[]> frame(new (std::nothrow) char[frame_length]);
  if (!frame) return false;
  frame[0] = static_cast<char>(kStartByte);
  WriteLittleEndian32(payload_length, &frame[1]);
  frame[5] = static_cast<char>(option);
  WriteLittleEndian32(length, &frame[6]);
  std::memcpy(&frame[kHeaderLength], payload, payload_length);
  frame[frame_length - 1] = static_cast<char>(kEndByte);

  packet->option = option;
  packet->data = std::move(frame);
  packet->size = frame_length;
  packet->payload_length = payload_length;
  packet->uncompressed_length = length;
  return true;
}

bool PacketCodec::DecodePackets(const char* bytes, std::uint32_t length,
                                std::vector<boost::shared_ptr<common::MessageBuffer>>* out) {
  if (!out || (length != 0 && !bytes)) return Fail();
  try {
    // Parse the chunk in place unless a tail has to be carried over.
    std::string_view input(bytes, length);
    const bool parsing_kept = !kept_.empty();
    if (parsing_kept) {
      kept_.append(bytes, length);
      input = kept_;
    }

    std::size_t position = 0;
    while (input.size() - position >= kHeaderLength) {
      const char* frame = input.data() + position;
      if (static_cast<unsigned char>(frame[0]) != kStartByte) return Fail();
      const FrameHeader header = ReadHeader(frame);
      if (!HeaderAcceptable(header)) return Fail();
      const std::size_t frame_length = std::size_t{header.payload_length} + kFrameOverhead;
      if (input.size() - position < frame_length) break;
      if (static_cast<unsigned char>(frame[frame_length - 1]) != kEndByte) return Fail();
      boost::shared_ptr<common::MessageBuffer> message = DecodeFrame(frame, header);
      if (!message) return Fail();
      out->push_back(std::move(message));
      position += frame_length;
    }

    if (parsing_kept) {
      kept_.erase(0, position);
      // Do not hold on to the room a large frame needed.
      if (kept_.empty() && kept_.capacity() > kRetainedKeptCapacity) kept_.shrink_to_fit();
    } else {
      kept_.assign(input.substr(position));
    }
    return true;
  } catch (const std::bad_alloc&) {
    return Fail();
  }
}

bool PacketCodec::Fail() {
  kept_.clear();
  kept_.shrink_to_fit();
  return false;
}

}  // namespace net
}  // namespace korvane
