// LadderSymbolData: everything a price ladder knows of its one symbol — the price column's
// rows and the map from price to row, the stamps of the cache records already applied, the
// rows that carried depth in the last pass, and the user's working orders with their
// quantities by price. A pane holds it by shared pointer and swaps in a fresh one when it is
// cleared; every pass, reply and push works on the object it took when it started, so a
// clearing never empties maps that another thread is filling.
//
// Row fields are atomics: the price-update thread writes them in place while the UI thread
// and the refresh thread read them.

#ifndef TORVI_DEPTH_LADDER_INCLUDE_DEPTH_LADDER_LADDER_SYMBOL_DATA_H_
#define TORVI_DEPTH_LADDER_INCLUDE_DEPTH_LADDER_LADDER_SYMBOL_DATA_H_

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "common_api/order_row/order_item.h"
#include "win32/concurrent_queue.h"
#include "win32/concurrent_unordered_map.h"

// The price markers of a row, or-ed.
enum PriceMarkerType : int {
  kMarkerPrevClose = 1,
  kMarkerOpen = 2,
  kMarkerHigh = 4,
  kMarkerLow = 8,
};

// One row of the price column.
struct PriceRowItem {
  PriceRowItem() = default;
  PriceRowItem(int marker_bits, double row_price) : markers(marker_bits), price(row_price) {}
  PriceRowItem(const PriceRowItem& other)
      : markers(other.markers.load()),
        ask_qty(other.ask_qty.load()),
        bid_qty(other.bid_qty.load()),
        price(other.price.load()) {}

  std::atomic<int> markers{0};
  std::atomic<int> ask_qty{0};
  std::atomic<int> bid_qty{0};
  std::atomic<double> price{0.0};
};

// The user's own quantities at one price.
struct LadderOrderQtyItem {
  // 1: a counted order here is a stop-limit trigger order; 2: a bull/bear one.
  int kind = 0;
  int ask_qty = 0;
  int bid_qty = 0;
  // Of those, the quantities of orders in status New.
  int ask_new_qty = 0;
  int bid_new_qty = 0;
};

// What a recount of the own-order quantities reads of one working order.
struct LadderOrderQtyInput {
  double price = 0;
  std::string symbol;
  int side = 0;  // the order's Side, or its BuySell where Side is 0
  int leaves_qty = 0;
  int trigger_type = 0;
  int status = 0;
  int others_order = 0;
};

struct LadderSymbolData {
  static constexpr int kRowCount = 3001;
  static constexpr int kCentreRow = 1500;

  // Sized for one column: a bucket for every two rows, so that a build initialises few
  // buckets and the maps never grow past their load factor.
  static constexpr size_t kColumnBuckets = kRowCount / 2;

  concurrency::concurrent_unordered_map<int, PriceRowItem> rows{kColumnBuckets};
  concurrency::concurrent_unordered_map<double, std::atomic<int>> row_of_price{kColumnBuckets};
  concurrency::concurrent_unordered_map<std::string, int64_t> depth_stamps{5000};
  concurrency::concurrent_unordered_map<std::string, int64_t> price_stamps{5000};
  concurrency::concurrent_queue<int> depth_rows;
  // Written on the UI thread only, by the order book.
  concurrency::concurrent_unordered_map<std::string, COrderItem> working_orders{50000};
  // Beside each working order, what a recount reads of it, kept by the order book with the
  // order: a recount walks this small array instead of the orders' map. UI thread.
  std::vector<LadderOrderQtyInput> order_qty_inputs;
  std::unordered_map<std::string, size_t> order_qty_input_of;
  concurrency::concurrent_unordered_map<double, LadderOrderQtyItem> order_qty{50000};
  // Set once the column is built; the first build wins.
  std::atomic<bool> built{false};
};

#endif  // TORVI_DEPTH_LADDER_INCLUDE_DEPTH_LADDER_LADDER_SYMBOL_DATA_H_
