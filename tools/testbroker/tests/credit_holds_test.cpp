// The credit holds: a holding credit rule keeps a new order at status 9 for the account's
// handling AE, who hears of it by push, lists it, and releases or rejects it once; the
// decisions are the AE's history.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "broker_fixture_for_testing.h"
#include "testbroker/broker_clock.h"
#include "testbroker/broker_model.h"
#include "testsupport/record_text_for_testing.h"
#include "torviapi/requests/client_position_requests.h"
#include "torviapi/requests/order_entry_requests.h"
#include "torviapi/requests/order_list_requests.h"
#include "torviapi/requests/voucher_credit_requests.h"

namespace testbroker_test {
namespace {

// Two sessions share one broker: the trader's places A1's orders and the executive's AB01 session
// decides on those held. The helpers return whole replies, because the tests read either a status
// or an error from them.
class CreditHoldsTest : public BrokerTest {
 protected:
  void SetUp() override {
    // The executive's device is registered before the broker is started by the trader's logon,
    // which takes the options.
    broker_.RegisterDevice(kAeUser);
    testbroker::BrokerOptions options;
    // Prices do not move by themselves at this rate, so no step of the market can come near the
    // order's price and fill it during a test.
    options.price_rate = 0;
    trader_ = LogOnTrader(options);
    ASSERT_TRUE(trader_);
    ae_ = Connect(kAeUser, kAePassword);
    ASSERT_TRUE(ae_->LogOn("AB01"));
    SessionEvent record;
    // The executive's session is fully logged on before a test places an order, so the push of a
    // hold has somewhere to go.
    ASSERT_TRUE(ae_->WaitForLogonRecord(&record));
  }

  // The session is passed in because the same request is sent by both of them with different
  // results.
  ReplyView Wait(TradeClientForTesting& client, int reference) { return ReplyTo(client, reference); }

  // A buy of A1's at a price far below the market: it would work, never fill.
  ReplyView Order(int qty, const char* price = "10000") {
    // The reply tells at once how the order fared: OrderStatus is 4 for one that works and 9 for
    // one held for credit.
    tagCLIENT_ORDER_REQUESTCREATE order;
    testsupport::PutText(order.AccountID, "A1");
    order.BuySell = testbroker::SIDE_BUY;
    order.Status = 1;
    order.Qty = qty;
    testsupport::PutText(order.Symbol, "HSIH4");
    testsupport::PutText(order.Exchange, "HKF");
    testsupport::PutText(order.Price, price);
    testsupport::PutText(order.RequestBy, kTrader);
    return Wait(*trader_, trader_->api()->Req_client_order_requestcreate(&order));
  }

  // An empty account asks for every hold the session's user handles, and a named one narrows the
  // list to that account.
  ReplyView Pending(TradeClientForTesting& client, const char* account = "") {
    tagCLIENT_CREDIT_ORDERS_LIST request;
    testsupport::PutText(request.AccountID, account);
    return Wait(client, client.api()->Req_client_credit_orders_list(&request));
  }

  // A decision goes out on the executive's session and must name both the order and the sequence
  // number of its hold. Status 1 approves and 2 rejects; the comment "checked" is what the history
  // and the credit records are later compared with.
  ReplyView Decide(const std::string& order_no, int seq, int status) {
    CreditOrderRequestHandleField request;
    testsupport::PutText(request.OrderNo, order_no);
    testsupport::PutText(request.AccountID, "A1");
    testsupport::PutText(request.RequestBy, kAeId);
    testsupport::PutText(request.Exchange, "HKF");
    testsupport::PutText(request.Comment, "checked");
    request.CreditSeqNo = seq;
    request.Status = status;
    return Wait(*ae_, ae_->api()->Req_credit_order_requesthandle(&request));
  }

  // The order's status in A1's working list, as the client's book shows it.
  std::string StatusOf(const std::string& order_no) {
    tagCLIENT_ORDERS_LISTUNFILL request;
    testsupport::PutText(request.AccountID, "A1");
    const ReplyView list = Wait(*trader_, trader_->api()->Req_client_orders_listunfill(&request));
    // An order missing from the list gives a text of its own, so a failed comparison tells a
    // missing order from one with the wrong status.
    for (const auto& row : list.answer.children()) {
      if (row.Get("OrderNo") == order_no) return row.Get("Status");
    }
    return "not listed";
  }

  std::unique_ptr<TradeClientForTesting> trader_;
  std::unique_ptr<TradeClientForTesting> ae_;
};

// Follows one order from its hold to its approval, then a second one to its rejection, and ends
// with the history of both. The steps build on each other, so their order matters.
TEST_F(CreditHoldsTest, AHeldOrderWaitsForItsAeWhoDecidesItOnce) {
  // The rule applies from 2 lots upwards, and the text after "hold" is the reason, which comes
  // back unchanged as ErrDesc in the push.
  EXPECT_EQ("credit-check: orders of A1 for 2 or more are held for credit",
            server().RunControlLine("credit-check A1 2 hold CID:4,C:2,L:200"));
  const ReplyView small = Order(1);
  EXPECT_EQ("4", small.answer.Get("OrderStatus")) << "below the rule's quantity it works";
  const ReplyView held = Order(2);
  ASSERT_EQ("9", held.answer.Get("OrderStatus")) << held.xml;
  const std::string order_no = held.answer.Get("OrderNo");
  EXPECT_EQ("9", StatusOf(order_no));
  ReplyView push;
  // One cursor serves both waits for a credit push, so the second finds the push of the decision
  // and not that of the hold again.
  std::size_t seen = 0;
  ASSERT_TRUE(ae_->WaitForDocument("DFReqReply", "CREDIT_ORDER_PUSH", &push, &seen));
  EXPECT_EQ(order_no, push.answer.Get("OrderNo"));
  EXPECT_EQ("9", push.answer.Get("Status"));
  EXPECT_EQ("CID:4,C:2,L:200", push.answer.Get("ErrDesc"));
  EXPECT_EQ("1000000", push.answer.Get("CreditAmount")) << "10000 a point, 2 lots of 50";
  EXPECT_EQ("Chan Tai Man", push.answer.Get("AccountName"));

  EXPECT_EQ(order_no, ListedValues(Pending(*ae_), "OrderNo"));
  EXPECT_EQ("", ListedValues(Pending(*ae_, "A2"), "OrderNo")) << "another account's";
  EXPECT_EQ("", ListedValues(Pending(*trader_), "OrderNo")) << "a client handles none";
  EXPECT_EQ("1", ListedValues(Pending(*ae_), "CreditSeqNo"));

  // On an error reply the helper returns the error text whatever attribute is named, hence the
  // "x". The refusal must leave the hold open, as the approval right after it shows.
  EXPECT_EQ("error 8103", ListedValues(Decide(order_no, 2, 1), "x")) << "another sequence number";
  const ReplyView approved = Decide(order_no, 1, 1);
  EXPECT_EQ("1", approved.answer.Get("RetStatus")) << approved.xml;
  EXPECT_EQ("4", approved.answer.Get("OrderStatus"));
  ASSERT_TRUE(ae_->WaitForDocument("DFReqReply", "CREDIT_ORDER_PUSH", &push, &seen));
  EXPECT_EQ("4", push.answer.Get("Status"));
  EXPECT_EQ("11", push.answer.Get("ActionType"));
  EXPECT_EQ(kAeId, push.answer.Get("AppRejBy"));
  // The sequence number is right this time, so the refusal comes from the hold being decided. The
  // order's status below shows that the late rejection changed nothing.
  EXPECT_EQ("error 8104", ListedValues(Decide(order_no, 1, 2), "x")) << "decided already";
  EXPECT_EQ("", ListedValues(Pending(*ae_), "OrderNo"));
  EXPECT_EQ("4", StatusOf(order_no)) << "working";

  // The second hold has number 2 although it is the first of its order: the numbers run on across
  // orders. The single lot that passed the rule took none.
  const std::string second = Order(3).answer.Get("OrderNo");
  EXPECT_EQ("1", Decide(second, 2, 2).answer.Get("RetStatus"));
  // A rejected order stays in the list with status 6, where the approved one has 4.
  EXPECT_EQ("6", StatusOf(second)) << "rejected";

  // The broker's stamp starts with year, month and day without separators, while the history takes
  // them with dashes: 20240131 becomes 2024-01-31. Using the broker's clock keeps the range on the
  // day it stamps.
  const std::string today = testbroker::TimeStampText().substr(0, 8);
  const std::string day = today.substr(0, 4) + "-" + today.substr(4, 2) + "-" + today.substr(6, 2);
  tagCREDIT_ORDERS_HISTORY_LIST history;
  testsupport::PutText(history.OrderDateFrom, day);
  testsupport::PutText(history.OrderDateTo, day);
  const ReplyView decided = Wait(*ae_, ae_->api()->Req_credit_orders_history_list(&history));
  // Both lists follow the order of the decisions: the approval with status 1, then the rejection
  // with status 2.
  EXPECT_EQ(order_no + " " + second, ListedValues(decided, "OrderNo")) << decided.xml;
  EXPECT_EQ("1 2", ListedValues(decided, "CreditStatus"));
  EXPECT_EQ("checked checked", ListedValues(decided, "AppRejComment"));
  // The history can be narrowed to one decider, and this one decided nothing. The field is emptied
  // again before the next query, so that the old dates alone account for its empty answer.
  testsupport::PutText(history.RequestBy, "SOMEONE");
  EXPECT_EQ("", ListedValues(Wait(*ae_, ae_->api()->Req_credit_orders_history_list(&history)), "OrderNo"));
  testsupport::PutText(history.RequestBy, "");
  testsupport::PutText(history.OrderDateFrom, "2000-01-01");
  testsupport::PutText(history.OrderDateTo, "2000-01-02");
  EXPECT_EQ("", ListedValues(Wait(*ae_, ae_->api()->Req_credit_orders_history_list(&history)), "OrderNo"));

  EXPECT_EQ("credit-check: orders of A1 pass the credit check", server().RunControlLine("credit-check A1 off"));
  // Five lots would have been held under the rule, so a working order proves that the rule is
  // gone.
  EXPECT_EQ("4", Order(5).answer.Get("OrderStatus"));
}

// A switched refusal replaces the answer to a single decision and must not decide the hold behind
// it. The same approval is therefore sent again at the end and has to succeed.
TEST_F(CreditHoldsTest, TheRefusalSwitchLeavesTheHoldWaiting) {
  // With the rule starting at 1, even a single lot is held.
  server().RunControlLine("credit-check A1 1 hold CID:3,C:-25000,L:100000,M:150000");
  const std::string order_no = Order(1).answer.Get("OrderNo");
  EXPECT_EQ("fail-next-answer: the next CREDIT_ORDER_REQUESTHANDLE is answered with error 8302",
            server().RunControlLine("fail-next-answer CREDIT_ORDER_REQUESTHANDLE 8302"));
  EXPECT_EQ("error 8302", ListedValues(Decide(order_no, 1, 1), "x"));
  EXPECT_EQ(order_no, ListedValues(Pending(*ae_), "OrderNo")) << "still waiting";
  // This answer is the broker's own again, which shows that the switch was used up by the request
  // before. Status 3 is refused and leaves the hold open for the approval that follows.
  EXPECT_EQ("error 8104", ListedValues(Decide(order_no, 1, 3), "x")) << "neither approval nor rejection";
  EXPECT_EQ("1", Decide(order_no, 1, 1).answer.Get("RetStatus"));
}

// The order's credit records tell the hold's reason and the AE's decision, as the order
// details dialog lists them; the trader's session asks for its own order.
TEST_F(CreditHoldsTest, AnOrdersCreditRecordsCarryTheHoldsReasonAndItsDecision) {
  server().RunControlLine("credit-check A1 2 hold CID:5");
  const std::string order_no = Order(2).answer.Get("OrderNo");
  // Builds a new request at each call, so the same question can be put before and after the
  // decision.
  const auto records = [this, &order_no] {
    tagCREDIT_ORDERDETAILS_LIST request;
    testsupport::PutText(request.OrderNo, order_no);
    return Wait(*trader_, trader_->api()->Req_credit_orderdetails_list(&request));
  };
  // The record exists as soon as the order is held, with status 0 and nobody named as its decider.
  ReplyView held = records();
  EXPECT_EQ("1", ListedValues(held, "CreditSeqNo")) << held.xml;
  EXPECT_EQ("CID:5", ListedValues(held, "CreditReason"));
  EXPECT_EQ("0", ListedValues(held, "Status")) << "waiting for its AE";
  EXPECT_EQ("", ListedValues(held, "AppRejBy"));

  ASSERT_EQ("1", Decide(order_no, 1, 2).answer.Get("RetStatus"));
  // The decision is written into the record of the hold and adds no second one: each list still
  // has a single value, and the reason stands beside the new status.
  const ReplyView decided = records();
  EXPECT_EQ("CID:5", ListedValues(decided, "CreditReason")) << decided.xml;
  EXPECT_EQ("2", ListedValues(decided, "Status")) << "rejected";
  EXPECT_EQ(kAeId, ListedValues(decided, "AppRejBy"));
  EXPECT_EQ("checked", ListedValues(decided, "AppRejComment"));
  EXPECT_EQ("2", ListedValues(decided, "OrderQty"));
  // The inner function is called on the spot. It gives the request a scope of its own and hands
  // the reference number of the sent request to the wait.
  EXPECT_EQ("error 8103", ListedValues(Wait(*trader_,
                                            [this] {
                                              tagCREDIT_ORDERDETAILS_LIST request;
                                              testsupport::PutText(request.OrderNo, "TB99999999");
                                              return trader_->api()->Req_credit_orderdetails_list(&request);
                                            }()),
                                       "CreditSeqNo"))
      << "an unknown order";
}

}  // namespace
}  // namespace testbroker_test
