/*
 * Holds the behaviour shared by ribbon elements and the update object that command handlers use to
 * change them. In an update pass, OnUpdateCmdUI points the CMFCRibbonCmdUI at the element, routes
 * the command to the target and clears the pointer afterwards; in between, the setters write
 * straight into the element's fields. Input runs the other way: a press and a release inside the
 * element lead to OnClick and NotifyCommand, which hands WM_COMMAND to the bar's command window.
 * Redrawing and commands both go through the bar pointer, so an element without a bar does
 * neither.
 */
#include "mfc/ribbon/ribbon_base_element.h"

#include "mfc/dc.h"
#include "mfc/ribbon/ribbon_bar.h"
#include "mfc/ribbon/ribbon_category.h"
#include "mfc/visual_manager.h"
#include "ribbon_metrics.h"

IMPLEMENT_DYNAMIC(CMFCRibbonBaseElement, CObject)

namespace {

// The element is drawn again only when an update handler changed it.
void RedrawIfChanged(CMFCRibbonBaseElement* element, bool changed) {
  if (changed && element != nullptr) element->Redraw();
}

}  // namespace

void CMFCRibbonCmdUI::Enable(BOOL bOn) {
  // Set even when the state stays the same: it tells OnUpdateCmdUI that a handler has decided, so
  // its fallback must not overrule it.
  m_bEnableChanged = TRUE;
  if (m_pUpdated == nullptr) return;
  const BOOL disabled = !bOn;
  const bool changed = m_pUpdated->m_bIsDisabled != disabled;
  m_pUpdated->m_bIsDisabled = disabled;
  RedrawIfChanged(m_pUpdated, changed);
}

void CMFCRibbonCmdUI::SetCheck(int nCheck) {
  if (m_pUpdated == nullptr) return;
  // Any nonzero value counts as checked, so 2 is stored as TRUE just like 1.
  const BOOL checked = nCheck != 0;
  const bool changed = m_pUpdated->m_bIsChecked != checked;
  m_pUpdated->m_bIsChecked = checked;
  RedrawIfChanged(m_pUpdated, changed);
}

void CMFCRibbonCmdUI::SetRadio(BOOL bOn) {
  if (m_pUpdated == nullptr) return;
  m_pUpdated->m_bIsRadio = TRUE;
  SetCheck(bOn ? 1 : 0);
}

void CMFCRibbonCmdUI::SetText(LPCWSTR lpszText) {
  if (m_pUpdated == nullptr || lpszText == nullptr) return;
  if (m_pUpdated->m_strText == CString(lpszText)) return;
  m_pUpdated->SetText(lpszText);
  m_pUpdated->Redraw();
}

CMFCRibbonBaseElement::CMFCRibbonBaseElement() = default;
CMFCRibbonBaseElement::~CMFCRibbonBaseElement() = default;

// Splits the text at the first line break: "Cut\nX" gives the label "Cut" and the keys "X". Text
// without a break leaves the existing keys alone.
void CMFCRibbonBaseElement::SetText(LPCWSTR lpszText) {
  m_strText = lpszText != nullptr ? lpszText : u"";
  const int lineBreak = m_strText.Find(u'\n');
  if (lineBreak < 0) return;
  // The keys must be taken before the next line cuts them off the label.
  m_strKeys = m_strText.Mid(lineBreak + 1);
  m_strText = m_strText.Left(lineBreak);
}

void CMFCRibbonBaseElement::SetDescription(LPCWSTR lpszText) {
  m_strDescription = lpszText != nullptr ? lpszText : u"";
}

CString CMFCRibbonBaseElement::GetToolTipText() const {
  if (!m_strToolTip.IsEmpty()) return m_strToolTip;
  CString text = m_strText;
  // Drops the mnemonic marker, so "&Paste" shows as "Paste".
  text.Remove(u'&');
  return text;
}

void CMFCRibbonBaseElement::SetToolTipText(LPCWSTR lpszText) { m_strToolTip = lpszText != nullptr ? lpszText : u""; }

void CMFCRibbonBaseElement::SetKeys(LPCWSTR lpszKeys, LPCWSTR lpszMenuKeys) {
  m_strKeys = lpszKeys != nullptr ? lpszKeys : u"";
  m_strMenuKeys = lpszMenuKeys != nullptr ? lpszMenuKeys : u"";
}

CWnd* CMFCRibbonBaseElement::GetParentWnd() const { return m_pRibbonBar; }

void CMFCRibbonBaseElement::SetParentCategory(CMFCRibbonCategory* pParent) {
  m_pParentCategory = pParent;
  // A null category, or one not yet on a bar, leaves the current bar in place.
  if (pParent != nullptr && pParent->GetParentRibbonBar() != nullptr) {
    SetParentRibbonBar(pParent->GetParentRibbonBar());
  }
}

void CMFCRibbonBaseElement::SetParentRibbonBar(CMFCRibbonBar* pRibbonBar) { m_pRibbonBar = pRibbonBar; }

CSize CMFCRibbonBaseElement::GetRegularSize(CDC* pDC) {
  OnCalcTextSize(pDC);
  return CSize(m_sizeTextRight.cx + 2 * ribbon::kTextMargin, ribbon::kSmallRowHeight);
}

CSize CMFCRibbonBaseElement::GetCompactSize(CDC* pDC) { return GetRegularSize(pDC); }
CSize CMFCRibbonBaseElement::GetIntermediateSize(CDC* pDC) { return GetRegularSize(pDC); }

void CMFCRibbonBaseElement::OnCalcTextSize(CDC* pDC) { m_sizeTextRight = ribbon::MeasureLabel(pDC, m_strText); }

void CMFCRibbonBaseElement::OnDraw(CDC* pDC) {
  if (pDC == nullptr || m_rect.IsRectEmpty()) return;
  // Paints the background and returns the text colour that goes with it, so it has to run before
  // the label is drawn.
  const COLORREF text = CMFCVisualManager::GetInstance()->OnFillRibbonButton(pDC, this);
  CRect rectText = m_rect;
  rectText.DeflateRect(ribbon::kTextMargin, 0);
  DrawRibbonText(pDC, m_strText, rectText, DT_SINGLELINE | DT_VCENTER, text);
}

// A colour of -1 keeps the one already set in the DC. Text colour and background mode are put back
// afterwards, so callers can go on drawing with the same DC.
int CMFCRibbonBaseElement::DrawRibbonText(CDC* pDC, const CString& strText, CRect rectText, UINT uiDTFlags,
                                          COLORREF clrText) {
  if (pDC == nullptr) return 0;
  const COLORREF previous = clrText != static_cast<COLORREF>(-1) ? pDC->SetTextColor(clrText) : 0;
  const int mode = pDC->SetBkMode(TRANSPARENT);
  const int height = pDC->DrawText(strText, &rectText, uiDTFlags);
  pDC->SetBkMode(mode);
  if (clrText != static_cast<COLORREF>(-1)) pDC->SetTextColor(previous);
  return height;
}

void CMFCRibbonBaseElement::Redraw() {
  if (m_pRibbonBar == nullptr || m_pRibbonBar->GetSafeHwnd() == nullptr || m_rect.IsRectEmpty()) return;
  m_pRibbonBar->InvalidateRect(&m_rect);
}

void CMFCRibbonBaseElement::OnLButtonDown(CPoint) { m_bIsPressed = !m_bIsDisabled; }

void CMFCRibbonBaseElement::OnLButtonUp(CPoint point) {
  const BOOL wasPressed = m_bIsPressed;
  // Cleared before OnClick, so the element no longer counts as pressed while its command runs.
  m_bIsPressed = FALSE;
  if (wasPressed && !m_bIsDisabled && m_rect.PtInRect(point)) OnClick(point);
}

void CMFCRibbonBaseElement::OnClick(CPoint) { NotifyCommand(); }

BOOL CMFCRibbonBaseElement::NotifyCommand(BOOL bWithDelay) {
  if (m_nID == 0 || m_nID == static_cast<UINT>(-1) || m_pRibbonBar == nullptr) return FALSE;
  CWnd* target = m_pRibbonBar->GetCommandWindow();
  if (target == nullptr) return FALSE;
  // Posting returns before the command is handled; sending below waits for the handler and reports
  // TRUE whatever it answered.
  if (bWithDelay) return target->PostMessage(WM_COMMAND, m_nID);
  target->SendMessage(WM_COMMAND, m_nID);
  return TRUE;
}

void CMFCRibbonBaseElement::OnUpdateCmdUI(CMFCRibbonCmdUI* pCmdUI, CCmdTarget* pTarget, BOOL bDisableIfNoHndler) {
  if (pCmdUI == nullptr || pTarget == nullptr || m_nID == 0 || LOWORD(m_nID) == 0xFFFF) return;
  pCmdUI->m_pUpdated = this;
  pCmdUI->m_nID = m_nID;
  // Reset for each element, as one pCmdUI may serve many in a pass.
  pCmdUI->m_bEnableChanged = FALSE;
  pTarget->OnCmdMsg(m_nID, static_cast<int>(CN_UPDATE_COMMAND_UI), pCmdUI, nullptr);
  // An element keeps its state between passes: a handler that only checks it still leaves
  // it enabled when the command has a handler, and disabled when it has none.
  if (bDisableIfNoHndler && !pCmdUI->m_bEnableChanged) {
    // Given a handler info, OnCmdMsg only looks for a command handler and does not run it, so the
    // command is not carried out here.
    AFX_CMDHANDLERINFO info{nullptr, nullptr};
    pCmdUI->Enable(pTarget->OnCmdMsg(m_nID, CN_COMMAND, pCmdUI, &info));
  }
  // Setters called after the pass find no element and change nothing.
  pCmdUI->m_pUpdated = nullptr;
}

CMFCRibbonBaseElement* CMFCRibbonBaseElement::FindByID(UINT uiCmdID) { return m_nID == uiCmdID ? this : nullptr; }

CMFCRibbonBaseElement* CMFCRibbonBaseElement::FindByData(DWORD_PTR dwData) {
  return m_dwData == dwData ? this : nullptr;
}

void CMFCRibbonBaseElement::GetElementsByID(UINT uiCmdID, CMFCRibbonElementArray& arElements) {
  if (m_nID == uiCmdID) arElements.Add(this);
}

void CMFCRibbonBaseElement::GetElements(CMFCRibbonElementArray& arElements) { arElements.Add(this); }

// The bar and the rectangle are not copied; a copy has to be given its own before it can redraw or
// send commands.
void CMFCRibbonBaseElement::CopyFrom(const CMFCRibbonBaseElement& src) {
  m_nID = src.m_nID;
  m_strText = src.m_strText;
  m_strDescription = src.m_strDescription;
  m_strToolTip = src.m_strToolTip;
  m_strKeys = src.m_strKeys;
  m_strMenuKeys = src.m_strMenuKeys;
  m_bIsDisabled = src.m_bIsDisabled;
  m_bIsChecked = src.m_bIsChecked;
  m_bIsRadio = src.m_bIsRadio;
  m_bIsVisible = src.m_bIsVisible;
  m_bIsDefaultMenuLook = src.m_bIsDefaultMenuLook;
  m_dwData = src.m_dwData;
  m_pParentCategory = src.m_pParentCategory;
}

// Falls back to the element in m_pOriginal when there is no category of its own, and gives null
// when neither exists.
CMFCToolBarImages* CMFCRibbonBaseElement::GetImages(BOOL bLarge) const {
  if (m_pParentCategory != nullptr) return &m_pParentCategory->GetImages(bLarge);
  if (m_pOriginal != nullptr) return m_pOriginal->GetImages(bLarge);
  return nullptr;
}

// The array must own its elements and hold each one once, as every entry is deleted.
void AfxDeleteRibbonElements(CMFCRibbonElementArray& arElements) {
  for (INT_PTR i = 0; i < arElements.GetSize(); ++i) delete arElements[i];
  arElements.RemoveAll();
}
