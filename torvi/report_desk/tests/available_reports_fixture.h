// The available reports pane in a test frame, in an installation folder of the test's own:
// the download requests it sends are caught, a stand-in parameter panel records what it is
// shown, and the shell and the modal loops are recorded.

#ifndef TORVI_REPORT_DESK_TESTS_AVAILABLE_REPORTS_FIXTURE_H_
#define TORVI_REPORT_DESK_TESTS_AVAILABLE_REPORTS_FIXTURE_H_

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "kit_testing/ui_test_host.h"
#include "mfc/afxcontrolbars.h"
#include "report_desk/available_reports_pane.h"
#include "testsupport/main_window_for_testing.h"
#include "testsupport/recording_broadcasts_for_testing.h"
#include "testsupport/shell_recorder_for_testing.h"
#include "torviapi/api_trait.h"

namespace report_desk_testing {

// The parameter panel's stand-in: a plain child window that keeps what it was given.
class RecordingParamPanel;

struct ParamPanelLog {
  std::vector<std::vector<int>> ids;
  std::vector<CString> values;
  int made = 0;
};

class AvailableReportsTest : public kit_testing::UiTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  void OpenPane();
  // The pane's window goes, which writes the catalogue.
  void ClosePane();

  CAvailableReportList& list() { return pane_->GetListForTesting(); }
  std::string FolderNative() const;
  // The report folder: Reports in the installation folder, which holds Config.
  // Writes `bytes` to the file `name` in the report folder.
  void WriteReportFile(const std::string& name, const std::string& bytes) const;
  bool ReportFileExists(const std::string& name) const;

  // Hands a report over as the generator does: posted, then the queue run.
  void HandOver(const char16_t* number, const char16_t* time, const char16_t* name = u"Statement",
                const char16_t* file = nullptr);
  std::vector<CString> Column(int column);
  int RowOf(const char16_t* number);
  // A person's click on the cell.
  void ClickCell(int row, int column);
  // Answers the download request `index` as the API thread does; whether it threw.
  bool AnswerDownload(size_t index, int progress);
  bool AnswerDownloadWithError(size_t index, int error);
  // Gives request `index` its answer, then delivers it as the API thread does.
  bool AnswerWith(size_t index, const std::function<void(CAPITrait&)>& answer);
  std::vector<CString> Shaded();
  void WritePicture(const std::string& name);

  std::string root_;
  std::string registry_;
  CWinAppEx app_;
  testsupport::MainWindowForTesting main_;
  std::unique_ptr<testsupport::RecordingDelegateForTesting> delegate_;
  testsupport::ShellRecorderForTesting shell_;
  std::vector<boost::shared_ptr<CAPITrait>> sent_;
  std::shared_ptr<ParamPanelLog> panel_log_ = std::make_shared<ParamPanelLog>();
  CFrameWndEx* frame_ = nullptr;
  CAvailableReportsPane* pane_ = nullptr;
};

}  // namespace report_desk_testing

#endif  // TORVI_REPORT_DESK_TESTS_AVAILABLE_REPORTS_FIXTURE_H_
