// The available reports pane: reports handed over, their shading by name, downloads and
// their answers, opening with the shell, saving elsewhere, removing, the parameter panel,
// the column fitting, the server's file names and the pane's pictures.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "available_reports_fixture.h"
#include "config_store/config_data.h"
#include "config_store/res_mgr.h"
#include "mfc/string_conversion.h"
#include "report_desk/report_dialog_seams.h"
#include "testsupport/ink_for_testing.h"
#include "torviapi/api_handles.h"
#include "ui/panes/pane_messages.h"
#include "win32/environment.h"
#include "win32/listview.h"
#include "win32/modal_responder.h"
#include "win32/path_map.h"
#include "win32/shell.h"
#include "win32/ui_test_hooks.h"

namespace report_desk_testing {
namespace {

using Column = CAvailableReportsPane::Column;
using win32::ModalReply;
using win32::testing::ScopedModalResponder;

// These bytes open with the PDF signature. Tests that expect a row to become AVAILABLE put them in
// the report folder before the answer comes; a file holding other text sends the row back to
// DOWNLOAD.
constexpr char kPdf[] = "%PDF-1.4\n% a report\n";

// CW2A keeps its buffer only to the end of the full expression, so the bytes are copied into a
// std::string before it goes.
std::string Utf8(const CString& text) { return std::string(CW2A(text.GetString(), CP_UTF8)); }

// A report's key is its creation time, an underscore and its number, and the first column shows
// it. A new key goes in as row 0, whatever its time; a known key only moves the selection.
TEST_F(AvailableReportsTest, AHandedOverReportIsListedFirstWithItsTextsAndARepeatedKeyAddsNoRow) {
  EXPECT_EQ(CAvailableReportsPane::m_hAvaReportWnd, pane_->GetSafeHwnd());
  HandOver(u"R1", u"20240131093000");
  HandOver(u"R2", u"20240131100000");
  ASSERT_EQ(list().GetItemCount(), 2);
  EXPECT_EQ(Column(Column::kReportNoColumn), (std::vector<CString>{u"R2", u"R1"}));
  EXPECT_EQ(list().GetItemText(0, 0), CString(u"20240131100000_R2"));
  EXPECT_EQ(list().GetItemText(0, Column::kStateColumn), CString(u"DOWNLOAD"));
  EXPECT_EQ(list().GetItemText(0, Column::kSaveAsColumn), CString(u"SAVE AS"));
  EXPECT_EQ(list().GetItemText(0, Column::kStoredTimeColumn), CString(u"20240131100000"));
  EXPECT_EQ(list().GetItemText(0, Column::kCreatedByColumn), CString(u"trader02"));
  // The item data is the row's status as a number: 3 goes with DOWNLOAD, 4 with DOWNLOADING and 5
  // with AVAILABLE. Other tests here check the number and the text together, so a change to one
  // has to reach the other.
  EXPECT_EQ(list().GetItemData(0), 3u);
  EXPECT_FALSE(list().GetItemText(0, Column::kCreatedDateColumn).IsEmpty());
  EXPECT_TRUE(list().GetItemState(0, LVIS_SELECTED) & LVIS_SELECTED) << "the new row is selected";
  ASSERT_FALSE(panel_log_->values.empty()) << "its parameters are shown";
  EXPECT_EQ(panel_log_->ids.back(), (std::vector<int>{3, 5}));

  // The same key again: no row, the existing one selected, the record freed (the sanitizer
  // build would find it leaked).
  HandOver(u"R1", u"20240131093000");
  EXPECT_EQ(list().GetItemCount(), 2);
  // R1 was pushed down to row 1 when R2 went in above it, so the selection has to move there from
  // row 0.
  EXPECT_TRUE(list().GetItemState(1, LVIS_SELECTED) & LVIS_SELECTED);
  EXPECT_FALSE(list().GetItemState(0, LVIS_SELECTED) & LVIS_SELECTED);

  CString key(u"20240131100000_R2");
  // The message carries the address of a local string. That holds because SendMessage returns only
  // once the pane has handled it; a posted message could outlive the string.
  pane_->SendMessage(WM_SEL_AVAILABLE_REPORT, reinterpret_cast<WPARAM>(&key), 0);
  EXPECT_TRUE(list().GetItemState(0, LVIS_SELECTED) & LVIS_SELECTED);
  // A null key is valid and clears the selection.
  pane_->SendMessage(WM_SEL_AVAILABLE_REPORT, 0, 0);
  EXPECT_EQ(list().GetSelectedCount(), 0u);
}

// Each report name has one shaded row. A newcomer takes the shade only when its time is later than
// that of the shaded row, and removing the shaded row passes it on to the newest one left.
TEST_F(AvailableReportsTest, TheNewestRowOfANameIsShadedAndARemovalMovesTheShadeToTheNextNewest) {
  HandOver(u"R1", u"20240131093000");
  HandOver(u"R2", u"20240131080000");  // older: R1 keeps the shade
  HandOver(u"R3", u"20240131093000");  // equal time: the first keeps it
  HandOver(u"X1", u"20240101000000", u"Other");
  // Shaded rows are read from the top down. The rows are now X1, R3, R2, R1, so X1, alone under
  // its name, comes before R1 although its time is the earliest.
  EXPECT_EQ(Shaded(), (std::vector<CString>{u"X1", u"R1"}));
  HandOver(u"R4", u"20240201000000");
  // 20240201000000 is later than R1's 20240131093000, so R4 takes the shade from R1, while X1
  // under the other name keeps its own.
  EXPECT_EQ(Shaded(), (std::vector<CString>{u"R4", u"X1"}));

  // Removing asks in a modal window first, so a responder has to be in place before the click.
  ScopedModalResponder answer([](const win32::ModalRequest&) { return ModalReply::End(IDOK); });
  ClickCell(RowOf(u"R2"), Column::kRemoveColumn);  // unshaded: the shade stays
  EXPECT_EQ(RowOf(u"R2"), -1);
  EXPECT_EQ(Shaded(), (std::vector<CString>{u"R4", u"X1"}));
  ClickCell(RowOf(u"R4"), Column::kRemoveColumn);
  // The newest left of the name by key: R3 and R1 share the time, R3's key is the larger.
  EXPECT_EQ(Shaded(), (std::vector<CString>{u"X1", u"R3"}));
  // The pane's record goes together with the row, so a lookup by key gives null.
  EXPECT_EQ(pane_->FindRecordForTesting(u"20240201000000_R4"), nullptr);
  ASSERT_EQ(answer.requests().size(), 2u);
  EXPECT_EQ(answer.requests()[0].kind, win32::ModalKind::kWindow);

  // Both responders are alive from here on, and the later one answers.
  ScopedModalResponder cancel([](const win32::ModalRequest&) { return ModalReply::End(IDCANCEL); });
  ClickCell(RowOf(u"R1"), Column::kRemoveColumn);
  EXPECT_NE(RowOf(u"R1"), -1) << "a cancelled removal keeps the row";
}

// The states run 3, 4, 5: a click on DOWNLOAD sends the request, the answer makes the row
// AVAILABLE, and a click on that opens the file. When the file has gone, the same click starts
// again at 4.
TEST_F(AvailableReportsTest, ADownloadGoesThroughDownloadingToAvailableAndAClickOpensThePdf) {
  HandOver(u"R1", u"20240131093000");
  ClickCell(0, Column::kStateColumn);
  ASSERT_EQ(sent_.size(), 1u);
  // The cast gives null for any other kind of request, so it is checked before GetData is used.
  auto handle = boost::dynamic_pointer_cast<CAPI_request_download_report_pdf>(sent_[0]);
  ASSERT_TRUE(handle);
  EXPECT_STREQ(handle->GetData().ReportNo, "R1");
  EXPECT_EQ(list().GetItemText(0, Column::kStateColumn), CString(u"DOWNLOADING"));
  EXPECT_EQ(list().GetItemData(0), 4u);
  ClickCell(0, Column::kStateColumn);
  ClickCell(0, Column::kSaveAsColumn);  // nothing: not downloaded, and no dialog opens
  EXPECT_EQ(sent_.size(), 1u) << "DOWNLOADING does nothing";

  // The file has to be in the folder before the answer is delivered, because the row becomes
  // AVAILABLE only if a PDF is found there.
  WriteReportFile("R1.pdf", kPdf);
  // A progress of 100 reports a finished download, and false means that delivering the answer
  // threw nothing.
  EXPECT_FALSE(AnswerDownload(0, 100));
  EXPECT_EQ(list().GetItemText(0, Column::kStateColumn), CString(u"AVAILABLE"));
  EXPECT_EQ(list().GetItemData(0), 5u);
  const AvailableReportData* record = pane_->FindRecordForTesting(u"20240131093000_R1");
  ASSERT_NE(record, nullptr);
  // The status is held both in the record and in the row's item data, and the answer has to change
  // both.
  EXPECT_EQ(record->Status, 5);
  EXPECT_EQ(pane_->PendingDownloadsForTesting(), 0u);

  ClickCell(0, Column::kStateColumn);
  ASSERT_EQ(shell_.requests().size(), 1u);
  EXPECT_EQ(shell_.requests()[0].kind, win32::ShellRequest::Kind::kDocument);
  EXPECT_EQ(shell_.requests()[0].target, FolderNative() + "/R1.pdf");
  EXPECT_EQ(shell_.requests()[0].show, SW_SHOWDEFAULT);

  // Deleted outside the program: the next click fetches it again.
  std::remove((FolderNative() + "/R1.pdf").c_str());
  ClickCell(0, Column::kStateColumn);
  EXPECT_EQ(sent_.size(), 2u);
  // The row is DOWNLOADING again and the shell still has its one request: the missing file was
  // noticed before anything was opened.
  EXPECT_EQ(list().GetItemData(0), 4u);
  EXPECT_EQ(shell_.requests().size(), 1u);
}

// A download can fail in two ways, by an error answer or by a progress of -1. Both put the row
// back to DOWNLOAD, so that it can be clicked again.
TEST_F(AvailableReportsTest, AFailedDownloadGoesBackToDownloadAndALateOneChangesNothing) {
  HandOver(u"R1", u"20240131093000");
  HandOver(u"R2", u"20240131100000");
  ClickCell(RowOf(u"R1"), Column::kStateColumn);
  ClickCell(RowOf(u"R2"), Column::kStateColumn);
  ASSERT_EQ(sent_.size(), 2u);
  EXPECT_TRUE(AnswerDownloadWithError(0, 8103)) << "the error goes to the main frame";
  EXPECT_EQ(list().GetItemText(RowOf(u"R1"), Column::kStateColumn), CString(u"DOWNLOAD"));
  EXPECT_EQ(list().GetItemData(RowOf(u"R1")), 3u);
  // A progress of -1 is an ordinary answer, so unlike the error above it throws nothing.
  EXPECT_FALSE(AnswerDownload(1, -1));
  EXPECT_EQ(list().GetItemText(RowOf(u"R2"), Column::kStateColumn), CString(u"DOWNLOAD"));

  // A download whose row went before its answer.
  ClickCell(RowOf(u"R2"), Column::kStateColumn);
  {
    ScopedModalResponder answer([](const win32::ModalRequest&) { return ModalReply::End(IDOK); });
    ClickCell(RowOf(u"R2"), Column::kRemoveColumn);
  }
  // With a good PDF in place the late answer would succeed, so the missing row is the one thing
  // that keeps it from having an effect.
  WriteReportFile("R2.pdf", kPdf);
  // Index 2 is R2's second request: 0 was R1's and 1 was R2's first.
  EXPECT_FALSE(AnswerDownload(2, 100));
  EXPECT_EQ(list().GetItemCount(), 1);
  // The pending entry is dropped even though its row has gone.
  EXPECT_EQ(pane_->PendingDownloadsForTesting(), 0u);
  // An answer of another sequence than any pending: nothing.
  pane_->handle_download_report_pdf(99, 1);
  EXPECT_EQ(list().GetItemData(0), 3u);
}

// A row is usable when its file name is plain, ends in .pdf in upper or lower case, and names a
// file with PDF bytes. Each case runs one row through download, open, save and remove.
TEST_F(AvailableReportsTest, OnlyPlainPdfNamesFromTheServerAreOpenedRemovedOrCopied) {
  struct Case {
    const char16_t* name;
    bool pdf_bytes;
    bool usable;
  };
  const Case cases[] = {
      {u"a.pdf", true, true},    {u"A.PDF", true, true},  {u"..\\x.pdf", true, false}, {u"C:\\x.pdf", true, false},
      {u"a/b.pdf", true, false}, {u"a.bat", true, false}, {u"", true, false},          {u"c.pdf", false, false},
  };
  // Files where a careless path would reach: beside the folder and in a sub-folder.
  std::ofstream(FolderNative() + "/../x.pdf") << kPdf;
  // The folder is made first because an ofstream creates the file but no folders. The files
  // outside hold real PDF bytes, so only the check of the name keeps them from being used.
  std::filesystem::create_directories(FolderNative() + "/a");
  std::ofstream(FolderNative() + "/a/b.pdf") << kPdf;
  // The content is a PDF here, so the extension alone has to rule this file out.
  WriteReportFile("a.bat", kPdf);
  const std::string save_to = root_ + "/copy.pdf";
  int expected_opens = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(Utf8(c.name));
    // Each case sends exactly one request, so this count serves both as the index of the case's
    // request and as its report number: the third case is N2 and answers request 2.
    const size_t before = sent_.size();
    CString number;
    number.Format(u"N%d", static_cast<int>(before));
    HandOver(number.GetString(), u"20240131093000", u"Statement", c.name);
    const int row = RowOf(number.GetString());
    ASSERT_GE(row, 0);
    // Names that are not plain are never written through the helper, which would put the file
    // somewhere other than the cases mean.
    if (c.pdf_bytes && report_desk::IsPlainReportFileName(c.name)) WriteReportFile(Utf8(c.name), kPdf);
    if (!c.pdf_bytes) WriteReportFile(Utf8(c.name), "not a pdf");
    ClickCell(row, Column::kStateColumn);
    ASSERT_EQ(sent_.size(), before + 1);
    AnswerDownload(before, 100);
    EXPECT_EQ(list().GetItemText(row, Column::kStateColumn), CString(c.usable ? u"AVAILABLE" : u"DOWNLOAD"));
    // GetPDFFileName judges the name alone. For c.pdf it gives a path, although the row stays at
    // DOWNLOAD because of the bytes.
    EXPECT_EQ(pane_->GetPDFFileName(c.name).IsEmpty(), !report_desk::IsPlainReportFileName(c.name));

    // Open: only a usable row reaches the shell.
    if (c.usable) {
      ClickCell(row, Column::kStateColumn);
      ++expected_opens;
    }
    // The recorder is not cleared between cases, so the count is a running total.
    EXPECT_EQ(shell_.requests().size(), static_cast<size_t>(expected_opens));

    // Save as: only a usable row copies.
    std::remove(save_to.c_str());
    {
      // The save dialog gets the target path, and any other window is answered with OK.
      ScopedModalResponder answer([&save_to](const win32::ModalRequest& request) {
        if (request.kind == win32::ModalKind::kSaveFile) return ModalReply::File(win32::ToWindowsPath(save_to));
        return ModalReply::End(IDOK);
      });
      ClickCell(row, Column::kSaveAsColumn);
    }
    // The copy of the case before was deleted above, so a file found here was made by this click.
    EXPECT_EQ(std::ifstream(save_to).good(), c.usable);

    // Remove: only a usable row's file goes.
    {
      ScopedModalResponder answer([](const win32::ModalRequest&) { return ModalReply::End(IDOK); });
      // The row goes in every case, which the empty list at the end confirms; the file goes only
      // with a usable row.
      ClickCell(row, Column::kRemoveColumn);
    }
    if (c.usable) EXPECT_FALSE(ReportFileExists(Utf8(c.name)));
  }
  EXPECT_TRUE(std::ifstream(FolderNative() + "/../x.pdf").good()) << "nothing outside the folder was touched";
  EXPECT_TRUE(std::ifstream(FolderNative() + "/a/b.pdf").good());
  EXPECT_TRUE(ReportFileExists("a.bat"));
  EXPECT_TRUE(ReportFileExists("c.pdf")) << "a file that is no PDF is not removed";
  EXPECT_EQ(list().GetItemCount(), 0);
}

// When the shell reports that no program is associated with the document, the pane makes a second
// request that runs rundll32 from the system folder to let the user choose one.
TEST_F(AvailableReportsTest, WithNoProgramForPdfFilesTheSystemIsAskedForOneAndAFailedCopySaysSo) {
  HandOver(u"R1", u"20240131093000");
  ClickCell(0, Column::kStateColumn);
  WriteReportFile("R1.pdf", kPdf);
  AnswerDownload(0, 100);

  // The system folder of this test holds the program the shell is to run.
  const std::string system = root_ + "/system";
  std::filesystem::create_directories(system);
  std::ofstream(system + "/rundll32.exe") << "#!/bin/sh\n";
  // The stream above is a temporary, closed at the end of its statement, so the file exists by the
  // time it is made executable.
  std::filesystem::permissions(system + "/rundll32.exe", std::filesystem::perms::owner_all);
  win32::SetSystemFolderForTesting(win32::ToWindowsPath(system).c_str());
  // Documents get the no-association error and programs get 0, so the second request is not
  // refused in its turn.
  shell_.answer = [](const win32::ShellRequest& request) -> DWORD {
    return request.kind == win32::ShellRequest::Kind::kDocument ? SE_ERR_NOASSOC : 0;
  };
  ClickCell(0, Column::kStateColumn);
  // This comes before the assertions because a failing ASSERT_EQ returns at once, and the folder
  // is set through a free function, not held by the fixture.
  win32::SetSystemFolderForTesting(u"");
  shell_.answer = nullptr;
  const auto requests = shell_.requests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[1].kind, win32::ShellRequest::Kind::kProgram);
  EXPECT_EQ(requests[1].target, system + "/rundll32.exe");
  EXPECT_EQ(requests[1].directory, system);
  ASSERT_EQ(requests[1].arguments.size(), 2u);
  EXPECT_EQ(requests[1].arguments[0], "shell32.dll,OpenAs_RunDLL");
  // The path travels as a Windows path in UTF-8, so it goes through UTF-16 to its native form
  // before the comparison.
  EXPECT_EQ(win32::ToNativePath(std::u16string(CA2W(requests[1].arguments[1].c_str(), CP_UTF8))),
            FolderNative() + "/R1.pdf");

  // A copy to a folder that is not there fails, and says so.
  std::vector<std::u16string> boxes;
  {
    ScopedModalResponder answer([&](const win32::ModalRequest& request) {
      if (request.kind == win32::ModalKind::kSaveFile) {
        return ModalReply::File(win32::ToWindowsPath(root_ + "/missing/copy.pdf"));
      }
      // Only message boxes reach this line; the save dialog has been answered above.
      boxes.push_back(request.text);
      return ModalReply::End(IDOK);
    });
    ClickCell(0, Column::kSaveAsColumn);
    // The first click had a source but no target folder. With the source gone, the second click
    // meets the other failure and its other text.
    std::remove((FolderNative() + "/R1.pdf").c_str());
    ClickCell(0, Column::kSaveAsColumn);
  }
  EXPECT_EQ(boxes, (std::vector<std::u16string>{u"File copy failed!", u"File does not exist!"}));
}

TEST_F(AvailableReportsTest, AClickBelowTheRowsHidesTheParametersAndTheListKeepsTheFullHeight) {
  HandOver(u"R1", u"20240131093000");
  IAvailableReportParamPanel* panel = pane_->GetParamPanelForTesting();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel_log_->made, 1);
  EXPECT_TRUE(panel->GetPanelWindow()->IsWindowVisible());
  CRect pane_rect;
  pane_->GetClientRect(&pane_rect);
  CRect list_rect;
  list().GetWindowRect(&list_rect);
  // The product is taken before the division, as integer 2 / 3 would be 0: a pane 500 high gives a
  // list of 333.
  EXPECT_EQ(list_rect.Height(), pane_rect.Height() * 2 / 3);

  // Five pixels above the lower edge is well below the single row, so the click hits no item.
  win32::ClickForTesting(list().GetSafeHwnd(), CPoint(30, list_rect.Height() - 5));
  win32::PumpUntilIdleForTesting();
  EXPECT_FALSE(panel->GetPanelWindow()->IsWindowVisible());
  list().GetWindowRect(&list_rect);
  EXPECT_EQ(list_rect.Height(), pane_rect.Height());
  frame_->SetWindowPos(nullptr, 0, 0, 1000, 520, SWP_NOZORDER | SWP_NOMOVE);
  frame_->RecalcLayout();
  win32::PumpUntilIdleForTesting();
  // The resize changed the pane, so its rectangle is read again before the comparison.
  pane_->GetClientRect(&pane_rect);
  list().GetWindowRect(&list_rect);
  EXPECT_EQ(list_rect.Height(), pane_rect.Height()) << "a resize keeps the full height";
  std::vector<void*> visitors;
  pane_->GetVistors(visitors);
  // The order counts: the pane first, then its parameter panel's visitor.
  EXPECT_EQ(visitors, (std::vector<void*>{pane_, panel->GetVisitor()}));
}

TEST_F(AvailableReportsTest, WithTheFitPreferenceOffOnlyAForcedFitSizesTheColumns) {
  HandOver(u"R1", u"20240131093000");
  const int column = Column::kNameColumn;
  // A width of 7 is narrower than a fit would give, so any fitting shows as a larger width.
  list().SetColumnWidth(column, 7);
  CConfigData* config = CConfigData::GetInstance();
  // The configuration is one object shared by the whole process, so the value is kept here and put
  // back at the end.
  const int previous = config->GetListClo();
  config->SetListCol(1);
  // This confirms that the value 1 turns the preference off; otherwise the check after
  // FitListCol(FALSE) would prove nothing.
  ASSERT_FALSE(config->IsFitCol());
  pane_->FitListCol(FALSE);
  EXPECT_EQ(list().GetColumnWidth(column), 7);
  pane_->FitListCol(TRUE);
  EXPECT_GT(list().GetColumnWidth(column), 7);
  config->SetListCol(previous);
}

TEST_F(AvailableReportsTest, TheHeadingsFollowTheLanguageAndThePaneIsDrawnInEnglishAndChinese) {
  HandOver(u"R1", u"20240131093000", u"Daily Statement");
  HandOver(u"R2", u"20240131100000", u"Daily Statement");
  HandOver(u"R3", u"20240130100000", u"Trades");
  // R2's request is left unanswered and R3's is answered below, so the picture shows all three
  // states: R1 DOWNLOAD, R2 DOWNLOADING, R3 AVAILABLE.
  ClickCell(RowOf(u"R2"), Column::kStateColumn);
  WriteReportFile("R3.pdf", kPdf);
  ClickCell(RowOf(u"R3"), Column::kStateColumn);
  AnswerDownload(1, 100);
  EXPECT_EQ(list().GetColumnHeading(Column::kReportNoColumn), CString(u"REPORT ID"));
  EXPECT_EQ(list().GetColumnHeading(Column::kCreatedDateColumn), CString(u"CREATED DATE"));
  const auto image = win32::RenderWindowToImageForTesting(list().GetSafeHwnd());
  // More than 200 inked pixels shows that the list was drawn and is not blank.
  EXPECT_GT(testsupport::InkInForTesting(image, CRect(0, 0, image.width, image.height)), 200);
  WritePicture("en");

  // The configuration and the text resources change first and the pane is told last, so the
  // headings it loads are already the Chinese ones.
  CConfigData::GetInstance()->SetLangue(2);
  CResMgr::GetInstance()->SwitchLang(2);
  pane_->SendMessage(WM_PANE_SETLANG, 2, 0);
  win32::PumpUntilIdleForTesting();
  EXPECT_EQ(list().GetColumnHeading(Column::kReportNoColumn), CString(u"报表编号"));
  EXPECT_EQ(list().GetColumnHeading(Column::kCreatedDateColumn), CString(u"建立日期"));
  EXPECT_EQ(list().GetColumnHeading(Column::kStateColumn), CString(u""));
  WritePicture("zh_CN");
}

}  // namespace
}  // namespace report_desk_testing

namespace report_desk_testing {
namespace {

// HandOverAvailableReport takes ownership of the record on every path, so the caller never deletes
// it. An open pane lists the record; with no pane and no frame to open one it is freed.
TEST_F(AvailableReportsTest, AHandOverWithThePaneClosedAndNoFrameToOpenItFreesTheRecord) {
  auto* record = new AvailableReportData;
  record->ReportNo = u"R1";
  record->CreatedTime = u"20240131093000";
  report_desk::HandOverAvailableReport(record);
  win32::PumpUntilIdleForTesting();
  EXPECT_EQ(list().GetItemCount(), 1) << "the open pane takes it";

  // Closing writes R1 to the catalogue and clears the static window handle, which is how a
  // hand-over learns that no pane is open.
  ClosePane();
  ASSERT_EQ(CAvailableReportsPane::m_hAvaReportWnd, nullptr);
  // No main frame answers the show message: the record goes (the sanitizer build finds a
  // leak otherwise), and nothing is posted anywhere.
  auto* orphan = new AvailableReportData;
  orphan->ReportNo = u"R2";
  report_desk::HandOverAvailableReport(orphan);
  // A null record is accepted and ignored.
  report_desk::HandOverAvailableReport(nullptr);
  win32::PumpUntilIdleForTesting();
  OpenPane();
  EXPECT_EQ(list().GetItemCount(), 1) << "R1 from the catalogue, R2 never arrived";
}

}  // namespace
}  // namespace report_desk_testing
