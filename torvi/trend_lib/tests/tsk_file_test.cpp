/*
 * Checks CTSKFile, a store of fixed-size records per market and code, both through its calls and
 * by reading the bytes it leaves on disk. The file is a header, an index table of 5000 slots of 52
 * bytes from offset 856, then blocks of records from offset 260856, linked into a chain for each
 * code. The fixture tests start from a fresh minute file, store numbered records and compare the
 * numbers that come back. The damage tests patch single words of a closed file and reopen it, so a
 * change of layout must be carried into the offsets written out here.
 */
#include "store/tsk_file.h"

#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bars_for_testing.h"
#include "base/trv_calendar.h"
#include "trend_lib/data/records.h"
#include "trend_test_support.h"

namespace {

using trend_test::At;
using trend_test::TempFolder;

constexpr DWORD kShse = 0x45534853;  // "SHSE"

// Has the size of a minute record: 4 + 44 bytes without padding make the 48 that the header of a
// minute file holds. The serial tells the tests which record came back and in what order.
struct Record {
  DWORD serial;
  BYTE rest[44];
};
static_assert(sizeof(Record) == 48);

std::vector<Record> Records(DWORD first, DWORD count) {
  std::vector<Record> records(count);
  for (DWORD i = 0; i < count; ++i) {
    std::memset(&records[i], static_cast<int>(i & 0x7F), sizeof(Record));
    // Must follow the memset, which fills the whole record, serial included.
    records[i].serial = first + i;
  }
  return records;
}

// Copies the four bytes out because a header offset need not be aligned for a DWORD. The caller
// keeps at + 4 within the string; nothing is checked here.
DWORD Word(const std::string& bytes, std::size_t at) {
  DWORD value = 0;
  std::memcpy(&value, bytes.data() + at, 4);
  return value;
}

// Overwrites bytes of a file in place.
void Patch(const std::filesystem::path& path, std::size_t at, const void* bytes, std::size_t count) {
  // Opening for both in and out keeps the existing contents, where out alone would empty the file.
  // It also means the file must already exist.
  std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
  file.seekp(static_cast<std::streamoff>(at));
  file.write(static_cast<const char*>(bytes), static_cast<std::streamsize>(count));
}

void PatchWord(const std::filesystem::path& path, std::size_t at, DWORD value) { Patch(path, at, &value, 4); }

// A fresh minute file of `perBlock` records a block in a temporary folder.
class BlockFile : public ::testing::Test {
 protected:
  void SetUp() override {
    path_ = folder_.WindowsPath("shse.min");
    ASSERT_TRUE(CTSKFile::Create(path_, CTSKFile::kindMinute, kShse, perBlock_));
  }
  std::filesystem::path Native() const { return folder_.path() / "shse.min"; }
  // Returns the count StoreData reports, so a test can tell a full store (count) from a refused
  // one (0).
  DWORD Store(CTSKFile& file, LPCWSTR code, DWORD first, DWORD count, BOOL overwrite = FALSE) {
    const std::vector<Record> records = Records(first, count);
    return file.StoreData(kShse, code, records.data(), sizeof(Record), count, overwrite);
  }
  // The offset of the slot whose code begins with `first`; 0 when there is none.
  std::size_t SlotOf(char first) const {
    // Reads the file from disk, so the tests call this after the CTSKFile that wrote it has gone
    // out of scope. 0 can mean "none" because the first slot is at 856.
    const std::string bytes = folder_.Read("shse.min");
    std::size_t found = 0;
    for (std::size_t s = 856; s < CTSKFile::kFirstBlock; s += 52) {
      // A slot's code starts 8 bytes in and is UTF-16, so this compares the low byte of its first
      // unit. The last match wins; a test needs just one code with that first character.
      if (bytes[s + 8] == first) found = s;
    }
    return found;
  }
  // The size of the result is the count LoadData returned. A capacity below the stored count gives
  // an empty result, not the first records.
  std::vector<DWORD> Load(CTSKFile& file, LPCWSTR code, DWORD capacity = 100) {
    std::vector<Record> records(capacity);
    const DWORD read = file.LoadData(kShse, code, records.data(), sizeof(Record), capacity);
    std::vector<DWORD> serials;
    for (DWORD i = 0; i < read; ++i) serials.push_back(records[i].serial);
    return serials;
  }

  TempFolder folder_;
  CTrvString path_;
  // Two records a block keep chains easy to build: three records already need a second block. A
  // block then takes 24 + 2 * 48 = 120 bytes.
  DWORD perBlock_ = 2;
};

TEST(BlockFileLayout, HeadersOfReportAndMinuteFiles) {
  TempFolder folder;
  struct Case {
    const char* name;
    DWORD kind;
    DWORD perBlock;
    DWORD recordSize;
    DWORD blockSize;
  };
  // The block size is a 24-byte block header plus the records: 24 + 125 * 168 = 21024 and 24 + 250
  // * 48 = 12024.
  const Case cases[] = {{"shse.rpt", 7, 125, 168, 21024}, {"szse.min", 8, 250, 48, 12024}};
  for (const Case& c : cases) {
    ASSERT_TRUE(CTSKFile::Create(folder.WindowsPath(c.name), c.kind, kShse, c.perBlock)) << c.name;
    const std::string bytes = folder.Read(c.name);
    // A new file ends where its index table ends, 856 + 52 * 5000 = 260856; blocks are added on
    // demand.
    ASSERT_EQ(bytes.size(), CTSKFile::kFirstBlock) << c.name;
    EXPECT_EQ(bytes.substr(0, 12), "RVLF30022001");
    EXPECT_EQ(Word(bytes, 16), c.kind);
    EXPECT_EQ(Word(bytes, 44), c.recordSize);
    EXPECT_EQ(Word(bytes, 52), c.blockSize);
    EXPECT_EQ(Word(bytes, 56), 260856u);
    EXPECT_EQ(Word(bytes, 60), 0xFFFFFFFFu);
    // Looks at slot 4999, the last one, to see that the table is initialised to its end.
    EXPECT_EQ(bytes.substr(856 + 52 * 4999, 4), "INDX");
    EXPECT_EQ(Word(bytes, 856 + 52 * 4999 + 40), 0xFFFFFFFFu);

    CTSKFile file;
    ASSERT_TRUE(file.Open(folder.WindowsPath(c.name)));
    // With no freed block to hand out, each call lengthens the file by one block and returns the
    // offset of that block.
    const LONG block = file.AllocBlock();
    EXPECT_EQ(block, 260856);
    EXPECT_EQ(file.AllocBlock(), static_cast<LONG>(260856 + c.blockSize));
    file.Close();
    const std::string grown = folder.Read(c.name);
    EXPECT_EQ(grown.size(), 260856u + 2 * c.blockSize);
    EXPECT_EQ(grown.substr(260856, 4), "BLCK");
    // The word at offset 8 of a block is the file offset of its first record, 260856 + 24 =
    // 260880, not an offset within the block.
    EXPECT_EQ(Word(grown, 260856 + 8), 260856u + 24);
  }
  // Other kinds, no records a block and no path make nothing.
  EXPECT_FALSE(CTSKFile::Create(folder.WindowsPath("x.dat"), 9, kShse, 10));
  EXPECT_FALSE(CTSKFile::Create(folder.WindowsPath("y.dat"), 7, kShse, 0));
  EXPECT_FALSE(CTSKFile::Create(u"", 7, kShse, 10));
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "x.dat"));
}

TEST_F(BlockFile, CreatingAnExistingFileLeavesIt) {
  {
    CTSKFile file;
    ASSERT_TRUE(file.Open(path_));
    ASSERT_EQ(Store(file, u"600000", 1, 3), 3u);
  }
  const std::string before = folder_.Read("shse.min");
  // Kind and records a block differ on purpose from those of the file on disk. Create still
  // reports success, and the equal bytes show that it applied neither.
  EXPECT_TRUE(CTSKFile::Create(path_, CTSKFile::kindReport, kShse, 125));
  EXPECT_EQ(folder_.Read("shse.min"), before);
}

TEST_F(BlockFile, RecordsAppendAlongTheChainAndNeedTheirCapacity) {
  CTSKFile file;
  ASSERT_TRUE(file.Open(path_));
  EXPECT_EQ(Store(file, u"600000", 1, 3), 3u);
  EXPECT_EQ(Store(file, u"600001", 100, 1), 1u);
  // 600001 was stored in between, so the blocks of 600000 are no longer neighbours and the load
  // below has to follow the links to get 1 to 7 in order.
  EXPECT_EQ(Store(file, u"600000", 4, 4), 4u);
  EXPECT_EQ(file.GetDataCount(kShse, u"600000"), 7u);
  EXPECT_EQ(Load(file, u"600000"), (std::vector<DWORD>{1, 2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(Load(file, u"600001"), (std::vector<DWORD>{100}));
  EXPECT_TRUE(Load(file, u"600000", 6).empty());
  EXPECT_EQ(file.GetDataCount(kShse, u"600002"), 0u);
  EXPECT_EQ(file.GetDataCount(0x455A5353, u"600000"), 0u);  // another market
  file.Close();

  // What was stored is there after a reopen, and a record shorter than the file's is padded.
  ASSERT_TRUE(file.Open(path_));
  EXPECT_EQ(Load(file, u"600000").size(), 7u);
  // Eight bytes go into a 48-byte record: 42 fills the serial, 43 starts at rest[0], and rest[4]
  // is the first padded byte.
  const DWORD shortRecord[2] = {42, 43};
  EXPECT_EQ(file.StoreData(kShse, u"600003", shortRecord, 8, 1, FALSE), 1u);
  std::vector<Record> back(1);
  ASSERT_EQ(file.LoadData(kShse, u"600003", back.data(), sizeof(Record), 1), 1u);
  EXPECT_EQ(back[0].serial, 42u);
  EXPECT_EQ(back[0].rest[0], 43);
  EXPECT_EQ(back[0].rest[4], 0);
}

TEST_F(BlockFile, OverwritingFreesTheChainForReuseNewestFirst) {
  CTSKFile file;
  ASSERT_TRUE(file.Open(path_));
  ASSERT_EQ(Store(file, u"600000", 1, 6), 6u);  // three blocks of two
  const LONG block = static_cast<LONG>(file.GetHeader().blockSize);
  const LONG first = CTSKFile::kFirstBlock;
  // The one new record leaves the chain with its first block, and the other two become free. With
  // 120-byte blocks those are 260976 and 261096: the later one heads the free list and is handed
  // out first, then the earlier, and then the file grows at 261216.
  EXPECT_EQ(Store(file, u"600000", 50, 1, TRUE), 1u);
  EXPECT_EQ(Load(file, u"600000"), (std::vector<DWORD>{50}));
  EXPECT_EQ(file.GetHeader().freeHead, first + 2 * block);
  EXPECT_EQ(file.AllocBlock(), first + 2 * block);
  EXPECT_EQ(file.AllocBlock(), first + block);
  EXPECT_EQ(file.AllocBlock(), first + 3 * block);
}

// Codes whose hash lands on the table's last slot.
std::vector<std::u16string> CodesOnTheLastSlot(std::size_t count) {
  std::vector<std::u16string> codes;
  // Tries "0", "1", "2" and so on with the hash the table is expected to use, so it must change
  // together with the one in CTSKFile. "106" is the first hit: ((49 * 33) + 48) * 33 + 54 = 54999,
  // and 54999 % 5000 = 4999. The next is "3318", with 1889999.
  for (int n = 0; codes.size() < count; ++n) {
    const std::u16string code = win32::Utf8ToUtf16(std::to_string(n));
    DWORD h = 0;
    for (char16_t c : code) h = c + h * 33;
    if (h % CTSKFile::kSlotCount == CTSKFile::kSlotCount - 1) codes.push_back(code);
  }
  return codes;
}

// Both codes want slot 4999. The first takes it, and the second has to go on past the end of the
// table to slot 0 and still be found there.
TEST_F(BlockFile, ACollidingCodeWrapsToTheFirstSlot) {
  const std::vector<std::u16string> codes = CodesOnTheLastSlot(2);
  {
    CTSKFile file;
    ASSERT_TRUE(file.Open(path_));
    ASSERT_EQ(Store(file, codes[0].c_str(), 1, 1), 1u);
    ASSERT_EQ(Store(file, codes[1].c_str(), 2, 1), 1u);
    EXPECT_EQ(Load(file, codes[0].c_str()), (std::vector<DWORD>{1}));
    EXPECT_EQ(Load(file, codes[1].c_str()), (std::vector<DWORD>{2}));
    EXPECT_EQ(file.GetHeader().slotsUsed, 2u);
  }
  const std::string bytes = folder_.Read("shse.min");
  const auto slotCode = [&](std::size_t slot) {
    return win32::Utf16ToUtf8(std::u16string(reinterpret_cast<const char16_t*>(bytes.data() + 856 + 52 * slot + 8)));
  };
  EXPECT_EQ(slotCode(4999), win32::Utf16ToUtf8(codes[0]));
  EXPECT_EQ(slotCode(0), win32::Utf16ToUtf8(codes[1]));
}

// A file from Friday is kept over the weekend, when no newer trading day has begun, and goes on
// Monday. An older layout goes whatever the day.
TEST(BlockFileStale, OnlyAnEarlierWeekdaysFileIsRemoved) {
  struct Case {
    const char* what;
    const char* version2;
    LONG day;
    bool removed;
  };
  // The file's last close is a Friday, 6 March 2026.
  const Case cases[] = {
      {"the same day", "2001", At(2026, 3, 6, 15, 0), false},   {"Saturday", "2001", At(2026, 3, 7, 10, 0), false},
      {"Sunday", "2001", At(2026, 3, 8, 10, 0), false},         {"Monday", "2001", At(2026, 3, 9, 9, 0), true},
      {"an older layout", "2000", At(2026, 3, 6, 15, 0), true},
  };
  for (const Case& c : cases) {
    TempFolder folder;
    const CTrvString path = folder.WindowsPath("shse.rpt");
    trv::SetNowForTesting(At(2026, 3, 6, 9, 30));
    ASSERT_TRUE(CTSKFile::Create(path, CTSKFile::kindReport, kShse, 125));
    trv::SetNowForTesting(0);
    // Replaces the last four characters of "RVLF30022001" at the start of the file. Writing "2001"
    // again leaves the file as it was.
    Patch(folder.path() / "shse.rpt", 8, c.version2, 4);
    EXPECT_EQ(CTSKFile::RemoveStale(path, c.day), c.removed) << c.what;
    EXPECT_EQ(std::filesystem::exists(folder.path() / "shse.rpt"), !c.removed) << c.what;
  }
  EXPECT_FALSE(CTSKFile::RemoveStale(u"C:\\no\\such.rpt", At(2026, 3, 9)));
}

TEST(BlockFileStale, ReadingOnALaterDayKeepsTheDayTheFileWasWritten) {
  TempFolder folder;
  const CTrvString path = folder.WindowsPath("shse.rpt");
  trv::SetNowForTesting(At(2026, 3, 6, 15, 0));  // Friday
  ASSERT_TRUE(CTSKFile::Create(path, CTSKFile::kindReport, kShse, 125));
  {
    CTSKFile file;
    ASSERT_TRUE(file.Open(path));
    report_t report{};
    EXPECT_EQ(file.StoreData(kShse, u"600000", &report, sizeof(report), 1, FALSE), 1u);
  }
  trv::SetNowForTesting(At(2026, 3, 9, 9, 0));  // Monday
  {
    // Opening and querying on Monday must not move the stored day forward; otherwise RemoveStale
    // below would take the file for Monday's and keep it.
    CTSKFile file;
    ASSERT_TRUE(file.Open(path));
    EXPECT_EQ(file.GetDataCount(kShse, u"600000"), 1u);
  }
  trv::SetNowForTesting(0);
  EXPECT_TRUE(CTSKFile::RemoveStale(path, At(2026, 3, 9, 9, 30)));
}

TEST_F(BlockFile, DamagedFilesLoadNothingAndEndTheirWalks) {
  {
    CTSKFile file;
    ASSERT_TRUE(file.Open(path_));
    ASSERT_EQ(Store(file, u"600000", 1, 2), 2u);  // one full block
  }
  const std::size_t own = SlotOf('6');
  // Without a slot, own + 44 would be offset 44 of the header, the record size, and the test would
  // damage something else.
  ASSERT_NE(own, 0u);

  // A chain that leads back to its own block: a stored count beyond what the file holds
  // loads nothing, and an append ends instead of circling.
  PatchWord(Native(), CTSKFile::kFirstBlock + 16, CTSKFile::kFirstBlock);
  PatchWord(Native(), own + 44, 1000000);
  {
    CTSKFile file;
    ASSERT_TRUE(file.Open(path_));
    // The capacity exceeds the patched count of 1000000, so it is not a small buffer that makes
    // the load empty.
    EXPECT_TRUE(Load(file, u"600000", 2000000).empty());
    EXPECT_EQ(Store(file, u"600000", 10, 3), 0u);
    file.Close();
  }
  // A slot code filling all its units is read within them.
  const std::u16string full = u"ABCDEFGHIJKLMNOP";
  // 16 units fill the 32 bytes of the code with no terminator, so a search for one would run on
  // into the field at offset 40.
  Patch(Native(), own + 8, full.data(), 32);
  {
    CTSKFile file;
    ASSERT_TRUE(file.Open(path_));
    EXPECT_EQ(file.GetDataCount(kShse, u"ABCDEFGHIJKLMNOP"), 0u);
    EXPECT_EQ(file.GetDataCount(kShse, u"600000"), 0u);
  }
}

TEST_F(BlockFile, AChainLeadingBackIsReadOnceWithinTheBlocksTheFileHolds) {
  {
    CTSKFile file;
    ASSERT_TRUE(file.Open(path_));
    ASSERT_EQ(Store(file, u"600000", 1, 1), 1u);  // one block, half used
  }
  const std::size_t own = SlotOf('6');
  ASSERT_NE(own, 0u);
  // The block leads to itself, and the slot counts the two records the file could hold.
  PatchWord(Native(), CTSKFile::kFirstBlock + 16, CTSKFile::kFirstBlock);
  // A count of 2 fits one block of two records, so it is believable, unlike the million in the
  // test above. Following the link back would give 1 twice.
  PatchWord(Native(), own + 44, 2);
  CTSKFile file;
  ASSERT_TRUE(file.Open(path_));
  EXPECT_EQ(Load(file, u"600000"), std::vector<DWORD>{1}) << "the block is not read a second time";
}

TEST(BlockFileDamage, HeadersOfAnotherLayoutAreRefused) {
  struct Case {
    const char* what;
    std::size_t at;
    DWORD value;
  };
  // Each case changes one word of a valid report file, so every field has to be checked by itself.
  // A record size of 48 is right for a minute file but not for this kind, which has 168.
  const Case cases[] = {
      {"kind", 16, 9},          {"record size", 44, 48},  {"no records a block", 48, 0},
      {"block size", 52, 1000}, {"slot count", 36, 4999}, {"first block", 56, 1000},
      {"index offset", 28, 0},  {"slot size", 32, 48},    {"magic", 0, 0x46465652},
  };
  for (const Case& c : cases) {
    TempFolder folder;
    const CTrvString path = folder.WindowsPath("shse.rpt");
    ASSERT_TRUE(CTSKFile::Create(path, CTSKFile::kindReport, kShse, 125));
    PatchWord(folder.path() / "shse.rpt", c.at, c.value);
    CTSKFile file;
    EXPECT_FALSE(file.Open(path)) << c.what;
    EXPECT_FALSE(file.IsOpen()) << c.what;
    EXPECT_EQ(file.GetDataCount(kShse, u"600000"), 0u) << c.what;
  }
  // A file cut inside its index table.
  TempFolder folder;
  // 1000 bytes end within the third slot, which spans 960 to 1012.
  folder.Write("cut.rpt", std::string(1000, '\0'));
  CTSKFile file;
  EXPECT_FALSE(file.Open(folder.WindowsPath("cut.rpt")));
  EXPECT_FALSE(file.Open(folder.WindowsPath("missing.rpt")));
}

}  // namespace
