// The staff users as the user master pane keeps them: one user as listed, the grid row made
// from it, the online state codes with their texts, one entry of a user-status push, and the
// change record the detail pane sends back. Any thread; the records are plain values.

#ifndef TORVI_TORVI_ADMIN_INCLUDE_ADMIN_USER_MASTER_DATA_H_
#define TORVI_TORVI_ADMIN_INCLUDE_ADMIN_USER_MASTER_DATA_H_

#include <vector>

#include "mfc/c_string.h"
#include "torviapi/replies/team_title_user_replies.h"

// The online state codes of the STATUS column.
enum UserOnlineState : int {
  kUserOffline = 0,
  kUserOnline = 1,
  kUserInactive = 2,
  kUserActive = 3,
};

// "OFFLINE", "ONLINE", "INACTIVE", "ACTIVE"; the empty text for any other code.
CString UserOnlineStateText(int code);

// One user of a USER_MASTER_LIST answer, its texts in the thread's ANSI code page.
struct UserMasterData {
  CString user_id;
  CString user_name;
  CString title_id;
  CString title_name;
  CString credit_limit;     // two decimals, "," every three digits, zero as "0.00"
  CString cash_limit;       // the same
  CString last_logon;       // as received
  CString failed_logon;     // as received
  CString password_expiry;  // as received
  int online_state = kUserOffline;
  CString lot_limit;    // whole number, "," every three digits, zero as "0"
  CString expiry_days;  // "%d"
  int status = 0;       // the activation status on the server

  static UserMasterData FromReply(const tagUSER_MASTER_LIST_RSP::_ItemDataStream& item);
};

// The grid's row: a copy of the user when the rows were built.
struct UserMasterItem : UserMasterData {
  explicit UserMasterItem(const UserMasterData& data) : UserMasterData(data) {}
};

// The users of one answer in its order; empty for an answer without items.
std::vector<UserMasterData> UserMasterListFromReply(const tagUSER_MASTER_LIST_RSP* reply);

// One entry of a user-status push.
struct ApiUserStatus {
  CString user_id;
  int state = kUserOffline;
};

// A field of a user that the server took. `kind` is the update bit: 1 name, 2 title (with
// its name), 8 credit limit, 16 cash limit, 32 LotLimit.
struct UserMasterChange {
  int kind = 0;
  CString value;
  CString title_name;
  CString user_id;
};

// Applies the change to the user; false for a kind that names no field.
bool ApplyUserMasterChange(UserMasterData& user, const UserMasterChange& change);

#endif  // TORVI_TORVI_ADMIN_INCLUDE_ADMIN_USER_MASTER_DATA_H_
