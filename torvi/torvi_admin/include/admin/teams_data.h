// What the teams hierarchy pane and its dialogs share: the records its answers are read into
// and the user directory. UI thread, except where a record says otherwise.

#ifndef TORVI_TORVI_ADMIN_INCLUDE_ADMIN_TEAMS_DATA_H_
#define TORVI_TORVI_ADMIN_INCLUDE_ADMIN_TEAMS_DATA_H_

#include <map>
#include <utility>
#include <vector>

#include "mfc/c_string.h"

// A team as the team list answers it; read on the API thread.
struct ApiTeamData {
  CString team_id;
  CString description;
  CString name;
  CString leader;
};

// One row of the user-team answer: a user and one of the teams; a user of no team comes
// with an empty team ID. Read on the API thread.
struct ApiMultiTeamData {
  CString user_id;
  CString user_name;
  CString title_name;
  CString team_id;
  CString team_name;
  CString team_leader;
};

// A team as the pane keeps it, in the order of the team list answer.
struct TeamRow {
  CString team_id;
  CString name;
  CString leader;
  CString description;
};

// A staff user with the teams the user belongs to, as (team ID, team name) pairs.
struct TeamUserRecord {
  CString user_id;
  CString name;
  CString title;
  std::vector<std::pair<CString, CString>> teams;

  bool IsAllocated() const { return !teams.empty(); }
  bool BelongsTo(const CString& team_id) const;
};

// Orders texts by their code units, as CString's comparison does, straight on the strings it
// holds: a directory of thousands of users compares keys at every look-up.
struct TextLess {
  bool operator()(const CString& left, const CString& right) const { return left.str() < right.str(); }
};

// Every user of the last user-team answer by user ID, compared exactly.
using TeamUserDirectory = std::map<CString, TeamUserRecord, TextLess>;

namespace admin {

// The number of page entries a page selector gets for `count` items of `per_page`: at
// least none, at most 10,000.
int PageCount(std::size_t count, int per_page);

}  // namespace admin

#endif  // TORVI_TORVI_ADMIN_INCLUDE_ADMIN_TEAMS_DATA_H_
