// SymbolPositionSummary: the position of one account in one symbol from a margin-position
// push — quantities, average prices, settled, floating and today's profit/loss, the options
// value of a stock option position — with the symbol's open details. DBL_MAX is "no value":
// an average that cannot be formed, a market price not yet received.
//
// Built once by the market position list, then published as a const summary and never
// changed: a bid/ask price revalues a Clone that replaces it. No lock.
//
// The fair-price members are carried for the panes; no fair price is computed here, so
// they stay 0.

#ifndef TORVI_COMMON_API_INCLUDE_COMMON_API_SYMBOL_POSITION_SUMMARY_H_
#define TORVI_COMMON_API_INCLUDE_COMMON_API_SYMBOL_POSITION_SUMMARY_H_

#include <cfloat>
#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "common_api/symbol_position_detail.h"

class SymbolPositionSummary {
 public:
  using SummaryItem = tagCLIENT_MARGINPOSITION_PUSH_RSP::_ItemDataStream;
  using PositionItem = SymbolPositionDetail::PositionItem;
  using DetailList = std::vector<boost::shared_ptr<const SymbolPositionDetail>>;

  SymbolPositionSummary() = default;
  SymbolPositionSummary(const SymbolPositionSummary&) = default;
  SymbolPositionSummary& operator=(const SymbolPositionSummary&) = default;

  // Every value copied and every detail cloned; the options value 0 and no bid/ask price
  // (the list applies one to the clone at once).
  boost::shared_ptr<SymbolPositionSummary> Clone() const;

  // Building, in this order.
  void SetSymbolDetail(boost::shared_ptr<const SymbolDetail> detail) { symbol_detail_ = std::move(detail); }
  void SetInputCurrency(const std::string& currency) { input_currency_ = currency; }
  void SetAccountType(korvane_common::MarginAccountTypeType type) { account_type_ = type; }
  void SetSummaryData(const SummaryItem* item);
  void AddPositionDetail(const PositionItem* item);
  void CalcSettleProfilLoss();

  // Revaluing a clone.
  void SetProfitlossBidAsk(const boost::shared_ptr<SymbolBidAskPrice>& price);
  // Direction against the market price of the summary this one replaces: 1 up, -1 down, 0
  // equal or no previous price (DBL_MAX).
  void SetPreviousQuoteBoard(double previous);
  void set_market_price_up_or_down(int direction) { market_price_direction_ = direction; }

  const std::string& get_symbol() const { return symbol_; }
  const std::string& GetInputCurrency() const { return input_currency_; }
  const std::string& GetSymbolCurrency() const { return symbol_currency_; }
  const std::string& get_exchange() const { return exchange_; }
  int GetAccountType() const { return account_type_; }
  int get_net_qty() const { return net_qty_; }
  int get_long_qty() const { return long_qty_; }
  int get_short_qty() const { return short_qty_; }
  int get_long_qty_with_prev() const { return long_qty_with_prev_; }
  int get_short_qty_with_prev() const { return short_qty_with_prev_; }
  int get_pre_net_qty() const { return prev_net_qty_; }
  int get_icovered() const { return covered_qty_; }
  double get_avg_price() const { return avg_price_; }
  double get_long_ave_price() const { return long_avg_price_; }
  double get_short_ave_price() const { return short_avg_price_; }
  double get_prev_ave_price() const { return prev_avg_price_; }
  double get_settled_profit_loss() const { return settled_profit_loss_; }
  double get_floating_profit_loss() const { return floating_profit_loss_; }
  double get_today_profit_loss() const { return today_profit_loss_; }
  double get_options_value() const { return options_value_; }
  double get_market_price() const { return market_price_; }
  int get_market_price_up_or_down() const { return market_price_direction_; }
  int get_not_show_quoteBoard() const { return not_show_quote_board_; }
  int get_ticks_per_point() const { return ticks_per_point_; }
  int get_decin_premium() const { return decin_premium_; }
  boost::shared_ptr<const SymbolDetail> GetSymbolDetail() const { return symbol_detail_; }
  boost::shared_ptr<SymbolBidAskPrice> GetSymbolBidAskPricePtr() const { return bid_ask_; }
  // Appends every detail (shared) in order; an empty pointer adds nothing.
  void GetPositionDetail(const boost::shared_ptr<DetailList>& out) const;

  bool IsStockOption() const { return account_type_ == 1 || account_type_ == 4; }
  bool IsNHKFuture() const { return account_type_ == 2 && !symbol_currency_.empty(); }

  // Fair price: carried, never computed.
  double get_fair_price() const { return fair_price_; }
  bool get_fair_price_parameter_ready() const { return fair_price_ready_; }
  double get_floating_profit_loss_for_fair_price() const { return 0; }
  double get_today_profit_loss_for_fair_price() const { return 0; }
  void SetFairPriceVolatilityQuery(double, double, int estimate) { implied_volatility_estimate_ = estimate == 1; }
  bool get_Im_Vol_Est() const { return implied_volatility_estimate_; }
  void ResetFairPrice_LoadParameter();

 private:
  bool IsDecimalType() const;
  // PriceToRational of `price` as a double.
  double Rational(double price) const;
  double GetFillPriceSumValue() const;

  boost::shared_ptr<const SymbolDetail> symbol_detail_;
  std::string symbol_;
  std::string input_currency_;
  int net_qty_ = 0;
  int long_qty_ = 0;
  int short_qty_ = 0;
  int long_qty_with_prev_ = 0;
  int short_qty_with_prev_ = 0;
  int prev_net_qty_ = 0;
  int covered_qty_ = 0;
  double long_sum_ = 0;
  double short_sum_ = 0;
  double long_avg_price_ = 0;
  double short_avg_price_ = 0;
  double avg_price_ = 0;
  double prev_avg_price_ = 0;
  double settled_profit_loss_ = 0;
  double short_total_sum_ = 0;
  double long_total_sum_ = 0;
  double contract_size_ = 0;
  double prev_sum_ = 0;
  int ticks_per_point_ = 0;
  int decin_premium_ = 0;
  std::string symbol_currency_;
  std::string exchange_;
  int account_type_ = -1;
  int not_show_quote_board_ = 0;
  int market_price_direction_ = 0;
  double today_profit_loss_ = 0;
  double floating_profit_loss_ = 0;
  double options_value_ = 0;
  double market_price_ = DBL_MAX;
  std::vector<boost::shared_ptr<SymbolPositionDetail>> details_;
  boost::shared_ptr<SymbolBidAskPrice> bid_ask_;
  double fair_price_ = 0;
  bool fair_price_ready_ = false;
  double fair_price_parameters_[6] = {};
  bool implied_volatility_estimate_ = false;
};

#endif  // TORVI_COMMON_API_INCLUDE_COMMON_API_SYMBOL_POSITION_SUMMARY_H_
