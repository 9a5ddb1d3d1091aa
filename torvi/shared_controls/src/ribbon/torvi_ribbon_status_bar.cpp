/*
 * Builds and shows the status bar's context menu, in which each line shows or hides one bar
 * element. RebuildContextMenu fills m_arCustomizeItems with a caption and then lines for the main
 * and the extended elements, and OnPaneContextMenu hands that array to a new popup menu. A line
 * keeps a pointer to its element, reads the check mark and value text from it, and a click changes
 * the element and lays out the bar again. The caption setters address the same array by position.
 */
#include "shared_controls/torvi_ribbon_status_bar.h"

#include "mfc/dc.h"
#include "mfc/exception.h"
#include "mfc/ribbon/ribbon_elements.h"
#include "mfc/ribbon/ribbon_panel_menu.h"
#include "mfc/visual_manager.h"
#include "module/language_text.h"
#include "win32/input.h"
#include "win32/message_queue.h"

IMPLEMENT_DYNCREATE(CMFCRibbonStatusBarCustomizeButton, CMFCRibbonButton)
IMPLEMENT_DYNAMIC(CTorviMFCRibbonStatusBar, CMFCRibbonStatusBar)

namespace {

using shared_controls::LanguageText;

constexpr UINT kCustomizeCaptionText = 44481;
// An element's text longer than this is cut to one character less than it.
constexpr int kLongestShownText = 50;
constexpr int kMargin = 4;

}  // namespace

CMFCRibbonStatusBarCustomizeButton::CMFCRibbonStatusBarCustomizeButton(LPCWSTR lpszLabel)
    : CMFCRibbonButton(0, lpszLabel) {}

// A text of 50 characters stays whole, while one of 51 or 60 is cut to 49. Measuring and drawing
// both use this, so the width fits what is drawn.
CString CMFCRibbonStatusBarCustomizeButton::ShownText(const CString& text) {
  return text.GetLength() > kLongestShownText ? text.Left(kLongestShownText - 1) : text;
}

CSize CMFCRibbonStatusBarCustomizeButton::GetRegularSize(CDC* pDC) {
  const CSize size = CMFCRibbonButton::GetRegularSize(pDC);
  int value = 0;
  // The element's text is measured as it is now, so the line's width depends on the element's
  // current value.
  if (m_pOriginal != nullptr && pDC != nullptr) value = pDC->GetTextExtent(ShownText(m_pOriginal->GetText())).cx;
  // Room for the check box on both sides of the label, the element's text and the margins.
  return CSize(size.cx + 2 * size.cy + value + 4 * kMargin, size.cy);
}

void CMFCRibbonStatusBarCustomizeButton::OnDraw(CDC* pDC) {
  // Read again at each drawing, because the element's visibility can change by other means than
  // this line.
  if (m_pOriginal != nullptr) m_bIsChecked = m_pOriginal->IsVisible();
  CMFCRibbonButton::OnDraw(pDC);
  // The value goes over the base drawing, right-aligned in the same rectangle, so it has to follow
  // that call.
  if (pDC == nullptr || m_pOriginal == nullptr || m_rect.IsRectEmpty()) return;
  CRect value = m_rect;
  value.right -= 2 * kMargin;
  DrawRibbonText(pDC, ShownText(m_pOriginal->GetText()), value, DT_RIGHT | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
}

void CMFCRibbonStatusBarCustomizeButton::OnClick(CPoint) {
  if (m_pOriginal == nullptr) return;
  // The element is the one record of the state. The line is redrawn first and picks up its new
  // check mark from there.
  m_pOriginal->SetVisible(!m_pOriginal->IsVisible());
  Redraw();
  if (CMFCRibbonBar* bar = m_pOriginal->GetParentRibbonBar()) {
    // Showing or hiding an element moves its neighbours, so the layout is computed before the bar
    // is painted. The frame is then repainted with its children.
    bar->RecalcLayout();
    bar->RedrawWindow();
    if (CWnd* frame = bar->GetParent()) frame->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
  }
  CMFCPopupMenu::UpdateAllShadows();
}

void CMFCRibbonStatusBarCustomizeButton::OnUpdateCmdUI(CMFCRibbonCmdUI*, CCmdTarget*, BOOL) {
  if (m_pOriginal != nullptr) m_bIsChecked = m_pOriginal->IsVisible();
}

void CTorviMFCRibbonStatusBar::RebuildContextMenu() {
  // A filled array is the mark that the menu has been built, so later calls keep the existing
  // lines and the texts set on them.
  if (m_arCustomizeItems.GetSize() > 0) return;
  const auto separator = [] {
    auto* line = new CMFCRibbonSeparator(TRUE);
    line->SetDefaultMenuLook(TRUE);
    return line;
  };
  // Elements and labels run in parallel by index, and skipped elements and separators use up a
  // label position too. For an element, a separator and another element, the last takes labels[2].
  const auto addLines = [&](const CMFCRibbonElementArray& elements, const CStringArray& labels) {
    for (INT_PTR i = 0; i < elements.GetSize(); ++i) {
      CMFCRibbonBaseElement* element = elements[i];
      if (IsDynamicElement(element)) continue;
      if (element->IsSeparator()) {
        m_arCustomizeItems.Add(separator());
        continue;
      }
      // A label list that is too short raises an exception instead of reading past its end.
      if (i >= labels.GetSize()) AfxThrowInvalidArgException();
      auto* line = new CMFCRibbonStatusBarCustomizeButton(labels[i]);
      line->SetOriginal(element);
      line->SetParentRibbonBar(this);
      line->SetDefaultMenuLook(TRUE);
      m_arCustomizeItems.Add(line);
    }
  };
  // The caption must stay first, as SetCaption writes to item 0.
  auto* caption = new CMFCRibbonLabel(LanguageText(kCustomizeCaptionText));
  caption->SetParentRibbonBar(this);
  m_arCustomizeItems.Add(caption);
  addLines(m_arElements, m_arElementLabels);
  // The caption counts as one item, so more than one means the main elements added something to
  // separate from the extended ones.
  if (m_arCustomizeItems.GetSize() > 1 && m_arExElements.GetSize() > 0) m_arCustomizeItems.Add(separator());
  addLines(m_arExElements, m_arExElementLabels);
}

void CTorviMFCRibbonStatusBar::OnPaneContextMenu(CWnd*, CPoint point) {
  // The high bit says that the left button is held at this moment; no menu opens during such a
  // press.
  if ((GetAsyncKeyState(VK_LBUTTON) & 0x8000) != 0) return;
  RebuildContextMenu();
  // Not deleted here, as an MFC popup menu deletes itself when its window goes. The modes are set
  // before Create.
  auto* menu = new CMFCRibbonPanelMenu(this, m_arCustomizeItems);
  menu->SetMenuMode();
  menu->SetDefaultMenuLook();
  menu->EnableCustomizeMenu(FALSE);
  menu->Create(this, point.x, point.y, nullptr);
}

void CTorviMFCRibbonStatusBar::SetCaption(LPCWSTR lpszCaption) {
  if (m_arCustomizeItems.GetSize() > 0) m_arCustomizeItems[0]->SetText(lpszCaption);
}

void CTorviMFCRibbonStatusBar::SetCustomContentMenuItemText(int index, LPCWSTR lpszText) {
  // The index counts menu lines, with the caption at 0 and separators included, so it is not an
  // element index.
  if (index < 0 || index >= m_arCustomizeItems.GetSize()) AfxThrowInvalidArgException();
  m_arCustomizeItems[index]->SetText(lpszText);
}

void CTorviMFCRibbonStatusBar::SetLang(int) { RebuildContextMenu(); }
