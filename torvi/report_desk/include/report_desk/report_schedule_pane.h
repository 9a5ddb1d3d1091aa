// CReportSchedulePane: where the user keeps the report tasks of the report server. Its left
// side is the tree of the tasks with NEW TASK below it, its right side the selected task's
// reports with the task's information above them and the selected report's parameters
// below (report_schedule_views.h). The open pane's window is m_hScheReportWnd (null while it
// is closed): the generator posts WM_TASK_ADDED and WM_TASK_REPORT_ADDED to it with a TaskID.
//
// CReportScheduleMediator links the windows of one pane; it owns none of them.
// UI thread.

#ifndef TORVI_REPORT_DESK_INCLUDE_REPORT_DESK_REPORT_SCHEDULE_PANE_H_
#define TORVI_REPORT_DESK_INCLUDE_REPORT_DESK_REPORT_SCHEDULE_PANE_H_

#include <memory>
#include <vector>

#include "mfc/c_string.h"
#include "report_desk/report_split_pane.h"
#include "report_desk/report_task_data.h"
#include "report_desk/schedule_dialog_links.h"

class CReportSchedulePane;
class CReportScheduleFormView;
class CReportScheduleTreeView;
class IScheduleInfoDialog;
class IScheduleParamsDialog;

// It also serves the task information and schedule parameters dialogs: a task's change goes
// to the tree, a reload and a report's new values to the task report list.
class CReportScheduleMediator : public CReportScheduleDialogLinks {
 public:
  void UpdateTask(int taskID, const CString& name, int taskDateTime, int flags) override;
  void LoadTask(int taskID) override;
  void UpdateReportParamValues(int reportID, const CString& values) override;

  void SetPane(CReportSchedulePane* pane) { m_pPane = pane; }
  CReportSchedulePane* GetPane() const { return m_pPane; }
  void SetTreeView(CReportScheduleTreeView* view) { m_pTreeView = view; }
  CReportScheduleTreeView* GetTreeView() const { return m_pTreeView; }
  void SetFormView(CReportScheduleFormView* view) { m_pFormView = view; }
  CReportScheduleFormView* GetFormView() const { return m_pFormView; }
  void SetParamDlg(IScheduleParamsDialog* dialog) { m_pParamDlg = dialog; }
  IScheduleParamsDialog* GetParamDlg() const { return m_pParamDlg; }
  void SetInfoDlg(IScheduleInfoDialog* dialog) { m_pInfoDlg = dialog; }
  IScheduleInfoDialog* GetInfoDlg() const { return m_pInfoDlg; }

 private:
  CReportSchedulePane* m_pPane = nullptr;
  CReportScheduleTreeView* m_pTreeView = nullptr;
  CReportScheduleFormView* m_pFormView = nullptr;
  IScheduleParamsDialog* m_pParamDlg = nullptr;
  IScheduleInfoDialog* m_pInfoDlg = nullptr;
};

class CReportSchedulePane : public CReportSplitPane {
  DECLARE_SERIAL(CReportSchedulePane)

 public:
  static constexpr UINT kTemplate = 14204;
  static HWND m_hScheReportWnd;

  CReportSchedulePane();
  ~CReportSchedulePane() override;

  UINT GetDlgTemplateID() const override { return kTemplate; }
  void GetVistors(std::vector<void*>& visitors) override;
  void SetLang(int language) override;
  void SetFont(int size) override;
  using CRCPaneDialog::SetFont;

  CReportScheduleMediator* GetMediator() { return m_pMediator.get(); }

 protected:
  void LinkViews(CWnd* left, CWnd* right) override;
  void StartViews() override;
  void OnDestroy();
  LRESULT OnTaskAdd(WPARAM wParam, LPARAM lParam);
  LRESULT OnTaskReportAdd(WPARAM wParam, LPARAM lParam);
  DECLARE_MESSAGE_MAP()

 private:
  std::unique_ptr<CReportScheduleMediator> m_pMediator;
};

#endif  // TORVI_REPORT_DESK_INCLUDE_REPORT_DESK_REPORT_SCHEDULE_PANE_H_
