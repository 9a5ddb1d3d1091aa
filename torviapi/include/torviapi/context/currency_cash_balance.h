// CurrencyCashBalance: one currency's cash row of one market ("FIO", "EO" or "GFIO") of an
// account, in the row's own currency: the opening balance, today's cash in and out, what is
// available, the withdrawals not yet settled and the deposits not yet presented.
//
// A value class without a lock. The cash balance model changes a row only as a fresh
// Clone, before it is shared; a row handed out through boost::shared_ptr<const ...> is
// never written again, so any thread may read it.

#ifndef TORVIAPI_INCLUDE_TORVIAPI_CONTEXT_CURRENCY_CASH_BALANCE_H_
#define TORVIAPI_INCLUDE_TORVIAPI_CONTEXT_CURRENCY_CASH_BALANCE_H_

#include <string>

#include <boost/shared_ptr.hpp>

#include "torviapi/context/market_types.h"
#include "torviapi/replies/cash_voucher_replies.h"

class CashVoucherOrder;
class CurrencyAccountBalance;

class CurrencyCashBalance {
 public:
  boost::shared_ptr<CurrencyCashBalance> Clone() const {
    return boost::shared_ptr<CurrencyCashBalance>(new CurrencyCashBalance(*this));
  }

  const std::string& account_type() const { return account_type_; }
  const std::string& currency() const { return currency_; }
  double prev_balance() const { return prev_balance_; }
  double today_io() const { return today_io_; }
  double available() const { return available_; }
  double unsettled_withdrawal() const { return unsettled_withdrawal_; }
  double unpresented_deposit() const { return unpresented_deposit_; }
  // The factor that turns the row's currency into its market's settlement currency, as the
  // market's sums take it: 0 until the market holds a rate table (the cash panes show it
  // empty), the no-value marker when the table lacks the rate.
  double fx_rate() const { return fx_rate_; }

  // Takes the market, currency, unsettled withdrawal and unpresented deposit of one list
  // item; the other figures keep their values.
  void HandleClientCashBlanceList(const tagCLIENT_CASHBALANCE_LIST_RSP::_ItemDataStream* item);
  // Takes the opening balance and today's in and out of the currency's base balance and
  // recomputes what is available; fills an empty currency or market from the balance.
  void HandleBaseAccountBalance(const boost::shared_ptr<const CurrencyAccountBalance>& balance);
  // Applies one voucher to the unsettled withdrawal or the unpresented deposit; what is
  // available changes only with the next base balance.
  void HandleCashVoucherPush(const boost::shared_ptr<const CashVoucherOrder>& order);
  // Set by the row's market from its rate table.
  void SetFxRate(double rate) { fx_rate_ = rate; }

 private:
  static std::string MarketTypeToAccountType(korvane_common::MarketMarginAccountType type);

  std::string account_type_;
  std::string currency_;
  double prev_balance_ = 0;
  double today_io_ = 0;
  double available_ = 0;
  double unsettled_withdrawal_ = 0;
  double unpresented_deposit_ = 0;
  double fx_rate_ = 0;
};

#endif  // TORVIAPI_INCLUDE_TORVIAPI_CONTEXT_CURRENCY_CASH_BALANCE_H_
