/*
 * Keeps the latest price and depth records of the ladder's symbol and writes them into the rows of
 * the price column. Update_Item hands cached records to the subscriber, while the On... methods
 * take decoded data, store it and have the column build its prices. UpdateIndividualListOnUI then
 * copies the stored levels into the row quantities. Short depth is guarded by depth_lock_, long
 * depth and its symbol by long_depth_lock_, and IsHKF() chooses which of the two the readers use.
 * DBL_MAX stands for a missing price throughout.
 */
#include "depth_ladder/ladder_market_data.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <tuple>

#include "common_api/price_depth_data.h"
#include "depth_ladder/depth_records.h"
#include "depth_ladder/symbol_subscriber.h"
#include "module/cache_stamps.h"
#include "torviapi/df_push_records.h"
#include "torviapi/price_cache_depth.h"
#include "torviapi/price_cache_info.h"
#include "win32/code_page.h"

using depth_ladder::ApplyWhenNewer;

namespace {

// Upper limit on the level indices asked for in a pass over the long depth; a shorter book makes
// the remaining reads return false.
constexpr int kLongDepthLevels = 10;

// The missing mark has to pass through uncut, because later code recognises it by exact comparison
// with DBL_MAX.
double CutOrMissing(double price, int decimals) { return price == DBL_MAX ? DBL_MAX : CutToPlaces(price, decimals); }

}  // namespace

LadderMarketData::LadderMarketData(LadderPriceColumn& column, CSymbolSubscriber& subscriber)
    : column_(column), subscriber_(subscriber) {}

// Taken under the lock that OnUpdateLPriceDepth holds while it compares symbols, so a record is
// matched against either the old symbol or the new one.
void LadderMarketData::SetLongDepthSymbol(const std::string& symbol) {
  std::lock_guard<std::mutex> hold(long_depth_lock_);
  long_depth_symbol_ = symbol;
}

// Fills a missing side from the other: with no bid and an ask of 10.2, both results are 10.2. With
// both sides missing the results are 0 and 0, which OnPriceInfoUpdate takes as nothing to build
// from.
void LadderMarketData::GetValidBidAskForPClose(double bid, double ask, double& out_bid, double& out_ask) {
  out_bid = bid;
  out_ask = ask;
  if (bid == DBL_MAX && ask == DBL_MAX) {
    out_bid = 0.0;
    out_ask = 0.0;
  } else if (bid == DBL_MAX) {
    out_bid = ask;
  } else if (ask == DBL_MAX) {
    out_ask = bid;
  }
}

// Depth is offered before price, each through ApplyWhenNewer with its own stamps. The stamps
// belong to the column's current data, so they go with that data when the column takes up another.
void LadderMarketData::Update_Item() {
  const std::string symbol = subscriber_.GetSymbol();
  if (symbol.empty() || column_.IsStopping()) return;
  const std::shared_ptr<LadderSymbolData> data = column_.Data();
  boost::shared_ptr<tagSYMBOL_PRICEDEPTH_RSP> depth;
  CSymbolPriceDepth::GetInstance()->GetPriceDepthPtr(symbol, depth);
  ApplyWhenNewer(depth, symbol, data->depth_stamps,
                 [this](const boost::shared_ptr<tagSYMBOL_PRICEDEPTH_RSP>& r) { subscriber_.UpdatePriceDepth(r); });
  boost::shared_ptr<tagSYMBOL_PRICEINFO_PRICE_RSP> price;
  CSymbolPriceInfo::GetInstance()->GetPriceInfoPricePtr(symbol, price);
  ApplyWhenNewer(price, symbol, data->price_stamps,
                 [this](const boost::shared_ptr<tagSYMBOL_PRICEINFO_PRICE_RSP>& r) { subscriber_.UpdatePriceInfo(r); });
}

void LadderMarketData::OnPriceInfoUpdate(const boost::shared_ptr<CPriceInfo>& info) {
  if (!info || column_.IsStopping()) return;
  // A missing value leaves the earlier one standing, so a partial update does not wipe a known
  // high or low.
  auto keep = [](std::atomic<double>& target, double value) {
    if (value != DBL_MAX) target.store(value);
  };
  keep(high_, info->GetHigh());
  keep(low_, info->GetLow());
  keep(open_, info->GetOpen());
  keep(prev_close_, info->GetPrevClose());
  keep(last_, info->GetLast());
  column_.SetNoPrevCloseMode(info->GetNoPrevClose() == 1);
  // With a previous close the column is built around it; without one it is built around the best
  // bid and ask of the stored depth, if there is any.
  if (!column_.IsNoPrevCloseMode()) {
    column_.CreateDataForPriceCol(prev_close_.load(), info->GetDecimals());
  } else {
    double bid = 0.0;
    double ask = 0.0;
    int decimals = 0;
    bool have_depth = false;
    {
      // The bid, ask and decimals are copied out under the lock, and the column is built after it
      // is released.
      std::lock_guard<std::mutex> hold(depth_lock_);
      if (depth_) {
        have_depth = true;
        decimals = depth_->decimals();
        GetValidBidAskForPClose(CutOrMissing(depth_->levels[0].bid_price, decimals),
                                CutOrMissing(depth_->levels[0].ask_price, decimals), bid, ask);
      }
    }
    // Two values within 1e-7 of zero mean that neither side had a usable price, so the column is
    // left as it is.
    if (have_depth && (std::fabs(bid) >= 1e-7 || std::fabs(ask) >= 1e-7)) {
      column_.CreateDataForPriceCol_ForNoPClose(bid, ask, decimals);
    }
  }
  // The markers follow the column calls above, so that they are set on the prices those calls
  // leave behind.
  MoveMarker(kMarkerHigh, high_, marked_high_);
  MoveMarker(kMarkerLow, low_, marked_low_);
  MoveMarker(kMarkerOpen, open_, marked_open_);
  MoveMarker(kMarkerPrevClose, prev_close_, marked_prev_close_);
}

// Moves a marker only when its price has changed. If the high goes from 10.2 to 10.4, the column
// is given 10.4 as the new price and 10.2 as the old one. When the column returns false, marked
// stays at 10.2, so the next update tries again with the same old price.
void LadderMarketData::MoveMarker(PriceMarkerType type, const std::atomic<double>& value, std::atomic<double>& marked) {
  const double current = value.load();
  if (current == 0.0 || current == marked.load()) return;
  if (column_.SetPriceMarkerType(type, current, marked.load())) marked.store(current);
}

void LadderMarketData::OnUpdatePriceDepth(const boost::shared_ptr<CPriceDepth_Data>& data) {
  if (!data) return;
  {
    std::lock_guard<std::mutex> hold(depth_lock_);
    // The previous record is handed over before it is replaced; with the two steps swapped, the
    // new record would be passed as its own predecessor.
    if (depth_) UpdatePriceDepthFrom(*data, *depth_);
    depth_ = data;
    const int decimals = data->decimals();
    double bid = 0.0;
    double ask = 0.0;
    // Only the first level is used to build the column; the other levels are placed later by
    // UpdateIndividualListOnUI.
    GetValidBidAskForPClose(CutOrMissing(data->levels[0].bid_price, decimals),
                            CutOrMissing(data->levels[0].ask_price, decimals), bid, ask);
    column_.CreateDataForPriceCol_ForNoPClose(bid, ask, decimals);
  }
  SetDirty();
}

// A record for a symbol other than the one set by SetLongDepthSymbol is dropped, so a late update
// for an earlier symbol cannot replace the stored depth.
void LadderMarketData::OnUpdateLPriceDepth(const boost::shared_ptr<CLongPriceDepthContain>& contain) {
  if (!contain) return;
  {
    std::lock_guard<std::mutex> hold(long_depth_lock_);
    if (contain->GetSymbol() != long_depth_symbol_) return;
    if (long_depth_) contain->UpdateFrom(*long_depth_);
    long_depth_ = contain;
    // An empty book is still stored, but has no first row to take prices from, so the column is
    // not rebuilt.
    if (!contain->GetRows().empty()) {
      const CLongPriceDepth& first = *contain->GetRows().front();
      double bid = 0.0;
      double ask = 0.0;
      GetValidBidAskForPClose(first.GetBidPrice(), first.GetAskPrice(), bid, ask);
      column_.CreateDataForPriceCol_ForNoPClose(bid, ask, first.GetDecimals());
    }
  }
  SetDirty();
}

// Appends to levels without clearing it, so the caller passes an empty vector. On false nothing
// has been added.
bool LadderMarketData::GetBidAskFromPriceDepthSrcData(std::vector<PriceDepthBidAskType>& levels) {
  if (column_.IsStopping()) return false;
  std::lock_guard<std::mutex> hold(depth_lock_);
  if (!depth_) return false;
  const int decimals = depth_->decimals();
  for (const CPriceDepth_Data::Level& level : depth_->levels) {
    levels.push_back({level.bid_qty, level.ask_qty, CutOrMissing(level.bid_price, decimals),
                      CutOrMissing(level.ask_price, decimals)});
  }
  return true;
}

bool LadderMarketData::GetBidAskFromLongPriceDepthSrcData(int index, PriceDepthBidAskType& level) {
  if (column_.IsStopping()) return false;
  std::lock_guard<std::mutex> hold(long_depth_lock_);
  // The index is checked under the same lock as the read, since the stored record may be replaced
  // by a shorter one between two calls.
  if (!long_depth_ || index < 0 || index >= static_cast<int>(long_depth_->GetRows().size())) return false;
  const CLongPriceDepth& row = *long_depth_->GetRows()[static_cast<size_t>(index)];
  level = {row.GetBidDemand(), row.GetAskDemand(), row.GetBidPrice(), row.GetAskPrice()};
  return true;
}

// Returns false for a row that the map does not hold, which keeps UpdatePriceItemMapByLPD from
// recording it as a depth row.
bool LadderMarketData::UpdatePriceItemMap(int row, int bid_qty, int ask_qty) {
  if (column_.IsStopping()) return false;
  const std::shared_ptr<LadderSymbolData> data = column_.Data();
  const auto item = data->rows.find(row);
  if (item == data->rows.end()) return false;
  item->second.bid_qty.store(bid_qty);
  item->second.ask_qty.store(ask_qty);
  return true;
}

// Writes one level as two rows, each with the opposite side set to zero. A bid of 300 at 10.0 and
// an ask of 500 at 10.2 give (300, 0) on the row of 10.0 and (0, 500) on the row of 10.2. A price
// without a row has a negative index and is skipped.
void LadderMarketData::UpdatePriceItemMapByLPD(double bid_price, double ask_price, int bid_qty, int ask_qty,
                                               std::vector<int>* placed) {
  const std::shared_ptr<LadderSymbolData> data = column_.Data();
  for (const auto& [row, bid, ask] :
       {std::tuple{column_.FindRow(bid_price), bid_qty, 0}, std::tuple{column_.FindRow(ask_price), 0, ask_qty}}) {
    if (row < 0 || !UpdatePriceItemMap(row, bid, ask)) continue;
    // Remembers the row for the next pass, which clears it if it is no longer a level.
    data->depth_rows.push(row);
    if (placed != nullptr) placed->push_back(row);
  }
}

// Works by difference: if the last pass placed rows 5, 6 and 7 and this one places 6, 7 and 8,
// only row 5 is set to zero.
void LadderMarketData::UpdateIndividualListOnUI() {
  if (column_.IsStopping()) return;
  const std::shared_ptr<LadderSymbolData> data = column_.Data();
  // The queue is emptied before any level is written, because UpdatePriceItemMapByLPD pushes this
  // pass's rows onto the same queue.
  std::vector<int> previous;
  int row = 0;
  while (!column_.IsStopping() && data->depth_rows.try_pop(row)) previous.push_back(row);
  // The current levels are written first and only the rows that are no longer levels are
  // cleared afterwards, so that a level that stays never reads empty while the pass runs.
  std::vector<int> placed;
  if (IsHKF()) {
    std::vector<PriceDepthBidAskType> levels;
    if (GetBidAskFromPriceDepthSrcData(levels)) {
      for (size_t i = 0; i < levels.size() && !column_.IsStopping(); ++i) {
        const PriceDepthBidAskType& level = levels[i];
        // The first level holds the best prices, so it alone sets the column's best bid and ask.
        if (i == 0) {
          column_.BestBid().store(level.bid_price);
          column_.BestAsk().store(level.ask_price);
        }
        UpdatePriceItemMapByLPD(level.bid_price, level.ask_price, level.bid_qty, level.ask_qty, &placed);
      }
    }
  } else {
    for (int i = 0; i < kLongDepthLevels && !column_.IsStopping(); ++i) {
      PriceDepthBidAskType level;
      if (!GetBidAskFromLongPriceDepthSrcData(i, level)) continue;
      if (i == 0) {
        column_.BestBid().store(level.bid_price);
        column_.BestAsk().store(level.ask_price);
      }
      UpdatePriceItemMapByLPD(level.bid_price, level.ask_price, level.bid_qty, level.ask_qty, &placed);
    }
  }
  for (int old_row : previous) {
    if (std::find(placed.begin(), placed.end(), old_row) != placed.end()) continue;
    const auto item = data->rows.find(old_row);
    if (item != data->rows.end()) {
      item->second.bid_qty.store(0);
      item->second.ask_qty.store(0);
    }
  }
  // Called last, when the best prices and the level rows already hold this pass's values.
  column_.SetMidRow();
}

// Gives 0 until a depth record has arrived, which a caller cannot tell from a symbol that really
// has no decimals.
int LadderMarketData::GetSymbolDecIn() const {
  if (IsHKF()) {
    std::lock_guard<std::mutex> hold(depth_lock_);
    return depth_ ? depth_->decimals() : 0;
  }
  std::lock_guard<std::mutex> hold(long_depth_lock_);
  return long_depth_ ? long_depth_->GetDecimals() : 0;
}

int LadderMarketData::GetSymbolTickPerPoint() const {
  if (IsHKF()) {
    std::lock_guard<std::mutex> hold(depth_lock_);
    return depth_ ? depth_->ticks_per_point() : 0;
  }
  std::lock_guard<std::mutex> hold(long_depth_lock_);
  return long_depth_ ? long_depth_->GetTicksPerPoint() : 0;
}

// Falls back to 1.0 and not to 0 as the two getters above do, so the step is nonzero even before
// the first record.
double LadderMarketData::GetSymbolTickPrice() const {
  if (IsHKF()) {
    std::lock_guard<std::mutex> hold(depth_lock_);
    return depth_ ? depth_->price_step() : 1.0;
  }
  std::lock_guard<std::mutex> hold(long_depth_lock_);
  return long_depth_ ? long_depth_->GetTickSize() : 1.0;
}

std::string LadderMarketData::GetCurrentSymbol() const {
  if (IsHKF()) {
    std::lock_guard<std::mutex> hold(depth_lock_);
    if (!depth_) return std::string();
    // The short depth keeps its code as wide text, so it is converted to the ANSI code page to
    // match the narrow symbol of the long depth.
    return win32::WideToMultiByte(std::u16string(depth_->code.GetString()), CP_ACP);
  }
  std::lock_guard<std::mutex> hold(long_depth_lock_);
  return long_depth_ ? long_depth_->GetSymbol() : std::string();
}

// The two locks are taken one after the other and not nested, so no lock order arises between
// them.
void LadderMarketData::Clear() {
  {
    std::lock_guard<std::mutex> hold(long_depth_lock_);
    long_depth_.reset();
  }
  {
    std::lock_guard<std::mutex> hold(depth_lock_);
    depth_.reset();
  }
  // MoveMarker skips a value of 0, so a marker waits for a new price. Zeroing the marked copies as
  // well makes the next price differ from its copy, so the marker is set even when the price
  // equals the one before the clear.
  for (std::atomic<double>* value :
       {&high_, &low_, &open_, &prev_close_, &marked_high_, &marked_low_, &marked_open_, &marked_prev_close_}) {
    value->store(0.0);
  }
  dirty_.store(false);
}
