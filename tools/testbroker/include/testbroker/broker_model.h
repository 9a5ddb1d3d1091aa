// The broker's books: per account its cash, its orders and its positions, over the seed's
// accounts and the simulated market. A limit order that crosses the market fills at once,
// in whole, at the market's last price; a resting order fills on the first price step that
// crosses it; an order entered to fill in parts fills at most its part at each such moment.
// An order entered to be rejected is booked and rejected at once. While amendments are held, an accepted amendment
// leaves its order Amending with the old quantity and price (it may still fill at them) until the hold is released.
//
// Every change is reported as events, in the order they happened, for the sessions to push.
// Single-threaded: the broker's thread owns it.

#ifndef TOOLS_TESTBROKER_INCLUDE_TESTBROKER_BROKER_MODEL_H_
#define TOOLS_TESTBROKER_INCLUDE_TESTBROKER_BROKER_MODEL_H_

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "testbroker/order_entry_fields.h"
#include "testbroker/order_terms.h"
#include "testbroker/price_walk.h"
#include "testbroker/seed_data.h"

namespace testbroker {

// Order states, as the terminal names the server's numbers.
enum OrderStatus : int {
  ORDER_INACTIVE = 3,
  ORDER_QUEUE = 4,
  ORDER_CANCELLED = 5,
  ORDER_REJECTED = 6,
  ORDER_FILLED = 8,
  ORDER_AMENDING = 14,
  // A trigger order waiting for its condition, and one inactivated.
  ORDER_TRIGGER_PENDING = 20,
  ORDER_TRIGGER_INACTIVE = 27,
};

// Sides.
enum BuySell : int {
  SIDE_BUY = 1,
  SIDE_SELL = 2,
};

// One split of a fill to another account: 3 waiting for the handling AE, 1 approved, 2
// rejected.
struct SplitArrangement {
  int seq = 0;
  std::string to_account;
  int qty = 0;
  int status = 3;
  std::string requested_by;
  std::string request_time;
  std::string handled_by;
  std::string handled_time;
};

// One fill of an order, with the splits asked of it.
struct OrderFill {
  std::string trade_no;
  int deal_no = 0;
  int exchange_seq = 0;
  double price = 0;
  int qty = 0;
  std::string time;
  // The day it clears on (YYYYMMDD): a late trade's own, else the fill's day.
  std::string clear_date;
  std::vector<SplitArrangement> splits;
  // The quantity split off by the splits that are not rejected.
  int SplitQty() const;
};

// One amendment of an order as the day's amendment list tells it: its kind (1 the
// quantity, 2 the price, 3 both, 4 the status, 7 the conditions alone), the values before
// and after, and its approval (1 approved, 2 withdrawn, 3 pending).
struct AmendmentRecord {
  int seq = 0;
  int kind = 0;
  int old_qty = 0;
  int new_qty = 0;
  double old_price = 0;
  double new_price = 0;
  // The order's states of a status amendment: 2 inactive, 3 queued.
  int old_state = 0;
  int new_state = 0;
  int approval = 1;
  std::string old_conditions;
  std::string new_conditions;
  std::string time;
};

struct Order {
  std::string order_no;
  std::string account;
  std::string symbol;
  std::string exchange;
  int buy_sell = SIDE_BUY;
  double price = 0;
  int qty = 0;
  int filled_qty = 0;
  int fill_count = 0;
  double average_fill_price = 0;
  // At most this much fills at a time; 0 for the whole.
  int fill_part = 0;
  int status = ORDER_QUEUE;
  int amend_seq = 0;
  std::string request_by;
  std::string input_time;
  // The user's acknowledgement of an order that ended unfilled, or of a filled one with who
  // acknowledged it and when; 0 before.
  int ack_status = 0;
  std::string ack_by;
  std::string ack_time;
  // When the order last filled; empty before.
  std::string fill_time;
  // Its fills, in order; the splits of the order are numbered across them.
  std::vector<OrderFill> fills;
  int last_split_seq = 0;
  // Why the order was rejected.
  std::string reject_reason;
  // A trigger or market-making order waits for its condition: the market never fills it.
  bool waits = false;
  // An accepted amendment not applied yet (status ORDER_AMENDING): its quantity and price.
  bool amendment_pending = false;
  int pending_qty = 0;
  double pending_price = 0;
  // What the push of the amendment names as changed: 7 a trigger order's price and terms,
  // 0 for what the quantity and price say.
  int pending_action = 0;
  // A trigger order's type and fields, a market-making order's bid and ask; and what the
  // pending amendment changes of them.
  OrderTerms terms;
  OrderTerms pending_terms;
  // What its request said beyond the above, echoed by its pushes and list rows.
  OrderEntryFields entry;
  // Its amendments, in order.
  std::vector<AmendmentRecord> amendments;
};

// A trigger order: one that waits and has a trigger type; it works in statuses of its own.
bool IsTriggerOrder(const Order& order);

// One open lot of a position: a previous day's (from the seed) or one of today's fills, what
// is left of it after later fills of the other side closed lots first in first out.
using PositionLot = SeedLot;

// Today's bought and sold quantities and values over the previous days' net (long positive)
// and its signed value.
struct Position {
  int long_qty = 0;
  int short_qty = 0;
  double long_sum = 0;
  double short_sum = 0;
  int prev_net = 0;
  double prev_sum = 0;
  std::vector<PositionLot> lots;
};

// Adds a lot to the position's open lots; it first closes lots of the other side, oldest
// first.
void OpenLot(Position& position, PositionLot lot);

// The markets an account's cash moves in, as the margin account types group them: HK
// futures (0 and 3), stock options (1 and 4) and global futures (2).
enum class CashMarket { kHkFutures, kStockOptions, kGlobalFutures };
CashMarket CashMarketOfMarginType(int margin_type);

struct AccountBook {
  SeedAccount seed;
  // What the fills paid (less) and received (more), by the market and currency each traded
  // in: a fill moves its own market's cash only.
  std::map<std::pair<CashMarket, std::string>, double> cash_moved;
  std::map<std::string, Position> positions;

  // The cash moved in the market of a margin account type, in one currency.
  double CashMoved(int margin_type, const std::string& currency) const;
};

// What changed; `order` is the order as it stands after the change.
struct OrderEvent {
  // kAmendmentPending: an amendment accepted and held; `to_qty` and `to_price` are what it
  // will change the order to. kAmendmentFailed: an amendment that failed with `error_no`,
  // the order unchanged. kIgnorable: the order as it stands, in a push the terminal ignores.
  // kAcknowledged: a filled order's acknowledgement changed.
  enum Kind {
    kCreated,
    kAmended,
    kAmendmentPending,
    kCancelled,
    kFilled,
    kRejected,
    kAmendmentFailed,
    kIgnorable,
    kAcknowledged
  };
  Kind kind = kCreated;
  Order order;
  // Amendments: what changed (1 the quantity, 2 the price, 3 both, 7 a trigger order's
  // price and terms; 0 when the quantities and prices tell) from what.
  int what = 0;
  int from_qty = 0;
  int to_qty = 0;
  double from_price = 0;
  double to_price = 0;
  // Fills.
  int deal_qty = 0;
  double deal_price = 0;
  std::string trade_no;
  // Rejections and failed amendments.
  int error_no = 0;
  std::string error_text;
};

// The error numbers of the order requests (the seed's error list gives their texts).
enum OrderError : int {
  ORDER_OK = 0,
  ORDER_ERR_NOT_ALLOWED = 8003,
  ORDER_ERR_UNKNOWN_SYMBOL = 8101,
  ORDER_ERR_BAD_VALUE = 8102,
  ORDER_ERR_UNKNOWN_ORDER = 8103,
  ORDER_ERR_NOT_WORKING = 8104,
  ORDER_ERR_AMENDMENT_PENDING = 8105,
};

struct NewOrder {
  std::string account;
  std::string symbol;
  int buy_sell = 0;
  int qty = 0;
  // The price as the request carries it: text.
  std::string price;
  std::string request_by;
  // A trigger or market-making order, which the market never fills.
  bool waits = false;
  OrderTerms terms{};
  // Rejected at once for this reason, when not empty.
  std::string reject_reason{};
  // Fills in parts of this quantity; 0 for whole.
  int fill_part = 0;
  OrderEntryFields entry{};
  // When not empty, its entry time in place of the clock's (YYYYMMDDhhmmss): orders booked
  // together share one.
  std::string input_time{};
};

// What an amendment changes: 1 the quantity, 2 the price, 3 both, 4 the status (to_status 3
// inactivates the order, 1 releases it; a trigger order's 27 and 20).
struct OrderAmendment {
  std::string order_no;
  std::string account;
  int what = 0;
  int to_qty = 0;
  std::string to_price;
  int to_status = 0;
  // The terms it changes (they change with the quantity and the price, also when held).
  OrderTerms terms{};
};

class BrokerModel {
 public:
  // What a restarted broker takes back of the book (book_file.h): every order with its fills,
  // splits and amendments, what the fills moved of each account, and the numbering.
  struct Kept {
    std::vector<Order> orders;
    // By account.
    std::map<std::string, std::map<std::pair<CashMarket, std::string>, double>> cash_moved;
    std::map<std::string, std::map<std::string, Position>> positions;
    int next_order = 1;
    int next_trade = 1;
  };

  BrokerModel(const SeedData& seed, std::uint64_t random_seed, bool hold_amendments = false);

  Kept Keep() const;
  // The book becomes `kept`, over the seed's accounts: what it holds of an account the seed
  // lacks is left out, and an account it holds nothing of keeps what the seed gave it.
  void TakeBack(const Kept& kept);

  // Each answers ORDER_OK or an OrderError, appending what changed to `events` (nothing on
  // an error). `order_no` receives the order's number.
  int CreateOrder(const NewOrder& request, std::string* order_no, std::vector<OrderEvent>* events);
  int AmendOrder(const OrderAmendment& request, std::vector<OrderEvent>* events);
  int CancelOrder(const std::string& order_no, const std::string& account, std::vector<OrderEvent>* events);
  // Withdraws the order's pending amendment: the order works on unchanged.
  // An order held for a credit decision (it waits, never filling): approved, it works and
  // fills when it crosses the market; rejected, it is rejected for `reason`.
  int DecideHeldOrder(const std::string& order_no, bool approve, const std::string& reason,
                      std::vector<OrderEvent>* events);
  int AbortAmendment(const std::string& order_no, const std::string& account, std::vector<OrderEvent>* events);
  // Marks an order of the account that ended without a fill (cancelled or rejected) as
  // acknowledged with `ack_status`; such an order only.
  int AcknowledgeUnfilled(const std::string& order_no, const std::string& account, int ack_status);
  // Acknowledges an order of the account with fills: `ack_status` 1 to 3, by `ack_by`, now;
  // an order without fills or another status is refused.
  int AcknowledgeFilled(const std::string& order_no, const std::string& account, int ack_status,
                        const std::string& ack_by, std::vector<OrderEvent>* events);
  // A trade done outside the market: the order, filled whole at its own price.
  int RecordTrade(const NewOrder& request, std::string* order_no, std::vector<OrderEvent>* events);

  // One step of the market, with the fills of the resting orders it crosses; answers the
  // quotes that moved.
  std::vector<std::size_t> StepPrices(std::vector<OrderEvent>* events);

  // Releasing applies every pending amendment in order of entry, appending what changed.
  void SetHoldAmendments(bool hold, std::vector<OrderEvent>* released);

  const PriceWalk& prices() const { return prices_; }
  const AccountBook* FindAccount(const std::string& id) const;
  const Order* FindOrder(const std::string& order_no) const;
  // The same order, for the split requests to change its fills' splits.
  Order* FindOrderToSplit(const std::string& order_no);
  // The account's orders, in order of entry.
  std::vector<const Order*> OrdersOf(const std::string& account) const;
  const SeedData& seed() const { return seed_; }

 private:
  bool Crosses(const Order& order) const;
  // At the market's last price, or at `price` when given.
  void Fill(Order& order, std::vector<OrderEvent>* events, const double* price = nullptr);
  void ChangeStatus(Order& order, int to_status, std::vector<OrderEvent>* events);
  void ApplyAmendment(Order& order, int to_qty, double to_price, std::vector<OrderEvent>* events);
  Order* WorkingOrder(const std::string& order_no, const std::string& account, int* error);

  SeedData seed_;
  PriceWalk prices_;
  std::map<std::string, AccountBook> accounts_;
  // By order number; numbers grow, so iteration is in order of entry.
  std::map<std::string, Order> orders_;
  int next_order_ = 1;
  int next_trade_ = 1;
  bool hold_amendments_ = false;
};

}  // namespace testbroker

#endif  // TOOLS_TESTBROKER_INCLUDE_TESTBROKER_BROKER_MODEL_H_
