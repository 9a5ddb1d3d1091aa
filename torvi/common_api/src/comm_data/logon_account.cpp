#include "common_api/logon_account.h"

#include <cstring>
#include <mutex>

#include "common_api/comm_data.h"

namespace common_api {

namespace {

std::mutex g_lock;
// Under g_lock.
std::string g_account;

}  // namespace

std::string LogonAccountID() {
  {
    std::lock_guard<std::mutex> hold(g_lock);
    if (!g_account.empty()) return g_account;
  }
  const logon_rsp& logon = CCommData::GetInstance()->GetUserLogin();
  return std::string(logon.AccountID, strnlen(logon.AccountID, sizeof(logon.AccountID)));
}

void SetLogonAccountID(const std::string& account_id) {
  std::lock_guard<std::mutex> hold(g_lock);
  g_account = account_id;
}

}  // namespace common_api
