#include "report_desk/report_generator_pane.h"

#include "mfc/message_map.h"
#include "report_desk/report_generator_views.h"

HWND CReportGeneratorPane::m_hGeneratorWnd = nullptr;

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
  if (m_hGeneratorWnd != nullptr && m_hGeneratorWnd == GetSafeHwnd()) m_hGeneratorWnd = nullptr;
}

void CReportGeneratorPane::OnDestroy() {
  if (m_hGeneratorWnd == GetSafeHwnd()) m_hGeneratorWnd = nullptr;
  CReportSplitPane::OnDestroy();
}

void CReportGeneratorPane::LinkViews(CWnd* left, CWnd* right) {
  m_pMediator->SetPane(this);
  m_pMediator->SetTreeView(dynamic_cast<CReportGeneratorTreeView*>(left));
  m_pMediator->SetFormView(dynamic_cast<CReportGeneratorFormView*>(right));
}

void CReportGeneratorPane::StartViews() {
  if (auto* form = m_pMediator->GetFormView()) form->SetMediator(m_pMediator.get());
  if (auto* tree = m_pMediator->GetTreeView()) tree->RequestReportClasses(m_pMediator.get());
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

// The add-to-task panel that takes these is not part of this pane yet: the task changes
// are heard and have nowhere to go.
LRESULT CReportGeneratorPane::OnTaskAdd(WPARAM, LPARAM) { return 0; }
LRESULT CReportGeneratorPane::OnTaskDel(WPARAM, LPARAM) { return 0; }
