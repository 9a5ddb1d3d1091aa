#include "compress/mini_compressor.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace {

class Collector : public CMiniCompressor {
 public:
  std::vector<std::string> packets;

 protected:
  void OnDecompressPacket(const char* data, unsigned int length) override { packets.emplace_back(data, length); }
};

std::string Frame(const std::string& packet, int variant) {
  Collector compressor;
  char* frame = nullptr;
  unsigned int length = 0;
  EXPECT_TRUE(
      compressor.CompressPacket(packet.data(), static_cast<unsigned int>(packet.size()), &frame, &length, variant));
  std::string bytes(frame, length);
  CMiniCompressor::FreeMemory(frame);
  return bytes;
}

void PutUint32(std::string& bytes, std::size_t at, std::uint32_t value) {
  for (int n = 0; n < 4; ++n) bytes[at + n] = static_cast<char>((value >> (8 * n)) & 0xFF);
}

std::vector<std::string> ThreePackets() {
  std::string text;
  for (int n = 0; n < 40; ++n) text += "FILE_DATA Bin\\Torvi.exe chunk " + std::to_string(n) + "\n";
  std::mt19937 random(7);
  std::string noise(300, '\0');
  for (char& byte : noise) byte = static_cast<char>(random());
  return {text, noise, std::string(1, '\0')};
}

class VariantTest : public ::testing::TestWithParam<int> {};

TEST_P(VariantTest, ThreePacketsRoundTripWhereverTheStreamIsSplit) {
  const std::vector<std::string> packets = ThreePackets();
  std::string stream;
  for (const std::string& packet : packets) stream += Frame(packet, GetParam());
  ASSERT_NE('\x01', stream[0]);

  for (std::size_t split = 0; split <= stream.size(); ++split) {
    Collector decoder;
    ASSERT_TRUE(decoder.AsyncDecompressPacket(stream.data(), static_cast<unsigned int>(split)));
    ASSERT_TRUE(decoder.AsyncDecompressPacket(stream.data() + split, static_cast<unsigned int>(stream.size() - split)));
    ASSERT_EQ(packets, decoder.packets) << "split at " << split;
    EXPECT_EQ(0u, decoder.kept_length());
  }

  Collector bytewise;
  for (char byte : stream) ASSERT_TRUE(bytewise.AsyncDecompressPacket(&byte, 1));
  EXPECT_EQ(packets, bytewise.packets);
}

TEST_P(VariantTest, ANewStreamStartsAfterTheHalfFrameOfALostOneIsDiscarded) {
  const std::vector<std::string> packets = ThreePackets();
  const std::string first = Frame(packets[0], GetParam());
  const std::string second = Frame(packets[1], GetParam());
  Collector decoder;
  ASSERT_TRUE(decoder.AsyncDecompressPacket(first.data(), static_cast<unsigned int>(first.size() / 2)));
  EXPECT_EQ(first.size() / 2, decoder.kept_length());
  decoder.DiscardKept();
  EXPECT_EQ(0u, decoder.kept_length());
  ASSERT_TRUE(decoder.AsyncDecompressPacket(second.data(), static_cast<unsigned int>(second.size())));
  EXPECT_EQ(std::vector<std::string>{packets[1]}, decoder.packets);
}

TEST_P(VariantTest, TheLargestPacketRoundTripsAndOneByteMoreIsRefused) {
  const std::string largest(CMiniCompressor::kMaxPacketLength, 'u');
  Collector decoder;
  const std::string frame = Frame(largest, GetParam());
  ASSERT_TRUE(decoder.AsyncDecompressPacket(frame.data(), static_cast<unsigned int>(frame.size())));
  ASSERT_EQ(1u, decoder.packets.size());
  EXPECT_TRUE(decoder.packets[0] == largest);

  const std::string too_long(CMiniCompressor::kMaxPacketLength + 1, 'u');
  char* out = reinterpret_cast<char*>(1);
  unsigned int out_length = 1;
  EXPECT_FALSE(decoder.CompressPacket(too_long.data(), static_cast<unsigned int>(too_long.size()), &out, &out_length,
                                      GetParam()));
  EXPECT_EQ(nullptr, out);
  EXPECT_EQ(0u, out_length);
}

INSTANTIATE_TEST_SUITE_P(Variants, VariantTest,
                         ::testing::Values(CMiniCompressor::VARIANT_LZO1X_1, CMiniCompressor::VARIANT_ZLIB));

TEST(MiniCompressorTest, AnUnknownVariantDoesNotCompress) {
  Collector compressor;
  char* out = nullptr;
  unsigned int length = 0;
  EXPECT_FALSE(compressor.CompressPacket("abc", 3, &out, &length, 3));
  EXPECT_EQ(nullptr, out);
}

struct BadFrame {
  const char* name;
  int variant;
  void (*spoil)(std::string& frame);
};

const BadFrame kBadFrames[] = {
    {"bad magic", CMiniCompressor::VARIANT_LZO1X_1, [](std::string& frame) { frame[0] = '\x01'; }},
    {"bad magic past its first byte", CMiniCompressor::VARIANT_ZLIB, [](std::string& frame) { frame[3] = 'X'; }},
    {"packet length over the limit", CMiniCompressor::VARIANT_LZO1X_1,
     [](std::string& frame) { PutUint32(frame, 9, CMiniCompressor::kMaxPacketLength + 1); }},
    {"payload longer than the variant can make", CMiniCompressor::VARIANT_ZLIB,
     [](std::string& frame) { PutUint32(frame, 5, 0x7FFFFFFF); }},
    {"unknown variant", CMiniCompressor::VARIANT_LZO1X_1, [](std::string& frame) { frame[4] = 3; }},
    {"corrupt zlib payload", CMiniCompressor::VARIANT_ZLIB, [](std::string& frame) { frame[13] = 0; }},
    {"corrupt lzo payload", CMiniCompressor::VARIANT_LZO1X_1,
     [](std::string& frame) { frame.replace(13, frame.size() - 13, frame.size() - 13, '\xFF'); }},
    {"packet length above what the payload gives", CMiniCompressor::VARIANT_LZO1X_1,
     [](std::string& frame) { PutUint32(frame, 9, 5000); }},
    {"a byte left over after the zlib stream", CMiniCompressor::VARIANT_ZLIB,
     [](std::string& frame) {
       PutUint32(frame, 5, static_cast<std::uint32_t>(frame.size() - 13 + 1));
       frame += 'x';
     }},
    {"a byte left over after the lzo stream", CMiniCompressor::VARIANT_LZO1X_1,
     [](std::string& frame) {
       PutUint32(frame, 5, static_cast<std::uint32_t>(frame.size() - 13 + 1));
       frame += 'x';
     }},
};

TEST(MiniCompressorTest, BadFramesFailAfterTheGoodOnesBeforeThemAndTheNextChunkStartsAfresh) {
  const std::string good = ThreePackets()[0];
  for (const BadFrame& bad : kBadFrames) {
    std::string spoiled = Frame(good, bad.variant);
    bad.spoil(spoiled);
    const std::string stream = Frame("before", bad.variant) + spoiled;
    Collector decoder;
    EXPECT_FALSE(decoder.AsyncDecompressPacket(stream.data(), static_cast<unsigned int>(stream.size()))) << bad.name;
    EXPECT_EQ(std::vector<std::string>{"before"}, decoder.packets) << bad.name;
    EXPECT_EQ(0u, decoder.kept_length()) << bad.name;

    const std::string after = Frame("after", bad.variant);
    EXPECT_TRUE(decoder.AsyncDecompressPacket(after.data(), static_cast<unsigned int>(after.size()))) << bad.name;
    EXPECT_EQ("after", decoder.packets.back()) << bad.name;
  }
}

TEST(MiniCompressorTest, ABadMagicFailsAsSoonAsItsFirstByteArrives) {
  Collector decoder;
  EXPECT_FALSE(decoder.AsyncDecompressPacket("\x01", 1));
  const std::string frame = Frame("x", CMiniCompressor::VARIANT_ZLIB);
  EXPECT_TRUE(decoder.AsyncDecompressPacket(frame.data(), 2));
  EXPECT_FALSE(decoder.AsyncDecompressPacket("Z", 1));
}

}  // namespace
