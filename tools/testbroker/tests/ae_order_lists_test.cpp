// The account executive's order lists and pushes: the orders of the accounts the AE handles
// and of the AE's own entries, the lists narrowed by the owner code of the four owner boxes;
// only the signed-on AE's own code is answered or pushed to, and the switch holds these
// lists as it holds the client's.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <sstream>
#include <string>

#include "broker_fixture_for_testing.h"
#include "testbroker/broker_model.h"
#include "testbroker/trade_pushes.h"
#include "testsupport/push_log_for_testing.h"
#include "torviapi/broadcast_type_ids.h"
#include "torviapi/trade_push_records.h"
#include "testsupport/record_text_for_testing.h"
#include "torviapi/requests/ae_cash_voucher_requests.h"
#include "torviapi/requests/client_account_requests.h"
#include "torviapi/requests/order_entry_requests.h"
#include "torviapi/requests/order_list_requests.h"

namespace testbroker_test {
namespace {

using testsupport::PutText;

// The answer's tag and, for an error, its number; else the rows' order numbers, sorted.
std::string Listed(const ReplyView& reply) {
  if (reply.answer.tag() == "ERROR") return "error " + reply.answer.Get("ErrNo");
  std::set<std::string> orders;
  for (const auto& row : reply.answer.children()) orders.insert(row.Get("OrderNo"));
  std::string text;
  for (const std::string& order : orders) text += (text.empty() ? "" : " ") + order;
  return text;
}

std::string Sorted(std::set<std::string> orders) {
  std::string text;
  for (const std::string& order : orders) text += (text.empty() ? "" : " ") + order;
  return text;
}

class AeOrderListsTest : public BrokerTest {
 protected:
  void SetUp() override {
    broker_.RegisterDevice(kTrader);
    testbroker::BrokerOptions options;
    options.price_rate = 0;
    ae_ = LogOn(kAeUser, kAePassword, "AB01", options);
    ASSERT_TRUE(ae_);
    trader_ = broker_.Connect(kTrader, kTraderPassword);
    ASSERT_TRUE(trader_->LogOn("A1"));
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

  // The order number of a new buy order, or empty.
  std::string Create(TradeClientForTesting& client, const std::string& account, const std::string& request_by,
                     int from, double price) {
    tagCLIENT_ORDER_REQUESTCREATE order;
    PutText(order.AccountID, account);
    order.BuySell = testbroker::SIDE_BUY;
    order.Status = 1;
    order.Qty = 2;
    PutText(order.Symbol, symbol_);
    PutText(order.Exchange, "HKF");
    PutText(order.Price, std::to_string(static_cast<int>(price)));
    PutText(order.RequestBy, request_by);
    order.From = from;
    ReplyView reply;
    EXPECT_TRUE(client.WaitForReply(client.api()->Req_client_order_requestcreate(&order), &reply));
    return reply.answer.Get("OrderNo");
  }

  ReplyView Working(TradeClientForTesting& client, const char* ae, int code, const char* exchange = "") {
    tagAE_ORDERS_LISTUNFILL request;
    PutText(request.HandlingAE, ae);
    PutText(request.Exchange, exchange);
    request.RequestByFlag = code;
    ReplyView reply;
    EXPECT_TRUE(client.WaitForReply(client.api()->Req_ae_orders_listunfill(&request), &reply));
    return reply;
  }
  ReplyView Filled(int code) {
    tagAE_ORDERS_LISTFILL request;
    PutText(request.HandlingAE, kAeId);
    request.RequestByFlag = code;
    ReplyView reply;
    EXPECT_TRUE(ae_->WaitForReply(ae_->api()->Req_ae_orders_listfill(&request), &reply));
    return reply;
  }
  int AskTriggers(int code) {
    tagAE_TRIGGER_ORDERS_LIST request;
    PutText(request.HandlingAE, kAeId);
    request.RequestByFlag = code;
    return ae_->api()->Req_ae_trigger_orders_list(&request);
  }

  std::unique_ptr<TradeClientForTesting> ae_;
  std::unique_ptr<TradeClientForTesting> trader_;
  std::string symbol_;
  double close_ = 0;
};

TEST_F(AeOrderListsTest, TheListsHoldTheHandledAccountsOrdersAndTheAesOwnAsTheOwnerCodeNarrowsThem) {
  // The AE at the desk (channel 0) and by phone (3); a client on the internet (1), at the desk
  // under its own name (0), and a filled client order.
  const std::string desk = Create(*ae_, "AB01", kAeId, 0, close_ - 100);
  const std::string phone = Create(*ae_, "AB02", kAeId, 3, close_ - 110);
  const std::string client = Create(*trader_, "A1", kTrader, 1, close_ - 120);
  const std::string other_desk = Create(*trader_, "A1", kTrader, 0, close_ - 130);
  const std::string filled = Create(*trader_, "A1", kTrader, 1, close_ + 100);
  ASSERT_FALSE(desk.empty());
  ASSERT_FALSE(phone.empty());
  ASSERT_FALSE(client.empty());
  ASSERT_FALSE(other_desk.empty());
  ASSERT_FALSE(filled.empty());

  struct Case {
    int code;
    std::set<std::string> working;
    std::set<std::string> fills;
  };
  const Case cases[] = {
      {1, {desk, phone}, {}},
      {2, {other_desk}, {}},
      {3, {client}, {filled}},
      {4, {}, {}},
      {0, {desk, phone, other_desk}, {}},
      {5, {desk, phone, client}, {filled}},
      {14, {desk, phone, client, other_desk}, {filled}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Sorted(c.working), Listed(Working(*ae_, kAeId, c.code))) << "code " << c.code;
    EXPECT_EQ(Sorted(c.fills), Listed(Filled(c.code))) << "code " << c.code;
  }
  EXPECT_EQ("", Listed(Working(*ae_, kAeId, 14, "NHK"))) << "nothing on another exchange";

  const ReplyView all = Working(*ae_, "ae01", 14);
  ASSERT_EQ("4", all.answer.Get("TotalItem")) << all.xml;
  for (const auto& row : all.answer.children()) {
    const std::string order_no = row.Get("OrderNo");
    EXPECT_EQ(order_no == desk ? "AB01" : order_no == phone ? "AB02" : "A1", row.Get("AccountID")) << order_no;
    EXPECT_EQ("AE01", row.Get("HandlingAE"));
    EXPECT_EQ(order_no == desk || order_no == other_desk ? "0" : order_no == phone ? "3" : "1", row.Get("From"));
  }

  EXPECT_EQ("error 8003", Listed(Working(*ae_, "AE02", 14))) << "another AE's book";
  EXPECT_EQ("error 8003", Listed(Working(*trader_, kAeId, 14))) << "a user who is no AE";
  EXPECT_EQ("error 8102", Listed(Working(*ae_, kAeId, 15))) << "no such code";
  EXPECT_EQ("error 8102", Listed(Working(*ae_, kAeId, -1)));
  ReplyView triggers;
  ASSERT_TRUE(ae_->WaitForReply(AskTriggers(14), &triggers));
  EXPECT_EQ("0", triggers.answer.Get("TotalItem"));
}

TEST_F(AeOrderListsTest, TheLedUsersOfAnAeAreItsOwnCodeAndOnlyItsOwnAreAnswered) {
  const auto led = [](TradeClientForTesting& client, const char* user) {
    tagLEADER_ASSOCIATED_USERID_LIST request;
    PutText(request.UserID, user);
    ReplyView reply;
    EXPECT_TRUE(client.WaitForReply(client.api()->Req_leader_associated_userid_list(&request), &reply));
    if (reply.answer.tag() == "ERROR") return "error " + reply.answer.Get("ErrNo");
    std::string users;
    for (const auto& row : reply.answer.children()) users += (users.empty() ? "" : " ") + row.Get("UserID");
    return users;
  };
  EXPECT_EQ("AE01", led(*ae_, kAeId));
  EXPECT_EQ("error 8003", led(*ae_, "AE02"));
  EXPECT_EQ("error 8003", led(*trader_, kAeId)) << "a user who is no AE";
}

TEST_F(AeOrderListsTest, HeldListsAreAnsweredOnReleaseAsTheBookStoodWhenAsked) {
  const std::string before = Create(*ae_, "AB01", kAeId, 0, close_ - 100);
  ASSERT_FALSE(before.empty());
  EXPECT_EQ("hold-order-lists: the order list answers are held", server().RunControlLine("hold-order-lists on"));
  tagAE_ORDERS_LISTUNFILL working;
  PutText(working.HandlingAE, kAeId);
  working.RequestByFlag = 14;
  const int working_id = ae_->api()->Req_ae_orders_listunfill(&working);
  const int triggers_id = AskTriggers(14);
  ASSERT_TRUE(log_.WaitForText("<AE_TRIGGER_ORDERS_LIST "));
  const std::string after = Create(*ae_, "AB01", kAeId, 0, close_ - 200);
  ASSERT_FALSE(after.empty()) << "other requests are answered meanwhile";
  EXPECT_EQ("hold-order-lists: the held order list answers sent", server().RunControlLine("hold-order-lists off"));
  ReplyView held;
  ASSERT_TRUE(ae_->WaitForReply(working_id, &held));
  EXPECT_EQ(before, Listed(held)) << "the order entered later is not in it";
  ASSERT_TRUE(ae_->WaitForReply(triggers_id, &held));
  EXPECT_EQ("0", held.answer.Get("TotalItem"));
  EXPECT_EQ(Sorted({before, after}), Listed(Working(*ae_, kAeId, 14)));
}

TEST_F(AeOrderListsTest, EveryEventOfAHandledAccountsOrderIsPushedToTheAesOwnCode) {
  int visitor = 0;
  testsupport::PushLogForTesting pushes;
  broadcast_.RegAEOrderPush(kAeId, &visitor, pushes.Recorder());
  ReplyView confirmation;
  ASSERT_TRUE(ae_->WaitForDocument("DFReqReply", "AE_ORDER_PUSH", &confirmation));
  const std::string client = Create(*trader_, "A1", kTrader, 1, close_ - 120);
  ASSERT_FALSE(client.empty());
  boost::shared_ptr<tagAE_ORDER_PUSH_RSP> push = pushes.Next<tagAE_ORDER_PUSH_RSP>(BT_AE_ORDER_PUSH);
  ASSERT_TRUE(push);
  EXPECT_EQ(client, std::string(push->OrderNo));
  EXPECT_EQ("A1", std::string(push->AccountID));
  EXPECT_EQ("AE01", std::string(push->HandlingAE));
  EXPECT_EQ(1, push->From);
  EXPECT_EQ("TRADER01", std::string(push->RequestBy));

  ClientOrderRequestCancelField cancel;
  PutText(cancel.OrderNo, client);
  PutText(cancel.AccountID, "A1");
  ReplyView cancelled;
  ASSERT_TRUE(trader_->WaitForReply(trader_->api()->Req_client_order_requestcancel(&cancel), &cancelled));
  do {
    push = pushes.Next<tagAE_ORDER_PUSH_RSP>(BT_AE_ORDER_PUSH);
    ASSERT_TRUE(push);
  } while (push->Status != testbroker::ORDER_CANCELLED);
  EXPECT_EQ(client, std::string(push->OrderNo));
  broadcast_.UnregisterVistorBroadcast(&visitor);
}

TEST_F(AeOrderListsTest, AnAeAcknowledgesAnOrderThatEndedUnfilledOnAnAccountItOnlyHandles) {
  // A2 is the trader's, handled by the AE and not among its own accounts.
  const std::string order_no = Create(*trader_, "A2", kTrader, 1, close_ - 120);
  ASSERT_FALSE(order_no.empty());
  ClientOrderRequestCancelField cancel;
  PutText(cancel.OrderNo, order_no);
  PutText(cancel.AccountID, "A2");
  ReplyView cancelled;
  ASSERT_TRUE(trader_->WaitForReply(trader_->api()->Req_client_order_requestcancel(&cancel), &cancelled));
  ClientOrderUnFillRequestAckField ack;
  PutText(ack.AccountID, "A2");
  PutText(ack.OrderNo, order_no);
  PutText(ack.RequestBy, kAeId);
  ack.AckStatus = 2;
  PutText(ack.Exchange, "HKF");
  ReplyView reply;
  ASSERT_TRUE(ae_->WaitForReply(ae_->api()->Req_client_orderunfill_requestack(&ack), &reply));
  EXPECT_EQ("1", reply.answer.Get("RetStatus")) << reply.answer.tag() << " " << reply.answer.Get("ErrNo");
  const ReplyView working = Working(*ae_, kAeId, 3);
  std::string status;
  for (const auto& row : working.answer.children()) {
    if (row.Get("OrderNo") == order_no) status = row.Get("AckStatus");
  }
  EXPECT_EQ("2", status);
}

TEST_F(AeOrderListsTest, AnAeHearsOnlyItsOwnCodesOrdersOfItsAccountsAndItsOwnEntries) {
  testbroker::SeedData local = seed();
  testbroker::SeedAccount elsewhere;
  elsewhere.id = "Z9";
  elsewhere.handling_ae = "AE02";
  local.accounts.push_back(elsewhere);
  const testbroker::SeedUser* ae = local.FindUser(kAeUser);
  const testbroker::SeedUser* trader = local.FindUser(kTrader);
  ASSERT_TRUE(ae && trader);
  const auto order = [](const char* account, const char* request_by) {
    testbroker::Order made;
    made.account = account;
    made.request_by = request_by;
    return made;
  };
  struct Case {
    const testbroker::SeedUser* user;
    const char* code;
    testbroker::Order order;
    bool heard;
  };
  const Case cases[] = {
      {ae, "AE01", order("A1", "TRADER01"), true},
      {ae, "ae01", order("A1", "TRADER01"), true},
      {ae, "AE02", order("A1", "TRADER01"), false},
      {ae, "AE01", order("Z9", "SOMEONE"), false},
      {ae, "AE01", order("Z9", "AE01"), true},
      {ae, "AE01", order("Z9", "ae01"), true},
      {trader, "AE01", order("A1", "TRADER01"), false},
      {trader, "", order("A1", "TRADER01"), false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.heard, testbroker::AeOrderPushWanted(local, *c.user, c.code, c.order))
        << c.user->logon_id << " " << c.code << " " << c.order.account << " " << c.order.request_by;
  }
}

}  // namespace
}  // namespace testbroker_test
