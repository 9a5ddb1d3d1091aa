// LadderMarketData: the market data of a ladder pane's symbol — the last five-level or long
// depth record and the prices of the last price information — and what the pane's two
// workers do with it: the price-update pass polls the price caches and hands records whose
// stamp grew to the subscriber (which builds the display records for the callbacks here),
// builds the price column from the first usable price and moves the markers; the depth pass
// writes the depth quantities of the current levels into the rows of their prices and takes
// them off the rows of the previous pass.
//
// Threads: the price and five-level callbacks and the column build on the price-update
// thread, the depth pass on the refresh thread, the long depth callback and clearing on the
// UI thread. The depth copies are guarded by a lock each (never both held); the prices and
// flags are atomic.

#ifndef TORVI_DEPTH_LADDER_INCLUDE_DEPTH_LADDER_LADDER_MARKET_DATA_H_
#define TORVI_DEPTH_LADDER_INCLUDE_DEPTH_LADDER_LADDER_MARKET_DATA_H_

#include <atomic>
#include <mutex>
#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "depth_ladder/ladder_price_column.h"

class CLongPriceDepthContain;
class CPriceDepth_Data;
class CPriceInfo;
class CSymbolSubscriber;

class LadderMarketData {
 public:
  // One depth level as the ladder uses it.
  struct PriceDepthBidAskType {
    int bid_qty = 0;
    int ask_qty = 0;
    double bid_price = 0.0;
    double ask_price = 0.0;
  };

  LadderMarketData(LadderPriceColumn& column, CSymbolSubscriber& subscriber);
  LadderMarketData(const LadderMarketData&) = delete;
  LadderMarketData& operator=(const LadderMarketData&) = delete;

  // HKF symbols show the five-level depth, the others the long depth.
  void SetHKF(bool hkf) { hkf_.store(hkf); }
  bool IsHKF() const { return hkf_.load(); }
  // The symbol a long depth container must carry to be taken.
  void SetLongDepthSymbol(const std::string& symbol);

  // The callbacks.
  void OnPriceInfoUpdate(const boost::shared_ptr<CPriceInfo>& info);
  void OnUpdatePriceDepth(const boost::shared_ptr<CPriceDepth_Data>& data);
  void OnUpdateLPriceDepth(const boost::shared_ptr<CLongPriceDepthContain>& contain);

  // One pass of the price-update thread.
  void Update_Item();
  // The depth pass: depth quantities into the rows of the current levels, then the rows of
  // the last pass that are no longer levels cleared.
  void UpdateIndividualListOnUI();
  bool GetBidAskFromPriceDepthSrcData(std::vector<PriceDepthBidAskType>& levels);
  bool GetBidAskFromLongPriceDepthSrcData(int index, PriceDepthBidAskType& level);
  bool UpdatePriceItemMap(int row, int bid_qty, int ask_qty);
  // Places one level; the rows written are added to `placed` when given.
  void UpdatePriceItemMapByLPD(double bid_price, double ask_price, int bid_qty, int ask_qty,
                               std::vector<int>* placed = nullptr);

  // A missing side (DBL_MAX) takes the other's value; both missing give 0 and 0.
  static void GetValidBidAskForPClose(double bid, double ask, double& out_bid, double& out_ask);
  // Of the held depth record (five-level in HKF mode, else long): 0, 0 and 1.0 without one.
  int GetSymbolDecIn() const;
  int GetSymbolTickPerPoint() const;
  double GetSymbolTickPrice() const;
  // The symbol of the held depth record, empty without one.
  std::string GetCurrentSymbol() const;

  // Drops both depth copies and the prices (the last price stays).
  void Clear();

  // Marks that the list needs a refresh; the refresh clears it.
  void SetDirty() { dirty_.store(true); }
  bool TakeDirty() { return dirty_.exchange(false); }
  bool IsDirty() const { return dirty_.load(); }

  double GetLast() const { return last_.load(); }
  double GetHigh() const { return high_.load(); }
  double GetLow() const { return low_.load(); }
  double GetOpen() const { return open_.load(); }
  double GetPrevClose() const { return prev_close_.load(); }

 private:
  void MoveMarker(PriceMarkerType type, const std::atomic<double>& value, std::atomic<double>& marked);

  LadderPriceColumn& column_;
  CSymbolSubscriber& subscriber_;
  std::atomic<bool> hkf_{false};
  mutable std::mutex depth_lock_;
  boost::shared_ptr<CPriceDepth_Data> depth_;
  mutable std::mutex long_depth_lock_;
  boost::shared_ptr<CLongPriceDepthContain> long_depth_;
  std::string long_depth_symbol_;
  std::atomic<double> last_{0.0};
  std::atomic<double> high_{0.0};
  std::atomic<double> low_{0.0};
  std::atomic<double> open_{0.0};
  std::atomic<double> prev_close_{0.0};
  std::atomic<double> marked_high_{0.0};
  std::atomic<double> marked_low_{0.0};
  std::atomic<double> marked_open_{0.0};
  std::atomic<double> marked_prev_close_{0.0};
  std::atomic<bool> dirty_{false};
};

#endif  // TORVI_DEPTH_LADDER_INCLUDE_DEPTH_LADDER_LADDER_MARKET_DATA_H_
