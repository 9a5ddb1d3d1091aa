#include "report_desk/report_generator_pane.h"

#include "mfc/frame_wnd.h"
#include "mfc/message_map.h"
#include "mfc/resource_handle.h"
#include "module/report_desk_module.h"
#include "report_desk/generator_params_dlg.h"
#include "report_desk/report_generator_views.h"
#include "report_desk/report_schedule_dlg.h"
#include "ui/panes/popup_frames.h"

HWND CReportGeneratorPane::m_hGeneratorWnd = nullptr;

BOOL CReportGeneratorMediator::IsReportNameUsed(int reportID, const CString& name) {
  return m_pTreeView == nullptr || m_pTreeView->IsReportNameUsed(reportID, name);
}

void CReportGeneratorMediator::RenameReport(int reportID, const CString& name) {
  if (m_pTreeView != nullptr) m_pTreeView->RenameReport(reportID, name);
  if (m_pFormView != nullptr) m_pFormView->RenameReport(reportID, name);
}

bool CReportGeneratorMediator::AddReportToTask(int taskID) {
  return m_pParamDlg != nullptr && m_pParamDlg->AddReportToTask(taskID);
}

IMPLEMENT_SERIAL(CReportGeneratorPane, CRCPaneDialog, VERSIONABLE_SCHEMA | 1)

BEGIN_MESSAGE_MAP(CReportGeneratorPane, CRCPaneDialog)
  ON_WM_CREATE()
  ON_WM_DESTROY()
  ON_WM_SIZE()
  ON_MESSAGE(WM_INITDIALOG, &CReportGeneratorPane::HandleInitDialog)
  ON_MESSAGE(WM_TASK_ADDED, &CReportGeneratorPane::OnTaskAdd)
  ON_MESSAGE(WM_TASK_DELETED, &CReportGeneratorPane::OnTaskDel)
END_MESSAGE_MAP()

CReportGeneratorPane::CReportGeneratorPane() : m_pMediator(std::make_unique<CReportGeneratorMediator>()) {}

CReportGeneratorPane::~CReportGeneratorPane() {
  if (m_hGeneratorWnd != nullptr && m_hGeneratorWnd == GetSafeHwnd()) m_hGeneratorWnd = nullptr;
}

int CReportGeneratorPane::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CDockablePane::OnCreate(lpCreateStruct) == -1) return -1;
  const HINSTANCE previous = AfxGetResourceHandle();
  AfxSetResourceHandle(report_desk::ModuleHandle());
  SetMiniFrameRTC(RUNTIME_CLASS(CPopupPaneCaptionFrameWnd));
  m_pFrame = new CFrameWnd;
  if (!m_pFrame->Create(AfxRegisterWndClass(0), nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), this)) {
    m_pFrame = nullptr;
  } else if (m_wndSplitter.CreateStatic(m_pFrame, 1, 2, WS_CHILD | WS_VISIBLE, AFX_IDW_PANE_FIRST)) {
    m_wndSplitter.CreateView(0, 0, RUNTIME_CLASS(CReportGeneratorTreeView), CSize(200, 180), nullptr);
    m_wndSplitter.CreateView(0, 1, RUNTIME_CLASS(CReportGeneratorFormView), CSize(200, 100), nullptr);
  }
  AfxSetResourceHandle(previous);
  return 0;
}

void CReportGeneratorPane::OnDestroy() {
  if (m_hGeneratorWnd == GetSafeHwnd()) m_hGeneratorWnd = nullptr;
  CRCPaneDialog::OnDestroy();
}

LRESULT CReportGeneratorPane::HandleInitDialog(WPARAM wParam, LPARAM lParam) {
  CRCPaneDialog::HandleInitDialog(wParam, lParam);
  auto* tree = m_wndSplitter.GetSafeHwnd() != nullptr
                   ? dynamic_cast<CReportGeneratorTreeView*>(m_wndSplitter.GetPane(0, 0))
                   : nullptr;
  auto* form = m_wndSplitter.GetSafeHwnd() != nullptr
                   ? dynamic_cast<CReportGeneratorFormView*>(m_wndSplitter.GetPane(0, 1))
                   : nullptr;
  m_pMediator->SetPane(this);
  m_pMediator->SetTreeView(tree);
  m_pMediator->SetFormView(form);
  const HINSTANCE previous = AfxGetResourceHandle();
  AfxSetResourceHandle(report_desk::ModuleHandle());
  if (tree != nullptr) tree->OnInitialUpdate();
  if (form != nullptr) form->OnInitialUpdate();
  AfxSetResourceHandle(previous);
  if (form != nullptr) form->SetMediator(m_pMediator.get());
  if (tree != nullptr) tree->RequestReportClasses(m_pMediator.get());
  m_hGeneratorWnd = GetSafeHwnd();
  return 1;
}

void CReportGeneratorPane::OnSize(UINT nType, int cx, int cy) {
  CRCPaneDialog::OnSize(nType, cx, cy);
  if (m_pFrame == nullptr || m_pFrame->GetSafeHwnd() == nullptr) return;
  m_pFrame->MoveWindow(0, 0, cx, cy, TRUE);
  if (m_wndSplitter.GetSafeHwnd() != nullptr) m_wndSplitter.RecalcLayout();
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
  const auto* task = reinterpret_cast<const report_desk::TaskData*>(lParam);
  if (task != nullptr && m_pMediator->GetScheduleDlg() != nullptr) {
    m_pMediator->GetScheduleDlg()->InsertTask(static_cast<int>(wParam), task->TaskName);
  }
  return 0;
}

LRESULT CReportGeneratorPane::OnTaskDel(WPARAM wParam, LPARAM) {
  if (m_pMediator->GetScheduleDlg() != nullptr) m_pMediator->GetScheduleDlg()->DeleteTask(static_cast<int>(wParam));
  return 0;
}
