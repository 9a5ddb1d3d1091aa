// The order entry requests the order module sends beyond the plain order's: margin
// previews, the credit check and its warned resubmission, trigger and market-making orders,
// trades done outside the market, status changes and the withdrawal of an amendment.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "order_entry_fixture_for_testing.h"
#include "testbroker/broker_model.h"
#include "testsupport/record_text_for_testing.h"
#include "torviapi/broadcast_type_ids.h"
#include "torviapi/packed_fields_for_testing.h"
#include "torviapi/requests/market_making_requests.h"
#include "torviapi/requests/order_entry_requests.h"
#include "torviapi/requests/order_list_requests.h"
#include "torviapi/requests/trigger_split_requests.h"
#include "torviapi/trade_push_records.h"

namespace testbroker_test {
namespace {

// Each helper sends one request and waits for its reply, but leaves the pushes it causes in the
// log. A test that reads pushes therefore has to take them in turn, the creation's first, or it
// will check an earlier one by mistake.
class OrderEntryTest : public OrderEntryFixture {
 protected:
  // The preview carries its price as a number, unlike the order requests, which carry it as text.
  ReplyView Preview(const std::string& symbol, int qty, double price, const std::string& account = "A1") {
    tagCLIENT_ORDER_PREVIEWCREATE preview;
    testsupport::PutText(preview.AccountID, account);
    preview.BuySell = 1;
    preview.Qty = qty;
    testsupport::PutText(preview.Symbol, symbol);
    preview.Price = price;
    return Wait(client_->api()->Req_client_order_previewcreate(&preview));
  }

  // The price of 17000 is below the seed's 17250 for HSIF4, so the buy rests and can still be
  // amended. `warning` stays 0 for a first sending; 3 marks a new order sent again after the
  // credit check's refusal.
  ReplyView Create(const std::string& account, int qty, int warning = 0) {
    auto order = BuyRequest(account, "HSIF4", qty, "17000");
    testsupport::PutText(order.Exchange, "HKF");
    order.Warning = warning;
    return Wait(client_->api()->Req_client_order_requestcreate(&order));
  }

  // A buy of HSIF4 waiting for `trigger`, an OCO order unless `type` says otherwise.
  ReplyView CreateTrigger(int qty, const std::string& price, int warning = 0, const std::string& account = "A1",
                          int type = 3, const std::string& trigger = "17100") {
    // The trigger price is put in here because TriggerBuyRequest leaves it empty.
    auto order = TriggerBuyRequest(account, "HSIF4", type, qty, price);
    testsupport::PutText(order.TriggerPrice, trigger);
    testsupport::PutText(order.Exchange, "HKF");
    order.Warning = warning;
    return Wait(client_->api()->Req_trigger_order_requestcreate(&order));
  }
};

TEST_F(OrderEntryTest, APreviewAnswersTheTransactionAmountAndTheClassMargin) {
  const ReplyView futures = Preview("HSIF4", 2, 17000);
  ASSERT_EQ("ANSWER", futures.answer.tag()) << futures.xml;
  // Price times quantity times a contract size of 50: 1,700,000.
  EXPECT_EQ(17000.0 * 2 * 50, std::stod(futures.answer.Get("TransactionAmount")));
  // For both contracts together, so 130,000 each.
  EXPECT_EQ(260000.0, std::stod(futures.answer.Get("ClientMargin")));
  EXPECT_EQ(1.0, std::stod(futures.answer.Get("MarginPercent")));

  const ReplyView options = Preview("TCH300C4", 3, 6.4);
  // The contract size is 100 here, giving 1920. 6.4 has no exact binary form, hence the comparison
  // with a tolerance.
  EXPECT_DOUBLE_EQ(6.4 * 3 * 100, std::stod(options.answer.Get("TransactionAmount"))) << options.xml;
  // For three contracts, so 3200 each.
  EXPECT_EQ(9600.0, std::stod(options.answer.Get("ClientMargin")));
  EXPECT_EQ(0.8, std::stod(options.answer.Get("MarginPercent")));

  const ReplyView no_rate = Preview("HSI17000CF", 1, 430);
  // A missing rate is answered with a margin of 0, not with an error. The field must still be
  // there, as std::stod throws on an empty text.
  EXPECT_EQ(0.0, std::stod(no_rate.answer.Get("ClientMargin"))) << "a class without a rate: " << no_rate.xml;
}

TEST_F(OrderEntryTest, APreviewIsRefusedForTheErrorSymbolAnUnknownSymbolAndAnotherUsersAccount) {
  // Three refusals, each with its own number: 8106 for the symbol set up to fail, 8101 for one
  // that doesn't exist and 8003 for an account that isn't this user's.
  EXPECT_EQ("8106", Preview("MHIJ4", 1, 17295).answer.Get("ErrNo"));
  EXPECT_EQ("8101", Preview("NOSUCH", 1, 1).answer.Get("ErrNo"));
  EXPECT_EQ("8003", Preview("HSIF4", 1, 17000, "B1").answer.Get("ErrNo"));
}

TEST_F(OrderEntryTest, TheCreditCheckRefusesLargeOrdersUntilTheyComeWarned) {
  // 49 and 50 stand on either side of the limit for A2: the rule's quantity itself is already
  // refused.
  const ReplyView small = Create("A2", 49);
  EXPECT_EQ("ANSWER", small.answer.tag()) << "below the rule's quantity: " << small.xml;

  const ReplyView refused = Create("A2", 50);
  ASSERT_EQ("ERROR", refused.answer.tag()) << refused.xml;
  EXPECT_EQ("46", refused.answer.Get("ErrNo"));
  // The description holds the figures as text in a fixed form, so it is compared whole.
  EXPECT_EQ("CID:3,C:-25000,L:100000,M:150000", refused.answer.Get("ErrDesc"));

  // The very order just refused; only Warning differs.
  EXPECT_EQ("ANSWER", Create("A2", 50, 3).answer.tag()) << "warned";
  // The rule for A3 catches even a quantity of 1, and answers with 51 instead of 46.
  EXPECT_EQ("51", Create("A3", 1).answer.Get("ErrNo"));
  EXPECT_EQ("51", CreateTrigger(1, "17000", 0, "A3").answer.Get("ErrNo")) << "trigger orders too";
}

TEST_F(OrderEntryTest, TheCreditCheckCommandSetsAndClearsAnAccountsRule) {
  // The line gives the account, the quantity from which orders are refused, the error number and
  // the description. It acts on the running broker, so the next order already meets the rule.
  EXPECT_EQ("credit-check: orders of A1 for 5 or more are refused with 46",
            server().RunControlLine("credit-check A1 5 46 CID:4,P:-7,Q:20"));
  const ReplyView refused = Create("A1", 5);
  EXPECT_EQ("46", refused.answer.Get("ErrNo")) << refused.xml;
  // The command's last word comes back unchanged as the error's description.
  EXPECT_EQ("CID:4,P:-7,Q:20", refused.answer.Get("ErrDesc"));
  // A second command for an account takes the place of the first. A quantity of 5 tells the two
  // apart: the old rule refused it, the new one starts at 7.
  EXPECT_EQ("credit-check: orders of A1 for 7 or more are refused with 51",
            server().RunControlLine("credit-check A1 7 51 CID:5"));
  EXPECT_EQ("ANSWER", Create("A1", 5).answer.tag()) << "the rule was replaced";
  EXPECT_EQ("credit-check: orders of A1 pass the credit check", server().RunControlLine("credit-check A1 off"));
  // 100 is above both earlier limits, so neither rule can be left.
  EXPECT_EQ("ANSWER", Create("A1", 100).answer.tag());

  // In turn: no arguments, an unknown account, a quantity of 0, an error number other than 46 or
  // 51, a missing description and a quantity that is no number.
  for (const char* bad : {"credit-check", "credit-check NOSUCH off", "credit-check A1 0 46 CID:5",
                          "credit-check A1 5 47 CID:5", "credit-check A1 5 46", "credit-check A1 five 46 CID:5"}) {
    // rfind with position 0 looks at the start of the text only, so this asks whether the answer
    // begins with "error:".
    EXPECT_EQ(0u, server().RunControlLine(bad).rfind("error:", 0)) << bad;
  }
}

TEST_F(OrderEntryTest, AQuantityAmendmentPassesTheCreditCheckToo) {
  // 10 is below the limit of 50 for A2, so the order gets in; the amendment to 60 is what meets
  // the rule.
  const std::string order_no = Create("A2", 10).answer.Get("OrderNo");
  ClientOrderRequestAmendField amend;
  testsupport::PutText(amend.OrderNo, order_no);
  testsupport::PutText(amend.AccountID, "A2");
  amend.Status = 1;
  amend.FromQty = 10;
  amend.ToQty = 60;
  EXPECT_EQ("46", Wait(client_->api()->Req_client_order_requestamend(&amend)).answer.Get("ErrNo"));
  // The same 3 that lets a new order through doesn't confirm an amendment, which needs 7. The
  // refusals leave the order at 10, so FromQty stays right for the next try.
  amend.Warning = 3;
  EXPECT_EQ("46", Wait(client_->api()->Req_client_order_requestamend(&amend)).answer.Get("ErrNo"))
      << "an amendment's first sending carries 3";
  amend.Warning = 7;
  EXPECT_EQ("ANSWER", Wait(client_->api()->Req_client_order_requestamend(&amend)).answer.tag());
}

TEST_F(OrderEntryTest, ATriggerAmendmentPassesTheCreditCheckWithTheUsersRemark) {
  // Entered with 2, under the limit for A2, so that only the amendment to 60 can be refused.
  const std::string order_no = CreateTrigger(2, "18000", 0, "A2").answer.Get("OrderNo");
  ASSERT_FALSE(order_no.empty());
  auto amend = TriggerAmendRequest("A2", order_no, 3, "18000");
  amend.FromQty = 2;
  amend.ToQty = 60;
  amend.Warning = 3;
  EXPECT_EQ("46", Wait(client_->api()->Req_trigger_order_requestamend(&amend)).answer.Get("ErrNo"))
      << "Warning 3 is what every trigger amendment carries";
  // Warning can't show the confirmation here, so the remark does: the request is otherwise the one
  // just refused.
  testsupport::PutText(amend.Comment, "hedge");
  EXPECT_EQ("1", Wait(client_->api()->Req_trigger_order_requestamend(&amend)).answer.Get("RetStatus"));
}

TEST_F(OrderEntryTest, ATriggerOrderWaitsIsAmendedInactivatedReleasedAndCancelled) {
  // At a price that crosses the market, a plain order would fill at once.
  const ReplyView created = CreateTrigger(2, "18000");
  ASSERT_EQ("ANSWER", created.answer.tag()) << created.xml;
  const std::string order_no = created.answer.Get("OrderNo");
  EXPECT_EQ("20", created.answer.Get("OrderStatus")) << "Pending";
  // Takes the creation's push out of the log; left there, it would be read below as the
  // amendment's.
  auto added = NextOrderPush();
  ASSERT_TRUE(added);
  EXPECT_EQ(20, Value(added->Status));

  // One request changes both values, the price from 18000 to 18100 and the quantity from 2 to 4,
  // and one push reports both.
  auto amend = TriggerAmendRequest("A1", order_no, 3, "18100");
  amend.FromQty = 2;
  amend.ToQty = 4;
  const ReplyView amended = Wait(client_->api()->Req_trigger_order_requestamend(&amend));
  EXPECT_EQ("1", amended.answer.Get("RetStatus")) << amended.xml;
  auto changed = NextOrderPush();
  ASSERT_TRUE(changed);
  EXPECT_EQ(4, Value(changed->Qty));
  EXPECT_EQ(18100, Value(changed->Price));
  EXPECT_EQ(20, Value(changed->Status)) << "still waiting";

  // The record is reused: Action 4 turns it into a change of status, read from FromStatus and
  // ToStatus.
  amend.Action = 4;
  amend.FromStatus = 20;
  amend.ToStatus = 3;
  EXPECT_EQ("8102", Wait(client_->api()->Req_trigger_order_requestamend(&amend)).answer.Get("ErrNo"))
      << "a plain order's inactive status is no trigger order's";
  // 27 is the inactive status of a trigger order. The push read next must show it, which also
  // proves that the refused change to 3 pushed nothing.
  amend.ToStatus = 27;
  EXPECT_EQ("27", Wait(client_->api()->Req_trigger_order_requestamend(&amend)).answer.Get("OrderStatus"));
  auto inactive = NextOrderPush();
  ASSERT_TRUE(inactive);
  EXPECT_EQ(27, Value(inactive->Status));
  // Releasing is the same change of status the other way round, from 27 back to 20, where the
  // order waits for its trigger again.
  amend.FromStatus = 27;
  amend.ToStatus = 20;
  EXPECT_EQ("20", Wait(client_->api()->Req_trigger_order_requestamend(&amend)).answer.Get("OrderStatus"));
  auto released = NextOrderPush();
  ASSERT_TRUE(released);
  EXPECT_EQ(20, Value(released->Status));

  TriggerOrderRequestCancelField cancel;
  testsupport::PutText(cancel.AccountID, "A1");
  testsupport::PutText(cancel.OrderNo, order_no);
  const ReplyView cancelled = Wait(client_->api()->Req_trigger_order_requestcancel(&cancel));
  EXPECT_EQ("5", cancelled.answer.Get("OrderStatus")) << cancelled.xml;
  EXPECT_EQ("1", cancelled.answer.Get("RetStatus"));
  // The order is already cancelled, so the identical request is now refused with 8104.
  EXPECT_EQ("8104", Wait(client_->api()->Req_trigger_order_requestcancel(&cancel)).answer.Get("ErrNo"));
}

// An accepted amendment of a trigger order's values is pushed as a trigger amendment
// (ActionType 7), which the terminal takes the price and the trigger fields from; one of its
// quantity alone stays a quantity amendment.
TEST_F(OrderEntryTest, ATriggerOrdersAmendmentIsPushedAsATriggerAmendmentUnlessOnlyItsQuantityChanged) {
  // A stop-limit order far above the market.
  const ReplyView created = CreateTrigger(1, "34500", 0, "A1", 11, "34500");
  const std::string order_no = created.answer.Get("OrderNo");
  ASSERT_FALSE(order_no.empty()) << created.xml;
  // Removes the creation's push, so that each row of the table finds its own amendment's push
  // next.
  ASSERT_TRUE(NextOrderPush());

  // The rows amend one order in turn and build on each other, so they can't be reordered. The
  // trigger price goes 34500, 34600, 34700, stays there for the empty text, then 34800; the
  // quantity goes 1, 1, 1, 2, 3. Only the first row changes the price; the others repeat 34400,
  // which doesn't count as a change, and so the third is a quantity amendment.
  const struct {
    const char* name;
    const char* price;
    const char* trigger;
    int from_qty;
    int to_qty;
    int action;
  } cases[] = {
      {"price and trigger price", "34400", "34600", 1, 1, 7},
      {"trigger price alone", "34400", "34700", 1, 1, 7},
      {"quantity alone", "34400", "", 1, 2, 1},
      {"quantity and trigger price", "34400", "34800", 2, 3, 7},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto amend = TriggerAmendRequest("A1", order_no, 11, c.price);
    testsupport::PutText(amend.Exchange, "HKF");
    testsupport::PutText(amend.TriggerPrice, c.trigger);
    amend.FromQty = c.from_qty;
    amend.ToQty = c.to_qty;
    const ReplyView amended = Wait(client_->api()->Req_trigger_order_requestamend(&amend));
    EXPECT_EQ("1", amended.answer.Get("RetStatus")) << amended.xml;
    auto changed = NextOrderPush();
    ASSERT_TRUE(changed);
    EXPECT_EQ(2, Value(changed->FillType)) << "an amendment's result";
    EXPECT_EQ(1, Value(changed->AmendRetStatus));
    EXPECT_EQ(c.action, Value(changed->ActionType));
    EXPECT_EQ(34400, Value(changed->ToPrice));
    EXPECT_EQ(c.to_qty, Value(changed->ToQty));
    // An empty trigger price in the request means unchanged, so the third row expects the 34700
    // left by the second.
    EXPECT_EQ(c.trigger[0] == 0 ? 34700 : std::stoi(c.trigger), Value(changed->TriggerPrice));
    EXPECT_EQ(20, Value(changed->Status)) << "still waiting";
  }
}

// A trigger order's pushes echo what its request said of it besides the trigger (validity,
// T+1, FIFO, channel, reference), after its amendments too.
TEST_F(OrderEntryTest, ATriggerOrdersPushesEchoItsEntryFieldsAndReference) {
  auto order = TriggerBuyRequest("A1", "HSIF4", 3, 2, "17000");
  testsupport::PutText(order.TriggerPrice, "17100");
  testsupport::PutText(order.TriggerReference, "HSIF4 > 17100");
  testsupport::PutText(order.Exchange, "HKF");
  order.OV = 5;
  order.FIFO = 1;
  order.From = 5;
  order.T_Plus_1 = 1;
  const ReplyView created = Wait(client_->api()->Req_trigger_order_requestcreate(&order));
  const std::string order_no = created.answer.Get("OrderNo");
  ASSERT_FALSE(order_no.empty()) << created.xml;
  auto added = NextOrderPush();

  // This request sets none of the entry fields or the reference, so their values in the second
  // push can only come from what the broker kept of the order.
  auto amend = TriggerAmendRequest("A1", order_no, 3, "17010");
  // Equal quantities leave the price, 17000 to 17010, as the only change.
  amend.FromQty = 2;
  amend.ToQty = 2;
  ASSERT_EQ("1", Wait(client_->api()->Req_trigger_order_requestamend(&amend)).answer.Get("RetStatus"));
  auto changed = NextOrderPush();
  for (const auto& push : {added, changed}) {
    // Neither push was checked when it was taken. The assertion stops the test on a null one,
    // before the fields here and `changed` below are read.
    ASSERT_TRUE(push);
    EXPECT_STREQ(order_no.c_str(), push->OrderNo);
    EXPECT_EQ(5, Value(push->OV));
    EXPECT_EQ(1, Value(push->FIFO));
    EXPECT_EQ(5, Value(push->From));
    EXPECT_EQ(1, Value(push->T_Plus_1));
    EXPECT_STREQ("HSIF4 > 17100", push->TriggerReference);
    EXPECT_EQ(1, Value(push->TriggerOrder));
  }
  EXPECT_EQ(17010, Value(changed->Price));
}

TEST_F(OrderEntryTest, AMarketMakingOrderIsAmendedAndCancelledByItsNumberAlone) {
  auto order = QuoteRequest("A1", "HSIF4", "16990", "17010", 3);
  const ReplyView created = Wait(client_->api()->Req_market_making_requestcreate(&order));
  const std::string order_no = created.answer.Get("OrderNo");
  ASSERT_FALSE(order_no.empty()) << created.xml;
  ASSERT_TRUE(NextOrderPush());

  // No account is given, and of the quote's two sides only the bid is set.
  tagMARKET_MAKING_REQUESTAMEND_FIELD amend;
  testsupport::PutText(amend.OrderNo, order_no);
  testsupport::PutText(amend.BidPrice, "16980");
  amend.BidQty = 5;
  EXPECT_EQ("ANSWER", Wait(client_->api()->Req_market_making_requestamend(&amend)).answer.tag());
  auto changed = NextOrderPush();
  ASSERT_TRUE(changed);
  // The push's quantity and price are those of the bid side, 5 at 16980.
  EXPECT_EQ(5, Value(changed->Qty));
  EXPECT_EQ(16980, Value(changed->Price));

  tagMARKET_MAKING_REQUESTCANCEL_FIELD cancel;
  testsupport::PutText(cancel.OrderNo, order_no);
  EXPECT_EQ("ANSWER", Wait(client_->api()->Req_market_making_requestcancel(&cancel)).answer.tag());
  // The same request with a number the broker never gave out: 8103, not the 8104 of an order that
  // is finished.
  testsupport::PutText(cancel.OrderNo, "TB99999999");
  EXPECT_EQ("8103", Wait(client_->api()->Req_market_making_requestcancel(&cancel)).answer.Get("ErrNo"));
}

TEST_F(OrderEntryTest, ATradeIsBookedFilledWholeAtItsOwnPrice) {
  tagCLIENT_TRADE_REQUESTCREATE trade;
  testsupport::PutText(trade.AccountID, "A1");
  trade.BuySell = testbroker::SIDE_SELL;
  testsupport::PutText(trade.Symbol, "HSIF4");
  trade.Qty = 3;
  // Far from the market of 17250, so a fill at the market's price, as orders get it, would show
  // below.
  testsupport::PutText(trade.Price, "12345");
  const ReplyView booked = Wait(client_->api()->Req_client_trade_requestcreate(&trade));
  EXPECT_EQ("8", booked.answer.Get("OrderStatus")) << booked.xml;
  EXPECT_EQ("1", booked.answer.Get("RetStatus"));
  // A trade gives two pushes, first the order's entry and then its fill.
  ASSERT_TRUE(NextOrderPush());
  auto filled = NextOrderPush();
  ASSERT_TRUE(filled);
  EXPECT_EQ(8, Value(filled->Status));
  EXPECT_EQ(12345, Value(filled->Price));
}

TEST_F(OrderEntryTest, ALateTradesFillCarriesItsTradeNumberChannelAndDates) {
  // The first row sets every optional field, the second leaves them all empty to get the broker's
  // defaults.
  const struct {
    const char* trade_no;
    const char* executed;
    const char* clear_date;
    int from;
  } cases[] = {
      {"LT-0001", "20240105093047000", "20240108", 1},
      {"", "", "", 0},  // the broker's own number, its clock and the fill's day
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.trade_no);
    tagCLIENT_TRADE_REQUESTCREATE trade;
    testsupport::PutText(trade.AccountID, "A1");
    trade.BuySell = testbroker::SIDE_BUY;
    testsupport::PutText(trade.Symbol, "HSIF4");
    trade.Qty = 2;
    testsupport::PutText(trade.Price, "12345.0");
    trade.From = c.from;
    testsupport::PutText(trade.TradeNo, c.trade_no);
    testsupport::PutText(trade.ExcuteDateTime, c.executed);
    testsupport::PutText(trade.ClearDate, c.clear_date);
    const ReplyView booked = Wait(client_->api()->Req_client_trade_requestcreate(&trade));
    const std::string order_no = booked.answer.Get("OrderNo");
    ASSERT_FALSE(order_no.empty()) << booked.xml;
    ASSERT_TRUE(NextOrderPush());
    auto filled = NextOrderPush();
    ASSERT_TRUE(filled);
    const std::string pushed_trade_no = filled->TradeNo;
    const std::string fill_time = filled->FillExchangeTime;
    EXPECT_EQ(c.from, Value(filled->From));
    // Checked before the date is cut from the first eight characters below. The request's time has
    // 17 digits; the push drops the last three, so 20240105093047000 becomes 20240105093047.
    ASSERT_EQ(14u, fill_time.size()) << fill_time;
    if (*c.trade_no != 0) {
      EXPECT_EQ(c.trade_no, pushed_trade_no);
      EXPECT_EQ("20240105093047", fill_time);
    } else {
      // The broker chooses this number itself, so the test can only ask that there is one.
      EXPECT_FALSE(pushed_trade_no.empty());
    }

    // Reads the fill back from the broker's records, which must agree with what was pushed.
    tagCLIENT_ORDER_LISTEXECUTIONS executions;
    testsupport::PutText(executions.OrderNo, order_no);
    const ReplyView fills = Wait(client_->api()->Req_client_order_listexecutions(&executions));
    ASSERT_EQ(1u, fills.answer.children().size()) << fills.xml;
    const auto& row = fills.answer.children()[0];
    EXPECT_EQ(fill_time, row.Get("FillDateTime"));
    // The first row clears on 20240108 though it was executed on 20240105, so a date wrongly taken
    // from the fill would be noticed. Without a clearing date, the fill's own day stands in.
    EXPECT_EQ(*c.clear_date != 0 ? std::string(c.clear_date) : fill_time.substr(0, 8), row.Get("ClearDate"));
    if (*c.trade_no != 0) EXPECT_EQ(c.trade_no, row.Get("TradeNo"));
  }
}

TEST_F(OrderEntryTest, AWithdrawnAmendmentLeavesTheOrderAsItWas) {
  // With amendments held, the one below stays pending and there is something to withdraw.
  server().RunControlLine("hold-amendments on");
  const std::string order_no = Create("A1", 2).answer.Get("OrderNo");
  ASSERT_TRUE(NextOrderPush());
  ClientOrderRequestAmendField amend;
  testsupport::PutText(amend.OrderNo, order_no);
  testsupport::PutText(amend.AccountID, "A1");
  amend.Status = 1;
  amend.FromQty = 2;
  amend.ToQty = 4;
  // 14 is the status of an order whose amendment is pending; the quantity of 4 isn't in force yet.
  EXPECT_EQ("14", Wait(client_->api()->Req_client_order_requestamend(&amend)).answer.Get("OrderStatus"));
  // The pending amendment has a push of its own, to be taken before the withdrawal's.
  ASSERT_TRUE(NextOrderPush());

  ClientOrderAbortAmendField abort;
  testsupport::PutText(abort.AccountID, "A1");
  testsupport::PutText(abort.OrderNo, order_no);
  // The order's first amendment has number 1, and the reply names it again.
  abort.AmendSeqNo = 1;
  const ReplyView withdrawn = Wait(client_->api()->Req_client_order_abortamend(&abort));
  EXPECT_EQ("4", withdrawn.answer.Get("OrderStatus")) << withdrawn.xml;
  EXPECT_EQ("1", withdrawn.answer.Get("AmendSeqNo"));
  auto restored = NextOrderPush();
  ASSERT_TRUE(restored);
  // Back to the 2 it was entered with and to status 4; nothing of the amendment is left on the
  // order.
  EXPECT_EQ(2, Value(restored->Qty));
  EXPECT_EQ(4, Value(restored->Status));
  EXPECT_EQ("8104", Wait(client_->api()->Req_client_order_abortamend(&abort)).answer.Get("ErrNo"))
      << "nothing left to withdraw";
  server().RunControlLine("hold-amendments off");
}

}  // namespace
}  // namespace testbroker_test
