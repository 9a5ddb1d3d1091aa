// The full symbol list: its answer unpacks the symbol archive into the program folder, all
// or nothing, and is delivered to the callback interface marked failed when no usable
// symbol file came of it.
#include <unistd.h>
#include <zip.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "recording_spi_for_testing.h"
#include "torvi_api_impl.h"
#include "torviapi/packed_fields_for_testing.h"
#include "torviapi/replies/symbol_reference_replies.h"
#include "torviapi/server_file_folder.h"
#include "torviapi/unzip_all_items.h"

namespace {

namespace fs = std::filesystem;

class SymbolListSpi : public RecordingSpi {
 public:
  void OnRsp_load_all_symbols_list(load_all_symbols_list_rsp* rsp) override { records.emplace_back(rsp); }
  std::vector<std::unique_ptr<load_all_symbols_list_rsp>> records;
};

struct Entry {
  std::string name;
  std::string data;
};

// Stored (not compressed) entries, so that a test can damage one entry's bytes.
void WriteArchive(const fs::path& path, const std::vector<Entry>& entries) {
  zipFile zip = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
  ASSERT_NE(zip, nullptr);
  for (const Entry& e : entries) {
    zip_fileinfo info{};
    ASSERT_EQ(zipOpenNewFileInZip(zip, e.name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, 0, 0), ZIP_OK);
    ASSERT_EQ(zipWriteInFileInZip(zip, e.data.data(), static_cast<unsigned>(e.data.size())), ZIP_OK);
    ASSERT_EQ(zipCloseFileInZip(zip), ZIP_OK);
  }
  ASSERT_EQ(zipClose(zip, nullptr), ZIP_OK);
}

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return "<none>";
  return {std::istreambuf_iterator<char>(in), {}};
}

void WriteFile(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// Flips one byte of `marker` inside the archive: the entry's checksum no longer matches.
void Damage(const fs::path& archive, const std::string& marker) {
  std::string bytes = ReadFile(archive);
  const size_t at = bytes.find(marker);
  ASSERT_NE(at, std::string::npos);
  bytes[at] ^= 0x20;
  WriteFile(archive, bytes);
}

std::u16string Wide(const fs::path& path) {
  const std::string text = path.string();
  return {text.begin(), text.end()};
}

class SymbolArchiveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/symbol_archive_test_XXXXXX";
    ASSERT_NE(nullptr, mkdtemp(pattern));
    root_ = pattern;
    program_ = root_ / "program";
    fs::create_directory(program_);
    SetServerFileFolderForTesting(program_.string());
    impl_.RegisterTorviSpi(&spi_);
    WriteFile(program_ / "symbols.dat", "old symbols");
  }
  void TearDown() override {
    SetServerFileFolderForTesting("");
    fs::remove_all(root_);
  }

  // The record the answer delivered (null, with a failure, when not exactly one).
  load_all_symbols_list_rsp* Answer(const std::string& tag, const std::string& attributes) {
    const size_t before = spi_.records.size();
    impl_.HandleReadXml("<TASKREPLY><MESSAGE Type=\"APIReqReply\" Reference=\"12\"><" + tag +
                        " API=\"LOAD_ALL_SYMBOLS_LIST\" " + attributes + "/></MESSAGE></TASKREPLY>");
    EXPECT_EQ(spi_.records.size(), before + 1);
    return spi_.records.size() == before + 1 ? spi_.records.back().get() : nullptr;
  }

  std::vector<std::string> Listing(const fs::path& folder) const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  fs::path Archive() const { return program_ / "symbols.zip"; }

  SymbolListSpi spi_;
  CTorviApi::Impl impl_;
  fs::path root_;
  fs::path program_;
};

TEST_F(SymbolArchiveTest, AGoodArchiveReplacesTheSymbolFileAndTheWorkingDirectoryStays) {
  WriteArchive(Archive(), {{"symbols.dat", "new symbols"}, {"extra.txt", "x"}});
  char before[PATH_MAX];
  ASSERT_NE(getcwd(before, sizeof(before)), nullptr);
  auto* record = Answer("ANSWER", "DateTime=\"20241217\" Version=\"3\" SymbolCount=\"900\" NewSymbols=\"1\"");
  ASSERT_TRUE(record);
  EXPECT_FALSE(record->Failed);
  EXPECT_EQ(Value(record->Reference), 12);
  EXPECT_EQ(Value(record->DateTime), 20241217);
  EXPECT_EQ(Value(record->Version), 3);
  EXPECT_EQ(Value(record->SymbolCount), 900);
  EXPECT_EQ(ReadFile(program_ / "symbols.dat"), "new symbols");
  EXPECT_EQ(Listing(program_), (std::vector<std::string>{"extra.txt", "symbols.dat"}));
  char after[PATH_MAX];
  ASSERT_NE(getcwd(after, sizeof(after)), nullptr);
  EXPECT_STREQ(before, after);
}

TEST_F(SymbolArchiveTest, ArchivesThatMustNotBeUnpackedLeaveTheOldSymbolFile) {
  const struct {
    const char* what;
    std::vector<Entry> entries;
    const char* damaged;  // the entry's data to damage, or null
  } cases[] = {
      {"a damaged entry", {{"symbols.dat", "new symbols"}}, "new symbols"},
      {"a damaged entry after a good one", {{"other.dat", "fine"}, {"symbols.dat", "new symbols"}}, "new symbols"},
      {"a traversal entry", {{"symbols.dat", "new symbols"}, {"../escape.dat", "out"}}, nullptr},
      {"a folder in the name", {{"data/symbols.dat", "new symbols"}}, nullptr},
      {"a backslash traversal", {{"..\\escape.dat", "out"}}, nullptr},
      {"a drive", {{"C:symbols.dat", "new symbols"}}, nullptr},
      {"one of the program's libraries", {{"libtorviapi.so", "code"}}, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    WriteArchive(Archive(), c.entries);
    if (c.damaged) Damage(Archive(), c.damaged);
    auto* record = Answer("ANSWER", "DateTime=\"5\" NewSymbols=\"1\"");
    ASSERT_TRUE(record);
    EXPECT_TRUE(record->Failed);
    EXPECT_EQ(Value(record->DateTime), 5);
    EXPECT_EQ(ReadFile(program_ / "symbols.dat"), "old symbols");
    // Nothing else was written, in the folder or above it; the spent archive is gone.
    EXPECT_EQ(Listing(program_), std::vector<std::string>{"symbols.dat"});
    EXPECT_EQ(Listing(root_), std::vector<std::string>{"program"});
  }
}

// The answer announces the file's layout: records of SymbolSize bytes from SymbolAddress on,
// SymbolCount of them. A file that ends short of it is no symbol list and goes.
TEST_F(SymbolArchiveTest, ASymbolFileShortOfItsAnnouncedSizeIsReportedFailed) {
  const struct {
    std::size_t bytes;
    bool failed;
  } cases[] = {{20 + 3 * 10, false}, {20 + 3 * 10 + 1, false}, {20 + 3 * 10 - 5, true}, {19, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bytes);
    WriteArchive(Archive(), {{"symbols.dat", std::string(c.bytes, 'x')}});
    auto* record =
        Answer("ANSWER", "DateTime=\"5\" SymbolCount=\"3\" SymbolSize=\"10\" SymbolAddress=\"20\" NewSymbols=\"1\"");
    ASSERT_TRUE(record);
    EXPECT_EQ(c.failed, record->Failed);
    EXPECT_EQ(c.failed ? "<none>" : std::string(c.bytes, 'x'), ReadFile(program_ / "symbols.dat"));
  }
}

TEST_F(SymbolArchiveTest, AMissingArchiveKeepsTheOldSymbolFileAndIsReportedFailed) {
  auto* record = Answer("ANSWER", "NewSymbols=\"1\"");
  ASSERT_TRUE(record);
  EXPECT_TRUE(record->Failed);
  EXPECT_EQ(ReadFile(program_ / "symbols.dat"), "old symbols");
}

TEST_F(SymbolArchiveTest, AnswersWithoutNewSymbolsOrWithAnErrorTouchNoFile) {
  WriteArchive(Archive(), {{"symbols.dat", "new symbols"}});
  const std::string archive = ReadFile(Archive());

  auto* unchanged = Answer("ANSWERS", "DateTime=\"7\" NewSymbols=\"0\"");
  ASSERT_TRUE(unchanged);
  EXPECT_FALSE(unchanged->Failed);
  EXPECT_EQ(Value(unchanged->DateTime), 7);

  auto* refused = Answer("ERROR", "ErrNo=\"9\" DateTime=\"8\" NewSymbols=\"1\"");
  ASSERT_TRUE(refused);
  EXPECT_TRUE(refused->Failed);
  EXPECT_EQ(Value(refused->DateTime), 0);
  EXPECT_EQ(Value(refused->Reference), 12);

  EXPECT_EQ(ReadFile(program_ / "symbols.dat"), "old symbols");
  EXPECT_EQ(ReadFile(Archive()), archive);
}

TEST_F(SymbolArchiveTest, AProgramFolderWithoutAUsableNameFailsWithoutCuttingIt) {
  const fs::path odd = root_ / "prog\xff";
  fs::create_directory(odd);
  WriteArchive(odd / "symbols.zip", {{"symbols.dat", "new symbols"}});
  SetServerFileFolderForTesting(odd.string());
  auto* record = Answer("ANSWER", "NewSymbols=\"1\"");
  ASSERT_TRUE(record);
  EXPECT_TRUE(record->Failed);
  EXPECT_EQ(Listing(odd), std::vector<std::string>{"symbols.zip"});
  EXPECT_EQ(Listing(root_), (std::vector<std::string>{"program", "prog\xff"}));
}

TEST_F(SymbolArchiveTest, TheAnswerWithoutACallbackInterfaceUnpacksNothing) {
  WriteArchive(Archive(), {{"symbols.dat", "new symbols"}});
  CTorviApi::Impl without_callback;
  without_callback.HandleReadXml(
      "<TASKREPLY><MESSAGE Type=\"APIReqReply\" Reference=\"1\"><ANSWER API=\"LOAD_ALL_SYMBOLS_LIST\" "
      "NewSymbols=\"1\"/></MESSAGE></TASKREPLY>");
  EXPECT_EQ(ReadFile(program_ / "symbols.dat"), "old symbols");
  EXPECT_TRUE(fs::exists(Archive()));
}

TEST_F(SymbolArchiveTest, UnzipAllItemsWantsAnAbsoluteFolder) {
  WriteArchive(Archive(), {{"symbols.dat", "new symbols"}});
  EXPECT_FALSE(UnzipAllItems(Wide(Archive()), u"program"));
  EXPECT_EQ(ReadFile(program_ / "symbols.dat"), "old symbols");
  EXPECT_TRUE(UnzipAllItems(Wide(Archive()), Wide(program_)));
  EXPECT_EQ(ReadFile(program_ / "symbols.dat"), "new symbols");
}

}  // namespace
