// The frame codec of every session: builds frames for sending and cuts a received byte
// stream into decoded messages.
//
// Frame: 0x01, payload length L (4 bytes, little-endian), option (1 byte), uncompressed
// length (4 bytes, little-endian), L payload bytes, 0x02. The payload is the message
// compressed with LZO1X-1, or the message as is when the option is 0.
//
// One codec serves one connection: DecodePackets keeps the incomplete tail of a chunk for
// the next call, so it must be called by one thread at a time (the session's decode
// thread) with the chunks in the order they arrived. EncodePacket touches no codec state
// and may run on any thread, at the same time as decoding.

#ifndef KORVANE_INCLUDE_KORVANE_PACKET_CODEC_H_
#define KORVANE_INCLUDE_KORVANE_PACKET_CODEC_H_

#include <boost/shared_ptr.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "korvane/message_buffer.h"
#include "korvane/packet_option.h"

namespace korvane {
namespace net {

class PacketCodec {
 public:
  // The largest payload length and uncompressed length a frame may announce. A peer that
  // announces more is not speaking this protocol: the frame is a decode failure, and its
  // bytes are never waited for or allocated. Messages longer than this are not encoded.
  static constexpr std::uint32_t kMaxMessageLength = 64u * 1024u * 1024u;
  // Start byte, payload length, option and uncompressed length.
  static constexpr std::uint32_t kHeaderLength = 10;
  // The header and the end byte.
  static constexpr std::uint32_t kFrameOverhead = kHeaderLength + 1;

  PacketCodec();
  PacketCodec(const PacketCodec&) = delete;
  PacketCodec& operator=(const PacketCodec&) = delete;

  // Builds the frame of `length` bytes at `message` into `packet`, which the caller has
  // created empty. Option 0 frames the message uncompressed, as a receiver reads option 0;
  // every other option compresses it. False, with `packet` left as it was, when `packet`
  // is null, the message is longer than kMaxMessageLength, or compression or an
  // allocation failed.
  static bool EncodePacket(const char* message, std::uint32_t length, korvane_common::PacketOption option,
                           boost::shared_ptr<common::MessageBuffer> packet);

  // Consumes one received chunk: appends one decoded message to `out` per complete frame,
  // in stream order, and keeps an incomplete last frame for the next call. True when every
  // complete frame decoded (possibly none).
  //
  // False on a null `out`, a start byte that is not 0x01 at a frame boundary, an end byte
  // that is not 0x02, a length above kMaxMessageLength, an uncompressed frame whose
  // payload is longer than its uncompressed length, a compressed frame with an empty
  // payload, a payload that does not decompress within its uncompressed length, or a
  // failed allocation. The kept bytes are then dropped, so the next call starts afresh at
  // its chunk's first byte; the frames decoded before the bad one are in `out`, in order,
  // for a caller that delivers them before it resynchronises the stream (the sessions do,
  // and then close the connection).
  bool DecodePackets(const char* bytes, std::uint32_t length,
                     std::vector<boost::shared_ptr<common::MessageBuffer>>* out);

  // The bytes kept from earlier chunks: an incomplete frame.
  std::size_t kept_length() const { return kept_.size(); }

 private:
  bool Fail();

  std::string kept_;
};

}  // namespace net
}  // namespace korvane

#endif  // KORVANE_INCLUDE_KORVANE_PACKET_CODEC_H_
