#include "report_desk/report_schedule_pane.h"

#include "mfc/frame_wnd.h"
#include "mfc/message_map.h"
#include "mfc/resource_handle.h"
#include "module/report_desk_module.h"
#include "report_desk/report_generator_pane.h"
#include "report_desk/report_schedule_views.h"
#include "ui/panes/popup_frames.h"

HWND CReportSchedulePane::m_hScheReportWnd = nullptr;

IMPLEMENT_SERIAL(CReportSchedulePane, CRCPaneDialog, VERSIONABLE_SCHEMA | 1)

BEGIN_MESSAGE_MAP(CReportSchedulePane, CRCPaneDialog)
  ON_WM_CREATE()
  ON_WM_DESTROY()
  ON_WM_SIZE()
  ON_MESSAGE(WM_INITDIALOG, &CReportSchedulePane::HandleInitDialog)
  ON_MESSAGE(WM_TASK_ADDED, &CReportSchedulePane::OnTaskAdd)
  ON_MESSAGE(WM_TASK_REPORT_ADDED, &CReportSchedulePane::OnTaskReportAdd)
END_MESSAGE_MAP()

CReportSchedulePane::CReportSchedulePane() = default;

CReportSchedulePane::~CReportSchedulePane() {
  if (m_hScheReportWnd != nullptr && m_hScheReportWnd == GetSafeHwnd()) m_hScheReportWnd = nullptr;
}

int CReportSchedulePane::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CDockablePane::OnCreate(lpCreateStruct) == -1) return -1;
  const HINSTANCE previous = AfxGetResourceHandle();
  AfxSetResourceHandle(report_desk::ModuleHandle());
  SetMiniFrameRTC(RUNTIME_CLASS(CPopupPaneCaptionFrameWnd));
  m_pFrame = new CFrameWnd;
  if (!m_pFrame->Create(AfxRegisterWndClass(0), nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), this)) {
    m_pFrame = nullptr;
  } else if (m_wndSplitter.CreateStatic(m_pFrame, 1, 2, WS_CHILD | WS_VISIBLE, AFX_IDW_PANE_FIRST)) {
    m_wndSplitter.CreateView(0, 0, RUNTIME_CLASS(CReportScheduleTreeView), CSize(200, 180), nullptr);
    m_wndSplitter.CreateView(0, 1, RUNTIME_CLASS(CReportScheduleFormView), CSize(200, 100), nullptr);
  }
  AfxSetResourceHandle(previous);
  return 0;
}

void CReportSchedulePane::OnDestroy() {
  if (m_hScheReportWnd == GetSafeHwnd()) m_hScheReportWnd = nullptr;
  CRCPaneDialog::OnDestroy();
}

LRESULT CReportSchedulePane::HandleInitDialog(WPARAM wParam, LPARAM lParam) {
  CRCPaneDialog::HandleInitDialog(wParam, lParam);
  auto* tree = m_wndSplitter.GetSafeHwnd() != nullptr
                   ? dynamic_cast<CReportScheduleTreeView*>(m_wndSplitter.GetPane(0, 0))
                   : nullptr;
  auto* form = m_wndSplitter.GetSafeHwnd() != nullptr
                   ? dynamic_cast<CReportScheduleFormView*>(m_wndSplitter.GetPane(0, 1))
                   : nullptr;
  m_pMediator = std::make_unique<CReportScheduleMediator>();
  m_pMediator->SetPane(this);
  m_pMediator->SetTreeView(tree);
  m_pMediator->SetFormView(form);
  const HINSTANCE previous = AfxGetResourceHandle();
  AfxSetResourceHandle(report_desk::ModuleHandle());
  if (tree != nullptr) tree->OnInitialUpdate();
  if (form != nullptr) form->OnInitialUpdate();
  AfxSetResourceHandle(previous);
  if (tree != nullptr) tree->SetMediator(m_pMediator.get());
  if (form != nullptr) form->SetMediator(m_pMediator.get());
  m_hScheReportWnd = GetSafeHwnd();
  return 1;
}

void CReportSchedulePane::OnSize(UINT nType, int cx, int cy) {
  CRCPaneDialog::OnSize(nType, cx, cy);
  if (m_pFrame == nullptr || m_pFrame->GetSafeHwnd() == nullptr) return;
  m_pFrame->MoveWindow(0, 0, cx, cy, TRUE);
  if (m_wndSplitter.GetSafeHwnd() != nullptr) m_wndSplitter.RecalcLayout();
}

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

LRESULT CReportSchedulePane::OnTaskAdd(WPARAM wParam, LPARAM) {
  if (m_pMediator && m_pMediator->GetTreeView() != nullptr) m_pMediator->GetTreeView()->RequestTask(static_cast<int>(wParam));
  return 0;
}

LRESULT CReportSchedulePane::OnTaskReportAdd(WPARAM wParam, LPARAM) {
  CReportScheduleFormView* form = m_pMediator ? m_pMediator->GetFormView() : nullptr;
  if (form != nullptr && form->GetCurrentTaskID() == static_cast<int>(wParam)) form->LoadTask(static_cast<int>(wParam));
  return 0;
}
