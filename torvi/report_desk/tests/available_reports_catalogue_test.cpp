// The available reports pane's catalogue across a close and a reopen: order, states,
// shading and parameters kept, a download under way saved with the state before it, the
// older catalogue read once and removed after the first good save, overlapping keys listed
// once, a file cut inside a record, and a failed save keeping both files.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "available_reports_fixture.h"
#include "mfc/string_conversion.h"
#include "report_desk/report_catalogue.h"
#include "win32/path_map.h"

namespace report_desk_testing {
namespace {

using Column = CAvailableReportsPane::Column;

// Writes four bytes, lowest first, whatever the machine's own order: 3 becomes 03 00 00 00.
void Int(std::string& out, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}
// One length byte comes before the text, so it can hold at most 255 bytes. "v" is written as 01
// 76.
void Ansi(std::string& out, const std::string& text) {
  out.push_back(static_cast<char>(text.size()));
  out += text;
}
// One record of the older layout: its time and date apart.
void OldRecord(std::string& out, const std::string& number, const std::string& time, const std::string& date,
               const std::string& name) {
  for (const std::string& text :
       {number, number + ".pdf", std::string("P"), std::string("Daily"), name, std::string("trader02"), time, date}) {
    Ansi(out, text);
  }
  Int(out, 3);
  Ansi(out, "v");
  // A count of one parameter, followed by its ID 9. The older-catalogue test reads this back as
  // ParamIDs {9}.
  Int(out, 1);
  Int(out, 9);
}

class AvailableReportsCatalogueTest : public AvailableReportsTest {
 protected:
  // A missing file reads as an empty string, so the tests use empty() to check that a file is
  // absent.
  std::string Read(const char16_t* name) const {
    std::ifstream in(FolderNative() + "/" + std::string(CW2A(name, CP_UTF8)), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  void Write(const char16_t* name, const std::string& bytes) const {
    // The temporary stream is closed at the end of the statement, so the bytes are in the file
    // before a pane is opened. Existing content is replaced.
    std::ofstream(FolderNative() + "/" + std::string(CW2A(name, CP_UTF8)), std::ios::binary) << bytes;
  }
  // Closing saves the catalogue and opening reads it, so this is a full round trip through the
  // file.
  void Reopen() {
    ClosePane();
    EXPECT_EQ(CAvailableReportsPane::m_hAvaReportWnd, nullptr);
    OpenPane();
  }
};

TEST_F(AvailableReportsCatalogueTest, WithNoFileThePaneOpensEmptyAndWritesACountOfZero) {
  EXPECT_EQ(list().GetItemCount(), 0);
  // Opening alone writes nothing; the file appears with the close inside Reopen.
  EXPECT_TRUE(Read(report_desk::kCatalogueFileName).empty());
  Reopen();
  // Four zero bytes are the record count 0 with no records after it.
  EXPECT_EQ(Read(report_desk::kCatalogueFileName), std::string(4, '\0'));
  EXPECT_EQ(list().GetItemCount(), 0);
}

TEST_F(AvailableReportsCatalogueTest, AClosedPaneComesBackWithItsRowsStatesShadesAndParameters) {
  HandOver(u"R1", u"20240131093000");
  HandOver(u"R2", u"20240131100000");
  HandOver(u"X1", u"20240130100000", u"Other");
  // Put there by hand, because AnswerDownload only reports progress and brings no file.
  WriteReportFile("R1.pdf", "%PDF-1.4");
  ClickCell(RowOf(u"R1"), Column::kStateColumn);
  // Index 0 is the request from the click on R1. The one for R2 comes second and is left
  // unanswered.
  AnswerDownload(0, 100);
  ClickCell(RowOf(u"R2"), Column::kStateColumn);  // still downloading when the pane goes
  ASSERT_EQ(list().GetItemText(RowOf(u"R2"), Column::kStateColumn), CString(u"DOWNLOADING"));

  Reopen();
  EXPECT_EQ(Column(Column::kReportNoColumn), (std::vector<CString>{u"R2", u"R1", u"X1"})) << "newest first";
  EXPECT_EQ(Column(Column::kStateColumn), (std::vector<CString>{u"DOWNLOAD", u"AVAILABLE", u"DOWNLOAD"}));
  EXPECT_EQ(list().GetItemData(RowOf(u"R2")), 3u) << "the state before the download";
  EXPECT_EQ(Shaded(), (std::vector<CString>{u"R2", u"X1"}));
  // The key is the created time, an underscore and the report number.
  const AvailableReportData* record = pane_->FindRecordForTesting(u"20240131093000_R1");
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->ParamIDs, (std::vector<int>{3, 5}));
  EXPECT_EQ(record->ParamValues, CString(u"A,2024-01-31"));
  EXPECT_EQ(record->Category, CString(u"Daily"));
  EXPECT_EQ(list().GetItemText(RowOf(u"R1"), Column::kStoredTimeColumn), CString(u"20240131093000"));
}

TEST_F(AvailableReportsCatalogueTest, TheOlderCatalogueIsListedAfterTheCurrentOnceAndRemovedByTheFirstSave) {
  AvailableReportData current;
  current.ReportNo = u"R1";
  current.FileName = u"R1.pdf";
  current.ReportName = u"Statement";
  current.CreatedTime = u"20240131093000";
  // Closed first, since closing writes the catalogue and would overwrite the file prepared below.
  ClosePane();
  Write(report_desk::kCatalogueFileName, report_desk::FormatCatalogue({&current}));
  std::string old;
  Int(old, 3);
  OldRecord(old, "R1", "09:30:00", "2024-01-31", "Statement");  // the same key: skipped whole
  OldRecord(old, "R0", "08:00:00", "2024-01-30", "Statement");
  OldRecord(old, "Q1", "07:00:00", "2024-01-29", "Other");
  Write(report_desk::kOldCatalogueFileName, old);

  OpenPane();
  EXPECT_EQ(Column(Column::kReportNoColumn), (std::vector<CString>{u"R1", u"R0", u"Q1"}));
  // The separate date 2024-01-30 and time 08:00:00 are joined into 20240130080000. In the same way
  // the old R1 gets the key of the current R1 and is skipped.
  const AvailableReportData* older = pane_->FindRecordForTesting(u"20240130080000_R0");
  ASSERT_NE(older, nullptr);
  EXPECT_EQ(older->ParamIDs, std::vector<int>{9});
  // R1 and R0 share the name Statement and only the newer one is shaded; Q1 is the only row named
  // Other.
  EXPECT_EQ(Shaded(), (std::vector<CString>{u"R1", u"Q1"}));
  // The close in here is the first save since the older file was read. Three rows with that file
  // gone show that its records were moved over.
  Reopen();
  EXPECT_TRUE(Read(report_desk::kOldCatalogueFileName).empty()) << "deleted after the save";
  EXPECT_EQ(list().GetItemCount(), 3) << "all in the current file now";
}

TEST_F(AvailableReportsCatalogueTest, AFileCutInsideARecordShowsTheRecordsBeforeIt) {
  AvailableReportData a;
  a.ReportNo = u"R1";
  a.ReportName = u"S";
  a.CreatedTime = u"20240131093000";
  AvailableReportData b = a;
  b.ReportNo = u"R2";
  b.CreatedTime = u"20240130093000";
  const std::string bytes = report_desk::FormatCatalogue({&a, &b});
  ClosePane();
  // The cut falls at the end, in the record of R2, while the count at the front still says two.
  // Reading must therefore stop at the missing bytes and not trust the count.
  Write(report_desk::kCatalogueFileName, bytes.substr(0, bytes.size() - 30));
  OpenPane();
  EXPECT_EQ(Column(Column::kReportNoColumn), std::vector<CString>{u"R1"});
}

TEST_F(AvailableReportsCatalogueTest, ASaveFailingPartWayKeepsThePreviousCatalogueAndTheOlderFile) {
  HandOver(u"R1", u"20240131093000");
  // Gets R1 saved, so there is a good catalogue for the failing save to leave alone.
  Reopen();
  ClosePane();
  const std::string kept = Read(report_desk::kCatalogueFileName);
  std::string old;
  // An older file with a count of 0 adds no rows; only its survival matters here.
  Int(old, 0);
  Write(report_desk::kOldCatalogueFileName, old);
  OpenPane();
  HandOver(u"R2", u"20240131100000");
  // Set just before the close, so the saves above are not affected, and taken back before the pane
  // opens again, so the save in TearDown is not either.
  report_desk::FailCatalogueWritesAfterForTesting(10);
  ClosePane();
  report_desk::FailCatalogueWritesAfterForTesting(-1);
  EXPECT_EQ(Read(report_desk::kCatalogueFileName), kept);
  EXPECT_EQ(Read(report_desk::kOldCatalogueFileName), old) << "the older file goes only after a good save";
  OpenPane();
  // R2 was only in memory when the save failed, so it does not come back.
  EXPECT_EQ(Column(Column::kReportNoColumn), std::vector<CString>{u"R1"});
}

}  // namespace
}  // namespace report_desk_testing
