#include "report_desk/report_viewer_pane.h"

#include "config_store/config_data.h"
#include "mfc/frame_wnd.h"
#include "mfc/message_map.h"
#include "mfc/resource_handle.h"
#include "module/report_desk_module.h"
#include "report_desk/report_viewer_views.h"
#include "ui/panes/popup_frames.h"

IMPLEMENT_SERIAL(CReportViewerPane, CRCPaneDialog, VERSIONABLE_SCHEMA | 1)

BEGIN_MESSAGE_MAP(CReportViewerPane, CRCPaneDialog)
  ON_WM_CREATE()
  ON_WM_SIZE()
  ON_MESSAGE(WM_INITDIALOG, &CReportViewerPane::HandleInitDialog)
END_MESSAGE_MAP()

void CReportViewerMediator::GetReportClassName(int reportID, CString& text) const {
  text = m_pTreeView != nullptr ? m_pTreeView->ClassNameOf(reportID) : CString();
}

CReportViewerPane::CReportViewerPane() : m_pMediator(std::make_unique<CReportViewerMediator>()) {}
CReportViewerPane::~CReportViewerPane() = default;

int CReportViewerPane::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CDockablePane::OnCreate(lpCreateStruct) == -1) return -1;
  const HINSTANCE previous = AfxGetResourceHandle();
  AfxSetResourceHandle(report_desk::ModuleHandle());
  SetMiniFrameRTC(RUNTIME_CLASS(CPopupPaneCaptionFrameWnd));
  m_pFrame = new CFrameWnd;
  if (!m_pFrame->Create(AfxRegisterWndClass(0), nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), this)) {
    m_pFrame = nullptr;
  } else if (m_wndSplitter.CreateStatic(m_pFrame, 1, 2, WS_CHILD | WS_VISIBLE, AFX_IDW_PANE_FIRST)) {
    m_wndSplitter.CreateView(0, 0, RUNTIME_CLASS(CReportViewerTreeView), CSize(200, 180), nullptr);
    m_wndSplitter.CreateView(0, 1, RUNTIME_CLASS(CReportViewerFormView), CSize(200, 100), nullptr);
  }
  AfxSetResourceHandle(previous);
  return 0;
}

LRESULT CReportViewerPane::HandleInitDialog(WPARAM wParam, LPARAM lParam) {
  CRCPaneDialog::HandleInitDialog(wParam, lParam);
  auto* tree = m_wndSplitter.GetSafeHwnd() != nullptr
                   ? dynamic_cast<CReportViewerTreeView*>(m_wndSplitter.GetPane(0, 0))
                   : nullptr;
  auto* form = m_wndSplitter.GetSafeHwnd() != nullptr
                   ? dynamic_cast<CReportViewerFormView*>(m_wndSplitter.GetPane(0, 1))
                   : nullptr;
  m_pMediator->SetPane(this);
  m_pMediator->SetTreeView(tree);
  m_pMediator->SetFormView(form);
  const HINSTANCE previous = AfxGetResourceHandle();
  AfxSetResourceHandle(report_desk::ModuleHandle());
  if (tree != nullptr) tree->OnInitialUpdate();
  if (form != nullptr) form->OnInitialUpdate();
  AfxSetResourceHandle(previous);
  if (tree != nullptr) tree->RequestReportClasses(m_pMediator.get());
  if (form != nullptr) form->SetMediator(m_pMediator.get());
  SetLang(CConfigData::GetInstance()->GetLangue());
  return 1;
}

void CReportViewerPane::OnSize(UINT nType, int cx, int cy) {
  CRCPaneDialog::OnSize(nType, cx, cy);
  if (m_pFrame == nullptr || m_pFrame->GetSafeHwnd() == nullptr) return;
  m_pFrame->MoveWindow(0, 0, cx, cy, TRUE);
  if (m_wndSplitter.GetSafeHwnd() != nullptr) m_wndSplitter.RecalcLayout();
}

void CReportViewerPane::GetVistors(std::vector<void*>& visitors) {
  visitors.push_back(this);
  if (auto* form = m_pMediator->GetFormView()) visitors.push_back(form);
  if (auto* tree = m_pMediator->GetTreeView()) visitors.push_back(tree);
}

void CReportViewerPane::SetLang(int language) {
  if (auto* form = m_pMediator->GetFormView()) form->SetLang(language);
}

void CReportViewerPane::SetFont(int size) {
  if (auto* form = m_pMediator->GetFormView()) form->SetFont(size);
}

void CReportViewerPane::OnCustomerSettingChange() {
  if (auto* form = m_pMediator->GetFormView()) form->RefreshTimeFormat();
}
