#include "ui/grid/grid_header_ctrl_trait_text.h"

#include "config_store/config_data.h"
#include "mfc/afxwin.h"
#include "mfc/visual_manager.h"
#include "ui/grid/grid_header_ctrl.h"

namespace {

constexpr COLORREF kUnset = static_cast<COLORREF>(-1);

}  // namespace

CGridHeaderCtrlTraitText::CGridHeaderCtrlTraitText(const CGridHeaderCtrlTraitText& other)
    : CGridHeaderCtrlTrait(other), m_TextColor(other.m_TextColor), m_BackColor(other.m_BackColor) {
  LOGFONTW logfont{};
  if (other.m_Font.m_hObject != nullptr && other.m_Font.GetLogFont(&logfont)) {
    m_Font.CreateFontIndirect(&logfont);
  }
}

CGridHeaderCtrlTraitText& CGridHeaderCtrlTraitText::operator=(const CGridHeaderCtrlTraitText& other) {
  if (this == &other) return *this;
  CGridHeaderCtrlTrait::operator=(other);
  m_TextColor = other.m_TextColor;
  m_BackColor = other.m_BackColor;
  m_Font.DeleteObject();
  LOGFONTW logfont{};
  if (other.m_Font.m_hObject != nullptr && other.m_Font.GetLogFont(&logfont)) {
    m_Font.CreateFontIndirect(&logfont);
  }
  return *this;
}

void CGridHeaderCtrlTraitText::SetRowColor(COLORREF text, COLORREF background) {
  m_TextColor = text;
  m_BackColor = background;
}

void CGridHeaderCtrlTraitText::SetFont(const LOGFONTW* pLogFont) {
  if (pLogFont == nullptr) return;
  m_Font.DeleteObject();
  m_Font.CreateFontIndirect(pLogFont);
}

void CGridHeaderCtrlTraitText::CreatePaintViewHeaderFont(int nPointSize) {
  if (CConfigData::GetInstance()->GetFontSizeString() == 0) return;
  CFont font;
  if (!font.CreatePointFont(nPointSize, u"Arial")) return;
  LOGFONTW logfont{};
  font.GetLogFont(&logfont);
  SetFont(&logfont);
}

void CGridHeaderCtrlTraitText::OnDrawItem(CGridHeaderCtrl& header, CDC* pDC, int nCol, CRect rect, BOOL bPressed,
                                          BOOL bHighlighted) {
  header.DefaultOnDrawItem(pDC, nCol, rect, bPressed, bHighlighted);
}

void CGridHeaderCtrlTraitText::OnDrawHeaderCtrlBorder(CGridHeaderCtrl& header, CDC* pDC, CRect& rect, BOOL bPressed,
                                                      BOOL bHighlighted) const {
  if (m_BackColor == kUnset) {
    CMFCVisualManager::GetInstance()->OnDrawHeaderCtrlBorder(&header, pDC, rect, bPressed, bHighlighted);
    return;
  }
  pDC->FillSolidRect(CRect(rect.left + 1, rect.top, rect.right, rect.bottom), m_BackColor);
  CPen pen;
  pen.CreatePen(PS_SOLID, 1, RGB(255, 255, 255));
  CPen* previous = pDC->SelectObject(&pen);
  pDC->MoveTo(rect.right, rect.top);
  pDC->LineTo(rect.right, rect.bottom - 1);
  pDC->LineTo(rect.left - 1, rect.bottom - 1);
  pDC->SelectObject(previous);
}

void CGridHeaderCtrlTraitText::OnDrawLableText(CGridHeaderCtrl& /*header*/, CDC* pDC, const CString& text,
                                               CRect& rect) const {
  const COLORREF previousColor = m_TextColor != kUnset ? pDC->SetTextColor(m_TextColor) : 0;
  CFont* previousFont = nullptr;
  if (m_Font.m_hObject != nullptr) previousFont = pDC->SelectObject(const_cast<CFont*>(&m_Font));
  pDC->SetBkMode(TRANSPARENT);
  pDC->DrawText(text, &rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
  if (previousFont != nullptr) pDC->SelectObject(previousFont);
  if (m_TextColor != kUnset) pDC->SetTextColor(previousColor);
}
