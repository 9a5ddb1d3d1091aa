// CurrencyAccountBalance: the balance of one account in one currency for one market, as
// the trade server reports it in margin-values pushes, and the figures derived from it: net
// asset value, buying power, margin call and margin percent.
//
// A value class without a lock: a balance is filled by one thread before it is published
// through a shared pointer and only read afterwards; the account balance model changes a
// published balance only by publishing a changed Clone in its place. The equity HKD
// maximum margin and the NAV-ready flag are atomic and may be read on any thread.
//
// Two formula sets: the stock-option one for margin types 1 and 4, the equity one for the
// others. kNoValue (DBL_MAX) marks a missing today or floating profit/loss and a margin
// percent without initial margin.

#ifndef TORVIAPI_INCLUDE_TORVIAPI_CONTEXT_CURRENCY_ACCOUNT_BALANCE_H_
#define TORVIAPI_INCLUDE_TORVIAPI_CONTEXT_CURRENCY_ACCOUNT_BALANCE_H_

#include <atomic>
#include <cfloat>
#include <string>

#include <boost/shared_ptr.hpp>

#include "torviapi/context/market_types.h"

struct ClientMarginQueryValueRsp;
struct tagCLIENT_MARGINVALUES_PUSH_RSP;

// The trading period of a balance: 1 day trade, anything else overnight.
using PeriodType = int;

class CurrencyAccountBalance {
 public:
  static constexpr double kNoValue = DBL_MAX;

  CurrencyAccountBalance() = default;
  CurrencyAccountBalance& operator=(const CurrencyAccountBalance&) = delete;

  // A new balance with every field copied, the atomic ones read and stored atomically.
  boost::shared_ptr<CurrencyAccountBalance> Clone() const;

  const std::string& GetAccountID() const { return account_id_; }
  korvane_common::MarketMarginAccountType GetMarketType() const { return market_type_; }
  const std::string& GetCurrency() const { return currency_; }
  double GetOpenBalance() const { return open_balance_; }
  double GetBuyingPower() const { return buying_power_; }
  double GetNetAssetValue() const { return net_asset_value_; }
  double GetMarginCall() const { return margin_call_; }
  double GetProfitLoss() const { return profit_loss_; }
  // 0 while there is no value.
  double GetTodayProfitLoss() const { return today_profit_loss_ == kNoValue ? 0 : today_profit_loss_; }
  double GetInitialMargin() const { return initial_margin_; }
  double GetMaintainMargin() const { return maintain_margin_; }
  double GetCashBalance() const { return cash_balance_; }
  double GetCreditLimit() const { return credit_limit_; }
  double GetMaxMargin() const { return max_margin_; }
  double GetDayMarginPercent() const { return day_margin_percent_; }
  double GetNightMarginPercent() const { return night_margin_percent_; }
  double GetCharges() const { return charges_; }
  double GetMarginPercent() const { return margin_percent_; }
  double GetCashIO() const { return cash_io_; }
  double GetCurrencyRate() const { return currency_rate_; }
  double GetMarginLevel() const { return margin_level_; }
  double GetTransactionAmount() const { return transaction_amount_; }
  double GetContractValue() const { return contract_value_; }
  double GetMaintainMarginPercent() const { return maintain_margin_percent_; }
  PeriodType GetPreiod() const { return period_; }
  double GetOptionValue() const { return option_value_; }
  double GetNetAssetValue_NoProfitLoss() const { return net_asset_value_no_profit_loss_; }
  bool HasBeenReady() const { return has_been_ready_; }
  bool IsNAVReady() { return nav_ready_.load(); }
  double GetEqtHKDMaxMargin() const { return eqt_hkd_max_margin_.load(); }

  void SetAccountID(const std::string& account_id) { account_id_ = account_id; }
  void SetMarketType(korvane_common::MarketMarginAccountType type) { market_type_ = type; }
  void SetCurrency(const std::string& currency) { currency_ = currency; }
  void SetMarginType(korvane_common::MarginAccountTypeType type) { margin_type_ = type; }
  void SetMaintainMargnPercent(double percent) { maintain_margin_percent_ = percent; }
  void SetEqtHKDMaxMargin(double value) { eqt_hkd_max_margin_.store(value); }

  // The profit/loss of the live positions; recomputes and makes the balance NAV ready.
  void UpdateTodayPL(double floating_profit_loss, double today_value);

 private:
  friend class AccountBalanceModel;
  // The client module's balance item fills its balance from margin replies and pushes.
  friend class CAccountBalanceItem;
  friend struct CurrencyAccountBalanceForTesting;

  CurrencyAccountBalance(const CurrencyAccountBalance& other);

  void CalcNetAssetValue();
  void CalcBuyingPower();
  void CalcMarginCall();
  void CalcMarginPercent();
  bool IsHKFSTK() const;
  // The fill from one margin-values record, which is only read; recomputes nothing and
  // leaves "has been ready" to the caller.
  void HandleMarginValuesPush(const tagCLIENT_MARGINVALUES_PUSH_RSP* record);
  // The same fill from a margin query reply, which carries the same figures.
  void HandleMarginValuesPush(const ClientMarginQueryValueRsp* record);
  template <class Record>
  void FillFromMarginRecord(const Record* record);
  // The option value from a margin query record (any record with OptionsValue).
  template <class T>
  void SetSpecialData(const T* record) {
    option_value_ = record->OptionsValue;
  }

  std::string account_id_;
  korvane_common::MarketMarginAccountType market_type_{};
  std::string currency_;
  korvane_common::MarginAccountTypeType margin_type_{};
  double open_balance_ = 0;
  double buying_power_ = 0;
  double net_asset_value_ = 0;
  double margin_call_ = 0;
  double profit_loss_ = 0;
  double base_profit_loss_ = 0;
  double today_profit_loss_ = kNoValue;
  double initial_margin_ = 0;
  double maintain_margin_ = 0;
  double cash_balance_ = 0;
  double credit_limit_ = 0;
  double max_margin_ = 0;
  double day_margin_percent_ = 0;
  double night_margin_percent_ = 0;
  double charges_ = 0;
  double margin_percent_ = 0;
  double cash_io_ = 0;
  double currency_rate_ = 1.0;
  double margin_level_ = 0;
  double floating_profit_loss_ = kNoValue;
  double transaction_amount_ = 0;
  double adjusted_premium_ = 0;
  double contract_value_ = 0;
  double maintain_margin_percent_ = 0;
  PeriodType period_ = 1;
  double option_value_ = 0;
  bool has_been_ready_ = false;
  std::atomic<double> eqt_hkd_max_margin_{0};
  std::atomic<bool> nav_ready_{false};
  double net_asset_value_no_profit_loss_ = 0;
};

#endif  // TORVIAPI_INCLUDE_TORVIAPI_CONTEXT_CURRENCY_ACCOUNT_BALANCE_H_
