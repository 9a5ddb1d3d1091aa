// Showing ribbon elements as a modal pop-up menu of a bar (see
// mfc/ribbon/ribbon_base_element.h for how elements appear there).

#ifndef PLATFORM_MFC_UI_SRC_RIBBON_RIBBON_MENU_TRACKING_H_
#define PLATFORM_MFC_UI_SRC_RIBBON_RIBBON_MENU_TRACKING_H_

#include "mfc/ribbon/ribbon_base_element.h"
#include "win32/owner_draw.h"
#include "win32/types.h"

namespace ribbon {

struct MenuRequest {
  CMFCRibbonBar* bar = nullptr;
  const CMFCRibbonElementArray* elements = nullptr;
  // Lines that follow the elements (a button's menu); not changed.
  HMENU menu = nullptr;
  POINT screen{};
  BOOL rightAlign = FALSE;
};

// Runs the update handlers of the elements and lines, tracks the menu and lets the choice
// act: an element's OnClick, or a line's WM_COMMAND to the bar's command window.
// Answers the chosen command (an element's ID, or its own ID for one without), 0 for none.
UINT TrackElementsMenu(const MenuRequest& request);

// Appends copies of the items of `source` (sub-menus copied too) to `target`.
void AppendMenuCopy(HMENU target, HMENU source);

// The bar's owner-draw messages of such a menu; FALSE when the item is not an element's.
BOOL MeasureMenuElement(CMFCRibbonBar* bar, MEASUREITEMSTRUCT* measure);
BOOL DrawMenuElement(CMFCRibbonBar* bar, DRAWITEMSTRUCT* draw);

}  // namespace ribbon

#endif  // PLATFORM_MFC_UI_SRC_RIBBON_RIBBON_MENU_TRACKING_H_
