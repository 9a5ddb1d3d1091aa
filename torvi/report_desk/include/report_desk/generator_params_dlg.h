// CGeneratorParameretsDlg: the generator's parameters, below its print list. It fetches every
// report parameter's setting once and makes one row per parameter (name, a value control of
// the parameter's kind, description); a selected report shows its own rows, one under the
// other, in an area that scrolls. GENERATE sends the shown values with
// REPORT_PDF_REQUEST_CREATE, and the schedule panel's ADD sends them with
// GENERATE_REPORT_TASK_INSERT for a task; a value too long for the request is refused with a
// message, never cut. A parameter without a setting gets no row and is sent empty.
//
// The reply handlers carry their sequence number into the UI closure; only the UI thread
// touches the pending values. UI thread but for the reply handlers.

#ifndef TORVI_REPORT_DESK_INCLUDE_REPORT_DESK_GENERATOR_PARAMS_DLG_H_
#define TORVI_REPORT_DESK_INCLUDE_REPORT_DESK_GENERATOR_PARAMS_DLG_H_

#include <map>
#include <memory>
#include <vector>

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

#include "mfc/dialog.h"
#include "mfc/gdi_objects.h"
#include "report_desk/param_scroll.h"
#include "report_desk/report_params.h"

class CAPITrait;
class CReportGeneratorMediator;
class CReportToolTipDlg;

namespace report_desk {
class ParamRows;
}

class CGeneratorParameretsDlg : public CDialog {
  DECLARE_DYNAMIC(CGeneratorParameretsDlg)

 public:
  static constexpr UINT kTemplate = 14248;
  static constexpr int kTitle = 14261;

  CGeneratorParameretsDlg();
  ~CGeneratorParameretsDlg() override;

  void SetControlFont(CFont* font) { m_pControlFont = font; }
  void SetToolTip(CReportToolTipDlg* tip) { m_pToolTip = tip; }
  void SetMediator(CReportGeneratorMediator* mediator) { m_pMediator = mediator; }
  BOOL CreateIn(CWnd* parent);
  BOOL OnInitDialog() override;

  void ShowReportParams(int reportID, const std::vector<int>& parameterIDs);
  void LayoutParamRows();
  // Sends REPORT_PDF_REQUEST_CREATE; false when nothing was sent (no parameters, or a value
  // refused).
  bool GenerateReport();
  // Sends GENERATE_REPORT_TASK_INSERT of the shown report for the task; false when nothing
  // was sent.
  bool AddReportToTask(int taskID);

  void OnReportSettingsListRsp(const boost::shared_ptr<CAPITrait>& handle, boost::function<void()>* closure);
  void CreateParamControls(const std::vector<report_desk::ReportParamData>& params,
                           const report_desk::ParamCodeMap& codes);
  void OnGenerateRsp(const boost::shared_ptr<CAPITrait>& handle, int sequence, boost::function<void()>* closure);
  void OnGenerateDone(int sequence, const CString& reportNo, const CString& creator, int state);
  void OnAddToTaskRsp(const boost::shared_ptr<CAPITrait>& handle, boost::function<void()>* closure);
  void OnAddToTaskDone(int taskID);

  int GetContentHeightForTesting() const { return m_nContentHeight; }
  CWnd* ValueControlForTesting(int id);
  size_t PendingForTesting() const { return m_Pending.size(); }

 protected:
  HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
  BOOL OnEraseBkgnd(CDC* pDC);
  void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
  LRESULT OnLanguage(WPARAM wParam, LPARAM lParam);
  DECLARE_MESSAGE_MAP()

 private:
  void PlaceRows(bool moveNames);

  CFont m_TitleFont;
  CBrush m_Background;
  CFont* m_pControlFont = nullptr;
  CReportToolTipDlg* m_pToolTip = nullptr;
  CReportGeneratorMediator* m_pMediator = nullptr;
  std::unique_ptr<report_desk::ParamRows> m_pRows;
  std::vector<int> m_ParamIDs;
  int m_nReportID = -1;
  int m_nContentHeight = 0;
  report_desk::ParamScroll m_Scroll;
  // Request sequence number to the values text sent with it.
  std::map<int, CString> m_Pending;
  int m_nSequence = 0;
};

#endif  // TORVI_REPORT_DESK_INCLUDE_REPORT_DESK_GENERATOR_PARAMS_DLG_H_
