// The market data records of one symbol that the depth panes keep: the price text cell of a
// best bid or ask, the long depth (a container of rows, one depth level with both sides
// each) and the price information. A record is built on one thread, filled once and handed
// whole, by shared pointer, to a pane, which only reads it; the one later change is the best
// level's direction against the record it replaces (UpdateFrom), made by the receiving pane
// before it stores the record. No record has a lock of its own.

#ifndef TORVI_DEPTH_LADDER_INCLUDE_DEPTH_LADDER_DEPTH_RECORDS_H_
#define TORVI_DEPTH_LADDER_INCLUDE_DEPTH_LADDER_DEPTH_RECORDS_H_

#include <map>
#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "mfc/c_string.h"
#include "torviapi/df_push_records.h"

class CPriceDepth_Data;

// True for 0 and for 1, 10, 100, ...: a decimal price grid; false otherwise, negatives too.
bool IsDecimalDenominator(int n);

// The best bid or best ask as shown: its text (empty, a price or "AO"), its movement against
// the record it replaced and its value.
class PriceTextCell {
 public:
  // 1 when this value rose against `previous`, -1 when it fell, 0 when equal; left as it is
  // unless both texts are set.
  void CompareWith(const PriceTextCell& previous);

  const CStringW& GetText() const { return text_; }
  int GetChange() const { return change_; }
  double GetValue() const { return value_; }
  void SetValue(double value) { value_ = value; }
  void SetText(const CStringW& text) { text_ = text; }

 private:
  CStringW text_;
  int change_ = 0;
  double value_ = 0.0;
};

// The best bid and ask cells of a new five-level record compared with those of the record it
// replaces (the five-level record's direction rule).
void UpdatePriceDepthFrom(CPriceDepth_Data& data, const CPriceDepth_Data& previous);

// One level of the long depth, both sides.
class CLongPriceDepth {
 public:
  using Item = tagSYMBOL_LONGPRICEDEPTH_RSP::_ItemDataStream;

  // One item of the push (a bid item when its side byte is set, else an ask item) into its
  // side of the row, then every text formatted again.
  void SetFrom(const Item& item, int decimals, int ticks_per_point);

  double GetBidPrice() const { return bid_price_value_; }
  double GetAskPrice() const { return ask_price_value_; }
  int GetBidDemand() const { return bid_demand_; }
  int GetAskDemand() const { return ask_demand_; }
  int GetDecimals() const { return decimals_; }
  int GetTicksPerPoint() const { return ticks_per_point_; }
  int GetFlags() const { return flags_; }
  const PriceTextCell& GetBidPriceCell() const { return bid_price_; }
  const PriceTextCell& GetAskPriceCell() const { return ask_price_; }
  PriceTextCell& BidPriceCell() { return bid_price_; }
  PriceTextCell& AskPriceCell() { return ask_price_; }
  const CStringW& GetBidQtyText() const { return bid_qty_text_; }
  const CStringW& GetAskQtyText() const { return ask_qty_text_; }
  const CStringW& GetBidCountText() const { return bid_count_text_; }
  const CStringW& GetAskCountText() const { return ask_count_text_; }
  const CStringW& GetBidComboText() const { return bid_combo_text_; }
  const CStringW& GetAskComboText() const { return ask_combo_text_; }
  // Bid5LotDemand, Bid5LotOrderCount, BidCombo5LotDemand, Bid50LotDemand,
  // Bid50LotOrderCount, BidCombo50LotDemand; the ask texts the same.
  const CStringW& GetBidBucketText(int index) const { return bid_buckets_[index]; }
  const CStringW& GetAskBucketText(int index) const { return ask_buckets_[index]; }

  // "quantity(count)combo" of a side; empty when the side has neither quantity nor count.
  CStringW GetBidTotalText() const;
  CStringW GetAskTotalText() const;
  // "quantity(count)combo" of a side's 1-5 lot (0) or 6-50 lot (1) bucket; empty when the
  // bucket has neither quantity nor count.
  CStringW GetBidLotBucketText(int bucket) const;
  CStringW GetAskLotBucketText(int bucket) const;
  // What is left of a side after its 1-5 and 6-50 lot buckets, "q(c)"; empty when both are 0.
  CStringW GetBidAbove50Text() const;
  CStringW GetAskAbove50Text() const;
  // Every text again from the numbers (after a change of the display settings).
  void FormatTexts();

 private:
  PriceTextCell bid_price_;
  PriceTextCell ask_price_;
  CStringW bid_qty_text_;
  CStringW ask_qty_text_;
  CStringW bid_count_text_;
  CStringW ask_count_text_;
  CStringW bid_combo_text_;
  CStringW ask_combo_text_;
  CStringW spare_text_;
  int decimals_ = 0;
  int ticks_per_point_ = 0;
  int flags_ = 0;
  int bid_demand_ = 0;
  double bid_price_value_ = 0.0;
  int bid_combo_demand_ = 0;
  int bid_order_count_ = 0;
  int ask_demand_ = 0;
  double ask_price_value_ = 0.0;
  int ask_combo_demand_ = 0;
  int ask_order_count_ = 0;
  CStringW bid_buckets_[6];
  CStringW ask_buckets_[6];
};

// The long depth of one symbol as one push gave it.
class CLongPriceDepthContain {
 public:
  using RowPtr = boost::shared_ptr<CLongPriceDepth>;

  // A tick size within 1e-7 of 0 becomes 0.1 to the power of the decimals.
  void SetPriceFormat(int decimals, int ticks_per_point, double tick_size);
  void UpdateFromPush(const tagSYMBOL_LONGPRICEDEPTH_RSP* push);
  // The row of a RefNo, made empty and appended when there is none.
  RowPtr GetOrCreateRow(int key);
  // The first rows' bid and ask cells compared with those of `previous`; nothing when either
  // container has no row.
  void UpdateFrom(const CLongPriceDepthContain& previous);

  const std::vector<RowPtr>& GetRows() const { return rows_; }
  const std::string& GetSymbol() const { return symbol_; }
  int GetDecimals() const { return decimals_; }
  int GetTicksPerPoint() const { return ticks_per_point_; }
  double GetTickSize() const { return tick_size_; }

 private:
  std::vector<RowPtr> rows_;
  std::map<int, RowPtr> rows_by_key_;
  std::string symbol_;
  int ticks_per_point_ = 0;
  int decimals_ = 0;
  double tick_size_ = 0.0;
};

// The prices of one symbol from its last price push, with their texts.
class CPriceInfo {
 public:
  void SetDecimals(int decimals) { decimals_ = decimals; }
  void SetTicksPerPoint(int ticks_per_point) { ticks_per_point_ = ticks_per_point; }
  void SetStatusText(const CStringW& text) { status_text_ = text; }
  void UpdateByPricePush(const tagSYMBOL_PRICEINFO_PRICE_RSP& push);
  // Every text again from the numbers. The change texts keep what they held while the last
  // price or the previous close is missing (DBL_MAX); the percent text while the previous
  // close is 0.
  void FormatAll();
  // 0 without a last text; -1 for a falling change text; 1 for a rising one; else 0.
  int GetChangeDirection() const;

  const std::string& GetSymbol() const { return symbol_; }
  const CStringW& GetLastText() const { return last_text_; }
  const CStringW& GetChangeText() const { return change_text_; }
  const CStringW& GetChangePercentText() const { return change_percent_text_; }
  const CStringW& GetOpenText() const { return open_text_; }
  const CStringW& GetHighText() const { return high_text_; }
  const CStringW& GetLowText() const { return low_text_; }
  const CStringW& GetPrevCloseText() const { return prev_close_text_; }
  const CStringW& GetEquilibriumText() const { return equilibrium_text_; }
  const CStringW& GetStatusText() const { return status_text_; }
  double GetLast() const { return last_; }
  double GetHigh() const { return high_; }
  double GetLow() const { return low_; }
  double GetOpen() const { return open_; }
  double GetEquilibrium() const { return equilibrium_; }
  double GetPrevClose() const { return prev_close_; }
  int GetDecimals() const { return decimals_; }
  int GetTicksPerPoint() const { return ticks_per_point_; }
  int GetNoPrevClose() const { return no_prev_close_; }

 private:
  std::string symbol_;
  CStringW last_text_;
  CStringW change_text_;
  CStringW change_percent_text_;
  CStringW open_text_;
  CStringW high_text_;
  CStringW low_text_;
  CStringW prev_close_text_;
  CStringW equilibrium_text_;
  CStringW status_text_;
  double last_ = 0.0;
  double high_ = 0.0;
  double low_ = 0.0;
  double open_ = 0.0;
  double equilibrium_ = 0.0;
  double prev_close_ = 0.0;
  int decimals_ = 0;
  int ticks_per_point_ = 0;
  int no_prev_close_ = 0;
};

// A change or percent as the price information writes it: fixed-point with `decimals`, ","
// between groups of three integer digits, no sign for a change above minus one unit of the
// last decimal, zero for a change within 1e-7 of 0.
CStringW FormatChangeText(double value, int decimals);

#endif  // TORVI_DEPTH_LADDER_INCLUDE_DEPTH_LADDER_DEPTH_RECORDS_H_
