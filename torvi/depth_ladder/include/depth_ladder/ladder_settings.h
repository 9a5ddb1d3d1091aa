// The ladder's settings as the trade server stores them per user and symbol (form 2): the
// quantity button steps, the tolerances in rows of the market and stop-limit orders, the
// bull/bear values, the freeze limit and the two bind switches, with their defaults. The
// pane replaces the whole record at once.

#ifndef TORVI_DEPTH_LADDER_INCLUDE_DEPTH_LADDER_LADDER_SETTINGS_H_
#define TORVI_DEPTH_LADDER_INCLUDE_DEPTH_LADDER_LADDER_SETTINGS_H_

#include <string>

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

// The stored text: the 15 values in the order above, joined by ",". A loaded text is outside
// input: every field starts from its default, empty or missing fields keep it, a field that
// is no number reads 0, and a value that overflows or lies outside what the settings dialog
// offers (presets -99 to 99, tolerances -500 to 500, the trigger price base 0 to 3, the bind
// switches 0 or 1, bull/bear values within 100000 either way, the freeze limit 10 to 100)
// keeps the default.
LadderSettings ParseLadderSettingsText(const std::string& text);
// The doubles are written with their own decimal count and at least one, so 0 is "0.0".
std::string LadderSettingsText(const LadderSettings& settings);

// The depth order pane's settings (form 1): its four quantity presets.
struct DepthOrderSettings {
  int QtyButton1 = 1;
  int QtyButton2 = 2;
  int QtyButton3 = 3;
  int QtyButton4 = 4;
};

// The stored text of the depth order pane, read over `current`: an empty text gives the
// defaults; otherwise the numbers between the commas (runs of commas count as one) set the
// presets in order, the end of the text counting as one more, empty, value, after which the
// rest keep their current values. A value that is no number, overflows or lies outside 1 to
// 999 (what the dialog offers) takes that preset's default.
DepthOrderSettings ParseDepthOrderSettingsText(const std::string& text, const DepthOrderSettings& current);
std::string DepthOrderSettingsText(const DepthOrderSettings& settings);

#endif  // TORVI_DEPTH_LADDER_INCLUDE_DEPTH_LADDER_LADDER_SETTINGS_H_
