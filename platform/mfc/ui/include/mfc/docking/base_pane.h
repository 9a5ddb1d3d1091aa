// CBasePane and CPane: the windows a feature-pack frame lays out around its client area
// (bars such as the ribbon and the status bar) and the panes that dock, float and tab.
//
// A pane keeps two styles: its bar style (CBRS_ bits: the side it is aligned to, its
// borders, whether it floats) and its control-bar style (AFX_CBRS_ bits: whether it may
// float, close, resize and hide automatically). CreateEx makes the window with the
// window style less the bar bits and registers the pane with the docking manager of the
// frame it belongs to (mfc/docking/docking_manager.h), which lays it out: a bar by the
// size CalcFixedLayout answers, a docked pane by its place among the docked panes.
//
// Command update: on every idle pass (WM_IDLEUPDATECMDUI) a pane calls OnUpdateCmdUI with
// the frame that owns it (its owner when that is a frame, else its parent frame), so a
// bar asks the frame's command route for the state of its buttons.
//
// State: SaveState and LoadState keep what a pane knows of itself under
// "<profile>Pane-<index>" ("<profile>Pane-<index><uiID in hex>" when uiID is not -1; an
// index of -1 is the pane's control ID), where <profile> is AFXGetRegPath("Panes",
// lpszProfileName), through the settings store (mfc/settings_store.h): "RectRecentFloat"
// and "RectRecentDocked" (rectangles), "RecentAlignment" and "IsVisible" (integers).
// Serialize writes the same four in that order (the rectangles as four LONGs each, left,
// top, right, bottom; then a DWORD and a BOOL), so a pane stored in an archive comes back
// with them. On the UI thread.

#ifndef PLATFORM_MFC_UI_INCLUDE_MFC_DOCKING_BASE_PANE_H_
#define PLATFORM_MFC_UI_INCLUDE_MFC_DOCKING_BASE_PANE_H_

#include "mfc/c_string.h"
#include "mfc/framework_ids.h"
#include "mfc/wnd.h"

class CDockingManager;
class CFrameWnd;
class CPaneFrameWnd;

// How a pane came to float or dock.
enum AFX_DOCK_METHOD { DM_UNKNOWN, DM_MOUSE, DM_DBL_CLICK, DM_SHOW, DM_RECT, DM_STANDARD };

class CBasePane : public CWnd {
  DECLARE_DYNAMIC(CBasePane)

 public:
  CBasePane();
  ~CBasePane() override;

  virtual BOOL CreateEx(DWORD dwStyleEx, LPCWSTR lpszClassName, LPCWSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                        CWnd* pParentWnd, UINT nID, DWORD dwControlBarStyle = AFX_DEFAULT_PANE_STYLE,
                        CCreateContext* pContext = nullptr);

  DWORD GetPaneStyle() const { return m_dwStyle; }
  virtual void SetPaneStyle(DWORD dwNewStyle) { m_dwStyle = dwNewStyle; }
  DWORD GetControlBarStyle() const { return m_dwControlBarStyle; }
  virtual void SetControlBarStyle(DWORD dwNewStyle) { m_dwControlBarStyle = dwNewStyle; }
  virtual DWORD GetCurrentAlignment() const { return m_dwStyle & CBRS_ALIGN_ANY; }
  virtual void SetPaneAlignment(DWORD dwAlignment);
  virtual DWORD GetEnabledAlignment() const { return m_dwEnabledAlignment; }
  // Aligned to the top or bottom (also when not aligned at all).
  BOOL IsHorizontal() const;

  virtual BOOL CanFloat() const { return (m_dwControlBarStyle & AFX_CBRS_FLOAT) != 0; }
  virtual BOOL CanBeClosed() const { return (m_dwControlBarStyle & AFX_CBRS_CLOSE) != 0; }
  virtual BOOL CanAutoHide() const { return (m_dwControlBarStyle & AFX_CBRS_AUTOHIDE) != 0; }
  virtual BOOL IsResizable() const { return (m_dwControlBarStyle & AFX_CBRS_RESIZE) != 0; }
  virtual BOOL CanAcceptPane(const CBasePane* pBar) const;
  virtual BOOL CanBeDocked(CBasePane* pDockBar) const;
  virtual BOOL CanBeAttached() const { return FALSE; }

  // In a floating frame.
  virtual BOOL IsFloating() const;
  virtual BOOL IsDocked() const { return !IsFloating(); }
  virtual BOOL IsAutoHideMode() const { return FALSE; }
  // A tab of a tabbed pane.
  virtual BOOL IsTabbed() const { return FALSE; }
  // Shown as a tabbed document in an MDI child.
  virtual BOOL IsMDITabbed() const;
  // The pane's own visibility, whatever its container shows.
  virtual BOOL IsVisible() const;
  virtual BOOL IsPaneVisible() const { return IsVisible(); }
  // Shows or hides the pane in its place (its floating frame, its tab, its auto-hide
  // button) and lays the frame out again; bActivate gives it the focus. bDelay is taken
  // as given: the layout is done at once either way.
  virtual void ShowPane(BOOL bShow, BOOL bDelay, BOOL bActivate);
  // The visibility the pane had before its frame hid it (a floating frame closed, a
  // layout being rebuilt).
  BOOL GetRecentVisibleState() const { return m_bRecentVisibleState; }
  void SetRecentVisibleState(BOOL bShow) { m_bRecentVisibleState = bShow; }

  // The size the pane wants in its bar place: its window's size by default.
  virtual CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz);
  virtual void RecalcLayout() {}
  virtual void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler);

  // The frame whose docking manager holds the pane (its parent frame, or the owner of
  // its floating frame).
  CFrameWnd* GetDockSiteFrameWnd() const;
  CDockingManager* GetDockingManager() const;
  // The floating frame holding the pane, null when it does not float.
  CPaneFrameWnd* GetParentMiniFrame(BOOL bNoAssert = FALSE) const;

  virtual BOOL LoadState(LPCWSTR lpszProfileName = nullptr, int nIndex = -1, UINT uiID = static_cast<UINT>(-1));
  virtual BOOL SaveState(LPCWSTR lpszProfileName = nullptr, int nIndex = -1, UINT uiID = static_cast<UINT>(-1));
  void Serialize(CArchive& ar) override;

  // A right click on the pane's caption: the docking menu, when the pane answers FALSE.
  virtual BOOL OnShowControlBarMenu(CPoint point);

  // Where the pane was last docked and floated (screen coordinates).
  struct RecentDockInfo {
    CRect m_rectRecentFloatingRect;
    CRect m_rectRecentDocked;
    DWORD m_dwRecentAlignmentToFrame = CBRS_ALIGN_LEFT;
    // Whether the pane floated (rather than docked) before its last move to a tab, an
    // auto-hide strip or a tabbed document.
    BOOL m_bRecentFloatingState = FALSE;
  };
  RecentDockInfo m_recentDockInfo;
  // Where the cursor held the pane when it began to float (client coordinates).
  CPoint m_ptClientHotSpot;

 protected:
  // The key name of the pane's saved values (see above).
  CString PaneSection(LPCWSTR lpszProfileName, int nIndex, UINT uiID) const;
  LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam);
  void OnContextMenu(CWnd* pWnd, CPoint point);
  void OnDestroy();

  DWORD m_dwStyle = 0;
  DWORD m_dwControlBarStyle = 0;
  DWORD m_dwEnabledAlignment = 0;
  BOOL m_bRecentVisibleState = TRUE;
  // The frame whose docking manager registered the pane.
  CFrameWnd* m_pDockSite = nullptr;
  friend class CDockingManager;

  DECLARE_MESSAGE_MAP()
};

// A pane that can float in a floating frame (its class named by SetMiniFrameRTC) and dock
// to a side of its frame.
class CPane : public CBasePane {
  DECLARE_DYNAMIC(CPane)

 public:
  CPane();
  ~CPane() override;

  virtual BOOL Create(LPCWSTR lpszClassName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID,
                      DWORD dwControlBarStyle = AFX_DEFAULT_PANE_STYLE, CCreateContext* pContext = nullptr);

  // The sides the pane may dock to (CBRS_ALIGN_ bits).
  virtual void EnableDocking(DWORD dwAlignment);
  // Floats the pane in a new floating frame at rectFloat (the frame's window rectangle,
  // screen coordinates), after OnBeforeFloat agreed and changed the rectangle; shows it
  // with bShow. FALSE when the pane may not float or the frame could not be made.
  virtual BOOL FloatPane(CRect rectFloat, AFX_DOCK_METHOD dockMethod = DM_UNKNOWN, bool bShow = true);
  // Docks the pane to a side of its frame (CBRS_ALIGN_ bit), in a place of its own next to
  // the client area (at the frame's edge with bOuterEdge); lpRect gives its size.
  virtual BOOL DockToFrameWindow(DWORD dwAlignment, LPCRECT lpRect = nullptr, DWORD dwDockFlags = 0,
                                 CBasePane* pRelativeBar = nullptr, int nRelativeIndex = -1, BOOL bOuterEdge = FALSE);
  virtual BOOL OnBeforeFloat(CRect& rectFloat, AFX_DOCK_METHOD dockMethod);
  virtual void OnAfterFloat() {}
  virtual BOOL OnBeforeDock(CBasePane** ppDockBar, LPCRECT lpRect, AFX_DOCK_METHOD dockMethod);
  virtual void OnAfterDock(CBasePane* pBar, LPCRECT lpRect, AFX_DOCK_METHOD dockMethod);

  void SetMiniFrameRTC(CRuntimeClass* pClass) { m_pMiniFrameRTC = pClass; }
  // The class of the divider made when the pane docks to a side of its own (a class derived
  // from CPaneDivider, created by name); null for the framework's own.
  void SetDefaultPaneDividerRTC(CRuntimeClass* pClass) { m_pDefaultPaneDividerRTC = pClass; }
  CRuntimeClass* GetDefaultPaneDividerRTC() const { return m_pDefaultPaneDividerRTC; }
  CRuntimeClass* GetMiniFrameRTC() const { return m_pMiniFrameRTC; }
  void SetMinSize(const CSize& size) { m_sizeMin = size; }
  void GetMinSize(CSize& size) const { size = m_sizeMin; }

  BOOL IsFloating() const override;

 protected:
  CRuntimeClass* m_pMiniFrameRTC = nullptr;
  CRuntimeClass* m_pDefaultPaneDividerRTC = nullptr;
  CSize m_sizeMin;
};

#endif  // PLATFORM_MFC_UI_INCLUDE_MFC_DOCKING_BASE_PANE_H_
