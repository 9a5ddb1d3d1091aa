/*
 * Checks how the order book files orders into the column's data, adds up their open quantities by
 * price and side, and picks the rows to repaint or colour. Orders come in as a whole list through
 * SaveUnFilledOrderList or one at a time through HandleClientOrderPush, and the sums are read back
 * as text, empty where nothing is open. The column must be built and the symbol set first, because
 * the book works on the column's current data and counts the orders of its own symbol.
 */
#include "depth_ladder/ladder_order_book.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include <boost/make_shared.hpp>

#include "common_api/comm_data.h"
#include "ladder_test_support.h"
#include "torviapi/api_exception.h"
#include "torviapi/api_handles.h"
#include "torviapi/error_rsp.h"
#include "torviapi/replies/order_list_replies.h"
#include "torviapi/trade_push_records.h"

namespace {

using Record = COrderItem::Record;

// Quantity and open quantity are the same, as for an order with no fills. Side 1 is a buy and 2 a
// sell, and the default status of 1 counts as working.
Record Order(const char* number, const char* symbol, int side, double price, int leaves, int status = 1) {
  Record record;
  std::strcpy(record.OrderNo, number);
  std::strcpy(record.Symbol, symbol);
  std::strcpy(record.Exchange, "HKF");
  record.Side = side;
  record.Price = price;
  record.Qty = leaves;
  record.LeavesQty = leaves;
  record.Status = status;
  return record;
}

tagCLIENT_ORDER_PUSH_RSP BookOrderPush(const char* number, const char* symbol, int side, double price, int qty,
                                       int status) {
  tagCLIENT_ORDER_PUSH_RSP push;
  std::strcpy(push.OrderNo, number);
  std::strcpy(push.Symbol, symbol);
  std::strcpy(push.Exchange, "HKF");
  push.BuySell = side;
  push.Price = price;
  push.Qty = qty;
  // The open quantity stays at the full amount even for a cancelled order, so the status alone has
  // to take it out of the sums.
  push.RemainQty = qty;
  push.Status = status;
  return push;
}

// A book over a built column of centre 100 (two decimals, 0.01 steps) for symbol HSIF4.
class LadderOrderBookTest : public ::testing::Test {
 protected:
  void SetUp() override {
    column_.SetSymbolParameters(2, 0, 0.01);
    ASSERT_TRUE(column_.CreateDataForPriceCol(100, 2));
    // Rows are collected in a set, so a row repainted twice still counts once in the comparisons.
    column_.repaint_row = [this](int row) { repainted_.insert(row); };
    book_.SetSymbol("HSIF4");
  }

  void File(std::vector<Record> records) { book_.SaveUnFilledOrderList(column_.Data(), records); }

  // A finished order tells the server how it is shown.
  ladder_testing::LadderEnvironment environment_;
  LadderPriceColumn column_;
  // book_ refers to column_, so the column has to be declared before it.
  LadderOrderBook book_{column_};
  std::set<int> repainted_;
};

TEST_F(LadderOrderBookTest, QuantitiesAddUpByPriceAndSide) {
  // Two buys at 100.5 add up to 3 + 5 = 8, while the sell at 101 is kept apart by price and by
  // side.
  File({Order("1", "HSIF4", 1, 100.5, 3), Order("2", "HSIF4", 1, 100.5, 5), Order("3", "HSIF4", 2, 101, 2)});
  EXPECT_EQ(book_.GetBidOrderQtyFromMap(100.5), u"8");
  EXPECT_EQ(book_.GetAskOrderQtyFromMap(101.0), u"2");
  EXPECT_EQ(book_.GetAskOrderQtyFromMap(100.5), u"") << "no sell order there";
  EXPECT_EQ(book_.GetBidOrderQtyFromMap(u"100.50"), u"8") << "by the row's text";
  EXPECT_EQ(book_.GetBidOrderQtyFromMap(99.0), u"");
  EXPECT_EQ(repainted_, (std::set<int>{column_.FindRow(100.5), column_.FindRow(101)}));
}

TEST_F(LadderOrderBookTest, ListItemsOfOtherSymbolsOrWithoutQuantityAreNotKept) {
  tagCLIENT_ORDER_LISTHISTORY_RSP reply;
  // Just the first item qualifies: the second has another symbol, the third nothing open, and the
  // fourth a symbol that merely begins with HSIF4, so symbols must match in full.
  const Record items[] = {Order("1", "HSIF4", 1, 100, 4), Order("2", "MHIF4", 1, 100, 4),
                          Order("3", "HSIF4", 1, 100, 0), Order("4", "HSIF44", 1, 100, 1)};
  reply.TotalItem = 4;
  reply.Items = new Record[4];
  for (int i = 0; i < 4; ++i) reply.Items[i] = items[i];
  const std::vector<Record> kept = LadderOrderBook::SelectUnFilledOrders(&reply, "HSIF4", "B1");
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_STREQ(kept[0].OrderNo, "1");
  EXPECT_STREQ(kept[0].AccountID, "B1") << "filed under the current account";
  EXPECT_TRUE(LadderOrderBook::SelectUnFilledOrders(nullptr, "HSIF4", "B1").empty());
  // An account of 40 characters is cut to 30 instead of running past the record's field.
  const std::string long_account(40, 'A');
  EXPECT_EQ(std::strlen(LadderOrderBook::SelectUnFilledOrders(&reply, "HSIF4", long_account)[0].AccountID), 30u);
}

TEST_F(LadderOrderBookTest, PushesFollowKnownOrdersAndAddNewOnesOfTheSymbol) {
  File({Order("1", "HSIF4", 1, 100.5, 3)});
  const tagCLIENT_ORDER_PUSH_RSP cancelled = BookOrderPush("1", "HSIF4", 1, 100.5, 3, 5);
  // Filing the order has already repainted this row, so the set is emptied to make the check below
  // speak for the push alone.
  repainted_.clear();
  book_.HandleClientOrderPush(&cancelled);
  EXPECT_EQ(book_.GetBidOrderQtyFromMap(100.5), u"") << "a cancelled order drops out";
  EXPECT_TRUE(repainted_.count(column_.FindRow(100.5))) << "and its row is repainted";

  const tagCLIENT_ORDER_PUSH_RSP other = BookOrderPush("9", "MHIF4", 2, 101, 4, 1);
  book_.HandleClientOrderPush(&other);
  EXPECT_EQ(book_.FindOrder("9"), nullptr) << "a new order of another symbol is ignored";

  const tagCLIENT_ORDER_PUSH_RSP fresh = BookOrderPush("7", "HSIF4", 2, 101, 4, 1);
  book_.HandleClientOrderPush(&fresh);
  EXPECT_EQ(book_.GetAskOrderQtyFromMap(101.0), u"4");

  // Status 5 would take the order out, as it did for order 1 above; the quantity of 4 stays
  // because the fill type is checked first.
  tagCLIENT_ORDER_PUSH_RSP ignored = BookOrderPush("7", "HSIF4", 2, 101, 4, 5);
  ignored.FillType = 10;
  book_.HandleClientOrderPush(&ignored);
  EXPECT_EQ(book_.GetAskOrderQtyFromMap(101.0), u"4") << "fill type 10 is ignored even for a known order";
}

TEST_F(LadderOrderBookTest, OnlyTheUsersWorkingOrdersCount) {
  Record others = Order("1", "HSIF4", 1, 100, 5);
  // Another user's order is left out in spite of its working status; its 5 would show in the sum.
  others.OthersOrder = 1;
  std::vector<Record> orders = {others};
  const int parked[] = {8, 5, 6, 7, 15, 3, 2};
  // Adding 10 to the status gives each order its own number, as orders are kept by number.
  // Counting everything would give 5 + 7 + 2 = 14 instead of 2.
  for (int status : parked) orders.push_back(Order(std::to_string(status + 10).c_str(), "HSIF4", 1, 100, 1, status));
  orders.push_back(Order("99", "HSIF4", 1, 100, 2, 4));
  File(orders);
  EXPECT_EQ(book_.GetBidOrderQtyFromMap(100.0), u"2") << "only the queued order of the user counts";
}

TEST_F(LadderOrderBookTest, AStopLimitPriceIsColouredOnlyWhileOneIsCounted) {
  const int row = column_.FindRow(99);
  Record stop = Order("1", "HSIF4", 1, 99, 2);
  // The trigger type marks this order as a stop-limit one; the plain order filed later at the same
  // price leaves it at its default.
  stop.TriggerType = 11;
  File({stop});
  EXPECT_EQ(book_.SetBackgroundColor(row), 1);
  const tagCLIENT_ORDER_PUSH_RSP gone = BookOrderPush("1", "HSIF4", 1, 99, 2, 5);
  book_.HandleClientOrderPush(&gone);
  EXPECT_EQ(book_.SetBackgroundColor(row), -1);
  // The price has a quantity again but no colour, so the mark of the cancelled stop-limit order
  // must not linger on the price.
  File({Order("2", "HSIF4", 1, 99, 3)});
  EXPECT_EQ(book_.GetBidOrderQtyFromMap(99.0), u"3");
  EXPECT_EQ(book_.SetBackgroundColor(row), -1) << "a plain order does not show as a stop-limit one";
  EXPECT_EQ(book_.SetBackgroundColor(column_.FindRow(100)), -1);
  EXPECT_EQ(book_.SetBackgroundColor(4000), -1);
}

// A recount sums the orders as they stand after each change: an order filed again at
// another price moves, one filed into the map by other means counts too, another symbol's
// orders count once the book is for it, and fresh data starts with no quantities.
TEST_F(LadderOrderBookTest, EachRecountSumsTheOrdersAsTheyNowStand) {
  File({Order("1", "HSIF4", 1, 100.5, 3), Order("2", "HSIF4", 2, 101, 2), Order("3", "MHIF4", 1, 100.5, 9)});
  // Filing merges by order number: order 1 moves from 100.5 to 100.25, while order 2, absent from
  // this list, keeps its 2 at 101.
  File({Order("1", "HSIF4", 1, 100.25, 3)});
  EXPECT_EQ(book_.GetBidOrderQtyFromMap(100.5), u"");
  EXPECT_EQ(book_.GetBidOrderQtyFromMap(100.25), u"3");
  EXPECT_EQ(book_.GetAskOrderQtyFromMap(101.0), u"2");

  const std::shared_ptr<LadderSymbolData> data = column_.Data();
  // This goes into the map behind the book's back, so a recount has to be asked for; it then gives
  // 2 + 5 = 7.
  data->working_orders.emplace("4", COrderItem(Order("4", "HSIF4", 2, 101, 5), true));
  book_.UpdateOrderQtyInMap();
  EXPECT_EQ(book_.GetAskOrderQtyFromMap(101.0), u"7") << "an order filed by other means";

  // Order 3 was filed at the start but belongs to MHIF4, so its 9 counts from now on and the HSIF4
  // sells drop out.
  book_.SetSymbol("MHIF4");
  book_.UpdateOrderQtyInMap();
  EXPECT_EQ(book_.GetBidOrderQtyFromMap(100.5), u"9");
  EXPECT_EQ(book_.GetAskOrderQtyFromMap(101.0), u"");

  // The rebuilt column starts with fresh data, so the one price in its quantities is that of order
  // 5.
  column_.Clear();
  ASSERT_TRUE(column_.CreateDataForPriceCol(100, 2));
  File({Order("5", "MHIF4", 2, 99.5, 1)});
  EXPECT_EQ(book_.GetAskOrderQtyFromMap(99.5), u"1");
  EXPECT_EQ(column_.Data()->order_qty.size(), 1u) << "no price of the data before";
}

TEST_F(LadderOrderBookTest, AnErrorReplyThrowsAndLeavesTheBook) {
  File({Order("1", "HSIF4", 1, 100.5, 3)});
  boost::shared_ptr<CAPITrait> handle = CAPI_client_orders_listunfill_field::CreateInstance();
  auto* error = new error_rsp;
  error->ErrNo = 8103;
  // The error travels in the reply handle, and the book has to look at it before it files
  // anything.
  handle->SetRspErrorPtr(error);
  boost::function<void()> closure;
  try {
    book_.API_client_orders_listunfill_RSP(handle, &closure, column_.Data(), "HSIF4");
    ADD_FAILURE() << "no exception";
  } catch (CAPIException* exception) {
    EXPECT_EQ(exception->GetErrorNo(), 8103);
    // The exception is thrown as a pointer in the MFC manner, so the catcher has to delete it.
    exception->Delete();
  }
  // No follow-up step is handed back on failure, and the quantity filed before the call is
  // unchanged.
  EXPECT_TRUE(closure.empty());
  EXPECT_EQ(book_.GetBidOrderQtyFromMap(100.5), u"3");
}

TEST_F(LadderOrderBookTest, AReplyForClearedDataFilesNothing) {
  // Holding the pointer keeps the old data alive after Clear, like a reply that arrives late. The
  // book has to notice that it is no longer the column's data and file the order in neither the
  // old nor the new.
  const std::shared_ptr<LadderSymbolData> before = column_.Data();
  column_.Clear();
  book_.SaveUnFilledOrderList(before, {Order("1", "HSIF4", 1, 100.5, 3)});
  EXPECT_TRUE(before->working_orders.empty());
  EXPECT_TRUE(column_.Data()->working_orders.empty());
}

}  // namespace
