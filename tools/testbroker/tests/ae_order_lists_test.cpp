// The account executive's order lists and pushes: the orders of the accounts the AE and the
// AEs it leads handle and of their entries, the lists narrowed by the owner code of the four
// owner boxes, the fills one row each; only the signed-on AE's own code is answered, only its
// own and its led AEs' codes are pushed to, and the switch holds these lists as it holds the
// client's. The clients' trigger orders make the trigger list, and their market-making quotes
// are marked in the working list and the pushes. The AE cancels and amends the orders of an account it only handles.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "broker_fixture_for_testing.h"
#include "testbroker/broker_model.h"
#include "testbroker/trade_pushes.h"
#include "testsupport/push_log_for_testing.h"
#include "testsupport/record_text_for_testing.h"
#include "testsupport/seed_orders_for_testing.h"
#include "torviapi/broadcast_type_ids.h"
#include "torviapi/requests/ae_cash_voucher_requests.h"
#include "torviapi/requests/client_account_requests.h"
#include "torviapi/requests/order_entry_requests.h"
#include "torviapi/requests/order_list_requests.h"
#include "torviapi/trade_push_records.h"

namespace testbroker_test {
namespace {

using testsupport::PutText;

// The answer's tag and, for an error, its number; else the rows' order numbers, sorted.
std::string Listed(const ReplyView& reply) {
  // An error keeps its number so that a refusal can't pass for an empty list, which gives "". The
  // set drops repeats: an order with two fill rows is named once, so tests of row counts must read
  // the rows themselves.
  if (reply.answer.tag() == "ERROR") return "error " + reply.answer.Get("ErrNo");
  std::set<std::string> orders;
  for (const auto& row : reply.answer.children()) orders.insert(row.Get("OrderNo"));
  std::string text;
  for (const std::string& order : orders) text += (text.empty() ? "" : " ") + order;
  return text;
}

// Joins the expected numbers in the same string order and with the same single spaces as Listed,
// so the two texts can be compared whatever order the broker sends its rows in.
std::string Sorted(std::set<std::string> orders) {
  std::string text;
  for (const std::string& order : orders) text += (text.empty() ? "" : " ") + order;
  return text;
}

// Signs on the AE and a client whose accounts it handles, and picks the future they trade. Tests
// steer an order's fate by its price: a buy under the close stays working, one above it fills. The
// led AE and its client are signed on by the tests that need them, through SignOnLedAe.
class AeOrderListsTest : public BrokerTest {
 protected:
  void SetUp() override {
    broker_.RegisterDevice(kTrader);
    broker_.RegisterDevice(testsupport::kLedAeUser);
    broker_.RegisterDevice(testsupport::kLedAeClient);
    testbroker::BrokerOptions options;
    // Orders under the close have to stay unfilled while a test looks at them, so the rate is 0;
    // the part-fill test moves prices itself with StepPrices.
    options.price_rate = 0;
    ae_ = LogOn(kAeUser, kAePassword, "AB01", options);
    // A fatal failure in SetUp keeps the test body from running, so the bodies can use ae_ and
    // trader_ without checking them again.
    ASSERT_TRUE(ae_);
    trader_ = broker_.Connect(kTrader, kTraderPassword);
    ASSERT_TRUE(trader_->LogOn("A1"));
    const testbroker::SeedSymbol* future = testsupport::FirstPlainFuture(seed());
    ASSERT_TRUE(future);
    symbol_ = future->code;
    close_ = future->close;
  }

  // The order number of a new buy order of 2 (or `qty`), or empty.
  std::string Create(TradeClientForTesting& client, const std::string& account, const std::string& request_by, int from,
                     double price, int qty = 2) {
    // The cast drops any fraction of the price, so a test that compares or restates a price must
    // cut it the same way. Callers check the returned number for emptiness before they build on
    // it.
    return testsupport::PlaceOrder(client, {account, symbol_, request_by, from, static_cast<int>(price), qty});
  }

  // Takes the client and the AE code separately, so that a test can ask for a book that isn't the
  // client's own. The empty exchange leaves the list unnarrowed. A wait that fails is reported by
  // EXPECT, since ASSERT can't be used in a function that returns a value, and the reply then goes
  // back as it stands.
  ReplyView Working(TradeClientForTesting& client, const char* ae, int code, const char* exchange = "") {
    tagAE_ORDERS_LISTUNFILL request;
    PutText(request.HandlingAE, ae);
    PutText(request.Exchange, exchange);
    request.RequestByFlag = code;
    ReplyView reply;
    EXPECT_TRUE(client.WaitForReply(client.api()->Req_ae_orders_listunfill(&request), &reply));
    return reply;
  }
  // Asks as the signed-on AE for its own code, with the same owner codes as Working.
  ReplyView Filled(int code) {
    tagAE_ORDERS_LISTFILL request;
    PutText(request.HandlingAE, kAeId);
    request.RequestByFlag = code;
    ReplyView reply;
    EXPECT_TRUE(ae_->WaitForReply(ae_->api()->Req_ae_orders_listfill(&request), &reply));
    return reply;
  }
  // The led AE and its client, signed on; the led AE is the delegate's trade API, so that
  // the fixture's broadcast manager registers through its session.
  void SignOnLedAe() {
    led_ae_ = Connect(testsupport::kLedAeUser, testsupport::kLedAePassword);
    ASSERT_TRUE(led_ae_->LogOn("K1"));
    led_client_ = broker_.Connect(testsupport::kLedAeClient, testsupport::kLedAeClientPassword);
    ASSERT_TRUE(led_client_->LogOn("K1"));
  }
  // The AE's own code registered for its order pushes, with the broker's confirmation.
  void HearOwnCode(int* visitor, testsupport::PushLogForTesting& pushes) {
    // The address of `visitor` identifies the registration, and the same address is given to
    // UnregisterVistorBroadcast at the end, so the variable must live until then. Waiting for the
    // confirmation keeps a test from placing orders before the broker knows of the registration.
    // Callers wrap this in ASSERT_NO_FATAL_FAILURE because a failed ASSERT leaves this helper
    // alone, not the test.
    broadcast_.RegAEOrderPush(kAeId, visitor, pushes.Recorder());
    ReplyView confirmation;
    ASSERT_TRUE(ae_->WaitForDocument("DFReqReply", "AE_ORDER_PUSH", &confirmation));
  }
  // Returns the request's id without waiting, which lets the held-list test send it and collect
  // the answer later.
  int AskTriggers(int code) {
    tagAE_TRIGGER_ORDERS_LIST request;
    PutText(request.HandlingAE, kAeId);
    request.RequestByFlag = code;
    return ae_->api()->Req_ae_trigger_orders_list(&request);
  }

  std::unique_ptr<TradeClientForTesting> ae_;
  std::unique_ptr<TradeClientForTesting> trader_;
  // Null until SignOnLedAe has run, as is led_ client below.
  std::unique_ptr<TradeClientForTesting> led_ae_;
  std::unique_ptr<TradeClientForTesting> led_client_;
  std::string symbol_;
  // The price the orders are placed around: close_ - 120 rests in the working list, close_ + 100
  // fills.
  double close_ = 0;
};

// Places one order for each way of entry and checks what each owner code lets through. Code 1
// takes the AE's own entries by desk or phone, 2 the desk entries of others, 3 the client's
// internet orders. The table also shows 0 as 1 and 2 together, 5 as 1 and 3, and 14 as all of
// them.
TEST_F(AeOrderListsTest, TheListsHoldTheHandledAccountsOrdersAndTheAesOwnAsTheOwnerCodeNarrowsThem) {
  // The AE at the desk (channel 0) and by phone (3); a client on the internet (1), at the desk
  // under its own name (0), and a filled client order.
  const std::string desk = Create(*ae_, "AB01", kAeId, 0, close_ - 100);
  const std::string phone = Create(*ae_, "AB02", kAeId, 3, close_ - 110);
  const std::string client = Create(*trader_, "A1", kTrader, 1, close_ - 120);
  const std::string other_desk = Create(*trader_, "A1", kTrader, 0, close_ - 130);
  // A buy above the close fills, so this order should appear among the fills and be missing from
  // the working list.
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
  // The filled order was entered by the client from channel 1, so it follows code 3 and turns up
  // under 3, 5 and 14, but not under 0, which takes the desk side. Code 4 is empty here because no
  // led AE's client has an order; the leader's test fills it.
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

  // The code is asked in lower case and the rows still name the handling AE as "AE01". The total
  // of 4 is the working orders; the filled one isn't counted.
  const ReplyView all = Working(*ae_, "ae01", 14);
  ASSERT_EQ("4", all.answer.Get("TotalItem")) << all.xml;
  for (const auto& row : all.answer.children()) {
    const std::string order_no = row.Get("OrderNo");
    // The desk order is on AB01, the phone order on AB02 and both of the trader's on A1.
    EXPECT_EQ(order_no == desk ? "AB01" : order_no == phone ? "AB02" : "A1", row.Get("AccountID")) << order_no;
    EXPECT_EQ("AE01", row.Get("HandlingAE"));
    EXPECT_EQ(order_no == desk || order_no == other_desk ? "0" : order_no == phone ? "3" : "1", row.Get("From"));
  }

  // Two different refusals: 8003 for a book the user may not see, 8102 for an owner code out of
  // range. The codes 15 and -1 lie just outside the 0 to 14 used above.
  EXPECT_EQ("error 8003", Listed(Working(*ae_, "AE02", 14))) << "another AE's book";
  EXPECT_EQ("error 8003", Listed(Working(*trader_, kAeId, 14))) << "a user who is no AE";
  EXPECT_EQ("error 8102", Listed(Working(*ae_, kAeId, 15))) << "no such code";
  EXPECT_EQ("error 8102", Listed(Working(*ae_, kAeId, -1)));
  ReplyView triggers;
  ASSERT_TRUE(ae_->WaitForReply(AskTriggers(14), &triggers));
  // Having no trigger orders is a normal answer with a total of 0, not an error.
  EXPECT_EQ("0", triggers.answer.Get("TotalItem"));
}

// Enters a trigger order, a quote and a plain order at one price, then checks that the trigger
// list and the working list share no order and that list rows and pushes tell the three apart.
TEST_F(AeOrderListsTest, TheClientsTriggerOrdersAreTheTriggerListsAndItsQuotesAreMarkedInTheWorkingListAndPushes) {
  int visitor = 0;
  testsupport::PushLogForTesting pushes;
  ASSERT_NO_FATAL_FAILURE(HearOwnCode(&visitor, pushes));
  // Cut to a whole number once, so that the text made from it matches the TriggerPrice and
  // AskPrice the broker answers.
  const int price = static_cast<int>(close_) - 120;
  const std::string trigger = testsupport::PlaceTriggerOrder(*trader_, {"A1", symbol_, kTrader, 1, price});
  const std::string quote = testsupport::PlaceMarketMakingOrder(*trader_, {"A1", symbol_, kTrader, 1, price, 3});
  const std::string plain = Create(*trader_, "A1", kTrader, 1, price);
  ASSERT_FALSE(trigger.empty());
  ASSERT_FALSE(quote.empty());
  ASSERT_FALSE(plain.empty());

  ReplyView triggers;
  ASSERT_TRUE(ae_->WaitForReply(AskTriggers(3), &triggers));
  // Has to be an ASSERT: the next line takes the first row, which an empty list doesn't have.
  ASSERT_EQ(trigger, Listed(triggers)) << triggers.xml;
  // Refers into `triggers`, which the request for code 1 below fills again, so the row's values
  // are read before that.
  const auto& row = triggers.answer.children().front();
  EXPECT_EQ("A1", row.Get("AccountID"));
  EXPECT_EQ("20", row.Get("Status")) << "Pending";
  EXPECT_EQ("1", row.Get("TriggerOrder"));
  EXPECT_EQ("3", row.Get("TriggerType"));
  EXPECT_EQ(std::to_string(price), row.Get("TriggerPrice"));
  EXPECT_EQ("2", row.Get("Qty"));
  ASSERT_TRUE(ae_->WaitForReply(AskTriggers(1), &triggers));
  EXPECT_EQ("", Listed(triggers)) << "not entered by the AE";

  const ReplyView working = Working(*ae_, kAeId, 3);
  EXPECT_EQ(Sorted({quote, plain}), Listed(working)) << "the trigger order is the trigger list's alone";
  for (const auto& listed : working.answer.children()) {
    const bool is_quote = listed.Get("OrderNo") == quote;
    // The plain order's row gives empty text for the quote's fields, while its push further down
    // carries MMOrder as the number 0.
    EXPECT_EQ(is_quote ? "1" : "", listed.Get("MMOrder")) << listed.Get("OrderNo");
    // The quote's ask stands 20 above the price given: a price of 20000 is listed with an AskPrice
    // of 20020.
    EXPECT_EQ(is_quote ? std::to_string(price + 20) : "", listed.Get("AskPrice")) << listed.Get("OrderNo");
    EXPECT_EQ(is_quote ? "3" : "", listed.Get("AskLeavesQty")) << listed.Get("OrderNo");
    EXPECT_EQ(is_quote ? "0" : "", listed.Get("StrategyID")) << listed.Get("OrderNo");
  }

  // Gathers the pushes in the order they arrive, so one comparison checks their number, order and
  // content. With a price of 20000 the text is "trigger 20 quote 1 20020 strategy 0 plain 0".
  std::string pushed;
  while (boost::shared_ptr<tagAE_ORDER_PUSH_RSP> push = pushes.Next<tagAE_ORDER_PUSH_RSP>(BT_AE_ORDER_PUSH)) {
    pushed += std::string(push->OrderNo) == trigger ? "trigger " + std::to_string(push->Status) + " "
              : std::string(push->OrderNo) == quote
                  ? "quote " + std::to_string(push->MMOrder) + " " + std::to_string(static_cast<int>(push->AskPrice)) +
                        " strategy " + std::to_string(push->StrategyID) + " "
                  : "plain " + std::to_string(push->MMOrder);
    // The plain order was entered last, so its push ends the loop without waiting for one more. If
    // a push is missing, Next gives null, the loop ends and the comparison fails.
    if (std::string(push->OrderNo) == plain) break;
  }
  EXPECT_EQ("trigger 20 quote 1 " + std::to_string(price + 20) + " strategy 0 plain 0", pushed);
  broadcast_.UnregisterVistorBroadcast(&visitor);
}

// Checks who counts as led: AE01 gets itself and AE02, while AE02 gets itself alone. Asking for
// another AE's code is refused in both directions, even though AE01 leads AE02.
TEST_F(AeOrderListsTest, TheLedUsersOfAnAeAreItselfAndTheAesItLeadsAndOnlyItsOwnAreAnswered) {
  // Joins the users in the order answered, without sorting, so the expected text fixes the order
  // of the rows too. An error becomes "error" and its number, as in Listed.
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
  EXPECT_EQ("AE01 AE02", led(*ae_, kAeId));
  EXPECT_EQ("AE01 AE02", led(*ae_, "ae01")) << "in any letter case";
  EXPECT_EQ("error 8003", led(*ae_, "AE02"));
  EXPECT_EQ("error 8003", led(*trader_, kAeId)) << "a user who is no AE";
  SignOnLedAe();
  EXPECT_EQ("AE02", led(*led_ae_, "AE02")) << "the led AE leads nobody";
  EXPECT_EQ("error 8003", led(*led_ae_, kAeId)) << "nor is its leader's list its own";
}

// Reads the same three orders from the leader's side and from the led AE's, to show that an owner
// code is relative to the AE who asks.
TEST_F(AeOrderListsTest, TheLeadersListsHoldItsLedAesEntriesAndClientsUnderTheOtherBoxesAndTheLedAeSeesOnlyItsOwn) {
  SignOnLedAe();
  const std::string own = Create(*ae_, "AB01", kAeId, 0, close_ - 100);
  const std::string led_desk = Create(*led_ae_, "K1", "AE02", 0, close_ - 110);
  const std::string led_client = Create(*led_client_, "K1", "TRADER03", 1, close_ - 120);
  ASSERT_FALSE(own.empty());
  ASSERT_FALSE(led_desk.empty());
  ASSERT_FALSE(led_client.empty());
  struct Case {
    TradeClientForTesting* client;
    const char* ae;
    int code;
    std::set<std::string> working;
  };
  // The desk order AE02 enters on K1 is code 2 to its leader but code 1 to AE02 itself. The order
  // of K1's client is code 4 to the leader, leaving its code 3 empty, and code 3 to AE02. Code 14
  // gives the leader all three orders and AE02 just its two, without the leader's own.
  const Case cases[] = {
      {ae_.get(), kAeId, 1, {own}},
      {ae_.get(), kAeId, 2, {led_desk}},
      {ae_.get(), kAeId, 3, {}},
      {ae_.get(), kAeId, 4, {led_client}},
      {ae_.get(), kAeId, 14, {own, led_desk, led_client}},
      {led_ae_.get(), "AE02", 1, {led_desk}},
      {led_ae_.get(), "AE02", 3, {led_client}},
      {led_ae_.get(), "AE02", 14, {led_desk, led_client}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Sorted(c.working), Listed(Working(*c.client, c.ae, c.code))) << c.ae << " code " << c.code;
  }
}

// Follows an order for 5 that fills as 3 and then 2, and checks that the fill list shows two rows
// instead of one row with a sum.
TEST_F(AeOrderListsTest, TheFillListHasARowForEachFillOfAnOrderWithThatFillsQuantityAndPrice) {
  // Must come before the order is placed, since it applies to the next new order.
  EXPECT_EQ("fill-next-order-in-parts: the next new order fills 3 at a time",
            server().RunControlLine("fill-next-order-in-parts 3"));
  // Twice the close is far above the market, so the price doesn't keep any part of the order from
  // filling.
  const std::string parts = Create(*trader_, "A1", kTrader, 1, close_ * 2, 5);
  ASSERT_FALSE(parts.empty());
  // Writes each fill as FillQty/OrderQty/LeavesQty/FillCount and adds a remark if the fill's price
  // isn't the row's price. It asks the broker anew on each call, so it can be used before and
  // after the price step. The total is compared with all rows answered, including those of other
  // orders that the loop skips.
  const auto rows = [&] {
    std::vector<std::string> found;
    const ReplyView reply = Filled(14);
    for (const auto& row : reply.answer.children()) {
      if (row.Get("OrderNo") != parts) continue;
      found.push_back(row.Get("FillQty") + "/" + row.Get("OrderQty") + "/" + row.Get("LeavesQty") + "/" +
                      row.Get("FillCount") + (row.Get("FillPrice") == row.Get("Price") ? "" : " price differs"));
    }
    EXPECT_EQ(std::to_string(reply.answer.children().size()), reply.answer.Get("TotalItem"));
    return found;
  };
  // A row describes its own fill as if it were a whole order: the first reads 3 of 3 with nothing
  // left, though 2 of the order's 5 are still open.
  EXPECT_EQ((std::vector<std::string>{"3/3/0/1"}), rows()) << "part-filled";
  // The step fills the remaining 2, which adds the row "2/2/0/1" and leaves the first row
  // unchanged.
  server().StepPrices();
  EXPECT_EQ((std::vector<std::string>{"3/3/0/1", "2/2/0/1"}), rows()) << "wholly filled in two fills";
  EXPECT_EQ("", Listed(Working(*ae_, kAeId, 14))) << "no longer working";
}

// Separates seeing an order from acting on it. The AE may change orders on A2, which it handles,
// but not on K1, although K1's orders are in its lists through the AE it leads.
TEST_F(AeOrderListsTest, AnAeCancelsAndAmendsTheOrdersOfAnAccountItOnlyHandlesAndNoOtherAes) {
  // A2 is the trader's, handled by the AE and not among its own accounts; K1 is the led AE's.
  SignOnLedAe();
  const std::string amended = Create(*trader_, "A2", kTrader, 1, close_ - 120);
  const std::string cancelled = Create(*trader_, "A2", kTrader, 1, close_ - 130);
  const std::string led = Create(*led_client_, "K1", "TRADER03", 1, close_ - 140);
  ASSERT_FALSE(amended.empty());
  ASSERT_FALSE(cancelled.empty());
  ASSERT_FALSE(led.empty());
  // Gives "ret" with the status or "error" with the number, so an accepted cancel and a refused
  // one are both checked by one text.
  const auto cancel = [](TradeClientForTesting& client, const std::string& order_no, const char* account) {
    ClientOrderRequestCancelField request;
    PutText(request.OrderNo, order_no);
    PutText(request.AccountID, account);
    ReplyView reply;
    EXPECT_TRUE(client.WaitForReply(client.api()->Req_client_order_requestcancel(&request), &reply));
    return reply.answer.tag() == "ERROR" ? "error " + reply.answer.Get("ErrNo")
                                         : "ret " + reply.answer.Get("RetStatus");
  };
  ClientOrderRequestAmendField amend;
  PutText(amend.OrderNo, amended);
  PutText(amend.AccountID, "A2");
  amend.Status = 3;
  // The From values restate the order as it was placed: 2 is the quantity Create uses by default,
  // and the price is cut to a whole number from the same close_ - 120.
  amend.FromQty = 2;
  amend.ToQty = 3;
  PutText(amend.FromPrice, std::to_string(static_cast<int>(close_ - 120)));
  PutText(amend.ToPrice, std::to_string(static_cast<int>(close_ - 125)));
  ReplyView amend_reply;
  ASSERT_TRUE(ae_->WaitForReply(ae_->api()->Req_client_order_requestamend(&amend), &amend_reply));
  EXPECT_EQ(amended, amend_reply.answer.Get("OrderNo")) << amend_reply.xml;
  EXPECT_EQ("ret 1", cancel(*ae_, cancelled, "A2"));
  EXPECT_EQ("error 8003", cancel(*ae_, led, "K1")) << "the led AE's account is not the leader's to act on";
  // The order is still open at this point, so the refusal comes from the account and not from the
  // order's state.
  EXPECT_EQ("error 8003", cancel(*led_ae_, amended, "A2")) << "nor A2 the led AE's";

  // Text is added in row order, so the amended order must be listed before the cancelled one, as
  // they were entered. The led AE's client order is absent because it belongs to code 4.
  std::string states;
  const ReplyView working = Working(*ae_, kAeId, 3);
  for (const auto& row : working.answer.children()) {
    if (row.Get("OrderNo") == amended) states += "amended " + row.Get("OrderQty") + " ";
    if (row.Get("OrderNo") == cancelled) states += "cancelled " + row.Get("Status");
  }
  // A cancelled order stays in this list with its new status, which is how the cancel can be seen
  // here. The amended quantity has gone from 2 to 3.
  EXPECT_EQ("amended 3 cancelled " + std::to_string(testbroker::ORDER_CANCELLED), states) << working.xml;
}

// Shows that a confirmed registration doesn't by itself bring pushes: whose orders are heard is
// decided when a push is sent.
TEST_F(AeOrderListsTest, ARegistrationForAnotherAesCodeIsTakenAndHearsNothing) {
  // The led AE registers its leader's code and its own; a client order of the leader's
  // account comes first, and only the led AE's own client's order is heard.
  SignOnLedAe();
  int visitor = 0;
  testsupport::PushLogForTesting pushes;
  // Shared by both waits, so that the second looks for a further confirmation and doesn't take the
  // first one again.
  std::size_t cursor = 0;
  for (const char* code : {kAeId, testsupport::kLedAeId}) {
    broadcast_.RegAEOrderPush(code, &visitor, pushes.Recorder());
    ReplyView confirmation;
    ASSERT_TRUE(led_ae_->WaitForDocument("DFReqReply", "AE_ORDER_PUSH", &confirmation, &cursor)) << code;
    // Expected for the leader's code as well: the broker answers 1 and gives no sign that nothing
    // will follow.
    EXPECT_EQ("1", confirmation.answer.Get("Result")) << code << " " << confirmation.xml;
  }
  // Placed before the led client's order on purpose. If it were pushed, it would be the first in
  // the log, so a single Next proves it was not heard, without waiting for a silence.
  const std::string leaders = Create(*trader_, "A1", kTrader, 1, close_ - 120);
  const std::string own = Create(*led_client_, "K1", "TRADER03", 1, close_ - 130);
  ASSERT_FALSE(leaders.empty());
  ASSERT_FALSE(own.empty());
  boost::shared_ptr<tagAE_ORDER_PUSH_RSP> push = pushes.Next<tagAE_ORDER_PUSH_RSP>(BT_AE_ORDER_PUSH);
  ASSERT_TRUE(push);
  EXPECT_EQ(own, std::string(push->OrderNo)) << "the leader's client's order is not heard";
  EXPECT_EQ("AE02", std::string(push->HandlingAE));
  broadcast_.UnregisterVistorBroadcast(&visitor);
}

// Checks that a held answer is made from the book at the time of asking, not at the time of
// release.
TEST_F(AeOrderListsTest, HeldListsAreAnsweredOnReleaseAsTheBookStoodWhenAsked) {
  const std::string before = Create(*ae_, "AB01", kAeId, 0, close_ - 100);
  ASSERT_FALSE(before.empty());
  EXPECT_EQ("hold-order-lists: the order list answers are held", server().RunControlLine("hold-order-lists on"));
  tagAE_ORDERS_LISTUNFILL working;
  PutText(working.HandlingAE, kAeId);
  working.RequestByFlag = 14;
  // Both requests are sent without waiting for a reply, since none comes until the hold is lifted;
  // their ids are kept to collect the answers afterwards.
  const int working_id = ae_->api()->Req_ae_orders_listunfill(&working);
  const int triggers_id = AskTriggers(14);
  // The trigger list is asked second, so once it shows in the log the next order can be entered.
  // Without this wait that order might reach the broker before the lists are asked for, and the
  // test would prove nothing.
  ASSERT_TRUE(log_.WaitForText("<AE_TRIGGER_ORDERS_LIST "));
  // Create waits for its own answer, so getting a number back shows that the hold covers the lists
  // and not order entry.
  const std::string after = Create(*ae_, "AB01", kAeId, 0, close_ - 200);
  ASSERT_FALSE(after.empty()) << "other requests are answered meanwhile";
  EXPECT_EQ("hold-order-lists: the held order list answers sent", server().RunControlLine("hold-order-lists off"));
  ReplyView held;
  ASSERT_TRUE(ae_->WaitForReply(working_id, &held));
  EXPECT_EQ(before, Listed(held)) << "the order entered later is not in it";
  ASSERT_TRUE(ae_->WaitForReply(triggers_id, &held));
  EXPECT_EQ("0", held.answer.Get("TotalItem"));
  // Asked again after the release, the list has both orders, so the later one was missing from the
  // held answer because of its time alone.
  EXPECT_EQ(Sorted({before, after}), Listed(Working(*ae_, kAeId, 14)));
}

// Follows a client's order from entry to cancel through the pushes sent under the handling AE's
// code, with the trader and not the AE making both requests.
TEST_F(AeOrderListsTest, EveryEventOfAHandledAccountsOrderIsPushedToTheAesOwnCode) {
  int visitor = 0;
  testsupport::PushLogForTesting pushes;
  ASSERT_NO_FATAL_FAILURE(HearOwnCode(&visitor, pushes));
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
  // Passes over pushes for states between entry and cancel, whose number the test leaves open. If
  // the cancelled state doesn't arrive, Next gives null and the assertion ends the loop.
  do {
    push = pushes.Next<tagAE_ORDER_PUSH_RSP>(BT_AE_ORDER_PUSH);
    ASSERT_TRUE(push);
  } while (push->Status != testbroker::ORDER_CANCELLED);
  EXPECT_EQ(client, std::string(push->OrderNo));
  broadcast_.UnregisterVistorBroadcast(&visitor);
}

// The client enters and cancels the order, then the AE acknowledges it; the acknowledgement is
// read back from the working list.
TEST_F(AeOrderListsTest, AnAeAcknowledgesAnOrderThatEndedUnfilledOnAnAccountItOnlyHandles) {
  // A2 is the trader's, handled by the AE and not among its own accounts.
  const std::string order_no = Create(*trader_, "A2", kTrader, 1, close_ - 120);
  ASSERT_FALSE(order_no.empty());
  ClientOrderRequestCancelField cancel;
  PutText(cancel.OrderNo, order_no);
  PutText(cancel.AccountID, "A2");
  ReplyView cancelled;
  // The order has to have ended before it can be acknowledged as unfilled, so the cancel's reply
  // is awaited first.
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
  // Stays empty if the order isn't listed, so a missing row fails the comparison just as a wrong
  // AckStatus does.
  std::string status;
  for (const auto& row : working.answer.children()) {
    if (row.Get("OrderNo") == order_no) status = row.Get("AckStatus");
  }
  EXPECT_EQ("2", status);
}

// Calls the push decision directly on made-up orders, with no session or registration, so that
// pairs of user, code and order can be tried that would be tedious to bring about through the
// broker.
TEST_F(AeOrderListsTest, AnAeHearsOnlyItsOwnAndItsLedAesCodesOrdersOfTheirAccountsAndEntries) {
  // A copy, so that the added account Z9 doesn't reach the broker's own seed. Z9 is handled by
  // AE02 and gives an order that AE01 neither handles nor, unless named in request_by, entered.
  testbroker::SeedData local = seed();
  testbroker::SeedAccount elsewhere;
  elsewhere.id = "Z9";
  elsewhere.handling_ae = "AE02";
  local.accounts.push_back(elsewhere);
  // Looked up in the copy and not in seed(), so the users belong to the same data the function is
  // given. The pointers are good for as long as `local` is.
  const testbroker::SeedUser* ae = local.FindUser(kAeUser);
  const testbroker::SeedUser* trader = local.FindUser(kTrader);
  const testbroker::SeedUser* led = local.FindUser(testsupport::kLedAeUser);
  ASSERT_TRUE(ae && trader && led);
  // Sets the two fields the cases differ in, the account and who entered the order; the others
  // keep their defaults.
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
  // A code hears orders of accounts it handles and orders it entered, in any letter case. On Z9,
  // AE01 hears "ae01" but not "SOMEONE". A leader hears K1's orders under AE02 and not under its
  // own code, so the same order doesn't come under both. The led AE can't use its leader's code,
  // and a client hears nothing, even with an empty code.
  const Case cases[] = {
      {ae, "AE01", order("A1", "TRADER01"), true},      {ae, "ae01", order("A1", "TRADER01"), true},
      {ae, "AE02", order("A1", "TRADER01"), false},     {ae, "AE01", order("Z9", "SOMEONE"), false},
      {ae, "AE01", order("Z9", "AE01"), true},          {ae, "AE01", order("Z9", "ae01"), true},
      {ae, "AE02", order("K1", "TRADER03"), true},      {ae, "ae02", order("A9", "AE02"), true},
      {ae, "AE01", order("K1", "TRADER03"), false},     {led, "AE02", order("K1", "TRADER03"), true},
      {led, "AE01", order("A1", "TRADER01"), false},    {led, "AE01", order("K1", "TRADER03"), false},
      {trader, "AE01", order("A1", "TRADER01"), false}, {trader, "", order("A1", "TRADER01"), false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.heard, testbroker::AeOrderPushWanted(local, *c.user, c.code, c.order))
        << c.user->logon_id << " " << c.code << " " << c.order.account << " " << c.order.request_by;
  }
}

// The AE's order details ask for a client's order of the day and its fills: the AE who
// handles A2, which ae01 does not hold, is answered them as the account's own user is; a user
// who neither holds nor handles A2, a client or another AE, finds the order unknown.
TEST_F(AeOrderListsTest, AClientsOrderOfTheDayAndItsFillsAreAnsweredToItsHandlingAeAndRefusedToOthers) {
  // At 100 above the close the whole quantity of 2 fills at once, so the answers below should show
  // a single fill.
  const std::string filled = Create(*trader_, "A2", kTrader, 1, close_ + 100);
  ASSERT_FALSE(filled.empty());
  // One of the requests of the order's details, as `client` asks it.
  const auto ask = [&filled]<class Request>(TradeClientForTesting& client, int (CTorviApi::*send)(Request*)) {
    // The request's type is deduced from the API method passed in, so one body serves both
    // requests; it relies on each of them having an OrderNo. The account isn't sent, which leaves
    // it to the broker to find whose order it is.
    Request request;
    PutText(request.OrderNo, filled);
    ReplyView reply;
    EXPECT_TRUE(client.WaitForReply((client.api()->*send)(&request), &reply));
    return reply;
  };
  const auto fills = [&ask](TradeClientForTesting& client) {
    return ask(client, &CTorviApi::Req_client_order_listexecutions);
  };
  const auto detail = [&ask](TradeClientForTesting& client) {
    return ask(client, &CTorviApi::Req_simple_order_detail_list);
  };
  const auto column = &ListedValues;
  // The account's own user is asked first, as the measure for the AE's answer.
  const ReplyView own = fills(*trader_);
  ASSERT_EQ("2", column(own, "FillQty")) << own.xml;
  const ReplyView handled = fills(*ae_);
  EXPECT_EQ("2", column(handled, "FillQty")) << handled.xml;
  // The same trade number shows that the AE is given the very fill the client sees, not merely one
  // of equal size.
  EXPECT_EQ(column(own, "TradeNo"), column(handled, "TradeNo"));
  EXPECT_EQ(filled, column(handled, "ExchangeOrderNo"));
  EXPECT_EQ(symbol_, column(handled, "FillSymbol"));
  const ReplyView handled_detail = detail(*ae_);
  EXPECT_EQ("A2", column(handled_detail, "AccountID")) << handled_detail.xml;
  EXPECT_EQ("2", column(handled_detail, "FillQty"));

  // Outsiders get the error for an unknown order and not the 8003 that the lists answer, so the
  // reply doesn't tell them that the order exists.
  const std::string unknown = "error " + std::to_string(testbroker::ORDER_ERR_UNKNOWN_ORDER);
  std::unique_ptr<TradeClientForTesting> client =
      broker_.Connect(testsupport::kLedAeClient, testsupport::kLedAeClientPassword);
  ASSERT_TRUE(client->LogOn("K1"));
  EXPECT_EQ(unknown, column(fills(*client), "FillQty")) << "trader03 holds K1 alone";
  EXPECT_EQ(unknown, column(detail(*client), "AccountID"));
  // Connected through broker_ and not through SignOnLedAe, as this test registers for no pushes.
  // AE02 is an AE but doesn't handle A2, so being an AE is not enough to be answered.
  std::unique_ptr<TradeClientForTesting> other_ae =
      broker_.Connect(testsupport::kLedAeUser, testsupport::kLedAePassword);
  ASSERT_TRUE(other_ae->LogOn("K1"));
  EXPECT_EQ(unknown, column(fills(*other_ae), "FillQty")) << "AE02 handles K1 alone";
  EXPECT_EQ(unknown, column(detail(*other_ae), "AccountID"));
}

}  // namespace
}  // namespace testbroker_test
