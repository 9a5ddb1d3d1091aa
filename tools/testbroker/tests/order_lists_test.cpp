// The order lists: an account's working and filled orders as the terminal's parsers read
// them, by exchange, the empty trigger list, one order's detail (another user's order is
// unknown) and the fill time a fill push carries.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "broker_fixture_for_testing.h"
#include "testbroker/broker_model.h"
#include "testsupport/push_log_for_testing.h"
#include "torviapi/broadcast_type_ids.h"
#include "torviapi/packed_fields_for_testing.h"
#include "torviapi/requests/order_entry_requests.h"
#include "torviapi/requests/order_list_requests.h"
#include "torviapi/trade_push_records.h"

namespace testbroker_test {
namespace {

template <std::size_t N>
void Copy(char (&field)[N], const std::string& text) {
  std::strncpy(field, text.c_str(), N - 1);
}

// The answer's tag and, for an error, its number; else the rows' values of `column`.
std::string Outcome(const ReplyView& reply, const char* column) {
  if (reply.answer.tag() == "ERROR") return "error " + reply.answer.Get("ErrNo");
  std::string values;
  for (const auto& row : reply.answer.children()) values += (values.empty() ? "" : " ") + row.Get(column);
  return values;
}

class OrderListsTest : public BrokerTest {
 protected:
  void SetUp() override {
    client_ = LogOnTrader();
    ASSERT_TRUE(client_);
    // A futures contract of the seed that trades on its own.
    for (const testbroker::SeedSymbol& symbol : seed().symbols) {
      const testbroker::SeedClass* symbol_class = seed().FindClass(symbol.symbol_class);
      if (symbol_class && symbol_class->type == 1 && !symbol.spread && !symbol.inactive) {
        symbol_ = symbol.code;
        close_ = symbol.close;
        break;
      }
    }
    ASSERT_FALSE(symbol_.empty());
  }

  void TearDown() override { broadcast_.UnregisterVistorBroadcast(&visitor_); }

  // The order number of a new order, or empty.
  std::string Create(const std::string& account, int buy_sell, int qty, double price) {
    tagCLIENT_ORDER_REQUESTCREATE order;
    Copy(order.AccountID, account);
    order.BuySell = buy_sell;
    order.Status = 1;
    order.Qty = qty;
    Copy(order.Symbol, symbol_);
    Copy(order.Exchange, "HKF");
    Copy(order.Price, std::to_string(static_cast<int>(price)));
    Copy(order.RequestBy, kTrader);
    ReplyView reply;
    EXPECT_TRUE(client_->WaitForReply(client_->api()->Req_client_order_requestcreate(&order), &reply));
    return reply.answer.Get("OrderNo");
  }

  ReplyView Working(const std::string& account, const std::string& exchange = "") {
    tagCLIENT_ORDERS_LISTUNFILL request;
    Copy(request.AccountID, account);
    Copy(request.Exchange, exchange);
    ReplyView reply;
    EXPECT_TRUE(client_->WaitForReply(client_->api()->Req_client_orders_listunfill(&request), &reply));
    return reply;
  }

  ReplyView Filled(const std::string& account, const std::string& exchange = "") {
    tagCLIENT_ORDERS_LISTFILL request;
    Copy(request.AccountID, account);
    Copy(request.Exchange, exchange);
    ReplyView reply;
    EXPECT_TRUE(client_->WaitForReply(client_->api()->Req_client_orders_listfill(&request), &reply));
    return reply;
  }

  ReplyView Detail(const std::string& order_no) {
    tagSIMPLE_ORDER_DETAIL_LIST request;
    Copy(request.OrderNo, order_no);
    ReplyView reply;
    EXPECT_TRUE(client_->WaitForReply(client_->api()->Req_simple_order_detail_list(&request), &reply));
    return reply;
  }

  std::unique_ptr<TradeClientForTesting> client_;
  std::string symbol_;
  double close_ = 0;
  int visitor_ = 0;
  testsupport::PushLogForTesting pushes_;
};

TEST_F(OrderListsTest, TheWorkingAndFilledListsHoldTheAccountsOrdersOnTheExchangeNamed) {
  const std::string resting_buy = Create("A1", testbroker::SIDE_BUY, 2, close_ - 100);
  const std::string crossing = Create("A1", testbroker::SIDE_BUY, 3, close_ + 100);
  const std::string resting_sell = Create("A1", testbroker::SIDE_SELL, 1, close_ + 200);
  const std::string other_account = Create("A2", testbroker::SIDE_BUY, 1, close_ - 100);
  ASSERT_FALSE(resting_buy.empty());
  ASSERT_FALSE(other_account.empty());

  const ReplyView working = Working("A1");
  EXPECT_EQ(resting_buy + " " + resting_sell, Outcome(working, "OrderNo")) << working.xml;
  EXPECT_EQ("2", working.answer.Get("TotalItem"));
  EXPECT_EQ("4 4", Outcome(working, "Status"));
  EXPECT_EQ("1 2", Outcome(working, "Side"));
  EXPECT_EQ("2 1", Outcome(working, "LeavesQty"));
  EXPECT_EQ(symbol_ + " " + symbol_, Outcome(working, "Symbol"));
  EXPECT_EQ("", working.answer.children().front().Get("StrategyID")) << "no strategy";
  EXPECT_EQ(resting_buy + " " + resting_sell, Outcome(Working("A1", "HKF"), "OrderNo"));
  EXPECT_EQ("", Outcome(Working("A1", "NHK"), "OrderNo")) << "nothing on another exchange";
  EXPECT_EQ(other_account, Outcome(Working("A2"), "OrderNo"));

  const ReplyView filled = Filled("A1");
  EXPECT_EQ(crossing, Outcome(filled, "OrderNo")) << filled.xml;
  EXPECT_EQ("8", Outcome(filled, "Status"));
  EXPECT_EQ("3", Outcome(filled, "FillQty"));
  EXPECT_EQ("0", Outcome(filled, "LeavesQty"));
  EXPECT_FALSE(filled.answer.children().front().Get("ExeDateTime").empty());
  EXPECT_EQ("", Outcome(Filled("A2"), "OrderNo"));

  EXPECT_EQ("error 8003", Outcome(Working("B1"), "OrderNo")) << "another user's account";
  EXPECT_EQ("error 8003", Outcome(Filled("B1"), "OrderNo"));
}

TEST_F(OrderListsTest, TheTriggerListIsEmptyAndAnotherUsersAccountIsRefused) {
  Create("A1", testbroker::SIDE_BUY, 2, close_ - 100);
  const auto triggers = [&](const char* account) {
    tagCLIENT_TRIGGER_ORDERS_LIST request;
    Copy(request.AccountID, account);
    ReplyView reply;
    EXPECT_TRUE(client_->WaitForReply(client_->api()->Req_client_trigger_orders_list(&request), &reply));
    return reply;
  };
  const ReplyView own = triggers("A1");
  EXPECT_EQ("ANSWERS", own.answer.tag()) << own.xml;
  EXPECT_EQ("0", own.answer.Get("TotalItem"));
  EXPECT_EQ("error 8003", Outcome(triggers("B1"), "OrderNo"));
}

TEST_F(OrderListsTest, AnOrdersDetailIsFoundOnlyForTheUsersOwnOrders) {
  const std::string order_no = Create("A1", testbroker::SIDE_SELL, 4, close_ + 200);
  const ReplyView detail = Detail(order_no);
  ASSERT_EQ(order_no, Outcome(detail, "OrderNo")) << detail.xml;
  const auto& row = detail.answer.children().front();
  EXPECT_EQ("A1", row.Get("AccountID"));
  EXPECT_EQ("HKF", row.Get("Exchange"));
  EXPECT_EQ("2", row.Get("Side"));
  EXPECT_EQ("4", row.Get("OrderQty"));
  EXPECT_EQ("4", row.Get("LeavesQty"));
  EXPECT_EQ("4", row.Get("Status"));
  EXPECT_EQ(kTrader, row.Get("RequestBy"));
  EXPECT_EQ("1", row.Get("FuturesOptions"));
  EXPECT_EQ("error 8103", Outcome(Detail("TB99999999"), "OrderNo"));

  std::unique_ptr<TradeClientForTesting> second = LogOn(kSecondTrader, kSecondTraderPassword, "B1");
  ASSERT_TRUE(second);
  tagSIMPLE_ORDER_DETAIL_LIST request;
  Copy(request.OrderNo, order_no);
  ReplyView refused;
  ASSERT_TRUE(second->WaitForReply(second->api()->Req_simple_order_detail_list(&request), &refused));
  EXPECT_EQ("error 8103", Outcome(refused, "OrderNo")) << "another user's order is unknown to them";
}

TEST_F(OrderListsTest, AFillPushCarriesTheTimeOfTheFill) {
  broadcast_.RegClientOrderPush("A1", &visitor_, pushes_.Recorder());
  ReplyView confirmation;
  ASSERT_TRUE(client_->WaitForDocument("DFReqReply", "CLIENT_ORDER_PUSH", &confirmation));
  Create("A1", testbroker::SIDE_BUY, 1, close_ + 100);
  auto added = pushes_.Next<tagCLIENT_ORDER_PUSH_RSP>(BT_CLIENT_ORDER_PUSH);
  ASSERT_TRUE(added);
  EXPECT_STREQ("", added->FillExchangeTime) << "not filled yet";
  auto fill = pushes_.Next<tagCLIENT_ORDER_PUSH_RSP>(BT_CLIENT_ORDER_PUSH);
  ASSERT_TRUE(fill);
  EXPECT_EQ(1, Value(fill->FillType));
  EXPECT_EQ(17u, std::strlen(fill->FillExchangeTime)) << fill->FillExchangeTime;
}

}  // namespace
}  // namespace testbroker_test
