// CMFCLinkCtrlColor: a link drawn in colours of its own (hover, visited, normal) rather than
// the framework's link colours. CMFCLinkCtrlColor2, the brand logo's, always draws with its
// own font on one line, centred vertically. On the UI thread.

#ifndef TORVI_SIGN_ON_SRC_LOGIN_MFC_LINK_CTRL_COLOR_H_
#define TORVI_SIGN_ON_SRC_LOGIN_MFC_LINK_CTRL_COLOR_H_

#include "mfc/mfc_button.h"

class CMFCLinkCtrlColor : public CMFCLinkCtrl {
  DECLARE_DYNAMIC(CMFCLinkCtrlColor)

 public:
  COLORREF m_clrHover = RGB(255, 215, 0);
  COLORREF m_clrVisited = RGB(255, 255, 255);
  COLORREF m_clrNormal = RGB(255, 255, 255);

  // The colour the text is drawn in now.
  COLORREF CurrentTextColor() const;

 protected:
  void OnDraw(CDC* pDC, const CRect& rect, UINT uiState) override;
  // The window text in the current colour with `font`; no font is an invalid argument.
  void DrawLinkText(CDC* pDC, const CRect& rect, CFont* font, UINT format);

  DECLARE_MESSAGE_MAP()
};

class CMFCLinkCtrlColor2 : public CMFCLinkCtrlColor {
  DECLARE_DYNAMIC(CMFCLinkCtrlColor2)

 protected:
  void OnDraw(CDC* pDC, const CRect& rect, UINT uiState) override;
};

#endif  // TORVI_SIGN_ON_SRC_LOGIN_MFC_LINK_CTRL_COLOR_H_
