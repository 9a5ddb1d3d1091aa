#include "torviapi/file_transfer.h"

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "recording_spi_for_testing.h"
#include "torviapi/server_file_folder.h"
#include "torviapi/torvi_api.h"

namespace {

namespace fs = std::filesystem;

std::string Packet(const std::string& name, int file_size, int sent_size, const std::string& data, int type = 1025) {
  FileTransferHeader header{};
  header.PacketType = type;
  std::strncpy(header.FileName, name.c_str(), sizeof(header.FileName) - 1);
  header.FileSize = file_size;
  header.SentSize = sent_size;
  header.DataSize = static_cast<int>(data.size());
  return std::string(reinterpret_cast<const char*>(&header), sizeof(header)) + data;
}

// Each test works in a folder of its own, below a parent that must stay untouched.
class FileTransferTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/file_transfer_test_XXXXXX";
    ASSERT_NE(nullptr, mkdtemp(pattern));
    root_ = pattern;
    work_ = root_ / "program";
    fs::create_directory(work_);
    // The working directory is left elsewhere: files go to the program folder by full path.
    SetServerFileFolderForTesting(work_.string());
    api_ = CTorviApi::CreateTorviApi();
    api_->RegisterTorviSpi(&spi_);
  }
  void TearDown() override {
    api_->Release();
    SetServerFileFolderForTesting("");
    fs::remove_all(root_);
  }

  void Send(const std::string& packet, unsigned int option = kFileTransferOption) {
    api_->HandleReadStream(option, packet.data(), static_cast<unsigned int>(packet.size()));
  }

  // The file's content, or "<none>" when it does not exist.
  std::string Content(const fs::path& path) const {
    std::ifstream in(path, std::ios::binary);
    if (!in) return "<none>";
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  std::vector<std::string> Entries(const fs::path& folder) const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  RecordingSpi spi_;
  CTorviApi* api_ = nullptr;
  fs::path root_;
  fs::path work_;
};

TEST_F(FileTransferTest, WritesAMultiPacketArchiveReplacingTheOldOne) {
  std::ofstream(work_ / "symbols.zip") << "stale archive that must not survive";
  const std::string a(1000, 'a'), b(1000, 'b'), c(500, 'c');
  Send(Packet("symbols.zip", 2500, 1000, a));
  Send(Packet("symbols.zip", 2500, 2000, b, 1026));  // both packet types belong to one transfer
  Send(Packet("symbols.zip", 2500, 2500, c));
  EXPECT_EQ(a + b + c, Content(work_ / "symbols.zip"));
}

TEST_F(FileTransferTest, SizeLimitOfASinglePacket) {
  const std::string whole(1024, 'x');
  Send(Packet("small.dat", 1024, 1024, whole));
  EXPECT_EQ(whole, Content(work_ / "small.dat"));

  // 1025 bytes need a first and a last packet; one packet holding them all counts as a
  // last packet with no file open, and writes nothing.
  Send(Packet("large.dat", 1025, 1025, std::string(1025, 'y')));
  EXPECT_EQ("<none>", Content(work_ / "large.dat"));
  Send(Packet("large.dat", 1025, 1000, std::string(1000, 'y')));
  Send(Packet("large.dat", 1025, 1025, std::string(25, 'z')));
  EXPECT_EQ(std::string(1000, 'y') + std::string(25, 'z'), Content(work_ / "large.dat"));
}

TEST_F(FileTransferTest, KeepsOnlyTheLastComponentOfTheName) {
  for (const char* name : {"..\\escape.zip", "../escape.zip", "..\\..\\etc\\escape.zip", "/tmp/escape.zip",
                           "C:\\Windows\\escape.zip", "a/b\\escape.zip"}) {
    SCOPED_TRACE(name);
    Send(Packet(name, 3, 3, "abc"));
    EXPECT_EQ("abc", Content(work_ / "escape.zip"));
    fs::remove(work_ / "escape.zip");
  }
  EXPECT_EQ(std::vector<std::string>{"program"}, Entries(root_));
  // The GBK name arrives as the same name on disk.
  Send(Packet("dir\\\xD6\xD0\xCE\xC4.zip", 2, 2, "zw"));
  EXPECT_EQ("zw", Content(work_ / u8"中文.zip"));
}

TEST_F(FileTransferTest, RefusesNamesThatAreNotPlainDataFiles) {
  std::ofstream(work_ / "Torvi") << "the program";
  fs::permissions(work_ / "Torvi", fs::perms::owner_all);
  fs::create_directory(work_ / "Config");
  fs::create_directory(work_ / "Media");
  for (const char* name : {"",
                           ".",
                           "..",
                           "folder\\",
                           "folder/..",
                           "x:stream",
                           "name.",
                           "name ",
                           "a\x01"
                           "b",
                           "a|b",
                           "what?.zip",
                           "TorviUpdater.exe",
                           "torviapi.DLL",
                           "libtorviapi.so",
                           "libbase.so.1",
                           "runtask.bat",
                           "setup.cmd",
                           "run.sh",
                           "Config",
                           "..\\config",
                           "Media",
                           "Torvi",
                           "TORVI"}) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(FileTransferTargetName(name).empty());
    Send(Packet(name, 4, 4, "evil"));
    Send(Packet(name, 2000, 1000, std::string(1000, 'e')));
    Send(Packet(name, 2000, 2000, std::string(1000, 'e')));
  }
  EXPECT_EQ("the program", Content(work_ / "Torvi"));
  EXPECT_EQ((std::vector<std::string>{"Config", "Media", "Torvi"}), Entries(work_));
  EXPECT_TRUE(fs::is_empty(work_ / "Config"));
  EXPECT_EQ(u"symbols.zip", FileTransferTargetName("Config\\symbols.zip"));
}

TEST_F(FileTransferTest, IgnoresPacketsShorterThanTheirHeaderSays) {
  std::string packet = Packet("short.dat", 10, 10, "0123456789");
  // The payload lacks one byte of what the header announces.
  Send(packet.substr(0, packet.size() - 1));
  // A negative size, a truncated header, another packet type, another frame option.
  std::string negative = Packet("short.dat", 10, 10, "");
  const int minus_one = -1;
  std::memcpy(&negative[287], &minus_one, sizeof(minus_one));
  Send(negative + "0123456789");
  Send(packet.substr(0, 290));
  Send(Packet("short.dat", 10, 10, "0123456789", 1027));
  Send(packet, 2);
  EXPECT_EQ("<none>", Content(work_ / "short.dat"));
  Send(packet);
  EXPECT_EQ("0123456789", Content(work_ / "short.dat"));
}

TEST_F(FileTransferTest, DropsAFileWhosePacketsArriveOutOfOrder) {
  const std::string a(1000, 'a'), b(1000, 'b'), c(500, 'c');
  // Without its first packet nothing of a transfer is written.
  Send(Packet("symbols.zip", 2500, 2000, b));
  Send(Packet("symbols.zip", 2500, 2500, c));
  EXPECT_EQ("<none>", Content(work_ / "symbols.zip"));

  // A missing middle packet: the last one does not continue the file, which is dropped.
  Send(Packet("symbols.zip", 2500, 1000, a));
  Send(Packet("symbols.zip", 2500, 2500, c));
  EXPECT_EQ("<none>", Content(work_ / "symbols.zip"));

  // Middle packets swapped.
  Send(Packet("symbols.zip", 3000, 1000, a));
  Send(Packet("symbols.zip", 3000, 2500, c));
  Send(Packet("symbols.zip", 3000, 2000, b));
  Send(Packet("symbols.zip", 3000, 3000, std::string(500, 'd')));
  EXPECT_EQ("<none>", Content(work_ / "symbols.zip"));
}

TEST_F(FileTransferTest, ANewTransferClosesAnUnfinishedOne) {
  Send(Packet("first.dat", 3000, 1000, std::string(1000, 'a')));
  Send(Packet("second.dat", 1500, 1000, std::string(1000, 'b')));
  Send(Packet("second.dat", 1500, 1500, std::string(500, 'c')));
  EXPECT_EQ(std::string(1000, 'b') + std::string(500, 'c'), Content(work_ / "second.dat"));
  EXPECT_EQ(std::string(1000, 'a'), Content(work_ / "first.dat"));
  // A late packet of the abandoned transfer finds no file open.
  Send(Packet("first.dat", 3000, 3000, std::string(1000, 'x')));
  EXPECT_EQ(std::string(1000, 'a'), Content(work_ / "first.dat"));
}

}  // namespace
