#include "mfc/ribbon/ribbon_panel.h"

#include <algorithm>

#include "mfc/dc.h"
#include "mfc/ribbon/ribbon_category.h"
#include "mfc/visual_manager.h"
#include "ribbon_metrics.h"
#include "win32/gdi_icon.h"

IMPLEMENT_DYNCREATE(CMFCRibbonDefaultPanelButton, CMFCRibbonButton)
IMPLEMENT_DYNCREATE(CMFCRibbonPanel, CObject)
IMPLEMENT_DYNCREATE(CMFCRibbonMainPanel, CMFCRibbonPanel)

CMFCRibbonPanel::CMFCRibbonPanel(LPCWSTR lpszName, HICON hIcon) { CommonInit(lpszName, hIcon); }

CMFCRibbonPanel::~CMFCRibbonPanel() {
  RemoveAll();
  if (m_hIcon != nullptr) DestroyIcon(m_hIcon);
}

void CMFCRibbonPanel::CommonInit(LPCWSTR lpszName, HICON hIcon) {
  CString name = lpszName != nullptr ? lpszName : u"";
  const int lineBreak = name.Find(u'\n');
  if (lineBreak >= 0) {
    m_btnDefault.SetKeys(name.Mid(lineBreak + 1));
    name = name.Left(lineBreak);
  }
  m_strName = name;
  m_btnDefault.SetText(name);
  if (m_hIcon != nullptr && m_hIcon != hIcon) DestroyIcon(m_hIcon);
  m_hIcon = hIcon;
}

void CMFCRibbonPanel::SetParent(CMFCRibbonCategory* pParent) {
  m_pParent = pParent;
  m_btnDefault.SetParentCategory(pParent);
  for (INT_PTR i = 0; i < m_arElements.GetSize(); ++i) m_arElements[i]->SetParentCategory(pParent);
}

void CMFCRibbonPanel::Add(CMFCRibbonBaseElement* pElem) { Insert(pElem, GetCount()); }

void CMFCRibbonPanel::Insert(CMFCRibbonBaseElement* pElem, int nIndex) {
  if (pElem == nullptr) return;
  pElem->SetParentPanel(this);
  if (m_pParent != nullptr) pElem->SetParentCategory(m_pParent);
  if (nIndex < 0 || nIndex >= GetCount()) {
    m_arElements.Add(pElem);
  } else {
    m_arElements.InsertAt(nIndex, pElem);
  }
}

void CMFCRibbonPanel::AddSeparator() { Add(new CMFCRibbonSeparator(FALSE)); }

BOOL CMFCRibbonPanel::Remove(int nIndex, BOOL bDelete) {
  if (nIndex < 0 || nIndex >= GetCount()) return FALSE;
  if (bDelete) delete m_arElements[nIndex];
  m_arElements.RemoveAt(nIndex);
  return TRUE;
}

void CMFCRibbonPanel::RemoveAll() { AfxDeleteRibbonElements(m_arElements); }

CMFCRibbonBaseElement* CMFCRibbonPanel::GetElement(int nIndex) const {
  return nIndex >= 0 && nIndex < GetCount() ? m_arElements[nIndex] : nullptr;
}

int CMFCRibbonPanel::GetIndex(CMFCRibbonBaseElement* pElem) const {
  for (int i = 0; i < GetCount(); ++i) {
    if (m_arElements[i] == pElem) return i;
  }
  return -1;
}

void CMFCRibbonPanel::SetKeys(LPCWSTR lpszKeys) { m_btnDefault.SetKeys(lpszKeys); }

CMFCRibbonBaseElement* CMFCRibbonPanel::FindByID(UINT uiCmdID) const {
  for (INT_PTR i = 0; i < m_arElements.GetSize(); ++i) {
    if (CMFCRibbonBaseElement* found = m_arElements[i]->FindByID(uiCmdID)) return found;
  }
  return nullptr;
}

CMFCRibbonBaseElement* CMFCRibbonPanel::FindByData(DWORD_PTR dwData) const {
  for (INT_PTR i = 0; i < m_arElements.GetSize(); ++i) {
    if (CMFCRibbonBaseElement* found = m_arElements[i]->FindByData(dwData)) return found;
  }
  return nullptr;
}

void CMFCRibbonPanel::GetElementsByID(UINT uiCmdID, CMFCRibbonElementArray& arElements) const {
  for (INT_PTR i = 0; i < m_arElements.GetSize(); ++i) m_arElements[i]->GetElementsByID(uiCmdID, arElements);
}

void CMFCRibbonPanel::GetElements(CMFCRibbonElementArray& arElements) const {
  for (INT_PTR i = 0; i < m_arElements.GetSize(); ++i) m_arElements[i]->GetElements(arElements);
}

int CMFCRibbonPanel::Layout(CDC* pDC, int x, int top, int height) {
  const int areaTop = top + ribbon::kPanelMargin;
  int columnX = x + ribbon::kPanelMargin;
  int row = 0;
  int columnWidth = 0;
  const auto endColumn = [&] {
    if (row == 0) return;
    columnX += columnWidth + ribbon::kPanelMargin;
    row = 0;
    columnWidth = 0;
  };
  for (INT_PTR i = 0; i < m_arElements.GetSize(); ++i) {
    CMFCRibbonBaseElement* element = m_arElements[i];
    if (!element->IsVisible()) {
      element->SetRect(CRect());
      continue;
    }
    const CSize size = element->GetRegularSize(pDC);
    if (element->IsSeparator() || size.cy > ribbon::kSmallRowHeight) {
      endColumn();
      element->SetRect(CRect(columnX, areaTop, columnX + size.cx, areaTop + ribbon::kLargeButtonHeight));
      columnX += size.cx + ribbon::kPanelMargin;
      continue;
    }
    if (row == ribbon::kPanelRows) endColumn();
    const int rowTop = areaTop + row * ribbon::kSmallRowHeight;
    element->SetRect(CRect(columnX, rowTop, columnX + size.cx, rowTop + ribbon::kSmallRowHeight));
    columnWidth = std::max<int>(columnWidth, size.cx);
    ++row;
  }
  endColumn();
  const int content = columnX - x;
  const int caption = ribbon::MeasureLabel(pDC, m_strName).cx + 4 * ribbon::kTextMargin;
  const int width = std::max(content, caption);
  m_rect = CRect(x, top, x + width, top + height);
  return width;
}

void CMFCRibbonPanel::OnDraw(CDC* pDC) {
  if (pDC == nullptr || m_rect.IsRectEmpty()) return;
  const CRect caption(m_rect.left + 1, m_rect.bottom - ribbon::kPanelCaptionHeight, m_rect.right - 1,
                      m_rect.bottom - 1);
  const COLORREF text = CMFCVisualManager::GetInstance()->OnDrawRibbonPanel(pDC, m_rect, caption);
  CRect rectText = caption;
  m_btnDefault.DrawRibbonText(pDC, m_strName, rectText, DT_CENTER | DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS, text);
  for (INT_PTR i = 0; i < m_arElements.GetSize(); ++i) {
    if (m_arElements[i]->IsVisible()) m_arElements[i]->OnDraw(pDC);
  }
}

CMFCRibbonBaseElement* CMFCRibbonPanel::HitTest(CPoint point) const {
  for (INT_PTR i = 0; i < m_arElements.GetSize(); ++i) {
    CMFCRibbonBaseElement* element = m_arElements[i];
    if (element->IsVisible() && !element->IsSeparator() && element->GetRect().PtInRect(point)) return element;
  }
  return nullptr;
}

void CMFCRibbonPanel::OnUpdateCmdUI(CMFCRibbonCmdUI* pCmdUI, CCmdTarget* pTarget, BOOL bDisableIfNoHndler) {
  for (INT_PTR i = 0; i < m_arElements.GetSize(); ++i) {
    m_arElements[i]->OnUpdateCmdUI(pCmdUI, pTarget, bDisableIfNoHndler);
  }
}

CMFCRibbonMainPanel::CMFCRibbonMainPanel() = default;

CMFCRibbonMainPanel::~CMFCRibbonMainPanel() {
  AfxDeleteRibbonElements(m_arBottomElements);
  delete m_pElemOnRight;
}

void CMFCRibbonMainPanel::Add(CMFCRibbonBaseElement* pElem) {
  if (pElem == nullptr) return;
  pElem->SetDefaultMenuLook(TRUE);
  CMFCRibbonPanel::Add(pElem);
}

void CMFCRibbonMainPanel::AddToBottom(CMFCRibbonMainPanelButton* pElem) {
  if (pElem == nullptr) return;
  pElem->SetParentPanel(this);
  if (m_pParent != nullptr) pElem->SetParentCategory(m_pParent);
  m_arBottomElements.Add(pElem);
}

void CMFCRibbonMainPanel::AddRecentFilesList(LPCWSTR lpszLabel, int nWidth) {
  delete m_pElemOnRight;
  auto* line = new CMFCRibbonLabel(lpszLabel);
  line->SetRect(CRect(0, 0, nWidth, ribbon::kSmallRowHeight));
  line->SetParentPanel(this);
  if (m_pParent != nullptr) line->SetParentCategory(m_pParent);
  m_pElemOnRight = line;
}

void CMFCRibbonMainPanel::GetMenuElements(CMFCRibbonElementArray& arElements) const {
  arElements.Append(m_arElements);
  if (m_pElemOnRight != nullptr) arElements.Add(m_pElemOnRight);
  arElements.Append(m_arBottomElements);
}

CMFCRibbonBaseElement* CMFCRibbonMainPanel::FindByID(UINT uiCmdID) const {
  if (CMFCRibbonBaseElement* found = CMFCRibbonPanel::FindByID(uiCmdID)) return found;
  for (INT_PTR i = 0; i < m_arBottomElements.GetSize(); ++i) {
    if (CMFCRibbonBaseElement* found = m_arBottomElements[i]->FindByID(uiCmdID)) return found;
  }
  return nullptr;
}

void CMFCRibbonMainPanel::GetElementsByID(UINT uiCmdID, CMFCRibbonElementArray& arElements) const {
  CMFCRibbonPanel::GetElementsByID(uiCmdID, arElements);
  for (INT_PTR i = 0; i < m_arBottomElements.GetSize(); ++i) {
    m_arBottomElements[i]->GetElementsByID(uiCmdID, arElements);
  }
}

void CMFCRibbonMainPanel::GetElements(CMFCRibbonElementArray& arElements) const {
  CMFCRibbonPanel::GetElements(arElements);
  for (INT_PTR i = 0; i < m_arBottomElements.GetSize(); ++i) m_arBottomElements[i]->GetElements(arElements);
}
