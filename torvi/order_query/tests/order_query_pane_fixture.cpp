/*
 * Gives the host frame its docking, turns a menu into strings that tests can compare, and grants
 * the signed-on user the rights a test names by way of a title.
 */
#include "order_query_pane_fixture.h"

#include <cstring>

#include "common_api/account_cache.h"

namespace order_query_testing {

IMPLEMENT_DYNCREATE(HostFrame, CFrameWndEx)
BEGIN_MESSAGE_MAP(HostFrame, CFrameWndEx)
  ON_WM_CREATE()
END_MESSAGE_MAP()

int HostFrame::OnCreate(LPCREATESTRUCT create) {
  // Returning -1 makes the creation of the window fail.
  if (CFrameWndEx::OnCreate(create) == -1) return -1;
  EnableDocking(CBRS_ALIGN_ANY);
  return 0;
}

std::vector<std::string> MenuItemsOf(CMenu& menu, UINT first) {
  std::vector<std::string> items;
  for (int i = 0; i < menu.GetMenuItemCount(); ++i) {
    const UINT id = menu.GetMenuItemID(i);
    // A separator has the id 0.
    if (id == 0) continue;
    const UINT state = menu.GetMenuState(id, MF_BYCOMMAND);
    items.push_back(std::to_string(id - first) + ((state & MF_GRAYED) ? "g" : ""));
  }
  menu.DestroyMenu();
  return items;
}

void GrantRights(const std::vector<const char*>& rights) {
  CCommData* data = CCommData::GetInstance();
  AccountCache::UserMaster user;
  // User and title meet through the same id, T1; UpdateRight comes last, when both are stored.
  std::strcpy(user.Title, "T1");
  data->SetUserMaster(&user);
  data->ClearTitleMaster();
  AccountCache::TitleMaster title;
  std::strcpy(title.TitleID, "T1");
  for (std::size_t i = 0; i < rights.size(); ++i) std::strcpy(title.Rights[i], rights[i]);
  data->AddTitleMaster(&title);
  data->UpdateRight();
}

}  // namespace order_query_testing
