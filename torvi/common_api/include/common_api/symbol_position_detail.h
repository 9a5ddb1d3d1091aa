// SymbolPositionDetail: one open position detail of an account in one symbol (a trade, or a
// position carried from an earlier day) valued at the symbol's profit/loss bid or ask; and
// SymbolBidAskPrice, the price that values it.
//
// Plain values without a lock: a detail is built and revalued by one thread before its
// summary is published, and only read afterwards (the position list revalues clones).

#ifndef TORVI_COMMON_API_INCLUDE_COMMON_API_SYMBOL_POSITION_DETAIL_H_
#define TORVI_COMMON_API_INCLUDE_COMMON_API_SYMBOL_POSITION_DETAIL_H_

#include <cfloat>
#include <string>

#include <boost/shared_ptr.hpp>

#include "korvane/packet_option.h"
#include "torviapi/context/symbol_detail.h"
#include "torviapi/df_push_records.h"
#include "torviapi/trade_push_records.h"

// The profit/loss bid and ask of one symbol; a price the server left empty is 0. Never
// changed once filled.
struct SymbolBidAskPrice {
  SymbolBidAskPrice() = default;
  // A null record gives an empty price.
  explicit SymbolBidAskPrice(const tagSYMBOL_PROFITLOSS_BIDASK_RSP* record);

  std::string symbol;
  double bid = 0;
  double ask = 0;
};

class SymbolPositionDetail {
 public:
  using PositionItem = tagCLIENT_MARGINPOSITION_PUSH_RSP::_PositionDataStream;

  SymbolPositionDetail() = default;
  SymbolPositionDetail(const SymbolPositionDetail&) = default;
  SymbolPositionDetail& operator=(const SymbolPositionDetail&) = default;
  SymbolPositionDetail(SymbolPositionDetail&&) = default;
  SymbolPositionDetail& operator=(SymbolPositionDetail&&) = default;

  boost::shared_ptr<SymbolPositionDetail> Clone() const;

  // `notShowQuoteBoard` is the summary's flag of the same symbol: the position rows carry
  // none of their own.
  void SetDetailData(const PositionItem* item, int notShowQuoteBoard);
  void SetCurrency(std::string currency) { currency_ = std::move(currency); }
  void SetMarginAccountType(korvane_common::MarginAccountTypeType type) { margin_account_type_ = type; }
  void SetSymbolDetail(boost::shared_ptr<const SymbolDetail> detail) { symbol_detail_ = std::move(detail); }
  void Set_TicksPerPoint(int ticks) { ticks_per_point_ = ticks; }
  void Set_DecInPremium(int decimals) { decin_premium_ = decimals; }
  // The market price becomes the bid of a buy and the ask of a sell; the floating
  // profit/loss follows. An empty price changes nothing.
  void SetSymbolBidAskPush(const boost::shared_ptr<SymbolBidAskPrice>& price);

  const std::string& get_order_no() const { return order_no_; }
  const std::string& get_symbol() const { return symbol_; }
  const std::string& get_trade_date() const { return trade_date_; }
  const std::string& get_trade_no() const { return trade_no_; }
  const std::string& GetCurrency() const { return currency_; }
  const std::string& get_time_stamp() const { return time_stamp_; }
  int get_office_type() const { return office_type_; }
  int get_buy_or_sell() const { return buy_sell_; }
  int get_order_qty() const { return order_qty_; }
  int get_cover_qty() const { return cover_qty_; }
  double get_price() const { return price_; }
  // DBL_MAX until a bid/ask price arrived.
  double get_market_price() const { return market_price_; }
  double get_float_profit_loss() const { return float_profit_loss_; }
  int get_not_show_quoteBoard() const { return not_show_quote_board_; }
  int get_ticks_per_point() const { return ticks_per_point_; }
  int get_decin_premium() const { return decin_premium_; }
  boost::shared_ptr<const SymbolDetail> GetSymbolDetail() const { return symbol_detail_; }

  bool IsBuy() const { return buy_sell_ == 1; }
  bool IsSell() const { return buy_sell_ != 1; }
  bool IsStockOptionCall() const;

 private:
  void CalcProfitLoss();
  double GetPLForFractionType() const;

  std::string order_no_;
  std::string symbol_;
  std::string trade_date_;
  std::string trade_no_;
  std::string currency_;
  std::string time_stamp_;
  int office_type_ = -1;
  int buy_sell_ = 0;
  int margin_account_type_ = -1;
  boost::shared_ptr<const SymbolDetail> symbol_detail_;
  int order_qty_ = 0;
  int cover_qty_ = 0;
  double price_ = 0;
  double profit_loss_factor_ = 0;
  double market_price_ = DBL_MAX;
  double float_profit_loss_ = 0;
  int not_show_quote_board_ = 0;
  int ticks_per_point_ = 0;
  int decin_premium_ = 0;
};

#endif  // TORVI_COMMON_API_INCLUDE_COMMON_API_SYMBOL_POSITION_DETAIL_H_
