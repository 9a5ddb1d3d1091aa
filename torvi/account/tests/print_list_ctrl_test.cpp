// The printing grid list: a long list over several pages, the width of short columns,
// printing twice, and the jobs that must not start or must not be written.
#include <gmock/gmock.h>

#include <filesystem>

#include "account/print_list_ctrl.h"
#include "account_cells_fixture.h"
#include "mfc/dc.h"
#include "testsupport/temp_folder_for_testing.h"
#include "win32/dc.h"
#include "win32/modal_responder.h"
#include "win32/printing.h"

namespace account_cells_testing {
namespace {

using win32::ModalReply;
using win32::testing::ScopedModalResponder;

class PrintListTest : public CellsTest {
 protected:
  void SetUp() override {
    CellsTest::SetUp();
    ASSERT_TRUE(list_.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT, CRect(0, 0, 600, 300), &host_, 1201));
    list_.InsertColumn(0, u"Account", LVCFMT_LEFT, 80);
    list_.InsertColumn(1, u"Service", LVCFMT_LEFT, 80);
    list_.InsertColumn(2, u"A", LVCFMT_LEFT, 80);
    recorder_.SetOutputFolder(folder_.path());
  }
  void AddRows(int count) {
    for (int i = 0; i < count; ++i) {
      const int row = list_.InsertItem(list_.GetItemCount(), CString(u"AB") + CString(std::to_string(i).c_str()));
      list_.SetItemText(row, 1, u"Web");
    }
  }
  int Count(const std::string& call) const {
    return static_cast<int>(std::count(recorder_.calls().begin(), recorder_.calls().end(), call));
  }
  static bool HasColour(const win32::ScopedPrintRecorderForTesting::Page& page, COLORREF colour) {
    for (int y = 0; y < page.height; ++y) {
      for (int x = 0; x < page.width; ++x) {
        if (page.PixelAt(x, y) == colour) return true;
      }
    }
    return false;
  }

  testsupport::TempFolderForTesting folder_;
  win32::ScopedPrintRecorderForTesting recorder_;
  CPrintListCtrl list_;
};

TEST_F(PrintListTest, ALongListGoesOnLaterPagesFromTheTopMarginWithoutAHeading) {
  AddRows(120);
  ScopedModalResponder responder([](const win32::ModalRequest&) { return ModalReply::End(IDOK); });
  EXPECT_TRUE(list_.Print(list_, u"PASSWORD BATCH PRINT"));
  ASSERT_EQ(responder.requests().size(), 1u);
  EXPECT_EQ(responder.requests()[0].kind, win32::ModalKind::kPrint);
  EXPECT_EQ(Count("StartDoc('Periodical List')"), 1);
  EXPECT_EQ(Count("EndDoc"), 1);
  ASSERT_GE(recorder_.pages().size(), 2u);
  EXPECT_EQ(Count("StartPage"), static_cast<int>(recorder_.pages().size()));
  ASSERT_EQ(recorder_.files().size(), 1u);
  EXPECT_TRUE(std::filesystem::exists(recorder_.files()[0]));

  const auto& first = recorder_.pages()[0];
  EXPECT_EQ(first.PixelAt(50, 130), RGB(0, 0, 0)) << "the title box's corner";
  EXPECT_TRUE(HasColour(first, RGB(220, 220, 220))) << "the grey heading row";
  EXPECT_TRUE(HasColour(first, RGB(0, 0, 255))) << "the blue title";
  const auto& second = recorder_.pages()[1];
  EXPECT_EQ(second.PixelAt(50, 130), RGB(0, 0, 0)) << "the first row's box at the top margin";
  EXPECT_NE(second.PixelAt(50, 129), RGB(0, 0, 0));
  EXPECT_FALSE(HasColour(second, RGB(220, 220, 220))) << "no heading row on later pages";
  EXPECT_FALSE(HasColour(second, RGB(0, 0, 255))) << "no title";
}

TEST_F(PrintListTest, AShortColumnIsItsHeadingOrAnEAndThirtyUnitsWide) {
  AddRows(2);
  ScopedModalResponder responder([](const win32::ModalRequest&) { return ModalReply::End(IDOK); });
  ASSERT_TRUE(list_.Print(list_, u"T"));
  HDC printer = CreateDCW(nullptr, win32::kPdfPrinterName, nullptr, nullptr);
  ASSERT_NE(printer, nullptr);
  CDC dc;
  dc.Attach(printer);
  auto extent = [&](int points, const CString& text) {
    CFont font;
    font.CreateFont(-points * dc.GetDeviceCaps(LOGPIXELSY) / 72, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                    DEFAULT_CHARSET, OUT_CHARACTER_PRECIS, CLIP_CHARACTER_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH,
                    u"Arial");
    CFont* previous = dc.SelectObject(&font);
    const int width = dc.GetTextExtent(text).cx;
    dc.SelectObject(previous);
    return width;
  };
  ASSERT_EQ(list_.GetColumnWidths().size(), 3u);
  EXPECT_EQ(list_.GetColumnWidths()[2], std::max(extent(12, u"A"), extent(10, u"E")) + 30);
  EXPECT_EQ(list_.GetColumnWidths()[1], std::max(extent(12, u"Service"), extent(10, u"Web")) + 30);
  dc.Detach();
  DeleteDC(printer);
}

TEST_F(PrintListTest, AnEmptyListOrACancelledDialogPrintsNothingAndTwoJobsPrintTwice) {
  int asked = 0;
  INT_PTR answer = IDOK;
  ScopedModalResponder responder([&](const win32::ModalRequest&) {
    ++asked;
    return ModalReply::End(answer);
  });
  EXPECT_FALSE(list_.Print(list_, u"T"));
  EXPECT_EQ(asked, 0) << "no dialog for an empty list";
  AddRows(3);
  answer = IDCANCEL;
  EXPECT_FALSE(list_.Print(list_, u"T"));
  EXPECT_EQ(asked, 1);
  EXPECT_TRUE(recorder_.calls().empty()) << "no job";
  answer = IDOK;
  EXPECT_TRUE(list_.PrintList(list_, u"T"));
  EXPECT_TRUE(list_.Print(list_, u"T"));
  EXPECT_EQ(Count("EndDoc"), 2);
  EXPECT_EQ(recorder_.files().size(), 2u);
}

TEST_F(PrintListTest, AJobThatCannotStartIsAbandonedAndAnswersFalse) {
  AddRows(3);
  recorder_.SetOutputFolder(folder_.Native("missing"));
  ScopedModalResponder responder([](const win32::ModalRequest&) { return ModalReply::End(IDOK); });
  EXPECT_FALSE(list_.Print(list_, u"T"));
  EXPECT_EQ(Count("EndDoc"), 0);
  EXPECT_TRUE(recorder_.files().empty());
  EXPECT_FALSE(std::filesystem::exists(folder_.Native("missing")));
}

}  // namespace
}  // namespace account_cells_testing
