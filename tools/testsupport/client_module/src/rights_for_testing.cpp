/*
 * Gives a user exactly the listed rights by storing a new title that holds them, making it the
 * user's title and having the rights worked out again.
 */
#include "testsupport/rights_for_testing.h"

#include <cstdio>
#include <cstring>

#include "common_api/comm_data.h"

namespace testsupport {

void GrantRights(const std::vector<int>& rights, const char* user_id) {
  // Counts across calls, giving "T1", "T2" and so on, so each grant gets a title of its own.
  static int titles = 0;
  char title[11];
  std::snprintf(title, sizeof(title), "T%d", ++titles);
  CCommData* data = CCommData::GetInstance();
  AccountCache::UserMaster user{};
  std::snprintf(user.UserID, sizeof(user.UserID), "%s", user_id);
  std::strcpy(user.Title, title);
  data->SetUserMaster(&user);
  AccountCache::TitleMaster granted{};
  std::strcpy(granted.TitleID, title);
  int slot = 0;
  for (int right : rights) std::snprintf(granted.Rights[slot++], sizeof(granted.Rights[0]), "%d", right);
  data->AddTitleMaster(&granted);
  data->UpdateRight();
}

}  // namespace testsupport
