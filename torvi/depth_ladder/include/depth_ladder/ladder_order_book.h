// LadderOrderBook: the user's working orders of a ladder's symbol and their outstanding
// quantities added up by price and side. Loaded from the unfilled order list when a symbol
// is loaded and kept current by the client order pushes; it files into the symbol data that
// the price column holds, and repaints the rows whose quantities it counts.
//
// Threads: the list reply is read on the API thread, which only picks the symbol's items;
// filing, pushes, recounts and the cell texts run on the UI thread, the one writer of the
// working orders and their quantities.

#ifndef TORVI_DEPTH_LADDER_INCLUDE_DEPTH_LADDER_LADDER_ORDER_BOOK_H_
#define TORVI_DEPTH_LADDER_INCLUDE_DEPTH_LADDER_LADDER_ORDER_BOOK_H_

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

#include "common_api/order_row/order_item.h"
#include "depth_ladder/ladder_price_column.h"

class CAPITrait;
struct tagCLIENT_ORDER_LISTHISTORY_RSP;
struct tagCLIENT_ORDER_PUSH_RSP;

class LadderOrderBook {
 public:
  using Record = COrderItem::Record;

  explicit LadderOrderBook(LadderPriceColumn& column) : column_(column) {}
  LadderOrderBook(const LadderOrderBook&) = delete;
  LadderOrderBook& operator=(const LadderOrderBook&) = delete;

  // The order columns show "total(new)", the quantity of new orders in brackets when there
  // is any (the depth order pane), rather than the total alone (the ladder).
  void SetShowNewQty(bool show) { show_new_qty_ = show; }

  // The pane's symbol; read on any thread.
  void SetSymbol(const std::string& symbol);
  std::string GetSymbol() const;

  // Asks for the account's unfilled orders with `visitor` as the owner of the request; the
  // reply files into the symbol data current now.
  void RequestUnFilledOrderList(void* visitor);
  // The reply callback (API thread): an error reply throws CAPIException; a list leaves a
  // closure that files its items of `symbol` into `data` and recounts.
  void API_client_orders_listunfill_RSP(const boost::shared_ptr<CAPITrait>& handle, boost::function<void()>* out,
                                        std::shared_ptr<LadderSymbolData> data, std::string symbol);
  // The items of a list reply that belong to `symbol` and have quantity left, their account
  // set to `account` (cut to its field). Any thread.
  static std::vector<Record> SelectUnFilledOrders(const tagCLIENT_ORDER_LISTHISTORY_RSP* reply,
                                                  const std::string& symbol, const std::string& account);
  // Files the items under their order numbers, then recounts (UI thread); nothing when `data`
  // is no longer the column's.
  void SaveUnFilledOrderList(const std::shared_ptr<LadderSymbolData>& data, const std::vector<Record>& items);

  // The client order push callback (API thread): a closure holding the push.
  void RtnClient_Order_Push(const boost::shared_ptr<BasePushRespond>& push, boost::function<void()>* out);
  // One push applied (UI thread).
  void HandleClientOrderPush(const tagCLIENT_ORDER_PUSH_RSP* push);

  // Every quantity and kind bit counted again from the working orders, then the rows repainted.
  void UpdateOrderQtyInMap();
  void ResetOrderQtyInMap();
  void AddToBidOrderQtyMap(double price, int qty, int trigger_type);
  void AddToAskOrderQtyMap(double price, int qty, int trigger_type);
  void AddToBidAskOrderQtyMap(bool bid, double price, int qty, int trigger_type, bool is_new = false);
  void RefreshOrderQtyToUI();

  // The order columns' texts: the quantity as plain digits (with the new orders' after it in
  // the "total(new)" form), empty when there is none; the price-text forms never show the
  // new orders.
  std::u16string GetBidOrderQtyFromMap(double price) const;
  std::u16string GetAskOrderQtyFromMap(double price) const;
  std::u16string GetBidOrderQtyFromMap(const std::u16string& price_text) const;
  std::u16string GetAskOrderQtyFromMap(const std::u16string& price_text) const;
  // 1 when a stop-limit order with quantity left is counted at the row's price, else -1.
  int SetBackgroundColor(int row) const;

  // The orders of the symbol as filed (UI thread).
  const COrderItem* FindOrder(const std::string& order_no) const;

 private:
  std::u16string CellText(double price, bool bid) const;
  // Files the order under its number (new, or replacing the one filed) with its recount input.
  void FileOrder(LadderSymbolData& data, const std::string& order_no, const COrderItem& order);
  // The recount input of the order filed under `order_no`, as the order now stands.
  void KeepRecountInput(LadderSymbolData& data, const std::string& order_no, const COrderItem& order);

  LadderPriceColumn& column_;
  bool show_new_qty_ = false;
  mutable std::mutex symbol_lock_;
  std::string symbol_;
  // A recount's sums by price, kept from one recount to the next so that a recount allocates
  // nothing: a price's sum counts when it bears the recount's number.
  struct PriceSum {
    LadderOrderQtyItem qty;
    unsigned recount = 0;
  };
  std::unordered_map<double, PriceSum> sums_;
  unsigned recount_ = 0;
};

#endif  // TORVI_DEPTH_LADDER_INCLUDE_DEPTH_LADDER_LADDER_ORDER_BOOK_H_
