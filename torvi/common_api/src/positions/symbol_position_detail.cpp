#include "common_api/symbol_position_detail.h"

#include <cstring>

#include "common_api/fraction_price.h"

namespace {

double PriceOrZero(double price) { return price == DBL_MAX ? 0 : price; }

}  // namespace

SymbolBidAskPrice::SymbolBidAskPrice(const tagSYMBOL_PROFITLOSS_BIDASK_RSP* record) {
  if (record == nullptr) return;
  symbol.assign(record->BroadcastSymbol, strnlen(record->BroadcastSymbol, sizeof(record->BroadcastSymbol)));
  bid = PriceOrZero(record->BidPremium);
  ask = PriceOrZero(record->AskPremium);
}

boost::shared_ptr<SymbolPositionDetail> SymbolPositionDetail::Clone() const {
  return boost::shared_ptr<SymbolPositionDetail>(new SymbolPositionDetail(*this));
}

void SymbolPositionDetail::SetDetailData(const PositionItem* item, int notShowQuoteBoard) {
  auto text = [](const char* field, std::size_t size) { return std::string(field, strnlen(field, size)); };
  office_type_ = item->OfficeType;
  order_no_ = text(item->OrderNo, sizeof(item->OrderNo));
  symbol_ = text(item->Symbol, sizeof(item->Symbol));
  trade_date_ = text(item->TradeDate, sizeof(item->TradeDate));
  trade_no_ = text(item->TradeNo, sizeof(item->TradeNo));
  buy_sell_ = item->BuySell;
  order_qty_ = item->Qty;
  cover_qty_ = item->CoverQty;
  price_ = item->Price;
  profit_loss_factor_ = item->SymbolPL;
  not_show_quote_board_ = notShowQuoteBoard;
}

void SymbolPositionDetail::SetSymbolBidAskPush(const boost::shared_ptr<SymbolBidAskPrice>& price) {
  if (!price) return;
  market_price_ = IsBuy() ? price->bid : price->ask;
  CalcProfitLoss();
}

bool SymbolPositionDetail::IsStockOptionCall() const {
  return symbol_detail_ && symbol_detail_->IsStock() && symbol_detail_->IsOptionCall();
}

void SymbolPositionDetail::CalcProfitLoss() {
  if (IsPowerOfTen(ticks_per_point_)) {
    const double difference = IsBuy() ? market_price_ - price_ : price_ - market_price_;
    float_profit_loss_ = profit_loss_factor_ * difference;
    return;
  }
  float_profit_loss_ = GetPLForFractionType();
}

double SymbolPositionDetail::GetPLForFractionType() const {
  const boost::rational<int> price = PriceToRational(price_, ticks_per_point_, decin_premium_);
  const boost::rational<int> market = PriceToRational(market_price_, ticks_per_point_, decin_premium_);
  const boost::rational<int> difference = IsBuy() ? market - price : price - market;
  return static_cast<double>(difference.numerator()) / difference.denominator() * profit_loss_factor_;
}
