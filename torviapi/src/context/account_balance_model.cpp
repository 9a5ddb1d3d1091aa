#include "torviapi/context/account_balance_model.h"

#include <algorithm>
#include "korvane/packet_option.h"

#include <boost/bind/bind.hpp>
#include <boost/make_shared.hpp>

#include "base/logging.h"
#include "torviapi/api_handles.h"
#include "torviapi/broadcast_manage.h"
#include "torviapi/context_api_delegate.h"
#include "torviapi/replies/symbol_system_replies.h"
#include "torviapi/trade_push_records.h"

namespace {

IBroadcastManage* Broadcasts() { return ContextAPIDelegate::s_ptr->GetBroadcastManageInstance(); }

}  // namespace

korvane_common::MarginAccountTypeType AccountBalanceModel::MarginTypeOf(
    korvane_common::MarketMarginAccountType market_type, const std::string& currency) {
  using namespace korvane_common;
  struct Row {
    MarketMarginAccountType market;
    const char* currency;
    MarginAccountTypeType margin;
  };
  static constexpr Row kRows[] = {
      {MARKET_HK_FUTURES, "HKD", MARGIN_HK_FUTURES_HKD},
      {MARKET_HK_FUTURES, "CNY", MARGIN_HK_FUTURES_CNY},
      {MARKET_HK_FUTURES, "USD", MARGIN_GLOBAL_FUTURES_OR_USD},
      {MARKET_HK_STOCK_OPTIONS, "HKD", MARGIN_STOCK_OPTIONS_HKD},
      {MARKET_HK_STOCK_OPTIONS, "CNY", MARGIN_STOCK_OPTIONS_CNY},
  };
  if (market_type == MARKET_GLOBAL_FUTURES) return MARGIN_GLOBAL_FUTURES_OR_USD;
  for (const Row& row : kRows) {
    if (row.market == market_type && currency == row.currency) return row.margin;
  }
  LOG(ERROR) << "No margin type for market " << market_type << " in " << currency;
  return MARGIN_HK_FUTURES_HKD;
}

std::string AccountBalanceModel::SubscriptionCurrencyOf(korvane_common::MarketMarginAccountType market_type,
                                                        const std::string& currency) {
  return market_type == korvane_common::MARKET_HK_FUTURES && currency == "USD" ? std::string() : currency;
}

AccountBalanceModel::~AccountBalanceModel() {
  for (const auto& [tuple, balance] : balances_) Unsubscribe(tuple);
}

void AccountBalanceModel::RequestAccountBalanceWithDetails(
    const boost::shared_ptr<const SystemGeneralSettings>& settings, const std::string& account_id,
    korvane_common::MarketMarginAccountType market_type, const std::string& currency, int context_api_session_id,
    const tracked_objects::Location& location, const scoped_refptr<Reply>& reply) {
  if (settings) system_general_settings_ = settings;
  RequestAccountBalance(account_id, market_type, currency, context_api_session_id, location, reply);
}

void AccountBalanceModel::RequestAccountBalance(const std::string& account_id,
                                                korvane_common::MarketMarginAccountType market_type,
                                                const std::string& currency, int context_api_session_id,
                                                const tracked_objects::Location&, const scoped_refptr<Reply>& reply) {
  if (!system_general_settings_ && !settings_requested_) {
    settings_requested_ = true;
    SendRequest(CAPI_system_general_settings_list::CreateInstance(),
                boost::bind(&AccountBalanceModel::OnSystemGeneralSettings, this, boost::placeholders::_1));
  }
  const RequestTuple tuple(account_id, market_type, currency);
  std::vector<RequestTuple>& tuples = session_id_to_request_tuple_[context_api_session_id];
  LOG_IF(WARNING, std::find(tuples.begin(), tuples.end(), tuple) != tuples.end())
      << "Session " << context_api_session_id << " asked twice for the balance of " << account_id;
  tuples.push_back(tuple);
  request_tuple_to_replys_[tuple].push_back(reply);

  auto stored = balances_.find(tuple);
  if (stored != balances_.end()) {
    if (stored->second->HasBeenReady()) reply->Run(stored->second);
    return;
  }
  auto balance = boost::make_shared<CurrencyAccountBalance>();
  balance->SetAccountID(account_id);
  balance->SetMarketType(market_type);
  balance->SetCurrency(currency);
  balance->SetMarginType(MarginTypeOf(market_type, currency));
  if (system_general_settings_)
    balance->SetMaintainMargnPercent(system_general_settings_->GetMaintainMarginPercent(market_type));
  balances_[tuple] = balance;
  Broadcasts()->RegClientMarginvaluesPush(
      account_id, MarginTypeOf(market_type, currency), SubscriptionCurrencyOf(market_type, currency), this,
      MakePushCallback(boost::bind(&AccountBalanceModel::OnMarginValuesPush, this, boost::placeholders::_1, tuple)));
}

void AccountBalanceModel::OnSystemGeneralSettings(const boost::shared_ptr<CAPITrait>& handle) {
  // Settings a caller passed in the meantime stand.
  if (system_general_settings_) return;
  system_general_settings_ = boost::make_shared<const SystemGeneralSettings>(
      dynamic_cast<const system_general_settings_list_t*>(handle->m_pAPIStruct));
  for (auto& [tuple, balance] : balances_) {
    auto clone = balance->Clone();
    clone->SetMaintainMargnPercent(system_general_settings_->GetMaintainMarginPercent(std::get<1>(tuple)));
    balance = clone;
    NotifyReplys(tuple);
  }
}

void AccountBalanceModel::OnMarginValuesPush(const boost::shared_ptr<BasePushRespond>& push,
                                             const RequestTuple& tuple) {
  auto stored = balances_.find(tuple);
  if (stored == balances_.end()) return;
  auto clone = stored->second->Clone();
  if (const auto* record = dynamic_cast<const tagCLIENT_MARGINVALUES_PUSH_RSP*>(push.get())) {
    clone->has_been_ready_ = true;
    clone->HandleMarginValuesPush(record);
    clone->CalcNetAssetValue();
  }
  stored->second = clone;
  NotifyReplys(tuple);
}

void AccountBalanceModel::NotifyReplys(const RequestTuple& tuple) {
  const boost::shared_ptr<const CurrencyAccountBalance> balance = balances_[tuple];
  if (!balance->HasBeenReady()) return;
  for (const scoped_refptr<Reply>& reply : request_tuple_to_replys_[tuple]) reply->Run(balance);
}

void AccountBalanceModel::Unsubscribe(const RequestTuple& tuple) {
  const auto& [account_id, market_type, currency] = tuple;
  Broadcasts()->UnRegClientMarginvaluesPush(account_id, MarginTypeOf(market_type, currency),
                                            SubscriptionCurrencyOf(market_type, currency), this);
}

void AccountBalanceModel::OnSessionDisconnected(int context_api_session_id) {
  auto session = session_id_to_request_tuple_.find(context_api_session_id);
  if (session == session_id_to_request_tuple_.end()) return;
  for (const RequestTuple& tuple : session->second) {
    auto entry = request_tuple_to_replys_.find(tuple);
    if (entry == request_tuple_to_replys_.end()) continue;
    std::vector<scoped_refptr<Reply>>& replys = entry->second;
    auto reply = std::find_if(replys.begin(), replys.end(), [&](const scoped_refptr<Reply>& r) {
      return r->context_api_session_id() == context_api_session_id;
    });
    if (reply == replys.end()) continue;
    replys.erase(reply);
    if (!replys.empty()) continue;
    Unsubscribe(tuple);
    request_tuple_to_replys_.erase(entry);
    balances_.erase(tuple);
  }
  session_id_to_request_tuple_.erase(session);
}
