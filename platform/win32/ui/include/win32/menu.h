// Menus: menu bars and pop-up menus built in code, a window's menu bar, and the modal
// tracking of a pop-up menu.
//
// An HMENU is an entry of the process's menu table; a destroyed menu's handle is never
// reused, so calls with a stale one fail with ERROR_INVALID_MENU_HANDLE. DestroyMenu
// destroys the sub-menus too; RemoveMenu takes an item out without destroying its
// sub-menu, DeleteMenu destroys it. Items are found MF_BYCOMMAND (the first item with
// that ID, searching sub-menus depth first) or MF_BYPOSITION. A window's menu bar is
// destroyed with the window. Menus may be built on any thread; tracking runs on the
// owner window's thread.

#ifndef PLATFORM_WIN32_UI_INCLUDE_WIN32_MENU_H_
#define PLATFORM_WIN32_UI_INCLUDE_WIN32_MENU_H_

#include "win32/types.h"

#define MF_INSERT 0x00000000L
#define MF_CHANGE 0x00000080L
#define MF_APPEND 0x00000100L
#define MF_DELETE 0x00000200L
#define MF_REMOVE 0x00001000L
#define MF_BYCOMMAND 0x00000000L
#define MF_BYPOSITION 0x00000400L
#define MF_SEPARATOR 0x00000800L
#define MF_ENABLED 0x00000000L
#define MF_GRAYED 0x00000001L
#define MF_DISABLED 0x00000002L
#define MF_UNCHECKED 0x00000000L
#define MF_CHECKED 0x00000008L
#define MF_USECHECKBITMAPS 0x00000200L
#define MF_STRING 0x00000000L
#define MF_BITMAP 0x00000004L
#define MF_OWNERDRAW 0x00000100L
#define MF_POPUP 0x00000010L
#define MF_MENUBARBREAK 0x00000020L
#define MF_MENUBREAK 0x00000040L
#define MF_UNHILITE 0x00000000L
#define MF_HILITE 0x00000080L
#define MF_DEFAULT 0x00001000L
#define MF_SYSMENU 0x00002000L
#define MF_HELP 0x00004000L
#define MF_RIGHTJUSTIFY 0x00004000L
#define MF_MOUSESELECT 0x00008000L

#define MFT_STRING MF_STRING
#define MFT_BITMAP MF_BITMAP
#define MFT_MENUBARBREAK MF_MENUBARBREAK
#define MFT_MENUBREAK MF_MENUBREAK
#define MFT_OWNERDRAW MF_OWNERDRAW
#define MFT_RADIOCHECK 0x00000200L
#define MFT_SEPARATOR MF_SEPARATOR
#define MFT_RIGHTORDER 0x00002000L
#define MFT_RIGHTJUSTIFY MF_RIGHTJUSTIFY

#define MFS_GRAYED 0x00000003L
#define MFS_DISABLED MFS_GRAYED
#define MFS_CHECKED MF_CHECKED
#define MFS_HILITE MF_HILITE
#define MFS_ENABLED MF_ENABLED
#define MFS_UNCHECKED MF_UNCHECKED
#define MFS_UNHILITE MF_UNHILITE
#define MFS_DEFAULT MF_DEFAULT

#define MIIM_STATE 0x00000001
#define MIIM_ID 0x00000002
#define MIIM_SUBMENU 0x00000004
#define MIIM_CHECKMARKS 0x00000008
#define MIIM_TYPE 0x00000010
#define MIIM_DATA 0x00000020
#define MIIM_STRING 0x00000040
#define MIIM_BITMAP 0x00000080
#define MIIM_FTYPE 0x00000100

#define TPM_LEFTBUTTON 0x0000L
#define TPM_RIGHTBUTTON 0x0002L
#define TPM_LEFTALIGN 0x0000L
#define TPM_CENTERALIGN 0x0004L
#define TPM_RIGHTALIGN 0x0008L
#define TPM_TOPALIGN 0x0000L
#define TPM_VCENTERALIGN 0x0010L
#define TPM_BOTTOMALIGN 0x0020L
#define TPM_HORIZONTAL 0x0000L
#define TPM_VERTICAL 0x0040L
#define TPM_NONOTIFY 0x0080L
#define TPM_RETURNCMD 0x0100L
#define TPM_RECURSE 0x0001L
#define TPM_NOANIMATION 0x4000L
#define TPM_LAYOUTRTL 0x8000L

// The high word of WM_MENUSELECT's wParam when the menu closes (lParam null).
#define MENU_CLOSED_FLAGS 0xFFFF

struct MENUITEMINFOW {
  UINT cbSize;
  UINT fMask;
  UINT fType;
  UINT fState;
  UINT wID;
  HMENU hSubMenu;
  HBITMAP hbmpChecked;
  HBITMAP hbmpUnchecked;
  ULONG_PTR dwItemData;
  // MIIM_STRING / MIIM_TYPE with MFT_STRING: the text; on a get, a buffer of cch
  // characters (null asks for the length, answered in cch).
  LPWSTR dwTypeData;
  UINT cch;
  HBITMAP hbmpItem;
};
using LPMENUITEMINFOW = MENUITEMINFOW*;
using LPCMENUITEMINFOW = const MENUITEMINFOW*;
using MENUITEMINFO = MENUITEMINFOW;
using LPMENUITEMINFO = MENUITEMINFOW*;

struct TPMPARAMS {
  UINT cbSize;
  // Screen rectangle the menu must not cover.
  RECT rcExclude;
};
using LPTPMPARAMS = TPMPARAMS*;

HMENU CreateMenu();
HMENU CreatePopupMenu();
BOOL DestroyMenu(HMENU menu);
BOOL IsMenu(HMENU menu);

// `id_or_popup` is the command ID, or the sub-menu with MF_POPUP. `item` is a string
// (MF_STRING), a bitmap (MF_BITMAP) or item data (MF_OWNERDRAW).
BOOL AppendMenuW(HMENU menu, UINT flags, UINT_PTR id_or_popup, LPCWSTR item);
BOOL InsertMenuW(HMENU menu, UINT position, UINT flags, UINT_PTR id_or_popup, LPCWSTR item);
BOOL InsertMenuItemW(HMENU menu, UINT item, BOOL by_position, LPCMENUITEMINFOW info);
BOOL ModifyMenuW(HMENU menu, UINT position, UINT flags, UINT_PTR id_or_popup, LPCWSTR item);
BOOL RemoveMenu(HMENU menu, UINT position, UINT flags);
BOOL DeleteMenu(HMENU menu, UINT position, UINT flags);

// Answer the previous state (MF_CHECKED / MF_GRAYED | MF_DISABLED bits), or -1 (as DWORD /
// UINT) when there is no such item.
DWORD CheckMenuItem(HMENU menu, UINT item, UINT check);
BOOL EnableMenuItem(HMENU menu, UINT item, UINT enable);
// The pictures drawn in the item's check-mark place while it is unchecked and checked (null:
// none while unchecked, the check mark while checked). The menu does not own them.
BOOL SetMenuItemBitmaps(HMENU menu, UINT position, UINT flags, HBITMAP unchecked, HBITMAP checked);
// Checks `check` with a radio mark and unchecks the other items from `first` to `last`.
BOOL CheckMenuRadioItem(HMENU menu, UINT first, UINT last, UINT check, UINT flags);
// The item's MF_ flags; for a sub-menu the item count in the high byte of the low word.
UINT GetMenuState(HMENU menu, UINT id, UINT flags);
int GetMenuItemCount(HMENU menu);
// -1 (as UINT) for a sub-menu or a bad position.
UINT GetMenuItemID(HMENU menu, int position);
HMENU GetSubMenu(HMENU menu, int position);
// The item's text into `buffer` (cut to max_count - 1); its length when buffer is null.
int GetMenuStringW(HMENU menu, UINT item, LPWSTR buffer, int max_count, UINT flags);
BOOL GetMenuItemInfoW(HMENU menu, UINT item, BOOL by_position, LPMENUITEMINFOW info);
BOOL SetMenuItemInfoW(HMENU menu, UINT item, BOOL by_position, LPCMENUITEMINFOW info);
BOOL SetMenuDefaultItem(HMENU menu, UINT item, UINT by_position);

// A window's menu bar (top-level windows only); the previous one is not destroyed.
BOOL SetMenu(HWND window, HMENU menu);
HMENU GetMenu(HWND window);
BOOL DrawMenuBar(HWND window);

// Shows `menu` at (x, y) (screen) and runs a modal loop on the calling thread until an
// item is chosen or the menu is dismissed (Escape, a click outside, WM_CANCELMODE or
// EndMenu). The owner gets WM_ENTERMENULOOP, WM_INITMENUPOPUP for each menu opened,
// WM_MENUSELECT as the highlight moves and WM_EXITMENULOOP. Keys: arrows move and open
// sub-menus, Enter chooses, a letter chooses the item whose text has it after "&".
// With TPM_RETURNCMD the chosen command is answered (0 for none) and nothing is posted;
// otherwise WM_COMMAND(id, 0) is posted to the owner and TRUE answered for a choice.
// A test answers through win32/modal_responder.h (after WM_ENTERMENULOOP and the first
// WM_INITMENUPOPUP); a scripted command that names no enabled item counts as no choice,
// as a person could not have chosen it.
BOOL TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int reserved, HWND owner, const RECT* ignored);
BOOL TrackPopupMenuEx(HMENU menu, UINT flags, int x, int y, HWND owner, LPTPMPARAMS params);
// Ends the menu the calling thread tracks.
BOOL EndMenu();

inline BOOL AppendMenu(HMENU menu, UINT flags, UINT_PTR id_or_popup, LPCWSTR item) {
  return AppendMenuW(menu, flags, id_or_popup, item);
}
inline BOOL InsertMenu(HMENU menu, UINT position, UINT flags, UINT_PTR id_or_popup, LPCWSTR item) {
  return InsertMenuW(menu, position, flags, id_or_popup, item);
}
inline BOOL InsertMenuItem(HMENU menu, UINT item, BOOL by_position, LPCMENUITEMINFOW info) {
  return InsertMenuItemW(menu, item, by_position, info);
}
inline BOOL ModifyMenu(HMENU menu, UINT position, UINT flags, UINT_PTR id_or_popup, LPCWSTR item) {
  return ModifyMenuW(menu, position, flags, id_or_popup, item);
}
inline int GetMenuString(HMENU menu, UINT item, LPWSTR buffer, int max_count, UINT flags) {
  return GetMenuStringW(menu, item, buffer, max_count, flags);
}
inline BOOL GetMenuItemInfo(HMENU menu, UINT item, BOOL by_position, LPMENUITEMINFOW info) {
  return GetMenuItemInfoW(menu, item, by_position, info);
}
inline BOOL SetMenuItemInfo(HMENU menu, UINT item, BOOL by_position, LPCMENUITEMINFOW info) {
  return SetMenuItemInfoW(menu, item, by_position, info);
}

#endif  // PLATFORM_WIN32_UI_INCLUDE_WIN32_MENU_H_
