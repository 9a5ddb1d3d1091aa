// A list's CSV export: the save dialog it asks with, the text of the columns exported with
// the cells' own commas dropped, and the file written in the ANSI code page, or nothing when
// the person cancels or there is nothing to write.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "grid_test_support.h"
#include "ui/widgets/csv_export.h"
#include "win32/code_page.h"
#include "win32/modal_responder.h"

namespace grid_test {
namespace {

using win32::ModalKind;
using win32::ModalReply;
using win32::ModalRequest;
using win32::testing::ScopedModalResponder;

// Binary mode keeps line ends and code page bytes as written, so the test compares the exact file.
std::string ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

class CsvExportTest : public GridTest {
 protected:
  void SetUp() override {
    GridTest::SetUp();
    // The process ID keeps test runs at the same time out of each other's folder.
    folder_ = (std::filesystem::temp_directory_path() / ("csv-export-" + std::to_string(::getpid()))).string();
    std::filesystem::create_directories(folder_);
    CreateGrid(grid_);
    AddColumns(grid_, {u"Symbol", u"代码", u"Price", u"Note"});
  }
  void TearDown() override {
    // With an error code, remove_all reports a failure without throwing, so the base class is
    // still torn down.
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
    GridTest::TearDown();
  }

  CGridListCtrlEx grid_;
  std::string folder_;
};

TEST_F(CsvExportTest, TheTextHoldsTheTitleTheHeadingsAndEachRowOfTheColumnsAsked) {
  EXPECT_EQ(GridCsvText(grid_, u"Quotes PART ", 1, 4), CString(u"Quotes PART \r\nSymbol,代码,Price,Note\r\n"))
      << "no rows: the title and the headings";
  // The second row checks that empty cells keep their separators, and the first that commas inside
  // cells go: "a, b,c" becomes "a bc".
  AddRows(grid_, {{u"HSIH4", u"恒指", u"17,200", u"a, b,c"}, {u"MHIH4", u"", u"", u""}});
  EXPECT_EQ(GridCsvText(grid_, u"Quotes PART ", 1, 4),
            CString(u"Quotes PART \r\nSymbol,代码,Price,Note\r\nHSIH4,恒指,17200,a bc\r\nMHIH4,,,\r\n"));
  // Both column numbers are included, so 2 to 3 gives two columns.
  EXPECT_EQ(GridCsvText(grid_, u"Two", 2, 3), CString(u"Two\r\n代码,Price\r\n恒指,17200\r\n,\r\n"));
  // CsvText works without a grid: it asks for headings and cells by callback, here for two rows
  // and columns 1 to 2. The cell "0,1" comes out as "01".
  const CString shown = CsvText(
      u"Mode", 2, 1, 2, [](int column) { return column == 1 ? CString(u"A") : CString(u"B"); },
      [](int row, int column) {
        CString cell;
        cell.Format(u"%d,%d", row, column);
        return cell;
      });
  EXPECT_EQ(shown, CString(u"Mode\r\nA,B\r\n01,02\r\n11,12\r\n"));
}

TEST_F(CsvExportTest, TheDialogProposesTheNameAndTheTextIsWrittenInTheAnsiCodePage) {
  AddRows(grid_, {{u"HSIH4", u"恒指", u"17,200", u"x"}});
  const std::string path = folder_ + "/quotes.csv";
  // Stands in for the person: a save dialog gets the path, and any other modal window is closed
  // with IDOK.
  ScopedModalResponder responder([&](const ModalRequest& request) {
    if (request.kind == ModalKind::kSaveFile) return ModalReply::File(win32::Utf8ToUtf16(path));
    return ModalReply::End(IDOK);
  });
  EXPECT_TRUE(ExportCsv(nullptr, u"QuoteList", [this] { return GridCsvText(grid_, u"Quotes", 1, 2); }));
  // Exactly one request means that no further box followed the save dialog.
  ASSERT_EQ(responder.requests().size(), 1u);
  EXPECT_EQ(responder.requests()[0].kind, ModalKind::kSaveFile);
  EXPECT_EQ(responder.requests()[0].file, u"QuoteList");
  EXPECT_EQ(responder.requests()[0].flags & (OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT),
            static_cast<UINT>(OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT));
  EXPECT_EQ(ReadFile(path), win32::WideToMultiByte(u"Quotes\r\nSymbol,代码\r\nHSIH4,恒指\r\n", CP_ACP));
}

TEST_F(CsvExportTest, ACancelledDialogOrAnEmptyTextWritesNothing) {
  const std::string path = folder_ + "/nothing.csv";
  // Counts how often the text callback runs, to show that a cancelled dialog stops the export
  // before it.
  int texts = 0;
  {
    ScopedModalResponder responder([](const ModalRequest&) { return ModalReply::End(IDCANCEL); });
    EXPECT_EQ(AskCsvExportPath(nullptr, u"List"), CString());
    EXPECT_FALSE(ExportCsv(nullptr, u"List", [&texts] {
      ++texts;
      return CString(u"text");
    }));
  }
  EXPECT_EQ(texts, 0) << "the text is made only once a file was chosen";
  {
    ScopedModalResponder responder([&](const ModalRequest&) { return ModalReply::File(win32::Utf8ToUtf16(path)); });
    // The path comes back in the terminal's spelling of folders.
    EXPECT_EQ(AskCsvExportPath(nullptr, u"List").Right(12), CString(u"\\nothing.csv"));
    EXPECT_FALSE(ExportCsv(nullptr, u"List", [] { return CString(); }));
  }
  // Covers the second case too, where a path was chosen but the text was empty.
  EXPECT_FALSE(std::filesystem::exists(path));
}

}  // namespace
}  // namespace grid_test
