#include "torviapi/context/account_currency_list_model.h"

#include <cstring>

#include <boost/bind/bind.hpp>
#include <boost/make_shared.hpp>

#include "base/logging.h"
#include "torviapi/api_handles_built.h"
#include "torviapi/replies/account_money_replies.h"

void AccountCurrencyListModel::RequestAccountCurrencyList(int, const tracked_objects::Location&,
                                                          const scoped_refptr<Reply>& reply) {
  if (!currencies_.empty()) {
    reply->Run(boost::make_shared<const std::vector<std::string>>(currencies_));
    return;
  }
  waiting_.push_back(reply);
  if (list_requested_) return;
  list_requested_ = true;
  SendRequest(CAPI_account_currency_list::CreateInstance(),
              boost::bind(&AccountCurrencyListModel::OnAccountCurrencyList, this, boost::placeholders::_1));
}

void AccountCurrencyListModel::OnAccountCurrencyList(const boost::shared_ptr<CAPITrait>& handle) {
  const auto* answer = dynamic_cast<const tagACCOUNT_CURRENCY_LIST_RSP*>(handle->m_pAPIStruct);
  if (!answer || answer->TotalItem <= 0 || !answer->Items) {
    LOG(WARNING) << "No account currency list; asked again with the next request";
    list_requested_ = false;
    return;
  }
  for (int index = 0; index < answer->TotalItem; ++index) {
    const char* currency = answer->Items[index].Currency;
    currencies_.emplace_back(currency, strnlen(currency, sizeof(answer->Items[index].Currency)));
  }
  auto list = boost::make_shared<const std::vector<std::string>>(currencies_);
  std::vector<scoped_refptr<Reply>> waiting = std::move(waiting_);
  waiting_.clear();
  for (const scoped_refptr<Reply>& reply : waiting) reply->Run(list);
}
