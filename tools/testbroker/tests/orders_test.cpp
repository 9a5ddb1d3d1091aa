// Order entry against the broker's books: an order created, amended, cancelled and filled,
// each with the pushes the order, position and margin panes consume, received through the
// terminal's own push registration, parsers and broadcast manager.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "broker_fixture_for_testing.h"
#include "korvane/packet_option.h"
#include "testbroker/broker_model.h"
#include "testbroker/seed_data.h"
#include "testsupport/push_log_for_testing.h"
#include "testsupport/record_text_for_testing.h"
#include "torviapi/broadcast_type_ids.h"
#include "torviapi/packed_fields_for_testing.h"
#include "torviapi/requests/order_entry_requests.h"
#include "torviapi/trade_push_records.h"

namespace testbroker_test {
namespace {

using Push = boost::shared_ptr<BasePushRespond>;

using testsupport::PutText;

class OrdersTest : public BrokerTest {
 protected:
  void SetUp() override {
    client_ = LogOnTrader();
    ASSERT_TRUE(client_);
    const PushCallback record = pushes_.Recorder();
    broadcast_.RegClientOrderPush("A1", &visitor_, record);
    broadcast_.RegClientMarginPositionPush("A1", korvane_common::MARGIN_HK_FUTURES_HKD, "HKD", &visitor_, record);
    broadcast_.RegClientMarginvaluesPush("A1", korvane_common::MARGIN_HK_FUTURES_HKD, "HKD", &visitor_, record);
    // The broker confirms each registration once it holds it.
    for (const char* push : {"CLIENT_ORDER_PUSH", "CLIENT_MARGINPOSITION_PUSH", "CLIENT_MARGINVALUES_PUSH"}) {
      ReplyView confirmation;
      ASSERT_TRUE(client_->WaitForDocument("DFReqReply", push, &confirmation)) << push;
      EXPECT_EQ("1", confirmation.answer.Get("Result"));
    }
    auto registered = pushes_.Next<tagCLIENT_MARGINVALUES_PUSH_RSP>(BT_CLIENT_MARGINVALUES_PUSH);
    ASSERT_TRUE(registered) << "the margin values follow their registration at once";
    EXPECT_EQ(0, Value(registered->CashIO));
  }

  void TearDown() override { broadcast_.UnregisterVistorBroadcast(&visitor_); }

  // Sends the request and answers its reply.
  ReplyView Create(int buy_sell, int qty, const std::string& price, const std::string& account = "A1") {
    tagCLIENT_ORDER_REQUESTCREATE order;
    PutText(order.AccountID, account);
    order.BuySell = buy_sell;
    order.Status = 1;
    order.Qty = qty;
    PutText(order.Symbol, kSymbol);
    PutText(order.Exchange, "HKF");
    PutText(order.Price, price);
    PutText(order.RequestBy, kTrader);
    ReplyView reply;
    EXPECT_TRUE(client_->WaitForReply(client_->api()->Req_client_order_requestcreate(&order), &reply));
    return reply;
  }

  // Sends an amendment of the quantity and the price and answers its reply.
  ReplyView Amend(const std::string& order_no, int from_qty, int to_qty, const std::string& from_price,
                  const std::string& to_price) {
    ClientOrderRequestAmendField amend;
    PutText(amend.OrderNo, order_no);
    PutText(amend.AccountID, "A1");
    amend.Status = 3;
    amend.FromQty = from_qty;
    amend.ToQty = to_qty;
    PutText(amend.FromPrice, from_price);
    PutText(amend.ToPrice, to_price);
    ReplyView reply;
    EXPECT_TRUE(client_->WaitForReply(client_->api()->Req_client_order_requestamend(&amend), &reply));
    return reply;
  }

  template <class Record>
  boost::shared_ptr<Record> Next(unsigned char type) {
    return pushes_.Next<Record>(type);
  }

  double Last() {
    // The first seed symbol starts the walk at its close; the walk stays put in this fixture.
    return seed().FindSymbol(kSymbol)->close;
  }

  static constexpr char kSymbol[] = "HSIF4";
  std::unique_ptr<TradeClientForTesting> client_;
  int visitor_ = 0;
  testsupport::PushLogForTesting pushes_;
};

using OrderPush = tagCLIENT_ORDER_PUSH_RSP;

TEST_F(OrdersTest, AnOrderIsCreatedAmendedAndCancelledWithAPushForEachStep) {
  const ReplyView created = Create(testbroker::SIDE_BUY, 2, "17000");
  ASSERT_EQ("ANSWER", created.answer.tag()) << created.xml;
  const std::string order_no = created.answer.Get("OrderNo");
  ASSERT_FALSE(order_no.empty());
  EXPECT_EQ("4", created.answer.Get("OrderStatus"));
  auto added = Next<OrderPush>(BT_CLIENT_ORDER_PUSH);
  ASSERT_TRUE(added);
  EXPECT_STREQ(order_no.c_str(), added->OrderNo);
  EXPECT_STREQ("A1", added->AccountID);
  EXPECT_STREQ(kSymbol, added->Symbol);
  EXPECT_EQ(1, Value(added->Action));
  EXPECT_EQ(4, Value(added->Status));
  EXPECT_EQ(17000, Value(added->Price));
  EXPECT_EQ(2, Value(added->Qty));
  EXPECT_EQ(2, Value(added->RemainQty));

  const ReplyView amended = Amend(order_no, 2, 5, "17000", "17100");
  EXPECT_EQ("1", amended.answer.Get("AmendSeqNo")) << amended.xml;
  auto changed = Next<OrderPush>(BT_CLIENT_ORDER_PUSH);
  ASSERT_TRUE(changed);
  EXPECT_EQ(2, Value(changed->Action));
  EXPECT_EQ(3, Value(changed->ActionType));
  EXPECT_EQ(17000, Value(changed->FromPrice));
  EXPECT_EQ(17100, Value(changed->ToPrice));
  EXPECT_EQ(2, Value(changed->FromQty));
  EXPECT_EQ(5, Value(changed->ToQty));
  EXPECT_EQ(5, Value(changed->Qty));
  EXPECT_EQ(1, Value(changed->AmendSeqNo));

  ClientOrderRequestCancelField cancel;
  PutText(cancel.OrderNo, order_no);
  PutText(cancel.AccountID, "A1");
  ReplyView cancelled;
  ASSERT_TRUE(client_->WaitForReply(client_->api()->Req_client_order_requestcancel(&cancel), &cancelled));
  EXPECT_EQ("1", cancelled.answer.Get("RetStatus")) << cancelled.xml;
  auto removed = Next<OrderPush>(BT_CLIENT_ORDER_PUSH);
  ASSERT_TRUE(removed);
  EXPECT_EQ(3, Value(removed->Action));
  EXPECT_EQ(5, Value(removed->Status));

  // A cancelled order takes no more changes.
  ReplyView again;
  ASSERT_TRUE(client_->WaitForReply(client_->api()->Req_client_order_requestcancel(&cancel), &again));
  EXPECT_EQ("ERROR", again.answer.tag());
  EXPECT_EQ("8104", again.answer.Get("ErrNo"));
}

TEST_F(OrdersTest, ALimitThatCrossesTheMarketFillsWithFillPositionAndMarginPushes) {
  const ReplyView created = Create(testbroker::SIDE_BUY, 3, "17300");
  ASSERT_EQ("ANSWER", created.answer.tag()) << created.xml;
  EXPECT_EQ("8", created.answer.Get("OrderStatus"));
  auto added = Next<OrderPush>(BT_CLIENT_ORDER_PUSH);
  ASSERT_TRUE(added);
  EXPECT_EQ(1, Value(added->Action));
  auto fill = Next<OrderPush>(BT_CLIENT_ORDER_PUSH);
  ASSERT_TRUE(fill);
  EXPECT_EQ(1, Value(fill->FillType));
  EXPECT_EQ(8, Value(fill->Status));
  EXPECT_EQ(3, Value(fill->DealQty));
  EXPECT_EQ(Last(), Value(fill->DealPrice)) << "a crossing limit fills at the market";
  EXPECT_EQ(0, Value(fill->RemainQty));
  EXPECT_NE('\0', fill->TradeNo[0]);
  EXPECT_EQ(Last(), Value(fill->AveFillPrice));

  auto positions = Next<tagCLIENT_MARGINPOSITION_PUSH_RSP>(BT_CLIENT_MARGINPOSITION_PUSH);
  ASSERT_TRUE(positions);
  EXPECT_STREQ("A1", positions->BroadcastSymbol);
  EXPECT_STREQ("HKD", positions->Currency);
  ASSERT_EQ(1, Value(positions->SummaryCount));
  EXPECT_STREQ(kSymbol, positions->Summaries[0].Symbol);
  EXPECT_EQ(3, Value(positions->Summaries[0].LongQty));
  EXPECT_EQ(0, Value(positions->Summaries[0].ShortQty));
  EXPECT_EQ(3 * Last(), Value(positions->Summaries[0].LongSum));
  EXPECT_EQ(50, Value(positions->Summaries[0].ContractSize));
  EXPECT_EQ(0, Value(positions->Summaries[0].PrevNet)) << "A1's previous lot is a stock option's";
  ASSERT_EQ(1, Value(positions->PositionCount)) << "the fill's lot";
  EXPECT_STREQ(kSymbol, positions->Positions[0].Symbol);
  EXPECT_STREQ(fill->OrderNo, positions->Positions[0].OrderNo);
  EXPECT_EQ(1, Value(positions->Positions[0].BuySell));
  EXPECT_EQ(3, Value(positions->Positions[0].Qty));
  EXPECT_EQ(Last(), Value(positions->Positions[0].Price));

  auto margin = Next<tagCLIENT_MARGINVALUES_PUSH_RSP>(BT_CLIENT_MARGINVALUES_PUSH);
  ASSERT_TRUE(margin);
  EXPECT_STREQ("A1", margin->BroadcastSymbol);
  EXPECT_EQ(0, Value(margin->CashIO)) << "a future's fill moves its margin, not the cash";
  EXPECT_GT(Value(margin->ClientMargin), 0);
}

// What a fill takes from or gives to the account's cash: a stock's price and an option's
// premium, times the contract size; a future's fill, nothing. The cash moves in the fill's
// own market alone, in its currency.
TEST(FillCashTest, StocksAndOptionsArePaidForAndFuturesMoveNoCash) {
  testbroker::SeedData seed;
  std::string error;
  ASSERT_TRUE(testbroker::LoadSeedFile(testbroker::DefaultSeedFile(), &seed, &error)) << error;
  const struct {
    const char* symbol;
    int buy_sell;
    bool paid;
    int market;  // a margin account type of the market whose HKD cash moves
  } kCases[] = {{"HSIF4", testbroker::SIDE_BUY, false, 0},     {"HSIF4", testbroker::SIDE_SELL, false, 0},
                {"HSI17000CF", testbroker::SIDE_BUY, true, 0}, {"HSI17000CF", testbroker::SIDE_SELL, true, 0},
                {"TCH300C4", testbroker::SIDE_BUY, true, 1},   {"00700", testbroker::SIDE_BUY, true, 2}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.symbol) + (c.buy_sell == testbroker::SIDE_BUY ? " bought" : " sold"));
    testbroker::BrokerModel model(seed, 1, false);
    testbroker::NewOrder order;
    order.account = "A1";
    order.symbol = c.symbol;
    order.buy_sell = c.buy_sell;
    order.qty = 2;
    order.price = c.buy_sell == testbroker::SIDE_BUY ? "99999" : "0.01";
    order.request_by = kTrader;
    std::string order_no;
    std::vector<testbroker::OrderEvent> events;
    ASSERT_EQ(0, model.CreateOrder(order, &order_no, &events));
    const testbroker::Order* filled = model.FindOrder(order_no);
    ASSERT_NE(nullptr, filled);
    ASSERT_EQ(2, filled->filled_qty) << "crossed the market";
    const testbroker::SeedClass* symbol_class = seed.FindClass(seed.FindSymbol(c.symbol)->symbol_class);
    const double value = 2 * filled->average_fill_price * (symbol_class ? symbol_class->contract_size : 1);
    const double sign = c.buy_sell == testbroker::SIDE_BUY ? -1 : 1;
    const testbroker::AccountBook& book = *model.FindAccount("A1");
    EXPECT_NEAR(book.CashMoved(c.market, "HKD"), c.paid ? sign * value : 0.0, 1e-6);
    double moved = 0;
    for (const auto& [market, cash] : book.cash_moved) moved += std::abs(cash);
    EXPECT_NEAR(moved, c.paid ? value : 0.0, 1e-6) << "no other market's cash moves";
  }
}

TEST_F(OrdersTest, BadOrdersAreRefusedWithTheirErrorNumbers) {
  const struct {
    const char* account;
    int buy_sell;
    int qty;
    const char* price;
    const char* error;
  } kCases[] = {
      {"B1", 1, 1, "17000", "8003"},  // another user's account
      {"A1", 3, 1, "17000", "8102"},  // no such side
      {"A1", 1, 0, "17000", "8102"}, {"A1", 1, 1, "-5", "8102"}, {"A1", 1, 1, "cheap", "8102"},
  };
  for (const auto& order : kCases) {
    SCOPED_TRACE(std::string(order.account) + " " + order.price);
    const ReplyView reply = Create(order.buy_sell, order.qty, order.price, order.account);
    EXPECT_EQ("ERROR", reply.answer.tag());
    EXPECT_EQ(order.error, reply.answer.Get("ErrNo"));
  }
  // Nothing was booked, so nothing was pushed: the next push is the next good order's.
  ASSERT_EQ("ANSWER", Create(testbroker::SIDE_SELL, 1, "18000").answer.tag());
  auto added = Next<OrderPush>(BT_CLIENT_ORDER_PUSH);
  ASSERT_TRUE(added);
  EXPECT_EQ(2, Value(added->BuySell));
  EXPECT_EQ(18000, Value(added->Price));
}

TEST_F(OrdersTest, HeldAmendmentsStayPendingUntilTheSwitchGoesOff) {
  EXPECT_EQ("hold-amendments: amendments are left pending", server().RunControlLine("hold-amendments on"));
  const ReplyView created = Create(testbroker::SIDE_BUY, 2, "17000");
  const std::string order_no = created.answer.Get("OrderNo");
  ASSERT_TRUE(Next<OrderPush>(BT_CLIENT_ORDER_PUSH));

  const ReplyView accepted = Amend(order_no, 2, 5, "17000", "17100");
  EXPECT_EQ("14", accepted.answer.Get("OrderStatus")) << accepted.xml;
  EXPECT_EQ("1", accepted.answer.Get("AmendSeqNo"));
  auto pending = Next<OrderPush>(BT_CLIENT_ORDER_PUSH);
  ASSERT_TRUE(pending);
  EXPECT_EQ(14, Value(pending->Status)) << "Amending";
  EXPECT_EQ(2, Value(pending->Qty)) << "not applied yet";
  EXPECT_EQ(17000, Value(pending->Price));
  EXPECT_EQ(5, Value(pending->ToQty));
  EXPECT_EQ(17100, Value(pending->ToPrice));

  EXPECT_EQ("8105", Amend(order_no, 2, 6, "17000", "17100").answer.Get("ErrNo")) << "one amendment at a time";

  EXPECT_EQ("hold-amendments: pending amendments applied", server().RunControlLine("hold-amendments off"));
  auto applied = Next<OrderPush>(BT_CLIENT_ORDER_PUSH);
  ASSERT_TRUE(applied);
  EXPECT_EQ(4, Value(applied->Status));
  EXPECT_EQ(5, Value(applied->Qty));
  EXPECT_EQ(17100, Value(applied->Price));
  EXPECT_EQ(1, Value(applied->AmendSeqNo));
}

}  // namespace
}  // namespace testbroker_test
