/*
 * Keeps the margin figures of one account in one currency. FillFromMarginRecord stores the figures
 * of a margin record, and UpdateTodayPL adds the live position values and then starts the
 * calculation in CalcNetAssetValue. That derives the net asset value, margin percent, buying power
 * and margin call, with separate formulas for the stock option margin types. A record alone does
 * not recalculate those four figures.
 */
#include "torviapi/context/currency_account_balance.h"

#include "korvane/packet_option.h"
#include "torviapi/replies/margin_query_replies.h"
#include "torviapi/trade_push_records.h"

namespace {

// A figure the record carries as the no-value marker counts as 0.
double ValueOrZero(double figure) { return figure == CurrencyAccountBalance::kNoValue ? 0 : figure; }

}  // namespace

// Written out because the two atomic members cannot be copied by a default constructor and need
// load(). A field added to the class must be added here as well, or Clone will return it with its
// initial value.
CurrencyAccountBalance::CurrencyAccountBalance(const CurrencyAccountBalance& other)
    : account_id_(other.account_id_),
      market_type_(other.market_type_),
      currency_(other.currency_),
      margin_type_(other.margin_type_),
      open_balance_(other.open_balance_),
      buying_power_(other.buying_power_),
      net_asset_value_(other.net_asset_value_),
      margin_call_(other.margin_call_),
      profit_loss_(other.profit_loss_),
      base_profit_loss_(other.base_profit_loss_),
      today_profit_loss_(other.today_profit_loss_),
      initial_margin_(other.initial_margin_),
      maintain_margin_(other.maintain_margin_),
      cash_balance_(other.cash_balance_),
      credit_limit_(other.credit_limit_),
      max_margin_(other.max_margin_),
      day_margin_percent_(other.day_margin_percent_),
      night_margin_percent_(other.night_margin_percent_),
      charges_(other.charges_),
      margin_percent_(other.margin_percent_),
      cash_io_(other.cash_io_),
      currency_rate_(other.currency_rate_),
      margin_level_(other.margin_level_),
      floating_profit_loss_(other.floating_profit_loss_),
      transaction_amount_(other.transaction_amount_),
      adjusted_premium_(other.adjusted_premium_),
      contract_value_(other.contract_value_),
      maintain_margin_percent_(other.maintain_margin_percent_),
      period_(other.period_),
      option_value_(other.option_value_),
      has_been_ready_(other.has_been_ready_),
      eqt_hkd_max_margin_(other.eqt_hkd_max_margin_.load()),
      nav_ready_(other.nav_ready_.load()),
      net_asset_value_no_profit_loss_(other.net_asset_value_no_profit_loss_) {}

boost::shared_ptr<CurrencyAccountBalance> CurrencyAccountBalance::Clone() const {
  return boost::shared_ptr<CurrencyAccountBalance>(new CurrencyAccountBalance(*this));
}

// Chooses the formula in the calculations below, for both the HKD and the CNY stock option type.
bool CurrencyAccountBalance::IsHKFSTK() const {
  return margin_type_ == korvane_common::MARGIN_STOCK_OPTIONS_HKD ||
         margin_type_ == korvane_common::MARGIN_STOCK_OPTIONS_CNY;
}

// With cash 1000, charges 10, base profit 50, floating profit 20 and no contract value, an account
// outside stock options gets 50 + 990 + 20 = 1060, or 990 without profit and loss.
void CurrencyAccountBalance::CalcNetAssetValue() {
  const double t = cash_balance_ - charges_;
  if (IsHKFSTK()) {
    // Stock options take no profit and loss figure here; the value of the positions comes in
    // through option_value_.
    net_asset_value_no_profit_loss_ = transaction_amount_ + t;
    net_asset_value_ = option_value_ + net_asset_value_no_profit_loss_;
  } else {
    net_asset_value_ = ((base_profit_loss_ + t) + floating_profit_loss_) + contract_value_;
    net_asset_value_no_profit_loss_ = contract_value_ + t;
  }
  // The order matters: the percent and the margin call may read the net asset value set above, and
  // for stock options the margin call reads the buying power.
  CalcMarginPercent();
  CalcBuyingPower();
  CalcMarginCall();
}

void CurrencyAccountBalance::CalcMarginPercent() {
  // With no margin in use there is nothing to divide by, so the percent becomes the no-value
  // marker, not 0.
  if (initial_margin_ <= 0) {
    margin_percent_ = kNoValue;
    return;
  }
  const double n = IsHKFSTK() ? (cash_io_ + open_balance_) + transaction_amount_ : net_asset_value_;
  // A ratio per hundred: 1060 over an initial margin of 500 gives 212.
  margin_percent_ = n / initial_margin_ * 100;
}

void CurrencyAccountBalance::CalcBuyingPower() {
  const double p = IsHKFSTK() ? adjusted_premium_ : profit_loss_;
  // With profit 70, credit 200, cash 1000, charges 10, initial margin 500 and no contract value
  // this is 70 + 1190 - 500 = 760.
  buying_power_ = contract_value_ + ((p + ((credit_limit_ + cash_balance_) - charges_)) - initial_margin_);
}

// The call is the shortfall as a positive amount, or 0. For stock options the credit limit is
// taken out of the buying power first: 100 with a credit of 300 leaves -200, a call of 200.
// Otherwise it is the initial margin less the net asset value: 1200 against 1060 gives 140.
void CurrencyAccountBalance::CalcMarginCall() {
  if (IsHKFSTK()) {
    double a = buying_power_;
    if (credit_limit_ > 0) a = a - credit_limit_;
    margin_call_ = a <= 0 ? -a : 0;
    return;
  }
  const double d = initial_margin_ - net_asset_value_;
  margin_call_ = d > 0 ? d : 0;
}

void CurrencyAccountBalance::UpdateTodayPL(double floating_profit_loss, double today_value) {
  floating_profit_loss_ = floating_profit_loss;
  today_profit_loss_ = base_profit_loss_ + today_value;
  profit_loss_ = base_profit_loss_ + floating_profit_loss;
  // For stock options today_value is also the value of the positions, and must be stored before
  // CalcNetAssetValue reads it.
  if (IsHKFSTK()) option_value_ = today_value;
  CalcNetAssetValue();
  // Set after the calculation, so a true flag means the net asset value has been worked out at
  // least once.
  nav_ready_.store(true);
}

void CurrencyAccountBalance::HandleMarginValuesPush(const tagCLIENT_MARGINVALUES_PUSH_RSP* record) {
  FillFromMarginRecord(record);
}

void CurrencyAccountBalance::HandleMarginValuesPush(const ClientMarginQueryValueRsp* record) {
  FillFromMarginRecord(record);
}

// One body for both record types, which therefore must use the same field names.
template <class Record>
void CurrencyAccountBalance::FillFromMarginRecord(const Record* record) {
  // The marker is turned into 0 before any arithmetic; inside a sum or product it would pass for
  // an amount.
  const double pl = ValueOrZero(record->PL);
  const double open_balance = ValueOrZero(record->OpenBal);
  const double cash_io = ValueOrZero(record->CashIO);
  const double margin_percent = ValueOrZero(record->MarginPercent);
  const double maintain_percent = ValueOrZero(record->MaintainPercent);

  credit_limit_ = record->CreditLimit;
  cash_balance_ = cash_io + open_balance;
  charges_ = (ValueOrZero(record->Levy) + ValueOrZero(record->ExchangeFee)) + ValueOrZero(record->Commission);
  transaction_amount_ = record->TransactionAmount;
  adjusted_premium_ = record->AdjustedPremium;
  open_balance_ = open_balance;
  max_margin_ = ValueOrZero(record->MaxMargin);
  // Once the live positions have set it, records no longer change it.
  if (floating_profit_loss_ == kNoValue) floating_profit_loss_ = ValueOrZero(record->FPL);
  base_profit_loss_ = pl;
  profit_loss_ = pl + floating_profit_loss_;
  // Only a starting value; once set, it is left to UpdateTodayPL.
  if (today_profit_loss_ == kNoValue) today_profit_loss_ = pl;
  // This is the percentage sent in the record. margin_percent_ is the ratio worked out by
  // CalcMarginPercent and is not changed here.
  margin_level_ = margin_percent;
  initial_margin_ = margin_percent * ValueOrZero(record->ClientMargin);
  // MaintainPercent is used as a factor, maintain_margin_percent_ as a figure per hundred. On an
  // initial margin of 1500, a factor of 0.8 gives 1200, and so does 80 when the record has no
  // factor.
  if (maintain_percent != 0)
    maintain_margin_ = maintain_percent * initial_margin_;
  else
    maintain_margin_ = (maintain_margin_percent_ * initial_margin_) / 100;
  cash_io_ = cash_io;
  contract_value_ = ValueOrZero(record->ContractValue);
  period_ = record->Period;
  eqt_hkd_max_margin_.store(record->EqtHKD_MaxMargin);
}
