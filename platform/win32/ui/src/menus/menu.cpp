// The menu calls: building and changing menus, their items' states, a window's menu bar.
#include <algorithm>
#include <memory>
#include <unordered_map>

#include "../text_convert.h"
#include "../window_state.h"
#include "menu_table.h"
#include "win32/message.h"
#include "win32/window_paint.h"

namespace win32::internal {
namespace {

// Keeps the process's menus in one table, from handle to item list, and carries out the menu calls
// on it. Calls that address an item resolve it through Locate, by position or by command ID, and
// then read or change it while the table's lock is held. Sub-menus are entries of the same table,
// linked only by the handle in their parent's item, so a tree is searched and destroyed by looking
// up handles. A window stores just its menu's handle, under the separate UI lock.
struct MenuTable {
  // Recursive, so that a callback run by WithMenu under the lock can itself make menu calls on the
  // same thread.
  std::recursive_mutex lock;
  // Held through unique_ptr, so a MenuData keeps its address when the map grows.
  std::unordered_map<HMENU, std::unique_ptr<MenuData>> menus;
  // Handles are plain numbers from a counter, not pointers. Values of destroyed menus are not put
  // back into use, so a stale handle fails its lookup instead of reaching a newer menu.
  std::uintptr_t next = 0x40000;
};

MenuTable& Table() {
  // Never deleted, so menu calls made during static destruction at exit still find the table.
  static auto* table = new MenuTable;
  return *table;
}

// The caller holds table.lock, and the pointer is good only while it does and the menu is not
// destroyed. An unknown handle also sets the last error, so callers can simply return.
MenuData* FindLocked(MenuTable& table, HMENU menu) {
  auto it = table.menus.find(menu);
  if (it != table.menus.end()) return it->second.get();
  SetLastError(ERROR_INVALID_MENU_HANDLE);
  return nullptr;
}

HMENU Make(bool popup) {
  MenuTable& table = Table();
  std::lock_guard<std::recursive_mutex> guard(table.lock);
  auto handle = reinterpret_cast<HMENU>(table.next);
  table.next += 4;
  auto data = std::make_unique<MenuData>();
  data->popup = popup;
  table.menus.emplace(handle, std::move(data));
  return handle;
}

// Where an item is: its menu and index.
struct Place {
  MenuData* menu = nullptr;
  HMENU handle = nullptr;
  size_t index = 0;
};

// MF_BYPOSITION: the item at `position` of `menu`; MF_BYCOMMAND: the first item with that
// ID, depth first through the sub-menus.
bool Locate(MenuTable& table, HMENU menu, UINT item, bool by_position, Place* place) {
  // `place` is written only on success. By position only this menu is looked at; by command the
  // search descends into a sub-menu as soon as it reaches it. If item 0 is a sub-menu holding ID 5
  // and item 1 has ID 5 too, the one inside the sub-menu is found.
  MenuData* data = FindLocked(table, menu);
  if (!data) return false;
  if (by_position) {
    if (item >= data->items.size()) return false;
    *place = {data, menu, item};
    return true;
  }
  for (size_t i = 0; i < data->items.size(); ++i) {
    const MenuItem& candidate = data->items[i];
    // An item with a sub-menu is not matched by its ID field here, only by its handle in the loop
    // below.
    if (!candidate.submenu && candidate.id == item) {
      *place = {data, menu, i};
      return true;
    }
    if (candidate.submenu && Locate(table, candidate.submenu, item, false, place)) return true;
  }
  // A sub-menu's item is found by its handle, as the Windows menus allow.
  for (size_t i = 0; i < data->items.size(); ++i) {
    // Handles are small counter values, so one passed as a UINT item number compares equal.
    if (data->items[i].submenu && reinterpret_cast<UINT_PTR>(data->items[i].submenu) == item) {
      *place = {data, menu, i};
      return true;
    }
  }
  return false;
}

// Runs `use(table, place)` on the item under the table's lock; false when there is none.
template <typename F>
bool WithItem(HMENU menu, UINT item, bool by_position, F&& use) {
  // The Place points into the table, so `use` must not keep it: after the lock is released another
  // thread may change the items.
  MenuTable& table = Table();
  std::lock_guard<std::recursive_mutex> guard(table.lock);
  Place place;
  if (!Locate(table, menu, item, by_position, &place)) return false;
  use(table, place);
  return true;
}

// MF_BYCOMMAND is 0 and cannot be tested for; a missing MF_BYPOSITION means by command.
bool ByPosition(UINT flags) { return (flags & MF_BYPOSITION) != 0; }

// The item the MF_ flags of AppendMenu / InsertMenu / ModifyMenu describe.
MenuItem ItemFromFlags(UINT flags, UINT_PTR id_or_popup, LPCWSTR item) {
  MenuItem made;
  // The MF_ flags mix state and type in one word; they are split here into the two fields and
  // joined again by MenuFlagsOf.
  made.state = flags & (MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_HILITE | MF_DEFAULT);
  made.type = flags & (MF_MENUBARBREAK | MF_MENUBREAK | MF_RIGHTJUSTIFY | MFT_RADIOCHECK);
  // The same argument is a menu handle under MF_POPUP and a command ID otherwise. The field that
  // is not meant keeps its default.
  if (flags & MF_POPUP) {
    made.submenu = reinterpret_cast<HMENU>(id_or_popup);
  } else {
    made.id = static_cast<UINT>(id_or_popup);
  }
  // The flags decide what `item` is: ignored for a separator, a bitmap handle, the owner's data
  // value, or else text to copy. It must not be read as a string before the first three are ruled
  // out.
  if (flags & MF_SEPARATOR) {
    made.type |= MFT_SEPARATOR;
  } else if (flags & MF_BITMAP) {
    made.type |= MFT_BITMAP;
    made.bitmap = reinterpret_cast<HBITMAP>(const_cast<WCHAR*>(item));
  } else if (flags & MF_OWNERDRAW) {
    made.type |= MFT_OWNERDRAW;
    made.data = reinterpret_cast<ULONG_PTR>(item);
  } else if (item) {
    made.text = item;
  }
  return made;
}

void DestroyTreeLocked(MenuTable& table, HMENU menu) {
  auto it = table.menus.find(menu);
  if (it == table.menus.end()) return;
  // The menu leaves the table before its sub-menus are visited. The recursion can then change the
  // map without touching the list being walked, and a menu reached a second time is simply not
  // found.
  std::unique_ptr<MenuData> data = std::move(it->second);
  table.menus.erase(it);
  for (const MenuItem& item : data->items) {
    if (item.submenu) DestroyTreeLocked(table, item.submenu);
  }
}

bool Insert(HMENU menu, UINT position, bool by_position, MenuItem item) {
  MenuTable& table = Table();
  std::lock_guard<std::recursive_mutex> guard(table.lock);
  MenuData* data = FindLocked(table, menu);
  if (!data) return false;
  // Checked before anything is changed, so an item with an unknown sub-menu handle is refused and
  // the menu stays as it was.
  if (item.submenu && !FindLocked(table, item.submenu)) return false;
  Place place;
  // By command the new item goes in front of the one found, which may be inside a sub-menu and not
  // in `menu` itself. An ID that is not found, or -1, falls through to appending.
  if (!by_position && position != static_cast<UINT>(-1) && Locate(table, menu, position, false, &place)) {
    place.menu->items.insert(place.menu->items.begin() + static_cast<std::ptrdiff_t>(place.index), std::move(item));
    return true;
  }
  // Positions past the end are clamped: 0xFFFFFFFF on a menu of 3 items inserts at 3, which is the
  // end.
  const size_t at = by_position ? std::min<size_t>(position, data->items.size()) : data->items.size();
  data->items.insert(data->items.begin() + static_cast<std::ptrdiff_t>(at), std::move(item));
  return true;
}

UINT MenuFlagsOf(const MenuItem& item) {
  UINT flags = item.state | (item.type & ~MFT_RADIOCHECK);
  if (item.submenu) flags |= MF_POPUP;
  return flags;
}

bool ReadInfo(LPCMENUITEMINFOW info) {
  // Two sizes are accepted: the full structure and the shorter form that ends before hbmpItem.
  return info && (info->cbSize == sizeof(MENUITEMINFOW) || info->cbSize == offsetof(MENUITEMINFOW, hbmpItem));
}

// Changes only the fields that fMask names, so one function serves both a new item and an update
// of an existing one.
void ApplyInfo(const MENUITEMINFOW& info, MenuItem* item) {
  if (info.fMask & MIIM_STATE) item->state = info.fState;
  if (info.fMask & MIIM_ID) item->id = info.wID;
  if (info.fMask & MIIM_SUBMENU) item->submenu = info.hSubMenu;
  if (info.fMask & MIIM_CHECKMARKS) {
    item->checked_bitmap = info.hbmpChecked;
    item->unchecked_bitmap = info.hbmpUnchecked;
  }
  if (info.fMask & MIIM_DATA) item->data = info.dwItemData;
  if (info.fMask & (MIIM_TYPE | MIIM_FTYPE)) item->type = info.fType;
  if (info.fMask & MIIM_BITMAP) item->bitmap = info.hbmpItem;
  // MIIM_TYPE sets type and content together, and dwTypeData is then text only if fType names no
  // bitmap, separator or owner-draw item. MIIM_STRING always means text.
  const bool string = (info.fMask & MIIM_STRING) ||
                      ((info.fMask & MIIM_TYPE) && !(info.fType & (MFT_BITMAP | MFT_SEPARATOR | MFT_OWNERDRAW)));
  if (string) item->text = View(info.dwTypeData);
  if ((info.fMask & MIIM_TYPE) && (info.fType & MFT_BITMAP)) {
    item->bitmap = reinterpret_cast<HBITMAP>(info.dwTypeData);
  }
}

}  // namespace

// `use` runs with the table locked; the reference must not outlive the call. Returns false, with
// the last error set, for an unknown menu.
bool WithMenu(HMENU menu, const std::function<void(MenuData&)>& use) {
  MenuTable& table = Table();
  std::lock_guard<std::recursive_mutex> guard(table.lock);
  MenuData* data = FindLocked(table, menu);
  if (!data) return false;
  use(*data);
  return true;
}

// Returns a copy, so the caller can walk the items without the lock while other threads change the
// menu. An unknown menu gives an empty list.
std::vector<MenuItem> MenuItems(HMENU menu) {
  std::vector<MenuItem> items;
  WithMenu(menu, [&items](MenuData& data) { items = data.items; });
  return items;
}

}  // namespace win32::internal

using namespace win32::internal;

HMENU CreateMenu() { return Make(false); }
HMENU CreatePopupMenu() { return Make(true); }

BOOL DestroyMenu(HMENU menu) {
  MenuTable& table = Table();
  std::lock_guard<std::recursive_mutex> guard(table.lock);
  if (!FindLocked(table, menu)) return FALSE;
  // Takes the sub-menus along at all depths, so their handles become invalid too.
  DestroyTreeLocked(table, menu);
  return TRUE;
}

BOOL IsMenu(HMENU menu) {
  MenuTable& table = Table();
  std::lock_guard<std::recursive_mutex> guard(table.lock);
  // Looks in the map directly and not through FindLocked, so that asking about an unknown handle
  // leaves the last error alone.
  return table.menus.count(menu) ? TRUE : FALSE;
}

BOOL AppendMenuW(HMENU menu, UINT flags, UINT_PTR id_or_popup, LPCWSTR item) {
  // Position -1 counted by position is the largest UINT, which Insert clamps to the end of the
  // list.
  return Insert(menu, static_cast<UINT>(-1), true, ItemFromFlags(flags, id_or_popup, item));
}

BOOL InsertMenuW(HMENU menu, UINT position, UINT flags, UINT_PTR id_or_popup, LPCWSTR item) {
  return Insert(menu, position, ByPosition(flags), ItemFromFlags(flags, id_or_popup, item));
}

BOOL InsertMenuItemW(HMENU menu, UINT item, BOOL by_position, LPCMENUITEMINFOW info) {
  if (!ReadInfo(info)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  MenuItem made;
  ApplyInfo(*info, &made);
  return Insert(menu, item, by_position != FALSE, std::move(made));
}

// Replaces the whole item: what the flags and arguments do not describe, such as check-mark
// bitmaps, goes back to its default. Passing the same sub-menu handle again keeps that sub-menu
// alive.
BOOL ModifyMenuW(HMENU menu, UINT position, UINT flags, UINT_PTR id_or_popup, LPCWSTR item) {
  MenuTable& table = Table();
  std::lock_guard<std::recursive_mutex> guard(table.lock);
  Place place;
  if (!Locate(table, menu, position, ByPosition(flags), &place)) return FALSE;
  MenuItem& old = place.menu->items[place.index];
  MenuItem replacement = ItemFromFlags(flags, id_or_popup, item);
  // A sub-menu replaced by something else goes with its item.
  if (old.submenu && old.submenu != replacement.submenu) DestroyTreeLocked(table, old.submenu);
  old = std::move(replacement);
  return TRUE;
}

namespace {

// Shared by RemoveMenu and DeleteMenu, which differ only in `destroy`: RemoveMenu leaves the
// detached sub-menu in the table for the caller to reuse or destroy.
BOOL Take(HMENU menu, UINT position, UINT flags, bool destroy) {
  MenuTable& table = Table();
  std::lock_guard<std::recursive_mutex> guard(table.lock);
  Place place;
  if (!Locate(table, menu, position, ByPosition(flags), &place)) return FALSE;
  // Copied before the erase, after which the item no longer exists.
  const HMENU submenu = place.menu->items[place.index].submenu;
  place.menu->items.erase(place.menu->items.begin() + static_cast<std::ptrdiff_t>(place.index));
  if (destroy && submenu) DestroyTreeLocked(table, submenu);
  return TRUE;
}

}  // namespace

BOOL RemoveMenu(HMENU menu, UINT position, UINT flags) { return Take(menu, position, flags, false); }
BOOL DeleteMenu(HMENU menu, UINT position, UINT flags) { return Take(menu, position, flags, true); }

DWORD CheckMenuItem(HMENU menu, UINT item, UINT check) {
  // Stays -1 if no item is found, which cannot be mistaken for a previous state of 0 or
  // MF_CHECKED.
  DWORD previous = static_cast<DWORD>(-1);
  WithItem(menu, item, ByPosition(check), [&](MenuTable&, Place& place) {
    MenuItem& found = place.menu->items[place.index];
    previous = found.state & MF_CHECKED;
    // MF_UNCHECKED is 0, so leaving out MF_CHECKED clears the mark. A grayed and checked item
    // given MF_UNCHECKED stays grayed, and the call returns MF_CHECKED.
    found.state = (found.state & ~MF_CHECKED) | (check & MF_CHECKED);
  });
  return previous;
}

BOOL EnableMenuItem(HMENU menu, UINT item, UINT enable) {
  constexpr UINT kBits = MF_GRAYED | MF_DISABLED;
  BOOL previous = -1;
  WithItem(menu, item, ByPosition(enable), [&](MenuTable&, Place& place) {
    MenuItem& found = place.menu->items[place.index];
    previous = static_cast<BOOL>(found.state & kBits);
    // MF_ENABLED is 0, so both bits are cleared first and then taken from `enable`; the other
    // state bits stay.
    found.state = (found.state & ~kBits) | (enable & kBits);
  });
  return previous;
}

BOOL SetMenuItemBitmaps(HMENU menu, UINT position, UINT flags, HBITMAP unchecked, HBITMAP checked) {
  bool found = false;
  WithItem(menu, position, ByPosition(flags), [&](MenuTable&, Place& place) {
    MenuItem& item = place.menu->items[place.index];
    item.unchecked_bitmap = unchecked;
    item.checked_bitmap = checked;
    found = true;
  });
  return found ? TRUE : FALSE;
}

BOOL CheckMenuRadioItem(HMENU menu, UINT first, UINT last, UINT check, UINT flags) {
  MenuTable& table = Table();
  std::lock_guard<std::recursive_mutex> guard(table.lock);
  Place from;
  Place to;
  Place checked;
  const bool by_position = ByPosition(flags);
  // All three items must be found in one and the same menu; by command they could otherwise lie in
  // different sub-menus. Nothing is changed until each test has passed.
  if (!Locate(table, menu, first, by_position, &from) || !Locate(table, menu, last, by_position, &to) ||
      !Locate(table, menu, check, by_position, &checked) || from.menu != to.menu || checked.menu != from.menu) {
    return FALSE;
  }
  // The ends may come in either order. With first 4, last 2 and check 3 the range is 2..4: item 3
  // gets the mark, 2 and 4 lose theirs.
  const size_t low = std::min(from.index, to.index);
  const size_t high = std::max(from.index, to.index);
  if (checked.index < low || checked.index > high) return FALSE;
  for (size_t i = low; i <= high; ++i) {
    MenuItem& item = from.menu->items[i];
    if (i == checked.index) {
      item.state |= MF_CHECKED;
      item.type |= MFT_RADIOCHECK;
    } else {
      item.state &= ~MF_CHECKED;
    }
  }
  return TRUE;
}

UINT GetMenuState(HMENU menu, UINT id, UINT flags) {
  UINT state = static_cast<UINT>(-1);
  WithItem(menu, id, ByPosition(flags), [&](MenuTable& table, Place& place) {
    const MenuItem& item = place.menu->items[place.index];
    state = MenuFlagsOf(item);
    if (!item.submenu) return;
    if (MenuData* sub = FindLocked(table, item.submenu)) {
      // For a sub-menu the low byte holds the flags and the next byte the item count: 3 items give
      // 0x0300 plus the flags. The cap at 255 keeps the count within its byte.
      const auto count = static_cast<UINT>(std::min<size_t>(sub->items.size(), 0xFF));
      state = (state & 0xFF) | (count << 8);
    }
  });
  return state;
}

int GetMenuItemCount(HMENU menu) {
  int count = -1;
  WithMenu(menu, [&count](MenuData& data) { count = static_cast<int>(data.items.size()); });
  return count;
}

UINT GetMenuItemID(HMENU menu, int position) {
  UINT id = static_cast<UINT>(-1);
  WithMenu(menu, [&](MenuData& data) {
    if (position < 0 || static_cast<size_t>(position) >= data.items.size()) return;
    const MenuItem& item = data.items[static_cast<size_t>(position)];
    // An item that opens a sub-menu reports -1, the same as a position out of range or an unknown
    // menu.
    if (!item.submenu) id = item.id;
  });
  return id;
}

HMENU GetSubMenu(HMENU menu, int position) {
  HMENU submenu = nullptr;
  WithMenu(menu, [&](MenuData& data) {
    if (position >= 0 && static_cast<size_t>(position) < data.items.size()) {
      submenu = data.items[static_cast<size_t>(position)].submenu;
    }
  });
  return submenu;
}

int GetMenuStringW(HMENU menu, UINT item, LPWSTR buffer, int max_count, UINT flags) {
  // Emptied first, so the caller has a valid string even if the item is not found.
  if (buffer && max_count > 0) buffer[0] = u'\0';
  int length = 0;
  WithItem(menu, item, ByPosition(flags), [&](MenuTable&, Place& place) {
    const std::u16string& text = place.menu->items[place.index].text;
    // Without a buffer the full length is returned, so a caller can measure first and then fetch.
    length = buffer ? CopyOut(text, buffer, max_count) : static_cast<int>(text.size());
  });
  return length;
}

BOOL GetMenuItemInfoW(HMENU menu, UINT item, BOOL by_position, LPMENUITEMINFOW info) {
  if (!ReadInfo(info)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  return WithItem(menu, item, by_position != FALSE, [info](MenuTable&, Place& place) {
    const MenuItem& found = place.menu->items[place.index];
    if (info->fMask & MIIM_STATE) info->fState = found.state;
    if (info->fMask & MIIM_ID) info->wID = found.submenu ? 0 : found.id;
    if (info->fMask & MIIM_SUBMENU) info->hSubMenu = found.submenu;
    if (info->fMask & MIIM_CHECKMARKS) {
      info->hbmpChecked = found.checked_bitmap;
      info->hbmpUnchecked = found.unchecked_bitmap;
    }
    if (info->fMask & MIIM_DATA) info->dwItemData = found.data;
    if (info->fMask & (MIIM_TYPE | MIIM_FTYPE)) info->fType = found.type;
    // The shorter structure ends before hbmpItem, and writing the field would go past the caller's
    // memory.
    if (info->fMask & MIIM_BITMAP && info->cbSize == sizeof(MENUITEMINFOW)) {
      info->hbmpItem = found.bitmap;
    }
    if (!(info->fMask & (MIIM_STRING | MIIM_TYPE))) return;
    // cch is the buffer's size on entry. With no buffer it comes back as the text's full length
    // without a terminator, so a second call can bring a buffer that fits.
    if (info->dwTypeData && info->cch > 0) {
      info->cch = static_cast<UINT>(CopyOut(found.text, info->dwTypeData, static_cast<int>(info->cch)));
    } else {
      info->cch = static_cast<UINT>(found.text.size());
    }
  });
}

BOOL SetMenuItemInfoW(HMENU menu, UINT item, BOOL by_position, LPCMENUITEMINFOW info) {
  if (!ReadInfo(info)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  return WithItem(menu, item, by_position != FALSE,
                  [info](MenuTable&, Place& place) { ApplyInfo(*info, &place.menu->items[place.index]); });
}

BOOL SetMenuDefaultItem(HMENU menu, UINT item, UINT by_position) {
  MenuTable& table = Table();
  std::lock_guard<std::recursive_mutex> guard(table.lock);
  MenuData* data = FindLocked(table, menu);
  if (!data) return FALSE;
  // Cleared on all items first, so at most one in this menu is the default. If the item is not
  // found the call fails and the menu is left without a default.
  for (MenuItem& each : data->items) each.state &= ~MFS_DEFAULT;
  if (item == static_cast<UINT>(-1)) return TRUE;
  for (size_t i = 0; i < data->items.size(); ++i) {
    MenuItem& each = data->items[i];
    // Only this menu's own items are considered; unlike Locate, it does not search sub-menus by
    // command.
    if (by_position ? i == item : (!each.submenu && each.id == item)) {
      each.state |= MFS_DEFAULT;
      return TRUE;
    }
  }
  return FALSE;
}

BOOL SetMenu(HWND window, HMENU menu) {
  // Null is allowed and takes the menu off the window. The check is done before the UI lock is
  // taken, so the table's lock and the UI lock are not held together.
  if (menu && !IsMenu(menu)) return FALSE;
  {
    UiGuard lock(UiLock());
    Window* w = FindOrFailLocked(window);
    if (!w) return FALSE;
    // A child window has no menu bar, so the call is refused here and GetMenu returns null for
    // one.
    if (w->style & WS_CHILD) {
      SetLastError(ERROR_INVALID_PARAMETER);
      return FALSE;
    }
    w->menu = menu;
  }
  return TRUE;
}

HMENU GetMenu(HWND window) {
  UiGuard lock(UiLock());
  Window* w = FindOrFailLocked(window);
  return w && !(w->style & WS_CHILD) ? w->menu : nullptr;
}

// The menu bar is part of the window's frame, and RDW_FRAME takes effect only together with
// RDW_INVALIDATE. SetMenu itself just stores the handle.
BOOL DrawMenuBar(HWND window) { return RedrawWindow(window, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE); }
