/*
 * Defines the small ribbon elements: a label, a separator, a check box, and a group that sets
 * buttons side by side. The first three measure and paint themselves and change their look in menu
 * mode. The group owns its buttons and passes parents, drawing, mouse input, updates and searches
 * on to them. Its layout takes two steps in a fixed order: GetRegularSize leaves each width in the
 * button's rectangle, and SetRect then turns those widths into positions.
 */
#include "mfc/ribbon/ribbon_elements.h"

#include <algorithm>

#include "mfc/dc.h"
#include "mfc/visual_manager.h"
#include "ribbon_metrics.h"

IMPLEMENT_DYNCREATE(CMFCRibbonLabel, CMFCRibbonButton)
IMPLEMENT_DYNCREATE(CMFCRibbonSeparator, CMFCRibbonBaseElement)
IMPLEMENT_DYNCREATE(CMFCRibbonCheckBox, CMFCRibbonBaseElement)
IMPLEMENT_DYNCREATE(CMFCRibbonButtonsGroup, CMFCRibbonBaseElement)

namespace {
constexpr int kCheckBoxSize = 13;
}  // namespace

CMFCRibbonLabel::CMFCRibbonLabel(LPCWSTR lpszText, BOOL bIsMultiLine) {
  SetText(lpszText);
  m_bIsAlwaysLarge = bIsMultiLine;
}

CSize CMFCRibbonLabel::GetRegularSize(CDC* pDC) {
  OnCalcTextSize(pDC);
  // In a menu even a multi-line label is one row high. OnDraw makes the same test to choose
  // between one centred line and word breaking, so the two must change together.
  const int height = IsMultiLine() && !m_bIsMenuMode ? ribbon::kLargeButtonHeight : ribbon::kSmallRowHeight;
  return CSize(m_sizeTextRight.cx + 2 * m_szMargin.cx, height);
}

void CMFCRibbonLabel::OnDraw(CDC* pDC) {
  if (pDC == nullptr || m_rect.IsRectEmpty()) return;
  CMFCVisualManager* look = CMFCVisualManager::GetInstance();
  CRect rect = m_rect;
  rect.DeflateRect(m_szMargin.cx, 0);
  COLORREF text = look->GetLookColors().clrText;
  if (m_bIsMenuMode) {
    text = look->OnDrawMenuLabel(pDC, m_rect);
  } else {
    look->OnDrawRibbonLabel(pDC, this, rect);
    // Only exact white is replaced by black, and only outside menus and tab elements; other
    // colours of the current look are kept.
    if (!m_bIsTabElement && text == RGB(255, 255, 255)) text = RGB(0, 0, 0);
  }
  const UINT lines = m_bIsMenuMode || !IsMultiLine() ? DT_SINGLELINE | DT_VCENTER : DT_WORDBREAK;
  DrawRibbonText(pDC, m_strText, rect, lines | DT_NOPREFIX, text);
}

CMFCRibbonSeparator::CMFCRibbonSeparator(BOOL bIsHoriz) : m_bIsHoriz(bIsHoriz) {}

CSize CMFCRibbonSeparator::GetRegularSize(CDC*) {
  // Menu mode counts as horizontal here and in OnDraw, whatever m_bIsHoriz says. A horizontal
  // separator asks only for its thickness in both directions; the length drawn comes from m_rect.
  return m_bIsHoriz || m_bIsMenuMode ? CSize(ribbon::kSeparatorWidth, ribbon::kSeparatorWidth)
                                     : CSize(ribbon::kSeparatorWidth, ribbon::kSmallRowHeight);
}

void CMFCRibbonSeparator::OnDraw(CDC* pDC) {
  if (pDC == nullptr || m_rect.IsRectEmpty()) return;
  CMFCVisualManager::GetInstance()->OnDrawRibbonSeparator(pDC, m_rect, m_bIsHoriz || m_bIsMenuMode);
}

void CMFCRibbonSeparator::CopyFrom(const CMFCRibbonBaseElement& src) {
  CMFCRibbonBaseElement::CopyFrom(src);
  // DYNAMIC_DOWNCAST takes a non-const pointer, hence the const_cast; src is only read. A source
  // of another class passes on just the base values.
  if (const auto* separator = DYNAMIC_DOWNCAST(CMFCRibbonSeparator, const_cast<CMFCRibbonBaseElement*>(&src))) {
    m_bIsHoriz = separator->m_bIsHoriz;
  }
}

CMFCRibbonCheckBox::CMFCRibbonCheckBox(UINT nID, LPCWSTR lpszText) {
  m_nID = nID;
  SetText(lpszText);
}

CSize CMFCRibbonCheckBox::GetRegularSize(CDC* pDC) {
  OnCalcTextSize(pDC);
  // The three margins lie before the box, between box and text, and after the text; OnDraw places
  // the first two the same way.
  return CSize(kCheckBoxSize + 3 * ribbon::kTextMargin + m_sizeTextRight.cx, ribbon::kSmallRowHeight);
}

void CMFCRibbonCheckBox::OnDraw(CDC* pDC) {
  if (pDC == nullptr || m_rect.IsRectEmpty()) return;
  CMFCVisualManager* look = CMFCVisualManager::GetInstance();
  // The box shows the check: the face is lit only under the mouse.
  COLORREF text = look->GetLookColors().clrText;
  if (m_bIsMenuMode) {
    text = look->OnFillRibbonMenuItem(pDC, m_rect, m_bIsHighlighted);
  } else if (m_bIsHighlighted || m_bIsPressed) {
    pDC->FillSolidRect(&m_rect, look->GetLookColors().clrHighlight);
  }
  if (!m_bIsMenuMode && !m_bIsTabElement && text == RGB(255, 255, 255)) text = RGB(0, 0, 0);
  // Half of 13 is rounded down to 6, so with the centre at y 11 the box runs from 5 to 18.
  const int top = m_rect.CenterPoint().y - kCheckBoxSize / 2;
  const CRect box(m_rect.left + ribbon::kTextMargin, top, m_rect.left + ribbon::kTextMargin + kCheckBoxSize,
                  top + kCheckBoxSize);
  look->OnDrawCheckBox(pDC, box, m_bIsHighlighted, m_bIsChecked ? 1 : 0, !m_bIsDisabled);
  CRect rectText = m_rect;
  rectText.left = box.right + ribbon::kTextMargin;
  DrawRibbonText(pDC, m_strText, rectText, DT_SINGLELINE | DT_VCENTER,
                 m_bIsDisabled ? look->GetLookColors().clrGrayText : text);
}

CMFCRibbonButtonsGroup::CMFCRibbonButtonsGroup(CMFCRibbonBaseElement* pButton) { AddButton(pButton); }

CMFCRibbonButtonsGroup::~CMFCRibbonButtonsGroup() { RemoveAll(); }

void CMFCRibbonButtonsGroup::AddButton(CMFCRibbonBaseElement* pButton) {
  // The constructor relies on this test: a null button makes an empty group. An added button
  // belongs to the group, which deletes it in RemoveAll, so it must come from new.
  if (pButton == nullptr) return;
  pButton->SetParentGroup(this);
  pButton->SetParentRibbonBar(m_pRibbonBar);
  // A group that has no category yet skips this; its SetParentCategory later reaches the buttons
  // already added.
  if (m_pParentCategory != nullptr) pButton->SetParentCategory(m_pParentCategory);
  m_arButtons.Add(pButton);
}

void CMFCRibbonButtonsGroup::RemoveAll() {
  // Cleared first, because it may point to one of the buttons about to be deleted, and a later
  // OnLButtonUp would call it.
  m_pPressed = nullptr;
  AfxDeleteRibbonElements(m_arButtons);
}

CMFCRibbonBaseElement* CMFCRibbonButtonsGroup::GetButton(int i) const {
  return i >= 0 && i < m_arButtons.GetSize() ? m_arButtons[i] : nullptr;
}

void CMFCRibbonButtonsGroup::SetParentCategory(CMFCRibbonCategory* pParent) {
  CMFCRibbonBaseElement::SetParentCategory(pParent);
  for (INT_PTR i = 0; i < m_arButtons.GetSize(); ++i) m_arButtons[i]->SetParentCategory(pParent);
}

void CMFCRibbonButtonsGroup::SetParentRibbonBar(CMFCRibbonBar* pRibbonBar) {
  CMFCRibbonBaseElement::SetParentRibbonBar(pRibbonBar);
  for (INT_PTR i = 0; i < m_arButtons.GetSize(); ++i) m_arButtons[i]->SetParentRibbonBar(pRibbonBar);
}

CSize CMFCRibbonButtonsGroup::GetRegularSize(CDC* pDC) {
  // An empty group is 0 wide but still one row high. Widths add up, while the tallest button sets
  // the height.
  CSize size(0, ribbon::kSmallRowHeight);
  for (INT_PTR i = 0; i < m_arButtons.GetSize(); ++i) {
    m_arButtons[i]->SetTabElement(m_bIsTabElement);
    const CSize button = m_arButtons[i]->GetCompactSize(pDC);
    // The width is kept in the button's rectangle until SetRect places it.
    m_arButtons[i]->SetRect(CRect(0, 0, button.cx, button.cy));
    size.cx += button.cx;
    size.cy = std::max(size.cy, button.cy);
  }
  return size;
}

void CMFCRibbonButtonsGroup::SetRect(const CRect& rect) {
  CMFCRibbonBaseElement::SetRect(rect);
  int x = rect.left;
  for (INT_PTR i = 0; i < m_arButtons.GetSize(); ++i) {
    // Only the width of the old rectangle is used. Widths of 20 and 30 with rect.left at 100 give
    // 100 to 120 and 120 to 150. The widths survive the move, so the group can be placed again
    // without measuring; a button that was not measured may end up with no width.
    const int width = m_arButtons[i]->GetRect().Width() > 0 ? m_arButtons[i]->GetRect().Width() : 0;
    m_arButtons[i]->SetRect(CRect(x, rect.top, x + width, rect.bottom));
    x += width;
  }
}

void CMFCRibbonButtonsGroup::OnDraw(CDC* pDC) {
  for (INT_PTR i = 0; i < m_arButtons.GetSize(); ++i) m_arButtons[i]->OnDraw(pDC);
}

CMFCRibbonBaseElement* CMFCRibbonButtonsGroup::ButtonAt(CPoint point) const {
  for (INT_PTR i = 0; i < m_arButtons.GetSize(); ++i) {
    // PtInRect leaves out the right and bottom edges, so a point on the border of two neighbours
    // belongs to the right one alone.
    if (m_arButtons[i]->GetRect().PtInRect(point)) return m_arButtons[i];
  }
  return nullptr;
}

void CMFCRibbonButtonsGroup::OnLButtonDown(CPoint point) {
  // Remembered so that the release goes to the same button even if the mouse has left it by then.
  // A press beside the buttons stores null, and its release is dropped.
  m_pPressed = ButtonAt(point);
  if (m_pPressed != nullptr) m_pPressed->OnLButtonDown(point);
}

void CMFCRibbonButtonsGroup::OnLButtonUp(CPoint point) {
  CMFCRibbonBaseElement* pressed = m_pPressed;
  // Cleared before the call, so that no old press remains whatever the button's handler does to
  // this group.
  m_pPressed = nullptr;
  if (pressed != nullptr) pressed->OnLButtonUp(point);
}

void CMFCRibbonButtonsGroup::OnUpdateCmdUI(CMFCRibbonCmdUI* pCmdUI, CCmdTarget* pTarget, BOOL bDisableIfNoHndler) {
  for (INT_PTR i = 0; i < m_arButtons.GetSize(); ++i) {
    m_arButtons[i]->OnUpdateCmdUI(pCmdUI, pTarget, bDisableIfNoHndler);
  }
}

CMFCRibbonBaseElement* CMFCRibbonButtonsGroup::FindByID(UINT uiCmdID) {
  for (INT_PTR i = 0; i < m_arButtons.GetSize(); ++i) {
    if (CMFCRibbonBaseElement* found = m_arButtons[i]->FindByID(uiCmdID)) return found;
  }
  return nullptr;
}

CMFCRibbonBaseElement* CMFCRibbonButtonsGroup::FindByData(DWORD_PTR dwData) {
  for (INT_PTR i = 0; i < m_arButtons.GetSize(); ++i) {
    if (CMFCRibbonBaseElement* found = m_arButtons[i]->FindByData(dwData)) return found;
  }
  return nullptr;
}

void CMFCRibbonButtonsGroup::GetElementsByID(UINT uiCmdID, CMFCRibbonElementArray& arElements) {
  for (INT_PTR i = 0; i < m_arButtons.GetSize(); ++i) m_arButtons[i]->GetElementsByID(uiCmdID, arElements);
}

void CMFCRibbonButtonsGroup::GetElements(CMFCRibbonElementArray& arElements) {
  for (INT_PTR i = 0; i < m_arButtons.GetSize(); ++i) m_arButtons[i]->GetElements(arElements);
}
