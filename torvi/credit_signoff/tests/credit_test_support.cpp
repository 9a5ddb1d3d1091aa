/*
 * Sets up the shared data cache for a test, builds reply records and drives request handles by
 * hand. The scoped types write to the one CCommData instance when built and write to it again when
 * destroyed, so their effect reaches all code in the process. A record from ListReply goes through
 * Answer into a handle, which runs its callback. WireForTesting instead registers itself with a
 * trade API and keeps the message texts that handles write.
 */
#include "credit_test_support.h"

#include "common_api/comm_data.h"
#include "testsupport/handle_delivery_for_testing.h"
#include "torviapi/api_exception.h"
#include "torviapi/api_trait_manage.h"
#include "torviapi/context/symbol_detail.h"
#include "torviapi/torvi_api.h"

namespace credit_test {

ScopedLimits::ScopedLimits(double creditLimit, int lotLimit) {
  AccountCache::UserMaster user;
  user.CreditLimit = creditLimit;
  user.LotLimit = lotLimit;
  CCommData::GetInstance()->SetUserMaster(&user);
}

// Puts in a default record, not the one found before, so an inner scope would also end the limits
// of an outer one.
ScopedLimits::~ScopedLimits() {
  AccountCache::UserMaster none;
  CCommData::GetInstance()->SetUserMaster(&none);
}

ScopedSymbol::ScopedSymbol(const std::string& symbol, int decimals) : symbol_(symbol) {
  tagEXCHANGE_SYMBOLDETAILS_LIST_RSP record;
  Put(record.Symbol, symbol.c_str());
  Put(record.Exchange, "HKFE");
  record.DecInPremium = decimals;
  CCommData::GetInstance()->AddToSymbolDetailTempMap(symbol, &record);
}

ScopedSymbol::~ScopedSymbol() { CCommData::GetInstance()->UpdateSymbolDetailCache(symbol_.c_str()); }

tagCLIENT_CREDIT_ORDERS_LIST_RSP* ListReply(const std::vector<ListItem>& items) {
  auto* reply = new tagCLIENT_CREDIT_ORDERS_LIST_RSP;
  reply->TotalItem = static_cast<int>(items.size());
  // One element more than needed keeps the array non-empty for an empty list, and the trailing
  // parentheses value-initialise the fields not set below. TotalItem still holds the true count.
  reply->Items = new tagCLIENT_CREDIT_ORDERS_LIST_RSP::_ItemDataStream[items.size() + 1]();
  for (size_t i = 0; i < items.size(); ++i) {
    auto& item = reply->Items[i];
    Put(item.Exchange, "HKFE");
    Put(item.OrderNo, items[i].order);
    Put(item.Symbol, items[i].symbol);
    Put(item.AccountID, "b1");
    Put(item.AccountName, "Client B1");
    Put(item.AccountType, items[i].accountType);
    Put(item.RequestBy, "trader02");
    Put(item.Currency, "HKD");
    Put(item.CreditReason, items[i].reason);
    Put(item.InputDateTime, "20240315093005");
    item.BuySell = 1;
    item.Qty = 10;
    item.Price = 100.5;
    item.Status = items[i].status;
    item.CreditAmount = items[i].creditAmount;
    item.AmendActionType = items[i].actionType;
    item.CreditStatus = items[i].creditStatus;
    item.CreditSeqNo = 7;
  }
  return reply;
}

bool Answer(const boost::shared_ptr<CAPITrait>& handle, _ReferenceNoType* reply) {
  return testsupport::AnswerForTesting(handle, reply).has_value();
}

bool AnswerError(const boost::shared_ptr<CAPITrait>& handle, int errNo) {
  return testsupport::RefuseForTesting(handle, errNo).has_value();
}

bool AnswerNotSent(const boost::shared_ptr<CAPITrait>& handle) {
  return testsupport::DeliverForTesting(handle).has_value();
}

WireForTesting::WireForTesting() : api_(CTorviApi::CreateTorviApi()) { api_->RegisterTorviSpi(this); }

WireForTesting::~WireForTesting() {
  // Drops the outstanding requests while the API still exists, then releases it.
  CAPITraitManage::GetInstance()->RemvoeAllAPIReq();
  api_->Release();
}

void WireForTesting::SendXml(const std::string& xml) {
  std::lock_guard<std::mutex> hold(lock_);
  sent_.push_back(xml);
}

std::string WireForTesting::Last() const {
  // Returns a copy made under the lock, so a later SendXml cannot change the caller's text.
  std::lock_guard<std::mutex> hold(lock_);
  return sent_.empty() ? std::string() : sent_.back();
}

// TaskRequest runs on this thread, so its message is stored on return. A handle that writes
// nothing yields the previous message, or an empty text if there was none.
std::string WireForTesting::Send(const boost::shared_ptr<CAPITrait>& handle) {
  handle->TaskRequest();
  return Last();
}

}  // namespace credit_test
