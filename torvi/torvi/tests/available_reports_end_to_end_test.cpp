// The available reports pane in the signed-on main frame against the test broker, trader02:
// a print handed over opens the pane through the main frame's show message and lists it;
// DOWNLOAD fetches the PDF through the report session into the report folder byte for byte
// (a large one in many packets too), AVAILABLE opens it with the shell, and the pane closed
// and opened again lists the same rows from its catalogue. A broker whose PDF names climb
// out of the folder gets nothing written outside it and nothing opened.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "report_desk/available_reports_pane.h"
#include "report_desk/report_path_handle.h"
#include "testbroker/broker_options.h"
#include "testbroker/report_desk.h"
#include "testsupport/pump_for_testing.h"
#include "testsupport/torvi_app_fixture.h"
#include "torvi/mainfrm.h"
#include "torvi/module_hooks.h"
#include "torvi/torvi_messages.h"
#include "win32/listview.h"
#include "win32/path_map.h"
#include "win32/ui_test_hooks.h"

namespace torvi_test {
namespace {

using Column = CAvailableReportsPane::Column;

std::string FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The PDF the broker makes for one of its first prints.
std::string BrokerPdf(const std::string& report_no) {
  testbroker::ReportDesk desk;
  return desk.Pdf(desk.orders()[report_no]);
}

class AvailableReportsEndToEndTest : public TorviAppTest {
 protected:
  AvailableReportsEndToEndTest() {
    UseProgramFrameHooks();
    const TorviModuleHooks program = ProgramModuleHooks();
    hooks_.create_pane_by_class = program.create_pane_by_class;
    hooks_.show_api_error = program.show_api_error;
    hooks_.panes.available_reports = program.panes.available_reports;
    scoped_hooks_.reset();
    scoped_hooks_ = std::make_unique<ScopedModuleHooksForTesting>(hooks_);
    // This sign-on's report session is new: its download folder is given again.
    CReportPathHandle::ResetFolderSentForTesting();
  }

  void StartSignedOn(testbroker::BrokerOptions options = testbroker::BrokerOptions()) {
    broker_.Start(options);
    ASSERT_TRUE(Start());
    win32::PumpUntilIdleForTesting();
    ASSERT_NE(Frame(), nullptr);
  }

  CAvailableReportsPane* Pane() { return DYNAMIC_DOWNCAST(CAvailableReportsPane, Frame()->FindPaneByID(32910)); }

  // Hands one of the broker's done prints over as the generator and the viewer do.
  void HandOver(const char16_t* number, const char16_t* time) {
    auto* record = new AvailableReportData;
    record->ReportNo = number;
    record->FileName = CString(number) + u".pdf";
    record->ReportName = u"Daily Statement";
    record->Category = u"Daily Reports";
    record->CreatedBy = u"trader01";
    record->CreatedTime = time;
    record->ParamValues = u"A1,20240131";
    record->ParamIDs = {1, 2};
    report_desk::HandOverAvailableReport(record);
    win32::PumpUntilIdleForTesting();
  }

  int RowOf(const char16_t* number) {
    CAvailableReportList& list = Pane()->GetListForTesting();
    for (int row = 0; row < list.GetItemCount(); ++row) {
      if (list.GetItemText(row, Column::kReportNoColumn) == CString(number)) return row;
    }
    return -1;
  }

  void Click(int row, int column) {
    CAvailableReportList& list = Pane()->GetListForTesting();
    CRect cell;
    ASSERT_TRUE(list.GetCellRect(row, column, LVIR_BOUNDS, cell));
    win32::ClickForTesting(list.GetSafeHwnd(), cell.CenterPoint());
    win32::PumpUntilIdleForTesting();
  }

  CString State(const char16_t* number) {
    const int row = RowOf(number);
    return row < 0 ? CString(u"(none)") : Pane()->GetListForTesting().GetItemText(row, Column::kStateColumn);
  }

  std::string Folder() { return win32::ToNativePath(Pane()->GetFolderForTesting().GetReportPath().GetString()); }

  // Clicks DOWNLOAD and waits for the download's end.
  bool Download(const char16_t* number) {
    Click(RowOf(number), Column::kStateColumn);
    return testsupport::PumpUntil([&] { return State(number) != CString(u"DOWNLOADING"); });
  }
};

TEST_F(AvailableReportsEndToEndTest, AHandedOverPrintIsDownloadedByteForByteOpenedAndKeptAcrossAReopen) {
  StartSignedOn();
  ASSERT_EQ(Pane(), nullptr);
  HandOver(u"R0001", u"20240131093000");
  ASSERT_NE(Pane(), nullptr) << "the show message opened the pane";
  EXPECT_EQ(CAvailableReportsPane::m_hAvaReportWnd, Pane()->GetSafeHwnd());
  ASSERT_EQ(State(u"R0001"), CString(u"DOWNLOAD"));

  ASSERT_TRUE(Download(u"R0001"));
  EXPECT_EQ(State(u"R0001"), CString(u"AVAILABLE"));
  const std::string folder = Folder();
  EXPECT_EQ(FileBytes(folder + "/R0001.pdf"), BrokerPdf("R0001"));
  Click(RowOf(u"R0001"), Column::kStateColumn);
  ASSERT_FALSE(shell_.requests().empty());
  EXPECT_EQ(shell_.requests().back().target, folder + "/R0001.pdf");

  // The monthly statement is far beyond one packet.
  HandOver(u"R0002", u"20240131100000");
  ASSERT_TRUE(Download(u"R0002"));
  EXPECT_EQ(State(u"R0002"), CString(u"AVAILABLE"));
  const std::string large = BrokerPdf("R0002");
  ASSERT_GT(large.size(), 100000u);
  EXPECT_EQ(FileBytes(folder + "/R0002.pdf"), large);

  // Closed as its caption's close does, and opened again: the same rows from the catalogue.
  CAvailableReportsPane* closing = Pane();
  Frame()->ClosePane(closing->GetParent(), closing);
  ASSERT_TRUE(testsupport::PumpUntil([] { return CAvailableReportsPane::m_hAvaReportWnd == nullptr; }));
  win32::PumpUntilIdleForTesting();
  ::SendMessageW(Frame()->GetSafeHwnd(), WM_SHOW_AVAILABLE_REPORT, 0, 0);
  win32::PumpUntilIdleForTesting();
  ASSERT_NE(Pane(), nullptr);
  EXPECT_EQ(State(u"R0002"), CString(u"AVAILABLE"));
  EXPECT_EQ(State(u"R0001"), CString(u"AVAILABLE"));
  EXPECT_EQ(RowOf(u"R0002"), 0) << "newest first";
  EXPECT_TRUE(boxes_.empty()) << ::testing::PrintToString(boxes_);
}

TEST_F(AvailableReportsEndToEndTest, AServerNameClimbingOutOfTheFolderWritesNothingOutsideAndOpensNothingOutside) {
  testbroker::BrokerOptions options;
  options.report_fault = testbroker::ReportFault::kParentInName;
  StartSignedOn(options);
  // The transfer names "..\R0001.pdf": the report API keeps only the name's last part, in
  // the folder, where the row's own plain name finds it.
  HandOver(u"R0001", u"20240131093000");
  ASSERT_NE(Pane(), nullptr);
  const std::string folder = Folder();
  ASSERT_TRUE(Download(u"R0001"));
  EXPECT_FALSE(std::filesystem::exists(folder + "/../R0001.pdf")) << "nothing beside the folder";
  EXPECT_EQ(FileBytes(folder + "/R0001.pdf"), BrokerPdf("R0001"));
  EXPECT_EQ(State(u"R0001"), CString(u"AVAILABLE"));

  // A print whose own name climbs out stays at DOWNLOAD whatever the server answers, and
  // nothing is opened.
  auto* record = new AvailableReportData;
  record->ReportNo = u"R0002";
  record->FileName = u"..\\R0002.pdf";
  record->ReportName = u"Monthly Statement";
  record->CreatedTime = u"20240131100000";
  report_desk::HandOverAvailableReport(record);
  win32::PumpUntilIdleForTesting();
  ASSERT_TRUE(Download(u"R0002"));
  EXPECT_EQ(State(u"R0002"), CString(u"DOWNLOAD"));
  Click(RowOf(u"R0002"), Column::kStateColumn);
  testsupport::PumpUntil([&] { return State(u"R0002") != CString(u"DOWNLOADING"); });
  EXPECT_TRUE(shell_.requests().empty()) << "nothing opened";
  EXPECT_FALSE(std::filesystem::exists(folder + "/../R0002.pdf"));
  EXPECT_TRUE(boxes_.empty()) << ::testing::PrintToString(boxes_);
}

}  // namespace
}  // namespace torvi_test
