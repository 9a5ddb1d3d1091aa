#include "mfc/ribbon/ribbon_status_bar.h"

#include <algorithm>

#include "framework_strings_ribbon.h"
#include "mfc/dc.h"
#include "mfc/ribbon/ribbon_panel_menu.h"
#include "mfc/visual_manager.h"
#include "ribbon_metrics.h"
#include "win32/gdi_icon.h"
#include "win32/input.h"

IMPLEMENT_DYNCREATE(CMFCRibbonStatusBarPane, CMFCRibbonButton)
IMPLEMENT_DYNAMIC(CMFCRibbonStatusBar, CMFCRibbonBar)

BEGIN_MESSAGE_MAP(CMFCRibbonStatusBar, CMFCRibbonBar)
  ON_WM_RBUTTONUP()
END_MESSAGE_MAP()

namespace {

// One line of the default customisation menu: it stands for an element of the bar.
class CustomizeLine : public CMFCRibbonButton {
 public:
  CustomizeLine(CMFCRibbonStatusBar* bar, CMFCRibbonBaseElement* element, const CString& label)
      : CMFCRibbonButton(0, label), bar_(bar) {
    m_pOriginal = element;
    SetParentRibbonBar(bar);
    SetDefaultMenuLook(TRUE);
  }

  void OnUpdateCmdUI(CMFCRibbonCmdUI*, CCmdTarget*, BOOL) override { m_bIsChecked = m_pOriginal->IsVisible(); }
  CSize GetRegularSize(CDC* pDC) override {
    const CSize size = CMFCRibbonButton::GetRegularSize(pDC);
    return CSize(size.cx + ribbon::MeasureLabel(pDC, m_pOriginal->GetText()).cx + 4 * ribbon::kTextMargin, size.cy);
  }
  void OnDraw(CDC* pDC) override {
    CMFCRibbonButton::OnDraw(pDC);
    CRect value = m_rect;
    value.right -= ribbon::kMenuArrowWidth;
    DrawRibbonText(pDC, m_pOriginal->GetText(), value, DT_RIGHT | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
  }
  void OnClick(CPoint) override {
    m_pOriginal->SetVisible(!m_pOriginal->IsVisible());
    bar_->RecalcLayout();
    bar_->RedrawWindow();
    if (CWnd* frame = bar_->GetParent()) frame->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
  }

 private:
  CMFCRibbonStatusBar* bar_;
};

}  // namespace

CMFCRibbonStatusBarPane::CMFCRibbonStatusBarPane() = default;

CMFCRibbonStatusBarPane::CMFCRibbonStatusBarPane(UINT nCmdID, LPCWSTR lpszText, BOOL bIsStatic, HICON hIcon,
                                                 LPCWSTR lpszAlmostLargeText, BOOL bAlphaBlendIcon)
    : CMFCRibbonButton(nCmdID, lpszText, hIcon, FALSE, nullptr, FALSE, bAlphaBlendIcon), m_bIsStatic(bIsStatic) {
  SetAlmostLargeText(lpszAlmostLargeText);
}

void CMFCRibbonStatusBarPane::SetAlmostLargeText(LPCWSTR lpszAlmostLargeText) {
  m_strAlmostLargeText = lpszAlmostLargeText != nullptr ? lpszAlmostLargeText : u"";
}

CSize CMFCRibbonStatusBarPane::GetRegularSize(CDC* pDC) {
  if (m_bIsMenuMode) return CMFCRibbonButton::GetRegularSize(pDC);
  const int text =
      std::max(ribbon::MeasureLabel(pDC, m_strText).cx, ribbon::MeasureLabel(pDC, m_strAlmostLargeText).cx);
  const int icon = m_hIcon != nullptr ? ribbon::kSmallImage + ribbon::kTextMargin : 0;
  return CSize(icon + text + 2 * ribbon::kTextMargin, ribbon::kStatusBarHeight - 2);
}

void CMFCRibbonStatusBarPane::OnDraw(CDC* pDC) {
  if (m_bIsMenuMode || m_bIsTabElement) {
    CMFCRibbonButton::OnDraw(pDC);
    return;
  }
  if (pDC == nullptr || m_rect.IsRectEmpty()) return;
  const COLORREF text = CMFCVisualManager::GetInstance()->OnDrawRibbonStatusBarPane(pDC, m_rect, FALSE);
  int x = m_rect.left + ribbon::kTextMargin;
  if (m_hIcon != nullptr) {
    DrawIconEx(pDC->GetSafeHdc(), x, m_rect.CenterPoint().y - ribbon::kSmallImage / 2, m_hIcon, ribbon::kSmallImage,
               ribbon::kSmallImage, 0, nullptr, DI_NORMAL);
    x += ribbon::kSmallImage + ribbon::kTextMargin;
  }
  const UINT align = m_nTextAlign == TA_CENTER ? DT_CENTER : m_nTextAlign == TA_RIGHT ? DT_RIGHT : DT_LEFT;
  CRect rectText(x, m_rect.top, m_rect.right - ribbon::kTextMargin, m_rect.bottom);
  DrawRibbonText(pDC, m_strText, rectText, align | DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS,
                 m_bIsDisabled ? CMFCVisualManager::GetInstance()->GetLookColors().clrGrayText : text);
}

void CMFCRibbonStatusBarPane::OnClick(CPoint point) {
  if (m_bIsStatic) return;
  CMFCRibbonButton::OnClick(point);
}

CMFCRibbonStatusBar::CMFCRibbonStatusBar() = default;

CMFCRibbonStatusBar::~CMFCRibbonStatusBar() {
  if (GetSafeHwnd() != nullptr) DestroyWindow();
  RemoveAll();
}

BOOL CMFCRibbonStatusBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID) {
  return CreateEx(pParentWnd, 0, dwStyle, nID);
}

BOOL CMFCRibbonStatusBar::CreateEx(CWnd* pParentWnd, DWORD dwCtrlStyle, DWORD dwStyle, UINT nID) {
  if (!CMFCRibbonBar::CreateEx(pParentWnd, dwCtrlStyle, dwStyle, nID)) return FALSE;
  CRect client;
  pParentWnd->GetClientRect(&client);
  const int height = CalcFixedLayout(FALSE, TRUE).cy;
  MoveWindow(client.left, client.bottom - height, client.Width(), height);
  return TRUE;
}

void CMFCRibbonStatusBar::AddTo(CMFCRibbonElementArray& elements, CStringArray& labels, CMFCRibbonBaseElement* pElement,
                                LPCWSTR lpszLabel, BOOL bIsVisible) {
  if (pElement == nullptr) return;
  pElement->SetParentRibbonBar(this);
  pElement->SetVisible(bIsVisible);
  elements.Add(pElement);
  labels.Add(lpszLabel != nullptr ? lpszLabel : u"");
  RecalcLayout();
}

void CMFCRibbonStatusBar::AddElement(CMFCRibbonBaseElement* pElement, LPCWSTR lpszLabel, BOOL bIsVisible) {
  AddTo(m_arElements, m_arElementLabels, pElement, lpszLabel, bIsVisible);
}

void CMFCRibbonStatusBar::AddExtendedElement(CMFCRibbonBaseElement* pElement, LPCWSTR lpszLabel, BOOL bIsVisible) {
  AddTo(m_arExElements, m_arExElementLabels, pElement, lpszLabel, bIsVisible);
}

void CMFCRibbonStatusBar::AddSeparator() { AddElement(new CMFCRibbonSeparator(FALSE), u""); }

void CMFCRibbonStatusBar::AddDynamicElement(CMFCRibbonBaseElement* pElement) {
  if (pElement == nullptr) return;
  m_lstDynElements.AddTail(pElement);
  AddElement(pElement, u"");
}

BOOL CMFCRibbonStatusBar::RemoveElement(UINT uiID) {
  const auto removeFrom = [this, uiID](CMFCRibbonElementArray& elements, CStringArray& labels) {
    for (INT_PTR i = 0; i < elements.GetSize(); ++i) {
      if (elements[i]->GetID() != uiID) continue;
      CMFCRibbonBaseElement* element = elements[i];
      if (POSITION pos = m_lstDynElements.Find(element)) m_lstDynElements.RemoveAt(pos);
      // A customisation line of the element would outlive it.
      AfxDeleteRibbonElements(m_arCustomizeItems);
      ForgetMouseElements();
      elements.RemoveAt(i);
      labels.RemoveAt(i);
      delete element;
      return true;
    }
    return false;
  };
  const bool removed = removeFrom(m_arElements, m_arElementLabels) || removeFrom(m_arExElements, m_arExElementLabels);
  if (removed) RecalcLayout();
  return removed;
}

void CMFCRibbonStatusBar::RemoveAll() {
  ForgetMouseElements();
  AfxDeleteRibbonElements(m_arCustomizeItems);
  AfxDeleteRibbonElements(m_arElements);
  AfxDeleteRibbonElements(m_arExElements);
  m_arElementLabels.RemoveAll();
  m_arExElementLabels.RemoveAll();
  m_lstDynElements.RemoveAll();
}

CMFCRibbonBaseElement* CMFCRibbonStatusBar::GetElement(int nIndex) const {
  return nIndex >= 0 && nIndex < GetCount() ? m_arElements[nIndex] : nullptr;
}

CMFCRibbonBaseElement* CMFCRibbonStatusBar::GetExElement(int nIndex) const {
  return nIndex >= 0 && nIndex < GetExCount() ? m_arExElements[nIndex] : nullptr;
}

CMFCRibbonBaseElement* CMFCRibbonStatusBar::FindElement(UINT uiID) const {
  for (INT_PTR i = 0; i < m_arElements.GetSize(); ++i) {
    if (CMFCRibbonBaseElement* found = m_arElements[i]->FindByID(uiID)) return found;
  }
  for (INT_PTR i = 0; i < m_arExElements.GetSize(); ++i) {
    if (CMFCRibbonBaseElement* found = m_arExElements[i]->FindByID(uiID)) return found;
  }
  return nullptr;
}

BOOL CMFCRibbonStatusBar::IsExtendedElement(CMFCRibbonBaseElement* pElement) const {
  for (INT_PTR i = 0; i < m_arExElements.GetSize(); ++i) {
    if (m_arExElements[i] == pElement) return TRUE;
  }
  return FALSE;
}

BOOL CMFCRibbonStatusBar::IsDynamicElement(CMFCRibbonBaseElement* pElement) const {
  return m_lstDynElements.Find(pElement) != nullptr;
}

void CMFCRibbonStatusBar::SetInformation(LPCWSTR lpszInfo) {
  m_strInfo = lpszInfo != nullptr ? lpszInfo : u"";
  RecalcLayout();
}

CSize CMFCRibbonStatusBar::CalcFixedLayout(BOOL, BOOL) {
  CRect client;
  if (GetSafeHwnd() != nullptr) GetClientRect(&client);
  return CSize(client.Width(), ribbon::kStatusBarHeight);
}

void CMFCRibbonStatusBar::RecalcLayout() {
  if (GetSafeHwnd() == nullptr) return;
  CRect client;
  GetClientRect(&client);
  CClientDC dc(this);
  CFont* old = dc.SelectObject(&m_font);
  const bool information = IsInformationMode();
  const auto place = [&dc, information](CMFCRibbonBaseElement* element, int& x, bool fromRight, int top, int bottom) {
    if (information || !element->IsVisible()) {
      element->SetRect(CRect());
      return;
    }
    const int width = element->GetRegularSize(&dc).cx;
    element->SetRect(fromRight ? CRect(x - width, top, x, bottom) : CRect(x, top, x + width, bottom));
    x += fromRight ? -width : width;
  };
  int left = client.left + 1;
  for (INT_PTR i = 0; i < m_arElements.GetSize(); ++i) place(m_arElements[i], left, false, 1, client.bottom - 1);
  int right = client.right - 1;
  for (INT_PTR i = m_arExElements.GetSize() - 1; i >= 0; --i) {
    place(m_arExElements[i], right, true, 1, client.bottom - 1);
  }
  dc.SelectObject(old);
  Invalidate();
}

void CMFCRibbonStatusBar::OnDrawBar(CDC* pDC) {
  CRect client;
  GetClientRect(&client);
  CMFCVisualManager* look = CMFCVisualManager::GetInstance();
  look->OnFillRibbonStatusBar(pDC, client);
  if (IsInformationMode()) {
    CRect rectText = client;
    rectText.DeflateRect(ribbon::kTextMargin, 0);
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(look->GetLookColors().clrText);
    pDC->DrawText(m_strInfo, &rectText, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
    return;
  }
  for (INT_PTR i = 0; i < m_arElements.GetSize(); ++i) {
    if (m_arElements[i]->IsVisible()) m_arElements[i]->OnDraw(pDC);
  }
  for (INT_PTR i = 0; i < m_arExElements.GetSize(); ++i) {
    if (m_arExElements[i]->IsVisible()) m_arExElements[i]->OnDraw(pDC);
  }
}

void CMFCRibbonStatusBar::GetShownElements(CMFCRibbonElementArray& arElements) const {
  arElements.Append(m_arElements);
  arElements.Append(m_arExElements);
}

CMFCRibbonBaseElement* CMFCRibbonStatusBar::HitTest(CPoint point, BOOL, BOOL) {
  if (IsInformationMode()) return nullptr;
  for (const CMFCRibbonElementArray* elements : {&m_arElements, &m_arExElements}) {
    for (INT_PTR i = 0; i < elements->GetSize(); ++i) {
      CMFCRibbonBaseElement* element = (*elements)[i];
      if (element->IsVisible() && !element->IsSeparator() && element->GetRect().PtInRect(point)) return element;
    }
  }
  return nullptr;
}

void CMFCRibbonStatusBar::OnRButtonUp(UINT, CPoint point) {
  CPoint screen = point;
  ClientToScreen(&screen);
  OnPaneContextMenu(GetParent(), screen);
}

void CMFCRibbonStatusBar::OnPaneContextMenu(CWnd*, CPoint point) {
  if ((GetAsyncKeyState(VK_LBUTTON) & 0x8000) != 0) return;
  if (m_arCustomizeItems.GetSize() == 0) {
    m_arCustomizeItems.Add(new CMFCRibbonLabel(ribbon::LoadRibbonString(AFX_IDS_STATUSBAR_CUSTOMIZE)));
    const auto addLines = [this](const CMFCRibbonElementArray& elements, const CStringArray& labels) {
      for (INT_PTR i = 0; i < elements.GetSize(); ++i) {
        if (IsDynamicElement(elements[i])) continue;
        if (elements[i]->IsSeparator()) {
          m_arCustomizeItems.Add(new CMFCRibbonSeparator(TRUE));
          continue;
        }
        m_arCustomizeItems.Add(new CustomizeLine(this, elements[i], labels[i]));
      }
    };
    addLines(m_arElements, m_arElementLabels);
    if (m_arCustomizeItems.GetSize() > 1 && m_arExElements.GetSize() > 0) {
      m_arCustomizeItems.Add(new CMFCRibbonSeparator(TRUE));
    }
    addLines(m_arExElements, m_arExElementLabels);
  }
  auto* menu = new CMFCRibbonPanelMenu(this, m_arCustomizeItems);
  menu->SetMenuMode();
  menu->SetDefaultMenuLook();
  menu->EnableCustomizeMenu(FALSE);
  menu->Create(this, point.x, point.y, nullptr);
}
