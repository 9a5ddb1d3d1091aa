// CDockingManager: the layout of a feature-pack frame's panes, and their saved state.
//
// Every CFrameWndEx, CMDIFrameWndEx and CMDIChildWndEx owns one. Its panes are of three
// kinds:
//   - bars (the ribbon, status bars): laid out first, each across the whole width (or
//     height) of what is left, at the side it is aligned to, as high (or wide) as its
//     CalcFixedLayout answers; in the order they were added;
//   - docked panes: in dividers (CPaneDivider), each a strip along one side of the frame
//     holding one or more panes one after the other and a bar to resize the strip with
//     the mouse; the dividers are laid out after the bars, the one docked first outermost;
//   - auto-hide panes: a button on a strip at their side (CMFCAutoHideBar); the pane slides
//     over the client area while it is shown;
// and floating panes, each in a floating frame (CPaneFrameWnd) of its own. What is left is
// the client area (GetClientAreaBounds), where the frame puts its view or MDI client.
//
// Saved state (SaveState / LoadState): under the key "<profile>DockingManager-<uiID>",
// <profile> being AFXGetRegPath("DockingManagers", lpszProfileName), the binary value
// "DockLayout": an archive (mfc/archive.h) of, in order, the format number (DWORD 1);
// the tabbed panes (count, then for each its ID, class name, tab count, the tabs' IDs and
// the active tab); the dividers (count, then for each its alignment, size, pane count and
// the panes' IDs and sizes); the auto-hide panes (count, then alignment, ID and size); and
// the floating frames as archive objects (their class and record, mfc/docking/
// pane_frame_wnd.h), the lowest in the stack first. Each pane saves its own values too
// (mfc/docking/base_pane.h). LoadState reads all of it (creating the floating frames hidden)
// and SetDockState applies it to the panes that exist, showing the floating frames in that
// order, so that they stack as they stood: a pane missing from the frame is left out, a pane
// not in the state keeps its place. A value that cannot be read leaves the layout as it was and answers
// FALSE. On the UI thread.

#ifndef PLATFORM_MFC_UI_INCLUDE_MFC_DOCKING_DOCKING_MANAGER_H_
#define PLATFORM_MFC_UI_INCLUDE_MFC_DOCKING_DOCKING_MANAGER_H_

#include <memory>
#include <vector>

#include "mfc/collections.h"
#include "mfc/docking/base_pane.h"

class CDockablePane;
class CFrameWnd;
class CMFCAutoHideBar;
class CPaneDivider;
class CPaneFrameWnd;
class CTabbedPane;

// How panes follow the mouse while they are dragged to dock.
enum AFX_DOCK_TYPE { DT_UNDEFINED = 0, DT_IMMEDIATE = 1, DT_STANDARD = 2, DT_SMART = 0x80 };
enum AFX_SMARTDOCK_THEME { AFX_SDT_DEFAULT = 0, AFX_SDT_VS2005 = 1, AFX_SDT_VS2008 = 2 };

class CDockingManager : public CObject {
  DECLARE_DYNAMIC(CDockingManager)

 public:
  CDockingManager();
  ~CDockingManager() override;

  // Done by the frame that owns the manager, when its window is made.
  BOOL Create(CFrameWnd* pParentWnd);
  CFrameWnd* GetDockSiteFrameWnd() const { return m_pParentWnd; }

  // The sides panes may dock to, and those that may hold auto-hide panes (CBRS_ALIGN_ bits).
  BOOL EnableDocking(DWORD dwStyle);
  BOOL EnableAutoHidePanes(DWORD dwStyle);
  DWORD GetEnabledAutoHideAlignment() const { return m_dwEnabledAutoHide; }
  DWORD GetEnabledDockingAlignment() const { return m_dwEnabledDocking; }

  // Registers a pane (done by its creation). A bar goes after (bTail) or before the other
  // bars; a dockable pane is known by its ID from now on. FALSE for a pane already known.
  BOOL AddPane(CBasePane* pWnd, BOOL bTail = TRUE, BOOL bAutoHide = FALSE, BOOL bInsertForOuterEdge = FALSE);
  // Forgets the pane (its window is destroyed too with bDestroy).
  void RemovePaneFromDockManager(CBasePane* pWnd, BOOL bDestroy = FALSE, BOOL bAdjustLayout = FALSE,
                                 BOOL bAutoHide = FALSE, CBasePane* pBarReplacement = nullptr);
  // Docks the pane to a side: nDockBarID AFX_IDW_DOCKBAR_LEFT, _TOP, _RIGHT or _BOTTOM, or 0
  // for the pane's own alignment.
  void DockPane(CBasePane* pBar, UINT nDockBarID = 0, LPCRECT lpRect = nullptr);
  // A registered pane (a tab of a tabbed pane too) with that control ID, or one in a
  // floating frame when bSearchMiniFrames; null when none has it.
  CBasePane* FindPaneByID(UINT uBarID, BOOL bSearchMiniFrames = FALSE);
  // The registered dockable panes (with the tabs of tabbed panes when bIncludeTabs), of
  // pRTCFilter's class when given; auto-hide ones only with bIncludeAutohide.
  void GetPaneList(CObList& lstBars, BOOL bIncludeAutohide = FALSE, CRuntimeClass* pRTCFilter = nullptr,
                   BOOL bIncludeTabs = FALSE);
  // The floating frames, oldest first.
  const CObList& GetMiniFrames() const { return m_lstMiniFrames; }
  void AddMiniFrame(CPaneFrameWnd* pWnd);
  BOOL RemoveMiniFrame(CPaneFrameWnd* pWnd);

  // Lays the bars, dividers and auto-hide strips out and works out the client area.
  void AdjustDockingLayout(HDWP hdwp = nullptr);
  CRect GetClientAreaBounds() const { return m_rectClientAreaBounds; }
  // The dividers, outermost first.
  const std::vector<CPaneDivider*>& GetDividers() const { return m_dividers; }
  // The divider holding the pane (a tabbed pane's tab: the divider of the tabbed pane).
  CPaneDivider* FindDivider(const CBasePane* pBar) const;
  CMFCAutoHideBar* GetAutoHideBar(DWORD dwAlignment) const;

  // Docked places (done by the panes). The divider is of pDividerRTC's class when that names
  // a creatable class derived from CPaneDivider, else a CPaneDivider.
  CPaneDivider* AddDivider(DWORD dwAlignment, int nSize, BOOL bOuterEdge, CRuntimeClass* pDividerRTC = nullptr);
  void RemoveFromDividers(CBasePane* pBar);
  // Auto-hide places (done by the panes): the pane leaves its divider for a button on
  // the strip of its side, and back.
  void AddAutoHidePane(CDockablePane* pBar, DWORD dwAlignment, int nSize);
  void RemoveAutoHidePane(CDockablePane* pBar);
  int GetAutoHideSize(const CDockablePane* pBar) const;
  // The number a tabbed pane made by the framework takes: the first free one from
  // 0xEB00 on.
  UINT NextTabbedPaneID() const;

  static void SetDockingMode(AFX_DOCK_TYPE dockMode, AFX_SMARTDOCK_THEME theme = AFX_SDT_DEFAULT);
  static AFX_DOCK_TYPE GetDockingMode();

  BOOL SaveState(LPCWSTR lpszProfileName = nullptr, UINT uiID = static_cast<UINT>(-1));
  BOOL LoadState(LPCWSTR lpszProfileName = nullptr, UINT uiID = static_cast<UINT>(-1));
  void SetDockState();

  // For the layout: hidden while a layout is being rebuilt.
  BOOL IsInAdjustLayout() const { return m_bAdjustingLayout; }

 private:
  struct SavedLayout;
  void StoreLayout(CArchive& ar);
  std::unique_ptr<SavedLayout> ReadLayout(CArchive& ar);
  void PlaceBars(CRect& rect);
  void PlaceAutoHideStrips(CRect& rect);
  void PlaceDividers(CRect& rect);
  void PlaceSlidOutPanes(const CRect& client);
  CString ManagerSection(LPCWSTR lpszProfileName, UINT uiID) const;
  std::vector<CDockablePane*> DockablePanes() const;

  CFrameWnd* m_pParentWnd = nullptr;
  DWORD m_dwEnabledDocking = 0;
  DWORD m_dwEnabledAutoHide = 0;
  std::vector<CBasePane*> m_bars;
  std::vector<CBasePane*> m_panes;
  std::vector<CPaneDivider*> m_dividers;
  struct AutoHideEntry {
    CDockablePane* pane;
    DWORD alignment;
    int size;
  };
  std::vector<AutoHideEntry> m_autoHide;
  std::vector<std::unique_ptr<CMFCAutoHideBar>> m_autoHideBars;
  CObList m_lstMiniFrames;
  CRect m_rectClientAreaBounds;
  BOOL m_bAdjustingLayout = FALSE;
  std::unique_ptr<SavedLayout> m_pending;
};

// The docking manager of a frame window (of the frame itself or of the frame that holds
// it), null when it has none.
CDockingManager* AFXGetDockingManager(const CWnd* pWnd);

#endif  // PLATFORM_MFC_UI_INCLUDE_MFC_DOCKING_DOCKING_MANAGER_H_
