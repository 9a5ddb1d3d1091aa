// CPriceDepth_Data: the five-level depth of one symbol as the multi-symbol depth pane shows
// it — bid and ask prices and quantities, the twenty cell texts, the symbol's names, and
// the movement of the best bid and ask against the row it replaces. The pane reads the
// fields directly.
//
// A row is built on one thread and published by the depth list, which replaces it rather
// than changing it; only FormatTexts rewrites a published row's texts.

#ifndef TORVI_COMMON_API_INCLUDE_COMMON_API_PRICE_DEPTH_DATA_H_
#define TORVI_COMMON_API_INCLUDE_COMMON_API_PRICE_DEPTH_DATA_H_

#include "mfc/c_string.h"

struct SymbolName;
struct tagSYMBOL_PRICEDEPTH_RSP;

// The best bid or best ask cell.
struct PriceDepthCell {
  // 1 when the price rose against `previous`, -1 when it fell; unchanged when either text
  // is empty.
  void UpdateDirection(const PriceDepthCell& previous);
  void SetValue(double price) { value = price; }

  CStringW text;
  int direction = 0;
  double value = 0;
};

class CPriceDepth_Data {
 public:
  static constexpr int kLevels = 5;

  void SetDecimals(int decimals) { decimals_ = decimals; }
  void SetTicksPerPoint(int ticks) { ticks_per_point_ = ticks; }
  // A step within 1e-7 of 0 becomes 10 to the minus the decimals (set those first).
  void SetPriceStep(double step);
  // Code, English, simplified and traditional names.
  void SetNames(const SymbolName& name);
  void SetDepth(const tagSYMBOL_PRICEDEPTH_RSP* record);
  // Every text from the numbers: an empty cell for a quantity below 1, "AO" for an
  // at-auction bit whatever the quantity.
  void FormatTexts();
  // By the user's price display preference, at the row's decimals and ticks.
  CStringW GetPriceText(double price) const;

  int decimals() const { return decimals_; }
  int ticks_per_point() const { return ticks_per_point_; }
  double price_step() const { return price_step_; }

  CStringW code;
  CStringW english_name;
  CStringW simplified_name;
  CStringW traditional_name;
  PriceDepthCell best_ask;
  CStringW ask_price_texts[kLevels - 1];
  PriceDepthCell best_bid;
  CStringW bid_price_texts[kLevels - 1];
  CStringW ask_qty_texts[kLevels];
  CStringW bid_qty_texts[kLevels];
  struct Level {
    double bid_price = 0;
    double ask_price = 0;
    int bid_qty = 0;
    int ask_qty = 0;
  };
  Level levels[kLevels];
  // Bit 3 best bid "AO", 4 best ask, then bid and ask of levels 2 to 5 on bits 5 to 12.
  int at_auction_flags = 0;

 private:
  int decimals_ = 0;
  double price_step_ = 1.0;
  int ticks_per_point_ = 0;
};

#endif  // TORVI_COMMON_API_INCLUDE_COMMON_API_PRICE_DEPTH_DATA_H_
