#include "common_api/symbol_position_summary.h"

#include <cstdlib>
#include <cstring>

#include "common_api/fraction_price.h"

namespace {

double ValidValue(double value) { return value == DBL_MAX ? 0 : value; }

double SafelyDivide(double a, double b) { return b == 0 ? DBL_MAX : a / b; }

std::string FieldText(const char* field, std::size_t size) { return std::string(field, strnlen(field, size)); }

}  // namespace

boost::shared_ptr<SymbolPositionSummary> SymbolPositionSummary::Clone() const {
  boost::shared_ptr<SymbolPositionSummary> clone(new SymbolPositionSummary(*this));
  for (auto& detail : clone->details_) detail = detail->Clone();
  clone->options_value_ = 0;
  clone->bid_ask_.reset();
  return clone;
}

bool SymbolPositionSummary::IsDecimalType() const { return IsPowerOfTen(ticks_per_point_); }

double SymbolPositionSummary::Rational(double price) const {
  const boost::rational<int> points = PriceToRational(price, ticks_per_point_, decin_premium_);
  return static_cast<double>(points.numerator()) / points.denominator();
}

void SymbolPositionSummary::SetSummaryData(const SummaryItem* item) {
  symbol_ = FieldText(item->Symbol, sizeof(item->Symbol));
  long_qty_ = long_qty_with_prev_ = item->LongQty;
  short_qty_ = short_qty_with_prev_ = item->ShortQty;
  prev_net_qty_ = item->PrevNet;
  not_show_quote_board_ = item->NotShowQuoteBoard;
  ticks_per_point_ =
      item->TicksPerPoint != 0 || !symbol_detail_ ? item->TicksPerPoint : symbol_detail_->ticks_per_point();
  decin_premium_ = item->DecInPremium != 0 || !symbol_detail_ ? item->DecInPremium : symbol_detail_->decin_premium();
  symbol_currency_ = FieldText(item->Currency, sizeof(item->Currency));
  if (symbol_currency_.empty() && symbol_detail_) symbol_currency_ = symbol_detail_->currency();
  exchange_ = FieldText(item->Exchange, sizeof(item->Exchange));
  if (exchange_.empty() && symbol_detail_) exchange_ = symbol_detail_->exchange();

  if (prev_net_qty_ > 0)
    long_qty_with_prev_ += prev_net_qty_;
  else
    short_qty_with_prev_ += std::abs(prev_net_qty_);
  covered_qty_ = item->CoverQty;
  net_qty_ = prev_net_qty_ + long_qty_ - short_qty_;

  contract_size_ = item->ContractSize;
  long_sum_ = ValidValue(item->LongSum);
  short_sum_ = ValidValue(item->ShortSum);
  prev_sum_ = ValidValue(item->PrevSum);
  long_total_sum_ = ValidValue(item->LongTotalSum);
  short_total_sum_ = ValidValue(item->ShortTotalSum);

  if (IsDecimalType()) {
    avg_price_ = SafelyDivide(long_sum_ - short_sum_ + prev_sum_, net_qty_);
    long_avg_price_ = SafelyDivide(long_sum_, long_qty_);
    short_avg_price_ = SafelyDivide(short_sum_, short_qty_);
    prev_avg_price_ = SafelyDivide(prev_sum_, prev_net_qty_);
  } else {
    // Fraction prices: an average that cannot be formed keeps its value.
    auto tick_price = [this](double points) { return DecimalToTickPrice(points, ticks_per_point_, decin_premium_); };
    if (net_qty_ != 0)
      avg_price_ = tick_price((Rational(prev_sum_) + (Rational(long_sum_) - Rational(short_sum_))) / net_qty_);
    if (long_sum_ != 0 && long_qty_ != 0) long_avg_price_ = tick_price(Rational(long_sum_) / long_qty_);
    if (short_sum_ != 0 && short_qty_ != 0) short_avg_price_ = tick_price(Rational(short_sum_) / short_qty_);
    if (prev_sum_ != 0 && prev_net_qty_ != 0) prev_avg_price_ = tick_price(Rational(prev_sum_) / prev_net_qty_);
  }
  settled_profit_loss_ = (short_total_sum_ - long_total_sum_) * contract_size_;
}

void SymbolPositionSummary::AddPositionDetail(const PositionItem* item) {
  boost::shared_ptr<SymbolPositionDetail> detail(new SymbolPositionDetail());
  detail->SetSymbolDetail(symbol_detail_);
  detail->SetCurrency(input_currency_);
  detail->Set_TicksPerPoint(ticks_per_point_);
  detail->Set_DecInPremium(decin_premium_);
  detail->SetMarginAccountType(static_cast<korvane_common::MarginAccountTypeType>(account_type_));
  detail->SetDetailData(item, not_show_quote_board_);
  details_.push_back(detail);
}

double SymbolPositionSummary::GetFillPriceSumValue() const {
  double sum = 0;
  for (const auto& detail : details_) {
    const double price = IsDecimalType() ? detail->get_price() : Rational(detail->get_price());
    sum += price * detail->get_order_qty();
  }
  return sum;
}

void SymbolPositionSummary::CalcSettleProfilLoss() {
  if (long_qty_ == 0 && short_qty_ == 0) {
    settled_profit_loss_ = 0;
    return;
  }
  const double open_value = GetFillPriceSumValue();
  double long_side = IsDecimalType() ? long_total_sum_ : Rational(long_total_sum_);
  double short_side = IsDecimalType() ? short_total_sum_ : Rational(short_total_sum_);
  // The open details belong to the side that is still open.
  if (long_qty_with_prev_ != short_qty_with_prev_) {
    if (long_qty_with_prev_ > short_qty_with_prev_)
      long_side -= open_value;
    else
      short_side -= open_value;
  }
  settled_profit_loss_ = ValidValue(contract_size_ * (short_side - long_side));
}

void SymbolPositionSummary::SetProfitlossBidAsk(const boost::shared_ptr<SymbolBidAskPrice>& price) {
  if (!price) return;
  bid_ask_ = price;
  floating_profit_loss_ = today_profit_loss_ = options_value_ = 0;
  for (const auto& detail : details_) {
    market_price_ = detail->IsBuy() ? price->bid : price->ask;
    detail->SetSymbolBidAskPush(price);
    floating_profit_loss_ += detail->get_float_profit_loss();
    if (detail->get_office_type() == korvane_common::OFFICE_TODAY)
      today_profit_loss_ += detail->get_float_profit_loss();
  }
  if (IsStockOption()) options_value_ = net_qty_ * market_price_ * contract_size_;
}

void SymbolPositionSummary::SetPreviousQuoteBoard(double previous) {
  if (previous == DBL_MAX || previous == market_price_)
    market_price_direction_ = 0;
  else
    market_price_direction_ = previous > market_price_ ? -1 : 1;
}

void SymbolPositionSummary::GetPositionDetail(const boost::shared_ptr<DetailList>& out) const {
  if (!out) return;
  out->insert(out->end(), details_.begin(), details_.end());
}

void SymbolPositionSummary::ResetFairPrice_LoadParameter() {
  fair_price_ready_ = false;
  fair_price_ = 0;
  for (double& parameter : fair_price_parameters_) parameter = 0;
  implied_volatility_estimate_ = false;
}
