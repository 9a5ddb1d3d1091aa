// The decode thread's hot path: a stream of 200 compressed list replies of 50 rows each,
// cut into socket-sized chunks and decoded by the codec, beside the bare LZO library
// decompressing the same payloads into a buffer it already has.
#include "korvane/packet_codec.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "framed_stream.h"

namespace {

using korvane::net::PacketCodec;

constexpr int kReplies = 200;
constexpr int kRowsPerReply = 50;

std::string ListReply(int reference, int rows) {
  std::string text = "<TASKREPLY><MESSAGE Type=\"APIReqReply\" Session=\"7F3A9C21\" Reference=\"" +
                     std::to_string(reference) + "\"><ANSWERS API=\"CLIENT_ORDERS_LISTUNFILL\" TotalItem=\"" +
                     std::to_string(rows) + "\">\r\n";
  for (int i = 0; i < rows; ++i) {
    const int order = reference * 100 + i;
    text += "<ROW AccountID=\"ACC" + std::to_string(order % 37) + "\" OrderNo=\"" + std::to_string(1000000 + order) +
            "\" Symbol=\"HSI" + std::to_string(order % 12) + "\" Exchange=\"HKF\" BuySell=\"" +
            std::to_string(1 + order % 2) + "\" Qty=\"" + std::to_string(1 + order % 25) + "\" Price=\"" +
            std::to_string(17000 + order % 500) +
            ".00\" Status=\"3\" InputDate=\"2023-06-15 12:" + std::to_string(10 + order % 50) + ":00\"/>\r\n";
  }
  return text + "</ANSWERS></MESSAGE></TASKREPLY>";
}

using Stream = FramedStream;

const Stream& ReplyStream() {
  static const Stream stream = [] {
    Stream built;
    for (int i = 0; i < kReplies; ++i) built.Append(ListReply(i, kRowsPerReply));
    return built;
  }();
  return stream;
}

// The session hands the codec what each socket read gave: state.range(0) bytes at a time.
// Each chunk's messages are released before the next one, as the decode thread releases
// them after dispatch; with 64 KiB chunks that frees some thirty messages at once, and
// glibc's heap trimming then costs more than the decoding itself.
void BM_DecodePacketsFromChunks(benchmark::State& state) {
  const Stream& stream = ReplyStream();
  const std::size_t chunk = static_cast<std::size_t>(state.range(0));
  std::vector<boost::shared_ptr<common::MessageBuffer>> out;
  for (auto _ : state) {
    PacketCodec codec;
    std::size_t messages = 0;
    for (std::size_t offset = 0; offset < stream.bytes.size(); offset += chunk) {
      const std::size_t length = std::min(chunk, stream.bytes.size() - offset);
      out.clear();
      codec.DecodePackets(stream.bytes.data() + offset, static_cast<std::uint32_t>(length), &out);
      messages += out.size();
    }
    benchmark::DoNotOptimize(messages);
  }
  state.SetItemsProcessed(state.iterations() * kReplies);
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(stream.uncompressed_bytes));
}
BENCHMARK(BM_DecodePacketsFromChunks)->Arg(4096)->Arg(65536)->Arg(1 << 24);

void BM_RawLzo1xDecompressSafe(benchmark::State& state) {
  const Stream& stream = ReplyStream();
  std::vector<unsigned char> output;
  for (auto _ : state) stream.DecompressEach(output, [&output](size_t) { benchmark::DoNotOptimize(output.data()); });
  state.SetItemsProcessed(state.iterations() * kReplies);
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(stream.uncompressed_bytes));
}
BENCHMARK(BM_RawLzo1xDecompressSafe);

}  // namespace
