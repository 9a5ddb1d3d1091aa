#include "report_desk/report_split_pane.h"

#include "mfc/frame_wnd.h"
#include "mfc/message_map.h"
#include "mfc/resource_handle.h"
#include "mfc/view.h"
#include "module/report_desk_module.h"
#include "ui/panes/popup_frames.h"

IMPLEMENT_DYNAMIC(CReportSplitPane, CRCPaneDialog)

BEGIN_MESSAGE_MAP(CReportSplitPane, CRCPaneDialog)
  ON_WM_CREATE()
  ON_WM_SIZE()
  ON_MESSAGE(WM_INITDIALOG, &CReportSplitPane::HandleInitDialog)
END_MESSAGE_MAP()

CReportSplitPane::CReportSplitPane(CRuntimeClass* left, CRuntimeClass* right)
    : m_pLeftClass(left), m_pRightClass(right) {}

CReportSplitPane::~CReportSplitPane() = default;

int CReportSplitPane::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CDockablePane::OnCreate(lpCreateStruct) == -1) return -1;
  const HINSTANCE previous = AfxGetResourceHandle();
  AfxSetResourceHandle(report_desk::ModuleHandle());
  SetMiniFrameRTC(RUNTIME_CLASS(CPopupPaneCaptionFrameWnd));
  m_pFrame = new CFrameWnd;
  if (!m_pFrame->Create(AfxRegisterWndClass(0), nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), this)) {
    m_pFrame = nullptr;
  } else if (m_wndSplitter.CreateStatic(m_pFrame, 1, 2, WS_CHILD | WS_VISIBLE, AFX_IDW_PANE_FIRST)) {
    m_wndSplitter.CreateView(0, 0, m_pLeftClass, CSize(200, 180), nullptr);
    m_wndSplitter.CreateView(0, 1, m_pRightClass, CSize(200, 100), nullptr);
  }
  AfxSetResourceHandle(previous);
  return 0;
}

CWnd* CReportSplitPane::ViewAt(int column) {
  return m_wndSplitter.GetSafeHwnd() != nullptr ? m_wndSplitter.GetPane(0, column) : nullptr;
}

LRESULT CReportSplitPane::HandleInitDialog(WPARAM wParam, LPARAM lParam) {
  CRCPaneDialog::HandleInitDialog(wParam, lParam);
  CWnd* left = ViewAt(0);
  CWnd* right = ViewAt(1);
  LinkViews(left, right);
  const HINSTANCE previous = AfxGetResourceHandle();
  AfxSetResourceHandle(report_desk::ModuleHandle());
  for (CWnd* view : {left, right}) {
    if (auto* shown = dynamic_cast<CView*>(view)) shown->OnInitialUpdate();
  }
  AfxSetResourceHandle(previous);
  StartViews();
  return 1;
}

void CReportSplitPane::OnSize(UINT nType, int cx, int cy) {
  CRCPaneDialog::OnSize(nType, cx, cy);
  if (m_pFrame == nullptr || m_pFrame->GetSafeHwnd() == nullptr) return;
  m_pFrame->MoveWindow(0, 0, cx, cy, TRUE);
  if (m_wndSplitter.GetSafeHwnd() != nullptr) m_wndSplitter.RecalcLayout();
}
