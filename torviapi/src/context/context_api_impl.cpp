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

void RunTask(const std::function<void()>& task) { task(); }

}  // namespace

ContextAPI* ContextAPI::Get() {
  static ContextAPIImpl instance;
  return &instance;
}

ContextAPIImpl::ContextAPIImpl() = default;

// At process exit the context thread is gone: the models (and their sessions' disconnect
// notices) go without it.
ContextAPIImpl::~ContextAPIImpl() { shut_down_ = true; }

void ContextAPIImpl::PostToContextThread(const Location& location, std::function<void()> task) {
  ContextAPIDelegate* delegate = ContextAPIDelegate::s_ptr;
  if (!delegate) return;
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

void ContextAPIImpl::RequestSymbolDetails(const std::vector<std::string>& symbols, Session session,
                                          const Location& location, const SymbolDetailsCallback& callback) {
  PostRequest(&ContextAPIImpl::symbol_detail_model_, session, location, callback,
              [symbols](SymbolDetailModel& model, int, const Location& at, const auto& reply) {
                model.Request(symbols, at, reply);
              });
}

void ContextAPIImpl::RequestSymbolDetail(const std::string& symbol, Session session, const Location& location,
                                         const SymbolDetailsCallback& callback) {
  RequestSymbolDetails(std::vector<std::string>{symbol}, session, location, callback);
}

void ContextAPIImpl::RequestCashBalance(const std::string& account_id, Session session, const Location& location,
                                        const CashBalanceCallback& callback) {
  RequestCashBalanceWithACDetails(account_id, nullptr, nullptr, session, location, callback);
}

void ContextAPIImpl::RequestCashBalanceWithACDetails(
    const std::string& account_id, const tagASSOCIATED_ACCOUNT_LIST_RSP::_ItemDataStream* account_details,
    const system_general_settings_list_t* settings, Session session, const Location& location,
    const CashBalanceCallback& callback) {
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
  PostRequest(
      &ContextAPIImpl::cash_balance_model_, session, location, callback,
      [account_id, details, percents](CashBalanceModel& model, int session_id, const Location& at, const auto& reply) {
        model.RequestWithACDetails(account_id, session_id, at, reply, details, percents);
      });
}

void ContextAPIImpl::RequestAccountInfo(const std::string& account_id, Session session, const Location& location,
                                        const AccountInfoCallback& callback) {
  PostRequest(&ContextAPIImpl::account_info_model_, session, location, callback,
              [account_id](AccountInfoModel& model, int session_id, const Location& at, const auto& reply) {
                model.RequestAccountInfo(account_id, session_id, at, reply);
              });
}

void ContextAPIImpl::RequestAccountBalance(const std::string& account_id,
                                           korvane_common::MarketMarginAccountType market_type,
                                           const std::string& currency, Session session, const Location& location,
                                           const AccountBalanceCallback& callback) {
  RequestAccountBalanceWithDetails(account_id, nullptr, market_type, currency, session, location, callback);
}

void ContextAPIImpl::RequestAccountBalanceWithDetails(const std::string& account_id,
                                                      const system_general_settings_list_t* settings,
                                                      korvane_common::MarketMarginAccountType market_type,
                                                      const std::string& currency, Session session,
                                                      const Location& location,
                                                      const AccountBalanceCallback& callback) {
  // The caller's record is read here, so that it need not outlive the call.
  boost::shared_ptr<const SystemGeneralSettings> taken =
      settings ? boost::make_shared<const SystemGeneralSettings>(settings) : nullptr;
  PostRequest(&ContextAPIImpl::account_balance_model_, session, location, callback,
              [taken, account_id, market_type, currency](AccountBalanceModel& model, int session_id, const Location& at,
                                                         const auto& reply) {
                model.RequestAccountBalanceWithDetails(taken, account_id, market_type, currency, session_id, at, reply);
              });
}

void ContextAPIImpl::RequestFxRate(Session session, const Location& location, const FxRateCallback& callback) {
  PostRequest(&ContextAPIImpl::fx_rate_model_, session, location, callback,
              [](FxRateModel& model, int session_id, const Location& at, const auto& reply) {
                model.Request(session_id, at, reply);
              });
}

void ContextAPIImpl::RequestAccountCurrencyList(Session session, const Location& location,
                                                const CurrencyListCallback& callback) {
  PostRequest(&ContextAPIImpl::account_currency_list_model_, session, location, callback,
              [](AccountCurrencyListModel& model, int session_id, const Location& at, const auto& reply) {
                model.RequestAccountCurrencyList(session_id, at, reply);
              });
}

void ContextAPIImpl::RequestSystemStatus(Session session, const Location& location,
                                         const SystemStatusCallback& callback) {
  PostRequest(&ContextAPIImpl::system_status_model_, session, location, callback,
              [](SystemStatusModel& model, int session_id, const Location& at, const auto& reply) {
                model.Request(session_id, at, reply);
              });
}

void ContextAPIImpl::RequestClientStrategyPosition(const std::string& account_id, Session session,
                                                   const Location& location, const StrategyPositionCallback& callback) {
  PostRequest(&ContextAPIImpl::client_strategy_position_model_, session, location, callback,
              [account_id](ClientStrategyPositionModel& model, int session_id, const Location& at, const auto& reply) {
                model.RequestClientStrategyPosition(account_id, session_id, at, reply);
              });
}

void ContextAPIImpl::RequestClientStrategyPositionSummary(const std::string& account_id, Session session,
                                                          const Location& location,
                                                          const StrategySummaryCallback& callback) {
  PostRequest(&ContextAPIImpl::client_strategy_position_model_, session, location, callback,
              [account_id](ClientStrategyPositionModel& model, int session_id, const Location& at, const auto& reply) {
                model.RequestClientStrategyPositionSummary(account_id, session_id, at, reply);
              });
}

void ContextAPIImpl::RequestClientStrategyUpdate(const std::string& order_no, const std::string& trade_no,
                                                 const std::string& skey, int strategy, Session session,
                                                 const Location& location, const StrategyResultCallback& callback) {
  const ClientStrategyPositionModel::StrategyKey key{order_no, trade_no, skey};
  PostRequest(
      &ContextAPIImpl::client_strategy_position_model_, session, location, callback,
      [key, strategy](ClientStrategyPositionModel& model, int session_id, const Location& at, const auto& reply) {
        model.RequestClientStrategyUpdate(key, strategy, session_id, at, reply);
      });
}

void ContextAPIImpl::RequestClientStrategySplit(const std::string& order_no, const std::string& trade_no,
                                                const std::string& skey, const std::vector<std::pair<int, int>>& splits,
                                                Session session, const Location& location,
                                                const StrategyResultCallback& callback) {
  const ClientStrategyPositionModel::StrategyKey key{order_no, trade_no, skey};
  PostRequest(&ContextAPIImpl::client_strategy_position_model_, session, location, callback,
              [key, splits](ClientStrategyPositionModel& model, int session_id, const Location& at, const auto& reply) {
                model.RequestClientStrategySplit(key, splits, session_id, at, reply);
              });
}

void ContextAPIImpl::RequestKLine(const std::string& symbol, _RVK_KLineType type, unsigned long from_day,
                                  unsigned long to_day, Session session, const Location& location,
                                  const KLineCallback& callback) {
  const KLineModel::Param param{symbol, type, from_day, to_day};
  PostRequest(&ContextAPIImpl::kline_model_, session, location, callback,
              [param](KLineModel& model, int session_id, const Location& at, const auto& reply) {
                model.Request(param, session_id, at, reply);
              });
}

void ContextAPIImpl::ChangePassword(const std::string& user_id, const std::string& old_password,
                                    const std::string& new_password, korvane_common::TorviVersionType version_type,
                                    Session session, const Location& location, const ChangePasswordCallback& callback) {
  // One copy of the passwords travels with the task; the model wipes it.
  auto param = std::make_shared<ChangePasswordModel::RequestParam>(
      ChangePasswordModel::RequestParam{user_id, old_password, new_password, version_type});
  PostRequest(&ContextAPIImpl::change_password_model_, session, location, callback,
              [param](ChangePasswordModel& model, int session_id, const Location& at, const auto& reply) {
                model.ChangePassword(*param, session_id, at, reply);
              });
}

void ContextAPIImpl::OnTradeSessionClosed() {
  PostToContextThread(FROM_HERE, [this] {
    if (shut_down_ || !models_) return;
    for (const auto& model : *models_) model->OnTradeSessionClosed();
  });
}

void ContextAPIImpl::DisconnectContextAPISession(int context_api_session_id) {
  PostToContextThread(FROM_HERE, [this, context_api_session_id] {
    if (shut_down_ || !models_) return;
    for (const auto& model : *models_) model->OnSessionDisconnected(context_api_session_id);
  });
}
