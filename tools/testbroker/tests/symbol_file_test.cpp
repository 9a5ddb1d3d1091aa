// The file transfer of the symbol archive, read back by the terminal's own receiver: files
// at and around the one-packet limit and files of many packets arrive whole.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "broker_fixture_for_testing.h"
#include "testbroker/symbol_file.h"
#include "torviapi/torvi_api.h"
#include "zip/unzip.h"

namespace testbroker_test {
namespace {

using SymbolFileTest = BrokerTest;

std::int32_t FileIntAt(const std::string& bytes, std::size_t at) {
  std::int32_t value = 0;
  std::memcpy(&value, bytes.data() + at, sizeof(value));
  return value;
}

std::string Pattern(std::size_t size) {
  std::string bytes(size, '\0');
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 31 + 7) % 251);
  return bytes;
}

TEST_F(SymbolFileTest, TheTerminalsReceiverGetsEveryFileWhole) {
  const struct {
    std::size_t size;
    std::size_t chunk;
    std::size_t packets;
  } kCases[] = {
      {1, 16384, 1},     {1024, 16384, 1},  // the largest one-packet file
      {1025, 16384, 2},                     // a first and a last packet
      {40000, 16384, 3},                    // a middle packet too
      {5000, 1000, 5},
  };
  CTorviApi* api = CTorviApi::CreateTorviApi();
  for (const auto& file : kCases) {
    SCOPED_TRACE(file.size);
    const std::string content = Pattern(file.size);
    const std::vector<std::string> packets = testbroker::FileTransferPackets("symbols.zip", content, file.chunk);
    ASSERT_EQ(file.packets, packets.size());
    std::size_t sent = 0;
    for (const std::string& packet : packets) {
      ASSERT_GE(packet.size(), 291u);
      EXPECT_EQ(1025, FileIntAt(packet, 0));
      EXPECT_EQ(static_cast<std::int32_t>(file.size), FileIntAt(packet, 279));
      sent += packet.size() - 291;
      EXPECT_EQ(static_cast<std::int32_t>(sent), FileIntAt(packet, 283));
      EXPECT_EQ(static_cast<std::int32_t>(packet.size() - 291), FileIntAt(packet, 287));
      api->HandleReadStream(3, packet.data(), static_cast<unsigned int>(packet.size()));
    }
    std::ifstream written("symbols.zip", std::ios::binary);
    std::ostringstream bytes;
    bytes << written.rdbuf();
    EXPECT_EQ(content, bytes.str());
  }
  api->Release();
}

TEST_F(SymbolFileTest, TheArchiveHoldsTheSymbolFileUnderItsName) {
  const std::string content = testbroker::BuildSymbolsFile(seed());
  const std::string archive = testbroker::BuildSingleEntryZip("symbols.dat", content);
  std::ofstream("symbols.zip", std::ios::binary) << archive;
  HZIP zip = OpenZip(u"symbols.zip", nullptr);
  ASSERT_TRUE(zip);
  ZIPENTRY entry{};
  ASSERT_EQ(ZR_OK, GetZipItem(zip, -1, &entry));
  EXPECT_EQ(1, entry.index) << "one entry";
  ASSERT_EQ(ZR_OK, GetZipItem(zip, 0, &entry));
  EXPECT_EQ(std::u16string(u"symbols.dat"), std::u16string(entry.name));
  EXPECT_EQ(static_cast<long>(content.size()), entry.unc_size);
  ASSERT_EQ(ZR_OK, UnzipItem(zip, 0, u"copy.dat"));
  CloseZip(zip);
  std::ifstream copy("copy.dat", std::ios::binary);
  std::ostringstream bytes;
  bytes << copy.rdbuf();
  EXPECT_EQ(content, bytes.str());
}

}  // namespace
}  // namespace testbroker_test
