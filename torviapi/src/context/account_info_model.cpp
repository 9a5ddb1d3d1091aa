#include "torviapi/context/account_info_model.h"

#include <cstring>

#include <boost/bind/bind.hpp>
#include <boost/make_shared.hpp>

#include "base/logging.h"
#include "torviapi/api_handles.h"
#include "torviapi/requests/account_maintenance_requests.h"

AccountBaseInfo::AccountBaseInfo(const tagASSOCIATED_ACCOUNT_LIST_RSP::_ItemDataStream& item)
    : account_id_(item.AccountID, strnlen(item.AccountID, sizeof(item.AccountID))),
      account_type_flags_(item.AccountTypeFlag) {}

void AccountInfoModel::RequestAccountInfo(const std::string& account_id, int, const tracked_objects::Location&,
                                          const scoped_refptr<Reply>& reply) {
  auto cached = cache_.find(account_id);
  if (cached != cache_.end()) {
    reply->Run(cached->second);
    return;
  }
  auto handle = CAPI_account_details_list::CreateInstance();
  tagACCOUNT_DETAILS_LIST& record = handle->GetData();
  if (account_id.size() >= sizeof(record.AccountID)) {
    LOG(WARNING) << "Account id too long to ask for: " << account_id;
    return;
  }
  account_id.copy(record.AccountID, sizeof(record.AccountID) - 1);
  SendRequest(handle, boost::bind(&AccountInfoModel::OnAccountDetailsList, this, boost::placeholders::_1, reply));
}

void AccountInfoModel::OnAccountDetailsList(const boost::shared_ptr<CAPITrait>& handle,
                                            const scoped_refptr<Reply>& reply) {
  const auto* answer = dynamic_cast<const tagASSOCIATED_ACCOUNT_LIST_RSP*>(handle->m_pAPIStruct);
  if (!answer) return;
  if (answer->TotalItem != 1 || !answer->Items) {
    LOG_IF(WARNING, answer->TotalItem > 1) << "Account details answer with " << answer->TotalItem << " items";
    return;
  }
  auto info = boost::make_shared<AccountBaseInfo>(answer->Items[0]);
  reply->Run(info);
  cache_[info->account_id()] = info;
}
