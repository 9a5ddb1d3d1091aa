// The catalogue's bytes: a round trip, the older layout, strings of every length form and
// of single bytes, damage anywhere, counts and lengths beyond the bytes, and a write that
// fails part-way.
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <string>

#include "config_store/config_folder_for_testing.h"
#include "report_desk/report_catalogue.h"
#include "report_desk/report_path_handle.h"
#include "win32/path_map.h"

namespace {

using report_desk::CatalogueLayout;

// The damage test computes byte offsets from this record: two parameter IDs and a value text of 12
// characters. Changing either means changing the sums there.
AvailableReportData Record(const char16_t* number, const char16_t* time, int status = 3) {
  AvailableReportData record;
  record.ReportNo = number;
  record.FileName = CString(number) + u".pdf";
  record.PrintID = u"P1";
  record.Category = u"Daily";
  record.ReportName = u"Statement";
  record.CreatedBy = u"trader02";
  record.CreatedTime = time;
  record.Status = status;
  record.ParamValues = u"A,2024-01-31";
  record.ParamIDs = {3, 5};
  return record;
}

// The low byte goes first whatever the machine's own order: 1 becomes 01 00 00 00.
void Int(std::string& out, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}
// The short form is one length byte and then the text, so R9 becomes 02 52 39. It serves texts
// under 255 bytes, because a first byte of FF announces a longer form.
void Ansi(std::string& out, const std::string& text) {
  out.push_back(static_cast<char>(text.size()));
  out += text;
}

TEST(ReportCatalogueTest, ARoundTripKeepsEveryFieldAndTheOrder) {
  AvailableReportData a = Record(u"R1", u"20240131093000", 5);
  AvailableReportData b = Record(u"R2", u"20240130080000");
  // Empty parameters are part of the round trip: the count is written as 0 and the text with no
  // characters.
  b.ParamIDs.clear();
  b.ParamValues.Empty();
  // 300 does not fit in the single length byte, so FF comes first and then the length in two
  // bytes, 2C 01.
  b.ReportName = CString(u'\x4E2D', 300);  // a length in three bytes
  // The formatter is given pointers to records that stay the test's own, while the parser makes
  // new ones.
  const std::string bytes = report_desk::FormatCatalogue({&a, &b});
  const auto records = report_desk::ParseCatalogue(bytes, CatalogueLayout::kCurrent);
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0]->ReportNo, CString(u"R1"));
  EXPECT_EQ(records[0]->FileName, CString(u"R1.pdf"));
  EXPECT_EQ(records[0]->PrintID, CString(u"P1"));
  EXPECT_EQ(records[0]->Category, CString(u"Daily"));
  EXPECT_EQ(records[0]->CreatedBy, CString(u"trader02"));
  EXPECT_EQ(records[0]->CreatedTime, CString(u"20240131093000"));
  EXPECT_EQ(records[0]->Status, 5);
  EXPECT_EQ(records[0]->ParamValues, CString(u"A,2024-01-31"));
  EXPECT_EQ(records[0]->ParamIDs, (std::vector<int>{3, 5}));
  EXPECT_EQ(records[1]->ReportName, b.ReportName);
  EXPECT_TRUE(records[1]->ParamIDs.empty());
  EXPECT_EQ(records[0]->Key(), CString(u"20240131093000_R1"));
  // The two-byte mark on every string, and the short length form.
  EXPECT_EQ(bytes.substr(4, 4), std::string("\xFF\xFE\xFF\x02", 4));
}

TEST(ReportCatalogueTest, TheOlderLayoutBuildsTheTimeFromItsDateAndTimeTextsAndSingleByteStringsRead) {
  std::string bytes;
  Int(bytes, 1);
  // The order is the layout. The time text comes before the date text, and the parser has to swap
  // them.
  for (const char* text : {"R9", "R9.pdf", "P", "Cat", "Name", "me", "09:30:05", "2024-01-31"}) Ansi(bytes, text);
  // The rest follows in order: the status, the parameter values, the count of IDs and the IDs
  // themselves.
  Int(bytes, 5);
  Ansi(bytes, "x,y");
  Int(bytes, 2);
  Int(bytes, 7);
  Int(bytes, 8);
  const auto records = report_desk::ParseCatalogue(bytes, CatalogueLayout::kOld);
  // 2024-01-31 gives 20240131 and 09:30:05 gives 093005; the separators are dropped and the two
  // are joined.
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0]->CreatedTime, CString(u"20240131093005")) << "date digits first";
  EXPECT_EQ(records[0]->ReportNo, CString(u"R9"));
  EXPECT_EQ(records[0]->ParamIDs, (std::vector<int>{7, 8}));
}

// A record counts once its Status has been read. A cut before that drops the record, and a cut
// after it keeps the record with the parameters that could be read.
TEST(ReportCatalogueTest, DamageKeepsTheRecordsBeforeItAndARecordCutInItsParameters) {
  AvailableReportData a = Record(u"R1", u"20240131093000");
  AvailableReportData b = Record(u"R2", u"20240130080000");
  const std::string whole = report_desk::FormatCatalogue({&a, &b});
  const std::string one = report_desk::FormatCatalogue({&a});
  // Both catalogues start with a count of the same size followed by the same first record, so the
  // shorter one ends exactly where the second record begins.
  const size_t second_start = one.size();
  // Where the second record's Status ends: the first record's size less its count.
  const std::string head_only = report_desk::FormatCatalogue({&b});
  // The value text takes 4 bytes for its mark and length and 24 for 12 two-byte characters. With 4
  // for the count and 8 for the IDs that makes 40.
  const size_t parameters_bytes = 4 + 2 * 4 + (4 + 2 * 12);  // count, two IDs, "A,2024-01-31"
  // Taking the 4 bytes of the catalogue's count and the 40 of the parameters from the one-record
  // catalogue leaves the bytes of the second record up to the end of its Status.
  const size_t second_status_end = second_start + (head_only.size() - 4 - parameters_bytes);
  struct Case {
    size_t length;
    size_t records;
    size_t second_ids;
  };
  const Case cases[] = {
      {0, 0, 0},
      {3, 0, 0},
      {second_start - 1, 1, 0},  // the first record lacks its last ID: kept
      {second_start, 1, 0},
      {second_start + 10, 1, 0},      // inside the second's strings
      {second_status_end - 1, 1, 0},  // inside its Status
      {second_status_end, 2, 0},      // its parameters missing: listed without them
      {whole.size() - 4, 2, 0},       // its last ID missing: a count beyond the bytes, no IDs
      {whole.size(), 2, 2},
  };
  for (const Case& c : cases) {
    const auto records = report_desk::ParseCatalogue(whole.substr(0, c.length), CatalogueLayout::kCurrent);
    ASSERT_EQ(records.size(), c.records) << c.length;
    // The number of IDs is looked at only where the second record exists; in the other cases the 0
    // is a filler.
    if (c.records == 2) EXPECT_EQ(records[1]->ParamIDs.size(), c.second_ids) << c.length;
  }
  const auto cut_first = report_desk::ParseCatalogue(whole.substr(0, second_start - 1), CatalogueLayout::kCurrent);
  ASSERT_EQ(cut_first.size(), 1u);
  // One missing byte in the last ID loses the whole list, not just that ID: the count is checked
  // against the bytes left before any ID is taken.
  EXPECT_TRUE(cut_first[0]->ParamIDs.empty());
  EXPECT_EQ(cut_first[0]->ParamValues, CString(u"A,2024-01-31")) << "the parameters read so far";
}

// A count or length read from the file is compared with the bytes left before memory is set aside
// for it, so a damaged number cannot cause a huge allocation.
TEST(ReportCatalogueTest, CountsAndLengthsBeyondTheBytesLeftStopBeforeAnythingIsAllocated) {
  std::string huge_count;
  Int(huge_count, 0x7FFFFFFF);
  EXPECT_TRUE(report_desk::ParseCatalogue(huge_count, CatalogueLayout::kCurrent).empty());

  std::string huge_string;
  Int(huge_string, 1);
  // FF FE FF marks two-byte characters. The FF after it says the length does not fit in one byte,
  // and FF FF says it does not fit in two, so a 32-bit length follows.
  huge_string += std::string("\xFF\xFE\xFF\xFF\xFF\xFF", 6);
  // Doubled to bytes the length is FFFFFFE0, more than a signed 32-bit number can hold, so the
  // comparison must not be made in one.
  Int(huge_string, 0x7FFFFFF0);  // two-byte characters, a 32-bit length, no bytes behind it
  EXPECT_TRUE(report_desk::ParseCatalogue(huge_string, CatalogueLayout::kCurrent).empty());

  AvailableReportData a = Record(u"R1", u"20240131093000");
  a.ParamIDs.clear();
  std::string huge_ids = report_desk::FormatCatalogue({&a});
  // With no IDs the catalogue ends in their count, so cutting four bytes removes just that and the
  // next line puts another in its place.
  huge_ids.resize(huge_ids.size() - 4);
  // At four bytes an ID this count comes to 100000000 in hexadecimal, which is 0 when cut to 32
  // bits. A check that multiplies in 32 bits would let it through.
  Int(huge_ids, 0x40000000);
  const auto records = report_desk::ParseCatalogue(huge_ids, CatalogueLayout::kCurrent);
  ASSERT_EQ(records.size(), 1u) << "its head was read";
  EXPECT_TRUE(records[0]->ParamIDs.empty());
  EXPECT_LT(records[0]->ParamIDs.capacity(), 16u) << "nothing reserved for the count";

  std::string negative;
  // These four bytes are -1 as a signed number and the largest value as an unsigned one; either
  // reading has to give no records.
  Int(negative, 0xFFFFFFFF);
  EXPECT_TRUE(report_desk::ParseCatalogue(negative, CatalogueLayout::kCurrent).empty());
}

// Each test has a configuration folder of its own, named after the process and the test, so runs
// side by side do not share a catalogue file.
class ReportCatalogueFileTest : public testing::Test {
 protected:
  void SetUp() override {
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    const std::string root = testing::TempDir() + "report_catalogue_" + std::to_string(getpid()) + "_" + test->name();
    // The folder is set first, because the report folder made and asked for below is found through
    // it.
    config_store::SetConfigFolderForTesting(CString(win32::ToWindowsPath(root + "/Config").c_str()));
    folder_.CheckReportFolder();
    path_ = folder_.GetReportPath() + u"\\" + report_desk::kCatalogueFileName;
  }
  void TearDown() override {
    // The write failure and the folder are set through free functions and would last into the next
    // test. TearDown runs even when an ASSERT has ended the test early.
    report_desk::FailCatalogueWritesAfterForTesting(-1);
    config_store::SetConfigFolderForTesting(CString());
  }

  // The file is read in binary, so every byte counts in the comparison; a missing file reads as
  // empty.
  std::string Contents() const {
    std::ifstream in(win32::ToNativePath(path_.GetString()), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  CReportPathHandle folder_;
  CString path_;
};

// The new bytes go to a file of the same name with .tmp added and take the catalogue's place only
// when complete. A failure therefore leaves the old catalogue as it was and no .tmp file behind.
TEST_F(ReportCatalogueFileTest, AWriteFailingPartWayKeepsThePreviousFileWhole) {
  AvailableReportData a = Record(u"R1", u"20240131093000");
  AvailableReportData b = Record(u"R2", u"20240130080000");
  ASSERT_TRUE(report_desk::ReplaceCatalogueFile(path_, report_desk::FormatCatalogue({&a})));
  const std::string before = Contents();
  EXPECT_EQ(report_desk::ReadCatalogueFile(path_, CatalogueLayout::kCurrent).size(), 1u);

  // The limit is far below the size of two records, so the write starts and then fails; -1 lifts
  // it again.
  report_desk::FailCatalogueWritesAfterForTesting(20);
  EXPECT_FALSE(report_desk::ReplaceCatalogueFile(path_, report_desk::FormatCatalogue({&a, &b})));
  EXPECT_EQ(Contents(), before);
  EXPECT_FALSE(std::ifstream(win32::ToNativePath((path_ + u".tmp").GetString())).good()) << "no leftover";

  report_desk::FailCatalogueWritesAfterForTesting(-1);
  // The same bytes now succeed, so the failure left nothing behind that blocks a later write.
  ASSERT_TRUE(report_desk::ReplaceCatalogueFile(path_, report_desk::FormatCatalogue({&a, &b})));
  EXPECT_EQ(report_desk::ReadCatalogueFile(path_, CatalogueLayout::kCurrent).size(), 2u);
  EXPECT_TRUE(report_desk::ReadCatalogueFile(path_ + u"x", CatalogueLayout::kCurrent).empty()) << "no file: nothing";
}

}  // namespace
