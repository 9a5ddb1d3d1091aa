// CMenu: an owner of one HMENU (win32/menu.h). The object destroys its menu when it goes
// away unless Detach gave it up; FromHandle answers a temporary object that does not own
// the menu and lives until idle time (AfxDeleteTempMap). A sub-menu from GetSubMenu is
// such a temporary object. On one thread at a time.

#ifndef PLATFORM_MFC_UI_INCLUDE_MFC_MENU_H_
#define PLATFORM_MFC_UI_INCLUDE_MFC_MENU_H_

#include "mfc/c_string.h"
#include "mfc/object.h"
#include "win32/menu.h"

class CBitmap;
class CWnd;

class CMenu : public CObject {
  DECLARE_DYNCREATE(CMenu)

 public:
  CMenu() = default;
  ~CMenu() override;

  HMENU m_hMenu = nullptr;
  operator HMENU() const { return m_hMenu; }
  HMENU GetSafeHmenu() const { return m_hMenu; }

  static CMenu* FromHandle(HMENU hMenu);
  BOOL Attach(HMENU hMenu);
  HMENU Detach();

  BOOL CreateMenu();
  BOOL CreatePopupMenu();
  // From the first module of the resource chain that has the menu.
  BOOL LoadMenu(UINT nIDResource);
  BOOL LoadMenu(LPCWSTR lpszResourceName);
  BOOL DestroyMenu();

  BOOL AppendMenu(UINT nFlags, UINT_PTR nIDNewItem = 0, LPCWSTR lpszNewItem = nullptr);
  BOOL InsertMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem = 0, LPCWSTR lpszNewItem = nullptr);
  BOOL ModifyMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem = 0, LPCWSTR lpszNewItem = nullptr);
  BOOL RemoveMenu(UINT nPosition, UINT nFlags);
  BOOL DeleteMenu(UINT nPosition, UINT nFlags);
  UINT CheckMenuItem(UINT nIDCheckItem, UINT nCheck);
  UINT EnableMenuItem(UINT nIDEnableItem, UINT nEnable);
  // The pictures of the item's check-mark place, unchecked and checked; the bitmaps stay
  // the caller's.
  BOOL SetMenuItemBitmaps(UINT nPosition, UINT nFlags, const CBitmap* pBmpUnchecked, const CBitmap* pBmpChecked);
  BOOL CheckMenuRadioItem(UINT nIDFirst, UINT nIDLast, UINT nIDItem, UINT nFlags);
  UINT GetMenuState(UINT nID, UINT nFlags) const;
  int GetMenuItemCount() const;
  UINT GetMenuItemID(int nPos) const;
  int GetMenuString(UINT nIDItem, CStringW& rString, UINT nFlags) const;
  CMenu* GetSubMenu(int nPos) const;
  BOOL SetDefaultItem(UINT uItem, BOOL fByPos = FALSE);

  // Tracks the menu for `pWnd` (win32's TrackPopupMenu; with TPM_RETURNCMD the chosen
  // command is answered).
  BOOL TrackPopupMenu(UINT nFlags, int x, int y, CWnd* pWnd, LPCRECT lpRect = nullptr);
  BOOL TrackPopupMenuEx(UINT fuFlags, int x, int y, CWnd* pWnd, LPTPMPARAMS lptpm);
};

#endif  // PLATFORM_MFC_UI_INCLUDE_MFC_MENU_H_
