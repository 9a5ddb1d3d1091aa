// AccountBaseInfo: an account's id and the products it may trade (HK futures, HK stock
// options, non-HK futures), from one item of the account details answer. A value class.

#ifndef TORVIAPI_INCLUDE_TORVIAPI_CONTEXT_ACCOUNT_BASE_INFO_H_
#define TORVIAPI_INCLUDE_TORVIAPI_CONTEXT_ACCOUNT_BASE_INFO_H_

#include <string>

#include "torviapi/replies/account_info_replies.h"

class AccountBaseInfo {
 public:
  explicit AccountBaseInfo(const tagASSOCIATED_ACCOUNT_LIST_RSP::_ItemDataStream& item);

  const std::string& account_id() const { return account_id_; }
  bool IsSupportHKFuture() const { return (account_type_flags_ & 0x1) != 0; }
  bool IsSupportHKStockOption() const { return (account_type_flags_ & 0x2) != 0; }
  bool IsSupportNHKFuture() const { return (account_type_flags_ & 0x4) != 0; }

 private:
  std::string account_id_;
  int account_type_flags_ = 0;
};

#endif  // TORVIAPI_INCLUDE_TORVIAPI_CONTEXT_ACCOUNT_BASE_INFO_H_
