// CashBalanceModel: answers RequestCashBalance with an account's cash balances, one group
// per market the account trades, and keeps answering: every session of the account gets a
// snapshot after each change (account details, list reply, base balance, voucher push, rate
// table) until it disconnects.
//
// Context thread only. Per account it asks the account information model for the markets
// (unless the caller passed the details), sends CLIENT_CASHBALANCE_LIST per market, then
// follows the base balances of the account balance model (HK futures in HKD, CNY and USD;
// stock options in HKD and CNY; non-HK futures in every account currency) and the
// account's cash voucher pushes. It does all of that under an inner session per account,
// so that the last caller's disconnect cuts off everything still on its way. The rate
// table is shared by every account.
//
// A session follows one account: a second request from a session already following one
// is refused and never answered.

#ifndef TORVIAPI_INCLUDE_TORVIAPI_CONTEXT_CASH_BALANCE_MODEL_H_
#define TORVIAPI_INCLUDE_TORVIAPI_CONTEXT_CASH_BALANCE_MODEL_H_

#include <map>
#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "torviapi/context/account_base_info.h"
#include "torviapi/context/base_model.h"
#include "torviapi/context/market_amount_cash_balance_container.h"
#include "torviapi/context/request_result_reply.h"

class CurrencyAccountBalance;
class FxRateResult;
struct system_general_settings_list_t;
struct tagCLIENT_CASHBALANCE_LIST;

class CashBalanceModel : public BaseModel {
 public:
  using Result = boost::shared_ptr<const MarketAmountCashBalanceContainer>;
  using Reply = RequestResultReply<Result>;

  ~CashBalanceModel() override;

  // `account_details` (may be null) spares the account information request; `settings`
  // (may be null, only with details) gives the maintenance margin percentages of every
  // later base balance request of the model.
  void RequestWithACDetails(const std::string& account_id, int context_api_session_id,
                            const tracked_objects::Location& location, const scoped_refptr<Reply>& reply,
                            const boost::shared_ptr<const AccountBaseInfo>& account_details,
                            const boost::shared_ptr<const system_general_settings_list_t>& settings);
  void Request(const std::string& account_id, int context_api_session_id, const tracked_objects::Location& location,
               const scoped_refptr<Reply>& reply);
  void OnSessionDisconnected(int context_api_session_id) override;

 private:
  void HandleAccountDetails(const std::string& account_id, boost::shared_ptr<const AccountBaseInfo> info);
  void HandleClientCashBalanceList(const boost::shared_ptr<CAPITrait>& handle, const std::string& account_id,
                                   const std::string& market);
  void HandleAccountCurrencyList(const std::string& account_id,
                                 boost::shared_ptr<const std::vector<std::string>> currencies);
  void HandleBaseAccountBalance(boost::shared_ptr<const CurrencyAccountBalance> balance);
  void HandleCashVoucherPush(const boost::shared_ptr<BasePushRespond>& push, const std::string& account_id);
  void HandleFxRate(boost::shared_ptr<const FxRateResult> table);

  void RequestBaseAccountBalance(const std::string& account_id, const std::string& market, const std::string& currency);
  void SendCashBalanceListRequest(const tagCLIENT_CASHBALANCE_LIST& record);
  void ReplyAll(const std::string& account_id);
  // The account's inner session; invalid when the account is not followed.
  base::WeakPtr<ContextAPISession> InnerSession(const std::string& account_id);

  std::map<std::string, boost::shared_ptr<MarketAmountCashBalanceContainer>> accounts_market_amount_cash_balance_;
  std::map<std::string, std::vector<scoped_refptr<Reply>>> account_id_to_reply_;
  std::map<int, std::string> session_id_to_account_id_;
  std::map<std::string, boost::shared_ptr<ContextAPISession>> account_id_to_inner_session_;
  boost::shared_ptr<const FxRateResult> fx_rate_result_;
  boost::shared_ptr<ContextAPISession> fx_rate_session_;
  boost::shared_ptr<const system_general_settings_list_t> system_general_settings_;
};

#endif  // TORVIAPI_INCLUDE_TORVIAPI_CONTEXT_CASH_BALANCE_MODEL_H_
