// CReportScheduleDlg: the generator's small "Schedule" panel under the parameters. Its list
// holds the server's report tasks and ends with "--Insert New Task--", which creates a task
// on the spot (REPORT_TASK_INSERT, announced to the open schedule pane); ADD puts the shown
// report with the parameters' values into the chosen task. Tasks the schedule pane creates or
// deletes reach the list through the generator pane.
//
// Replies come on the API thread and only build closures; the list changes on the UI thread.

#ifndef TORVI_REPORT_DESK_INCLUDE_REPORT_DESK_REPORT_SCHEDULE_DLG_H_
#define TORVI_REPORT_DESK_INCLUDE_REPORT_DESK_REPORT_SCHEDULE_DLG_H_

#include <vector>

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

#include "mfc/controls.h"
#include "mfc/dialog.h"
#include "report_desk/report_task_data.h"

class CAPITrait;
class CFont;
class CReportGeneratorMediator;

class CReportScheduleDlg : public CDialog {
  DECLARE_DYNAMIC(CReportScheduleDlg)

 public:
  static constexpr UINT kTemplate = 14203;
  static constexpr int kGroup = 14215;
  static constexpr int kLabel = 14216;
  static constexpr int kTaskCombo = 14217;
  static constexpr int kAddButton = 14218;
  static constexpr char16_t kInsertNewTask[] = u"--Insert New Task--";

  CReportScheduleDlg();
  ~CReportScheduleDlg() override;

  void SetCaptionFont(CFont* font) { m_pCaptionFont = font; }
  void SetMediator(CReportGeneratorMediator* mediator) { m_pMediator = mediator; }
  BOOL CreateIn(CWnd* parent);
  BOOL OnInitDialog() override;

  void InsertTask(int taskID, const CString& name);
  void DeleteTask(int taskID);
  void EnableAdd();
  void SetLang(int language);

  void API_report_task_list_RSP(const boost::shared_ptr<CAPITrait>& handle, boost::function<void()>* closure);
  void API_report_task_insert_RSP(const boost::shared_ptr<CAPITrait>& handle, const CString& name,
                                  boost::function<void()>* closure);
  void AddTasks(const std::vector<TaskData>& tasks);
  void OnTaskInserted(const CString& name, int taskID);

  CComboBox& GetTaskListForTesting() { return m_TaskList; }

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  void OnCbnSelchangeTaskCombo();
  void OnBnClickedAdd();
  LRESULT OnLanguage(WPARAM wParam, LPARAM lParam);
  DECLARE_MESSAGE_MAP()

 private:
  CComboBox m_TaskList;
  CFont* m_pCaptionFont = nullptr;
  CReportGeneratorMediator* m_pMediator = nullptr;
};

#endif  // TORVI_REPORT_DESK_INCLUDE_REPORT_DESK_REPORT_SCHEDULE_DLG_H_
