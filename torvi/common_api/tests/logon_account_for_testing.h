// The data cache's logon account for a test, with the account type bits it is to have.

#ifndef TORVI_COMMON_API_TESTS_LOGON_ACCOUNT_FOR_TESTING_H_
#define TORVI_COMMON_API_TESTS_LOGON_ACCOUNT_FOR_TESTING_H_

#include <cstring>
#include <string>

#include "common_api/comm_data.h"

// Caches an account with these AccountTypeFlag bits (1 FIO, 2 EO, 4 GFIO) and makes it the
// logon and login account.
inline void LogOnWithAccountTypes(int flags) {
  CCommData* cache = CCommData::GetInstance();
  const std::string id = "TYPES" + std::to_string(flags);
  tagASSOCIATED_ACCOUNT_LIST_RSP::_ItemDataStream account;
  std::strncpy(account.AccountID, id.c_str(), sizeof(account.AccountID) - 1);
  account.AccountTypeFlag = flags;
  cache->AddSubAccount(&account);
  std::memset(cache->m_UserLogin.AccountID, 0, sizeof(cache->m_UserLogin.AccountID));
  std::strncpy(cache->m_UserLogin.AccountID, id.c_str(), sizeof(cache->m_UserLogin.AccountID) - 1);
  cache->SaveCurLoginAccountID(id);
}

#endif  // TORVI_COMMON_API_TESTS_LOGON_ACCOUNT_FOR_TESTING_H_
