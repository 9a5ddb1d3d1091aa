// A maximised MDI child has no caption of its own: its minimise, restore and close
// buttons move to the frame's ribbon while it stays maximised and active.
#include "mfc/mdi_ex.h"
#include "mfc/ribbon/ribbon_bar.h"
#include "mfc/ribbon/ribbon_status_bar.h"

void CMDIFrameWndEx::UpdateMaximizedChildButtons(CWnd* pGoing) {
  if (m_hWnd == nullptr || m_hWndMDIClient == nullptr) return;
  CWnd* bar = CWnd::FromHandlePermanent(::GetDlgItem(m_hWnd, AFX_IDW_RIBBON_BAR));
  auto* ribbon = DYNAMIC_DOWNCAST(CMFCRibbonBar, bar);
  if (ribbon == nullptr || ribbon->IsKindOf(RUNTIME_CLASS(CMFCRibbonStatusBar))) {
    m_pRibbonMaximizedChild = nullptr;
    return;
  }
  BOOL maximized = FALSE;
  CMDIChildWnd* active = MDIGetActive(&maximized);
  if (active == pGoing || (active != nullptr && !active->IsWindowVisible())) active = nullptr;
  CWnd* shown = active != nullptr && maximized ? active : nullptr;
  if (shown != nullptr) {
    if (ribbon->GetMaximizeMode() && ribbon->GetMaximizedWnd() == shown) return;
    m_pRibbonMaximizedChild = shown;
    ribbon->SetMaximizeMode(TRUE, shown);
    return;
  }
  // Leaves alone a mode that the application itself set for another window.
  if (m_pRibbonMaximizedChild != nullptr && ribbon->GetMaximizedWnd() == m_pRibbonMaximizedChild) {
    ribbon->SetMaximizeMode(FALSE);
  }
  m_pRibbonMaximizedChild = nullptr;
}

void CMDIChildWndEx::OnSize(UINT nType, int cx, int cy) {
  CDockingFrame<CMDIChildWnd>::OnSize(nType, cx, cy);
  if (CMDIFrameWndEx* frame = GetMDIFrameEx()) frame->UpdateMaximizedChildButtons();
}

// A pane that hides itself rather than close (the application keeps it for later) gives
// its buttons up as it goes out of sight.
void CMDIChildWndEx::OnShowWindow(BOOL bShow, UINT nStatus) {
  CDockingFrame<CMDIChildWnd>::OnShowWindow(bShow, nStatus);
  if (bShow) return;
  if (CMDIFrameWndEx* frame = GetMDIFrameEx()) frame->UpdateMaximizedChildButtons(this);
}
