// The process's menus: the table behind HMENU and the items of each menu. Private to
// win32_ui; the menu calls (menu.cpp) and the tracking loop (menu_tracking.cpp) share it.

#ifndef PLATFORM_WIN32_UI_SRC_MENUS_MENU_TABLE_H_
#define PLATFORM_WIN32_UI_SRC_MENUS_MENU_TABLE_H_

#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "win32/menu.h"
#include "win32/types.h"

namespace win32::internal {

struct MenuItem {
  // MFT_ bits (MFT_STRING is 0).
  UINT type = 0;
  // MFS_ bits.
  UINT state = 0;
  UINT id = 0;
  HMENU submenu = nullptr;
  std::u16string text;
  ULONG_PTR data = 0;
  HBITMAP bitmap = nullptr;
  HBITMAP checked_bitmap = nullptr;
  HBITMAP unchecked_bitmap = nullptr;

  bool separator() const { return (type & MFT_SEPARATOR) != 0; }
  bool enabled() const { return (state & MFS_GRAYED) == 0; }
};

struct MenuData {
  bool popup = false;
  std::vector<MenuItem> items;
};

// Runs `use` on the menu under the table's lock; false (ERROR_INVALID_MENU_HANDLE) for a
// stale handle. `use` must not call back into the menu calls.
bool WithMenu(HMENU menu, const std::function<void(MenuData&)>& use);
// A copy of the menu's items; empty for a stale handle.
std::vector<MenuItem> MenuItems(HMENU menu);

}  // namespace win32::internal

#endif  // PLATFORM_WIN32_UI_SRC_MENUS_MENU_TABLE_H_
