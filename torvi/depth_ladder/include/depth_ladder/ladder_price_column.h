// LadderPriceColumn: the price column of a ladder pane — 3001 rows, one tick each, row 0 the
// highest price, row 1500 the centre — built once per symbol around the previous close (or,
// for a symbol without one, around the middle of its first bid and ask), with the markers of
// high, low, open and previous close, the freeze window that follows the market, and moving
// a price by a number of rows. The pane that owns it swaps its symbol data on clearing
// (LadderSymbolData).
//
// Threads: the build and the markers run on the pane's price-update thread, SetMidRow on
// its refresh thread, the look-ups on any; the state here is atomic.

#ifndef TORVI_DEPTH_LADDER_INCLUDE_DEPTH_LADDER_LADDER_PRICE_COLUMN_H_
#define TORVI_DEPTH_LADDER_INCLUDE_DEPTH_LADDER_LADDER_PRICE_COLUMN_H_

#include <atomic>
#include <functional>
#include <memory>
#include <string>

#include "depth_ladder/ladder_symbol_data.h"

// A price text read back: every "," removed, the rest read as a number (0 when none).
double ParseLadderPriceText(const std::u16string& text);
// The value rounded at place `places` + 1 and then cut to `places` places.
double CutToPlaces(double value, int places);
// The places a value needs, 1 to 10 (2.0 is 1, 1.25 is 2, 1.5 is 1).
int DecimalCount(double value);

class LadderPriceColumn {
 public:
  LadderPriceColumn();
  LadderPriceColumn(const LadderPriceColumn&) = delete;
  LadderPriceColumn& operator=(const LadderPriceColumn&) = delete;

  // The symbol's grid, from its details when it is loaded.
  void SetSymbolParameters(int decimals, int ticks_per_point, double tick_size);
  int GetDecimals() const { return decimals_.load(); }
  int GetTicksPerPoint() const { return ticks_per_point_.load(); }
  double GetTickSize() const { return tick_size_.load(); }

  // A fresh, empty symbol data; mid row -1, no-previous-close mode off.
  void Clear();
  std::shared_ptr<LadderSymbolData> Data() const { return std::atomic_load(&data_); }

  // Builds the column once; nothing when it is built already or the centre is DBL_MAX.
  // Answers whether this call built it; `on_built` then runs.
  bool CreateDataForPriceCol(double centre, int decimals);
  // The same around the middle of a bid and an ask, only in no-previous-close mode.
  bool CreateDataForPriceCol_ForNoPClose(double bid, double ask, int decimals);
  // The price `rows` rows away, higher for a buy (side 1); the price itself when it or the
  // target row is not on the column.
  double GetTolerPrice(double price, int rows, int side) const;
  // Moves a marker bit from the old price's row to the new price's; true when a row changed.
  bool SetPriceMarkerType(PriceMarkerType type, double new_price, double old_price);

  // The freeze window.
  void SetFreeze(bool on) { freeze_.store(on); }
  bool IsFreeze() const { return freeze_.load(); }
  void SetFreezeLimit(int limit) { freeze_limit_.store(limit); }
  int GetFreezeLimit() const { return freeze_limit_.load(); }
  // The column row a list row shows.
  int GetRowNumberIfFreezeEnabled(int list_row) const;
  // The list's row count: 2 x the freeze limit + 1 with freeze on, else 3001.
  int GetListItemCount() const;
  // After a depth pass: the row between the best bid and the best ask, with freeze on.
  void SetMidRow();
  int GetMidRow() const { return mid_row_.load(); }

  // The row of a price, -1 when it is not on the column; the item of a row, null when none.
  int FindRow(double price) const;
  const PriceRowItem* FindItem(int row) const;

  void SetNoPrevCloseMode(bool on) { no_prev_close_.store(on); }
  bool IsNoPrevCloseMode() const { return no_prev_close_.load(); }
  std::atomic<double>& BestBid() { return best_bid_; }
  std::atomic<double>& BestAsk() { return best_ask_; }
  const std::atomic<double>& BestBid() const { return best_bid_; }
  const std::atomic<double>& BestAsk() const { return best_ask_; }
  void SetStopping(bool stopping) { stopping_.store(stopping); }
  bool IsStopping() const { return stopping_.load(); }

  // Called after a build (the pane runs its depth pass and starts its timers) and to repaint
  // one column row.
  std::function<void()> on_built;
  std::function<void(int row)> repaint_row;

 private:
  std::shared_ptr<LadderSymbolData> data_;
  std::atomic<int> decimals_{0};
  std::atomic<int> ticks_per_point_{0};
  std::atomic<double> tick_size_{0.0};
  std::atomic<bool> no_prev_close_{false};
  std::atomic<bool> freeze_{false};
  std::atomic<int> freeze_limit_{20};
  std::atomic<int> mid_row_{-1};
  std::atomic<double> best_bid_;
  std::atomic<double> best_ask_;
  std::atomic<bool> stopping_{false};
};

#endif  // TORVI_DEPTH_LADDER_INCLUDE_DEPTH_LADDER_LADDER_PRICE_COLUMN_H_
