// CMFCRibbonBar: the ribbon, a bar of its frame laid out at the top (CBRS_TOP) by the
// frame's docking manager: the application button, the quick-access toolbar and the
// category tabs with the elements of the tab row on one row, the active category's
// panels below it (hidden while the ribbon is minimised).
//
// Commands. An element's command goes to the bar's command window (its owner, else its
// parent: the frame), as WM_COMMAND, so the frame routes it through OnCmdMsg. The idle
// update (WM_IDLEUPDATECMDUI, sent by the application's idle pass) runs the update
// handlers of the frame's command route for every element on show (OnUpdateCmdUI);
// update handlers set checks, radio marks, enabled states and texts through
// CMFCRibbonCmdUI.
//
// Look-ups. FindByID searches the categories (their panels, and with !bVisibleOnly the
// hidden lists), the main category, the tab row and, unless excluded, the quick-access
// toolbar, and answers the first element with the ID (null for none); GetElementsByID
// collects all of them.
//
// Ownership: the bar owns its categories, the elements of the tab row and the
// quick-access copies; not the application button. UI thread.

#ifndef PLATFORM_MFC_UI_INCLUDE_MFC_RIBBON_RIBBON_BAR_H_
#define PLATFORM_MFC_UI_INCLUDE_MFC_RIBBON_RIBBON_BAR_H_

#include "mfc/docking/base_pane.h"
#include "mfc/framework_ids.h"
#include "mfc/gdi_objects.h"
#include "mfc/list.h"
#include "mfc/ribbon/ribbon_category.h"

#ifndef AFX_IDW_RIBBON_BAR
#define AFX_IDW_RIBBON_BAR 0xE806
#endif

class CMFCRibbonApplicationButton;

// The commands of the quick-access toolbar, in order, with their shown flags.
class CMFCRibbonQuickAccessToolBarDefaultState {
 public:
  void AddCommand(UINT uiCmd, BOOL bIsVisible = TRUE);
  void RemoveAll();
  void CopyFrom(const CMFCRibbonQuickAccessToolBarDefaultState& src);

  CArray<UINT, UINT> m_arCommands;
  CArray<BOOL, BOOL> m_arVisibleState;
};

class CMFCRibbonBar : public CPane {
  DECLARE_DYNAMIC(CMFCRibbonBar)

 public:
  explicit CMFCRibbonBar(BOOL bReplaceFrameCaption = TRUE);
  ~CMFCRibbonBar() override;

  virtual BOOL Create(CWnd* pParentWnd, DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_TOP,
                      UINT nID = AFX_IDW_RIBBON_BAR);
  virtual BOOL CreateEx(CWnd* pParentWnd, DWORD dwCtrlStyle = 0, DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_TOP,
                        UINT nID = AFX_IDW_RIBBON_BAR);

  // Application button and categories.
  void SetApplicationButton(CMFCRibbonApplicationButton* pButton, CSize sizeButton);
  CMFCRibbonApplicationButton* GetApplicationButton() const { return m_pMainButton; }
  CMFCRibbonMainPanel* AddMainCategory(LPCWSTR lpszName, UINT uiSmallImagesResID, UINT uiLargeImagesResID,
                                       CSize sizeSmallImage = CSize(16, 16), CSize sizeLargeImage = CSize(32, 32),
                                       CRuntimeClass* pRTI = nullptr);
  CMFCRibbonCategory* GetMainCategory() const { return m_pMainCategory; }
  CMFCRibbonMainPanel* GetMainPanel() const;
  // `pRTI`: a CMFCRibbonCategory class with dynamic creation (else a plain category).
  CMFCRibbonCategory* AddCategory(LPCWSTR lpszName, UINT uiSmallImagesResID, UINT uiLargeImagesResID,
                                  CSize sizeSmallImage = CSize(16, 16), CSize sizeLargeImage = CSize(32, 32),
                                  int nInsertAt = -1, CRuntimeClass* pRTI = nullptr);
  int GetCategoryCount() const { return static_cast<int>(m_arCategories.GetSize()); }
  // Null outside the list.
  CMFCRibbonCategory* GetCategory(int nIndex) const;
  int GetCategoryIndex(CMFCRibbonCategory* pCategory) const;
  BOOL RemoveCategory(int nIndex);
  void RemoveAllCategories();
  // FALSE for a category that is not the bar's.
  BOOL SetActiveCategory(CMFCRibbonCategory* pCategory, BOOL bForceRestore = FALSE);
  CMFCRibbonCategory* GetActiveCategory() const { return m_pActiveCategory; }

  // The tab row's elements, right-aligned in the order added; the bar takes ownership.
  void AddToTabs(CMFCRibbonBaseElement* pElement);
  void RemoveAllFromTabs();
  int GetTabElementCount() const { return static_cast<int>(m_arTabElements.GetSize()); }
  CMFCRibbonBaseElement* GetTabElement(int nIndex) const;

  // The quick-access toolbar: a button for each command that an element of the bar has
  // (commands without one are left out), standing for that element.
  void SetQuickAccessCommands(const CList<UINT, UINT>& lstCommands, BOOL bRecalcLayout = TRUE);
  void GetQuickAccessCommands(CList<UINT, UINT>& lstCommands) const;
  void SetQuickAccessDefaultState(const CMFCRibbonQuickAccessToolBarDefaultState& state);
  const CMFCRibbonElementArray& GetQuickAccessElements() const { return m_arQATElements; }

  CMFCRibbonBaseElement* FindByID(UINT uiCmdID, BOOL bVisibleOnly = TRUE, BOOL bExcludeQAT = FALSE) const;
  CMFCRibbonBaseElement* FindByData(DWORD_PTR dwData, BOOL bVisibleOnly = TRUE) const;
  void GetElementsByID(UINT uiCmdID, CMFCRibbonElementArray& arButtons) const;
  // FALSE when no element has the command.
  BOOL SetElementKeys(UINT uiCmdID, LPCWSTR lpszKeys, LPCWSTR lpszMenuKeys = nullptr);

  // Tooltips of the elements under the mouse: the element's tooltip text, followed by its
  // description when descriptions are on.
  void EnableToolTips(BOOL bEnable = TRUE, BOOL bEnableDescr = TRUE);
  BOOL IsToolTipEnabled() const { return m_bToolTip; }
  BOOL IsToolTipDescrEnabled() const { return m_bToolTipDescr; }
  void EnableKeyTips(BOOL bEnable = TRUE) { m_bKeyTips = bEnable; }
  BOOL IsKeyTipEnabled() const { return m_bKeyTips; }

  // Minimised: only the tab row shows.
  void ToggleMimimizeState();
  BOOL IsMinimized() const { return m_bIsMinimized; }
  // A maximised MDI child shows its minimise, restore and close buttons at the right of
  // the tab row; they send it WM_SYSCOMMAND. `pWnd` null leaves the mode.
  void SetMaximizeMode(BOOL bMax, CWnd* pWnd = nullptr);
  BOOL GetMaximizeMode() const { return m_bMaximizeMode; }
  // The window the buttons act on in that mode, else null.
  CWnd* GetMaximizedWnd() const { return m_pMaximizedChild; }

  // The height the bar needs (its frame lays it out at the top with it).
  CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
  void RecalcLayout() override;
  // Lays out and repaints at once.
  void ForceRecalcLayout();
  // Runs the update handlers of `pTarget` for the elements on show.
  void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;
  // The element under the point (client coordinates), null for none.
  virtual CMFCRibbonBaseElement* HitTest(CPoint point, BOOL bCheckActiveCategory = FALSE,
                                         BOOL bCheckPanelCaption = FALSE);
  // The right-click menu of the bar at (x, y) (screen) for the element under the mouse:
  // add it to or remove it from the quick-access toolbar, minimise the ribbon. Its texts
  // come from the resource handle's string table (the framework's English otherwise).
  // FALSE when nothing was shown.
  virtual BOOL OnShowRibbonContextMenu(CWnd* pWnd, int x, int y, CMFCRibbonBaseElement* pHit);

  // Where commands go: the owner, else the parent.
  CWnd* GetCommandWindow() const;
  // Update passes of a pop-up menu's elements and lines (see OnUpdateCmdUI).
  void UpdateElements(const CMFCRibbonElementArray& arElements);
  void UpdateMenuLines(HMENU hMenu);
  // The font the bar draws its texts with.
  HFONT GetBarFont() const;
  // The bar's element is pressed until the mouse is released (tests and menus use it).
  CMFCRibbonBaseElement* GetPressed() const { return m_pPressed; }

 protected:
  virtual void OnDrawBar(CDC* pDC);
  void LayoutTabRow(CDC* pDC, const CRect& rectClient);
  void DrawCaptionButtons(CDC* pDC);
  void AddQuickAccessCommand(UINT uiCmd);
  // Drops the quick-access buttons whose command no element has any more.
  void RefreshQuickAccess();
  BOOL HitCaptionButton(CPoint point);
  // Every element the idle update pass covers.
  virtual void GetShownElements(CMFCRibbonElementArray& arElements) const;
  // The elements that may show a tooltip, in the order that numbers the tools.
  void GetToolElements(CMFCRibbonElementArray& arElements) const;

  INT_PTR OnToolHitTest(CPoint point, TOOLINFOW* pTI) const override;
  BOOL OnNeedToolTipText(UINT nID, NMHDR* pNMHDR, LRESULT* pResult);
  void OnPaint();
  BOOL OnEraseBkgnd(CDC* pDC);
  void OnSize(UINT nType, int cx, int cy);
  void OnLButtonDown(UINT nFlags, CPoint point);
  void OnLButtonUp(UINT nFlags, CPoint point);
  void OnRButtonUp(UINT nFlags, CPoint point);
  void OnMouseMove(UINT nFlags, CPoint point);
  void OnMouseLeave();
  // Lights the caption button under the mouse (-1: none).
  void SetHotCaptionButton(int nButton);
  // Lights the element under the mouse (none: null) and puts out the one lit before.
  void SetHighlightedElement(CMFCRibbonBaseElement* pElement);
  // Before the bar's element lists change: the lit and the pressed element are put out and
  // forgotten. An element that stays on the bar would otherwise keep its lit look for good,
  // since the bar puts out only the element it remembers.
  void ForgetMouseElements();
  void OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct);
  void OnMeasureItem(int nIDCtl, LPMEASUREITEMSTRUCT lpMeasureItemStruct);
  DECLARE_MESSAGE_MAP()

  CMFCRibbonApplicationButton* m_pMainButton = nullptr;
  CSize m_sizeMainButton{0, 0};
  CMFCRibbonCategory* m_pMainCategory = nullptr;
  CArray<CMFCRibbonCategory*, CMFCRibbonCategory*> m_arCategories;
  CMFCRibbonCategory* m_pActiveCategory = nullptr;
  CMFCRibbonElementArray m_arTabElements;
  CMFCRibbonElementArray m_arQATElements;
  CMFCRibbonQuickAccessToolBarDefaultState m_QAToolbarDefaultState;
  CMFCRibbonBaseElement* m_pPressed = nullptr;
  CMFCRibbonBaseElement* m_pHighlighted = nullptr;
  BOOL m_bToolTip = TRUE;
  BOOL m_bToolTipDescr = TRUE;
  BOOL m_bKeyTips = TRUE;
  BOOL m_bIsMinimized = FALSE;
  BOOL m_bMaximizeMode = FALSE;
  CWnd* m_pMaximizedChild = nullptr;
  CRect m_rectCaptionButtons[3];
  int m_nHotCaptionButton = -1;
  BOOL m_bTrackingMouse = FALSE;
  CString m_strToolTipShown;
  CFont m_font;
};

#endif  // PLATFORM_MFC_UI_INCLUDE_MFC_RIBBON_RIBBON_BAR_H_
