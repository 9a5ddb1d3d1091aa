// ContextAPI: the process-wide service through which panes, the client module and the
// models themselves ask the data models for symbol details, cash balances, account
// information, balances, exchange rates, currency lists, strategy positions, the status of
// the server services, K-line history and password changes.
//
// Every model lives on the context thread (CORE). A request operation may be called from
// any thread that has a task runner (the UI thread or a process thread): it posts the
// request to the context thread and the result comes back to the calling thread, to the
// callback, only while the caller's session exists. A request that reaches the context
// thread while no models exist (before Initial or after Shutdown) is not served, and one
// made with a session that no longer exists is not served either. No request reports an
// error: it ends in the callbacks its model describes, or in none.
//
// Initial and Shutdown post to the context thread; the context API is created on first
// Get and lives to the end of the process.

#ifndef TORVIAPI_INCLUDE_TORVIAPI_CONTEXT_CONTEXT_API_H_
#define TORVIAPI_INCLUDE_TORVIAPI_CONTEXT_CONTEXT_API_H_

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "base/callback.h"
#include "base/location.h"
#include "base/weak_ptr.h"
#include "torviapi/context/market_types.h"
#include "torviapi/replies/account_info_replies.h"

class AccountBaseInfo;
class CAPITrait;
class ClientStrategyPositionList;
class ClientStrategyPositionSummaryList;
class ContextAPISession;
class CurrencyAccountBalance;
class MarketAmountCashBalanceContainer;
class FxRateResult;
class KLineResult;
class SymbolDetailReplyResult;
class SystemStatus;
struct system_general_settings_list_t;
// The K-line period (torviapi/kline_records.h names its values).
enum _RVK_KLineType : std::int32_t;

class ContextAPI {
 public:
  using Session = base::WeakPtr<ContextAPISession>;
  using Location = tracked_objects::Location;
  using SymbolDetailsCallback = base::Callback<void(boost::shared_ptr<const SymbolDetailReplyResult>)>;
  using CashBalanceCallback = base::Callback<void(boost::shared_ptr<const MarketAmountCashBalanceContainer>)>;
  using AccountInfoCallback = base::Callback<void(boost::shared_ptr<const AccountBaseInfo>)>;
  using AccountBalanceCallback = base::Callback<void(boost::shared_ptr<const CurrencyAccountBalance>)>;
  using FxRateCallback = base::Callback<void(boost::shared_ptr<const FxRateResult>)>;
  using SystemStatusCallback =
      base::Callback<void(boost::shared_ptr<const std::vector<boost::shared_ptr<SystemStatus>>>)>;
  using CurrencyListCallback = base::Callback<void(boost::shared_ptr<const std::vector<std::string>>)>;
  using StrategyPositionCallback = base::Callback<void(boost::shared_ptr<const ClientStrategyPositionList>)>;
  using StrategySummaryCallback = base::Callback<void(boost::shared_ptr<const ClientStrategyPositionSummaryList>)>;
  // 0 when the server took the change, else its error number.
  using StrategyResultCallback = base::Callback<void(int)>;
  using KLineCallback = base::Callback<void(boost::shared_ptr<const KLineResult>)>;
  using ChangePasswordCallback = base::Callback<void(const boost::shared_ptr<CAPITrait>&)>;

  // The one instance; thread-safe creation on first use.
  static ContextAPI* Get();

  virtual void Initial() = 0;
  virtual void Shutdown() = 0;

  virtual void RequestSymbolDetails(const std::vector<std::string>& symbols, Session session, const Location& location,
                                    const SymbolDetailsCallback& callback) = 0;
  // The same as RequestSymbolDetails with a list of this one symbol.
  virtual void RequestSymbolDetail(const std::string& symbol, Session session, const Location& location,
                                   const SymbolDetailsCallback& callback) = 0;
  // A subscription: the account's cash balances after every change, until the session
  // disconnects. A session follows one account.
  virtual void RequestCashBalance(const std::string& account_id, Session session, const Location& location,
                                  const CashBalanceCallback& callback) = 0;
  // As RequestCashBalance, with the account's item of the associated-account list (may be
  // null: then the model asks for it) and the general settings (may be null; used only
  // with the item, for the base balances of every account from then on). Both are only
  // read during the call.
  virtual void RequestCashBalanceWithACDetails(const std::string& account_id,
                                               const tagASSOCIATED_ACCOUNT_LIST_RSP::_ItemDataStream* account_details,
                                               const system_general_settings_list_t* settings, Session session,
                                               const Location& location, const CashBalanceCallback& callback) = 0;
  virtual void RequestAccountInfo(const std::string& account_id, Session session, const Location& location,
                                  const AccountInfoCallback& callback) = 0;
  // A subscription: a new balance after every margin-values push of the key, until the
  // session disconnects.
  virtual void RequestAccountBalance(const std::string& account_id, korvane_common::MarketMarginAccountType market_type,
                                     const std::string& currency, Session session, const Location& location,
                                     const AccountBalanceCallback& callback) = 0;
  // As RequestAccountBalance; `settings` (may be null, only read during the call) gives the
  // maintenance margin percentages for balances made from now on.
  virtual void RequestAccountBalanceWithDetails(const std::string& account_id,
                                                const system_general_settings_list_t* settings,
                                                korvane_common::MarketMarginAccountType market_type,
                                                const std::string& currency, Session session, const Location& location,
                                                const AccountBalanceCallback& callback) = 0;
  // A subscription: the rate table each time a rate push leaves it complete.
  virtual void RequestFxRate(Session session, const Location& location, const FxRateCallback& callback) = 0;
  virtual void RequestAccountCurrencyList(Session session, const Location& location,
                                          const CurrencyListCallback& callback) = 0;
  // One callback per server service answer, each with all three services as they stand.
  virtual void RequestSystemStatus(Session session, const Location& location, const SystemStatusCallback& callback) = 0;
  // The account's strategy positions with their symbol details, again after each strategy
  // update of the account; one position caller per account and one account per session
  // (client_strategy_position_model.h).
  virtual void RequestClientStrategyPosition(const std::string& account_id, Session session, const Location& location,
                                             const StrategyPositionCallback& callback) = 0;
  // The account's totals per strategy, with every position answer for the account.
  virtual void RequestClientStrategyPositionSummary(const std::string& account_id, Session session,
                                                    const Location& location,
                                                    const StrategySummaryCallback& callback) = 0;
  // Moves the position of the key (of the account the session follows) to `strategy`.
  virtual void RequestClientStrategyUpdate(const std::string& order_no, const std::string& trade_no,
                                           const std::string& skey, int strategy, Session session,
                                           const Location& location, const StrategyResultCallback& callback) = 0;
  // Splits the position of the key over (quantity, strategy) pairs.
  virtual void RequestClientStrategySplit(const std::string& order_no, const std::string& trade_no,
                                          const std::string& skey, const std::vector<std::pair<int, int>>& splits,
                                          Session session, const Location& location,
                                          const StrategyResultCallback& callback) = 0;
  // The bars of `symbol` of one K-line type from `from_day` to `to_day` (yyyymmdd; 0 and 0
  // for the types that take no range): one answer when the reply comes.
  virtual void RequestKLine(const std::string& symbol, _RVK_KLineType type, unsigned long from_day,
                            unsigned long to_day, Session session, const Location& location,
                            const KLineCallback& callback) = 0;
  // Changes the user's password in two steps with the trade server; one answer, a verify
  // handle with the server's answer or an error record (change_password_model.h).
  virtual void ChangePassword(const std::string& user_id, const std::string& old_password,
                              const std::string& new_password, korvane_common::TorviVersionType version_type,
                              Session session, const Location& location, const ChangePasswordCallback& callback) = 0;
  // Tells every model that the session has gone; ignored after Shutdown.
  virtual void DisconnectContextAPISession(int context_api_session_id) = 0;
  // Tells every model that the trade session's connection has closed (lost, or ended), so
  // that what waits for an answer over it ends; ignored after Shutdown. Any thread.
  virtual void OnTradeSessionClosed() = 0;

 protected:
  ContextAPI() = default;
  virtual ~ContextAPI() = default;
};

#endif  // TORVIAPI_INCLUDE_TORVIAPI_CONTEXT_CONTEXT_API_H_
