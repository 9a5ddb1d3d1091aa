/*
 * Keeps a list of loaded menus, found by resource id or by name, and shows them as popups. AddMenu
 * must succeed before a menu can be looked up or shown. ShowPopupMenu finds the popup, tracks it
 * and sends the chosen command to the owner window.
 */
#include "mfc/context_menu_manager.h"

#include <algorithm>

#include "mfc/resources.h"
#include "mfc/wnd.h"

IMPLEMENT_DYNAMIC(CContextMenuManager, CObject)

CContextMenuManager::CContextMenuManager() = default;

CContextMenuManager::~CContextMenuManager() {
  // Destroying a loaded menu destroys its submenus too, so popup handles from the getters end with
  // the manager and callers must not destroy them.
  for (const Entry& entry : m_menus) ::DestroyMenu(entry.menu);
}

BOOL CContextMenuManager::AddMenu(LPCWSTR lpszName, UINT uiMenuResId) {
  // Names have to be unique; the id is not checked, and a lookup by id finds the first match.
  if (lpszName == nullptr || GetMenuByName(lpszName) != nullptr) return FALSE;
  LPCWSTR name = MAKEINTRESOURCEW(uiMenuResId);
  HMENU menu = ::LoadMenuW(AfxFindResourceHandle(name, RT_MENU), name);
  if (menu == nullptr) return FALSE;
  m_menus.push_back({CString(lpszName), uiMenuResId, menu});
  return TRUE;
}

BOOL CContextMenuManager::AddMenu(UINT uiMenuNameResId, UINT uiMenuResId) {
  CString name;
  name.LoadString(uiMenuNameResId);
  return AddMenu(name.GetString(), uiMenuResId);
}

HMENU CContextMenuManager::GetMenuById(UINT nMenuResId) const {
  auto it = std::find_if(m_menus.begin(), m_menus.end(), [&](const Entry& e) { return e.id == nMenuResId; });
  // A popup cannot be shown from the menu bar that LoadMenuW returns, so its first submenu is
  // handed out.
  return it == m_menus.end() ? nullptr : ::GetSubMenu(it->menu, 0);
}

HMENU CContextMenuManager::GetMenuByName(LPCWSTR lpszName, UINT* puiOrigResID) const {
  auto it = std::find_if(m_menus.begin(), m_menus.end(), [&](const Entry& e) { return e.name == lpszName; });
  if (it == m_menus.end()) return nullptr;
  if (puiOrigResID != nullptr) *puiOrigResID = it->id;
  return ::GetSubMenu(it->menu, 0);
}

BOOL CContextMenuManager::ShowPopupMenu(UINT uiMenuResId, int x, int y, CWnd* pWndOwner, BOOL, BOOL bRightAlign) {
  HMENU popup = GetMenuById(uiMenuResId);
  if (popup == nullptr || pWndOwner == nullptr) return FALSE;
  const UINT command = TrackPopupMenu(popup, x, y, pWndOwner, bRightAlign);
  // TPM_RETURNCMD keeps the system from sending the command, so it is sent here. TRUE means the
  // menu was shown, even if nothing was chosen.
  if (command != 0) pWndOwner->SendMessage(WM_COMMAND, command, 0);
  return TRUE;
}

UINT CContextMenuManager::TrackPopupMenu(HMENU hmenuPopup, int x, int y, CWnd* pWndOwner, BOOL bRightAlign) {
  // Zero stands for missing arguments as well as for a menu closed without a choice.
  if (hmenuPopup == nullptr || pWndOwner == nullptr) return 0;
  const UINT flags = TPM_RETURNCMD | TPM_RIGHTBUTTON | (bRightAlign ? TPM_RIGHTALIGN : TPM_LEFTALIGN);
  return static_cast<UINT>(::TrackPopupMenu(hmenuPopup, flags, x, y, 0, pWndOwner->m_hWnd, nullptr));
}
