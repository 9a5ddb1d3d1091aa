// The frame decoder as a peer reaches it: the input is cut into the chunks a socket
// delivers (fuzz::Chunks), and one codec decodes them in order, carrying its kept tail
// from chunk to chunk. Every message it decodes is framed again, uncompressed and
// compressed, and must decode to the same bytes.
#include <boost/make_shared.hpp>
#include <cstring>
#include <vector>

#include "fuzz_support.h"
#include "korvane/packet_codec.h"

namespace {

using korvane::net::PacketCodec;
using Messages = std::vector<boost::shared_ptr<common::MessageBuffer>>;

void CheckRoundTrip(const common::MessageBuffer& message, korvane_common::PacketOption option) {
  auto frame = boost::make_shared<common::MessageBuffer>();
  FUZZ_CHECK(PacketCodec::EncodePacket(message.data.get(), message.size, option, frame));
  PacketCodec codec;
  Messages decoded;
  FUZZ_CHECK(codec.DecodePackets(frame->data.get(), frame->size, &decoded));
  FUZZ_CHECK(decoded.size() == 1);
  FUZZ_CHECK(codec.kept_length() == 0);
  FUZZ_CHECK(decoded[0]->size == message.size);
  FUZZ_CHECK(std::memcmp(decoded[0]->data.get(), message.data.get(), message.size) == 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  fuzz::ScratchFolder();
  PacketCodec codec;
  fuzz::Chunks chunks(data, size);
  std::string_view chunk;
  Messages messages;
  while (chunks.Next(chunk)) {
    if (!codec.DecodePackets(chunk.data(), static_cast<std::uint32_t>(chunk.size()), &messages))
      FUZZ_CHECK(codec.kept_length() == 0);
  }
  for (const auto& message : messages) {
    FUZZ_CHECK(message->data && message->size == message->uncompressed_length);
    CheckRoundTrip(*message, korvane_common::PACKET_OPTION_UNCOMPRESSED);
    CheckRoundTrip(*message, korvane_common::PACKET_OPTION_XML);
  }
  return 0;
}
