// The two identities of the sign-on: the ID that the trade logon answered, the signed-on
// user, whom requests name in their RequestBy field; and the account the session logged on
// to, which the account window opens first. They differ for an account executive, whose
// logon answers the executive's own ID.

#ifndef TORVI_ACCOUNT_SRC_LOGON_ACCOUNT_H_
#define TORVI_ACCOUNT_SRC_LOGON_ACCOUNT_H_

#include <cstring>
#include <string>

#include "common_api/comm_data.h"
#include "common_api/logon_account.h"

namespace account {

// Never past the logon record's field.
inline std::string LogonAccountId() {
  const logon_rsp& logon = CCommData::GetInstance()->GetUserLogin();
  return std::string(logon.AccountID, strnlen(logon.AccountID, sizeof(logon.AccountID)));
}

// The account picked at sign-on, or the login's one account.
inline std::string FirstAccountId() { return common_api::LogonAccountID(); }

}  // namespace account

#endif  // TORVI_ACCOUNT_SRC_LOGON_ACCOUNT_H_
