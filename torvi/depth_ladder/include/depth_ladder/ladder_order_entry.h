// LadderOrderEntry: turns a price of the ladder's column into an order of the pane's symbol
// for the current account — limit orders at a price, market orders at the best price moved
// by a tolerance in rows, the close-all order against the shown position, stop-limit and
// bull/bear trigger orders — shows the order module's confirmation when the Confirm box is
// ticked and sends the request with the pane as its owner. It keeps nothing of a sent order:
// its states arrive as order pushes. An error reply throws CAPIException, which the reply
// road reports (19033).
//
// A record is refused, and logged, when the symbol has no details (the grid and exchange
// would be a guess) or a text is longer than its field. UI thread, but the reply handlers.

#ifndef TORVI_DEPTH_LADDER_INCLUDE_DEPTH_LADDER_LADDER_ORDER_ENTRY_H_
#define TORVI_DEPTH_LADDER_INCLUDE_DEPTH_LADDER_LADDER_ORDER_ENTRY_H_

#include <functional>
#include <string>

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

#include "depth_ladder/ladder_settings.h"
#include "torviapi/requests/order_entry_requests.h"
#include "torviapi/requests/trigger_split_requests.h"

class CAPITrait;
class LadderMarketData;
class LadderPriceColumn;

// What of the pane an order is built from.
struct LadderOrderContext {
  std::string symbol;
  // From the loaded symbol's details; without them nothing is sent.
  bool has_details = false;
  bool hkf = false;
  int t_plus_1 = 0;
  int confirm = 1;
  LadderSettings settings;
};

class LadderOrderEntry {
 public:
  enum PriceBase { kGivenPrice = 0, kBestBid = 1, kBestAsk = 2, kLastPrice = 3 };
  enum TriggerTypeEnum { kStopLimit = 1, kBullBear = 2 };

  LadderOrderEntry(LadderPriceColumn& column, LadderMarketData& market) : column_(column), market_(market) {}

  // The pane's confirmation dialogs (true to send) and the owner of the requests.
  std::function<bool(tagCLIENT_ORDER_REQUESTCREATE*)> confirm_order;
  std::function<bool(tagTRIGGER_ORDER_REQUESTCREATE*)> confirm_trigger_order;
  void* visitor = nullptr;

  // A limit order at a clicked price: built, confirmed when the Confirm box is ticked, sent;
  // false when nothing was sent.
  bool SendLimitOrderAt(const LadderOrderContext& context, int side, int qty, double price);
  // Build, confirm and send; false when nothing was sent.
  bool CallSendOrder(const LadderOrderContext& context, double price, int side, int base, int qty, int toler, bool fak);
  bool CallTriggerOrder(const LadderOrderContext& context, double price, int side, int type, int base, int qty,
                        int toler, bool fak);
  // The three market buttons; Close All reads the position from the position edit's text
  // with its label removed.
  bool MarketBuy(const LadderOrderContext& context, int qty);
  bool MarketSell(const LadderOrderContext& context, int qty);
  bool MarketCloseAll(const LadderOrderContext& context, int qty, const std::u16string& position_text,
                      const std::u16string& label);

  // The records; false when the order is refused.
  bool PrepareOrderRequestField(const LadderOrderContext& context, tagCLIENT_ORDER_REQUESTCREATE& record, int side,
                                int qty, double price) const;
  bool PrepareLimitOrderRequestField(const LadderOrderContext& context, tagCLIENT_ORDER_REQUESTCREATE& record, int side,
                                     int qty, double price, int base, int toler, bool fak) const;
  bool PrepareTriggerOrderRequestField(const LadderOrderContext& context, tagTRIGGER_ORDER_REQUESTCREATE& record,
                                       int side, int type, int qty, double price, int base, int toler, bool fak) const;
  // The base price moved by `toler` rows, up for a buy; unmoved when off the column.
  double MovePriceByRows(double price, int side, int base, int toler) const;
  // The exchange's trade date for a validity of 1 to 3 and a symbol with details, else empty.
  static std::string GetOrderRequestExpiryDate(const std::string& symbol, int ov);
  // The price as sent: its own decimal count, at least one (25000 is "25000.0"); empty for
  // 0 and DBL_MAX.
  static std::string PriceText(double price);

  void SendOrder(const tagCLIENT_ORDER_REQUESTCREATE& record);
  void SendTriggerOrder(const tagTRIGGER_ORDER_REQUESTCREATE& record);
  static void client_order_requestcreate_RSP(const boost::shared_ptr<CAPITrait>& handle, boost::function<void()>* out);
  static void trigger_order_requestcreate_RSP(const boost::shared_ptr<CAPITrait>& handle, boost::function<void()>* out);

 private:
  double BasePrice(double price, int base) const;

  LadderPriceColumn& column_;
  LadderMarketData& market_;
};

#endif  // TORVI_DEPTH_LADDER_INCLUDE_DEPTH_LADDER_LADDER_ORDER_ENTRY_H_
