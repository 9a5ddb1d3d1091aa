// The feature pack's frames: frames with a docking manager (mfc/docking/docking_manager.h).
//
// CDockingFrame<Base> gives a frame class the docking operations over its own manager;
// RecalcLayout lets the manager place the bars, docked and auto-hide panes and then
// puts the client pane (the view, or the MDI client) in what is left (AdjustClientArea).
// CFrameWndEx is the single-document frame.
//
// Application state: LoadFrame of the application's main window loads the state of a
// CWinAppEx (CWinAppEx::LoadState) once the window exists, and WM_CLOSE of the main
// window saves it (CWinAppEx::SaveState) before the frame closes, unless the
// application's m_bSaveState is off. On the UI thread.

#ifndef PLATFORM_MFC_UI_INCLUDE_MFC_FRAME_WND_EX_H_
#define PLATFORM_MFC_UI_INCLUDE_MFC_FRAME_WND_EX_H_

#include "mfc/docking/base_pane.h"
#include "mfc/docking/docking_manager.h"
#include "mfc/frame_wnd.h"

class CDockablePane;
class CPaneFrameWnd;

template <class Base>
class CDockingFrame : public Base {
 public:
  CDockingFrame() { m_dockManager.Create(this); }

  CDockingManager* GetDockingManager() override { return &m_dockManager; }
  BOOL EnableDocking(DWORD dwDockStyle) { return m_dockManager.EnableDocking(dwDockStyle); }
  BOOL EnableAutoHidePanes(DWORD dwDockStyle) { return m_dockManager.EnableAutoHidePanes(dwDockStyle); }
  void DockPane(CBasePane* pBar, UINT nDockBarID = 0, LPCRECT lpRect = nullptr) {
    m_dockManager.DockPane(pBar, nDockBarID, lpRect);
  }
  BOOL AddPane(CBasePane* pControlBar, BOOL bTail = TRUE) { return m_dockManager.AddPane(pControlBar, bTail); }
  void RemovePaneFromDockManager(CBasePane* pControlBar, BOOL bDestroy, BOOL bAdjustLayout, BOOL bAutoHide,
                                 CBasePane* pBarReplacement) {
    m_dockManager.RemovePaneFromDockManager(pControlBar, bDestroy, bAdjustLayout, bAutoHide, pBarReplacement);
  }
  // A pane of this frame by control ID, floating ones included; null when none has it.
  CBasePane* GetPane(UINT nID) { return m_dockManager.FindPaneByID(nID, TRUE); }
  void ShowPane(CBasePane* pBar, BOOL bShow, BOOL bDelay, BOOL bActivate) {
    if (pBar != nullptr) pBar->ShowPane(bShow, bDelay, bActivate);
  }
  void RecalcLayout(BOOL bNotify = TRUE) override {
    if (this->m_bInRecalcLayout || this->m_hWnd == nullptr) return;
    this->m_bInRecalcLayout = TRUE;
    AdjustDockingLayout();
    this->m_bInRecalcLayout = FALSE;
    (void)bNotify;
  }
  virtual void AdjustDockingLayout(HDWP hdwp = nullptr) {
    m_dockManager.AdjustDockingLayout(hdwp);
    AdjustClientArea();
  }
  // Puts the client pane into the manager's client-area bounds.
  virtual void AdjustClientArea() { this->PlaceClientPane(m_dockManager.GetClientAreaBounds()); }

 protected:
  CDockingManager m_dockManager;
};

class CFrameWndEx : public CDockingFrame<CFrameWnd> {
  DECLARE_DYNCREATE(CFrameWndEx)

 public:
  CFrameWndEx();
  ~CFrameWndEx() override;

  BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                 CWnd* pParentWnd = nullptr, CCreateContext* pContext = nullptr) override;

 protected:
  void OnClose();
  DECLARE_MESSAGE_MAP()
};

namespace mfc::detail {

// The main-window steps of the feature pack's frames: load the application's state once
// the main frame exists, save it when it closes.
void LoadMainFrameState(CFrameWnd* frame);
void SaveMainFrameState(CFrameWnd* frame);

}  // namespace mfc::detail

#endif  // PLATFORM_MFC_UI_INCLUDE_MFC_FRAME_WND_EX_H_
