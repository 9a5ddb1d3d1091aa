// CDayTrader: a strategy whose simulation ignores the technique signals and rotates its
// holdings by daily moves: it buys the stock that fell most on the day and, every few trading
// days, swaps the held stock that rose most for the one that fell most when the spread covers
// the fees and a gap. "DayTrader.ini" in the library's work directory, section "DayTrader",
// sets the steps between swaps ("Seperate", default 5) and the gap in percentage points
// ("Gap", default "5.0").

#ifndef TORVI_TREND_LIB_INCLUDE_TREND_LIB_STRATEGY_DAY_TRADER_H_
#define TORVI_TREND_LIB_INCLUDE_TREND_LIB_STRATEGY_DAY_TRADER_H_

#include "trend_lib/strategy/strategy.h"

class CDayTrader : public CStrategy {
 public:
  CDayTrader() = default;
  CDayTrader(const CDayTrader&) = default;
  CDayTrader& operator=(const CDayTrader&) = default;
  ~CDayTrader() override = default;

  // 0 and the maximum kept for n <= 0.
  BOOL SetMaxStocks(int n);
  BOOL BuyIt(CTrvTime t, CTechStock& stock);
  BOOL SellIt(CTrvTime t, CTechStock& stock);
  BOOL SimuRun(SIMULATION_CALLBACK callback, void* cookie) override;
};

#endif  // TORVI_TREND_LIB_INCLUDE_TREND_LIB_STRATEGY_DAY_TRADER_H_
