/*
 * Keeps the panels of one ribbon page and a separate list of hidden elements, and deletes both
 * when it is destroyed. Layout, drawing, hit testing and command updates walk the panels only,
 * while the searches and collectors go on to the hidden list after them. Calls are passed down in
 * list order, so the order of adding decides both the placement from left to right and which match
 * a search returns.
 */
#include "mfc/ribbon/ribbon_category.h"

#include "mfc/dc.h"
#include "mfc/visual_manager.h"
#include "ribbon_metrics.h"

IMPLEMENT_DYNCREATE(CMFCRibbonCategory, CObject)

CMFCRibbonCategory::CMFCRibbonCategory() = default;

CMFCRibbonCategory::CMFCRibbonCategory(CMFCRibbonBar* pParentRibbonBar, LPCWSTR lpszName, UINT uiSmallImagesResID,
                                       UINT uiLargeImagesResID, CSize sizeSmallImage, CSize sizeLargeImage)
    : m_pParentRibbonBar(pParentRibbonBar) {
  SetName(lpszName);
  // The image sizes are set before loading, so that the bitmaps are read with the sizes given
  // here. A resource ID of 0 loads nothing.
  m_SmallImages.SetImageSize(sizeSmallImage);
  m_LargeImages.SetImageSize(sizeLargeImage);
  if (uiSmallImagesResID != 0) m_SmallImages.Load(uiSmallImagesResID);
  if (uiLargeImagesResID != 0) m_LargeImages.Load(uiLargeImagesResID);
}

CMFCRibbonCategory::~CMFCRibbonCategory() {
  for (INT_PTR i = 0; i < m_arPanels.GetSize(); ++i) delete m_arPanels[i];
  AfxDeleteRibbonElements(m_arHidden);
}

void CMFCRibbonCategory::SetName(LPCWSTR lpszName) {
  m_strName = lpszName != nullptr ? lpszName : u"";
  const int lineBreak = m_strName.Find(u'\n');
  if (lineBreak < 0) return;
  // The text after the first line break becomes the keys: "Home\nH" gives the name "Home" and the
  // keys "H". They are read first, because the next line cuts them off m_strName.
  m_strKeys = m_strName.Mid(lineBreak + 1);
  m_strName = m_strName.Left(lineBreak);
}

CMFCRibbonPanel* CMFCRibbonCategory::AddPanel(LPCWSTR lpszPanelName, HICON hIcon, CRuntimeClass* pRTI) {
  CMFCRibbonPanel* panel = nullptr;
  if (pRTI == nullptr) {
    panel = new CMFCRibbonPanel(lpszPanelName, hIcon);
  } else {
    // A class that is not a panel, or one that cannot be created, answers null before anything is
    // added, so no null gets into m_arPanels from here.
    if (!pRTI->IsDerivedFrom(RUNTIME_CLASS(CMFCRibbonPanel))) return nullptr;
    panel = static_cast<CMFCRibbonPanel*>(pRTI->CreateObject());
    if (panel == nullptr) return nullptr;
    panel->CommonInit(lpszPanelName, hIcon);
  }
  panel->SetParent(this);
  m_arPanels.Add(panel);
  return panel;
}

CMFCRibbonPanel* CMFCRibbonCategory::GetPanel(int nIndex) const {
  return nIndex >= 0 && nIndex < GetPanelCount() ? m_arPanels[nIndex] : nullptr;
}

int CMFCRibbonCategory::GetPanelIndex(const CMFCRibbonPanel* pPanel) const {
  for (int i = 0; i < GetPanelCount(); ++i) {
    if (m_arPanels[i] == pPanel) return i;
  }
  return -1;
}

BOOL CMFCRibbonCategory::RemovePanel(int nIndex, BOOL bDelete) {
  if (nIndex < 0 || nIndex >= GetPanelCount()) return FALSE;
  // With bDelete FALSE the panel is only taken off the list and the caller has to delete it.
  // Either way the later panels move down by one index.
  if (bDelete) delete m_arPanels[nIndex];
  m_arPanels.RemoveAt(nIndex);
  return TRUE;
}

void CMFCRibbonCategory::AddHidden(CMFCRibbonBaseElement* pElem) {
  if (pElem == nullptr) return;
  pElem->SetParentCategory(this);
  m_arHidden.Add(pElem);
}

CMFCRibbonBaseElement* CMFCRibbonCategory::FindByID(UINT uiCmdID, BOOL bVisibleOnly) const {
  for (INT_PTR i = 0; i < m_arPanels.GetSize(); ++i) {
    if (CMFCRibbonBaseElement* found = m_arPanels[i]->FindByID(uiCmdID)) return found;
  }
  // bVisibleOnly leaves out the hidden list as a whole; it does not test whether an element in a
  // panel is shown. When both places hold the ID, the panel's element wins.
  if (bVisibleOnly) return nullptr;
  for (INT_PTR i = 0; i < m_arHidden.GetSize(); ++i) {
    if (CMFCRibbonBaseElement* found = m_arHidden[i]->FindByID(uiCmdID)) return found;
  }
  return nullptr;
}

CMFCRibbonBaseElement* CMFCRibbonCategory::FindByData(DWORD_PTR dwData, BOOL bVisibleOnly) const {
  for (INT_PTR i = 0; i < m_arPanels.GetSize(); ++i) {
    if (CMFCRibbonBaseElement* found = m_arPanels[i]->FindByData(dwData)) return found;
  }
  if (bVisibleOnly) return nullptr;
  for (INT_PTR i = 0; i < m_arHidden.GetSize(); ++i) {
    if (CMFCRibbonBaseElement* found = m_arHidden[i]->FindByData(dwData)) return found;
  }
  return nullptr;
}

void CMFCRibbonCategory::GetElementsByID(UINT uiCmdID, CMFCRibbonElementArray& arElements) const {
  // Matches are appended and arElements is not cleared, so one array can collect from several
  // categories.
  for (INT_PTR i = 0; i < m_arPanels.GetSize(); ++i) m_arPanels[i]->GetElementsByID(uiCmdID, arElements);
  for (INT_PTR i = 0; i < m_arHidden.GetSize(); ++i) m_arHidden[i]->GetElementsByID(uiCmdID, arElements);
}

void CMFCRibbonCategory::GetElements(CMFCRibbonElementArray& arElements) const {
  for (INT_PTR i = 0; i < m_arPanels.GetSize(); ++i) m_arPanels[i]->GetElements(arElements);
  for (INT_PTR i = 0; i < m_arHidden.GetSize(); ++i) m_arHidden[i]->GetElements(arElements);
}

void CMFCRibbonCategory::Layout(CDC* pDC, const CRect& rectPanels) {
  int x = rectPanels.left + ribbon::kPanelMargin;
  for (INT_PTR i = 0; i < m_arPanels.GetSize(); ++i) {
    // A panel's Layout answers the width it took. With a margin of 2, rectPanels.left at 0 and
    // panels 100 and 50 wide, they start at 2 and 104.
    x += m_arPanels[i]->Layout(pDC, x, rectPanels.top + ribbon::kPanelMargin,
                               rectPanels.Height() - 2 * ribbon::kPanelMargin) +
         ribbon::kPanelMargin;
  }
}

void CMFCRibbonCategory::OnDraw(CDC* pDC) {
  for (INT_PTR i = 0; i < m_arPanels.GetSize(); ++i) m_arPanels[i]->OnDraw(pDC);
}

CMFCRibbonBaseElement* CMFCRibbonCategory::HitTest(CPoint point) const {
  for (INT_PTR i = 0; i < m_arPanels.GetSize(); ++i) {
    if (CMFCRibbonBaseElement* hit = m_arPanels[i]->HitTest(point)) return hit;
  }
  return nullptr;
}

void CMFCRibbonCategory::OnUpdateCmdUI(CMFCRibbonCmdUI* pCmdUI, CCmdTarget* pTarget, BOOL bDisableIfNoHndler) {
  for (INT_PTR i = 0; i < m_arPanels.GetSize(); ++i) {
    m_arPanels[i]->OnUpdateCmdUI(pCmdUI, pTarget, bDisableIfNoHndler);
  }
}
