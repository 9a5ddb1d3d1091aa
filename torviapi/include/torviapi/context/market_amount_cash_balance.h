// MarketAmountCashBalance: the cash rows of one market of an account ("FIO" HK futures,
// "EO" HK stock options, "GFIO" non-HK futures), one row per currency in the order the
// currencies first came, and their sums converted with the rate table: each figure into
// the market's settlement currency (HKD, HKD, USD), and the available plus unpresented
// deposit into HKD.
//
// The sums are 0 until the group holds a rate table (HasBeenReady). A row whose rate cannot
// be known (FxRateResult::kNoRate) makes every sum it enters the marker too: a sum is never
// a plausible number that left a row out or took it at a made-up rate.
//
// A value class without a lock. The cash balance model changes a group only as a fresh
// Clone, whose rows are shared with the source and replaced, never written, when they
// change; a group handed out through boost::shared_ptr<const ...> never changes.

#ifndef TORVIAPI_INCLUDE_TORVIAPI_CONTEXT_MARKET_AMOUNT_CASH_BALANCE_H_
#define TORVIAPI_INCLUDE_TORVIAPI_CONTEXT_MARKET_AMOUNT_CASH_BALANCE_H_

#include <string>
#include <vector>

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

#include "torviapi/context/currency_cash_balance.h"
#include "torviapi/context/market_types.h"

class CashVoucherOrder;
class CurrencyAccountBalance;
class FxRateResult;

class MarketAmountCashBalance {
 public:
  // The settlement currency comes from the market: empty for a market outside the three.
  explicit MarketAmountCashBalance(const std::string& market);

  // Shares the rows and the rate table.
  boost::shared_ptr<MarketAmountCashBalance> Clone() const {
    return boost::shared_ptr<MarketAmountCashBalance>(new MarketAmountCashBalance(*this));
  }

  // Replaces `*rows` with the group's rows, in order.
  void GetCurrencyCashBalances(std::vector<boost::shared_ptr<const CurrencyCashBalance>>* rows) const;
  bool HasBeenReady() const { return fx_rate_result_ != nullptr; }
  bool FindIfHelper(const std::string& market) const { return market_ == market; }

  const std::string& currency() const { return currency_; }
  double prev_balance() const { return prev_balance_; }
  double unsettled_withdrawal() const { return unsettled_withdrawal_; }
  double today_io() const { return today_io_; }
  double available() const { return available_; }
  double unpresented_deposit() const { return unpresented_deposit_; }
  double equivalent_hkd() const { return equivalent_hkd_; }
  // The value of one unit of the settlement currency in HKD; 0 without a rate table or for
  // an HKD market, the marker when the table lacks the rate.
  double fx_rate() const;
  // -1 for a market outside the three.
  korvane_common::MarketMarginAccountType market_margin_account_type() const;

  // The row of the item's currency is made anew from the item (a row that was there loses
  // its balances until the next base balance). The sums are left to CalcAmount.
  void HandleClientCashBlanceList(const tagCLIENT_CASHBALANCE_LIST_RSP::_ItemDataStream* item);
  // Applies the base balance to its currency's row, drops a row left all zero (a new
  // all-zero row is not added), then recomputes the sums.
  void HandleBaseAccountBalance(const boost::shared_ptr<const CurrencyAccountBalance>& balance);
  // Applies the voucher to its currency's row, drops a row it leaves all zero; a new
  // currency always gets its row. The sums are left to CalcAmount.
  void HandleCashVoucherPush(const boost::shared_ptr<const CashVoucherOrder>& order);
  // Takes the table (null allowed) and recomputes the sums.
  void HandleFxRate(const boost::shared_ptr<const FxRateResult>& table);
  // Recomputes the six sums and gives each row its rate into the settlement currency;
  // nothing changes without a rate table.
  void CalcAmount();

 private:
  using Row = boost::shared_ptr<CurrencyCashBalance>;
  using RowValue = boost::function<double(const CurrencyCashBalance&)>;

  MarketAmountCashBalance(const MarketAmountCashBalance& other) = default;

  // Sum over the rows of the value converted into `to_currency`, in row order.
  double AmountToSpecifyCurrency(const RowValue& value, const std::string& to_currency) const;
  static double CalcEquivalentHKD(const CurrencyCashBalance& row);
  std::string CalcExchange() const;
  static std::string CalcMarketSettleCurrency(const std::string& market);
  static bool IsNullCashBalance(const CurrencyCashBalance& row);
  // Replaces each row whose rate the table changes with a clone that carries it.
  void UpdateRowRates();
  std::vector<Row>::iterator FindRow(const std::string& currency);

  std::vector<Row> currency_cash_balances_;
  boost::shared_ptr<const FxRateResult> fx_rate_result_;
  std::string market_;
  std::string currency_;
  double prev_balance_ = 0;
  double unsettled_withdrawal_ = 0;
  double today_io_ = 0;
  double available_ = 0;
  double unpresented_deposit_ = 0;
  double equivalent_hkd_ = 0;
};

#endif  // TORVIAPI_INCLUDE_TORVIAPI_CONTEXT_MARKET_AMOUNT_CASH_BALANCE_H_
