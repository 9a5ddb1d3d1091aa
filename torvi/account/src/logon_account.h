// The ID that the trade logon answered: the signed-on user, whom requests name in their
// RequestBy field, and the account that the account window opens first.
#ifndef ACCOUNT_SRC_LOGON_ACCOUNT_H_
#define ACCOUNT_SRC_LOGON_ACCOUNT_H_

#include <cstring>
#include <string>

#include "common_api/comm_data.h"

namespace account {

// Never past the logon record's field.
inline std::string LogonAccountId() {
  const logon_rsp& logon = CCommData::GetInstance()->GetUserLogin();
  return std::string(logon.AccountID, strnlen(logon.AccountID, sizeof(logon.AccountID)));
}

}  // namespace account

#endif  // ACCOUNT_SRC_LOGON_ACCOUNT_H_
