// The feature pack's MDI frame and child: MDI tabs, tabbed groups, and docking panes shown
// as tabbed documents.
//
// CMDIFrameWndEx subclasses its MDI client window with a CMDIClientAreaWnd, which shows
// the children in one of three modes:
//   - classic MDI windows;
//   - MDI tabs (EnableMDITabs): one tab strip (a CMFCTabCtrl in MDI-tab mode) above or
//     below the client area, a tab per child; the children lose their caption and fill the
//     area, and the active tab's child is the active child;
//   - tabbed groups (EnableMDITabbedGroups): several strips side by side (vertical groups)
//     or one above the other (horizontal ones), each with its children. MDITabNewGroup
//     moves the active tab into a new group that takes the right (lower) half of the active
//     group; MDITabMoveToNextGroup moves it into the next or previous group. A group left
//     without tabs is closed. Dragging a tab onto another group moves it there, onto the
//     client area's far edge makes a new group; dragging the splitter between groups
//     resizes them.
// GetMDITabsContextMenuAllowedItems answers what the active group's context menu may
// offer: 1 a vertical group can be made, 2 a horizontal one (3 both, while there is only
// one group), 4 the active group is not the first, 8 not the last, 16 the active child
// holds a docking pane; 1 and 2 only when the active group has two tabs or more.
//
// Saved state (SaveMDIState / LoadMDIState): the binary value "MDITabsState" under
// "<profile>MDIClientArea-<frame ID>", <profile> AFXGetRegPath("MDIClientArea", profile).
// The archive holds the CMDITabInfo, the tabs-enabled, tabbed-groups and tabs-visible
// flags, the group alignment, the resize and new-group margins, then the single strip's
// tabs, or the group count and each group's tabs, or the open children; each tab as its
// document name, the ID of the docking pane it holds (0 for none), its label and
// background colour; each strip or group as its tab count, the tabs, its active tab and
// its size. Loading reads the whole value first; then it closes the open children (a
// tabbed document goes back to its docked or floating place) and reopens each tab through
// CreateDocumentWindow (the first window of a document name), CreateNewWindow (a further
// window of it) or ControlBarToTabbedDocument (a docking pane, found by its ID). Classic
// MDI windows are followed by each child's placement and how many children stood above
// it: each comes back where it stood and stacked as it stood (one left minimised at its
// normal place, shown), also while the frame is not shown yet. A missing or unreadable
// value answers FALSE and changes nothing.
//
// A docking pane becomes a tabbed document in a new CMDIChildWndEx
// (ControlBarToTabbedDocument, or the pane's ConvertToTabbedDocument) and goes back to
// where it was docked or floated (TabbedDocumentToControlBar). On the UI thread.

#ifndef PLATFORM_MFC_UI_INCLUDE_MFC_MDI_EX_H_
#define PLATFORM_MFC_UI_INCLUDE_MFC_MDI_EX_H_

#include <memory>
#include <vector>

#include "mfc/collections.h"
#include "mfc/frame_wnd_ex.h"
#include "mfc/mdi.h"
#include "mfc/tab_ctrl_ex.h"

class CArchive;
class CDockablePane;
class CMDIChildWndEx;
class CMDIFrameWndEx;

// How MDI tabs and tab groups look and behave.
class CMDITabInfo {
 public:
  CMDITabInfo() = default;
  void Serialize(CArchive& ar);

  CMFCTabCtrl::Location m_tabLocation = CMFCTabCtrl::LOCATION_TOP;
  CMFCTabCtrl::Style m_style = CMFCTabCtrl::STYLE_3D_SCROLLED;
  BOOL m_bTabIcons = FALSE;
  BOOL m_bTabCloseButton = TRUE;
  BOOL m_bTabCustomTooltips = FALSE;
  BOOL m_bAutoColor = FALSE;
  BOOL m_bDocumentMenu = FALSE;
  BOOL m_bEnableTabSwap = TRUE;
  BOOL m_bFlatFrame = TRUE;
  BOOL m_bActiveTabCloseButton = FALSE;
  int m_nTabBorderSize = 1;
};

class CMDIClientAreaWnd : public CWnd {
  DECLARE_DYNAMIC(CMDIClientAreaWnd)

 public:
  enum GROUP_ALIGNMENT { GROUP_NO_ALIGN = 0, GROUP_VERT_ALIGN = 1, GROUP_HORZ_ALIGN = 2 };

  CMDIClientAreaWnd();
  ~CMDIClientAreaWnd() override;

  // Switching one mode on switches the other off.
  void EnableMDITabs(BOOL bEnable, const CMDITabInfo& params);
  void EnableMDITabbedGroups(BOOL bEnable, const CMDITabInfo& params);
  BOOL AreMDITabs() const { return m_bTabIsEnabled; }
  BOOL IsMDITabbedGroup() const { return m_bIsMDITabbedGroup; }
  const CMDITabInfo& GetMDITabInfo() const { return m_mdiTabParams; }
  // The tab groups (CMFCTabCtrl*), in order; empty when groups are off.
  const CObList& GetMDITabGroups() const { return m_lstTabbedGroups; }
  CMFCTabCtrl& GetMDITabs() { return Tabs(); }
  BOOL IsMemberOfMDITabGroup(CWnd* pWnd);
  // The group holding the active child (the single strip in tabs mode), null otherwise.
  CMFCTabCtrl* GetActiveTabGroup() const;
  GROUP_ALIGNMENT GetGroupAlignment() const { return m_groupAlignment; }

  void MDITabMoveToNextGroup(BOOL bNext = TRUE);
  void MDITabNewGroup(BOOL bVertical = TRUE);
  DWORD GetMDITabsContextMenuAllowedItems();
  // Moves a child into a group (a tab of another group), or into a new group placed
  // after `pTarget`'s position (pTarget null: at the end).
  void MoveWindowToTabGroup(CMFCTabCtrl* pTabWndFrom, CMFCTabCtrl* pTabWndTo, int nIdxFrom = -1);
  BOOL MoveToNewGroup(CMFCTabCtrl* pTabWndFrom, BOOL bVertical, int nIdxFrom = -1);
  // Closes every child (of one group when given).
  void CloseAllWindows(CMFCTabCtrl* pTabWnd = nullptr);

  // The tabs follow the MDI children: one per child, labelled with its title.
  void UpdateTabs(BOOL bSetActiveTabVisible = FALSE);
  // Places the strips and groups and sizes the children to their areas.
  void AdjustLayout();

  BOOL SaveState(LPCWSTR lpszProfileName, UINT nFrameID);
  BOOL LoadState(LPCWSTR lpszProfileName, UINT nFrameID);

  // The margins (pixels) of the splitter between groups and of the new-group drop zone.
  int m_nResizeMargin = 40;
  int m_nNewGroupMargin = 40;

 protected:
  // Made for every new group; the control is created by the client area.
  virtual CMFCTabCtrl* CreateTabGroup(CMFCTabCtrl* pWndTab);
  // The single strip of MDI tabs, made (without its window) the first time it is needed,
  // so that a derived client area can bring a tab control class of its own.
  virtual CMFCTabCtrl* CreateTabStrip();
  CMFCTabCtrl& Tabs() const;
  void ApplyParams(CMFCTabCtrl& tabs);
  CMDIFrameWndEx* GetFrame() const;
  std::vector<HWND> MDIChildren() const;
  CMFCTabCtrl* GroupOf(HWND child) const;
  int GroupIndex(const CMFCTabCtrl* group) const;
  void RemoveEmptyGroups();
  void SetChildTabMode(HWND child, bool tabbed);
  void StoreTab(CArchive& ar, CWnd* child, const CString& label, COLORREF color);
  void StoreStrip(CArchive& ar, CMFCTabCtrl& tabs, int size);
  void LoadStrip(CArchive& ar, CMFCTabCtrl* group, std::vector<CString>& opened);

  void OnSize(UINT nType, int cx, int cy);
  BOOL OnEraseBkgnd(CDC* pDC);
  void OnLButtonDown(UINT nFlags, CPoint point);
  void OnLButtonUp(UINT nFlags, CPoint point);
  void OnMouseMove(UINT nFlags, CPoint point);
  LRESULT OnUpdateTabs(WPARAM wParam, LPARAM lParam);
  LRESULT OnMDIDestroy(WPARAM wParam, LPARAM lParam);
  LRESULT OnMDINext(WPARAM wParam, LPARAM lParam);
  LRESULT OnMDIActivate(WPARAM wParam, LPARAM lParam);
  LRESULT OnChangeActiveTab(WPARAM wParam, LPARAM lParam);
  LRESULT OnTabGroupMouseMove(WPARAM wParam, LPARAM lParam);
  LRESULT OnMoveTabComplete(WPARAM wParam, LPARAM lParam);
  LRESULT OnCancelTabMove(WPARAM wParam, LPARAM lParam);
  LRESULT OnGetDragBounds(WPARAM wParam, LPARAM lParam);
  LRESULT OnDragComplete(WPARAM wParam, LPARAM lParam);
  LRESULT OnParentNotifyMessage(WPARAM wParam, LPARAM lParam);
  // The tab image of a child's small icon in the strip's image list, -1 without one; with
  // tab icons off, -1. A derived client area may give tabs images of its own.
  virtual int IconIndexFor(CMFCTabCtrl& tabs, HWND child);
  // The splitter between groups under a client point, -1 for none.
  int SplitterAt(CPoint point) const;
  std::vector<CRect> GroupRects() const;

  CMDITabInfo m_mdiTabParams;
  mutable std::unique_ptr<CMFCTabCtrl> m_pTabs;
  CObList m_lstTabbedGroups;
  // The share of each group along the alignment, in pixels (as laid out last).
  std::vector<int> m_groupSizes;
  BOOL m_bTabIsEnabled = FALSE;
  BOOL m_bTabIsVisible = FALSE;
  BOOL m_bIsMDITabbedGroup = FALSE;
  BOOL m_bDisableUpdateTabs = FALSE;
  GROUP_ALIGNMENT m_groupAlignment = GROUP_NO_ALIGN;
  // The splitter being dragged (its index: between groups i and i+1), -1 for none.
  int m_nDraggedSplitter = -1;
  // The drop zone shown while a tab is dragged off its row.
  CRect m_rectNewTabGroup;
  BOOL m_bInUpdate = FALSE;
  struct StripImages;
  std::vector<std::unique_ptr<StripImages>> m_images;

  DECLARE_MESSAGE_MAP()
};

class CMDIFrameWndEx : public CDockingFrame<CMDIFrameWnd> {
  DECLARE_DYNCREATE(CMDIFrameWndEx)

 public:
  CMDIFrameWndEx();
  ~CMDIFrameWndEx() override;

  BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override;
  BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                 CWnd* pParentWnd = nullptr, CCreateContext* pContext = nullptr) override;

  void EnableMDITabs(BOOL bEnable = TRUE, BOOL bIcons = TRUE,
                     CMFCTabCtrl::Location tabLocation = CMFCTabCtrl::LOCATION_TOP, BOOL bTabCloseButton = FALSE,
                     CMFCTabCtrl::Style style = CMFCTabCtrl::STYLE_3D_SCROLLED, BOOL bDocumentMenu = FALSE,
                     BOOL bEnableActiveTabCloseButton = FALSE);
  void EnableMDITabbedGroups(BOOL bEnable, const CMDITabInfo& params);
  // When a tab closes, the tab that was active before it becomes active again (instead of
  // its neighbour).
  void EnableMDITabsLastActiveActivation(BOOL bLastActiveTab = TRUE);
  BOOL IsMDITabsLastActiveActivation() const { return m_bLastActiveTab; }
  // Non-zero while tabs or groups are on; *pnMDITabsType 1 for tabs, 2 for groups, else 0.
  BOOL AreMDITabs(int* pnMDITabsType = nullptr) const;
  BOOL IsMDITabbedGroup() const { return ClientArea().IsMDITabbedGroup(); }
  BOOL IsMemberOfMDITabGroup(CWnd* pWnd) { return GetClientArea().IsMemberOfMDITabGroup(pWnd); }
  const CObList& GetMDITabGroups() const { return ClientArea().GetMDITabGroups(); }
  CMFCTabCtrl& GetMDITabs() { return GetClientArea().GetMDITabs(); }
  void MDITabMoveToNextGroup(BOOL bNext = TRUE) { GetClientArea().MDITabMoveToNextGroup(bNext); }
  void MDITabNewGroup(BOOL bVertical = TRUE) { GetClientArea().MDITabNewGroup(bVertical); }
  DWORD GetMDITabsContextMenuAllowedItems() { return GetClientArea().GetMDITabsContextMenuAllowedItems(); }

  // The frame's resource ID names the state (see above).
  virtual BOOL SaveMDIState(LPCWSTR lpszProfileName);
  virtual BOOL LoadMDIState(LPCWSTR lpszProfileName);
  // Reopening a saved tab: the application's document of that name in a new child (the
  // document is opened through the application's templates); a further child of a
  // document opened already. Null when nothing could be opened.
  virtual CMDIChildWndEx* CreateDocumentWindow(LPCWSTR lpcszDocName, CObject* pObj);
  virtual CMDIChildWndEx* CreateNewWindow(LPCWSTR lpcszDocName, CObject* pObj);
  // The pane in a new MDI child of its own (null when it is one already or the child could
  // not be made); and back to its docked or floating place.
  virtual CMDIChildWndEx* ControlBarToTabbedDocument(CDockablePane* pBar);
  virtual BOOL TabbedDocumentToControlBar(CMDIChildWndEx* pMDIChildWnd);

  // Adds the command `uiMenuCmdID` with `lpszMenuText` at the end of the window menu
  // (after a separator) of the frame's menus and of each child's menu when it opens, which shows the windows dialog
  // (mfc/windows_manager_dialog.h) with a Help button when `bShowHelpButton`. The command is enabled while the frame
  // has children, or always with `bShowAllways`.
  void EnableWindowsDialog(UINT uiMenuCmdID, LPCWSTR lpszMenuText, BOOL bShowAllways = FALSE,
                           BOOL bShowHelpButton = FALSE);
  void EnableWindowsDialog(UINT uiMenuCmdID, UINT uiMenuTextResID, BOOL bShowAllways = FALSE,
                           BOOL bShowHelpButton = FALSE);
  void ShowWindowsDialog();
  BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

  void AdjustClientArea() override;
  void OnSetPreviewMode(BOOL bPreview, void* pState) override;
  // The client area the frame and its children work on: m_wndClientArea, or a derived
  // frame's own (which then subclasses the MDI client instead; m_wndClientArea never gets
  // a window).
  virtual CMDIClientAreaWnd& GetClientArea() { return m_wndClientArea; }
  // Shows the active child's minimise, restore and close buttons on the frame's ribbon
  // while that child is maximised, and takes them away otherwise; `pGoing` is a child on
  // its way out, never shown. The children call it when they are sized, activated and
  // destroyed.
  void UpdateMaximizedChildButtons(CWnd* pGoing = nullptr);

  // Whether the pane conversions are allowed from the tab context menu.
  BOOL m_bCanConvertControlBarToMDIChild = FALSE;
  // Whether OnCreateClient subclasses the MDI client with GetClientArea().
  BOOL m_bDoSubclass = TRUE;

 protected:
  void OnClose();
  void OnDestroy();
  void OnInitMenuPopup(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu);
  void AddWindowsDialogItem(HMENU bar);
  const CMDIClientAreaWnd& ClientArea() const { return const_cast<CMDIFrameWndEx*>(this)->GetClientArea(); }

  CMDIClientAreaWnd m_wndClientArea;
  BOOL m_bLastActiveTab = FALSE;
  UINT m_uiWindowsDlgMenuId = 0;
  BOOL m_bShowWindowsDlgAlways = FALSE;
  BOOL m_bShowWindowsDlgHelpButton = FALSE;
  CString m_strWindowsDlgMenuText;
  // The child whose buttons the frame put on the ribbon.
  CWnd* m_pRibbonMaximizedChild = nullptr;

  DECLARE_MESSAGE_MAP()
};

class CMDIChildWndEx : public CDockingFrame<CMDIChildWnd> {
  DECLARE_DYNCREATE(CMDIChildWndEx)

 public:
  CMDIChildWndEx();
  ~CMDIChildWndEx() override;

  // Hosts the pane: it fills the child's client area until TabbedDocumentToControlBar or
  // the child's end; the child takes the pane's caption and small icon.
  virtual BOOL AddTabbedPane(CDockablePane* pBar);
  CDockablePane* GetTabbedPane() const { return m_pTabbedControlBar; }
  BOOL IsTabbedPane() const { return m_pTabbedControlBar != nullptr; }
  // Lets go of the hosted pane without touching it.
  void ReleaseTabbedPane() { m_pTabbedControlBar = nullptr; }
  // The name a saved tab reopens the child's document by: its path, else its title;
  // *pObj gets nothing here.
  virtual CString GetDocumentName(CObject** pObj);
  CMDIFrameWndEx* GetMDIFrameEx() const;

  void AdjustClientArea() override;
  void OnUpdateFrameTitle(BOOL bAddToTitle) override;
  void ActivateFrame(int nCmdShow = -1) override;

 protected:
  int OnCreate(LPCREATESTRUCT lpCreateStruct);
  void OnMDIActivate(BOOL bActivate, CWnd* pActivateWnd, CWnd* pDeactivateWnd);
  void OnDestroy();
  void OnClose();
  void OnSetFocus(CWnd* pOldWnd);
  void OnSize(UINT nType, int cx, int cy);
  void OnShowWindow(BOOL bShow, UINT nStatus);
  // Asks the client area to follow the children again: after this message (creation and
  // destruction, while the child is not complete), or now.
  void PostUpdateTabs();
  void UpdateClientTabs();
  LRESULT OnSetTextMessage(WPARAM wParam, LPARAM lParam);
  LRESULT OnSetIconMessage(WPARAM wParam, LPARAM lParam);

  CDockablePane* m_pTabbedControlBar = nullptr;
  // Where the child was before it went into tab mode.
  CRect m_rectOriginal;

  DECLARE_MESSAGE_MAP()

 private:
  friend class CMDIClientAreaWnd;
};

#endif  // PLATFORM_MFC_UI_INCLUDE_MFC_MDI_EX_H_
