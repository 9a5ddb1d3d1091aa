// CReportScheduleInfoDlg: the schedule's task information at the top of its task report list
// view. It shows the name and time of day of the task selected in the task tree; CONFIRM
// sends REPORT_TASK_UPDATE with what changed, and the tree takes the change over once the
// server confirms it. A name longer than the request's 99 bytes in the code page is refused,
// never cut; a task whose time is no time of day ("25:70") shows it as read, and CONFIRM stays
// off for it, so no time is sent that the user did not choose.
//
// The reply comes on the API thread and only builds the closure from its record and the
// values bound to it; the controls and the tree change on the UI thread.

#ifndef TORVI_REPORT_DESK_INCLUDE_REPORT_DESK_REPORT_SCHEDULE_INFO_DLG_H_
#define TORVI_REPORT_DESK_INCLUDE_REPORT_DESK_REPORT_SCHEDULE_INFO_DLG_H_

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

#include "mfc/dialog.h"
#include "mfc/ole_date_time.h"

class CAPITrait;
class CFont;
class CReportScheduleDialogLinks;

class CReportScheduleInfoDlg : public CDialog {
  DECLARE_DYNAMIC(CReportScheduleInfoDlg)

 public:
  static constexpr UINT kTemplate = 14277;
  static constexpr int kGroup = 14222;
  static constexpr int kNameLabel = 14221;
  static constexpr int kTimeLabel = 14280;
  static constexpr int kNameEdit = 14223;
  static constexpr int kTimePicker = 14225;
  static constexpr int kConfirmButton = 14224;
  static constexpr int kMaxNameChars = 99;

  CReportScheduleInfoDlg();
  ~CReportScheduleInfoDlg() override;

  void SetCaptionFont(CFont* font) { m_pCaptionFont = font; }
  void SetMediator(CReportScheduleDialogLinks* mediator) { m_pMediator = mediator; }
  BOOL CreateIn(CWnd* parent);
  BOOL OnInitDialog() override;

  void SetTask(int taskID, const CString& name, int taskDateTime);

  void API_report_task_update_RSP(const boost::shared_ptr<CAPITrait>& handle, const CString& name, int taskDateTime,
                                  boost::function<void()>* closure);
  void OnTaskUpdated(int taskID, const CString& name, int taskDateTime, int flags);

  // The time as shown in place of the picker for a task whose time is no time of day.
  CString UnreadableTimeForTesting() const;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  void OnBnClickedConfirm();
  LRESULT OnLanguage(WPARAM wParam, LPARAM lParam);
  DECLARE_MESSAGE_MAP()

 private:
  void EnableControls(BOOL enable);

  CReportScheduleDialogLinks* m_pMediator = nullptr;
  CFont* m_pCaptionFont = nullptr;
  int m_nTaskID = -1;
  CString m_strName;
  COleDateTime m_Time;
  CString m_strShownName;
  int m_nShownDateTime = 0;
  // Whether the shown task's time reads as a time of day.
  bool m_bTimeShown = true;
};

#endif  // TORVI_REPORT_DESK_INCLUDE_REPORT_DESK_REPORT_SCHEDULE_INFO_DLG_H_
