// CreatedBy of the report requests: the account ID of the signed-on user's logon reply.

#ifndef TORVI_REPORT_DESK_SRC_MODULE_CREATED_BY_H_
#define TORVI_REPORT_DESK_SRC_MODULE_CREATED_BY_H_

#include <cstdio>
#include <cstring>

#include "common_api/comm_data.h"

namespace report_desk {

template <size_t N>
void CopyCreatedBy(char (&field)[N]) {
  const auto& account = CCommData::GetInstance()->m_UserLogin.AccountID;
  std::snprintf(field, N, "%.*s", static_cast<int>(strnlen(account, sizeof(account))), account);
}

}  // namespace report_desk

#endif  // TORVI_REPORT_DESK_SRC_MODULE_CREATED_BY_H_
