/*
 * Joins the report tree and the form view in one split pane and carries calls between them. The
 * pane owns the mediator, which holds pointers to both views and to the form view's dialogs and
 * passes on renames and requests to add a report to a task. LinkViews must run before StartViews,
 * which uses the linked views and then publishes the pane's window handle. Task messages go on to
 * the schedule dialog.
 */
#include "report_desk/report_generator_pane.h"

#include "mfc/message_map.h"
#include "report_desk/general_info_dlg.h"
#include "report_desk/generator_params_dlg.h"
#include "report_desk/report_generator_views.h"
#include "report_desk/report_schedule_dlg.h"
#include "report_desk/report_task_data.h"

HWND CReportGeneratorPane::m_hGeneratorWnd = nullptr;

// Without a tree view the answer is that the name is used, so a rename that cannot be checked is
// refused.
BOOL CReportGeneratorMediator::IsReportNameUsed(int reportID, const CString& name) {
  return m_pTreeView == nullptr || m_pTreeView->IsReportNameUsed(reportID, name);
}

// The tree view is told about each rename, while the form view acts only if the report is the one
// it shows.
void CReportGeneratorMediator::RenameReport(int reportID, const CString& name) {
  if (m_pTreeView != nullptr) m_pTreeView->RenameReport(reportID, name);
  if (m_pFormView != nullptr) m_pFormView->RenameReport(reportID, name);
}

bool CReportGeneratorMediator::AddReportToTask(int taskID) {
  return m_pParamDlg != nullptr && m_pParamDlg->AddReportToTask(taskID);
}

// VERSIONABLE_SCHEMA lets Serialize see the stored schema number and deal with it, where MFC would
// otherwise throw on a mismatch.
IMPLEMENT_SERIAL(CReportGeneratorPane, CReportSplitPane, VERSIONABLE_SCHEMA | 1)

BEGIN_MESSAGE_MAP(CReportGeneratorPane, CReportSplitPane)
  ON_WM_DESTROY()
  ON_MESSAGE(WM_TASK_ADDED, &CReportGeneratorPane::OnTaskAdd)
  ON_MESSAGE(WM_TASK_DELETED, &CReportGeneratorPane::OnTaskDel)
END_MESSAGE_MAP()

CReportGeneratorPane::CReportGeneratorPane()
    : CReportSplitPane(RUNTIME_CLASS(CReportGeneratorTreeView), RUNTIME_CLASS(CReportGeneratorFormView)),
      m_pMediator(std::make_unique<CReportGeneratorMediator>()) {}

CReportGeneratorPane::~CReportGeneratorPane() {
  // The handle is shared by all panes of this class, so a pane clears it only if it is its own. A
  // newer pane's handle stays.
  if (m_hGeneratorWnd != nullptr && m_hGeneratorWnd == GetSafeHwnd()) m_hGeneratorWnd = nullptr;
}

void CReportGeneratorPane::OnDestroy() {
  if (m_hGeneratorWnd == GetSafeHwnd()) m_hGeneratorWnd = nullptr;
  CReportSplitPane::OnDestroy();
}

void CReportGeneratorPane::LinkViews(CWnd* left, CWnd* right) {
  m_pMediator->SetPane(this);
  // A view of another type gives null, which the methods below test before each use.
  m_pMediator->SetTreeView(dynamic_cast<CReportGeneratorTreeView*>(left));
  m_pMediator->SetFormView(dynamic_cast<CReportGeneratorFormView*>(right));
}

void CReportGeneratorPane::StartViews() {
  // The form view comes first: its SetMediator registers the dialogs, so they are in the mediator
  // before the tree view requests the classes with it.
  if (auto* form = m_pMediator->GetFormView()) form->SetMediator(m_pMediator.get());
  if (auto* tree = m_pMediator->GetTreeView()) tree->RequestReportClasses(m_pMediator.get());
  // The handle is published last, when the views are linked and started.
  m_hGeneratorWnd = GetSafeHwnd();
}

void CReportGeneratorPane::GetVistors(std::vector<void*>& visitors) {
  if (auto* tree = m_pMediator->GetTreeView()) visitors.push_back(tree);
  if (auto* form = m_pMediator->GetFormView()) form->GetVistors(visitors);
}

void CReportGeneratorPane::SetLang(int language) {
  if (auto* form = m_pMediator->GetFormView()) form->SetLang(language);
}

void CReportGeneratorPane::SetFont(int size) {
  if (auto* form = m_pMediator->GetFormView()) form->SetFont(size);
}

void CReportGeneratorPane::OnCustomerSettingChange() {
  if (auto* form = m_pMediator->GetFormView()) form->RefreshTimeFormat();
}

// The schedule pane's new and deleted tasks reach the add-to-task panel of the form view.
LRESULT CReportGeneratorPane::OnTaskAdd(WPARAM wParam, LPARAM lParam) {
  // wParam is the task's ID and lParam a TaskData pointer, which must still be valid when the
  // message is handled.
  const auto* task = reinterpret_cast<const TaskData*>(lParam);
  if (task != nullptr && m_pMediator->GetScheduleDlg() != nullptr) {
    m_pMediator->GetScheduleDlg()->InsertTask(static_cast<int>(wParam), task->TaskName);
  }
  return 0;
}

// The ID alone is enough to remove a task, so lParam is ignored.
LRESULT CReportGeneratorPane::OnTaskDel(WPARAM wParam, LPARAM) {
  if (m_pMediator->GetScheduleDlg() != nullptr) m_pMediator->GetScheduleDlg()->DeleteTask(static_cast<int>(wParam));
  return 0;
}
