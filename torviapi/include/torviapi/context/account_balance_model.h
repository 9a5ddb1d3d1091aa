// AccountBalanceModel: answers RequestAccountBalance with the balance of an account in one
// currency for one market, and keeps answering: every margin-values push of that key
// reaches every caller of the key as a new balance, until the caller's session
// disconnects.
//
// Context thread only. One subscription (CLIENT_MARGINVALUES_PUSH through the broadcast
// manager) and one balance serve all callers of a key (account, market type, currency);
// the last caller's disconnect unsubscribes and drops the balance. Callers are first
// answered by the key's first push. The maintenance margin percentages come from
// SYSTEM_GENERAL_SETTINGS_LIST, asked once per model life, or from the settings a caller
// passes.

#ifndef TORVIAPI_INCLUDE_TORVIAPI_CONTEXT_ACCOUNT_BALANCE_MODEL_H_
#define TORVIAPI_INCLUDE_TORVIAPI_CONTEXT_ACCOUNT_BALANCE_MODEL_H_

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "torviapi/context/base_model.h"
#include "torviapi/context/currency_account_balance.h"
#include "torviapi/context/request_result_reply.h"
#include "torviapi/context/system_general_settings.h"

struct system_general_settings_list_t;

class AccountBalanceModel : public BaseModel {
 public:
  using Reply = RequestResultReply<boost::shared_ptr<const CurrencyAccountBalance>>;
  using RequestTuple = std::tuple<std::string, korvane_common::MarketMarginAccountType, std::string>;

  // The margin type of a key; 0 for a combination outside the table.
  static korvane_common::MarginAccountTypeType MarginTypeOf(korvane_common::MarketMarginAccountType market_type,
                                                            const std::string& currency);
  // The currency text of a key's subscription: empty for HK futures in USD.
  static std::string SubscriptionCurrencyOf(korvane_common::MarketMarginAccountType market_type,
                                            const std::string& currency);

  ~AccountBalanceModel() override;

  void RequestAccountBalance(const std::string& account_id, korvane_common::MarketMarginAccountType market_type,
                             const std::string& currency, int context_api_session_id,
                             const tracked_objects::Location& location, const scoped_refptr<Reply>& reply);
  // As RequestAccountBalance, after taking the settings (when not null) for balances made
  // from now on.
  void RequestAccountBalanceWithDetails(const boost::shared_ptr<const SystemGeneralSettings>& settings,
                                        const std::string& account_id,
                                        korvane_common::MarketMarginAccountType market_type,
                                        const std::string& currency, int context_api_session_id,
                                        const tracked_objects::Location& location, const scoped_refptr<Reply>& reply);
  void OnSessionDisconnected(int context_api_session_id) override;

 private:
  void OnSystemGeneralSettings(const boost::shared_ptr<CAPITrait>& handle);
  void OnMarginValuesPush(const boost::shared_ptr<BasePushRespond>& push, const RequestTuple& tuple);
  void NotifyReplys(const RequestTuple& tuple);
  void Unsubscribe(const RequestTuple& tuple);

  boost::shared_ptr<const SystemGeneralSettings> system_general_settings_;
  bool settings_requested_ = false;
  std::map<RequestTuple, boost::shared_ptr<CurrencyAccountBalance>> balances_;
  std::map<RequestTuple, std::vector<scoped_refptr<Reply>>> request_tuple_to_replys_;
  std::map<int, std::vector<RequestTuple>> session_id_to_request_tuple_;
};

#endif  // TORVIAPI_INCLUDE_TORVIAPI_CONTEXT_ACCOUNT_BALANCE_MODEL_H_
