// The bytes of a stream of XML replies as the server frames them, for the benchmarks of the
// receive path, with each frame's payload for the bare libraries beside them.

#ifndef BENCH_FRAMED_STREAM_H_
#define BENCH_FRAMED_STREAM_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <lzo/lzo1x.h>

#include <algorithm>
#include <boost/make_shared.hpp>

#include "korvane/packet_codec.h"

struct FramedStream {
  std::string bytes;
  // Payload and uncompressed length of each frame.
  std::vector<std::pair<std::string, std::uint32_t>> payloads;
  std::size_t uncompressed_bytes = 0;

  // Frames `reply` compressed, as list replies come, at the end of the stream.
  void Append(const std::string& reply) {
    using korvane::net::PacketCodec;
    auto packet = boost::make_shared<common::MessageBuffer>();
    PacketCodec::EncodePacket(reply.data(), static_cast<std::uint32_t>(reply.size()), korvane_common::PACKET_OPTION_XML,
                              packet);
    bytes.append(packet->data.get(), packet->size);
    payloads.emplace_back(std::string(packet->data.get() + PacketCodec::kHeaderLength, packet->payload_length),
                          packet->uncompressed_length);
    uncompressed_bytes += reply.size();
  }

  // The bare library's part: decompresses each payload into `output`, a buffer made once,
  // and hands `use` the message's length.
  template <class Use>
  void DecompressEach(std::vector<unsigned char>& output, Use use) const {
    std::uint32_t largest = 0;
    for (const auto& payload : payloads) largest = std::max(largest, payload.second);
    output.resize(largest);
    for (const auto& [payload, uncompressed] : payloads) {
      lzo_uint produced = uncompressed;
      lzo1x_decompress_safe(reinterpret_cast<const lzo_bytep>(payload.data()), payload.size(), output.data(), &produced,
                            nullptr);
      use(produced);
    }
  }
};

#endif  // BENCH_FRAMED_STREAM_H_
