/*
 * Draws a link's window text in one of three colours, picked from the control's hover and visited
 * flags. Both OnDraw overrides only choose a font and a DrawText format and hand them to
 * DrawLinkText, which does all the drawing.
 */
#include "login/mfc_link_ctrl_color.h"

#include "mfc/dc.h"
#include "mfc/exception.h"
#include "mfc/message_map.h"
#include "mfc/visual_manager.h"

IMPLEMENT_DYNAMIC(CMFCLinkCtrlColor, CMFCLinkCtrl)
IMPLEMENT_DYNAMIC(CMFCLinkCtrlColor2, CMFCLinkCtrlColor)

BEGIN_MESSAGE_MAP(CMFCLinkCtrlColor, CMFCLinkCtrl)
END_MESSAGE_MAP()

COLORREF CMFCLinkCtrlColor::CurrentTextColor() const {
  // Hover wins over visited: a visited link under the mouse still takes m_clrHover.
  return m_bHover ? m_clrHover : m_bVisited ? m_clrVisited : m_clrNormal;
}

void CMFCLinkCtrlColor::DrawLinkText(CDC* pDC, const CRect& rect, CFont* font, UINT format) {
  if (font == nullptr) AfxThrowInvalidArgException();
  CFont* previous = pDC->SelectObject(font);
  pDC->SetTextColor(CurrentTextColor());
  pDC->SetBkMode(TRANSPARENT);
  CString text;
  GetWindowText(text);
  CRect area = rect;
  pDC->DrawText(text, &area, format);
  // The earlier font goes back so that the DC does not keep this control's font selected.
  pDC->SelectObject(previous);
}

void CMFCLinkCtrlColor::OnDraw(CDC* pDC, const CRect& rect, UINT /*uiState*/) {
  DrawLinkText(pDC, rect, m_bAlwaysUnderlineText || m_bHover ? &afxGlobalData.fontDefaultGUIUnderline : GetFont(),
               m_bMultilineText ? DT_WORDBREAK : DT_SINGLELINE);
}

void CMFCLinkCtrlColor2::OnDraw(CDC* pDC, const CRect& rect, UINT /*uiState*/) {
  DrawLinkText(pDC, rect, GetFont(), DT_SINGLELINE | DT_VCENTER);
}
