// OrderStore: the small stores of the data cache (CCommData) that join order entry with the
// server's replies and feed the account panes: the created orders and trigger orders by
// reference number, the order items (a create request joined with its reply) by order
// number, the margin-cut queue, the three maintain-margin percentages and the colours of
// other brokers' orders.
//
// Threads: every operation may be called from any thread; one lock guards the tables. A
// stored request stays where it is until its table is cleared, so the pointer a getter
// hands out stays valid; an order item leaves the table when it is taken.

#ifndef TORVI_COMMON_API_INCLUDE_COMMON_API_ORDER_STORE_H_
#define TORVI_COMMON_API_INCLUDE_COMMON_API_ORDER_STORE_H_

#include <map>
#include <memory>
#include <mutex>
#include <queue>
#include <string>
#include <tuple>

#include "mfc/c_string.h"
#include "torviapi/replies/order_request_replies.h"
#include "torviapi/requests/order_entry_requests.h"
#include "torviapi/requests/trigger_split_requests.h"
#include "torviapi/trade_push_records.h"

namespace korvane_common {
enum MarginAccountTypeType : std::int32_t;
}  // namespace korvane_common

// A create request joined with its reply; the push part stays zero.
struct tagORDERITEM {
  tagCLIENT_ORDER_REQUESTCREATE Request;
  tagCLIENT_ORDER_REQUESTCREATE_RSP Reply;
  tagCLIENT_ORDER_PUSH_RSP Push;
};

class OrderStore {
 public:
  // A margin-cut notice: the cache gives the values no meaning.
  struct StructMarginCut {
    std::string AccountID;
    int Value1 = 0;
    int Value2 = 0;
    int Value3 = 0;
    CString Text;
  };
  using Colour = std::tuple<char, char, char>;

  OrderStore();
  OrderStore(const OrderStore&) = delete;
  OrderStore& operator=(const OrderStore&) = delete;
  ~OrderStore();

  // Created orders ------------------------------------------------------------------------
  // A copy is kept under the request's reference number; the first request of a number
  // stays. A null request does nothing.
  void AddCreatedOrder(const tagCLIENT_ORDER_REQUESTCREATE* request);
  // Null when unknown; the entry stays.
  tagCLIENT_ORDER_REQUESTCREATE* GetCrateOrderByref(long reference);
  int ClearCreateOrder();
  void AddCreatedTriggerOrder(const tagTRIGGER_ORDER_REQUESTCREATE* request);
  tagTRIGGER_ORDER_REQUESTCREATE* GetCrateTriggerOrderByref(long reference);
  int ClearCreateTiggerOrder();

  // Order items ---------------------------------------------------------------------------
  // Joins the created order of `reference` with `reply` under the reply's OrderNo (the first
  // item of a number stays); nothing without a created order. Always 0.
  int UpdateCreateOrder(tagCLIENT_ORDER_REQUESTCREATE_RSP*& reply, unsigned long reference);
  // Takes the item out of the table: the caller owns it (delete). Null when unknown.
  tagORDERITEM* GetOrderItemByOrderNo(const char* order_no);
  int ClearOrderItem();

  // Margin cuts: a queue any thread may use ------------------------------------------------
  void AddMarginCut(const StructMarginCut& cut);
  // Empties the queue into `cut`, which ends with the newest notice; false, `cut` unchanged,
  // when the queue was empty.
  bool GetMarginCut(StructMarginCut& cut);

  // Maintain-margin percentages: futures, stock, the third ---------------------------------
  void AddMaintainMarginPercent(double futures, double stock, double third);
  double GetFutureMaintainMarginPercent() const;
  double GetStockMaintainMarginPercent() const;
  // 0 and 3 futures, 1 and 4 stock (the same markets in another currency), 2 the third;
  // any other type 0.0.
  double GetMaintainMarginPercent(korvane_common::MarginAccountTypeType type) const;

  // Other brokers' order colours -----------------------------------------------------------
  // An empty broker ID does nothing; a later colour replaces an earlier one.
  void AddOthersOrderColor(const std::string& broker_id, char red, char green, char blue);
  // (255, 85, 115) for a broker without a colour.
  Colour GetOthersOrderColor(const std::string& broker_id) const;

 private:
  mutable std::mutex lock_;
  std::map<long, std::unique_ptr<tagCLIENT_ORDER_REQUESTCREATE>> created_orders_;
  std::map<long, std::unique_ptr<tagTRIGGER_ORDER_REQUESTCREATE>> created_trigger_orders_;
  std::map<std::string, std::unique_ptr<tagORDERITEM>> order_items_;
  std::queue<StructMarginCut> margin_cuts_;
  double margin_percent_[3] = {};
  std::map<std::string, Colour> other_broker_colours_;
};

#endif  // TORVI_COMMON_API_INCLUDE_COMMON_API_ORDER_STORE_H_
