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
  return m_bHover ? m_clrHover : m_bVisited ? m_clrVisited : m_clrNormal;
}

void CMFCLinkCtrlColor::OnDraw(CDC* pDC, const CRect& rect, UINT /*uiState*/) {
  CFont* font = m_bAlwaysUnderlineText || m_bHover ? &afxGlobalData.fontDefaultGUIUnderline : GetFont();
  if (font == nullptr) AfxThrowInvalidArgException();
  CFont* previous = pDC->SelectObject(font);
  pDC->SetTextColor(CurrentTextColor());
  pDC->SetBkMode(TRANSPARENT);
  CString text;
  GetWindowText(text);
  CRect area = rect;
  pDC->DrawText(text, &area, m_bMultilineText ? DT_WORDBREAK : DT_SINGLELINE);
  pDC->SelectObject(previous);
}

void CMFCLinkCtrlColor2::OnDraw(CDC* pDC, const CRect& rect, UINT /*uiState*/) {
  CFont* font = GetFont();
  if (font == nullptr) AfxThrowInvalidArgException();
  CFont* previous = pDC->SelectObject(font);
  pDC->SetTextColor(CurrentTextColor());
  pDC->SetBkMode(TRANSPARENT);
  CString text;
  GetWindowText(text);
  CRect area = rect;
  pDC->DrawText(text, &area, DT_SINGLELINE | DT_VCENTER);
  pDC->SelectObject(previous);
}
