// BCMenu: the owner-drawn menu of the program, drawn here as a plain menu: its items show
// their texts without images, so every operation is CMenu's (mfc/menu.h). On one thread at a
// time.

#ifndef PLATFORM_KITS_BCMENU_INCLUDE_BCMENU_BC_MENU_H_
#define PLATFORM_KITS_BCMENU_INCLUDE_BCMENU_BC_MENU_H_

#include "mfc/menu.h"

class BCMenu : public CMenu {
  DECLARE_DYNAMIC(BCMenu)

 public:
  BCMenu() = default;
  ~BCMenu() override = default;
};

#endif  // PLATFORM_KITS_BCMENU_INCLUDE_BCMENU_BC_MENU_H_
