// LoadMenu: a module's menu resource (win32/resource_table.h) built with the menu calls.
#include <vector>

#include "win32/menu.h"
#include "win32/resource_table.h"

HMENU LoadMenuW(HINSTANCE instance, LPCWSTR name) {
  const TorviMenuResource* resource = win32::FindMenuResource(instance, name);
  if (resource == nullptr) {
    SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
    return nullptr;
  }
  // open[d] is the menu that items of depth d are appended to.
  std::vector<HMENU> open{CreateMenu()};
  for (std::size_t i = 0; i < resource->count; ++i) {
    const TorviMenuItem& item = resource->items[i];
    const std::size_t depth = item.depth;
    if (depth >= open.size()) continue;  // deeper than any open sub-menu: not reachable
    open.resize(depth + 1);
    if ((item.flags & MF_POPUP) != 0) {
      HMENU sub_menu = CreatePopupMenu();
      AppendMenuW(open[depth], item.flags, reinterpret_cast<UINT_PTR>(sub_menu), item.text);
      open.push_back(sub_menu);
      continue;
    }
    AppendMenuW(open[depth], item.flags, item.id, item.text);
  }
  return open.front();
}
