// ClientStrategyPosition: one position line of a client's strategy positions as the trade
// server reports it (CLIENT_STRATEGYPOSITION_QUERYVALUE): its keys, side, price and
// quantity, the greeks and their equivalents, its profit and loss, the strategy number it
// is assigned to, and the symbol detail attached later.
//
// A value class without a lock. The strategy position list changes a position only as a
// fresh Clone before it is shared; a position handed out through boost::shared_ptr<const
// ...> is never written again, so any thread may read it.

#ifndef TORVIAPI_INCLUDE_TORVIAPI_CONTEXT_CLIENT_STRATEGY_POSITION_H_
#define TORVIAPI_INCLUDE_TORVIAPI_CONTEXT_CLIENT_STRATEGY_POSITION_H_

#include <string>

#include <boost/shared_ptr.hpp>

#include "torviapi/context/market_types.h"
#include "torviapi/context/symbol_detail.h"
#include "torviapi/replies/position_value_replies.h"

class ClientStrategyPosition {
 public:
  using Item = tagCLIENT_STRATEGYPOSITION_QUERYVALUE_RSP::_ItemDataStream;

  // Office type 1 (today), side 1 (buy), neither call nor put, every number 0, every text
  // empty, no symbol detail.
  ClientStrategyPosition();
  // Every field from the reply item; no symbol detail.
  explicit ClientStrategyPosition(const Item* item);

  // Shares the symbol detail.
  boost::shared_ptr<ClientStrategyPosition> Clone() const {
    return boost::shared_ptr<ClientStrategyPosition>(new ClientStrategyPosition(*this));
  }

  korvane_common::OfficeTypeType type() const { return type_; }
  korvane_common::CallPutType call_put() const { return call_put_; }
  const std::string& order_no() const { return order_no_; }
  const std::string& trade_no() const { return trade_no_; }
  const std::string& symbol() const { return symbol_; }
  const std::string& open_date() const { return open_date_; }
  std::string expiry_date() const { return expiry_date_; }
  std::string skey() const { return skey_; }
  const std::string& strike_price() const { return strike_price_; }
  korvane_common::BuySellType buy_or_sell() const { return buy_or_sell_; }
  double open_price() const { return open_price_; }
  int qty() const { return qty_; }
  double volatility() const { return volatility_; }
  double delta() const { return delta_; }
  double theta() const { return theta_; }
  double gamma() const { return gamma_; }
  double vega() const { return vega_; }
  double delta_eqvt() const { return delta_eqvt_; }
  double theta_eqvt() const { return theta_eqvt_; }
  double gamma_eqvt() const { return gamma_eqvt_; }
  double vega_eqvt() const { return vega_eqvt_; }
  int strategy() const { return strategy_; }
  double profit_loss() const { return profit_loss_; }
  double previous_profit_loss() const { return previous_profit_loss_; }
  double npl() const { return npl_; }
  // The attached detail, or a new default detail (never null) when none is attached.
  boost::shared_ptr<const SymbolDetail> symbol_detail() const;

  void strategy(int strategy) { strategy_ = strategy; }
  // Replaces the attached detail; null detaches it.
  void UpdateSymbolDetail(const boost::shared_ptr<const SymbolDetail>& detail) { symbol_detail_ = detail; }

 private:
  korvane_common::OfficeTypeType type_;
  korvane_common::CallPutType call_put_;
  std::string order_no_;
  std::string trade_no_;
  std::string symbol_;
  std::string open_date_;
  std::string expiry_date_;
  std::string skey_;
  std::string strike_price_;
  korvane_common::BuySellType buy_or_sell_;
  double open_price_ = 0;
  int qty_ = 0;
  double volatility_ = 0;
  double delta_ = 0;
  double theta_ = 0;
  double gamma_ = 0;
  double vega_ = 0;
  double delta_eqvt_ = 0;
  double theta_eqvt_ = 0;
  double gamma_eqvt_ = 0;
  double vega_eqvt_ = 0;
  int strategy_ = 0;
  double profit_loss_ = 0;
  double previous_profit_loss_ = 0;
  double npl_ = 0;
  boost::shared_ptr<const SymbolDetail> symbol_detail_;
};

#endif  // TORVIAPI_INCLUDE_TORVIAPI_CONTEXT_CLIENT_STRATEGY_POSITION_H_
