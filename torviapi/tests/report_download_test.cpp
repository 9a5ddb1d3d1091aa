// Report PDF downloads: file-transfer packets written into the download folder, and the
// packets and names that must never write anything.
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "torviapi/report_api.h"
#include "win32/code_page.h"
#include "win32/module.h"

namespace {

namespace fs = std::filesystem;

// The type WirePacket uses by default. The tests below show 1026 accepted in the same way and 1027
// ignored.
constexpr int kFilePacket = 1025;

// Writes the lowest byte first whatever the byte order of the machine. Going through an unsigned
// value keeps the shifts well defined for negative input: -5 becomes FB FF FF FF. The four bytes
// must already exist in the string.
void PutInt(std::string& bytes, size_t offset, int value) {
  const auto bits = static_cast<std::uint32_t>(value);
  for (int i = 0; i < 4; ++i) bytes[offset + i] = static_cast<char>(bits >> (8 * i));
}

// One file-transfer packet as the wire lays it out: type, name, total size, bytes sent so
// far, data length, data.
std::string WirePacket(const std::string& name, int total, int sent, const std::string& data, int type = kFilePacket) {
  // The header is 291 bytes: the last field starts at 287 and takes 4. The zero fill terminates
  // the name, which has room for 255 bytes between 24 and 279. The sent count includes the data of
  // the packet itself.
  std::string bytes(291, '\0');
  PutInt(bytes, 0, type);
  bytes.replace(24, name.size(), name);
  PutInt(bytes, 279, total);
  PutInt(bytes, 283, sent);
  PutInt(bytes, 287, static_cast<int>(data.size()));
  return bytes + data;
}

std::string Content(size_t size, char seed) {
  std::string text(size, '\0');
  // The pattern repeats every 251 bytes, which does not divide the packet size. Byte 65536 is at
  // step 25 of the pattern, so a block written twice or at the wrong place changes the content.
  for (size_t i = 0; i < size; ++i) text[i] = static_cast<char>(seed + i % 251);
  return text;
}

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The error_code form yields an empty set for a folder that cannot be opened instead of throwing.
std::set<std::string> Entries(const fs::path& folder) {
  std::set<std::string> names;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(folder, error)) names.insert(entry.path().filename().string());
  return names;
}

std::u16string Utf16(const std::string& utf8) { return win32::MultiByteToWide(utf8, CP_UTF8); }

class ReportDownloadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "report_download_XXXXXX").string();
    // mkdtemp replaces the XXXXXX inside the string itself, so root_ may be taken from it only
    // afterwards.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
    // The download folder sits one level below the root, so a file that escapes it shows up in
    // Entries(root_).
    folder_ = root_ / "pdf";
    fs::create_directory(folder_);
    api_ = CTorviReportApi::CreateTorviApi();
    SetFolder(folder_.string() + "/");
  }
  void TearDown() override {
    // The pointer is null when SetUp stopped early or a test has already released the object.
    if (api_) api_->Release();
    fs::remove_all(root_);
  }
  void SetFolder(const std::string& folder) { api_->set_download_report_file_directory(Utf16(folder).c_str()); }
  void Receive(const std::string& packet) {
    api_->HandleReadStream(packet.data(), static_cast<unsigned int>(packet.size()),
                           static_cast<korvane_common::PacketOption>(12));
  }

  fs::path root_;
  fs::path folder_;
  CTorviReportApi* api_ = nullptr;
};

TEST_F(ReportDownloadTest, FileUpToTheLimitComesInOnePacket) {
  const std::string data = Content(102400, 'a');
  Receive(WirePacket("r1.pdf", 102400, 102400, data));
  EXPECT_EQ(ReadFile(folder_ / "r1.pdf"), data);
}

TEST_F(ReportDownloadTest, LargerFileIsWrittenFromItsFirstToItsLastPacket) {
  const std::string data = Content(102401 + 4000, 'b');
  const int total = static_cast<int>(data.size());
  Receive(WirePacket("big.pdf", total, 65536, data.substr(0, 65536)));
  // Later packets may leave the name empty; they continue the download that the first one opened.
  Receive(WirePacket("", total, 65536 + 4000, data.substr(65536, 4000)));
  // The size is checked before the last packet arrives, so each part must reach the disk when it
  // is received and not only at the end.
  EXPECT_EQ(fs::file_size(folder_ / "big.pdf"), 65536u + 4000u);
  Receive(WirePacket("", total, total, data.substr(69536)));
  EXPECT_EQ(ReadFile(folder_ / "big.pdf"), data);
}

TEST_F(ReportDownloadTest, AFileOneByteOverTheLimitTakesTwoPacketsAndASecondDownloadReplacesTheFirst) {
  const std::string data = Content(102401, 'c');
  Receive(WirePacket("r.pdf", 102401, 65536, data.substr(0, 65536)));
  Receive(WirePacket("r.pdf", 102401, 102401, data.substr(65536)));
  EXPECT_EQ(ReadFile(folder_ / "r.pdf"), data);
  // Two bytes replace 102401, so the old file has to be emptied first or its tail would remain.
  Receive(WirePacket("r.pdf", 2, 2, "xy"));
  EXPECT_EQ(ReadFile(folder_ / "r.pdf"), "xy");
}

TEST_F(ReportDownloadTest, ANameWithAFolderPartLandsDirectlyInTheDownloadFolder) {
  // The sub folder really exists, so a writer that followed the folder part of the name would have
  // somewhere to put the file. Only the text after the last slash or backslash may count.
  fs::create_directory(folder_ / "sub");
  Receive(WirePacket("..\\..\\sub\\up.pdf", 3, 3, "one"));
  Receive(WirePacket("sub/../../slash.pdf", 3, 3, "two"));
  EXPECT_EQ(ReadFile(folder_ / "up.pdf"), "one");
  EXPECT_EQ(ReadFile(folder_ / "slash.pdf"), "two");
  EXPECT_EQ(Entries(root_), (std::set<std::string>{"pdf"}));
  EXPECT_TRUE(Entries(folder_ / "sub").empty());
}

TEST_F(ReportDownloadTest, NamesThatAreNoPlainFileNameWriteNothing) {
  for (const char* name : {"", ".", "..", "..\\..", "x\\..", "dir\\", "C:r.pdf", "r.pdf:stream", "r.pdf.", "r.pdf ",
                           "r\tx.pdf", "\xFF\xFFr.pdf", "r?.pdf", "a|b.pdf", "<r>.pdf"}) {
    SCOPED_TRACE(name);
    Receive(WirePacket(name, 3, 3, "bad"));
    // Each name is tried as a single packet and as the start of a longer download. The unnamed
    // packet that follows must find no open download to continue.
    Receive(WirePacket(name, 200000, 65536, std::string(65536, 'z')));
    Receive(WirePacket("", 200000, 200000, std::string(200000 - 65536, 'z')));
  }
  EXPECT_TRUE(Entries(folder_).empty());
  EXPECT_EQ(Entries(root_), (std::set<std::string>{"pdf"}));
}

TEST_F(ReportDownloadTest, AnOutOfOrderPacketAbandonsTheDownloadAndRemovesItsFile) {
  const int total = 200000;
  Receive(WirePacket("gap.pdf", total, 65536, std::string(65536, 'g')));
  ASSERT_TRUE(fs::exists(folder_ / "gap.pdf"));
  // Announces 70000 bytes sent, but only 65536 + 1000 have arrived with it.
  Receive(WirePacket("", total, 70000, std::string(1000, 'g')));
  EXPECT_FALSE(fs::exists(folder_ / "gap.pdf"));
  // The rest of the abandoned download still arrives and must not bring the file back.
  Receive(WirePacket("", total, total, std::string(total - 70000, 'g')));
  EXPECT_TRUE(Entries(folder_).empty());
}

TEST_F(ReportDownloadTest, APacketShorterThanItsHeaderSaysWritesNothing) {
  std::string single = WirePacket("short.pdf", 1000, 1000, std::string(1000, 's'));
  single.resize(single.size() - 1);
  Receive(single);
  EXPECT_FALSE(fs::exists(folder_ / "short.pdf"));

  const int total = 200000;
  Receive(WirePacket("cut.pdf", total, 65536, std::string(65536, 'c')));
  std::string middle = WirePacket("", total, 65536 + 5000, std::string(5000, 'c'));
  // The header still announces 5000 bytes and a matching sent count, but only 1000 are left. The
  // length check alone has to refuse it, and the part already written goes too.
  middle.resize(middle.size() - 4000);
  Receive(middle);
  EXPECT_FALSE(fs::exists(folder_ / "cut.pdf"));

  std::string header_only = WirePacket("h.pdf", 0, 0, "");
  // One byte less than the 291 of a full header.
  header_only.resize(290);
  Receive(header_only);
  std::string negative = WirePacket("neg.pdf", 10, 10, "0123456789");
  // Read as unsigned, -5 would be a length of over four billion.
  PutInt(negative, 287, -5);
  Receive(negative);
  EXPECT_TRUE(Entries(folder_).empty());
}

TEST_F(ReportDownloadTest, OtherPacketTypesAndAMissingFolderWriteNothing) {
  Receive(WirePacket("other.pdf", 3, 3, "abc", 1027));
  EXPECT_TRUE(Entries(folder_).empty());

  Receive(WirePacket("t2.pdf", 3, 3, "abc", 1026));
  EXPECT_EQ(ReadFile(folder_ / "t2.pdf"), "abc");

  // The folder is not created on demand, neither for a single packet nor for a longer download.
  SetFolder((root_ / "missing").string());
  Receive(WirePacket("m.pdf", 3, 3, "abc"));
  Receive(WirePacket("m2.pdf", 200000, 65536, std::string(65536, 'm')));
  Receive(WirePacket("", 200000, 200000, std::string(200000 - 65536, 'm')));
  EXPECT_FALSE(fs::exists(root_ / "missing"));
  EXPECT_EQ(Entries(root_), (std::set<std::string>{"pdf"}));
}

TEST_F(ReportDownloadTest, TheFolderGetsItsSeparatorAndTheLastSettingHolds) {
  fs::create_directory(root_ / "second");
  SetFolder(folder_.string());
  Receive(WirePacket("a.pdf", 1, 1, "a"));
  EXPECT_TRUE(fs::exists(folder_ / "a.pdf"));
  // A closing backslash is accepted as a separator too and must not become part of a file name.
  SetFolder((root_ / "second").string() + "\\");
  Receive(WirePacket("b.pdf", 1, 1, "b"));
  EXPECT_TRUE(fs::exists(root_ / "second" / "b.pdf"));
  EXPECT_FALSE(fs::exists(folder_ / "b.pdf"));
}

TEST_F(ReportDownloadTest, TheProgramsOwnFilesAreNeverOverwritten) {
  const fs::path program_folder = win32::GetProgramFolder();
  // The process number keeps test runs at the same time from sharing a file.
  const std::string own = "report_download_test_" + std::to_string(getpid()) + ".so";
  { std::ofstream(program_folder / own, std::ios::binary) << "library"; }
  SetFolder(program_folder.string());
  Receive(WirePacket(own, 3, 3, "pdf"));
  const std::string after = ReadFile(program_folder / own);
  fs::remove(program_folder / own);
  EXPECT_EQ(after, "library");

  // Nor through a link the download folder holds.
  fs::create_symlink(program_folder / own, folder_ / "link.pdf");
  std::ofstream(program_folder / own, std::ios::binary) << "library";
  SetFolder(folder_.string());
  Receive(WirePacket("link.pdf", 3, 3, "pdf"));
  EXPECT_EQ(ReadFile(program_folder / own), "library");
  fs::remove(program_folder / own);
}

TEST_F(ReportDownloadTest, ReleaseRemovesTheFileOfAnUnfinishedDownload) {
  Receive(WirePacket("left.pdf", 200000, 65536, std::string(65536, 'l')));
  ASSERT_TRUE(fs::exists(folder_ / "left.pdf"));
  api_->Release();
  // Cleared so that TearDown does not release the object a second time.
  api_ = nullptr;
  EXPECT_FALSE(fs::exists(folder_ / "left.pdf"));
}

}  // namespace
