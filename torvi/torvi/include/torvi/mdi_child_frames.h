// The MDI child frames that host one pane each in the main frame's MDI mode:
//   - CPaneMDIChildWndEx, for resizable panes: it keeps the pane's clip styles through its
//     layout steps, sizes only when a border drag ends (moving stays live), repaints the
//     pane when it is sized, and hands its close to the main frame, which closes the pane
//     through the safe-close chain; once the frame itself closes the pane
//     (PrepareForClose), the child closes normally;
//   - CNoResizePaneMDIChildWndEx, for panes that cannot be resized: no sizing border, no
//     maximise box, always shown normal once activated;
//   - CCloseToHideMDIChildWndEx, for the client account pane: closing only hides it;
//   - PriceAlertMDIChildWndEx, for the price alert pane: a close is refused while the pane
//     keeps alerts running (it asks the user about each), and passes once alerts have stopped.
// UI thread.

#ifndef TORVI_TORVI_INCLUDE_TORVI_MDI_CHILD_FRAMES_H_
#define TORVI_TORVI_INCLUDE_TORVI_MDI_CHILD_FRAMES_H_

#include "mfc/mdi_ex.h"

class CPaneMDIChildWndEx : public CMDIChildWndEx {
  DECLARE_DYNCREATE(CPaneMDIChildWndEx)

 public:
  CPaneMDIChildWndEx() = default;

  BOOL AddTabbedPane(CDockablePane* pBar) override;
  void RecalcLayout(BOOL bNotify = TRUE) override;
  void AdjustDockingLayout(HDWP hdwp = nullptr) override;
  // The frame closes the hosted pane itself: the next close is an ordinary one.
  void PrepareForClose() { m_bClosingByHost = TRUE; }
  BOOL IsClosingByHost() const { return m_bClosingByHost; }

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  void OnClose();
  void OnSize(UINT nType, int cx, int cy);
  LRESULT OnDefaultNonClient(WPARAM wParam, LPARAM lParam);

  DECLARE_MESSAGE_MAP()

 private:
  // The hosted pane's clip styles, put back exactly after a step of the base class.
  DWORD TakeClipStyles() const;
  void RestoreClipStyles(DWORD styles);
  // Places the child at `rect` (screen coordinates) without asking for changes.
  void PlaceAt(const RECT& rect);

  BOOL m_bClosingByHost = FALSE;
  RECT m_rcSizeStart{};
  RECT m_rcSizeTrack{};
};

class CNoResizePaneMDIChildWndEx : public CPaneMDIChildWndEx {
  DECLARE_DYNCREATE(CNoResizePaneMDIChildWndEx)

 public:
  BOOL PreCreateWindow(CREATESTRUCT& cs) override;
  void ActivateFrame(int nCmdShow = -1) override;
};

class CCloseToHideMDIChildWndEx : public CPaneMDIChildWndEx {
  DECLARE_DYNCREATE(CCloseToHideMDIChildWndEx)

 protected:
  void OnClose();

  DECLARE_MESSAGE_MAP()
};

class PriceAlertMDIChildWndEx : public CPaneMDIChildWndEx {
  DECLARE_DYNCREATE(PriceAlertMDIChildWndEx)

 public:
  // Whether a close still asks the pane about its running alerts; cleared once a close passes.
  int m_bCheckRunningAlerts = 1;

 protected:
  void OnClose();

  DECLARE_MESSAGE_MAP()
};

#endif  // TORVI_TORVI_INCLUDE_TORVI_MDI_CHILD_FRAMES_H_
