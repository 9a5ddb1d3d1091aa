// A view's File > Print: the print dialog, then one printed page per page of the job,
// each drawn by the view, into a PDF file named after the document.
#include <gmock/gmock.h>

#include <filesystem>

#include "frame_test_support.h"
#include "mfc/dc.h"
#include "win32/controls.h"
#include "win32/modal_responder.h"
#include "win32/printing.h"

namespace mfc_test {
namespace {

using ::testing::ElementsAre;
using win32::ModalReply;
using win32::ModalRequest;
using win32::testing::ScopedModalResponder;

// Three pages; page n has a black band n hundred pixels from the top.
class StatementView : public CView {
 public:
  // The calls in the order the framework makes them, so one comparison checks both which pages
  // were printed and when.
  std::vector<std::string> steps;

  void OnDraw(CDC*) override {}
  // The page count has to be set before DoPreparePrinting, which shows the dialog with it. A
  // cancelled dialog makes this answer FALSE, and the job ends before OnBeginPrinting.
  BOOL OnPreparePrinting(CPrintInfo* info) override {
    info->SetMaxPage(3);
    return DoPreparePrinting(info);
  }
  void OnBeginPrinting(CDC* dc, CPrintInfo*) override {
    steps.push_back(dc->GetSafeHdc() != nullptr ? "begin" : "begin without a DC");
  }
  void OnPrint(CDC* dc, CPrintInfo* info) override {
    steps.push_back("page " + std::to_string(info->m_nCurPage));
    // Page 1 gets its band at 100 to 139 and page 3 at 300 to 339, so a band's place tells which
    // page a picture belongs to.
    const int top = static_cast<int>(info->m_nCurPage) * 100;
    dc->FillSolidRect(0, top, info->m_rectDraw.Width(), 40, RGB(0, 0, 0));
  }
  void OnEndPrinting(CDC*, CPrintInfo*) override { steps.push_back("end"); }
};

class ViewPrintingTest : public FrameTest {
 protected:
  // The output folder is handed to the recorder before anything can print.
  void SetUp() override {
    FrameTest::SetUp();
    folder_ = TempPath("printed");
    std::filesystem::create_directories(folder_);
    recorder_.SetOutputFolder(folder_);
    frame_ = new CFrameWnd;
    ASSERT_TRUE(frame_->Create(nullptr, u"Statement"));
    view_ = new StatementView;
    // AFX_IDW_PANE_FIRST makes the view the frame's main pane. The view has no document, so its
    // window text names the print job and the PDF file.
    ASSERT_TRUE(view_->Create(nullptr, u"Statement of account", WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200), frame_,
                              AFX_IDW_PANE_FIRST, nullptr));
  }
  void TearDown() override {
    // Destroying the frame also destroys the view, and both objects then delete themselves. frame_
    // is still null if SetUp stopped early.
    if (frame_ != nullptr && ::IsWindow(frame_->m_hWnd)) frame_->DestroyWindow();
    std::filesystem::remove_all(folder_);
    FrameTest::TearDown();
  }
  // SendMessage returns once the command is handled, dialog and job included, so a test can check
  // the results on the next line.
  void Print() { view_->SendMessage(WM_COMMAND, ID_FILE_PRINT, 0); }

  std::string folder_;
  win32::ScopedPrintRecorderForTesting recorder_;
  CFrameWnd* frame_ = nullptr;  // deletes itself
  StatementView* view_ = nullptr;
};

TEST_F(ViewPrintingTest, AllPagesOfTheJobArePrintedByTheViewIntoOnePdfFile) {
  // Accepts the dialog unchanged, which prints the full range of pages.
  ScopedModalResponder responder([](const ModalRequest&) { return ModalReply::End(IDOK); });
  Print();
  ASSERT_EQ(responder.requests().size(), 1u);
  EXPECT_EQ(responder.requests()[0].kind, win32::ModalKind::kPrint);
  EXPECT_THAT(view_->steps, ElementsAre("begin", "page 1", "page 2", "page 3", "end"));
  EXPECT_THAT(recorder_.calls(), ElementsAre("StartDoc('Statement of account')", "StartPage", "EndPage", "StartPage",
                                             "EndPage", "StartPage", "EndPage", "EndDoc"));
  ASSERT_EQ(recorder_.pages().size(), 3u);
  // What the view drew on each page, and only there.
  for (int page = 1; page <= 3; ++page) {
    const auto& image = recorder_.pages()[page - 1];
    // 20 below the band's top is the middle of its 40 pixels.
    EXPECT_EQ(image.PixelAt(600, page * 100 + 20), RGB(0, 0, 0)) << page;
    // page % 3 + 1 is the page after this one, with 3 going back to 1. Where that page has its
    // band, this one must be white, so no drawing carries over between pages.
    EXPECT_EQ(image.PixelAt(600, (page % 3 + 1) * 100 + 20), RGB(255, 255, 255)) << page;
  }
  EXPECT_THAT(recorder_.files(), ElementsAre(folder_ + "/Statement of account.pdf"));
}

TEST_F(ViewPrintingTest, TheRangeChosenInTheDialogIsPrintedAndACancelledDialogPrintsNothing) {
  {
    // The inner block ends this responder before the second one is set up.
    ScopedModalResponder responder([](const ModalRequest& request) {
      if (request.kind != win32::ModalKind::kPrint) return ModalReply::End(IDOK);
      // "Pages" 2 to 3.
      CheckRadioButton(request.window, 200, 202, 201);
      // The two fields hold the first and last page of the range.
      SetDlgItemTextW(request.window, 203, u"2");
      SetDlgItemTextW(request.window, 204, u"3");
      // Presses OK the way a user would, so that the dialog reads the range from its own fields
      // and closes by itself.
      SendMessageW(request.window, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
      return ModalReply::Drive();
    });
    Print();
  }
  // The numbers are those of the document, not of the job: printing starts with page 2 and not
  // with a new page 1.
  EXPECT_THAT(view_->steps, ElementsAre("begin", "page 2", "page 3", "end"));
  EXPECT_EQ(recorder_.pages().size(), 2u);

  view_->steps.clear();
  ScopedModalResponder cancel([](const ModalRequest&) { return ModalReply::End(IDCANCEL); });
  Print();
  EXPECT_TRUE(view_->steps.empty());
  // The recorder still holds the first job: StartDoc, two pairs of StartPage and EndPage, and
  // EndDoc make 6. The cancelled one added no call and no file.
  EXPECT_EQ(recorder_.calls().size(), 6u);
  EXPECT_EQ(recorder_.files().size(), 1u);
}

}  // namespace
}  // namespace mfc_test
