/*
 * Gives each test an available reports pane docked in a real frame window, with its settings
 * folder, registry file, request sender and parameter panel replaced. SetUp puts the replacements
 * in place before the pane opens, and TearDown closes the pane before taking them away. Requests
 * from the pane collect in sent_, where a test picks one by index and has it answered with a reply
 * or an error. Helpers that post or click run the message loop before they return, so a test can
 * check the result at once.
 */
#include "available_reports_fixture.h"
#include "report_pane_fixture.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "config_store/config_data.h"
#include "config_store/config_folder_for_testing.h"
#include "config_store/res_mgr.h"
#include "mfc/message_map.h"
#include "mfc/string_conversion.h"
#include "report_desk/report_dialog_seams.h"
#include "report_dialog_fixture.h"
#include "torviapi/api_exception.h"
#include "torviapi/error_rsp.h"
#include "torviapi/report_records.h"
#include "ui/widget_module.h"
#include "win32/listview.h"
#include "win32/path_map.h"
#include "win32/registry.h"
#include "win32/ui_test_hooks.h"

namespace report_desk_testing {

namespace {

// A main frame that accepts docked panes on all sides, which OpenPane needs before it can dock the
// pane.
class ReportFrame : public CFrameWndEx {
 protected:
  int OnCreate(LPCREATESTRUCT create) {
    // Passing on -1 stops the creation of the window, so Create in SetUp fails too.
    if (CFrameWndEx::OnCreate(create) == -1) return -1;
    EnableDocking(CBRS_ALIGN_ANY);
    return 0;
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ReportFrame, CFrameWndEx)
  ON_WM_CREATE()
END_MESSAGE_MAP()

}  // namespace

// Takes the place of the parameter panel and notes what the pane asks of it. The log is shared, so
// a test can still read it after the pane has destroyed the panel.
class RecordingParamPanel : public IAvailableReportParamPanel {
 public:
  explicit RecordingParamPanel(std::shared_ptr<ParamPanelLog> log) : log_(std::move(log)) {}
  ~RecordingParamPanel() override {
    if (window_.GetSafeHwnd() != nullptr) window_.DestroyWindow();
  }
  bool CreatePanel(CWnd* parent) override {
    ++log_->made;
    return window_.Create(nullptr, u"parameters", WS_CHILD | WS_BORDER, CRect(0, 0, 10, 10), parent, 0x6F0) != FALSE;
  }
  CWnd* GetPanelWindow() override { return window_.GetSafeHwnd() != nullptr ? &window_ : nullptr; }
  void SetReportParams(const std::vector<int>& ids, const CString& values) override {
    // One call adds one entry to each list, so the same index in ids and values belongs to the
    // same call.
    log_->ids.push_back(ids);
    log_->values.push_back(values);
  }
  void* GetVisitor() override { return this; }

 private:
  std::shared_ptr<ParamPanelLog> log_;
  CWnd window_;
};

void AvailableReportsTest::SetUp() {
  const auto* test = testing::UnitTest::GetInstance()->current_test_info();
  // The process ID and the test name keep tests that run at the same time out of each other's
  // files.
  root_ = testing::TempDir() + "available_reports_" + std::to_string(getpid()) + "_" + test->name();
  config_store::SetConfigFolderForTesting(CString(win32::ToWindowsPath(root_ + "/Config").c_str()));
  registry_ = root_ + ".reg";
  win32::SetRegistryFileForTesting(registry_);
  app_.m_pszAppName = u"ReportDeskTests";
  app_.SetRegistryKey(u"ReportDeskTests");
  // Keeps the framework from storing the window layout, so one test's docking does not show up in
  // the next.
  app_.m_bSaveState = FALSE;
  CResMgr::GetInstance()->SwitchLang(0);
  delegate_ = std::make_unique<testsupport::RecordingDelegateForTesting>();
  WidgetModule::SetMainHWND(main_.GetSafeHwnd());
  CReportPathHandle::SetFolderSenderForTesting([](const CString&) {});
  // The sender only stores the handle, so a request stays unanswered until the test answers it
  // through AnswerWith. It captures this, so TearDown has to remove it.
  CAvailableReportsPane::SetSenderForTesting(
      [this](const boost::shared_ptr<CAPITrait>& handle) { sent_.push_back(handle); });
  auto log = panel_log_;
  // Captures a copy of the shared pointer and not the fixture, so each panel made adds to the same
  // log.
  report_desk::SetAvailableReportParamPanelMaker([log] { return std::make_unique<RecordingParamPanel>(log); });
  // An MFC frame window deletes itself when it is destroyed, so TearDown calls DestroyWindow and
  // not delete.
  frame_ = new ReportFrame;
  app_.m_pMainWnd = frame_;
  ASSERT_TRUE(frame_->Create(nullptr, u"Reports"));
  frame_->SetWindowPos(nullptr, 0, 0, 1000, 420, SWP_NOZORDER);
  frame_->ShowWindow(SW_SHOW);
  // Comes last, because the pane must find the replaced folder, sender and panel maker when it is
  // created.
  OpenPane();
}

void AvailableReportsTest::TearDown() {
  // Closing saves the catalogue and uses delegate_, so it has to happen while the folder and the
  // delegate are still in place.
  ClosePane();
  frame_->DestroyWindow();
  report_desk::SetAvailableReportParamPanelMaker(nullptr);
  CAvailableReportsPane::SetSenderForTesting(nullptr);
  CReportPathHandle::SetFolderSenderForTesting(nullptr);
  WidgetModule::SetMainHWND(nullptr);
  delegate_.reset();
  app_.m_pMainWnd = nullptr;
  win32::SetRegistryFileForTesting("");
  std::remove(registry_.c_str());
  config_store::SetConfigFolderForTesting(CString());
  kit_testing::UiTest::TearDown();
  // The language is held by singletons that outlive the test, so it is put back for the next one.
  CConfigData::GetInstance()->SetLangue(0);
  CResMgr::GetInstance()->SwitchLang(0);
}

void AvailableReportsTest::OpenPane() {
  CObject* made = RUNTIME_CLASS(CAvailableReportsPane)->CreateObject();
  pane_ = dynamic_cast<CAvailableReportsPane*>(made);
  // A failed ASSERT leaves only this helper; the test that called it goes on.
  ASSERT_NE(pane_, nullptr);
  ASSERT_TRUE(pane_->Create(u"AVAILABLE REPORT", frame_, WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, 32910));
  pane_->EnableDocking(CBRS_ALIGN_ANY);
  frame_->DockPane(pane_);
  frame_->RecalcLayout();
  win32::PumpUntilIdleForTesting();
}

void AvailableReportsTest::ClosePane() {
  // Lets a test close the pane itself: the call in TearDown then finds nullptr and does nothing.
  if (pane_ == nullptr) return;
  std::vector<void*> visitors;
  pane_->GetVistors(visitors);
  delegate_->FlushRoad();
  pane_->DestroyWindow();
  pane_ = nullptr;
  win32::PumpUntilIdleForTesting();
}

std::string AvailableReportsTest::FolderNative() const { return root_ + "/Reports"; }

void AvailableReportsTest::WriteReportFile(const std::string& name, const std::string& bytes) const {
  std::ofstream(FolderNative() + "/" + name, std::ios::binary) << bytes;
}

bool AvailableReportsTest::ReportFileExists(const std::string& name) const {
  return std::ifstream(FolderNative() + "/" + name).good();
}

void AvailableReportsTest::HandOver(const char16_t* number, const char16_t* time, const char16_t* name,
                                    const char16_t* file) {
  // The record travels as a pointer in the message, and the fixture neither keeps nor deletes it
  // once it is posted.
  auto* record = new AvailableReportData;
  record->ReportNo = number;
  // Without a file name the number gives it: R1 becomes R1.pdf.
  record->FileName = file != nullptr ? CString(file) : CString(number) + u".pdf";
  record->PrintID = u"7";
  record->Category = u"Daily";
  record->ReportName = name;
  record->CreatedBy = u"trader02";
  record->CreatedTime = time;
  record->ParamValues = u"A,2024-01-31";
  record->ParamIDs = {3, 5};
  ASSERT_TRUE(::PostMessageW(CAvailableReportsPane::m_hAvaReportWnd, WM_ADD_AVAILABLE_REPORT,
                             reinterpret_cast<WPARAM>(record), 0));
  // PostMessage returns before the pane has seen the record, so the queue is run here to get the
  // row into the list.
  win32::PumpUntilIdleForTesting();
}

std::vector<CString> AvailableReportsTest::Column(int column) {
  std::vector<CString> texts;
  for (int row = 0; row < list().GetItemCount(); ++row) texts.push_back(list().GetItemText(row, column));
  return texts;
}

// Returns the first match, or -1 if no row has the number. Rows can move when records are added,
// so look the row up again each time.
int AvailableReportsTest::RowOf(const char16_t* number) {
  for (int row = 0; row < list().GetItemCount(); ++row) {
    if (list().GetItemText(row, CAvailableReportsPane::kReportNoColumn) == CString(number)) return row;
  }
  return -1;
}

void AvailableReportsTest::ClickCell(int row, int column) {
  CRect cell;
  ASSERT_TRUE(list().GetCellRect(row, column, LVIR_BOUNDS, cell)) << row << "," << column;
  // Clicks the middle of the cell through the window, so the pane's own click handling runs.
  win32::ClickForTesting(list().GetSafeHwnd(), cell.CenterPoint());
  win32::PumpUntilIdleForTesting();
}

// Progress is the only field set. The catalogue test uses 100 for a finished download.
bool AvailableReportsTest::AnswerDownload(size_t index, int progress) {
  return AnswerWith(index, [progress](CAPITrait& handle) {
    auto* reply = new _download_report_pdf_rsp_t;
    reply->Progress = progress;
    handle.SetAPIStructPtr(reply);
  });
}

bool AvailableReportsTest::AnswerDownloadWithError(size_t index, int error_number) {
  return AnswerWith(index, [error_number](CAPITrait& handle) {
    auto* error = new error_rsp;
    error->ErrNo = error_number;
    handle.SetRspErrorPtr(error);
  });
}

bool AvailableReportsTest::AnswerWith(size_t index, const std::function<void(CAPITrait&)>& answer) {
  EXPECT_LT(index, sent_.size());
  // EXPECT_LT notes the failure but does not stop, so this return is what keeps the index inside
  // sent_.
  if (index >= sent_.size()) return false;
  // The answer is put into the very handle the pane sent, so it reaches the callback the pane set
  // on it.
  answer(*sent_[index]);
  return DeliverReply(sent_[index]);
}

std::vector<CString> AvailableReportsTest::Shaded() {
  std::vector<CString> numbers;
  for (int row = 0; row < list().GetItemCount(); ++row) {
    // Column 0 holds the key that IsShaded takes, and column 2 the report number that the tests
    // compare.
    if (list().IsShaded(list().GetItemText(row, 0))) numbers.push_back(list().GetItemText(row, 2));
  }
  return numbers;
}

void AvailableReportsTest::WritePicture(const std::string& name) {
  const std::string file = "available_reports_" + name + "_" + std::to_string(getpid()) + ".png";
  EXPECT_TRUE(win32::RenderWindowToPngForTesting(frame_->GetSafeHwnd(), testing::TempDir() + file));
  // When the variable is set, a second copy goes to the folder it names, which must already exist.
  if (const char* kept = std::getenv("TORVI_TEST_PICTURES")) {
    EXPECT_TRUE(win32::RenderWindowToPngForTesting(frame_->GetSafeHwnd(), std::string(kept) + "/" + file));
  }
}

BEGIN_MESSAGE_MAP(ShowingMainWindow, CWnd)
  ON_MESSAGE(WM_SHOW_AVAILABLE_REPORT_PANE, &ShowingMainWindow::OnShow)
END_MESSAGE_MAP()

}  // namespace report_desk_testing
