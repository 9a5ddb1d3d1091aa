// The two sides of the report schedule pane.
//
//   CReportScheduleTreeView  the report server's tasks, listed once, with NEW TASK below
//                            them: the new task dialog names a task and its time, the
//                            server makes it and the tree adds it and tells the generator
//                            pane. Del on a task's context menu deletes it on the server.
//                            Selecting a task shows it on the right.
//   CReportScheduleFormView  the shown task's reports, each with a remove button, and a last
//                            add row whose REPORT NAME drop-down offers the catalogue's
//                            reports the task does not hold; its button adds the one picked
//                            with the values entered in the parameters dialog below. The
//                            task's information dialog sits above the list. The two dialogs
//                            come through the seams of report_schedule_seams.h; a hint
//                            stands alone while no task is shown.
//
// Replies come on the API thread: their handlers copy what they need into the closure, and
// only the UI thread touches the tree, the list and the maps.

#ifndef TORVI_REPORT_DESK_INCLUDE_REPORT_DESK_REPORT_SCHEDULE_VIEWS_H_
#define TORVI_REPORT_DESK_INCLUDE_REPORT_DESK_REPORT_SCHEDULE_VIEWS_H_

#include <map>
#include <memory>
#include <vector>

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

#include "mfc/controls.h"
#include "mfc/gdi_objects.h"
#include "mfc/image_list.h"
#include "report_desk/report_list.h"
#include "report_desk/report_schedule_pane.h"
#include "report_desk/report_schedule_seams.h"
#include "report_desk/report_tree_view.h"
#include "ui/panes/base_views.h"

class CAPITrait;

class CReportScheduleTreeView : public CBaseFormView {
  DECLARE_DYNCREATE(CReportScheduleTreeView)

 public:
  static constexpr UINT kTemplate = 14201;
  static constexpr int kTree = 14230;
  static constexpr int kNewTaskButton = 14228;
  static constexpr UINT kDeleteCommand = 3000;

  struct TaskEntry {
    CString TaskName;
    int TaskID = 0;
    int TaskDateTime = 0;
    HTREEITEM Item = nullptr;
  };

  CReportScheduleTreeView();
  ~CReportScheduleTreeView() override;

  void OnInitialUpdate() override;
  void SetMediator(CReportScheduleMediator* mediator) { m_pMediator = mediator; }
  void SetLang(int language) override;
  // Asks for one task; -1 asks nothing.
  void RequestTask(int taskID);
  // After the server took a task's change: flag 1 its name, flag 2 its time.
  void UpdateTask(int taskID, const CString& name, int taskDateTime, int flags);

  void API_report_task_list_RSP(const boost::shared_ptr<CAPITrait>& handle, boost::function<void()>* closure);
  void API_report_new_task_RSP(const boost::shared_ptr<CAPITrait>& handle, boost::function<void()>* closure);
  void API_report_task_insert_RSP(const boost::shared_ptr<CAPITrait>& handle, boost::function<void()>* closure);
  void API_report_task_delete_RSP(const boost::shared_ptr<CAPITrait>& handle, boost::function<void()>* closure);
  void AddTasks(const std::vector<TaskData>& tasks);
  void AddTask(const TaskData& task);
  void OnTaskInserted(int taskID);
  void RemoveTask(int taskID);
  // What a selection of the task does; a TaskID the tree does not hold does nothing.
  void ShowTask(int taskID);

  CTreeCtrl& GetTreeForTesting() { return m_wndTree; }
  CButton& GetNewTaskButtonForTesting() { return m_btnNewTask; }
  const TaskEntry* FindTaskForTesting(int taskID) const;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  void OnBnClickedNewTask();
  void OnSize(UINT nType, int cx, int cy);
  void OnTvnSelchangedTaskTree(NMHDR* pNMHDR, LRESULT* pResult);
  void OnNMRClickTaskTree(NMHDR* pNMHDR, LRESULT* pResult);
  void OnDelTask();
  DECLARE_MESSAGE_MAP()

 private:
  void SendTaskList(int taskID, void (CReportScheduleTreeView::*callback)(const boost::shared_ptr<CAPITrait>&,
                                                                          boost::function<void()>*));
  // Adds the task when the tree does not hold it yet.
  void InsertTask(const TaskData& task);

  CReportScheduleMediator* m_pMediator = nullptr;
  CImageList m_Images;
  CTreeCtrl m_wndTree;
  CButton m_btnNewTask;
  std::map<int, TaskEntry> m_Tasks;
  int m_nContextTaskID = -1;
  bool m_bStarted = false;
};

// One report of a task as the task report list reply carries it.
struct TaskListData {
  CString ReportName;
  CString ClassName;
  CString CreatedBy;
  CString ParamValues;
};

class CReportScheduleFormView : public CFormView {
  DECLARE_DYNCREATE(CReportScheduleFormView)

 public:
  static constexpr UINT kTemplate = 14205;
  static constexpr int kHint = 14219;
  static constexpr int kList = 14220;
  enum Column { kButtonColumn = 1, kReportNameColumn, kCategoryColumn, kRequestByColumn, kColumnCount };

  CReportScheduleFormView();
  ~CReportScheduleFormView() override;

  void OnInitialUpdate() override;
  void SetMediator(CReportScheduleMediator* mediator);
  int GetCurrentTaskID() const { return m_nCurrentTaskID; }
  void LoadTask(int taskID);
  void ShowTaskControls(bool show);
  void UpdateReportParamValues(int reportID, const CString& values);
  void GetVistors(std::vector<void*>& visitors);

  void API_report_list_RSP(const boost::shared_ptr<CAPITrait>& handle, boost::function<void()>* closure);
  void API_generate_report_task_list_RSP(const boost::shared_ptr<CAPITrait>& handle, int taskID,
                                         boost::function<void()>* closure);
  void API_generate_report_task_delete_RSP(const boost::shared_ptr<CAPITrait>& handle, int reportID,
                                           boost::function<void()>* closure);
  void SetReportList(const std::vector<report_desk::ReportListData>& reports);
  void FillTaskReports(const std::map<int, TaskListData>& reports, int taskID);
  void OnTaskReportDeleted(const CString& key);

  CReportList& GetListForTesting() { return m_wndList; }
  CGridColumnTraitSchedule* GetReportNameTraitForTesting() { return m_pReportNameTrait; }
  bool IsAddingForTesting() const { return m_bAdding != 0; }
  CString ValuesOfForTesting(int reportID) const;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  void OnSize(UINT nType, int cx, int cy);
  void OnLvnItemchangedTaskReportList(NMHDR* pNMHDR, LRESULT* pResult);
  void OnNMClickTaskReportList(NMHDR* pNMHDR, LRESULT* pResult);
  LRESULT OnReportPicked(WPARAM wParam, LPARAM lParam);
  LRESULT OnSetLang(WPARAM wParam, LPARAM lParam);
  LRESULT OnFontSizeChange(WPARAM wParam, LPARAM lParam);
  DECLARE_MESSAGE_MAP()

  // Where the two dialogs come from: the seams' makers; a derived view may make its own.
  virtual std::unique_ptr<IScheduleInfoDialog> MakeInfoDialog();
  virtual std::unique_ptr<IScheduleParamsDialog> MakeParamsDialog();

 private:
  void SetLang(int language);
  void ShowReportParamsByName(const CString& name);
  CWnd* InfoWindow() const;
  CWnd* ParamsWindow() const;

  CReportScheduleMediator* m_pMediator = nullptr;
  CReportList m_wndList;
  std::unique_ptr<IScheduleInfoDialog> m_pInfoDlg;
  CFont m_ViewFont;
  std::unique_ptr<IScheduleParamsDialog> m_pParamDlg;
  CGridColumnTraitSchedule* m_pReportNameTrait = nullptr;
  int m_bInitialised = 0;
  std::map<int, std::unique_ptr<report_desk::ReportListData>> m_Catalogue;
  std::map<int, CString> m_TaskValues;
  int m_nCurrentTaskID = -1;
  int m_bAdding = 0;
  int m_bLoaded = 0;
};

#endif  // TORVI_REPORT_DESK_INCLUDE_REPORT_DESK_REPORT_SCHEDULE_VIEWS_H_
