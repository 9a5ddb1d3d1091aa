// CReportNewTaskDlg: the modal dialog in which the user names a new report task and picks the
// time of day it runs at. It sends nothing: after OK the caller reads the name and the time
// (hour × 100 + minute, TaskDateTime) and sends the request. A name the task request cannot
// hold (99 bytes in the code page) is refused with a message rather than cut. UI thread.

#ifndef TORVI_REPORT_DESK_INCLUDE_REPORT_DESK_REPORT_NEW_TASK_DLG_H_
#define TORVI_REPORT_DESK_INCLUDE_REPORT_DESK_REPORT_NEW_TASK_DLG_H_

#include "mfc/dialog.h"
#include "mfc/ole_date_time.h"

class CReportNewTaskDlg : public CDialog {
  DECLARE_DYNAMIC(CReportNewTaskDlg)

 public:
  static constexpr UINT kTemplate = 14202;
  static constexpr int kNameEdit = 14211;
  static constexpr int kTimePicker = 14213;
  static constexpr int kCreateButton = 14214;
  static constexpr int kMaxNameChars = 99;

  explicit CReportNewTaskDlg(CWnd* pParent = nullptr);
  ~CReportNewTaskDlg() override;

  INT_PTR DoModal() override;
  BOOL OnInitDialog() override;

  // The time of day as the task requests carry it.
  int GetTaskDateTime() const { return m_ScheduleTime.GetHour() * 100 + m_ScheduleTime.GetMinute(); }

  CString m_strTaskName;
  COleDateTime m_ScheduleTime;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  void OnCreateTask();
  DECLARE_MESSAGE_MAP()
};

#endif  // TORVI_REPORT_DESK_INCLUDE_REPORT_DESK_REPORT_NEW_TASK_DLG_H_
