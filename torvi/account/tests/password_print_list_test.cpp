// The password print list and its file: keys and their order, the archive written and read
// back, narrow strings, damaged and short files, counts that lie, and a save that fails.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "account/client_info/password_print_list.h"
#include "config_store/config_folder_for_testing.h"
#include "testsupport/temp_folder_for_testing.h"

namespace account_testing {
namespace {

using client_info::LoadPrintList;
using client_info::SavePrintList;

// Reads the whole file unchanged. A file that cannot be opened gives an empty string, so a missing
// file and an empty one look the same here.
std::string Bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}
// The stream is a temporary that is flushed and closed at the semicolon, so the bytes are in the
// file before the next load opens it. Earlier content is replaced.
void WriteBytes(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }
// Four bytes, lowest first: Int(2) is 02 00 00 00. The cast to unsigned makes the shifts well
// defined for negative values, so Int(-5) is FB FF FF FF.
std::string Int(int value) {
  std::string bytes(4, '\0');
  for (int i = 0; i < 4; ++i) bytes[i] = static_cast<char>((static_cast<unsigned>(value) >> (8 * i)) & 0xFF);
  return bytes;
}
// An archived string: wide with the Unicode tag, or narrow without it.
std::string Wide(const std::u16string& text) {
  // Three tag bytes, then one length byte that counts UTF-16 units rather than bytes, then each
  // unit with its low byte first. The three characters of 李小明 give length 3 and six bytes of text.
  // The length must fit that single byte.
  std::string bytes = "\xFF\xFE\xFF";
  bytes += static_cast<char>(text.size());
  // The braces pick the initializer-list constructor and append two characters. Parentheses would
  // mean a count and a fill character.
  for (char16_t c : text) bytes += std::string{static_cast<char>(c & 0xFF), static_cast<char>(c >> 8)};
  return bytes;
}
// The length byte counts characters and no tag precedes it, which is how a reader tells this form
// from the wide one.
std::string Narrow(const std::string& text) { return static_cast<char>(text.size()) + text; }
// One archived item: five strings in the order a save writes them, then the service type. The key
// is not stored. It follows from the second string and the number, so Record(u"A1", 1) loads under
// A1_1.
std::string Record(const std::u16string& account, int service_type, bool narrow = false) {
  const auto text = [narrow](const std::u16string& value) {
    // Each UTF-16 unit is cut down to one char, so narrow records can carry ASCII text only.
    return narrow ? Narrow(std::string(value.begin(), value.end())) : Wide(value);
  };
  return text(u"L-" + account) + text(account) + text(u"Name " + account) + text(u"HKF FUTURES") + text(u"20991231") +
         Int(service_type);
}

PasswordBatchItem Item(const char16_t* account, int service_type, const char16_t* name = u"") {
  PasswordBatchItem item;
  item.AccountID = account;
  item.AccountName = name;
  item.ServiceType = service_type;
  return item;
}

class PasswordPrintListTest : public ::testing::Test {
 protected:
  // The constructor body runs after the members are built, so folder_ already exists. The
  // destructor body runs before they are destroyed, so the setting stops naming the temporary
  // folder before that folder goes.
  PasswordPrintListTest() { config_store::SetConfigFolderForTesting(CString(folder_.Native("Config").c_str())); }
  ~PasswordPrintListTest() override { config_store::SetConfigFolderForTesting(CString()); }

  testsupport::TempFolderForTesting folder_;
  // Built from folder_, and path_ from this in turn, so the three members must keep their order of
  // declaration.
  std::string file_ = folder_.Native("PrintList.dat");
  CString path_ = CString(file_.c_str());
};

TEST_F(PasswordPrintListTest, TheListLivesInTheInstallationsCpFolder) {
  const CString path = client_info::PrintListPath();
  EXPECT_TRUE(path.Right(14) == u"\\PrintList.dat" || path.Right(14) == u"/PrintList.dat");
  // Only the Config folder was named, yet CP appears beside it, not inside it. Asking for the path
  // is what creates it.
  EXPECT_TRUE(std::filesystem::is_directory(folder_.Native("CP"))) << "made when missing";
}

TEST_F(PasswordPrintListTest, KeysAreAccountAndChannelInCharacterOrderAndAddedOnce) {
  PasswordPrintList list;
  EXPECT_TRUE(client_info::AddToPrintList(list, Item(u"A1", 2, u"first")));
  EXPECT_TRUE(client_info::AddToPrintList(list, Item(u"A1", 10)));
  // Same account and channel, so the same key A1_2. The call reports false and the first entry
  // stays, which the name checked below proves.
  EXPECT_FALSE(client_info::AddToPrintList(list, Item(u"A1", 2, u"second")));
  ASSERT_EQ(2u, list.size());
  EXPECT_EQ(CString(u"A1_10"), list.begin()->first) << "10 sorts before 2";
  EXPECT_EQ(CString(u"first"), list[u"A1_2"].AccountName);
  EXPECT_EQ(CString(u"A1"), client_info::PrintListAccount(u"A1_10"));
}

TEST_F(PasswordPrintListTest, AListIsWrittenInKeyOrderAndReadBack) {
  EXPECT_TRUE(LoadPrintList(path_).empty()) << "no file";
  PasswordPrintList list;
  // B2 goes in before A1, so the byte comparison below shows that key order decides the file's
  // order, not the order of adding.
  client_info::AddToPrintList(list, {u"L-B2", u"B2", u"李小明", u"HKF FUTURES|GLOBAL FUTURES", u"20991231", 3});
  client_info::AddToPrintList(list, {u"L-A1", u"A1", u"Chan", u"HKF STK OPTIONS", u"20991231", 1});
  ASSERT_TRUE(SavePrintList(path_, list));
  const std::string bytes = Bytes(file_);
  EXPECT_EQ(Int(2) + Wide(u"L-A1") + Wide(u"A1") + Wide(u"Chan") + Wide(u"HKF STK OPTIONS") + Wide(u"20991231") +
                Int(1) + Wide(u"L-B2") + Wide(u"B2") + Wide(u"李小明") + Wide(u"HKF FUTURES|GLOBAL FUTURES") +
                Wide(u"20991231") + Int(3),
            bytes);
  const PasswordPrintList read = LoadPrintList(path_);
  ASSERT_EQ(2u, read.size());
  EXPECT_EQ(CString(u"李小明"), read.at(u"B2_3").AccountName);
  EXPECT_EQ(3, read.at(u"B2_3").ServiceType);
  // A save writes to this name first, the one the last test blocks with a folder. After a good
  // save it must be gone.
  EXPECT_FALSE(std::filesystem::exists(file_ + ".new")) << "no temporary file left";

  ASSERT_TRUE(SavePrintList(path_, {}));
  EXPECT_EQ(Int(0), Bytes(file_)) << "an empty list is its count alone";
}

TEST_F(PasswordPrintListTest, FilesAreReadWhileBytesRemainWhateverTheirCount) {
  // A count of zero or below yields nothing, even with a record behind it. A count of 1000000000
  // yields just the two records present, so the count must not be relied on for how much there is
  // to read. The cut case keeps 9 of the 12 bytes of B1's first string: that record is dropped and
  // A1, complete before it, is kept.
  struct Case {
    const char* name;
    std::string bytes;
    std::vector<const char16_t*> keys;
  } const kCases[] = {
      {"count 0", Int(0), {}},
      {"negative count", Int(-5) + Record(u"A1", 1), {}},
      {"a count larger than the records", Int(1000000000) + Record(u"B1", 2) + Record(u"A1", 1), {u"A1_1", u"B1_2"}},
      {"the same key twice", Int(2) + Record(u"A1", 1) + Record(u"A1", 1), {u"A1_1"}},
      {"cut inside a record", Int(2) + Record(u"A1", 1) + Record(u"B1", 2).substr(0, 9), {u"A1_1"}},
      {"a string longer than the file", Int(1) + "\xFF\xFE\xFF\xFF\xFF\xFF\x00\x00\x00\x40", {}},
      {"shorter than its count", std::string("\x01\x00", 2), {}},
      {"narrow strings", Int(1) + Record(u"N1", 4, /*narrow=*/true), {u"N1_4"}},
  };
  // Each case overwrites the file of the one before. The narrow case must stay last, because the
  // checks after the loop load what it left behind.
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    WriteBytes(file_, c.bytes);
    const PasswordPrintList list = LoadPrintList(path_);
    std::vector<CString> keys;
    for (const auto& [key, item] : list) keys.push_back(key);
    // The keys come out in map order, so the records written as B1, A1 are expected as A1_1, B1_2.
    EXPECT_EQ(std::vector<CString>(c.keys.begin(), c.keys.end()), keys);
  }
  // The narrow record is written back as UTF-16.
  PasswordPrintList narrow = LoadPrintList(path_);
  EXPECT_EQ(CString(u"Name N1"), narrow.at(u"N1_4").AccountName);
  ASSERT_TRUE(SavePrintList(path_, narrow));
  EXPECT_EQ(Int(1) + Record(u"N1", 4), Bytes(file_));
}

TEST_F(PasswordPrintListTest, ASaveThatCannotWriteKeepsTheOldFile) {
  PasswordPrintList list;
  client_info::AddToPrintList(list, Item(u"A1", 1));
  ASSERT_TRUE(SavePrintList(path_, list));
  const std::string before = Bytes(file_);
  // The temporary file cannot be made: a folder holds its name.
  std::filesystem::create_directory(file_ + ".new");
  client_info::AddToPrintList(list, Item(u"B1", 1));
  // The list in memory already holds B1, but the save must fail without touching the existing
  // file, which still loads with A1 alone.
  EXPECT_FALSE(SavePrintList(path_, list));
  EXPECT_EQ(before, Bytes(file_));
  EXPECT_EQ(1u, LoadPrintList(path_).size());
}

}  // namespace
}  // namespace account_testing
