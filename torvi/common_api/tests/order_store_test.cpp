// The order stores, the margin-cut queue, the maintain-margin percentages and the other
// brokers' colours of the data cache.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "common_api/order_store.h"
#include "korvane/packet_option.h"

namespace {

// Exercises OrderStore, which keeps order requests by reference, joins them with replies into
// items found by order number, and holds margin cuts, margin percentages and broker colours. Each
// test has a store of its own, so no state passes between them. A request has to be added before
// its reply, because an item is made only when the reply's reference is known.
tagCLIENT_ORDER_REQUESTCREATE Request(int reference, const char* account, int quantity) {
  tagCLIENT_ORDER_REQUESTCREATE request;
  request.Reference = reference;
  std::strcpy(request.AccountID, account);
  request.Qty = quantity;
  return request;
}

TEST(OrderStoreTest, TheFirstRequestOfAReferenceStaysAndIsReadAgain) {
  OrderStore store;
  const tagCLIENT_ORDER_REQUESTCREATE first = Request(7, "A1", 100);
  const tagCLIENT_ORDER_REQUESTCREATE second = Request(7, "A2", 300);
  store.AddCreatedOrder(&first);
  store.AddCreatedOrder(&second);
  store.AddCreatedOrder(nullptr);
  // Read twice, because looking up a request must not remove it, unlike taking an order item.
  for (int read = 0; read < 2; ++read) {
    const tagCLIENT_ORDER_REQUESTCREATE* stored = store.GetCrateOrderByref(7);
    ASSERT_NE(nullptr, stored);
    EXPECT_STREQ("A1", stored->AccountID);
    EXPECT_EQ(100, stored->Qty);
  }
  EXPECT_EQ(nullptr, store.GetCrateOrderByref(8));
  // Trigger orders keep a table of their own.
  EXPECT_EQ(nullptr, store.GetCrateTriggerOrderByref(7));
  tagTRIGGER_ORDER_REQUESTCREATE trigger;
  trigger.Reference = 7;
  store.AddCreatedTriggerOrder(&trigger);
  EXPECT_NE(nullptr, store.GetCrateTriggerOrderByref(7));
  // Clearing returns 1 and empties just the one table; trigger orders have a clear call of their
  // own.
  EXPECT_EQ(1, store.ClearCreateOrder());
  EXPECT_EQ(nullptr, store.GetCrateOrderByref(7));
  EXPECT_EQ(1, store.ClearCreateTiggerOrder());
  EXPECT_EQ(nullptr, store.GetCrateTriggerOrderByref(7));
}

TEST(OrderStoreTest, AnOrderItemJoinsRequestAndReplyAndIsTakenOnce) {
  OrderStore store;
  const tagCLIENT_ORDER_REQUESTCREATE request = Request(12, "A1", 500);
  store.AddCreatedOrder(&request);
  tagCLIENT_ORDER_REQUESTCREATE_RSP reply;
  std::strcpy(reply.OrderNo, "ORD001");
  reply.OrderStatus = 24;
  tagCLIENT_ORDER_REQUESTCREATE_RSP* reply_pointer = &reply;
  EXPECT_EQ(0, store.UpdateCreateOrder(reply_pointer, 12));
  // A reply of an unknown reference makes no item.
  tagCLIENT_ORDER_REQUESTCREATE_RSP stray;
  std::strcpy(stray.OrderNo, "ORD002");
  tagCLIENT_ORDER_REQUESTCREATE_RSP* stray_pointer = &stray;
  // The unknown reference also returns 0, so the return value can't tell whether an item was made.
  // The lookup after it does.
  EXPECT_EQ(0, store.UpdateCreateOrder(stray_pointer, 99));
  EXPECT_EQ(nullptr, store.GetOrderItemByOrderNo("ORD002"));

  // The caller owns the returned item, and the store no longer has it: a second lookup of the
  // number gives null.
  std::unique_ptr<tagORDERITEM> item(store.GetOrderItemByOrderNo("ORD001"));
  ASSERT_NE(nullptr, item);
  EXPECT_EQ(500, item->Request.Qty);
  EXPECT_STREQ("ORD001", item->Reply.OrderNo);
  EXPECT_EQ(24, item->Reply.OrderStatus);
  EXPECT_EQ(0, item->Push.Qty);
  EXPECT_EQ(nullptr, store.GetOrderItemByOrderNo("ORD001"));
  EXPECT_EQ(nullptr, store.GetOrderItemByOrderNo("ord001"));
}

TEST(OrderStoreTest, TheMarginCutQueueGivesTheNewestAndEmpties) {
  OrderStore store;
  OrderStore::StructMarginCut cut;
  // A marker value: when the queue is empty the output must be left as it was.
  cut.AccountID = "untouched";
  EXPECT_FALSE(store.GetMarginCut(cut));
  EXPECT_EQ("untouched", cut.AccountID);
  for (const char* account : {"A1", "A2", "A3"}) store.AddMarginCut({account, 1, 2, 3, CString(u"cut")});
  ASSERT_TRUE(store.GetMarginCut(cut));
  EXPECT_EQ("A3", cut.AccountID);
  // Taking A3 also drops the older A1 and A2, so one call empties the queue.
  EXPECT_FALSE(store.GetMarginCut(cut));
}

TEST(OrderStoreTest, MaintainMarginPercentagesByMarginType) {
  OrderStore store;
  store.AddMaintainMarginPercent(0.8, 0.7, 0.6);
  EXPECT_DOUBLE_EQ(0.8, store.GetFutureMaintainMarginPercent());
  EXPECT_DOUBLE_EQ(0.7, store.GetStockMaintainMarginPercent());
  const struct {
    // Types 0 and 3 use the first percentage, 1 and 4 the second and 2 the third. Values outside 0
    // to 4 give 0.0.
    int type;
    double percent;
  } kCases[] = {{0, 0.8}, {1, 0.7}, {2, 0.6}, {3, 0.8}, {4, 0.7}, {5, 0.0}, {-1, 0.0}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.type);
    EXPECT_DOUBLE_EQ(c.percent,
                     store.GetMaintainMarginPercent(static_cast<korvane_common::MarginAccountTypeType>(c.type)));
  }
}

TEST(OrderStoreTest, BrokerColoursDefaultAndReplace) {
  OrderStore store;
  const OrderStore::Colour kDefault{static_cast<char>(255), 85, 115};
  EXPECT_EQ(kDefault, store.GetOthersOrderColor("B9"));
  // An empty broker name is not stored, so looking it up still gives the default.
  store.AddOthersOrderColor("", 1, 2, 3);
  EXPECT_EQ(kDefault, store.GetOthersOrderColor(""));
  store.AddOthersOrderColor("B1", 10, 20, 30);
  // A later colour replaces the earlier one, whereas for order requests the first of a reference
  // stays.
  store.AddOthersOrderColor("B1", 40, 50, 60);
  EXPECT_EQ(OrderStore::Colour(40, 50, 60), store.GetOthersOrderColor("B1"));
}

}  // namespace
