// CTorviMFCRibbonStatusBar: the main frame's ribbon status bar, whose right-click
// customisation menu carries a caption from the product's language texts (44481); and
// CMFCRibbonStatusBarCustomizeButton, one line of that menu, standing for one element of
// the bar (its original): a check mark while the element is visible, the element's label
// and its current text (cut to 49 characters when longer than 50); a click shows or hides
// the element.
//
// The menu's lines are built on the first right click (or RebuildContextMenu) and belong to
// the bar; later language changes reach them through SetCaption and
// SetCustomContentMenuItemText. UI thread.

#ifndef TORVI_SHARED_CONTROLS_INCLUDE_SHARED_CONTROLS_TORVI_RIBBON_STATUS_BAR_H_
#define TORVI_SHARED_CONTROLS_INCLUDE_SHARED_CONTROLS_TORVI_RIBBON_STATUS_BAR_H_

#include "mfc/ribbon/ribbon_button.h"
#include "mfc/ribbon/ribbon_status_bar.h"

class CMFCRibbonStatusBarCustomizeButton : public CMFCRibbonButton {
  DECLARE_DYNCREATE(CMFCRibbonStatusBarCustomizeButton)

 public:
  CMFCRibbonStatusBarCustomizeButton() = default;
  // The label shown for the element; the element is the one set with SetOriginal.
  explicit CMFCRibbonStatusBarCustomizeButton(LPCWSTR lpszLabel);

  // The element's text as the line shows it.
  static CString ShownText(const CString& text);

  CSize GetRegularSize(CDC* pDC) override;
  void OnDraw(CDC* pDC) override;
  void OnClick(CPoint point) override;
  void OnUpdateCmdUI(CMFCRibbonCmdUI* pCmdUI, CCmdTarget* pTarget, BOOL bDisableIfNoHndler) override;
};

class CTorviMFCRibbonStatusBar : public CMFCRibbonStatusBar {
  DECLARE_DYNAMIC(CTorviMFCRibbonStatusBar)

 public:
  CTorviMFCRibbonStatusBar() = default;
  ~CTorviMFCRibbonStatusBar() override = default;

  // Builds the menu's lines when there are none; keeps lines built before. An element
  // without a label throws CInvalidArgException.
  void RebuildContextMenu();
  // Nothing while the left button is down.
  void OnPaneContextMenu(CWnd* pParentFrame, CPoint point) override;
  // The caption line's text, once the lines exist.
  void SetCaption(LPCWSTR lpszCaption);
  // Line `index`'s text; CInvalidArgException for an index outside the lines (also before
  // they are built).
  void SetCustomContentMenuItemText(int index, LPCWSTR lpszText);
  // Builds the lines when there are none (the language argument is not used).
  void SetLang(int language);

  const CMFCRibbonElementArray& GetCustomizeItems() const { return m_arCustomizeItems; }
};

#endif  // TORVI_SHARED_CONTROLS_INCLUDE_SHARED_CONTROLS_TORVI_RIBBON_STATUS_BAR_H_
