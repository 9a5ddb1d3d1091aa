#include "korvane/packet_codec.h"

#include <gtest/gtest.h>
#include <lzo/lzo1x.h>

#include <boost/make_shared.hpp>
#include <cstring>
#include <random>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace {

using common::MessageBuffer;
using korvane::net::PacketCodec;
using korvane_common::PacketOption;
using Packets = std::vector<boost::shared_ptr<MessageBuffer>>;

constexpr PacketOption kXml = korvane_common::PACKET_OPTION_XML;
constexpr PacketOption kUncompressed = korvane_common::PACKET_OPTION_UNCOMPRESSED;

std::string LittleEndian32(std::uint32_t value) {
  std::string bytes(4, '\0');
  for (int i = 0; i < 4; ++i) bytes[i] = static_cast<char>((value >> (8 * i)) & 0xFF);
  return bytes;
}

// A frame written by hand, as a peer might send it.
std::string RawFrame(std::uint8_t option, std::string_view payload, std::uint32_t uncompressed,
                     char end_byte = '\x02') {
  std::string frame = "\x01" + LittleEndian32(static_cast<std::uint32_t>(payload.size()));
  frame += static_cast<char>(option);
  frame += LittleEndian32(uncompressed);
  frame.append(payload);
  frame += end_byte;
  return frame;
}

// LZO1X-1 straight from the library, without the codec.
std::string Compress(std::string_view message) {
  std::vector<unsigned char> work_memory(LZO1X_1_MEM_COMPRESS);
  std::string out(message.size() + message.size() / 16 + 67, '\0');
  lzo_uint length = 0;
  EXPECT_EQ(lzo1x_1_compress(reinterpret_cast<const lzo_bytep>(message.data()), message.size(),
                             reinterpret_cast<lzo_bytep>(out.data()), &length, work_memory.data()),
            LZO_E_OK);
  out.resize(length);
  return out;
}

std::string Encode(std::string_view message, PacketOption option) {
  auto packet = boost::make_shared<MessageBuffer>();
  EXPECT_TRUE(PacketCodec::EncodePacket(message.data(), static_cast<std::uint32_t>(message.size()), option, packet));
  if (!packet->data) return std::string();
  return std::string(packet->data.get(), packet->size);
}

std::string Text(const MessageBuffer& message) { return std::string(message.data.get(), message.size); }

// What one DecodePackets call gave.
struct Decoded {
  bool ok;
  std::vector<std::string> messages;
};

Decoded Feed(PacketCodec* codec, std::string_view chunk) {
  Packets out;
  Decoded decoded{codec->DecodePackets(chunk.data(), static_cast<std::uint32_t>(chunk.size()), &out), {}};
  for (const auto& message : out) decoded.messages.push_back(Text(*message));
  return decoded;
}

const std::string kReply =
    "<TASKREPLY><MESSAGE Type=\"APIReqReply\" Reference=\"7\"><ANSWER Result=\"1\" "
    "AccountID=\"ACC001\"/></MESSAGE></TASKREPLY>";

TEST(PacketCodecTest, AnEmptyMessageIsTheEndOfStreamMarkerAlone) {
  const std::string frame = Encode("", kXml);
  EXPECT_EQ(frame, RawFrame(9, std::string("\x11\x00\x00", 3), 0));
  EXPECT_EQ(frame.size(), 14u);

  PacketCodec codec;
  Packets out;
  ASSERT_TRUE(codec.DecodePackets(frame.data(), static_cast<std::uint32_t>(frame.size()), &out));
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0]->size, 0u);
  EXPECT_EQ(out[0]->option, kXml);
  EXPECT_EQ(out[0]->payload_length, 3u);
}

TEST(PacketCodecTest, EncodesTheHeaderAndAPayloadTheLibraryDecompresses) {
  auto packet = boost::make_shared<MessageBuffer>();
  ASSERT_TRUE(PacketCodec::EncodePacket(kReply.data(), static_cast<std::uint32_t>(kReply.size()),
                                        korvane_common::PACKET_OPTION_REPORT, packet));
  const std::string frame(packet->data.get(), packet->size);
  const std::string payload = Compress(kReply);
  EXPECT_EQ(frame, RawFrame(12, payload, static_cast<std::uint32_t>(kReply.size())));
  EXPECT_EQ(packet->option, korvane_common::PACKET_OPTION_REPORT);
  EXPECT_EQ(packet->payload_length, payload.size());
  EXPECT_EQ(packet->size, payload.size() + 11);
  EXPECT_EQ(packet->uncompressed_length, kReply.size());
}

TEST(PacketCodecTest, OptionZeroIsFramedUncompressedSoThatItReadsBack) {
  const std::string frame = Encode(kReply, kUncompressed);
  EXPECT_EQ(frame, RawFrame(0, kReply, static_cast<std::uint32_t>(kReply.size())));
  PacketCodec codec;
  const Decoded decoded = Feed(&codec, frame);
  EXPECT_TRUE(decoded.ok);
  EXPECT_EQ(decoded.messages, std::vector<std::string>{kReply});
}

TEST(PacketCodecTest, RefusesWhatItCannotFrame) {
  EXPECT_FALSE(PacketCodec::EncodePacket("x", 1, kXml, nullptr));

  const std::vector<char> huge(PacketCodec::kMaxMessageLength + 1, 'x');
  auto packet = boost::make_shared<MessageBuffer>();
  EXPECT_FALSE(PacketCodec::EncodePacket(huge.data(), static_cast<std::uint32_t>(huge.size()), kXml, packet));
  EXPECT_FALSE(packet->data) << "the packet is left as it was";
  EXPECT_EQ(packet->size, 0u);

  // The largest message still frames.
  EXPECT_TRUE(PacketCodec::EncodePacket(huge.data(), PacketCodec::kMaxMessageLength, kXml, packet));
}

TEST(PacketCodecTest, KeepsAnIncompleteFrameForTheNextChunk) {
  const std::string first = Encode("first", kXml);
  const std::string second = Encode(kReply, kXml);
  const std::string third = Encode("third", korvane_common::PACKET_OPTION_KLINE);

  PacketCodec codec;
  Decoded decoded = Feed(&codec, first + second + third.substr(0, 7));
  EXPECT_TRUE(decoded.ok);
  EXPECT_EQ(decoded.messages, (std::vector<std::string>{"first", kReply}));
  EXPECT_EQ(codec.kept_length(), 7u);

  decoded = Feed(&codec, third.substr(7));
  EXPECT_TRUE(decoded.ok);
  EXPECT_EQ(decoded.messages, std::vector<std::string>{"third"});
  EXPECT_EQ(codec.kept_length(), 0u);

  decoded = Feed(&codec, first.substr(0, 9));
  EXPECT_TRUE(decoded.ok);
  EXPECT_TRUE(decoded.messages.empty());
  EXPECT_EQ(codec.kept_length(), 9u);
}

TEST(PacketCodecTest, PayloadsShorterThanTheirLengthArePaddedWithZeros) {
  PacketCodec codec;
  EXPECT_EQ(Feed(&codec, RawFrame(0, "", 16)).messages, std::vector<std::string>{std::string(16, '\0')});
  EXPECT_EQ(Feed(&codec, RawFrame(0, "abc", 6)).messages, std::vector<std::string>{std::string("abc\0\0\0", 6)});
  // A compressed stream that ends early is accepted too.
  EXPECT_EQ(Feed(&codec, RawFrame(9, Compress("abcdef"), 10)).messages,
            std::vector<std::string>{std::string("abcdef\0\0\0\0", 10)});
}

TEST(PacketCodecTest, ALargeFrameWaitsUntilAllItsBytesHaveArrived) {
  std::mt19937 random(1000000);
  std::string message(1000000, '\0');
  for (char& c : message) c = static_cast<char>(random());
  const std::string frame = RawFrame(0, message, static_cast<std::uint32_t>(message.size()));

  PacketCodec codec;
  constexpr std::size_t kChunk = 4096;
  for (std::size_t offset = 0; offset + kChunk < frame.size(); offset += kChunk) {
    const Decoded decoded = Feed(&codec, std::string_view(frame).substr(offset, kChunk));
    ASSERT_TRUE(decoded.ok);
    ASSERT_TRUE(decoded.messages.empty());
    ASSERT_EQ(codec.kept_length(), offset + kChunk);
  }
  const Decoded decoded = Feed(&codec, std::string_view(frame).substr(frame.size() / kChunk * kChunk));
  EXPECT_TRUE(decoded.ok);
  EXPECT_EQ(decoded.messages, std::vector<std::string>{message});
  EXPECT_EQ(codec.kept_length(), 0u);
}

struct BadFrameCase {
  const char* name;
  std::string frame;
};

std::vector<BadFrameCase> BadFrames() {
  const std::string good = Encode(kReply, kXml);
  const std::string compressed = Compress(std::string(100, 'a') + "tail");
  std::string wrong_start = good;
  wrong_start[0] = '\x03';
  std::string wrong_end = good;
  wrong_end.back() = '\x00';
  const std::string header_only_oversized =
      "\x01" + LittleEndian32(PacketCodec::kMaxMessageLength + 1) + "\x09" + LittleEndian32(10);
  return {
      {"start byte 0x03", wrong_start},
      {"end byte 0x00 after a payload that decompresses", wrong_end},
      {"compressed frame with an empty payload", RawFrame(5, "", 0)},
      {"payload decompressing beyond its length", RawFrame(9, compressed, 50)},
      {"truncated compressed stream", RawFrame(9, compressed.substr(0, compressed.size() - 1), 104)},
      {"bytes left after the stream's end", RawFrame(9, compressed + "x", 104)},
      {"announced payload above the limit (header alone)", header_only_oversized},
      {"uncompressed length above the limit", RawFrame(9, compressed, PacketCodec::kMaxMessageLength + 1)},
      {"uncompressed payload longer than its length", RawFrame(0, "abcdef", 3)},
  };
}

TEST(PacketCodecTest, ABadFrameFailsTheCallKeepsEarlierFramesAndDropsTheTail) {
  const std::string good = Encode(kReply, kXml);
  for (const BadFrameCase& bad : BadFrames()) {
    SCOPED_TRACE(bad.name);
    PacketCodec codec;
    ASSERT_TRUE(Feed(&codec, good.substr(0, 5)).ok);
    const Decoded decoded = Feed(&codec, good.substr(5) + bad.frame + good);
    EXPECT_FALSE(decoded.ok);
    EXPECT_EQ(decoded.messages, std::vector<std::string>{kReply})
        << "the frame before the bad one is there for the caller";
    EXPECT_EQ(codec.kept_length(), 0u);
    EXPECT_EQ(Feed(&codec, good).messages, std::vector<std::string>{kReply})
        << "the next chunk is parsed from its first byte";
  }
}

TEST(PacketCodecTest, AWrongEndByteAfterKeptBytesEmptiesThem) {
  const std::string frame = Encode(kReply, kXml);
  PacketCodec codec;
  ASSERT_TRUE(Feed(&codec, frame.substr(0, 7)).ok);
  EXPECT_EQ(codec.kept_length(), 7u);
  std::string rest = frame.substr(7);
  rest.back() = '\x05';
  EXPECT_FALSE(Feed(&codec, rest).ok);
  EXPECT_EQ(codec.kept_length(), 0u);
  EXPECT_EQ(Feed(&codec, frame).messages, std::vector<std::string>{kReply});
}

TEST(PacketCodecTest, ANullOutputListFails) {
  const std::string frame = Encode(kReply, kXml);
  PacketCodec codec;
  EXPECT_FALSE(codec.DecodePackets(frame.data(), static_cast<std::uint32_t>(frame.size()), nullptr));
}

// XML-like text that compresses, or noise that does not.
std::string RandomMessage(std::mt19937* random) {
  std::uniform_int_distribution<int> length(0, 20000);
  std::string message;
  const int size = length(*random);
  if ((*random)() % 2 == 0) {
    while (static_cast<int>(message.size()) < size) {
      message += "<ROW Symbol=\"HSI" + std::to_string((*random)() % 1000) + "\" Price=\"" +
                 std::to_string((*random)() % 100000) + "\"/>";
    }
    message.resize(size);
  } else {
    message.resize(size);
    for (char& c : message) c = static_cast<char>((*random)());
  }
  return message;
}

TEST(PacketCodecTest, RandomMessagesRoundTripThroughRandomChunks) {
  std::mt19937 random(20240601);
  const PacketOption options[] = {kUncompressed,
                                  korvane_common::PACKET_OPTION_XML_LOGON_TYPE_2,
                                  korvane_common::PACKET_OPTION_FILE_TRANSFER,
                                  kXml,
                                  korvane_common::PACKET_OPTION_KLINE,
                                  korvane_common::PACKET_OPTION_REPORT};
  std::vector<std::string> messages;
  std::vector<PacketOption> sent_options;
  std::string stream;
  for (int i = 0; i < 300; ++i) {
    messages.push_back(RandomMessage(&random));
    sent_options.push_back(options[random() % std::size(options)]);
    stream += Encode(messages.back(), sent_options.back());
  }

  PacketCodec codec;
  Packets received;
  std::uniform_int_distribution<std::size_t> chunk_length(1, 6000);
  for (std::size_t offset = 0; offset < stream.size();) {
    const std::size_t length = std::min(chunk_length(random), stream.size() - offset);
    Packets out;
    ASSERT_TRUE(codec.DecodePackets(stream.data() + offset, static_cast<std::uint32_t>(length), &out));
    received.insert(received.end(), out.begin(), out.end());
    offset += length;
  }
  EXPECT_EQ(codec.kept_length(), 0u);
  ASSERT_EQ(received.size(), messages.size());
  for (std::size_t i = 0; i < messages.size(); ++i) {
    EXPECT_EQ(Text(*received[i]), messages[i]) << "message " << i;
    EXPECT_EQ(received[i]->option, sent_options[i]) << "message " << i;
    EXPECT_EQ(received[i]->uncompressed_length, messages[i].size());
  }
}

TEST(PacketCodecTest, GoodAndBadChunksInterleaved) {
  const std::string a = Encode("a", kXml);
  const std::string b = Encode(kReply, kXml);
  const std::string c = Encode("c", korvane_common::PACKET_OPTION_FILE_TRANSFER);
  struct Step {
    std::string chunk;
    bool ok;
    std::vector<std::string> messages;
  };
  std::string b_rest_bad_end = b.substr(20);
  b_rest_bad_end.back() = 'X';
  const Step steps[] = {
      {a + b.substr(0, 20), true, {"a"}},
      // b ends wrongly: the call fails and b's kept start goes with it.
      {b_rest_bad_end, false, {}},
      {c, true, {"c"}},
      {std::string("\x7f\x7f\x7f", 3) + a, false, {}},
      {b.substr(0, 3), true, {}},
      {b.substr(3) + a + c.substr(0, 12), true, {kReply, "a"}},
      // A stray byte after c waits at the frame boundary...
      {c.substr(12) + std::string("\x02", 1), true, {"c"}},
      // ...and spoils the next chunk, which is dropped whole.
      {a + b, false, {}},
      {a + b + c, true, {"a", kReply, "c"}},
  };
  PacketCodec codec;
  int index = 0;
  for (const Step& step : steps) {
    SCOPED_TRACE(index++);
    const Decoded decoded = Feed(&codec, step.chunk);
    EXPECT_EQ(decoded.ok, step.ok);
    EXPECT_EQ(decoded.messages, step.messages);
  }
}

TEST(PacketCodecTest, EncodesOnSeveralThreadsAtOnce) {
  std::vector<std::string> frames(8);
  std::vector<std::thread> threads;
  const std::string message = kReply + std::string(70000, 'q') + kReply;
  for (std::size_t i = 0; i < frames.size(); ++i) {
    threads.emplace_back([&, i] {
      for (int round = 0; round < 20; ++round) frames[i] = Encode(message, kXml);
    });
  }
  for (std::thread& thread : threads) thread.join();
  for (const std::string& frame : frames) {
    PacketCodec codec;
    EXPECT_EQ(Feed(&codec, frame).messages, std::vector<std::string>{message});
  }
}

}  // namespace
