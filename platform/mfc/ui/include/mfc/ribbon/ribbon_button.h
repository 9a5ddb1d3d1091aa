// CMFCRibbonButton: a ribbon button with small and large images (indexes into its
// category's image lists, or icons of its own), an optional drop-down menu (sub-item
// elements and/or a menu), and CMFCRibbonApplicationButton / CMFCRibbonMainPanelButton,
// the application button and the buttons at the bottom of its menu.
//
// A click issues the button's command; a button with a menu opens it instead unless the
// menu has a default command, in which case only the arrow part (the lower third of a
// large button, the right edge of a small one) opens it. The menu shows the sub-items
// (owned by the button) followed by the lines of the menu; their update handlers run
// before it opens, and a chosen line's command goes to the bar's command window.
// UI thread.

#ifndef PLATFORM_MFC_UI_INCLUDE_MFC_RIBBON_RIBBON_BUTTON_H_
#define PLATFORM_MFC_UI_INCLUDE_MFC_RIBBON_RIBBON_BUTTON_H_

#include "mfc/ribbon/ribbon_base_element.h"

class CMFCRibbonButton : public CMFCRibbonBaseElement {
  DECLARE_DYNCREATE(CMFCRibbonButton)

 public:
  CMFCRibbonButton();
  CMFCRibbonButton(UINT nID, LPCWSTR lpszText, int nSmallImageIndex = -1, int nLargeImageIndex = -1,
                   BOOL bAlwaysShowDescription = FALSE);
  // The icons stay the caller's unless `bAutoDestroyIcon`.
  CMFCRibbonButton(UINT nID, LPCWSTR lpszText, HICON hIcon, BOOL bAlwaysShowDescription = FALSE,
                   HICON hIconSmall = nullptr, BOOL bAutoDestroyIcon = FALSE, BOOL bAlphaBlendIcon = FALSE);
  ~CMFCRibbonButton() override;

  // The button keeps a copy of the menu (the caller keeps its own). The resource form takes
  // the first pop-up of menu resource `uiMenuResID` (the menu itself when it has none); a
  // missing resource leaves the button without a menu.
  void SetMenu(HMENU hMenu, BOOL bIsDefaultCommand = FALSE, BOOL bRightAlign = FALSE);
  void SetMenu(UINT uiMenuResID, BOOL bIsDefaultCommand = FALSE, BOOL bRightAlign = FALSE);
  HMENU GetMenu() const { return m_hMenu; }
  BOOL IsDefaultCommand() const { return m_bIsDefaultCommand; }
  void SetDefaultCommand(BOOL bSet = TRUE) { m_bIsDefaultCommand = bSet; }
  BOOL IsRightAlignMenu() const { return m_bRightAlignMenu; }

  // The button takes ownership; `nIndex` -1 appends.
  void AddSubItem(CMFCRibbonBaseElement* pSubItem, int nIndex = -1);
  int FindSubItemIndexByID(UINT uiID) const;
  // Deletes the sub-item; FALSE for an index outside the list.
  BOOL RemoveSubItem(int nIndex);
  void RemoveAllSubItems();
  const CMFCRibbonElementArray& GetSubItems() const { return m_arSubItems; }
  BOOL HasMenu() const override;

  int GetImageIndex(BOOL bLargeImage) const { return bLargeImage ? m_nLargeImageIndex : m_nSmallImageIndex; }
  void SetImageIndex(int nIndex, BOOL bLargeImage);
  HICON GetIcon(BOOL bLargeIcon = TRUE) const { return bLargeIcon ? m_hIcon : m_hIconSmall; }
  void SetAlwaysLargeImage(BOOL bSet = TRUE) { m_bIsAlwaysLarge = bSet; }
  BOOL IsAlwaysLargeImage() const { return m_bIsAlwaysLarge; }
  BOOL IsAlwaysShowDescription() const { return m_bAlwaysShowDescription; }
  // Whether the tooltip shows the button's image.
  virtual BOOL IsDrawTooltipImage() const { return TRUE; }
  // Drawn with the large image: always-large buttons on a panel.
  BOOL IsLargeMode() const;

  void SetParentCategory(CMFCRibbonCategory* pParent) override;
  void SetParentRibbonBar(CMFCRibbonBar* pRibbonBar) override;
  CSize GetRegularSize(CDC* pDC) override;
  CSize GetCompactSize(CDC* pDC) override;
  void OnDraw(CDC* pDC) override;
  void OnClick(CPoint point) override;
  // Opens the button's menu under it.
  virtual void OnShowPopupMenu();
  void OnUpdateCmdUI(CMFCRibbonCmdUI* pCmdUI, CCmdTarget* pTarget, BOOL bDisableIfNoHndler) override;
  CMFCRibbonBaseElement* FindByID(UINT uiCmdID) override;
  CMFCRibbonBaseElement* FindByData(DWORD_PTR dwData) override;
  void GetElementsByID(UINT uiCmdID, CMFCRibbonElementArray& arElements) override;
  void GetElements(CMFCRibbonElementArray& arElements) override;
  void CopyFrom(const CMFCRibbonBaseElement& src) override;

 protected:
  // Draws the image of the mode at the rectangle's top left; FALSE when there is none.
  BOOL DrawImage(CDC* pDC, CRect rectImage, BOOL bLarge);
  BOOL HasImage(BOOL bLarge) const;
  // Where a click opens the menu of a button with a default command.
  CRect GetMenuRect() const;

  int m_nSmallImageIndex = -1;
  int m_nLargeImageIndex = -1;
  HICON m_hIcon = nullptr;
  HICON m_hIconSmall = nullptr;
  BOOL m_bAutoDestroyIcon = FALSE;
  BOOL m_bAlphaBlendIcon = FALSE;
  BOOL m_bAlwaysShowDescription = FALSE;
  BOOL m_bIsAlwaysLarge = FALSE;
  HMENU m_hMenu = nullptr;
  BOOL m_bIsDefaultCommand = TRUE;
  BOOL m_bRightAlignMenu = FALSE;
  CMFCRibbonElementArray m_arSubItems;
  // Positions of the blanks of the label, where a large button may wrap it.
  CArray<int, int> m_arWordIndexes;
  // Space between the element's edges and its text.
  CSize m_szMargin{4, 2};

 private:
  void DestroyOwnedIcons();
  void DrawLargeLabelWithArrow(CDC* pDC, const CRect& rectText, int blank, COLORREF text);
};

// A button of the application menu's bottom row.
class CMFCRibbonMainPanelButton : public CMFCRibbonButton {
  DECLARE_DYNCREATE(CMFCRibbonMainPanelButton)

 public:
  CMFCRibbonMainPanelButton() = default;
  CMFCRibbonMainPanelButton(UINT nID, LPCWSTR lpszText, int nSmallImageIndex = -1, int nLargeImageIndex = -1,
                            BOOL bAlwaysShowDescription = FALSE)
      : CMFCRibbonButton(nID, lpszText, nSmallImageIndex, nLargeImageIndex, bAlwaysShowDescription) {}
  CMFCRibbonMainPanelButton(UINT nID, LPCWSTR lpszText, HICON hIcon) : CMFCRibbonButton(nID, lpszText, hIcon) {}
};

// The button at the left of the tab row; a click opens the application menu (the main
// panel of the bar's main category). Owned by its creator, not by the bar.
class CMFCRibbonApplicationButton : public CMFCRibbonButton {
  DECLARE_DYNCREATE(CMFCRibbonApplicationButton)

 public:
  CMFCRibbonApplicationButton();
  ~CMFCRibbonApplicationButton() override;

  // The picture: a bitmap resource (found through the resource chain) or a bitmap the
  // button takes over. FALSE when there is none.
  BOOL SetImage(UINT uiBmpResID);
  BOOL SetImage(HBITMAP hBmp);
  HBITMAP GetImage() const { return m_hBitmap; }
  CSize GetImageSize() const;

  CSize GetRegularSize(CDC* pDC) override;
  void OnDraw(CDC* pDC) override;
  void OnClick(CPoint point) override;
  void OnShowPopupMenu() override;

 protected:
  HBITMAP m_hBitmap = nullptr;
};

#endif  // PLATFORM_MFC_UI_INCLUDE_MFC_RIBBON_RIBBON_BUTTON_H_
