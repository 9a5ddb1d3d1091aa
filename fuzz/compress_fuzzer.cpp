// The updater's frame decoder as the upgrade server's stream reaches it: the input is cut
// into the chunks a socket delivers (fuzz::Chunks), and one compressor reassembles them in
// order. Every packet it decodes is framed again with both variants and must decode to the
// same bytes; a decode error must leave nothing kept.
#include <string>
#include <vector>

#include "compress/mini_compressor.h"
#include "fuzz_support.h"

namespace {

class Collector : public CMiniCompressor {
 public:
  std::vector<std::string> packets;

 protected:
  void OnDecompressPacket(const char* data, unsigned int length) override { packets.emplace_back(data, length); }
};

void CheckRoundTrip(const std::string& packet, int variant) {
  Collector codec;
  char* frame = nullptr;
  unsigned int length = 0;
  FUZZ_CHECK(codec.CompressPacket(packet.data(), static_cast<unsigned int>(packet.size()), &frame, &length, variant));
  FUZZ_CHECK(codec.AsyncDecompressPacket(frame, length));
  CMiniCompressor::FreeMemory(frame);
  FUZZ_CHECK(codec.packets.size() == 1 && codec.packets[0] == packet);
  FUZZ_CHECK(codec.kept_length() == 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  fuzz::ScratchFolder();
  Collector decoder;
  fuzz::Chunks chunks(data, size);
  std::string_view chunk;
  while (chunks.Next(chunk)) {
    if (!decoder.AsyncDecompressPacket(chunk.data(), static_cast<unsigned int>(chunk.size()))) {
      FUZZ_CHECK(decoder.kept_length() == 0);
    }
  }
  for (const std::string& packet : decoder.packets) {
    FUZZ_CHECK(packet.size() <= CMiniCompressor::kMaxPacketLength);
    CheckRoundTrip(packet, CMiniCompressor::VARIANT_LZO1X_1);
    CheckRoundTrip(packet, CMiniCompressor::VARIANT_ZLIB);
  }
  return 0;
}
