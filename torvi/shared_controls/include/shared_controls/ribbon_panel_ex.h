// The ribbon pieces of the main frame: CMFCRibbonPanelEx, a panel whose name can change
// after it is made (the frame renames its panels when the language changes), and
// CMFCRibbonButtonNoIconTip, a button whose tooltip shows no image. UI thread.

#ifndef TORVI_SHARED_CONTROLS_INCLUDE_SHARED_CONTROLS_RIBBON_PANEL_EX_H_
#define TORVI_SHARED_CONTROLS_INCLUDE_SHARED_CONTROLS_RIBBON_PANEL_EX_H_

#include "mfc/ribbon/ribbon_button.h"
#include "mfc/ribbon/ribbon_panel.h"

class CMFCRibbonPanelEx : public CMFCRibbonPanel {
  DECLARE_DYNCREATE(CMFCRibbonPanelEx)

 public:
  CMFCRibbonPanelEx() = default;

  // The panel's name and the text of its default button (what a collapsed panel shows).
  // The name carries no key tip: callers cut it at its first line feed.
  void SetName(LPCWSTR lpszName);
};

class CMFCRibbonButtonNoIconTip : public CMFCRibbonButton {
  DECLARE_DYNCREATE(CMFCRibbonButtonNoIconTip)

 public:
  CMFCRibbonButtonNoIconTip() = default;
  CMFCRibbonButtonNoIconTip(UINT nID, LPCWSTR lpszText, int nSmallImageIndex = -1, int nLargeImageIndex = -1,
                            BOOL bAlwaysShowDescription = FALSE)
      : CMFCRibbonButton(nID, lpszText, nSmallImageIndex, nLargeImageIndex, bAlwaysShowDescription) {}
  CMFCRibbonButtonNoIconTip(UINT nID, LPCWSTR lpszText, HICON hIcon, BOOL bAlwaysShowDescription = FALSE,
                            HICON hIconSmall = nullptr, BOOL bAutoDestroyIcon = FALSE, BOOL bAlphaBlendIcon = FALSE)
      : CMFCRibbonButton(nID, lpszText, hIcon, bAlwaysShowDescription, hIconSmall, bAutoDestroyIcon, bAlphaBlendIcon) {}

  BOOL IsDrawTooltipImage() const override { return FALSE; }
};

#endif  // TORVI_SHARED_CONTROLS_INCLUDE_SHARED_CONTROLS_RIBBON_PANEL_EX_H_
