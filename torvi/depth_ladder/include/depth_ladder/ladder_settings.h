// The ladder's settings as the trade server stores them per user and symbol (form 2): the
// quantity button steps, the tolerances in rows of the market and stop-limit orders, the
// bull/bear values, the freeze limit and the two bind switches, with their defaults. The
// pane replaces the whole record at once.
#ifndef DEPTH_LADDER_LADDER_SETTINGS_H_
#define DEPTH_LADDER_LADDER_SETTINGS_H_

struct LadderSettings {
  int QtyButton1 = 1;
  int QtyButton2 = 2;
  int QtyButton3 = 3;
  int QtyButton4 = 4;
  int StopLimitToler = 5;
  // 0 the clicked price, 1 best bid, 2 best ask, 3 last price.
  int StopLimitTriggerPrice = 0;
  int MarketBuyToler = 5;
  int MarketSellToler = 5;
  int MarketCloseAllToler = 5;
  double BullBearStopGain = 0.0;
  double BullBearStopLoss = 0.0;
  double BullBearLossGain = 0.0;
  int FreezeLimit = 20;
  int BindAdvOrder = 0;
  int BindAdvKChart = 0;
};

#endif  // DEPTH_LADDER_LADDER_SETTINGS_H_
