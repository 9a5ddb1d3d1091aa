// One packet: a frame built for sending, or a message decoded from a received frame.
//
// Packets travel between the caller's thread, the I/O thread and the decode thread as
// boost::shared_ptr<common::MessageBuffer>; the bytes are freed with the last owner. A
// packet is filled once, by the codec, and only read afterwards, so sharing it needs no
// lock.

#ifndef KORVANE_INCLUDE_KORVANE_MESSAGE_BUFFER_H_
#define KORVANE_INCLUDE_KORVANE_MESSAGE_BUFFER_H_

#include <cstdint>
#include <memory>

#include "korvane/packet_option.h"

namespace common {

struct MessageBuffer {
  MessageBuffer() = default;
  MessageBuffer(const MessageBuffer&) = delete;
  MessageBuffer& operator=(const MessageBuffer&) = delete;

  // The frame's option byte.
  korvane_common::PacketOption option = korvane_common::PACKET_OPTION_UNCOMPRESSED;
  // A built frame: the whole frame, `size` = payload_length + 11 bytes. A decoded
  // message: the message, `size` = uncompressed_length bytes (bytes the payload did not
  // fill are zero). Null only in a packet the codec has not filled.
  std::unique_ptr<char[]> data;
  std::uint32_t size = 0;
  // The number of payload bytes the frame carries on the wire.
  std::uint32_t payload_length = 0;
  // The message length before compression.
  std::uint32_t uncompressed_length = 0;
};

}  // namespace common

#endif  // KORVANE_INCLUDE_KORVANE_MESSAGE_BUFFER_H_
