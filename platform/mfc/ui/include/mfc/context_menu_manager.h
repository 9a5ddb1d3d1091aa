// CContextMenuManager: the application's pop-up menus, kept by name and by resource ID
// (CWinAppEx::InitContextMenuManager makes the application's one). The menus are loaded
// through the resource chain and owned by the manager. On the UI thread.

#ifndef PLATFORM_MFC_UI_INCLUDE_MFC_CONTEXT_MENU_MANAGER_H_
#define PLATFORM_MFC_UI_INCLUDE_MFC_CONTEXT_MENU_MANAGER_H_

#include <vector>

#include "mfc/c_string.h"
#include "mfc/object.h"
#include "win32/menu.h"

class CWnd;

class CContextMenuManager : public CObject {
  DECLARE_DYNAMIC(CContextMenuManager)

 public:
  CContextMenuManager();
  ~CContextMenuManager() override;

  // FALSE when the menu resource is missing or the name is taken.
  BOOL AddMenu(LPCWSTR lpszName, UINT uiMenuResId);
  BOOL AddMenu(UINT uiMenuNameResId, UINT uiMenuResId);
  // The menu's first pop-up; null when none was added under the ID or name.
  HMENU GetMenuById(UINT nMenuResId) const;
  HMENU GetMenuByName(LPCWSTR lpszName, UINT* puiOrigResID = nullptr) const;
  // Tracks the menu at the screen point for the owner, which receives the chosen
  // command as WM_COMMAND; FALSE when there is no such menu.
  BOOL ShowPopupMenu(UINT uiMenuResId, int x, int y, CWnd* pWndOwner, BOOL bOwnMessage = FALSE,
                     BOOL bRightAlign = FALSE);
  // Tracks the menu and answers the chosen command (0 when none was chosen) without
  // sending it.
  UINT TrackPopupMenu(HMENU hmenuPopup, int x, int y, CWnd* pWndOwner, BOOL bRightAlign = FALSE);

 private:
  struct Entry {
    CString name;
    UINT id;
    HMENU menu;
  };
  std::vector<Entry> m_menus;
};

#endif  // PLATFORM_MFC_UI_INCLUDE_MFC_CONTEXT_MENU_MANAGER_H_
