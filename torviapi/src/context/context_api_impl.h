// ContextAPIImpl: the one ContextAPI. Owns the models, which it creates in Initial and
// deletes in Shutdown, both on the context thread; request tasks look their model up there.

#ifndef TORVIAPI_SRC_CONTEXT_CONTEXT_API_IMPL_H_
#define TORVIAPI_SRC_CONTEXT_CONTEXT_API_IMPL_H_

#include <functional>
#include <memory>
#include <vector>

#include "torviapi/context/context_api.h"
#include "torviapi/context/request_result_reply.h"

// Forward declarations suffice here because the class holds these models by pointer or through
// smart pointers. Code that deletes the models, or calls into them, needs the full types.
class AccountBalanceModel;
class AccountCurrencyListModel;
class AccountInfoModel;
class BaseModel;
class CashBalanceModel;
class ChangePasswordModel;
class ClientStrategyPositionModel;
class FxRateModel;
class KLineModel;
class SymbolDetailModel;
class SystemStatusModel;

// Each request names its model by a pointer to member and hands PostRequest a callable that calls
// into that model. Model state then changes on one thread and needs no lock of its own.
class ContextAPIImpl : public ContextAPI {
 public:
  ContextAPIImpl();
  // Posted tasks capture `this`, so the object must stay at one address and outlive the tasks that
  // use it. A copy would also carry raw model pointers to models it does not own.
  ContextAPIImpl(const ContextAPIImpl&) = delete;
  ContextAPIImpl& operator=(const ContextAPIImpl&) = delete;
  // Must be defined where BaseModel is complete, since destroying models_ deletes BaseModel
  // objects.
  ~ContextAPIImpl() override;

  void Initial() override;
  void Shutdown() override;
  void RequestSymbolDetails(const std::vector<std::string>& symbols, Session session, const Location& location,
                            const SymbolDetailsCallback& callback) override;
  void RequestSymbolDetail(const std::string& symbol, Session session, const Location& location,
                           const SymbolDetailsCallback& callback) override;
  void RequestCashBalance(const std::string& account_id, Session session, const Location& location,
                          const CashBalanceCallback& callback) override;
  // The two pointers are borrowed. The request is served after this call may have returned, so
  // whatever it needs from them has to be copied before posting, unless the caller keeps the
  // records alive.
  void RequestCashBalanceWithACDetails(const std::string& account_id,
                                       const tagASSOCIATED_ACCOUNT_LIST_RSP::_ItemDataStream* account_details,
                                       const system_general_settings_list_t* settings, Session session,
                                       const Location& location, const CashBalanceCallback& callback) override;
  void RequestAccountInfo(const std::string& account_id, Session session, const Location& location,
                          const AccountInfoCallback& callback) override;
  void RequestAccountBalance(const std::string& account_id, korvane_common::MarketMarginAccountType market_type,
                             const std::string& currency, Session session, const Location& location,
                             const AccountBalanceCallback& callback) override;
  void RequestAccountBalanceWithDetails(const std::string& account_id, const system_general_settings_list_t* settings,
                                        korvane_common::MarketMarginAccountType market_type,
                                        const std::string& currency, Session session, const Location& location,
                                        const AccountBalanceCallback& callback) override;
  // The callback can run more than once: FxRateModel keeps the reply and runs it again for each
  // push that leaves the table complete.
  void RequestFxRate(Session session, const Location& location, const FxRateCallback& callback) override;
  // FxRateModel uses this request too, to learn which NHK rates to expect. It accepts a null or
  // empty list as the answer.
  void RequestAccountCurrencyList(Session session, const Location& location,
                                  const CurrencyListCallback& callback) override;
  void RequestSystemStatus(Session session, const Location& location, const SystemStatusCallback& callback) override;
  void RequestClientStrategyPosition(const std::string& account_id, Session session, const Location& location,
                                     const StrategyPositionCallback& callback) override;
  void RequestClientStrategyPositionSummary(const std::string& account_id, Session session, const Location& location,
                                            const StrategySummaryCallback& callback) override;
  void RequestClientStrategyUpdate(const std::string& order_no, const std::string& trade_no, const std::string& skey,
                                   int strategy, Session session, const Location& location,
                                   const StrategyResultCallback& callback) override;
  void RequestClientStrategySplit(const std::string& order_no, const std::string& trade_no, const std::string& skey,
                                  const std::vector<std::pair<int, int>>& splits, Session session,
                                  const Location& location, const StrategyResultCallback& callback) override;
  // KLineModel passes both days on as 32-bit values, so they must fit in 32 bits even where
  // unsigned long is wider.
  void RequestKLine(const std::string& symbol, _RVK_KLineType type, unsigned long from_day, unsigned long to_day,
                    Session session, const Location& location, const KLineCallback& callback) override;
  void ChangePassword(const std::string& user_id, const std::string& old_password, const std::string& new_password,
                      korvane_common::TorviVersionType version_type, Session session, const Location& location,
                      const ChangePasswordCallback& callback) override;
  // Takes the bare id rather than the session, because ContextAPISession calls it from its
  // destructor as well. It is the same id that PostRequest gives to `serve`.
  void DisconnectContextAPISession(int context_api_session_id) override;
  void OnTradeSessionClosed() override;

 private:
  // std::function needs a copyable task. The one from PostRequest qualifies when `serve` is
  // copyable, as its other captures are plain values or a counted reference.
  void PostToContextThread(const Location& location, std::function<void()> task);
  // The shape of every request: the caller's reply is made on the calling thread, then
  // `serve` runs on the context thread with the model `model` names (a request that finds
  // no model is not served), the caller's session id, the Location and the reply. A
  // request without a live session is not served either: its caller can receive nothing,
  // and what a model kept for it would wait for a disconnect notice that never comes.
  template <class Model, class T, class Serve>
  void PostRequest(Model* ContextAPIImpl::*model, Session session, const Location& location,
                   const base::Callback<void(T)>& callback, Serve serve) {
    // Checked before anything is allocated or posted; the callback is not run in this case.
    if (!session.get()) return;
    scoped_refptr<RequestResultReply<T>> reply = new RequestResultReply<T>(session, location, callback);
    // Read now and carried as a plain int, so the task does not have to touch the session, which
    // may be gone by the time it runs.
    const int session_id = reply->context_api_session_id();
    // `serve` is copied into the task, so it must hold its own arguments by value: a captured
    // reference to a caller's string could dangle. The lambda is not mutable, so `serve` must also
    // be callable as const.
    PostToContextThread(location, [this, model, serve, session_id, location, reply] {
      // The member is read when the task runs, not when it is posted. A request posted before the
      // models exist is still served if their creation runs first.
      if (Model* served = this->*model) serve(*served, session_id, location, reply);
    });
  }
  void DoInitial();
  void DoShutdown();

  // Context thread only, like the models.
  bool shut_down_ = false;
  // Sole owner of the models. The raw pointers below only point into it, so they must be set to
  // null when it is emptied: PostRequest takes a non-null pointer as a live model.
  std::unique_ptr<std::vector<std::unique_ptr<BaseModel>>> models_;
  SymbolDetailModel* symbol_detail_model_ = nullptr;
  CashBalanceModel* cash_balance_model_ = nullptr;
  AccountInfoModel* account_info_model_ = nullptr;
  AccountBalanceModel* account_balance_model_ = nullptr;
  FxRateModel* fx_rate_model_ = nullptr;
  ChangePasswordModel* change_password_model_ = nullptr;
  AccountCurrencyListModel* account_currency_list_model_ = nullptr;
  SystemStatusModel* system_status_model_ = nullptr;
  KLineModel* kline_model_ = nullptr;
  ClientStrategyPositionModel* client_strategy_position_model_ = nullptr;
};

#endif  // TORVIAPI_SRC_CONTEXT_CONTEXT_API_IMPL_H_
