/*
 * Joins a task tree and a task form in one split pane through a mediator that the pane owns.
 * LinkViews builds the mediator and has to run before StartViews, which hands it to both views and
 * then publishes the pane's window handle in m_hScheReportWnd. From then on task messages sent to
 * that handle go through the mediator to the tree or the form.
 */
#include "report_desk/report_schedule_pane.h"

#include "mfc/message_map.h"
#include "report_desk/report_generator_pane.h"
#include "report_desk/report_schedule_views.h"

HWND CReportSchedulePane::m_hScheReportWnd = nullptr;

// A call made while the mediator has no tree does nothing; the form calls below follow the same
// rule.
void CReportScheduleMediator::UpdateTask(int taskID, const CString& name, int taskDateTime, int flags) {
  if (m_pTreeView != nullptr) m_pTreeView->UpdateTask(taskID, name, taskDateTime, flags);
}

void CReportScheduleMediator::LoadTask(int taskID) {
  if (m_pFormView != nullptr) m_pFormView->LoadTask(taskID);
}

void CReportScheduleMediator::UpdateReportParamValues(int reportID, const CString& values) {
  if (m_pFormView != nullptr) m_pFormView->UpdateReportParamValues(reportID, values);
}

IMPLEMENT_SERIAL(CReportSchedulePane, CReportSplitPane, VERSIONABLE_SCHEMA | 1)

BEGIN_MESSAGE_MAP(CReportSchedulePane, CReportSplitPane)
  ON_WM_DESTROY()
  ON_MESSAGE(WM_TASK_ADDED, &CReportSchedulePane::OnTaskAdd)
  ON_MESSAGE(WM_TASK_REPORT_ADDED, &CReportSchedulePane::OnTaskReportAdd)
END_MESSAGE_MAP()

CReportSchedulePane::CReportSchedulePane()
    : CReportSplitPane(RUNTIME_CLASS(CReportScheduleTreeView), RUNTIME_CLASS(CReportScheduleFormView)) {}

// The shared handle is cleared only when it is this pane's own, so destroying one pane does not
// unpublish another.
CReportSchedulePane::~CReportSchedulePane() {
  if (m_hScheReportWnd != nullptr && m_hScheReportWnd == GetSafeHwnd()) m_hScheReportWnd = nullptr;
}

// The comparison comes before the base call, while the window still has its handle.
void CReportSchedulePane::OnDestroy() {
  if (m_hScheReportWnd == GetSafeHwnd()) m_hScheReportWnd = nullptr;
  CReportSplitPane::OnDestroy();
}

// A view of another class becomes null in the cast, so users of the getters test the result first.
void CReportSchedulePane::LinkViews(CWnd* left, CWnd* right) {
  m_pMediator = std::make_unique<CReportScheduleMediator>();
  m_pMediator->SetPane(this);
  m_pMediator->SetTreeView(dynamic_cast<CReportScheduleTreeView*>(left));
  m_pMediator->SetFormView(dynamic_cast<CReportScheduleFormView*>(right));
}

void CReportSchedulePane::StartViews() {
  if (auto* tree = m_pMediator->GetTreeView()) tree->SetMediator(m_pMediator.get());
  if (auto* form = m_pMediator->GetFormView()) form->SetMediator(m_pMediator.get());
  m_hScheReportWnd = GetSafeHwnd();
}

// The tree puts itself in m_pVistor of its requests, so its own address goes in the list; the form
// adds its entries itself.
void CReportSchedulePane::GetVistors(std::vector<void*>& visitors) {
  visitors.push_back(this);
  if (!m_pMediator) return;
  if (auto* form = m_pMediator->GetFormView()) form->GetVistors(visitors);
  if (auto* tree = m_pMediator->GetTreeView()) visitors.push_back(tree);
}

void CReportSchedulePane::SetLang(int language) {
  if (!m_pMediator) return;
  if (auto* form = m_pMediator->GetFormView()) form->SendMessage(4425, static_cast<WPARAM>(language), 0);
  if (auto* tree = m_pMediator->GetTreeView()) tree->SetLang(language);
}

void CReportSchedulePane::SetFont(int size) {
  if (!m_pMediator) return;
  if (auto* form = m_pMediator->GetFormView()) form->SendMessage(4426, static_cast<WPARAM>(size), 0);
}

// Only the ID is read from the message; the tree requests the task's name and time itself.
LRESULT CReportSchedulePane::OnTaskAdd(WPARAM wParam, LPARAM) {
  if (m_pMediator && m_pMediator->GetTreeView() != nullptr)
    m_pMediator->GetTreeView()->RequestTask(static_cast<int>(wParam));
  return 0;
}

LRESULT CReportSchedulePane::OnTaskReportAdd(WPARAM wParam, LPARAM) {
  CReportScheduleFormView* form = m_pMediator ? m_pMediator->GetFormView() : nullptr;
  // A report added to a task that the form is not showing needs no reload.
  if (form != nullptr && form->GetCurrentTaskID() == static_cast<int>(wParam)) form->LoadTask(static_cast<int>(wParam));
  return 0;
}
