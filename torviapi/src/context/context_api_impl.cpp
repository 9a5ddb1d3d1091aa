#include "context/context_api_impl.h"

#include <boost/make_shared.hpp>

#include "base/bind.h"
#include "torviapi/context/account_balance_model.h"
#include "torviapi/context/account_currency_list_model.h"
#include "torviapi/context/account_info_model.h"
#include "torviapi/context/cash_balance_model.h"
#include "torviapi/context/change_password_model.h"
#include "torviapi/context/client_strategy_position_model.h"
#include "torviapi/context/fx_rate_model.h"
#include "torviapi/context/kline_model.h"
#include "torviapi/context/symbol_detail_model.h"
#include "torviapi/context/system_status_model.h"
#include "torviapi/context_api_delegate.h"
#include "torviapi/replies/symbol_system_replies.h"

namespace {

void RunTask(const std::function<void()>& task) {
  task();
}

template <class T>
scoped_refptr<RequestResultReply<T>> MakeReply(const ContextAPI::Session& session,
                                                const tracked_objects::Location& location,
                                                const base::Callback<void(T)>& callback) {
  return new RequestResultReply<T>(session, location, callback);
}

}  // namespace

ContextAPI* ContextAPI::Get() {
  static ContextAPIImpl instance;
  return &instance;
}

ContextAPIImpl::ContextAPIImpl() = default;

// At process exit the context thread is gone: the models (and their sessions' disconnect
// notices) go without it.
ContextAPIImpl::~ContextAPIImpl() {
  shut_down_ = true;
}

void ContextAPIImpl::PostToContextThread(const Location& location, std::function<void()> task) {
  ContextAPIDelegate* delegate = ContextAPIDelegate::s_ptr;
  if (!delegate)
    return;
  delegate->PostTaskToContextThread(location, base::Bind(&RunTask, std::move(task)));
}

void ContextAPIImpl::Initial() {
  PostToContextThread(FROM_HERE, [this] { DoInitial(); });
}

void ContextAPIImpl::Shutdown() {
  PostToContextThread(FROM_HERE, [this] { DoShutdown(); });
}

void ContextAPIImpl::DoInitial() {
  shut_down_ = false;
  models_.reset();
  auto models = std::make_unique<std::vector<std::unique_ptr<BaseModel>>>();
  auto add = [&models](auto model) {
    auto* raw = model.get();
    models->push_back(std::move(model));
    return raw;
  };
  symbol_detail_model_ = add(std::make_unique<SymbolDetailModel>());
  cash_balance_model_ = add(std::make_unique<CashBalanceModel>());
  account_info_model_ = add(std::make_unique<AccountInfoModel>());
  account_balance_model_ = add(std::make_unique<AccountBalanceModel>());
  fx_rate_model_ = add(std::make_unique<FxRateModel>());
  change_password_model_ = add(std::make_unique<ChangePasswordModel>());
  account_currency_list_model_ = add(std::make_unique<AccountCurrencyListModel>());
  system_status_model_ = add(std::make_unique<SystemStatusModel>());
  kline_model_ = add(std::make_unique<KLineModel>());
  client_strategy_position_model_ = add(std::make_unique<ClientStrategyPositionModel>());
  models_ = std::move(models);
}

void ContextAPIImpl::DoShutdown() {
  shut_down_ = true;
  symbol_detail_model_ = nullptr;
  cash_balance_model_ = nullptr;
  account_info_model_ = nullptr;
  account_balance_model_ = nullptr;
  fx_rate_model_ = nullptr;
  change_password_model_ = nullptr;
  account_currency_list_model_ = nullptr;
  system_status_model_ = nullptr;
  kline_model_ = nullptr;
  client_strategy_position_model_ = nullptr;
  models_.reset();
}

void ContextAPIImpl::RequestSymbolDetails(const std::vector<std::string>& symbols,
                                          Session session,
                                          const Location& location,
                                          const SymbolDetailsCallback& callback) {
  auto reply = MakeReply(session, location, callback);
  PostToContextThread(location, [this, symbols, location, reply] {
    if (symbol_detail_model_)
      symbol_detail_model_->Request(symbols, location, reply);
  });
}

void ContextAPIImpl::RequestSymbolDetail(const std::string& symbol,
                                         Session session,
                                         const Location& location,
                                         const SymbolDetailsCallback& callback) {
  RequestSymbolDetails(std::vector<std::string>{symbol}, session, location, callback);
}

void ContextAPIImpl::RequestCashBalance(const std::string& account_id,
                                        Session session,
                                        const Location& location,
                                        const CashBalanceCallback& callback) {
  RequestCashBalanceWithACDetails(account_id, nullptr, nullptr, session, location, callback);
}

void ContextAPIImpl::RequestCashBalanceWithACDetails(
    const std::string& account_id,
    const tagASSOCIATED_ACCOUNT_LIST_RSP::_ItemDataStream* account_details,
    const system_general_settings_list_t* settings,
    Session session,
    const Location& location,
    const CashBalanceCallback& callback) {
  auto reply = MakeReply(session, location, callback);
  const int session_id = reply->context_api_session_id();
  // The caller's records are read here, so that they need not outlive the call. Of the
  // settings only the three maintenance margin percentages travel on.
  boost::shared_ptr<const AccountBaseInfo> details =
      account_details ? boost::make_shared<const AccountBaseInfo>(*account_details) : nullptr;
  boost::shared_ptr<system_general_settings_list_t> percents;
  if (account_details && settings) {
    percents = boost::make_shared<system_general_settings_list_t>();
    percents->MaintainMarginPercent = settings->MaintainMarginPercent;
    percents->MaintainMarginPercent_EO = settings->MaintainMarginPercent_EO;
    percents->MaintainMarginPercent_GFIO = settings->MaintainMarginPercent_GFIO;
  }
  PostToContextThread(location, [=, this] {
    if (cash_balance_model_)
      cash_balance_model_->RequestWithACDetails(account_id, session_id, location, reply, details,
                                                percents);
  });
}

void ContextAPIImpl::RequestAccountInfo(const std::string& account_id,
                                        Session session,
                                        const Location& location,
                                        const AccountInfoCallback& callback) {
  auto reply = MakeReply(session, location, callback);
  const int session_id = reply->context_api_session_id();
  PostToContextThread(location, [this, account_id, session_id, location, reply] {
    if (account_info_model_)
      account_info_model_->RequestAccountInfo(account_id, session_id, location, reply);
  });
}

void ContextAPIImpl::RequestAccountBalance(const std::string& account_id,
                                           korvane_common::MarketMarginAccountType market_type,
                                           const std::string& currency,
                                           Session session,
                                           const Location& location,
                                           const AccountBalanceCallback& callback) {
  RequestAccountBalanceWithDetails(account_id, nullptr, market_type, currency, session,
                                   location, callback);
}

void ContextAPIImpl::RequestAccountBalanceWithDetails(
    const std::string& account_id,
    const system_general_settings_list_t* settings,
    korvane_common::MarketMarginAccountType market_type,
    const std::string& currency,
    Session session,
    const Location& location,
    const AccountBalanceCallback& callback) {
  auto reply = MakeReply(session, location, callback);
  const int session_id = reply->context_api_session_id();
  // The caller's record is read here, so that it need not outlive the call.
  boost::shared_ptr<const SystemGeneralSettings> taken =
      settings ? boost::make_shared<const SystemGeneralSettings>(settings) : nullptr;
  PostToContextThread(location, [=, this] {
    if (account_balance_model_)
      account_balance_model_->RequestAccountBalanceWithDetails(
          taken, account_id, market_type, currency, session_id, location, reply);
  });
}

void ContextAPIImpl::RequestFxRate(Session session,
                                   const Location& location,
                                   const FxRateCallback& callback) {
  auto reply = MakeReply(session, location, callback);
  const int session_id = reply->context_api_session_id();
  PostToContextThread(location, [this, session_id, location, reply] {
    if (fx_rate_model_)
      fx_rate_model_->Request(session_id, location, reply);
  });
}

void ContextAPIImpl::RequestAccountCurrencyList(Session session,
                                                const Location& location,
                                                const CurrencyListCallback& callback) {
  auto reply = MakeReply(session, location, callback);
  const int session_id = reply->context_api_session_id();
  PostToContextThread(location, [this, session_id, location, reply] {
    if (account_currency_list_model_)
      account_currency_list_model_->RequestAccountCurrencyList(session_id, location, reply);
  });
}

void ContextAPIImpl::RequestSystemStatus(Session session,
                                         const Location& location,
                                         const SystemStatusCallback& callback) {
  auto reply = MakeReply(session, location, callback);
  const int session_id = reply->context_api_session_id();
  PostToContextThread(location, [this, session_id, location, reply] {
    if (system_status_model_)
      system_status_model_->Request(session_id, location, reply);
  });
}

void ContextAPIImpl::RequestClientStrategyPosition(const std::string& account_id,
                                                   Session session,
                                                   const Location& location,
                                                   const StrategyPositionCallback& callback) {
  auto reply = MakeReply(session, location, callback);
  const int session_id = reply->context_api_session_id();
  PostToContextThread(location, [this, account_id, session_id, location, reply] {
    if (client_strategy_position_model_)
      client_strategy_position_model_->RequestClientStrategyPosition(account_id, session_id,
                                                                     location, reply);
  });
}

void ContextAPIImpl::RequestClientStrategyPositionSummary(const std::string& account_id,
                                                          Session session,
                                                          const Location& location,
                                                          const StrategySummaryCallback& callback) {
  auto reply = MakeReply(session, location, callback);
  const int session_id = reply->context_api_session_id();
  PostToContextThread(location, [this, account_id, session_id, location, reply] {
    if (client_strategy_position_model_)
      client_strategy_position_model_->RequestClientStrategyPositionSummary(account_id, session_id,
                                                                            location, reply);
  });
}

void ContextAPIImpl::RequestClientStrategyUpdate(const std::string& order_no,
                                                 const std::string& trade_no,
                                                 const std::string& skey,
                                                 int strategy,
                                                 Session session,
                                                 const Location& location,
                                                 const StrategyResultCallback& callback) {
  auto reply = MakeReply(session, location, callback);
  const int session_id = reply->context_api_session_id();
  const ClientStrategyPositionModel::StrategyKey key{order_no, trade_no, skey};
  PostToContextThread(location, [=, this] {
    if (client_strategy_position_model_)
      client_strategy_position_model_->RequestClientStrategyUpdate(key, strategy, session_id,
                                                                   location, reply);
  });
}

void ContextAPIImpl::RequestClientStrategySplit(const std::string& order_no,
                                                const std::string& trade_no,
                                                const std::string& skey,
                                                const std::vector<std::pair<int, int>>& splits,
                                                Session session,
                                                const Location& location,
                                                const StrategyResultCallback& callback) {
  auto reply = MakeReply(session, location, callback);
  const int session_id = reply->context_api_session_id();
  const ClientStrategyPositionModel::StrategyKey key{order_no, trade_no, skey};
  PostToContextThread(location, [=, this] {
    if (client_strategy_position_model_)
      client_strategy_position_model_->RequestClientStrategySplit(key, splits, session_id,
                                                                  location, reply);
  });
}

void ContextAPIImpl::RequestKLine(const std::string& symbol,
                                  _RVK_KLineType type,
                                  unsigned long from_day,
                                  unsigned long to_day,
                                  Session session,
                                  const Location& location,
                                  const KLineCallback& callback) {
  auto reply = MakeReply(session, location, callback);
  const int session_id = reply->context_api_session_id();
  const KLineModel::Param param{symbol, type, from_day, to_day};
  PostToContextThread(location, [this, param, session_id, location, reply] {
    if (kline_model_)
      kline_model_->Request(param, session_id, location, reply);
  });
}

void ContextAPIImpl::ChangePassword(const std::string& user_id,
                                    const std::string& old_password,
                                    const std::string& new_password,
                                    korvane_common::TorviVersionType version_type,
                                    Session session,
                                    const Location& location,
                                    const ChangePasswordCallback& callback) {
  auto reply = MakeReply<const boost::shared_ptr<CAPITrait>&>(session, location, callback);
  const int session_id = reply->context_api_session_id();
  // One copy of the passwords travels with the task; the model wipes it.
  auto param = std::make_shared<ChangePasswordModel::RequestParam>(
      ChangePasswordModel::RequestParam{user_id, old_password, new_password, version_type});
  PostToContextThread(location, [this, param, session_id, location, reply] {
    if (change_password_model_)
      change_password_model_->ChangePassword(*param, session_id, location, reply);
  });
}

void ContextAPIImpl::DisconnectContextAPISession(int context_api_session_id) {
  PostToContextThread(FROM_HERE, [this, context_api_session_id] {
    if (shut_down_ || !models_)
      return;
    for (const auto& model : *models_)
      model->OnSessionDisconnected(context_api_session_id);
  });
}
