// The updater's receive path: a stream of 64 KiB upgrade packets framed by the compressor,
// cut into socket-sized chunks and reassembled and decompressed by it, beside the bare
// libraries (lzo1x_decompress_safe, zlib's uncompress) decompressing the same payloads into
// a buffer they already have. The frame decoder should stay within 1.5 times the bare
// library of its variant.
#include <benchmark/benchmark.h>
#include <lzo/lzo1x.h>
#include <zlib.h>

#include <random>
#include <string>
#include <vector>

#include "compress/mini_compressor.h"

namespace {

// FramedStream compresses the generated packets once per variant and keeps the result twice: as
// one run of frames and as separate payloads without their headers. The decoder benchmark feeds
// the run to a Counter chunk by chunk, while the bare library benchmarks walk the payloads. All of
// them fetch the stream before their loop, so compression is not timed, and all report throughput
// in decompressed bytes, which makes their rates comparable.
constexpr std::size_t kPacketLength = 64 * 1024;
constexpr int kPackets = 64;
constexpr std::size_t kChunk = 64 * 1024;

class Counter : public CMiniCompressor {
 public:
  std::size_t bytes = 0;

 protected:
  // Only the length is added up, so the callback puts almost nothing on top of the decoder's own
  // cost.
  void OnDecompressPacket(const char*, unsigned int length) override { bytes += length; }
};

// Something like a program's bytes: runs of code-like noise between tables and texts.
std::string PacketContent(int index) {
  // Seeding with the index gives a packet the same bytes in every run and for both variants.
  std::mt19937 random(static_cast<unsigned>(index));
  std::string bytes;
  while (bytes.size() < kPacketLength) {
    // About a third of the turns add noise, but a noise run is 512 bytes against some 50 for a
    // text, so noise makes up roughly five sixths of the packet. Its values stay below 64, leaving
    // two bits of each byte constant.
    if (random() % 3 == 0) {
      for (int n = 0; n < 512; ++n) bytes += static_cast<char>(random() % 64);
    } else {
      bytes += "TorviClient.Resources.String" + std::to_string(random() % 4000) + "=Order confirmation ";
    }
  }
  // The last run can overshoot by up to 511 bytes; cutting it gives every packet the exact length
  // that the bare benchmarks size their buffers for.
  bytes.resize(kPacketLength);
  return bytes;
}

struct Stream {
  std::string frames;
  std::vector<std::string> payloads;
};

const Stream& FramedStream(int variant) {
  static Stream streams[2];
  // Zlib takes slot 1 and any other variant slot 0, so a third variant would need a slot of its
  // own.
  Stream& stream = streams[variant == CMiniCompressor::VARIANT_ZLIB];
  if (stream.frames.empty()) {
    Counter compressor;
    for (int index = 0; index < kPackets; ++index) {
      const std::string packet = PacketContent(index);
      char* frame = nullptr;
      unsigned int length = 0;
      compressor.CompressPacket(packet.data(), kPacketLength, &frame, &length, variant);
      stream.frames.append(frame, length);
      stream.payloads.emplace_back(frame + CMiniCompressor::kFrameHeaderLength,
                                   length - CMiniCompressor::kFrameHeaderLength);
      // The frame is released only after both copies are taken from it.
      CMiniCompressor::FreeMemory(frame);
    }
  }
  return stream;
}

void BM_FrameDecoder(benchmark::State& state) {
  const int variant = static_cast<int>(state.range(0));
  const Stream& stream = FramedStream(variant);
  for (auto _ : state) {
    // A new decoder each round starts with no leftover partial frame; its construction is part of
    // the time.
    Counter decoder;
    for (std::size_t offset = 0; offset < stream.frames.size(); offset += kChunk) {
      // Chunks are cut without regard to frame borders, so a frame may span two calls. The last
      // chunk is whatever remains.
      const std::size_t length = std::min(kChunk, stream.frames.size() - offset);
      decoder.AsyncDecompressPacket(stream.frames.data() + offset, static_cast<unsigned int>(length));
    }
    benchmark::DoNotOptimize(decoder.bytes);
  }
  state.SetBytesProcessed(state.iterations() * kPackets * kPacketLength);
}
BENCHMARK(BM_FrameDecoder)->Arg(CMiniCompressor::VARIANT_LZO1X_1)->Arg(CMiniCompressor::VARIANT_ZLIB);

void BM_BareLzo(benchmark::State& state) {
  const Stream& stream = FramedStream(CMiniCompressor::VARIANT_LZO1X_1);
  std::vector<unsigned char> out(kPacketLength);
  lzo_init();
  for (auto _ : state) {
    for (const std::string& payload : stream.payloads) {
      // The length is the buffer's capacity going in and the decompressed size coming out, so it
      // is set again for each payload.
      lzo_uint length = out.size();
      lzo1x_decompress_safe(reinterpret_cast<const unsigned char*>(payload.data()), payload.size(), out.data(), &length,
                            nullptr);
      benchmark::DoNotOptimize(length);
    }
  }
  state.SetBytesProcessed(state.iterations() * kPackets * kPacketLength);
}
BENCHMARK(BM_BareLzo);

void BM_BareZlib(benchmark::State& state) {
  const Stream& stream = FramedStream(CMiniCompressor::VARIANT_ZLIB);
  std::vector<Bytef> out(kPacketLength);
  for (auto _ : state) {
    for (const std::string& payload : stream.payloads) {
      // As with LZO, uncompress overwrites this capacity with the size it produced.
      uLongf length = out.size();
      uncompress(out.data(), &length, reinterpret_cast<const Bytef*>(payload.data()), payload.size());
      benchmark::DoNotOptimize(length);
    }
  }
  state.SetBytesProcessed(state.iterations() * kPackets * kPacketLength);
}
BENCHMARK(BM_BareZlib);

}  // namespace
