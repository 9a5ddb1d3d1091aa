// CDockablePane: a pane with a caption that docks to a side of its frame, floats in a
// floating frame, joins other panes as a tab, hides itself automatically at a side, or
// becomes a tabbed document of an MDI frame. CBaseTabbedPane and CTabbedPane: the pane
// that holds such panes as the tabs of a tab control (mfc/tab_ctrl_ex.h).
//
// Creation does not place the pane: DockPane / DockToFrameWindow docks it, FloatPane
// floats it (in a CMultiPaneFrameWnd unless SetMiniFrameRTC names another class).
//
// The caption: while docked (not floating, not a tab, not a tabbed document) a pane made
// with a gripper shows a caption of GetCaptionHeight pixels above its client area, with
// its text, a pin button (panes that may hide automatically) and a close button (panes
// that may close). Dragging the caption floats the pane and moves its floating frame with
// the mouse; a double click floats it; a right click asks OnShowControlBarMenu, whose
// default offers floating, docking, tabbed document (in an MDI frame), auto hide and hide.
// The close button asks the frame (OnCloseDockingPane) and hides the pane; the pin button
// switches auto-hide.
//
// Auto-hide (SetAutoHideMode): the pane leaves its divider for a button on its side's
// strip and is hidden; the button (or Slide) shows it over the client area at its docked
// width, and it hides again when another window is clicked. Leaving auto-hide docks it
// where it was. On the UI thread.

#ifndef PLATFORM_MFC_UI_INCLUDE_MFC_DOCKING_DOCKABLE_PANE_H_
#define PLATFORM_MFC_UI_INCLUDE_MFC_DOCKING_DOCKABLE_PANE_H_

#include "mfc/docking/base_pane.h"

class CBaseTabbedPane;
class CMFCAutoHideBar;
class CMFCBaseTabCtrl;
class CPaneDivider;

class CDockablePane : public CPane {
  DECLARE_SERIAL(CDockablePane)

 public:
  CDockablePane();
  ~CDockablePane() override;

  virtual BOOL Create(LPCWSTR lpszCaption, CWnd* pParentWnd, const RECT& rect, BOOL bHasGripper, UINT nID,
                      DWORD dwStyle, DWORD dwTabbedStyle = AFX_CBRS_REGULAR_TABS,
                      DWORD dwControlBarStyle = AFX_DEFAULT_DOCKING_PANE_STYLE, CCreateContext* pContext = nullptr);
  virtual BOOL Create(LPCWSTR lpszCaption, CWnd* pParentWnd, CSize sizeDefault, BOOL bHasGripper, UINT nID,
                      DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_TOP, DWORD dwTabbedStyle = AFX_CBRS_REGULAR_TABS,
                      DWORD dwControlBarStyle = AFX_DEFAULT_DOCKING_PANE_STYLE);
  virtual BOOL CreateEx(DWORD dwStyleEx, LPCWSTR lpszCaption, CWnd* pParentWnd, const RECT& rect, BOOL bHasGripper,
                        UINT nID, DWORD dwStyle, DWORD dwTabbedStyle = AFX_CBRS_REGULAR_TABS,
                        DWORD dwControlBarStyle = AFX_DEFAULT_DOCKING_PANE_STYLE, CCreateContext* pContext = nullptr);
  using CBasePane::CreateEx;

  // Joins pTargetWindow's divider, before it (CBRS_ALIGN_TOP, CBRS_ALIGN_LEFT) or after it
  // (CBRS_ALIGN_BOTTOM, CBRS_ALIGN_RIGHT). FALSE when the target is not docked.
  virtual BOOL DockToWindow(CDockablePane* pTargetWindow, DWORD dwAlignment, LPCRECT lpRect = nullptr);
  // Becomes a tab of the target: of the target itself when it is a tabbed pane, else of a
  // new tabbed pane that takes the target's place with both panes as its tabs. The tabbed
  // pane, or null when the panes cannot be tabbed.
  virtual CDockablePane* AttachToTabWnd(CDockablePane* pTabControlBarAttachTo, AFX_DOCK_METHOD dockMethod,
                                        BOOL bSetActive = TRUE, CDockablePane** ppTabbedControlBar = nullptr);
  // See above; the strip of the side, null when auto-hide is off or not allowed there.
  virtual CMFCAutoHideBar* SetAutoHideMode(BOOL bMode, DWORD dwAlignment, CMFCAutoHideBar* pCurrAutoHideBar = nullptr,
                                           BOOL bUseTimer = TRUE);
  BOOL IsAutoHideMode() const override { return m_bAutoHideMode; }
  virtual void ToggleAutoHide();
  // Shows (bSlideOut) or hides an auto-hide pane over the client area.
  virtual void Slide(BOOL bSlideOut, BOOL bUseTimer = TRUE);
  BOOL IsSlidOut() const { return m_bSlidOut; }
  // The pane as a tabbed document of its MDI frame (a tabbed pane: its active tab, or
  // every tab with bActiveTabOnly FALSE); nothing outside an MDI frame.
  virtual void ConvertToTabbedDocument(BOOL bActiveTabOnly = TRUE);

  virtual int GetCaptionHeight() const;
  void EnableGripper(BOOL bEnable);
  BOOL HasGripper() const { return m_bHasGripper; }
  BOOL IsTabbed() const override;
  CBaseTabbedPane* GetParentTabbedPane() const;
  // The divider that holds the pane (or its tabbed pane), null when it is not docked.
  CPaneDivider* GetDefaultPaneDivider() const;
  BOOL IsDocked() const override;
  void ShowPane(BOOL bShow, BOOL bDelay, BOOL bActivate) override;
  BOOL IsVisible() const override;
  CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;

  void SetTabbedPaneRTC(CRuntimeClass* pRTC) { m_pTabbedControlBarRTC = pRTC; }
  CRuntimeClass* GetTabbedPaneRTC() const { return m_pTabbedControlBarRTC; }
  DWORD GetTabbedStyle() const { return m_dwTabbedStyle; }

  // The close button: the frame's OnCloseDockingPane agrees, then the pane hides.
  virtual void OnPressCloseButton();
  BOOL OnShowControlBarMenu(CPoint point) override;
  void Serialize(CArchive& ar) override;

 protected:
  void OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp);
  void OnNcPaint();
  LRESULT OnNcHitTest(CPoint point);
  void OnNcLButtonDown(UINT nHitTest, CPoint point);
  void OnNcLButtonDblClk(UINT nHitTest, CPoint point);
  void OnMouseMove(UINT nFlags, CPoint point);
  void OnLButtonUp(UINT nFlags, CPoint point);
  void OnCaptureChanged(CWnd* pWnd);
  LRESULT OnSetTextMessage(WPARAM wParam, LPARAM lParam);
  void OnSize(UINT nType, int cx, int cy);
  // Whether the caption shows now: docked with a gripper.
  BOOL ShowsCaption() const;
  // The caption and its two buttons, in window coordinates.
  CRect CaptionRect() const;
  CRect CloseButtonRect() const;
  CRect PinButtonRect() const;

  BOOL m_bHasGripper = TRUE;
  BOOL m_bAutoHideMode = FALSE;
  BOOL m_bSlidOut = FALSE;
  DWORD m_dwTabbedStyle = AFX_CBRS_REGULAR_TABS;
  CRuntimeClass* m_pTabbedControlBarRTC = nullptr;
  // A drag of the caption: where it began (screen), and whether the pane floats already.
  BOOL m_bCaptionDrag = FALSE;
  CPoint m_ptDragStart;
  CPoint m_ptFrameOffset;

  DECLARE_MESSAGE_MAP()

 private:
  friend class CDockingManager;
};

class CBaseTabbedPane : public CDockablePane {
  DECLARE_DYNAMIC(CBaseTabbedPane)

 public:
  CBaseTabbedPane();
  ~CBaseTabbedPane() override;

  // A pane (or any window) as a tab; the pane's caption becomes the tab's label.
  virtual BOOL AddTab(CWnd* pNewBar, BOOL bVisible = TRUE, BOOL bSetActive = TRUE, BOOL bDetachable = TRUE);
  // Takes the tab's pane out (reparented to the dock site, hidden); the last tab gone, the
  // tabbed pane leaves its place and destroys itself: the object is gone when RemovePane
  // returns. Tabbed panes are always made with new and delete themselves with their window.
  virtual BOOL RemovePane(CWnd* pBar);
  int GetTabsNum() const;
  int GetVisibleTabsNum() const;
  CMFCBaseTabCtrl* GetUnderlyingWindow() const { return m_pTabWnd; }
  // The tab whose pane has the control ID, null when none.
  CWnd* FindPaneByID(UINT uBarID);
  CWnd* GetActivePane() const;
  BOOL CanAcceptPane(const CBasePane* pBar) const override;
  void ShowTab(CWnd* pBar, BOOL bShow);
  void PostNcDestroy() override;

 protected:
  int OnCreate(LPCREATESTRUCT lpCreateStruct);
  void OnSize(UINT nType, int cx, int cy);
  LRESULT OnChangeActiveTab(WPARAM wParam, LPARAM lParam);
  virtual BOOL CreateTabControl() = 0;

  CMFCBaseTabCtrl* m_pTabWnd = nullptr;

  DECLARE_MESSAGE_MAP()
};

class CTabbedPane : public CBaseTabbedPane {
  DECLARE_SERIAL(CTabbedPane)

 public:
  CTabbedPane();
  ~CTabbedPane() override;

 protected:
  BOOL CreateTabControl() override;
};

#endif  // PLATFORM_MFC_UI_INCLUDE_MFC_DOCKING_DOCKABLE_PANE_H_
