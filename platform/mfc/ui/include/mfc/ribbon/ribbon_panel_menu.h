// CMFCRibbonPanelMenu: a pop-up menu over ribbon elements that stay their owner's (the
// status bar's customisation lines, for one), and CMFCPopupMenu's class-wide operations.
//
// The menu is a window-system pop-up menu whose lines the elements draw themselves (see
// mfc/ribbon/ribbon_base_element.h). Create runs it modally at the screen point: the
// elements' update handlers run first, and the chosen element's OnClick acts after
// the menu has closed. The object is made with new and deletes itself when Create
// returns, whatever the outcome. UI thread.

#ifndef PLATFORM_MFC_UI_INCLUDE_MFC_RIBBON_RIBBON_PANEL_MENU_H_
#define PLATFORM_MFC_UI_INCLUDE_MFC_RIBBON_RIBBON_PANEL_MENU_H_

#include "mfc/ribbon/ribbon_base_element.h"

class CMFCRibbonPanelMenu {
 public:
  CMFCRibbonPanelMenu(CMFCRibbonBar* pRibbonBar, const CMFCRibbonElementArray& arButtons, BOOL bIsFloatyMode = FALSE);
  CMFCRibbonPanelMenu(const CMFCRibbonPanelMenu&) = delete;
  CMFCRibbonPanelMenu& operator=(const CMFCRibbonPanelMenu&) = delete;

  void SetMenuMode(BOOL bIsMenuMode = TRUE) { m_bIsMenuMode = bIsMenuMode; }
  void SetDefaultMenuLook(BOOL bIsDefaultMenuLook = TRUE) { m_bIsDefaultMenuLook = bIsDefaultMenuLook; }
  // The customise line of menus of the quick-access toolbar; these menus have none.
  void EnableCustomizeMenu(BOOL bEnable = TRUE) { m_bCustomizeMenu = bEnable; }
  void SetRightAlign(BOOL bRightAlign = TRUE) { m_bRightAlign = bRightAlign; }

  // Shows the menu at (x, y) (screen) for `pWndParent`; `hMenu` lines follow the elements.
  // Answers TRUE when the menu was shown. Deletes the object.
  BOOL Create(CWnd* pWndParent, int x, int y, HMENU hMenu, BOOL bLocked = FALSE, BOOL bOwnMessage = FALSE);

 private:
  ~CMFCRibbonPanelMenu() = default;

  CMFCRibbonBar* m_pRibbonBar;
  CMFCRibbonElementArray m_arButtons;
  BOOL m_bIsMenuMode = FALSE;
  BOOL m_bIsDefaultMenuLook = FALSE;
  BOOL m_bCustomizeMenu = TRUE;
  BOOL m_bRightAlign = FALSE;
};

class CMFCPopupMenu {
 public:
  // Pop-up menus here are the window system's, drawn without shadows: nothing of them
  // lags behind a change, so this redraws nothing.
  static void UpdateAllShadows(LPRECT lprectScreen = nullptr);
};

#endif  // PLATFORM_MFC_UI_INCLUDE_MFC_RIBBON_RIBBON_PANEL_MENU_H_
