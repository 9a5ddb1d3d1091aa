// CScheduleParameretsDlg: the parameters of one report of the shown task, at the foot of the
// schedule's task report list view. It is built like the generator's parameters dialog, on
// the same rows (every report parameter's setting fetched once, one row per parameter, the
// shown report's rows one under the other in an area that scrolls), and sends the task's
// values for the report: GENERATE_REPORT_TASK_INSERT when the view adds the report to the
// task, GENERATE_REPORT_TASK_UPDATE from its own update button when the values of a report
// already in the task change. A parameter without a setting takes no row and is sent empty;
// a value longer than its field is refused with a message, never cut.
//
// Replies come on the API thread and only build closures from their records and the values
// bound to them; the controls change on the UI thread.

#ifndef TORVI_REPORT_DESK_INCLUDE_REPORT_DESK_SCHEDULE_PARAMS_DLG_H_
#define TORVI_REPORT_DESK_INCLUDE_REPORT_DESK_SCHEDULE_PARAMS_DLG_H_

#include <memory>
#include <vector>

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

#include "buttonst/button_st.h"
#include "mfc/dialog.h"
#include "mfc/gdi_objects.h"
#include "report_desk/param_scroll.h"
#include "report_desk/report_params.h"

class CAPITrait;
class CReportScheduleDialogLinks;

namespace report_desk {
class ParamRows;
}

class CScheduleParameretsDlg : public CDialog {
  DECLARE_DYNAMIC(CScheduleParameretsDlg)

 public:
  static constexpr UINT kTemplate = 14278;
  static constexpr int kTitle = 14226;
  static constexpr int kUpdateButton = 14227;
  static constexpr int kUpdateIcon = 14209;

  CScheduleParameretsDlg();
  ~CScheduleParameretsDlg() override;

  void SetControlFont(CFont* font) { m_pControlFont = font; }
  void SetMediator(CReportScheduleDialogLinks* mediator) { m_pMediator = mediator; }
  void SetTaskID(int taskID) { m_nTaskID = taskID; }
  BOOL CreateIn(CWnd* parent);
  BOOL OnInitDialog() override;

  void ClearParams();
  void ShowReportParams(int reportID, const std::vector<int>& parameterIDs, const CString& values);
  void LayoutParamRows();
  // Sends GENERATE_REPORT_TASK_INSERT of the shown report; false when nothing was sent.
  bool InsertTaskReport();
  void OnBnClickedUpdateParams();
  void SetLang(int language);

  void API_report_settings_list_RSP(const boost::shared_ptr<CAPITrait>& handle, boost::function<void()>* closure);
  void CreateParamControls(const std::vector<report_desk::ReportParamData>& params,
                           const report_desk::ParamCodeMap& codes);
  void API_generate_report_task_insert_RSP(const boost::shared_ptr<CAPITrait>& handle, int taskID,
                                           boost::function<void()>* closure);
  void OnTaskReportInserted(int taskID);
  void API_generate_report_task_update_RSP(const boost::shared_ptr<CAPITrait>& handle, const CString& values,
                                           boost::function<void()>* closure);
  void OnTaskReportUpdated(int taskID, int reportID, const CString& values);

  int GetContentHeightForTesting() const { return m_nContentHeight; }
  int GetShownReportForTesting() const { return m_nReportID; }
  CWnd* ValueControlForTesting(int id);
  const report_desk::ParamCodeMap& CodesForTesting() const;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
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
  std::unique_ptr<report_desk::ParamRows> m_pRows;
  CReportScheduleDialogLinks* m_pMediator = nullptr;
  std::vector<int> m_ParamIDs;
  int m_nReportID = -1;
  int m_nTaskID = -1;
  int m_nContentHeight = 0;
  report_desk::ParamScroll m_Scroll;
  CButtonST m_UpdateButton;
};

#endif  // TORVI_REPORT_DESK_INCLUDE_REPORT_DESK_SCHEDULE_PARAMS_DLG_H_
