/*
 * Holds the cash rows of one market, one for each currency, and their totals in the settlement
 * currency and in HKD. Lists, account balances and vouchers change the rows, and CalcAmount then
 * converts and sums them with the current rate table. Changed rows are replaced by clones, because
 * snapshots may share the old ones. The list and voucher handlers leave the call to CalcAmount to
 * their caller; the other two handlers make it themselves.
 */
#include "torviapi/context/market_amount_cash_balance.h"

#include <algorithm>
#include <cstring>

#include "base/logging.h"
#include "context/cash_markets.h"
#include "torviapi/context/cash_voucher_order.h"
#include "torviapi/context/currency_account_balance.h"
#include "torviapi/context/fx_rate_result.h"

MarketAmountCashBalance::MarketAmountCashBalance(const std::string& market)
    : market_(market), currency_(CalcMarketSettleCurrency(market)) {}

void MarketAmountCashBalance::GetCurrencyCashBalances(
    std::vector<boost::shared_ptr<const CurrencyCashBalance>>* rows) const {
  // Replaces what the vector held. The rows are shared with this object, not copied.
  rows->assign(currency_cash_balances_.begin(), currency_cash_balances_.end());
}

std::string MarketAmountCashBalance::CalcMarketSettleCurrency(const std::string& market) {
  if (const cash_markets::Market* found = cash_markets::FindByText(market)) return found->settle_currency;
  LOG(ERROR) << "No settlement currency of cash market " << market;
  return std::string();
}

std::string MarketAmountCashBalance::CalcExchange() const {
  if (const cash_markets::Market* found = cash_markets::FindByText(market_)) return found->exchange;
  LOG(ERROR) << "No rate exchange of cash market " << market_;
  return std::string();
}

korvane_common::MarketMarginAccountType MarketAmountCashBalance::market_margin_account_type() const {
  if (const cash_markets::Market* found = cash_markets::FindByText(market_)) return found->type;
  LOG(ERROR) << "No market type of cash market " << market_;
  // An unknown market gives -1, which a caller must tell apart from the real types.
  return static_cast<korvane_common::MarketMarginAccountType>(-1);
}

double MarketAmountCashBalance::fx_rate() const {
  // 0 here means that no conversion applies or that no table has come yet. A rate missing from the
  // table is returned as kNoRate instead.
  if (!fx_rate_result_ || currency_ == "HKD") return 0.0;
  return fx_rate_result_->GetFxRate(CalcExchange(), currency_, "HKD");
}

bool MarketAmountCashBalance::IsNullCashBalance(const CurrencyCashBalance& row) {
  // A NaN compares unequal, so it keeps its row.
  return row.prev_balance() == 0.0 && row.available() == 0.0 && row.unpresented_deposit() == 0.0 &&
         row.unsettled_withdrawal() == 0.0 && row.today_io() == 0.0;
}

// Rows are added only after this search fails, which keeps them unique by currency.
std::vector<MarketAmountCashBalance::Row>::iterator MarketAmountCashBalance::FindRow(const std::string& currency) {
  return std::find_if(currency_cash_balances_.begin(), currency_cash_balances_.end(),
                      [&](const Row& row) { return row->currency() == currency; });
}

// The listed row takes the place of an existing one as a whole; nothing is merged from the old
// row. Unlike an account balance, a listed row is kept even if all its figures are 0.
void MarketAmountCashBalance::HandleClientCashBlanceList(const tagCLIENT_CASHBALANCE_LIST_RSP::_ItemDataStream* item) {
  auto row = boost::shared_ptr<CurrencyCashBalance>(new CurrencyCashBalance);
  row->HandleClientCashBlanceList(item);
  auto found = FindRow(row->currency());
  if (found == currency_cash_balances_.end()) {
    currency_cash_balances_.push_back(row);
    return;
  }
  LOG(WARNING) << "CASH_BALANCE_PUSH before CASHBALANCE_LIST arrive!";
  *found = row;
}

void MarketAmountCashBalance::HandleBaseAccountBalance(const boost::shared_ptr<const CurrencyAccountBalance>& balance) {
  auto found = FindRow(balance->GetCurrency());
  if (found == currency_cash_balances_.end()) {
    auto row = boost::shared_ptr<CurrencyCashBalance>(new CurrencyCashBalance);
    row->HandleBaseAccountBalance(balance);
    // An account balance with nothing in it does not create a row.
    if (!IsNullCashBalance(*row)) currency_cash_balances_.push_back(row);
  } else {
    auto clone = (*found)->Clone();
    clone->HandleBaseAccountBalance(balance);
    // The update can bring the last nonzero figure to 0, and the row is then dropped instead of
    // shown empty.
    if (IsNullCashBalance(*clone))
      currency_cash_balances_.erase(found);
    else
      *found = clone;
  }
  // Needed on both paths, since adding, changing or dropping a row alters the totals.
  CalcAmount();
}

void MarketAmountCashBalance::HandleCashVoucherPush(const boost::shared_ptr<const CashVoucherOrder>& order) {
  auto found = FindRow(order->currency());
  if (found == currency_cash_balances_.end()) {
    auto row = boost::shared_ptr<CurrencyCashBalance>(new CurrencyCashBalance);
    row->HandleCashVoucherPush(order);
    currency_cash_balances_.push_back(row);
    return;
  }
  auto clone = (*found)->Clone();
  clone->HandleCashVoucherPush(order);
  // A reversal can empty a row: an unpresented deposit of 500 less 500 leaves 0, and if the other
  // figures are 0 too the row goes.
  if (IsNullCashBalance(*clone))
    currency_cash_balances_.erase(found);
  else
    *found = clone;
}

void MarketAmountCashBalance::HandleFxRate(const boost::shared_ptr<const FxRateResult>& table) {
  fx_rate_result_ = table;
  CalcAmount();
}

// Still in the row's own currency, despite the name; AmountToSpecifyCurrency makes the conversion
// to HKD.
double MarketAmountCashBalance::CalcEquivalentHKD(const CurrencyCashBalance& row) {
  return row.available() + row.unpresented_deposit();
}

// Sums one figure over all rows, each converted to to_currency. Rows of 1000 HKD and 100 USD at
// 7.8 give 1780 HKD, and no rows give 0. The rate table must be set, which CalcAmount checks
// before calling.
double MarketAmountCashBalance::AmountToSpecifyCurrency(const RowValue& value, const std::string& to_currency) const {
  const std::string exchange = CalcExchange();
  double total = 0.0;
  for (const Row& row : currency_cash_balances_) {
    const double rate = fx_rate_result_->GetFxRate(exchange, row->currency(), to_currency);
    const double amount = value(*row);
    // One unknowable term makes the whole sum unknowable.
    if (rate == FxRateResult::kNoRate || amount == CurrencyAccountBalance::kNoValue) return FxRateResult::kNoRate;
    total = rate * amount + total;
  }
  return total;
}

void MarketAmountCashBalance::UpdateRowRates() {
  const std::string exchange = CalcExchange();
  for (Row& row : currency_cash_balances_) {
    // The rate into the settlement currency, so a row already in that currency gets 1.
    const double rate = fx_rate_result_->GetFxRate(exchange, row->currency(), currency_);
    // An unchanged rate needs no clone, and the row stays shared with earlier snapshots.
    if (row->fx_rate() == rate) continue;
    // The row may be shared with a snapshot handed out: it is replaced, never written.
    auto clone = row->Clone();
    clone->SetFxRate(rate);
    row = clone;
  }
}

void MarketAmountCashBalance::CalcAmount() {
  // Without a table the totals keep their last values; HandleFxRate calls again when one arrives.
  if (!fx_rate_result_) return;
  UpdateRowRates();
  // Each total is converted on its own. A currency with no rate into currency_ turns these five
  // into kNoRate, while the HKD figure below depends on the rates into HKD.
  prev_balance_ = AmountToSpecifyCurrency(&CurrencyCashBalance::prev_balance, currency_);
  unsettled_withdrawal_ = AmountToSpecifyCurrency(&CurrencyCashBalance::unsettled_withdrawal, currency_);
  today_io_ = AmountToSpecifyCurrency(&CurrencyCashBalance::today_io, currency_);
  available_ = AmountToSpecifyCurrency(&CurrencyCashBalance::available, currency_);
  unpresented_deposit_ = AmountToSpecifyCurrency(&CurrencyCashBalance::unpresented_deposit, currency_);
  equivalent_hkd_ = AmountToSpecifyCurrency(&MarketAmountCashBalance::CalcEquivalentHKD, "HKD");
}
