// The account the trade session logged on to: the one the user picked from the sign-on's
// account list, or the login's one account. It is the first current account
// (CCommData::GetCurAccountID) and the account the account window opens on.
//
// The logon reply (CCommData::GetUserLogin) names the signed-on user, whom requests name as
// their requester; for a client that is the same account, but an account executive's reply
// carries the executive's own ID, which is no account.
//
// Any thread.

#ifndef TORVI_COMMON_API_INCLUDE_COMMON_API_LOGON_ACCOUNT_H_
#define TORVI_COMMON_API_INCLUDE_COMMON_API_LOGON_ACCOUNT_H_

#include <string>

namespace common_api {

// The kept account; while none is kept (no logon yet, or a test that fills the logon reply
// alone), the logon reply's AccountID.
std::string LogonAccountID();
// By the trade session at each successful logon; emptied when a new sign-on starts.
void SetLogonAccountID(const std::string& account_id);

}  // namespace common_api

#endif  // TORVI_COMMON_API_INCLUDE_COMMON_API_LOGON_ACCOUNT_H_
