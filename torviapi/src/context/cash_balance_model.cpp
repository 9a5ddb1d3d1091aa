#include "torviapi/context/cash_balance_model.h"

#include <algorithm>
#include <cstring>

#include <boost/bind/bind.hpp>
#include <boost/make_shared.hpp>

#include "base/bind.h"
#include "base/logging.h"
#include "context/cash_markets.h"
#include "torviapi/api_handles.h"
#include "torviapi/broadcast_manage.h"
#include "torviapi/context/cash_voucher_order.h"
#include "torviapi/context/context_api.h"
#include "torviapi/context/currency_account_balance.h"
#include "torviapi/context/fx_rate_result.h"
#include "torviapi/context_api_delegate.h"
#include "torviapi/trade_push_records.h"

namespace {

IBroadcastManage* Broadcasts() { return ContextAPIDelegate::s_ptr->GetBroadcastManageInstance(); }

tracked_objects::Location Here(const char* function) { return tracked_objects::Location(function, __FILE__, __LINE__); }

// The base balance currencies of the HK markets; non-HK futures take the currency list.
const std::vector<std::string>* BaseCurrenciesOf(const std::string& market) {
  static const std::vector<std::string> kFutures = {"HKD", "CNY", "USD"};
  static const std::vector<std::string> kStockOptions = {"HKD", "CNY"};
  if (market == "FIO") return &kFutures;
  if (market == "EO") return &kStockOptions;
  return nullptr;
}

}  // namespace

CashBalanceModel::~CashBalanceModel() {
  for (const auto& [account_id, replies] : account_id_to_reply_)
    Broadcasts()->UnRegistClientVoucherPush(account_id, this);
}

base::WeakPtr<ContextAPISession> CashBalanceModel::InnerSession(const std::string& account_id) {
  auto found = account_id_to_inner_session_.find(account_id);
  return found == account_id_to_inner_session_.end() ? base::WeakPtr<ContextAPISession>() : found->second->AsWeakPtr();
}

void CashBalanceModel::Request(const std::string& account_id, int context_api_session_id,
                               const tracked_objects::Location& location, const scoped_refptr<Reply>& reply) {
  RequestWithACDetails(account_id, context_api_session_id, location, reply, nullptr, nullptr);
}

void CashBalanceModel::RequestWithACDetails(const std::string& account_id, int context_api_session_id,
                                            const tracked_objects::Location& location,
                                            const scoped_refptr<Reply>& reply,
                                            const boost::shared_ptr<const AccountBaseInfo>& account_details,
                                            const boost::shared_ptr<const system_general_settings_list_t>& settings) {
  if (!fx_rate_result_) {
    // Until a table arrives every request asks anew; answers to a replaced session are
    // dropped.
    fx_rate_session_ = boost::make_shared<ContextAPISession>();
    ContextAPI::Get()->RequestFxRate(fx_rate_session_->AsWeakPtr(), Here("CashBalanceModel::RequestWithACDetails"),
                                     base::Bind(&CashBalanceModel::HandleFxRate, base::Unretained(this)));
  }
  // A cut id would ask for the balances of another account.
  if (account_id.size() >= sizeof(tagCLIENT_CASHBALANCE_LIST::AccountID)) {
    LOG(ERROR) << "Account id too long to ask for cash balances: " << account_id;
    return;
  }
  // One reply per session is what the disconnect undoes; a second one would be answered
  // on after its caller left.
  if (session_id_to_account_id_.count(context_api_session_id)) {
    LOG(ERROR) << "Session " << context_api_session_id << " already follows the cash balances of "
               << session_id_to_account_id_[context_api_session_id];
    return;
  }
  session_id_to_account_id_[context_api_session_id] = account_id;
  account_id_to_reply_[account_id].push_back(reply);

  auto followed = accounts_market_amount_cash_balance_.find(account_id);
  if (followed != accounts_market_amount_cash_balance_.end()) {
    if (followed->second->HasBeenReady()) reply->Run(followed->second->Clone());
    return;
  }
  accounts_market_amount_cash_balance_[account_id] = boost::make_shared<MarketAmountCashBalanceContainer>();
  account_id_to_inner_session_[account_id] = boost::make_shared<ContextAPISession>();
  if (account_details) {
    if (settings) system_general_settings_ = settings;
    HandleAccountDetails(account_id, account_details);
    return;
  }
  ContextAPI::Get()->RequestAccountInfo(
      account_id, InnerSession(account_id), location,
      base::Bind(&CashBalanceModel::HandleAccountDetails, base::Unretained(this), account_id));
}

void CashBalanceModel::HandleAccountDetails(const std::string& account_id,
                                            boost::shared_ptr<const AccountBaseInfo> info) {
  // The account as the caller named it keys everything; the answer's id may differ in case.
  auto container = accounts_market_amount_cash_balance_.find(account_id);
  if (container == accounts_market_amount_cash_balance_.end() || !info) return;
  // Details come once per followed account; markets already added are not added twice.
  if (container->second->HasBeenReady()) return;
  const std::pair<bool, const char*> markets[] = {
      {info->IsSupportHKFuture(), "FIO"},
      {info->IsSupportHKStockOption(), "EO"},
      {info->IsSupportNHKFuture(), "GFIO"},
  };
  for (const auto& [supported, market] : markets) {
    if (!supported) continue;
    tagCLIENT_CASHBALANCE_LIST record;
    account_id.copy(record.AccountID, sizeof(record.AccountID) - 1);
    std::strncpy(record.AccountType, market, sizeof(record.AccountType) - 1);
    container->second->InitMarketAmountCashBalance(market, fx_rate_result_);
    SendCashBalanceListRequest(record);
  }
  Broadcasts()->RegistClientVoucherPush(
      account_id, this,
      MakePushCallback(boost::bind(&CashBalanceModel::HandleCashVoucherPush, this, boost::placeholders::_1, account_id),
                       InnerSession(account_id)));
  ReplyAll(account_id);
}

void CashBalanceModel::SendCashBalanceListRequest(const tagCLIENT_CASHBALANCE_LIST& record) {
  auto handle = CAPI_cashbalance_list_field::CreateInstance();
  handle->GetData() = record;
  const std::string account_id(record.AccountID, strnlen(record.AccountID, sizeof(record.AccountID)));
  const std::string market(record.AccountType, strnlen(record.AccountType, sizeof(record.AccountType)));
  SendRequest(
      handle,
      boost::bind(&CashBalanceModel::HandleClientCashBalanceList, this, boost::placeholders::_1, account_id, market),
      InnerSession(account_id));
}

void CashBalanceModel::HandleClientCashBalanceList(const boost::shared_ptr<CAPITrait>& handle,
                                                   const std::string& account_id, const std::string& market) {
  const auto* reply = handle ? dynamic_cast<const tagCLIENT_CASHBALANCE_LIST_RSP*>(handle->m_pAPIStruct) : nullptr;
  auto container = accounts_market_amount_cash_balance_.find(account_id);
  if (!reply || container == accounts_market_amount_cash_balance_.end()) return;
  container->second->HandleClientCashBalanceList(reply);
  ReplyAll(account_id);
  if (const std::vector<std::string>* currencies = BaseCurrenciesOf(market)) {
    for (const std::string& currency : *currencies) RequestBaseAccountBalance(account_id, market, currency);
    return;
  }
  if (market != "GFIO") {
    LOG(ERROR) << "No base balances of cash market " << market;
    return;
  }
  ContextAPI::Get()->RequestAccountCurrencyList(
      InnerSession(account_id), Here("CashBalanceModel::HandleClientCashBalanceList"),
      base::Bind(&CashBalanceModel::HandleAccountCurrencyList, base::Unretained(this), account_id));
}

void CashBalanceModel::HandleAccountCurrencyList(const std::string& account_id,
                                                 boost::shared_ptr<const std::vector<std::string>> currencies) {
  if (!currencies) return;
  for (const std::string& currency : *currencies) RequestBaseAccountBalance(account_id, "GFIO", currency);
}

void CashBalanceModel::RequestBaseAccountBalance(const std::string& account_id, const std::string& market,
                                                 const std::string& currency) {
  const cash_markets::Market* found = cash_markets::FindByText(market);
  LOG_IF(ERROR, !found) << "No market type of cash market " << market;
  const auto market_type = found ? found->type : korvane_common::MARKET_HK_FUTURES;
  ContextAPI::Get()->RequestAccountBalanceWithDetails(
      account_id, system_general_settings_.get(), market_type, currency, InnerSession(account_id),
      Here("CashBalanceModel::RequestBaseAccountBalance"),
      base::Bind(&CashBalanceModel::HandleBaseAccountBalance, base::Unretained(this)));
}

void CashBalanceModel::HandleBaseAccountBalance(boost::shared_ptr<const CurrencyAccountBalance> balance) {
  if (!balance) return;
  const std::string& account_id = balance->GetAccountID();
  auto container = accounts_market_amount_cash_balance_.find(account_id);
  if (container == accounts_market_amount_cash_balance_.end()) return;
  container->second->HandleBaseAccountBalance(balance);
  ReplyAll(account_id);
}

void CashBalanceModel::HandleCashVoucherPush(const boost::shared_ptr<BasePushRespond>& push,
                                             const std::string& account_id) {
  auto container = accounts_market_amount_cash_balance_.find(account_id);
  if (container == accounts_market_amount_cash_balance_.end()) return;
  auto order = boost::make_shared<CashVoucherOrder>();
  if (const auto* voucher = dynamic_cast<const ClientVoucherPushRsp*>(push.get())) order->SetFromPush(*voucher);
  container->second->HandleCashVoucherPush(order);
  ReplyAll(account_id);
}

void CashBalanceModel::HandleFxRate(boost::shared_ptr<const FxRateResult> table) {
  fx_rate_result_ = table;
  for (auto& [account_id, container] : accounts_market_amount_cash_balance_) container->HandleFxRate(table);
  for (const auto& [account_id, container] : accounts_market_amount_cash_balance_) ReplyAll(account_id);
}

void CashBalanceModel::ReplyAll(const std::string& account_id) {
  auto replies = account_id_to_reply_.find(account_id);
  auto container = accounts_market_amount_cash_balance_.find(account_id);
  if (replies == account_id_to_reply_.end() || container == accounts_market_amount_cash_balance_.end()) return;
  const Result snapshot = container->second->Clone();
  for (const scoped_refptr<Reply>& reply : replies->second) reply->Run(snapshot);
}

void CashBalanceModel::OnSessionDisconnected(int context_api_session_id) {
  auto session = session_id_to_account_id_.find(context_api_session_id);
  if (session == session_id_to_account_id_.end()) return;
  const std::string account_id = session->second;
  session_id_to_account_id_.erase(session);
  auto entry = account_id_to_reply_.find(account_id);
  if (entry == account_id_to_reply_.end()) return;
  std::vector<scoped_refptr<Reply>>& replies = entry->second;
  auto reply = std::find_if(replies.begin(), replies.end(), [&](const scoped_refptr<Reply>& r) {
    return r->context_api_session_id() == context_api_session_id;
  });
  if (reply != replies.end()) replies.erase(reply);
  if (!replies.empty()) return;
  // The last caller has gone: give the account up. Destroying its inner session drops
  // whatever is still on its way and tells the other models to let go of it.
  Broadcasts()->UnRegistClientVoucherPush(account_id, this);
  account_id_to_reply_.erase(entry);
  auto inner = account_id_to_inner_session_.find(account_id);
  if (inner != account_id_to_inner_session_.end()) {
    inner->second->Disconnect();
    account_id_to_inner_session_.erase(inner);
  }
  accounts_market_amount_cash_balance_.erase(account_id);
}
