// CMFCBaseTabCtrl and CMFCTabCtrl: the feature pack's tab control, drawn by the control
// itself, whose tabs are windows.
//
// Each tab is a window with a label, an image (an index into the control's image list,
// -1 for none), colours and a detachable flag. Normally the tab windows are the
// control's children: AddTab makes the window a child, the active tab's window fills the
// window area (the control less its tab row) and the others are hidden; with
// AutoDestroyWindow (the default) they are destroyed with the control. In MDI-tab mode
// (SetMDITab, used by the MDI client area) the windows keep their parents and are only
// named by the tabs.
//
// The tab row is at the top or the bottom (SetLocation). Tabs take their label's width
// (the active one measured in bold with SetActiveTabBoldFont) plus the image and margins;
// when they do not fit, every visible tab gets an equal share (AdjustTabs). HideSingleTab
// hides the row while one tab is shown. Styles (ModifyTabStyle) choose how tabs are drawn:
// flat, 3-D, rounded, OneNote (coloured) and VS2005; with EnableAutoColor the tabs take the
// colours of the automatic palette (SetAutoColors) in turn.
//
// A click on a tab activates it: the control calls FireChangingActiveTab (its parent may
// refuse through AFX_WM_CHANGING_ACTIVE_TAB, answering non-zero), shows the new tab's
// window and calls FireChangeActiveTab, which sends AFX_WM_CHANGE_ACTIVE_TAB (wParam the
// tab, lParam the control) to the parent. With EnableActiveTabCloseButton the active tab
// shows a close button; clicking it sends WM_CLOSE to the tab's window. With EnableTabSwap
// a tab dragged along the row changes place. In MDI-tab mode a tab dragged off the row
// tells the parent through AFX_WM_ON_TABGROUPMOUSEMOVE, and AFX_WM_ON_MOVETABCOMPLETE on
// release (mfc/registered_messages.h). On the UI thread.

#ifndef PLATFORM_MFC_UI_INCLUDE_MFC_TAB_CTRL_EX_H_
#define PLATFORM_MFC_UI_INCLUDE_MFC_TAB_CTRL_EX_H_

#include <vector>

#include "mfc/c_string.h"
#include "mfc/collections.h"
#include "mfc/docking/base_pane.h"
#include "mfc/gdi_objects.h"
#include "mfc/image_list.h"
#include "mfc/wnd.h"

class CDC;

// One tab.
class CMFCTabInfo {
 public:
  CString m_strText;
  CWnd* m_pWnd = nullptr;
  // The window's handle as added: tabs are matched by it, so a tab whose window object
  // is already deleted (an MDI child after its last message) is still found and dropped.
  HWND m_hWndTab = nullptr;
  UINT m_uiIcon = static_cast<UINT>(-1);
  BOOL m_bVisible = TRUE;
  BOOL m_bDetachable = TRUE;
  COLORREF m_clrBack = static_cast<COLORREF>(-1);
  COLORREF m_clrText = static_cast<COLORREF>(-1);
  // A flagged tab draws its label bold.
  BOOL m_bFlagged = FALSE;
  // Laid out by AdjustTabs, in the control's client coordinates.
  CRect m_rect;
  int m_nFullWidth = 0;
  // 1, 2, 3 ... in the order the tabs were added to their control; kept when tabs move.
  int m_iTabID = 0;
};

class CMFCBaseTabCtrl : public CWnd {
  DECLARE_DYNAMIC(CMFCBaseTabCtrl)

 public:
  enum Location { LOCATION_BOTTOM = 0, LOCATION_TOP = 1 };

  CMFCBaseTabCtrl();
  ~CMFCBaseTabCtrl() override;

  // Tabs. An index outside the tabs is refused (FALSE, -1, null or nothing).
  virtual void AddTab(CWnd* pTabWnd, LPCWSTR lpszTabLabel, UINT uiImageId = static_cast<UINT>(-1),
                      BOOL bDetachable = TRUE);
  virtual void AddTab(CWnd* pTabWnd, UINT uiResTabLabel, UINT uiImageId = static_cast<UINT>(-1),
                      BOOL bDetachable = TRUE);
  virtual void InsertTab(CWnd* pNewWnd, LPCWSTR lpszTabLabel, int nInsertAt, UINT uiImageId = static_cast<UINT>(-1),
                         BOOL bDetachable = TRUE);
  // Removes the tab (destroying its window with AutoDestroyWindow, unless it is an MDI
  // tab); the next tab, else the previous one, becomes active.
  virtual BOOL RemoveTab(int iTab, BOOL bRecalcLayout = TRUE);
  virtual void RemoveAllTabs();
  // Takes the tab's window out without destroying it; null for a bad index.
  CWnd* DetachTab(int iTab);
  int GetTabsNum() const { return static_cast<int>(m_arTabs.size()); }
  int GetVisibleTabsNum() const;
  int GetActiveTab() const { return m_iActiveTab; }
  CWnd* GetActiveWnd() const;
  virtual BOOL SetActiveTab(int iTab);
  // While off, SetActiveTab still makes the tab and its window active but tells the parent
  // nothing (neither the changing nor the change notice); on by default.
  void EnableActivate(BOOL bEnable = TRUE) { m_bEnableActivate = bEnable; }
  BOOL IsActivateEnabled() const { return m_bEnableActivate; }
  CWnd* GetTabWnd(int iTab) const;
  // The handle the tab's window had when it was added (null for no such tab).
  HWND GetTabHwnd(int iTab) const;
  // The tab's ID (-1 for no such tab) and the tab of an ID (-1 for none).
  int GetTabID(int iTab) const;
  int GetTabByID(int id) const;
  // The tab of the window, -1 when it has none.
  int GetTabFromHwnd(HWND hwnd) const;
  // The tab under a point of the client area, -1 for none.
  virtual int GetTabFromPoint(CPoint& pt) const;
  BOOL GetTabLabel(int iTab, CString& strLabel) const;
  BOOL SetTabLabel(int iTab, const CString& strLabel);
  UINT GetTabIcon(int iTab) const;
  BOOL SetTabIcon(int iTab, UINT uiIcon);
  BOOL GetTabRect(int iTab, CRect& rect) const;
  BOOL ShowTab(int iTab, BOOL bShow = TRUE, BOOL bRecalcLayout = TRUE, BOOL bActivate = FALSE);
  BOOL IsTabVisible(int iTab) const;
  BOOL IsTabDetachable(int iTab) const;
  // -1 for the style's default colour.
  BOOL SetTabBkColor(int iTab, COLORREF color = static_cast<COLORREF>(-1));
  COLORREF GetTabBkColor(int iTab) const;
  BOOL SetTabTextColor(int iTab, COLORREF color = static_cast<COLORREF>(-1));
  COLORREF GetTabTextColor(int iTab) const;
  // A tab's flag, which draws its label bold (and measures it so); FALSE for no such tab.
  virtual BOOL SetTabFlag(int iTab, BOOL bFlag);
  BOOL GetTabFlag(int iTab) const;
  // Moves a tab to another place in the row.
  BOOL MoveTab(int nSource, int nDest);

  // Images: an image list of the caller's (not owned), or one loaded from a bitmap
  // resource of cx-wide images (owned).
  void SetImageList(HIMAGELIST hImageList);
  BOOL SetImageList(UINT uiID, int cx = 15, COLORREF clrTransp = RGB(255, 0, 255));
  HIMAGELIST GetImageList() const { return m_hImageList; }
  void ClearImageList();

  // Appearance.
  void SetLocation(Location location);
  Location GetLocation() const { return m_location; }
  void EnableAutoColor(BOOL bEnable = TRUE);
  BOOL IsAutoColor() const { return m_bIsAutoColor; }
  void SetAutoColors(const CArray<COLORREF, COLORREF>& arColors);
  // The colour a tab of that index takes with automatic colours.
  COLORREF GetAutoColor(int iTab) const;
  void EnableTabSwap(BOOL bEnable) { m_bEnableTabSwap = bEnable; }
  void HideSingleTab(BOOL bHide = TRUE);
  void EnableActiveTabCloseButton(BOOL bEnable = TRUE);
  BOOL IsActiveTabCloseButton() const { return m_bActiveTabCloseButton; }
  void SetActiveTabBoldFont(BOOL bIsBold = TRUE);
  BOOL IsActiveTabBoldFont() const { return m_bIsActiveTabBold; }
  void EnableCustomToolTips(BOOL bEnable = TRUE) { m_bCustomToolTips = bEnable; }
  void SetTabBorderSize(int nTabBorderSize, BOOL bRepaint = TRUE);
  int GetTabBorderSize() const { return m_nTabBorderSize; }
  // Whether the tab windows go with the control.
  void AutoDestroyWindow(BOOL bAutoDestroy = TRUE) { m_bAutoDestroyWindow = bAutoDestroy; }
  int GetTabsHeight() const { return m_nTabsHeight; }
  // The tab row (one of the two is empty, as the row is at the top or the bottom) and the
  // area the tab windows take.
  void GetTabArea(CRect& rectTabAreaTop, CRect& rectTabAreaBottom) const;
  void GetWndArea(CRect& rect) const { rect = m_rectWndArea; }

  // MDI-tab mode (see above).
  void SetMDITab(BOOL bIsMDITab = TRUE) { m_bIsMDITab = bIsMDITab; }
  BOOL IsMDITab() const { return m_bIsMDITab; }
  // The active group of the MDI client area, drawn with the active tab in bold.
  void SetActiveInGroup(BOOL bActive);

  // Lays the row and the active window out again.
  virtual void RecalcLayout();
  virtual void FireChangeActiveTab(int nNewTab);
  virtual BOOL FireChangingActiveTab(int nNewTab);
  // Called after tabs were added, removed or moved.
  virtual void OnChangeTabs() {}

 protected:
  // The tab rectangles in the tab row (and m_nTabsTotalWidth, their summed width).
  virtual void AdjustTabs();
  // A tab's natural width: label, image and margins, measured with GetTabFont.
  virtual int MeasureTab(CDC& dc, int iTab, BOOL bActive);
  virtual CFont* GetTabFont(BOOL bActive);
  virtual void DrawTab(CDC& dc, int iTab, BOOL bActive);
  // The tab's image and label inside `label`, in the font of GetTabFont.
  void DrawTabLabel(CDC& dc, int iTab, BOOL bActive, CRect label);
  virtual void DrawTabsArea(CDC& dc);
  COLORREF TabFace(int iTab, BOOL bActive) const;
  void ShowActiveWindow();
  // The tab's window takes the window area (hidden unless it is the active one).
  void PlaceTabWindow(int iTab);
  void DrawCloseButton(CDC& dc);

  int OnCreate(LPCREATESTRUCT lpCreateStruct);
  void OnDestroy();
  void OnPaint();
  BOOL OnEraseBkgnd(CDC* pDC);
  void OnSize(UINT nType, int cx, int cy);
  void OnLButtonDown(UINT nFlags, CPoint point);
  void OnLButtonUp(UINT nFlags, CPoint point);
  void OnMouseMove(UINT nFlags, CPoint point);
  void OnCancelMode();
  void OnSetFocus(CWnd* pOldWnd);
  LRESULT OnSetFont(WPARAM wParam, LPARAM lParam);

  std::vector<CMFCTabInfo*> m_arTabs;
  int m_iActiveTab = -1;
  int m_nNextTabID = 1;
  int m_iHighlighted = -1;
  int m_iPressed = -1;
  Location m_location = LOCATION_BOTTOM;
  CRect m_rectTabsArea;
  CRect m_rectWndArea;
  CRect m_rectCloseButton;
  int m_nTabsHeight = 0;
  int m_nTabsTotalWidth = 0;
  int m_nTabBorderSize = 1;
  BOOL m_bFlat = FALSE;
  BOOL m_bIsAutoColor = FALSE;
  BOOL m_bEnableTabSwap = TRUE;
  BOOL m_bHideSingleTab = FALSE;
  BOOL m_bActiveTabCloseButton = FALSE;
  BOOL m_bIsActiveTabBold = FALSE;
  BOOL m_bCustomToolTips = FALSE;
  BOOL m_bAutoDestroyWindow = TRUE;
  BOOL m_bIsMDITab = FALSE;
  BOOL m_bIsActiveInGroup = TRUE;
  BOOL m_bEnableActivate = TRUE;
  BOOL m_bDraggingTab = FALSE;
  BOOL m_bDraggedOut = FALSE;
  std::vector<COLORREF> m_arAutoColors;
  HIMAGELIST m_hImageList = nullptr;
  CImageList m_ownImages;
  CSize m_sizeImage{16, 16};
  CFont m_fontTabs;
  CFont m_fontTabsBold;
  HFONT m_hFont = nullptr;

  DECLARE_MESSAGE_MAP()
};

class CMFCTabCtrl : public CMFCBaseTabCtrl {
  DECLARE_DYNCREATE(CMFCTabCtrl)

 public:
  enum Style {
    STYLE_3D = 0,
    STYLE_FLAT = 1,
    STYLE_FLAT_SHARED_HORZ_SCROLL = 2,
    STYLE_3D_SCROLLED = 3,
    STYLE_3D_ONENOTE = 4,
    STYLE_3D_VS2005 = 5,
    STYLE_3D_ROUNDED = 6,
    STYLE_3D_ROUNDED_SCROLL = 7,
  };

  CMFCTabCtrl();
  ~CMFCTabCtrl() override;

  // Makes the control's window (a child of pParentWnd with ID nID). bCloseBtn: the active
  // tab's close button.
  BOOL Create(Style style, const RECT& rect, CWnd* pParentWnd, UINT nID, Location location = LOCATION_BOTTOM,
              BOOL bCloseBtn = FALSE);
  void ModifyTabStyle(Style style);
  Style GetTabStyle() const { return m_style; }
  // A flat frame: no 3-D edge around the window area.
  void SetFlatFrame(BOOL bFlat = TRUE, BOOL bRepaint = TRUE);
  BOOL IsFlatFrame() const { return m_bFlatFrame; }

 protected:
  // With the room the note-book styles' slanted edge takes before the label.
  int MeasureTab(CDC& dc, int iTab, BOOL bActive) override;
  void DrawTab(CDC& dc, int iTab, BOOL bActive) override;
  void DrawTabsArea(CDC& dc) override;

  Style m_style = STYLE_3D;
  BOOL m_bFlatFrame = FALSE;
};

#endif  // PLATFORM_MFC_UI_INCLUDE_MFC_TAB_CTRL_EX_H_
