#include "torvi/mdi_child_frames.h"

#include "mfc/docking/dockable_pane.h"
#include "torvi/mainfrm.h"
#include "win32/message.h"

namespace {

constexpr DWORD kClipStyles = WS_CLIPSIBLINGS | WS_CLIPCHILDREN;

}  // namespace

IMPLEMENT_DYNCREATE(CPaneMDIChildWndEx, CMDIChildWndEx)

BEGIN_MESSAGE_MAP(CPaneMDIChildWndEx, CMDIChildWndEx)
  ON_WM_CLOSE()
  ON_MESSAGE(WM_NCPAINT, &CPaneMDIChildWndEx::OnDefaultNonClient)
  ON_MESSAGE(WM_NCHITTEST, &CPaneMDIChildWndEx::OnDefaultNonClient)
  ON_MESSAGE(WM_NCCALCSIZE, &CPaneMDIChildWndEx::OnDefaultNonClient)
  ON_MESSAGE(WM_NCMOUSEMOVE, &CPaneMDIChildWndEx::OnDefaultNonClient)
  ON_WM_SIZE()
END_MESSAGE_MAP()

DWORD CPaneMDIChildWndEx::TakeClipStyles() const {
  CDockablePane* pane = GetTabbedPane();
  return pane != nullptr && pane->GetSafeHwnd() ? pane->GetStyle() & kClipStyles : 0;
}

void CPaneMDIChildWndEx::RestoreClipStyles(DWORD styles) {
  CDockablePane* pane = GetTabbedPane();
  if (pane == nullptr || !pane->GetSafeHwnd()) return;
  pane->ModifyStyle(kClipStyles & ~styles, styles);
}

BOOL CPaneMDIChildWndEx::AddTabbedPane(CDockablePane* pBar) {
  const DWORD styles = pBar != nullptr && pBar->GetSafeHwnd() ? pBar->GetStyle() & kClipStyles : 0;
  const BOOL added = CMDIChildWndEx::AddTabbedPane(pBar);
  if (pBar != nullptr && pBar->GetSafeHwnd()) pBar->ModifyStyle(kClipStyles & ~styles, styles);
  return added;
}

void CPaneMDIChildWndEx::RecalcLayout(BOOL bNotify) {
  const DWORD styles = TakeClipStyles();
  CMDIChildWndEx::RecalcLayout(bNotify);
  RestoreClipStyles(styles);
}

void CPaneMDIChildWndEx::AdjustDockingLayout(HDWP hdwp) {
  const DWORD styles = TakeClipStyles();
  CMDIChildWndEx::AdjustDockingLayout(hdwp);
  RestoreClipStyles(styles);
}

void CPaneMDIChildWndEx::PlaceAt(const RECT& rect) {
  CRect place(rect);
  if (CWnd* parent = GetParent()) parent->ScreenToClient(&place);
  SetWindowPos(nullptr, place.left, place.top, place.Width(), place.Height(),
               SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOSENDCHANGING);
}

// A border drag sizes the child only when it ends, so that a heavy pane lays itself out
// once instead of at every mouse move; a move stays live.
LRESULT CPaneMDIChildWndEx::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ENTERSIZEMOVE: {
      CRect window;
      GetWindowRect(&window);
      m_rcSizeStart = window;
      m_rcSizeTrack = window;
      PlaceAt(window);
      break;
    }
    case WM_SIZING:
      if (auto* proposed = reinterpret_cast<RECT*>(lParam)) {
        m_rcSizeTrack = *proposed;
        *proposed = m_rcSizeStart;
      }
      return TRUE;
    case WM_MOVING:
      if (auto* proposed = reinterpret_cast<RECT*>(lParam)) m_rcSizeTrack = *proposed;
      return TRUE;
    case WM_EXITSIZEMOVE:
      PlaceAt(m_rcSizeTrack);
      return DefWindowProc(message, wParam, lParam);
    default:
      break;
  }
  return CMDIChildWndEx::WindowProc(message, wParam, lParam);
}

LRESULT CPaneMDIChildWndEx::OnDefaultNonClient(WPARAM, LPARAM) { return Default(); }

void CPaneMDIChildWndEx::OnSize(UINT nType, int cx, int cy) {
  CMDIChildWndEx::OnSize(nType, cx, cy);
  if (CDockablePane* pane = GetTabbedPane(); pane != nullptr && pane->GetSafeHwnd()) pane->Invalidate(TRUE);
}

void CPaneMDIChildWndEx::OnClose() {
  auto* frame = DYNAMIC_DOWNCAST(CMainFrame, GetMDIFrame());
  if (frame != nullptr && !frame->IsConverting()) {
    if (!m_bClosingByHost && GetTabbedPane() != nullptr) {
      // The frame closes the pane, and this child with it once the pane's owners let go.
      frame->OnCloseMDIChildPane(this);
      return;
    }
    // Closed by the frame, or its pane was destroyed: the child goes by itself.
    ReleaseTabbedPane();
    CMDIChildWndEx::OnClose();
    return;
  }
  if (m_bClosingByHost) ReleaseTabbedPane();
  CMDIChildWndEx::OnClose();
}

IMPLEMENT_DYNCREATE(CNoResizePaneMDIChildWndEx, CPaneMDIChildWndEx)

BOOL CNoResizePaneMDIChildWndEx::PreCreateWindow(CREATESTRUCT& cs) {
  if (!CPaneMDIChildWndEx::PreCreateWindow(cs)) return FALSE;
  cs.style &= ~(WS_THICKFRAME | WS_MAXIMIZEBOX);
  return TRUE;
}

void CNoResizePaneMDIChildWndEx::ActivateFrame(int nCmdShow) {
  CPaneMDIChildWndEx::ActivateFrame(nCmdShow);
  ShowWindow(SW_SHOWNORMAL);
}

IMPLEMENT_DYNCREATE(CCloseToHideMDIChildWndEx, CPaneMDIChildWndEx)

BEGIN_MESSAGE_MAP(CCloseToHideMDIChildWndEx, CPaneMDIChildWndEx)
  ON_WM_CLOSE()
END_MESSAGE_MAP()

void CCloseToHideMDIChildWndEx::OnClose() { ShowWindow(SW_HIDE); }
