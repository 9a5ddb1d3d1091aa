/*
 * Shows ribbon elements as a modal pop-up menu and carries out the choice. TrackElementsMenu
 * updates the elements, builds a temporary owner-drawn popup, waits for the choice, destroys the
 * popup and only then lets the choice act. While the menu is open, MeasureMenuElement and
 * DrawMenuElement reach an element through the pointer stored in its menu item, so the elements
 * must stay alive until tracking ends.
 */
#include "ribbon_menu_tracking.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "mfc/dc.h"
#include "mfc/ribbon/ribbon_bar.h"
#include "mfc/ribbon/ribbon_button.h"
#include "mfc/ribbon/ribbon_panel_menu.h"
#include "ribbon_metrics.h"
#include "win32/menu.h"

namespace ribbon {
namespace {

struct BuiltMenu {
  std::vector<std::pair<UINT, CMFCRibbonBaseElement*>> choices;
  std::vector<CMFCRibbonBaseElement*> shown;
  UINT nextAnonymous = AFX_RIBBON_FIRST_ANONYMOUS_ID;
};

HMENU BuildPopup(const CMFCRibbonElementArray& elements, HMENU lines, BuiltMenu& built) {
  HMENU popup = CreatePopupMenu();
  for (INT_PTR i = 0; i < elements.GetSize(); ++i) {
    CMFCRibbonBaseElement* element = elements[i];
    if (!element->IsVisible()) continue;
    const UINT position = static_cast<UINT>(GetMenuItemCount(popup));
    if (element->IsSeparator()) {
      AppendMenuW(popup, MF_SEPARATOR, 0, nullptr);
      continue;
    }
    element->SetMenuMode(TRUE);
    built.shown.push_back(element);
    CString text = element->GetText();
    MENUITEMINFOW info{};
    info.cbSize = sizeof(info);
    info.fMask = MIIM_FTYPE | MIIM_ID | MIIM_STATE | MIIM_DATA | MIIM_STRING;
    info.fType = MFT_OWNERDRAW;
    info.fState = (element->IsChecked() ? MFS_CHECKED : 0u) |
                  (element->CanBeChosen() ? 0u : static_cast<UINT>(MFS_DISABLED | MFS_GRAYED));
    // An answer of 0 means that nothing was chosen, so an element without an ID gets a number of
    // its own for this one menu.
    info.wID = element->GetID() != 0 ? element->GetID() : built.nextAnonymous++;
    info.dwItemData = reinterpret_cast<ULONG_PTR>(element);
    // Points into the local string, which has to live until InsertMenuItemW has copied it.
    info.dwTypeData = const_cast<LPWSTR>(text.GetString());
    auto* button = DYNAMIC_DOWNCAST(CMFCRibbonButton, element);
    if (button != nullptr && button->HasMenu()) {
      info.fMask |= MIIM_SUBMENU;
      info.hSubMenu = BuildPopup(button->GetSubItems(), button->GetMenu(), built);
    }
    // Added after the recursion, so elements of a sub-menu stand before their button. If IDs
    // repeat, the search after tracking takes the first entry.
    built.choices.emplace_back(info.wID, element);
    InsertMenuItemW(popup, position, TRUE, &info);
  }
  if (lines != nullptr) AppendMenuCopy(popup, lines);
  return popup;
}

}  // namespace

void AppendMenuCopy(HMENU target, HMENU lines) {
  const int count = GetMenuItemCount(lines);
  for (int i = 0; i < count; ++i) {
    WCHAR text[256] = {};
    MENUITEMINFOW info{};
    info.cbSize = sizeof(info);
    info.fMask = MIIM_FTYPE | MIIM_ID | MIIM_STATE | MIIM_SUBMENU | MIIM_STRING | MIIM_DATA;
    info.dwTypeData = text;
    info.cch = 255;
    if (!GetMenuItemInfoW(lines, static_cast<UINT>(i), TRUE, &info)) continue;
    if (info.hSubMenu != nullptr) {
      // DestroyMenu also destroys attached sub-menus. The target therefore gets its own copy; with
      // a shared handle, the source would lose its sub-menu along with the popup.
      HMENU copy = CreatePopupMenu();
      AppendMenuCopy(copy, info.hSubMenu);
      info.hSubMenu = copy;
    }
    info.dwTypeData = text;
    InsertMenuItemW(target, static_cast<UINT>(GetMenuItemCount(target)), TRUE, &info);
  }
}

UINT TrackElementsMenu(const MenuRequest& request) {
  CMFCRibbonBar* bar = request.bar;
  if (bar == nullptr || bar->GetSafeHwnd() == nullptr || request.elements == nullptr) return 0;
  // Comes before building, because BuildPopup reads the checked and enabled states just once. The
  // copied lines are updated later, in the popup itself.
  bar->UpdateElements(*request.elements);
  BuiltMenu built;
  HMENU popup = BuildPopup(*request.elements, request.menu, built);
  bar->UpdateMenuLines(popup);
  const UINT flags = TPM_RETURNCMD | TPM_LEFTBUTTON | (request.rightAlign ? TPM_RIGHTALIGN : 0u);
  // The elements are measured and drawn during this call, so menu mode may be taken back only
  // after it returns. TPM_RETURNCMD makes it answer the choice instead of sending WM_COMMAND.
  const UINT chosen = static_cast<UINT>(
      TrackPopupMenu(popup, flags, request.screen.x, request.screen.y, 0, bar->GetSafeHwnd(), nullptr));
  DestroyMenu(popup);
  for (CMFCRibbonBaseElement* element : built.shown) {
    element->SetMenuMode(FALSE);
    element->SetHighlighted(FALSE);
  }
  if (chosen == 0) return 0;
  const auto choice = std::find_if(built.choices.begin(), built.choices.end(),
                                   [chosen](const auto& entry) { return entry.first == chosen; });
  if (choice != built.choices.end()) {
    choice->second->OnClick(choice->second->GetRect().CenterPoint());
  } else if (CWnd* target = bar->GetCommandWindow()) {
    target->SendMessage(WM_COMMAND, chosen);
  }
  return chosen;
}

BOOL MeasureMenuElement(CMFCRibbonBar* bar, MEASUREITEMSTRUCT* measure) {
  if (measure == nullptr || measure->CtlType != ODT_MENU || measure->itemData == 0) return FALSE;
  auto* element = reinterpret_cast<CMFCRibbonBaseElement*>(measure->itemData);
  CClientDC dc(bar);
  // A fresh device context starts with the system font. The bar's font is selected so that the
  // size fits what DrawMenuElement paints, and the old one goes back before dc is released.
  HGDIOBJ old = SelectObject(dc.GetSafeHdc(), bar->GetBarFont());
  const CSize size = element->GetRegularSize(&dc);
  SelectObject(dc.GetSafeHdc(), old);
  // Held at 0 or more, since a negative width would turn into a huge unsigned one.
  measure->itemWidth = static_cast<UINT>(std::max<int>(size.cx, 0));
  measure->itemHeight = static_cast<UINT>(std::max<int>(size.cy, kSmallRowHeight));
  return TRUE;
}

BOOL DrawMenuElement(CMFCRibbonBar* bar, DRAWITEMSTRUCT* draw) {
  if (draw == nullptr || draw->CtlType != ODT_MENU || draw->itemData == 0) return FALSE;
  auto* element = reinterpret_cast<CMFCRibbonBaseElement*>(draw->itemData);
  CDC* dc = CDC::FromHandle(draw->hDC);
  HGDIOBJ old = SelectObject(draw->hDC, bar->GetBarFont());
  // The element borrows the item's rectangle for this one drawing. Its own is put back because
  // TrackElementsMenu later takes the click point from GetRect.
  const CRect kept = element->GetRect();
  element->SetRect(draw->rcItem);
  element->SetHighlighted((draw->itemState & ODS_SELECTED) != 0);
  element->OnDraw(dc);
  element->SetRect(kept);
  SelectObject(draw->hDC, old);
  return TRUE;
}

}  // namespace ribbon

CMFCRibbonPanelMenu::CMFCRibbonPanelMenu(CMFCRibbonBar* pRibbonBar, const CMFCRibbonElementArray& arButtons, BOOL)
    : m_pRibbonBar(pRibbonBar) {
  // Copies the pointers, not the elements, so the elements must outlast the menu.
  m_arButtons.Copy(arButtons);
}

BOOL CMFCRibbonPanelMenu::Create(CWnd* pWndParent, int x, int y, HMENU hMenu, BOOL, BOOL) {
  BOOL shown = FALSE;
  CMFCRibbonBar* bar = m_pRibbonBar;
  if (bar == nullptr && pWndParent != nullptr) bar = DYNAMIC_DOWNCAST(CMFCRibbonBar, pWndParent);
  if (bar != nullptr && bar->GetSafeHwnd() != nullptr) {
    for (INT_PTR i = 0; i < m_arButtons.GetSize(); ++i) {
      if (m_bIsDefaultMenuLook) m_arButtons[i]->SetDefaultMenuLook(TRUE);
    }
    ribbon::MenuRequest request;
    request.bar = bar;
    request.elements = &m_arButtons;
    request.menu = hMenu;
    request.screen = POINT{x, y};
    request.rightAlign = m_bRightAlign;
    ribbon::TrackElementsMenu(request);
    shown = TRUE;
  }
  // The object deletes itself on both paths, so it must come from new and must not be used after
  // Create. This has to wait until tracking is over, because the request points to m_arButtons.
  // TRUE tells that tracking was started, not that something was chosen.
  delete this;
  return shown;
}

void CMFCPopupMenu::UpdateAllShadows(LPRECT) {}
