#include "torvi/torvi_rlabel.h"

#include <vector>

#include "mfc/dc.h"
#include "mfc/exception.h"
#include "mfc/ribbon/ribbon_bar.h"
#include "mfc/visual_manager.h"
#include "win32/gdi_icon.h"

IMPLEMENT_DYNCREATE(CTorviRLabel, CMFCRibbonLabel)

namespace {

constexpr char16_t kTrailingBlanks[] = u"       ";
constexpr int kIconSize = 16;
// Where the icon sits in the label, and where its text begins.
constexpr int kIconLeft = 1;
constexpr int kIconTop = 3;
constexpr int kTextLeft = 18;

}  // namespace

CTorviRLabel::CTorviRLabel(LPCWSTR text, HICON icon, int state) : CMFCRibbonLabel(text, FALSE), m_nState(state) {
  m_hStateIcon[0] = icon;
}

void CTorviRLabel::SetText(LPCWSTR text) {
  std::vector<CString> parts;
  const CString whole(text != nullptr ? text : u"");
  int start = 0;
  while (start <= whole.GetLength()) {
    const int bar = whole.Find(u'|', start);
    const int end = bar < 0 ? whole.GetLength() : bar;
    parts.push_back(whole.Mid(start, end - start));
    if (bar < 0) break;
    start = bar + 1;
  }
  if (parts.size() < kStateCount) AfxThrowInvalidArgException();
  SetStateTexts(parts[0], parts[1], parts[2]);
}

void CTorviRLabel::SetStateTexts(LPCWSTR text0, LPCWSTR text1, LPCWSTR text2) {
  m_strStateText[0] = text0;
  m_strStateText[1] = text1;
  m_strStateText[2] = text2;
}

void CTorviRLabel::SetStateIcons(HICON icon0, HICON icon1, HICON icon2) {
  m_hStateIcon[0] = icon0;
  m_hStateIcon[1] = icon1;
  m_hStateIcon[2] = icon2;
}

CString CTorviRLabel::VisibleText() const {
  const CString state = m_nState >= 0 && m_nState < kStateCount ? m_strStateText[m_nState] : CString();
  return state + kTrailingBlanks;
}

void CTorviRLabel::SetState(int state) {
  const bool changed = state != m_nState;
  m_nState = state;
  CMFCRibbonLabel::SetText(VisibleText());
  if (!changed) return;
  if (CWnd* parent = GetParentWnd(); parent != nullptr && parent->GetSafeHwnd() != nullptr) {
    parent->Invalidate(TRUE);
  }
}

void CTorviRLabel::UpdateText() { CMFCRibbonLabel::SetText(VisibleText()); }

CSize CTorviRLabel::GetIntermediateSize(CDC* pDC) {
  CSize size = CMFCRibbonLabel::GetRegularSize(pDC);
  size.cx += kTextLeft;
  return size;
}

CSize CTorviRLabel::GetRegularSize(CDC* pDC) { return GetIntermediateSize(pDC); }

CSize CTorviRLabel::GetCompactSize(CDC* pDC) { return GetIntermediateSize(pDC); }

void CTorviRLabel::OnDraw(CDC* pDC) {
  if (pDC == nullptr || m_rect.IsRectEmpty()) return;
  CMFCVisualManager* look = CMFCVisualManager::GetInstance();
  CRect rect = m_rect;
  rect.DeflateRect(m_szMargin.cx, 0);
  COLORREF text = m_crText;
  if (m_bIsMenuMode) {
    text = look->OnFillRibbonMenuItem(pDC, m_rect, m_bIsHighlighted);
  } else {
    look->OnDrawRibbonLabel(pDC, this, rect);
  }
  const int state = m_nState >= 0 && m_nState < kStateCount ? m_nState : 0;
  if (m_hStateIcon[state] != nullptr) {
    DrawIconEx(pDC->GetSafeHdc(), rect.left + kIconLeft, rect.top + kIconTop, m_hStateIcon[state], kIconSize, kIconSize,
               0, nullptr, DI_NORMAL);
  }
  CRect rectText = rect;
  rectText.left += kTextLeft;
  if (m_bIsMenuMode || !IsMultiLine()) {
    DrawRibbonText(pDC, m_strText, rectText, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX, text);
    return;
  }
  CRect measured = rectText;
  const int height = pDC->DrawText(m_strText, &measured, DT_WORDBREAK | DT_NOPREFIX | DT_CALCRECT);
  rectText.top += (rectText.Height() - height) / 2;
  DrawRibbonText(pDC, m_strText, rectText, DT_WORDBREAK | DT_NOPREFIX, text);
}
