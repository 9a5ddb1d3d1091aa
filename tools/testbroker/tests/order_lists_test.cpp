// The order lists: an account's orders as the terminal's parsers read them, by exchange,
// with cancelled, rejected and part-filled ones, the empty trigger list, one order's detail
// (another user's order is unknown), and the order switches: held lists and held answers
// of named requests, a failing filled list, a rejected order, a failing amendment, fills in parts (at several
// prices too, which the day's lists flag), an ignored push and orders booked with one entry time.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "broker_fixture_for_testing.h"
#include "date_time_texts_for_testing.h"
#include "testbroker/broker_model.h"
#include "testbroker/trade_pushes.h"
#include "testsupport/push_log_for_testing.h"
#include "testsupport/record_text_for_testing.h"
#include "testsupport/seed_orders_for_testing.h"
#include "torviapi/broadcast_type_ids.h"
#include "torviapi/packed_fields_for_testing.h"
#include "torviapi/requests/account_maintenance_requests.h"
#include "torviapi/requests/margin_notice_requests.h"
#include "torviapi/requests/order_entry_requests.h"
#include "torviapi/requests/order_list_requests.h"
#include "torviapi/requests/trigger_split_requests.h"
#include "torviapi/requests/voucher_credit_requests.h"
#include "torviapi/trade_push_records.h"

namespace testbroker_test {
namespace {

using OrderPush = tagCLIENT_ORDER_PUSH_RSP;

// Each test runs with one signed-on client and a recorder of its order pushes. The request helpers
// block until the reply to their own request arrives, while pushes pile up in pushes_ in the order
// they came. A test that wants the push of a later order must therefore first take, or skip, those
// of the earlier ones.
class OrderListsTest : public BrokerTest {
 protected:
  // The order of the steps matters: the second device before the broker starts, the sign-on before
  // the seed's contract is looked up, and the push registration last, once there is a client to
  // ask through. A fatal assertion here leaves SetUp, and googletest then skips the test body.
  void SetUp() override {
    // The second user's device is known from the start: a later one would restart the broker.
    broker_.RegisterDevice(kSecondTrader);
    // The market moves only when a test steps it.
    testbroker::BrokerOptions options;
    // With the rate at zero the prices stand still, so an order placed away from the close stays
    // working until a test calls StepPrices.
    options.price_rate = 0;
    client_ = LogOnTrader(options);
    ASSERT_TRUE(client_);
    // A futures contract of the seed that trades on its own.
    const testbroker::SeedSymbol* future = testsupport::FirstPlainFuture(seed());
    // The tests take the symbol and its close from the seed instead of writing them down, so a
    // changed seed does not break the price arithmetic around close_.
    ASSERT_TRUE(future);
    symbol_ = future->code;
    close_ = future->close;
    // The address of visitor_ is the key of this registration, and TearDown hands in the same
    // address to end it. The wait below for the confirming reply makes sure that the pushes of the
    // first order are not missed.
    broadcast_.RegClientOrderPush("A1", &visitor_, pushes_.Recorder());
    ReplyView confirmation;
    ASSERT_TRUE(client_->WaitForDocument("DFReqReply", "CLIENT_ORDER_PUSH", &confirmation));
  }

  // TearDown runs before the members are destroyed, so the registration ends while visitor_ and
  // pushes_ still exist.
  void TearDown() override { broadcast_.UnregisterVistorBroadcast(&visitor_); }

  // The order number of a new order, or empty; `status` receives its status.
  std::string Create(const std::string& account, int buy_sell, int qty, double price, std::string* status = nullptr,
                     const std::string& request_by = kTrader) {
    // The order's type, validity and the other optional fields stay as the record starts them. The
    // test of the entry fields fills them in itself, because this helper has no parameters for
    // them.
    tagCLIENT_ORDER_REQUESTCREATE order;
    testsupport::PutText(order.AccountID, account);
    order.BuySell = buy_sell;
    // A new order is sent with Status 1 and an amendment with Status 3. These are request codes,
    // apart from the order states that lists and pushes carry under the same name, such as 4 for a
    // working order.
    order.Status = 1;
    order.Qty = qty;
    testsupport::PutText(order.Symbol, symbol_);
    testsupport::PutText(order.Exchange, "HKF");
    // The price is cut to a whole number before it is sent: 17023.6 goes out as "17023". Two
    // prices less than one apart can thus become the same order price.
    testsupport::PutText(order.Price, std::to_string(static_cast<int>(price)));
    testsupport::PutText(order.RequestBy, request_by);
    ReplyView reply;
    // The request call returns the id that WaitForReply matches, so pushes or other replies that
    // arrive in between do not confuse it. A missing reply marks the test as failed but does not
    // stop it, which is why callers check the returned number where they depend on it.
    EXPECT_TRUE(client_->WaitForReply(client_->api()->Req_client_order_requestcreate(&order), &reply));
    if (status) *status = reply.answer.Get("OrderStatus");
    return reply.answer.Get("OrderNo");
  }

  // The reply only says that the request was taken. Whether the amendment succeeded comes in a
  // later push with FillType 2, so tests of the result read NextPush as well. The account is
  // fixed, so this works for orders of "A1" only.
  ReplyView Amend(const std::string& order_no, int to_qty, double to_price) {
    ClientOrderRequestAmendField amend;
    testsupport::PutText(amend.OrderNo, order_no);
    testsupport::PutText(amend.AccountID, "A1");
    amend.Status = 3;
    amend.ToQty = to_qty;
    // The new price is cut to a whole number just as in Create, so a test that compares it with
    // the pushed price needs a whole close_.
    testsupport::PutText(amend.ToPrice, std::to_string(static_cast<int>(to_price)));
    ReplyView reply;
    EXPECT_TRUE(client_->WaitForReply(client_->api()->Req_client_order_requestamend(&amend), &reply));
    return reply;
  }

  // Trigger orders are cancelled through this helper too. Callers expect RetStatus "1" for a
  // cancel that went through, and the account is fixed to "A1".
  ReplyView Cancel(const std::string& order_no) {
    ClientOrderRequestCancelField cancel;
    testsupport::PutText(cancel.OrderNo, order_no);
    testsupport::PutText(cancel.AccountID, "A1");
    ReplyView reply;
    EXPECT_TRUE(client_->WaitForReply(client_->api()->Req_client_order_requestcancel(&cancel), &reply));
    return reply;
  }

  // The next push of an order of "A1".
  boost::shared_ptr<OrderPush> NextPush() { return pushes_.Next<OrderPush>(BT_CLIENT_ORDER_PUSH); }

  // The control line is run on the server object itself and its answer comes back as text, so a
  // switch is in force when the call returns. A refused line is answered with a text that starts
  // with "error".
  std::string Command(const std::string& line) { return server().RunControlLine(line); }

  // An empty exchange asks for all exchanges. The list holds more than resting orders: cancelled,
  // rejected and part-filled ones stay in it, and an order leaves it once it is wholly filled.
  ReplyView Working(const std::string& account, const std::string& exchange = "") {
    tagCLIENT_ORDERS_LISTUNFILL request;
    testsupport::PutText(request.AccountID, account);
    testsupport::PutText(request.Exchange, exchange);
    ReplyView reply;
    EXPECT_TRUE(client_->WaitForReply(client_->api()->Req_client_orders_listunfill(&request), &reply));
    return reply;
  }

  // An order is listed here from its first fill on, so a part-filled order stands in this list and
  // in the working list at the same time.
  ReplyView Filled(const std::string& account, const std::string& exchange = "") {
    tagCLIENT_ORDERS_LISTFILL request;
    testsupport::PutText(request.AccountID, account);
    testsupport::PutText(request.Exchange, exchange);
    ReplyView reply;
    EXPECT_TRUE(client_->WaitForReply(client_->api()->Req_client_orders_listfill(&request), &reply));
    return reply;
  }

  // One of an order's record lists: its fills, amendments, quote or credit decisions.
  template <class Request>
  ReplyView Records(int (CTorviApi::*send)(Request*), const std::string& order_no) {
    // The request type is deduced from the member function passed in, so one helper serves each
    // record list whose request has an OrderNo field. The order number alone selects the records.
    Request request;
    testsupport::PutText(request.OrderNo, order_no);
    ReplyView reply;
    EXPECT_TRUE(client_->WaitForReply((client_->api()->*send)(&request), &reply));
    return reply;
  }

  // An order that does not exist and an order of another user are both answered with error 8103,
  // which ListedValues shows as "error 8103" in place of a value.
  ReplyView Detail(const std::string& order_no) {
    tagSIMPLE_ORDER_DETAIL_LIST request;
    testsupport::PutText(request.OrderNo, order_no);
    ReplyView reply;
    EXPECT_TRUE(client_->WaitForReply(client_->api()->Req_simple_order_detail_list(&request), &reply));
    return reply;
  }

  std::unique_ptr<TradeClientForTesting> client_;
  std::string symbol_;
  // The seed's closing price is the point the tests measure from. A buy at close_ - 100 rests,
  // while one at close_ + 100 or close_ * 2 crosses the market and fills at once. Sells at close_
  // + 100 and above do not cross.
  double close_ = 0;
  // Its value is not used; only its address counts, as the identity of the push registration.
  int visitor_ = 0;
  // Taking a push removes it, so each push can be looked at once.
  testsupport::PushLogForTesting pushes_;
};

// Four orders cover the cases: two that rest, one that fills at once and one on another account of
// the same user. Each list must hold its own orders and none of the others.
TEST_F(OrderListsTest, TheWorkingAndFilledListsHoldTheAccountsOrdersOnTheExchangeNamed) {
  const std::string resting_buy = Create("A1", testbroker::SIDE_BUY, 2, close_ - 100);
  const std::string crossing = Create("A1", testbroker::SIDE_BUY, 3, close_ + 100);
  const std::string resting_sell = Create("A1", testbroker::SIDE_SELL, 1, close_ + 200);
  const std::string other_account = Create("A2", testbroker::SIDE_BUY, 1, close_ - 100);
  ASSERT_FALSE(resting_buy.empty());
  ASSERT_FALSE(other_account.empty());

  const ReplyView working = Working("A1");
  // ListedValues joins one attribute of the rows with blanks, in row order, so this checks both
  // which orders are listed and that they come in the order of entry. The crossing buy was entered
  // between the two and must be absent.
  EXPECT_EQ(resting_buy + " " + resting_sell, ListedValues(working, "OrderNo")) << working.xml;
  EXPECT_EQ("2", working.answer.Get("TotalItem"));
  EXPECT_EQ("4 4", ListedValues(working, "Status"));
  EXPECT_EQ("1 2", ListedValues(working, "Side"));
  EXPECT_EQ("2 1", ListedValues(working, "LeavesQty"));
  EXPECT_EQ(symbol_ + " " + symbol_, ListedValues(working, "Symbol"));
  EXPECT_EQ("", working.answer.children().front().Get("StrategyID")) << "no strategy";
  EXPECT_EQ(resting_buy + " " + resting_sell, ListedValues(Working("A1", "HKF"), "OrderNo"));
  // An exchange without orders gives an empty list and not an error, unlike an account of another
  // user further below.
  EXPECT_EQ("", ListedValues(Working("A1", "NHK"), "OrderNo")) << "nothing on another exchange";
  EXPECT_EQ(other_account, ListedValues(Working("A2"), "OrderNo"));

  const ReplyView filled = Filled("A1");
  EXPECT_EQ(crossing, ListedValues(filled, "OrderNo")) << filled.xml;
  EXPECT_EQ("8", ListedValues(filled, "Status"));
  EXPECT_EQ("3", ListedValues(filled, "FillQty"));
  // The order of three filled whole: FillQty 3 and LeavesQty 0 add up to the quantity ordered.
  EXPECT_EQ("0", ListedValues(filled, "LeavesQty"));
  EXPECT_FALSE(filled.answer.children().front().Get("ExeDateTime").empty());
  EXPECT_EQ("", ListedValues(Filled("A2"), "OrderNo"));

  // B1 exists but belongs to the second user. The lists refuse the account itself with 8003, where
  // the detail request answers 8103 for an order it will not show.
  EXPECT_EQ("error 8003", ListedValues(Working("B1"), "OrderNo")) << "another user's account";
  EXPECT_EQ("error 8003", ListedValues(Filled("B1"), "OrderNo"));
}

TEST_F(OrderListsTest, OrdersOfAnotherBrokersUserCarryOthersOrderAndTheirBrokerId) {
  const std::string own = Create("A1", testbroker::SIDE_BUY, 1, close_ - 100);
  ASSERT_FALSE(own.empty());
  // The push of the first order is taken before the second order is entered, so it is known to
  // belong to the first.
  const boost::shared_ptr<OrderPush> own_push = NextPush();
  ASSERT_TRUE(own_push);
  ASSERT_EQ(own, std::string(own_push->OrderNo));
  EXPECT_EQ(0, own_push->OthersOrder);
  // The requesting user alone differs here. Account and client are the same as before, so the flag
  // must come from RequestBy and not from the account.
  const std::string partners = Create("A1", testbroker::SIDE_BUY, 1, close_ - 110, nullptr, "partner02");
  ASSERT_FALSE(partners.empty());
  boost::shared_ptr<OrderPush> push;
  // Skips whatever else was pushed until the order asked for turns up. If nothing more comes,
  // NextPush gives null and the assertion inside ends the test, so the loop cannot run on.
  do {
    push = NextPush();
    ASSERT_TRUE(push);
  } while (std::string(push->OrderNo) != partners);
  EXPECT_EQ(1, push->OthersOrder);

  const ReplyView working = Working("A1");
  ASSERT_EQ(own + " " + partners, ListedValues(working, "OrderNo")) << working.xml;
  const auto& rows = working.answer.children();
  // For the broker's own order the push carries 0, but the list row gives an empty value. A
  // comparison with "0" would fail here.
  EXPECT_EQ("", rows.front().Get("OthersOrder")) << "the broker's own user";
  EXPECT_EQ("", rows.front().Get("BrokerID"));
  EXPECT_EQ("1", rows.back().Get("OthersOrder"));
  EXPECT_EQ("1002", rows.back().Get("BrokerID"));
}

// Three orders are entered and one must remain in the list: the plain order is of the wrong kind,
// and the second trigger order is cancelled before the list is asked for.
TEST_F(OrderListsTest, TheTriggerListHoldsTheWaitingTriggerOrdersWithTheirFields) {
  Create("A1", testbroker::SIDE_BUY, 2, close_ - 100);
  // The two parameters are what differs between the trigger orders of this test. The other fields
  // are fixed to recognisable values, so that a swapped field in the list shows up as a wrong
  // number.
  const auto create = [&](int type, int cover_qty) {
    tagTRIGGER_ORDER_REQUESTCREATE order;
    testsupport::PutText(order.AccountID, "A1");
    order.TriggerType = type;
    order.BuySell = testbroker::SIDE_BUY;
    order.Status = 1;
    order.Qty = 1;
    order.CoverQty = cover_qty;
    testsupport::PutText(order.Symbol, symbol_);
    testsupport::PutText(order.Exchange, "HKF");
    testsupport::PutText(order.Price, std::to_string(static_cast<int>(close_ - 50)));
    // The tolerance fields are texts and must come back letter for letter. The list is expected to
    // show "18000.0" and "5.0", not "18000" and "5".
    testsupport::PutText(order.TriggerTolerPrice, "18000.0");
    testsupport::PutText(order.TriggerToler, "5.0");
    order.TrailingStop = 1;
    order.TriggerStepValue = 2;
    ReplyView reply;
    EXPECT_TRUE(client_->WaitForReply(client_->api()->Req_trigger_order_requestcreate(&order), &reply));
    return reply.answer.Get("OrderNo");
  };
  const std::string stop = create(8, 3);
  const std::string cancelled = create(3, 0);
  ASSERT_FALSE(stop.empty());
  // The cancel is asserted, since a trigger order still waiting would make the count below 2
  // instead of 1.
  ASSERT_EQ("1", Cancel(cancelled).answer.Get("RetStatus"));
  const auto triggers = [&](const char* account) {
    tagCLIENT_TRIGGER_ORDERS_LIST request;
    testsupport::PutText(request.AccountID, account);
    ReplyView reply;
    EXPECT_TRUE(client_->WaitForReply(client_->api()->Req_client_trigger_orders_list(&request), &reply));
    return reply;
  };
  const ReplyView own = triggers("A1");
  EXPECT_EQ("ANSWERS", own.answer.tag()) << own.xml;
  EXPECT_EQ("1", own.answer.Get("TotalItem")) << "neither the plain order nor the cancelled trigger";
  EXPECT_EQ(stop, ListedValues(own, "OrderNo"));
  EXPECT_EQ("8", ListedValues(own, "TriggerType"));
  EXPECT_EQ("18000.0", ListedValues(own, "TriggerTolerPrice"));
  EXPECT_EQ("5.0", ListedValues(own, "TriggerToler"));
  EXPECT_EQ("1", ListedValues(own, "TrailingStop"));
  EXPECT_EQ("2", ListedValues(own, "TriggerStepValue"));
  EXPECT_EQ("3", ListedValues(own, "CoverQty"));
  EXPECT_EQ("1", ListedValues(own, "Qty")) << "the quantity the terminal reads from this list";
  // The trigger list refuses another user's account with the same error as the working and filled
  // lists.
  EXPECT_EQ("error 8003", ListedValues(triggers("B1"), "OrderNo"));
}

// The test first shows that the owner gets the detail, then that a made-up number is unknown, and
// last that a second user gets the same answer for the real number.
TEST_F(OrderListsTest, AnOrdersDetailIsFoundOnlyForTheUsersOwnOrders) {
  const std::string order_no = Create("A1", testbroker::SIDE_SELL, 4, close_ + 200);
  const ReplyView detail = Detail(order_no);
  ASSERT_EQ(order_no, ListedValues(detail, "OrderNo")) << detail.xml;
  const auto& row = detail.answer.children().front();
  EXPECT_EQ("A1", row.Get("AccountID"));
  EXPECT_EQ("HKF", row.Get("Exchange"));
  EXPECT_EQ("2", row.Get("Side"));
  // Nothing has been filled, so LeavesQty equals OrderQty, both 4, and the state is 4 for a
  // working order.
  EXPECT_EQ("4", row.Get("OrderQty"));
  EXPECT_EQ("4", row.Get("LeavesQty"));
  EXPECT_EQ("4", row.Get("Status"));
  EXPECT_EQ(kTrader, row.Get("RequestBy"));
  EXPECT_EQ("1", row.Get("FuturesOptions"));
  EXPECT_EQ("error 8103", ListedValues(Detail("TB99999999"), "OrderNo"));

  // Beside the fixture's client, whose API the push registrations use.
  std::unique_ptr<TradeClientForTesting> second = broker_.Connect(kSecondTrader, kSecondTraderPassword);
  // The second user signs on with an account of their own, so the refusal below is about the order
  // and not about a missing sign-on.
  ASSERT_TRUE(second->LogOn("B1"));
  tagSIMPLE_ORDER_DETAIL_LIST request;
  testsupport::PutText(request.OrderNo, order_no);
  ReplyView refused;
  ASSERT_TRUE(second->WaitForReply(second->api()->Req_simple_order_detail_list(&request), &refused));
  EXPECT_EQ("error 8103", ListedValues(refused, "OrderNo")) << "another user's order is unknown to them";
}

// One order of each ending is entered, and two more that fill, to see which list each belongs to.
// The switches apply to the next new order only, so the order in which commands and orders
// alternate must be kept.
TEST_F(OrderListsTest, CancelledRejectedAndPartFilledOrdersAreListedWithTheirFills) {
  const std::string cancelled = Create("A1", testbroker::SIDE_BUY, 2, close_ - 100);
  EXPECT_EQ("1", Cancel(cancelled).answer.Get("RetStatus"));
  // The reason is the whole rest of the line, blanks included. It comes back below as the
  // RejectDesc of that order.
  EXPECT_EQ("reject-next-order: the next new order is rejected: Price out of range",
            Command("reject-next-order Price out of range"));
  std::string status;
  const std::string rejected = Create("A1", testbroker::SIDE_SELL, 1, close_ + 100, &status);
  EXPECT_EQ("6", status);
  EXPECT_EQ("fill-next-order-in-parts: the next new order fills 2 at a time", Command("fill-next-order-in-parts 2"));
  // The price of twice the close crosses the market. Of the five lots two fill on entry, so the
  // order stays at state 4 with three left.
  const std::string part_filled = Create("A1", testbroker::SIDE_BUY, 5, close_ * 2, &status);
  EXPECT_EQ("4", status) << "two of five filled";
  const std::string filled = Create("A1", testbroker::SIDE_BUY, 3, close_ * 2, &status);
  EXPECT_EQ("8", status) << "the part size was for one order only";

  const ReplyView working = Working("A1");
  EXPECT_EQ(cancelled + " " + rejected + " " + part_filled, ListedValues(working, "OrderNo")) << working.xml;
  // The states follow the order of entry: 5 for the cancelled order, 6 for the rejected one and 4
  // for the part-filled one.
  EXPECT_EQ("5 6 4", ListedValues(working, "Status"));
  // Cancelling or rejecting does not clear the open quantity: the two orders keep their 2 and 1.
  // The third has 5 - 2 = 3 left.
  EXPECT_EQ("2 1 3", ListedValues(working, "LeavesQty"));
  EXPECT_EQ("0 0 2", ListedValues(working, "FillQty"));
  // The first row's empty reason adds no leading blank, while the third row's empty one leaves a
  // blank at the end. ListedValues therefore puts separators only after some text, and the
  // expected value must keep that trailing blank.
  EXPECT_EQ("Price out of range ", ListedValues(working, "RejectDesc")) << "the rejected one's only";
  const ReplyView fills = Filled("A1");
  EXPECT_EQ(part_filled + " " + filled, ListedValues(fills, "OrderNo"));
  // FillCount counts the fills and FillQty sums their lots. Both orders have had one fill so far,
  // the first of 2 lots and the second of all 3.
  EXPECT_EQ("1 1", ListedValues(fills, "FillCount"));
  EXPECT_EQ("2 3", ListedValues(fills, "FillQty"));

  // The rest of a part-filled order fills with the price steps: 2 lots on entry, 2 at the first
  // step and the last 1 at the second, which makes five.
  server().StepPrices();
  server().StepPrices();
  const ReplyView after = Filled("A1");
  EXPECT_EQ("3 1", ListedValues(after, "FillCount")) << "2, 2 and the last 1 at the next two steps";
  EXPECT_EQ("5 3", ListedValues(after, "FillQty"));
  EXPECT_EQ("8 8", ListedValues(after, "Status"));
  // The order that is now wholly filled has left the working list, while the cancelled and the
  // rejected ones remain.
  EXPECT_EQ(cancelled + " " + rejected, ListedValues(Working("A1"), "OrderNo"));
}

// The day's lists flag an order whose fills came at more than one price, as the terminal
// shows it "Filled (Multi Price)" from a list answered after a new sign-on or a new broker;
// fills at one price, or none, are not flagged.
TEST_F(OrderListsTest, AnOrderFilledAtSeveralPricesIsFlaggedInTheDaysLists) {
  // Three orders give the three cases of the flag: no fill, one fill, and many fills at prices
  // that change.
  const std::string working = Create("A1", testbroker::SIDE_BUY, 1, close_ - 100);
  std::string status;
  const std::string at_once = Create("A1", testbroker::SIDE_BUY, 3, close_ * 2, &status);
  EXPECT_EQ("8", status) << "three lots at one price";
  EXPECT_EQ("fill-next-order-in-parts: the next new order fills 1 at a time", Command("fill-next-order-in-parts 1"));
  // One lot fills on entry and nineteen are left, each needing a price step. A long order makes it
  // likely that the price changes at least once on the way.
  const std::string in_parts = Create("A1", testbroker::SIDE_BUY, 20, close_ * 2, &status);
  EXPECT_EQ("4", status);
  // The walk moves the market at most steps: the lots fill one a step at the prices it reaches.
  for (int step = 0; step < 30 && ListedValues(Filled("A1"), "Status") != "8 8"; ++step) server().StepPrices();
  const ReplyView fills = Records(&CTorviApi::Req_client_order_listexecutions, in_parts);
  std::set<std::string> prices;
  // The set keeps each price once, so its size is the number of different prices among the twenty
  // fills.
  for (const auto& fill : fills.answer.children()) prices.insert(fill.Get("FillPrice"));
  ASSERT_EQ(20u, fills.answer.children().size()) << fills.xml;
  // This is a condition of the test and not its subject: had all lots filled at one price, the
  // flag expected below would be wrong.
  ASSERT_GT(prices.size(), 1u) << "the walk left the first fill's price: " << fills.xml;

  const ReplyView filled = Filled("A1");
  EXPECT_EQ(at_once + " " + in_parts, ListedValues(filled, "OrderNo")) << filled.xml;
  // The flags follow the order of entry: 0 for the order filled at once and 1 for the one filled
  // in parts. Several lots alone do not set it, as the first order had three.
  EXPECT_EQ("0 1", ListedValues(filled, "MutlFillDifPri"));
  EXPECT_EQ("1 20", ListedValues(filled, "FillCount"));
  const ReplyView unfilled = Working("A1");
  EXPECT_EQ(working, ListedValues(unfilled, "OrderNo"));
  EXPECT_EQ("0", ListedValues(unfilled, "MutlFillDifPri")) << "no fill";
}

// Orders of one side and price that share their entry time, as the command books them: each
// is pushed and listed working, none another broker's; wrong arguments book nothing.
TEST_F(OrderListsTest, BookedOrdersShareOneEntryTimeAndAreListedAndPushed) {
  // A sell a little above the close does not cross the market, so the booked orders rest and
  // appear in the working list.
  const std::string price = std::to_string(static_cast<int>(close_ + 5));
  const std::string answer = Command("book-orders A1 " + symbol_ + " sell " + price + " 1 2");
  // Looking backwards from position 0 finds the text only at the very start, so this is a test for
  // a prefix. The broker starts fresh for the test, so the first two order numbers are known
  // beforehand.
  ASSERT_EQ(0u, answer.rfind("book-orders: TB00000001 TB00000002 booked at ", 0)) << answer;
  const ReplyView working = Working("A1");
  EXPECT_EQ("TB00000001 TB00000002", ListedValues(working, "OrderNo")) << working.xml;
  EXPECT_EQ("4 4", ListedValues(working, "Status"));
  EXPECT_EQ("2 2", ListedValues(working, "BuySell"));
  EXPECT_EQ(price + " " + price, ListedValues(working, "Price"));
  ASSERT_EQ(2u, working.answer.children().size());
  const std::string time = working.answer.children()[0].Get("InputDateTime");
  // The command's answer ends with the entry time in 14 digits. Cutting it off there lets the test
  // compare with the exact time without knowing it beforehand.
  EXPECT_EQ(answer.substr(answer.size() - 14), time);
  EXPECT_EQ(time, working.answer.children()[1].Get("InputDateTime"));
  EXPECT_EQ(std::string(kTrader) + " " + kTrader, ListedValues(working, "RequestBy"));
  // An empty value per row gives an empty text, since separators follow only text. That the list
  // does hold two rows was asserted above.
  EXPECT_EQ("", ListedValues(working, "OthersOrder"));
  // The pushes come in the order of booking, one an order.
  for (const char* order_no : {"TB00000001", "TB00000002"}) {
    auto push = NextPush();
    ASSERT_TRUE(push) << order_no;
    EXPECT_STREQ(order_no, push->OrderNo);
  }
  // The cases are a side that is neither of the known words, a quantity of zero after a good one,
  // and a single quantity where at least two are expected. The second shows that the good quantity
  // is not booked by itself.
  for (const std::string& wrong : {"book-orders A1 " + symbol_ + " short " + price + " 1 2",
                                   "book-orders A1 " + symbol_ + " sell " + price + " 1 0",
                                   "book-orders A1 " + symbol_ + " sell " + price + " 1"}) {
    EXPECT_EQ(0u, Command(wrong).rfind("error", 0)) << wrong;
  }
  EXPECT_EQ(0u, Command("book-orders Z9 " + symbol_ + " sell " + price + " 1 2").rfind("error", 0));
  // The refused commands have added nothing, so the two orders of the first command are still the
  // only ones.
  EXPECT_EQ(2u, Working("A1").answer.children().size());
}

TEST_F(OrderListsTest, OnlyAnOwnOrderThatEndedUnfilledIsAcknowledged) {
  const std::string cancelled = Create("A1", testbroker::SIDE_BUY, 2, close_ - 100);
  EXPECT_EQ("1", Cancel(cancelled).answer.Get("RetStatus"));
  const std::string working = Create("A1", testbroker::SIDE_BUY, 1, close_ - 100);
  // The client is a parameter so that the second user can send the same request. The result is
  // made one text, either the error number or the RetStatus, which keeps the checks below to a
  // line each.
  auto ack = [](TradeClientForTesting& client, const std::string& account, const std::string& order_no) {
    ClientOrderUnFillRequestAckField request;
    testsupport::PutText(request.AccountID, account);
    testsupport::PutText(request.OrderNo, order_no);
    testsupport::PutText(request.RequestBy, kTrader);
    request.AckStatus = 2;
    testsupport::PutText(request.Exchange, "HKF");
    ReplyView reply;
    EXPECT_TRUE(client.WaitForReply(client.api()->Req_client_orderunfill_requestack(&request), &reply));
    return reply.answer.tag() == "ERROR" ? "error " + reply.answer.Get("ErrNo") : reply.answer.Get("RetStatus");
  };
  // A working order has not ended yet, so the request is refused with 8003. An unknown number
  // gives 8103 instead, so the two cases can be told apart.
  EXPECT_EQ("error 8003", ack(*client_, "A1", working)) << "a working order";
  EXPECT_EQ("error 8103", ack(*client_, "A1", "TB99999999"));
  std::unique_ptr<TradeClientForTesting> second = broker_.Connect(kSecondTrader, kSecondTraderPassword);
  ASSERT_TRUE(second->LogOn("B1"));
  // The order and the account are both right here and only the signed-on client differs. The
  // answer is the same as for an order that does not exist.
  EXPECT_EQ("error 8103", ack(*second, "A1", cancelled)) << "another user's account";
  // Checked before the accepted request, so that a refused one that still changed the state would
  // be noticed. The rows are the cancelled order and then the working one.
  EXPECT_EQ("0 0", ListedValues(Working("A1"), "AckStatus"));
  EXPECT_EQ("1", ack(*client_, "A1", cancelled));
  // The state sent with the request, 2, is now shown on the acknowledged order, and the other row
  // is untouched.
  EXPECT_EQ("2 0", ListedValues(Working("A1"), "AckStatus"));
}

TEST_F(OrderListsTest, AFilledOrderIsAcknowledgedWithEachStateAndPushedWithIt) {
  const std::string filled = Create("A1", testbroker::SIDE_BUY, 1, close_ + 100);
  const std::string working = Create("A1", testbroker::SIDE_BUY, 1, close_ - 100);
  ASSERT_FALSE(filled.empty());
  // Returns the RetStatus or "error" with its number, as one text, so accepted and refused states
  // are compared in the same way.
  auto ack = [this](const std::string& order_no, int state) {
    ClientOrderFillRequestAckField request;
    testsupport::PutText(request.AccountID, "A1");
    testsupport::PutText(request.OrderNo, order_no);
    testsupport::PutText(request.RequestBy, kTrader);
    testsupport::PutText(request.AckRequestBy, "TRADER01");
    request.AckStatus = state;
    testsupport::PutText(request.Exchange, "HKF");
    ReplyView reply;
    EXPECT_TRUE(client_->WaitForReply(client_->api()->Req_client_orderfill_requestack(&request), &reply));
    return reply.answer.tag() == "ERROR" ? "error " + reply.answer.Get("ErrNo") : reply.answer.Get("RetStatus");
  };
  // 1 first: the pushes of the orders' entry and fill, which come before, carry 2.
  for (int state : {1, 3, 2}) {
    EXPECT_EQ("1", ack(filled, state)) << state;
    // Pushes of the other order and of earlier moments are dropped until one shows this order with
    // the state just sent. Since state 2 is asked for last, the entry and fill pushes that carry 2
    // have been taken by then and cannot be mistaken for its answer.
    auto push = NextPush();
    while (push && !(filled == push->OrderNo && Value(push->AckStatus) == state)) push = NextPush();
    ASSERT_TRUE(push) << "the acknowledgement's push, state " << state;
    // Acknowledging does not change the order's own state, which stays 8 for filled.
    EXPECT_EQ(8, Value(push->Status));
    // The kind the terminal applies an acknowledgement by, and its result.
    EXPECT_EQ(6, Value(push->FillType)) << state;
    EXPECT_EQ(1, Value(push->FillAckRetStatus)) << state;
  }
  EXPECT_EQ("error 8003", ack(filled, 4)) << "no such state";
  // The order is the user's own and exists, so the refusal is 8003. The unknown number in the next
  // line gives 8103.
  EXPECT_EQ("error 8003", ack(working, 2)) << "an order without fills";
  EXPECT_EQ("error 8103", ack("TB99999999", 2));
}

// The lists are asked for while held, then an order is entered, then the hold ends. The answer
// must show the book from before that order, so it is made when asked and only its sending waits.
TEST_F(OrderListsTest, HeldListsAreAnsweredOnReleaseAsTheBookStoodWhenAsked) {
  const std::string before = Create("A1", testbroker::SIDE_BUY, 2, close_ - 100);
  EXPECT_EQ("hold-order-lists: the order list answers are held", Command("hold-order-lists on"));
  tagCLIENT_ORDERS_LISTUNFILL working;
  testsupport::PutText(working.AccountID, "A1");
  // The request is sent without waiting for its reply, since none comes until the release. The id
  // is kept to pick out the answer later.
  const int working_id = client_->api()->Req_client_orders_listunfill(&working);
  tagCLIENT_TRIGGER_ORDERS_LIST triggers;
  testsupport::PutText(triggers.AccountID, "A1");
  const int triggers_id = client_->api()->Req_client_trigger_orders_list(&triggers);
  // The test goes on only when the second request shows in the log, so that both lists have been
  // asked for before the book changes.
  ASSERT_TRUE(log_.WaitForText("<CLIENT_TRIGGER_ORDERS_LIST "));
  // Create waits for its own reply, so its return shows that the hold covers the order lists and
  // not the other requests.
  const std::string after = Create("A1", testbroker::SIDE_BUY, 1, close_ - 200);
  ASSERT_FALSE(after.empty()) << "other requests are answered meanwhile";

  EXPECT_EQ("hold-order-lists: the held order list answers sent", Command("hold-order-lists off"));
  ReplyView held;
  ASSERT_TRUE(client_->WaitForReply(working_id, &held));
  EXPECT_EQ(before, ListedValues(held, "OrderNo")) << "the order entered later is not in it";
  ASSERT_TRUE(client_->WaitForReply(triggers_id, &held));
  // The held trigger list is a proper answer with no rows, as no trigger order was entered.
  EXPECT_EQ("0", held.answer.Get("TotalItem"));
  // Asked anew after the release, the list shows both orders, so the later order was missing above
  // only because of when the list was made.
  EXPECT_EQ(before + " " + after, ListedValues(Working("A1"), "OrderNo")) << "answered at once again";
}

// Two named steps are held, one of which will end in an error. Both answers must wait, and must
// then go out in the order the requests came in.
TEST_F(OrderListsTest, HeldAnswersOfTheNamedStepsErrorsTooAreSentOnReleaseInTheOrderAsked) {
  // These texts are searched for in the log to learn whether an answer has been sent, and later
  // which of the two came first.
  const char kNoticeAnswer[] = R"(API="CLIENT_NOTICE_LIST")";
  const char kDetailsAnswer[] = R"(API="ACCOUNT_DETAILS_LIST")";
  // The broker names the steps in a different order from the command. The answers below are
  // nevertheless sent in the order of the requests.
  EXPECT_EQ("hold-answers: the answers are held of ACCOUNT_DETAILS_LIST CLIENT_NOTICE_LIST",
            Command("hold-answers CLIENT_NOTICE_LIST ACCOUNT_DETAILS_LIST"));
  client_notice_list_field notices{};
  const int notices_id = client_->api()->Req_client_notice_list(&notices);
  // The account belongs to another user on purpose, to make an error answer that has to be held as
  // well.
  tagACCOUNT_DETAILS_LIST foreign{};
  testsupport::PutText(foreign.AccountID, "B1");
  const int foreign_id = client_->api()->Req_account_details_list(&foreign);
  // Waits until the request has been seen, as the checks that nothing was sent would otherwise
  // pass simply for being too early.
  ASSERT_TRUE(log_.WaitForText("<ACCOUNT_DETAILS_LIST "));
  // A full round trip of another request gives the broker time to send a held answer wrongly,
  // which makes the two searches below worth more.
  EXPECT_EQ("ANSWERS", Working("A1").answer.tag()) << "another request is answered meanwhile";
  EXPECT_EQ(std::string::npos, log_.Text().find(kNoticeAnswer)) << "nor sent before";
  EXPECT_EQ(std::string::npos, log_.Text().find(kDetailsAnswer));

  EXPECT_EQ("hold-answers: the held answers sent", Command("hold-answers off"));
  ReplyView held;
  ASSERT_TRUE(client_->WaitForReply(notices_id, &held));
  EXPECT_EQ("ANSWER", held.answer.tag());
  ASSERT_TRUE(client_->WaitForReply(foreign_id, &held));
  EXPECT_EQ("error " + std::to_string(testbroker::ORDER_ERR_NOT_ALLOWED), ListedValues(held, "AccountID"))
      << "another user's account";
  // Both answers have arrived by now, so both texts are found and the smaller position is the one
  // sent first.
  EXPECT_LT(log_.Text().find(kNoticeAnswer), log_.Text().find(kDetailsAnswer));
  tagACCOUNT_DETAILS_LIST own{};
  testsupport::PutText(own.AccountID, "A1");
  ASSERT_TRUE(client_->WaitForReply(client_->api()->Req_account_details_list(&own), &held));
  EXPECT_EQ("A1", ListedValues(held, "AccountID")) << "answered at once again";
}

// The seed's orders of earlier days, by the broker clock's day.
class OrderHistoryListTest : public BrokerTest {
 protected:
  // The steps are those of the other fixture without the push registration, as the history tests
  // read replies only.
  void SetUp() override {
    testbroker::BrokerOptions options;
    options.price_rate = 0;
    // The broker's clock is set to noon on 17 December 2026, and the tests below count from that
    // day. An order of two days back, for example, is expected on 15 December.
    options.clock_text = "20261217120000";
    // The AE's device is known from the start: a later one would restart the broker.
    broker_.RegisterDevice(kAeUser);
    client_ = LogOnTrader(options);
    ASSERT_TRUE(client_);
  }
  // Both dates count as part of the range, and an empty exchange or account does not narrow it.
  // The dates are written with dashes, while the rows carry date-times as plain digits.
  ReplyView History(const std::string& from, const std::string& to, const std::string& exchange = "",
                    const std::string& account = "") {
    tagCLIENT_ORDER_LISTHISTORY request;
    testsupport::PutText(request.DateFrom, from);
    testsupport::PutText(request.DateTo, to);
    testsupport::PutText(request.Exchange, exchange);
    testsupport::PutText(request.AccountID, account);
    testsupport::PutText(request.RequestBy, "TRADER01");
    ReplyView reply;
    EXPECT_TRUE(client_->WaitForReply(client_->api()->Req_client_order_listhistory(&request), &reply));
    return reply;
  }
  std::string Command(const std::string& line) { return server().RunControlLine(line); }
  // One of a past order's record lists, asked as the order details of the history ask it.
  template <class Request>
  static ReplyView PastRecords(TradeClientForTesting& client, int (CTorviApi::*send)(Request*),
                               const std::string& order_no, int history = 1) {
    // The client is a parameter, and the helper static, so that the executive's connection can ask
    // the same way. With a history of 0 the request looks only among the orders of the day.
    Request request;
    testsupport::PutText(request.OrderNo, order_no);
    request.HistoryOrdersFlag = history;
    ReplyView reply;
    EXPECT_TRUE(client.WaitForReply((client.api()->*send)(&request), &reply));
    return reply;
  }

  std::unique_ptr<TradeClientForTesting> client_;
};

// The first answer is checked column by column; the shorter ones after it each narrow the range by
// one thing, the days, the exchange or the account.
TEST_F(OrderHistoryListTest, TheHistoryListsTheUsersPastOrdersOfTheDaysExchangeAndAccountNamed) {
  const ReplyView week = History("2026-12-10", "2026-12-17");
  // Two numbers are missing for different reasons: H0000004 is on another user's account, and
  // H0000008 lies on 8 December, before the range begins.
  EXPECT_EQ("H0000001 H0000002 H0000003 H0000005 H0000006 H0000007", ListedValues(week, "OrderNo")) << week.xml;
  EXPECT_EQ("FIO FIO FIO GFIO FIO FIO", ListedValues(week, "AccountType"));
  // The rows follow the order numbers and not the times: the fifth is of the 16th although the
  // fourth is of the 13th.
  EXPECT_EQ("20261216093005 20261215101500 20261214111111 20261213220000 20261216100000 20261212100000",
            ListedValues(week, "InputDateTime"));
  EXPECT_EQ("0 4 0 0 0 0", ListedValues(week, "LeavesQty"));
  // Only the third order, H0000003, was filled at more than one price.
  EXPECT_EQ("0 0 1 0 0 0", ListedValues(week, "MutlFillDifPri"));
  const auto& rows = week.answer.children();
  ASSERT_EQ(6u, rows.size());
  // Row 4 is H0000006 and row 5 is H0000007, both quotes. They keep separate quantities and
  // average prices for the bid and the ask side.
  EXPECT_EQ("1500", rows[4].Get("BidQty"));
  EXPECT_EQ("17100", rows[4].Get("BidAveFillPrice"));
  EXPECT_EQ("", rows[4].Get("AskAveFillPrice")) << "the seed leaves it out";
  EXPECT_EQ("17110", rows[5].Get("AskAveFillPrice"));

  // The same day at both ends is a range of one day, which shows that both ends are included.
  EXPECT_EQ("H0000001 H0000006", ListedValues(History("2026-12-16", "2026-12-16"), "OrderNo"));
  EXPECT_EQ("H0000005", ListedValues(History("2026-12-10", "2026-12-17", "NHK"), "OrderNo"));
  EXPECT_EQ("", ListedValues(History("2026-12-10", "2026-12-17", "", "A2"), "OrderNo"));
  EXPECT_EQ("H0000008", ListedValues(History("2026-12-08", "2026-12-08"), "OrderNo")) << "nine days back";
  // The switch names one request and fails its next answer, so a list that worked a moment ago now
  // gives the error.
  Command("fail-next-answer CLIENT_ORDER_LISTHISTORY 8003");
  EXPECT_EQ("error 8003", ListedValues(History("2026-12-10", "2026-12-17"), "OrderNo"));
}

// A range that holds the broker clock's day lists the day's orders after the past ones, each
// with the product class it is traded in; a range that ends the day before lists only the
// past ones, and the order details of the history are answered for an order of the day too.
TEST_F(OrderHistoryListTest, ARangeThatHoldsTheDayListsTheDaysOrdersBesideThePastOnes) {
  // Takes symbol and exchange as parameters, because the test needs one order of each product
  // class. The prices only have to be accepted; what is checked is the listing.
  const auto create = [this](const char* symbol, const char* exchange, const char* price) {
    tagCLIENT_ORDER_REQUESTCREATE order;
    testsupport::PutText(order.AccountID, "A1");
    order.BuySell = 1;
    order.Status = 1;
    order.Qty = 2;
    testsupport::PutText(order.Symbol, symbol);
    testsupport::PutText(order.Exchange, exchange);
    testsupport::PutText(order.Price, price);
    testsupport::PutText(order.RequestBy, "TRADER01");
    ReplyView reply;
    EXPECT_TRUE(client_->WaitForReply(client_->api()->Req_client_order_requestcreate(&order), &reply));
    const std::string order_no = reply.answer.Get("OrderNo");
    EXPECT_NE("", order_no) << reply.xml;
    return order_no;
  };
  const std::string future = create("HSIF4", "HKF", "17000");
  const std::string stock_option = create("TCH300C4", "HKF", "1");
  // The doubled backslashes are C++ escapes, so the symbol sent has single ones.
  const std::string global_future = create("CME\\NQ\\2403", "NHK", "17000");
  // The numbers of the day's orders are given out at run time, so the expected lists are put
  // together from them instead of being written as literals.
  const std::string days = future + " " + stock_option + " " + global_future;
  const std::string past = "H0000001 H0000002 H0000003 H0000005 H0000006 H0000007";

  const ReplyView week = History("2026-12-10", "2026-12-17");
  EXPECT_EQ(past + " " + days, ListedValues(week, "OrderNo")) << week.xml;
  // The last three values are the classes of the new orders: FIO for the future, EO for the stock
  // option and GFIO for the future on the other exchange.
  EXPECT_EQ("FIO FIO FIO GFIO FIO FIO FIO EO GFIO", ListedValues(week, "AccountType"));
  // The two quotes show 0 here, as their quantities are kept by side. The last three are the 2
  // lots each that create sends.
  EXPECT_EQ("10 10 5 1 0 0 2 2 2", ListedValues(week, "Qty"));
  const auto& rows = week.answer.children();
  ASSERT_EQ(9u, rows.size());
  // Starts after the six past orders, so only the three of the day are checked.
  for (std::size_t at = 6; at < rows.size(); ++at) {
    SCOPED_TRACE(rows[at].Get("OrderNo"));
    EXPECT_EQ("A1", rows[at].Get("AccountID"));
    EXPECT_NE("", rows[at].Get("AccountName"));
    EXPECT_EQ("1", rows[at].Get("Side"));
    EXPECT_EQ(14u, rows[at].Get("InputDateTime").size()) << "the digit form of its entry";
  }

  struct Range {
    const char* from;
    const char* to;
    const char* exchange;
    const char* account;
    std::string orders;
    const char* why;
  };
  // The ranges end before the day, on it and after it, and begin after it. With no dates at all
  // H0000008 appears too, which a week's range leaves out.
  const Range ranges[] = {
      {"2026-12-10", "2026-12-16", "", "", past, "the range ends the day before"},
      {"2026-12-17", "2026-12-17", "", "", days, "the day alone"},
      {"2026-12-17", "2026-12-31", "", "", days, "the range runs past the day"},
      {"", "", "", "", "H0000001 H0000002 H0000003 H0000005 H0000006 H0000007 H0000008 " + days, "no range"},
      {"2026-12-10", "2026-12-17", "NHK", "", "H0000005 " + global_future, "one exchange"},
      {"2026-12-17", "2026-12-17", "", "A2", "", "another account"},
      {"2026-12-18", "2026-12-31", "", "", "", "days after the day"},
  };
  for (const Range& range : ranges) {
    EXPECT_EQ(range.orders, ListedValues(History(range.from, range.to, range.exchange, range.account), "OrderNo"))
        << range.why;
  }

  // The order is of the day, but is asked for with the history flag set, as the terminal does from
  // its history view. The flag must widen the search and not shut out the day's orders.
  const ReplyView detail = PastRecords(*client_, &CTorviApi::Req_simple_order_detail_list, future);
  EXPECT_EQ(future, ListedValues(detail, "OrderNo")) << detail.xml;
  EXPECT_EQ("HSIF4", ListedValues(detail, "Symbol"));
  const ReplyView fills = PastRecords(*client_, &CTorviApi::Req_client_order_listexecutions, future);
  // An order without fills gives an empty list. An error would have shown up here as a text with
  // its number.
  EXPECT_EQ("", ListedValues(fills, "FillQty")) << "a working order of the day, not yet filled: " << fills.xml;
}

// The order history's detail asks with HistoryOrdersFlag 1: a past order of the user's
// accounts is answered as the history lists it; without the flag, or of another user's
// account, it stays unknown.
TEST_F(OrderHistoryListTest, APastOrdersDetailIsAnsweredForTheHistory) {
  // The flag is a parameter so that the same number can be asked for both as a past order and as
  // one of the day.
  const auto detail = [this](const std::string& order_no, int history) {
    tagSIMPLE_ORDER_DETAIL_LIST request;
    testsupport::PutText(request.OrderNo, order_no);
    request.HistoryOrdersFlag = history;
    ReplyView reply;
    EXPECT_TRUE(client_->WaitForReply(client_->api()->Req_simple_order_detail_list(&request), &reply));
    return reply;
  };
  const ReplyView past = detail("H0000002", 1);
  ASSERT_EQ("H0000002", ListedValues(past, "OrderNo")) << past.xml;
  const auto& row = past.answer.children().at(0);
  EXPECT_EQ("A1", row.Get("AccountID"));
  EXPECT_EQ("HSIF4", row.Get("Symbol"));
  EXPECT_EQ("2", row.Get("Side"));
  // The three quantities fit together: 6 filled and 4 left of the 10 ordered. The state is still
  // 4, as the order was never completed.
  EXPECT_EQ("10", row.Get("OrderQty"));
  EXPECT_EQ("4", row.Get("LeavesQty"));
  EXPECT_EQ("6", row.Get("FillQty"));
  EXPECT_EQ("4", row.Get("Status"));
  EXPECT_EQ("20261215101500", row.Get("InputDateTime")) << "two days before the broker's clock";
  EXPECT_EQ("HKD", row.Get("Currency"));
  const std::string unknown = "error " + std::to_string(testbroker::ORDER_ERR_UNKNOWN_ORDER);
  // The same number was found just above with the flag set, so only the flag makes the difference.
  EXPECT_EQ(unknown, ListedValues(detail("H0000002", 0), "OrderNo")) << "not an order of the day";
  // The order exists, as the executive who handles B1 can read it, but this user gets the same
  // error as for a number that does not exist.
  EXPECT_EQ(unknown, ListedValues(detail("H0000004", 1), "OrderNo")) << "B1 is another user's account";
  EXPECT_EQ(unknown, ListedValues(detail("H9999999", 1), "OrderNo"));
}

// The order details of a past order ask for its records with HistoryOrdersFlag 1: its fills
// as the history sums them, one a side at its average price, and empty lists of
// amendments, quotes and credit decisions, which the seed does not keep.
TEST_F(OrderHistoryListTest, APastOrdersRecordsAreAnsweredForTheHistory) {
  // The expected texts hold one value a fill, joined by blanks. A quote with both sides traded
  // therefore has two values in each column.
  struct Case {
    const char* order_no;
    const char* quantities;
    const char* prices;
    const char* sides;
  };
  const Case cases[] = {
      {"H0000003", "5", "17190.5", "1"},           // filled at several prices: their average
      {"H0000002", "6", "17150", "2"},             // part filled
      {"H0000006", "1500", "17100", "1"},          // a quote whose ask never traded
      {"H0000007", "10 5", "17100 17110", "1 2"},  // both sides of a quote
  };
  for (const Case& c : cases) {
    // For H0000007 the rows are a buy of 10 at 17100 and a sell of 5 at 17110. H0000006 traded on
    // its bid only and has a single row.
    const ReplyView fills = PastRecords(*client_, &CTorviApi::Req_client_order_listexecutions, c.order_no);
    EXPECT_EQ(c.quantities, ListedValues(fills, "FillQty")) << c.order_no << fills.xml;
    EXPECT_EQ(c.prices, ListedValues(fills, "FillPrice")) << c.order_no;
    EXPECT_EQ(c.sides, ListedValues(fills, "BuySell")) << c.order_no;
    EXPECT_NE("", ListedValues(fills, "TradeNo")) << c.order_no;
    // The empty text stands for an answered list without rows. An unknown order would give an
    // error text here and fail the check.
    EXPECT_EQ("", ListedValues(PastRecords(*client_, &CTorviApi::Req_client_order_listamendment, c.order_no), "SeqNo"))
        << c.order_no;
    EXPECT_EQ("",
              ListedValues(PastRecords(*client_, &CTorviApi::Req_credit_orderdetails_list, c.order_no), "CreditSeqNo"))
        << c.order_no;
    EXPECT_EQ("", ListedValues(PastRecords(*client_, &CTorviApi::Req_client_order_listmm, c.order_no), "Symbol"))
        << c.order_no;
  }
  // H0000003 was filled at several prices, yet its history has a single row at the average, so
  // each column below holds one value.
  const ReplyView fill = PastRecords(*client_, &CTorviApi::Req_client_order_listexecutions, "H0000003");
  EXPECT_EQ("20261214111111", ListedValues(fill, "FillDateTime")) << "the order's own day and time";
  EXPECT_EQ("20261214", ListedValues(fill, "ClearDate"));
  EXPECT_EQ("H0000003", ListedValues(fill, "OrderNo"));

  const std::string unknown = "error " + std::to_string(testbroker::ORDER_ERR_UNKNOWN_ORDER);
  // The first element spells out the tuple type so that the list's type can be deduced; the braced
  // ones after it convert to that type.
  for (const auto& [order_no, history, why] :
       {std::tuple<const char*, int, const char*>{"H0000003", 0, "not of the day"},
        {"H0000004", 1, "B1 is another user's account"},
        {"H9999999", 1, "no such order"}}) {
    EXPECT_EQ(
        unknown,
        ListedValues(PastRecords(*client_, &CTorviApi::Req_client_order_listexecutions, order_no, history), "SeqNo"))
        << why;
    EXPECT_EQ(
        unknown,
        ListedValues(PastRecords(*client_, &CTorviApi::Req_client_order_listamendment, order_no, history), "SeqNo"))
        << why;
    EXPECT_EQ(unknown, ListedValues(PastRecords(*client_, &CTorviApi::Req_credit_orderdetails_list, order_no, history),
                                    "CreditSeqNo"))
        << why;
  }
}

// The AE who handles B1 sees the records of B1's past order, as it sees its detail.
TEST_F(OrderHistoryListTest, TheHandlingExecutiveIsAnsweredThePastRecordsOfItsClients) {
  // The same order number is unknown to the trader in the test above. Here the sign-on differs,
  // which shows that the right to see it follows from who handles the account.
  std::unique_ptr<TradeClientForTesting> ae = Connect(kAeUser, kAePassword);
  ASSERT_TRUE(ae);
  ASSERT_TRUE(ae->LogOn("AB01"));
  const ReplyView fills = PastRecords(*ae, &CTorviApi::Req_client_order_listexecutions, "H0000004");
  EXPECT_EQ("4", ListedValues(fills, "FillQty")) << fills.xml;
  EXPECT_EQ("6.2", ListedValues(fills, "FillPrice"));
  // An empty text means the request was answered. Had the executive no right to the order, the
  // error would stand here.
  EXPECT_EQ("", ListedValues(PastRecords(*ae, &CTorviApi::Req_client_order_listamendment, "H0000004"), "SeqNo"));
  EXPECT_EQ("", ListedValues(PastRecords(*ae, &CTorviApi::Req_credit_orderdetails_list, "H0000004"), "CreditSeqNo"));
}

TEST_F(OrderListsTest, TheFilledListFailsWithTheErrorSwitchedOn) {
  // One filled order is needed so that the count at the end can show the list working again.
  Create("A1", testbroker::SIDE_BUY, 1, close_ * 2);
  // This error stays on until it is switched off, in contrast to the fail-next commands, which
  // spend themselves on one answer.
  EXPECT_EQ("fill-list-error: CLIENT_ORDERS_LISTFILL is answered with error 8003", Command("fill-list-error 8003"));
  EXPECT_EQ("error 8003", ListedValues(Filled("A1"), "OrderNo"));
  EXPECT_EQ("ANSWERS", Working("A1").answer.tag()) << "the other lists are answered";
  EXPECT_EQ("fill-list-error: CLIENT_ORDERS_LISTFILL is answered", Command("fill-list-error off"));
  EXPECT_EQ("1", Filled("A1").answer.Get("TotalItem"));
}

// The order would cross the market at twice the close, so without the switch it would be filled.
// The test checks that the rejection comes first and that the order is still announced as added
// before it is refused.
TEST_F(OrderListsTest, ARejectedOrderIsPushedAddedThenRejectedWithItsReason) {
  Command("reject-next-order 价格超出范围");
  const std::string rejected = Create("A1", testbroker::SIDE_BUY, 1, close_ * 2);
  // The first push shows the order at state 4 like any new one; the rejection follows as a second
  // push.
  auto added = NextPush();
  ASSERT_TRUE(added);
  EXPECT_EQ(4, Value(added->Status));
  auto push = NextPush();
  ASSERT_TRUE(push);
  EXPECT_STREQ(rejected.c_str(), push->OrderNo);
  EXPECT_EQ(testbroker::FILL_TYPE_REJECTION, Value(push->FillType)) << "a rejection, not an order change";
  EXPECT_EQ(6, Value(push->Status)) << "rejected, not filled though it crossed";
  // The reason was given as six characters and reaches the push as two bytes each, in the encoding
  // the terminal's records use.
  EXPECT_STREQ("\xBC\xDB\xB8\xF1\xB3\xAC\xB3\xF6\xB7\xB6\xCE\xA7", push->ErrDesc) << "in GBK";
  // The order was for one lot, so the difference between the two quantities is the whole of it.
  EXPECT_EQ(1, Value(push->FromQty) - Value(push->ToQty)) << "the whole order refused";
  EXPECT_EQ(14u, std::strlen(push->ReponseTime)) << push->ReponseTime;
  // An ordinary order follows to show that the switch was used up by the rejected one.
  const std::string next = Create("A1", testbroker::SIDE_BUY, 1, close_ - 100);
  ASSERT_TRUE(NextPush());
  EXPECT_EQ("4", ListedValues(Detail(next), "Status")) << "one order only";
}

TEST_F(OrderListsTest, AFailingAmendmentIsAnsweredThenPushedWithItsErrorAndChangesNothing) {
  const std::string order_no = Create("A1", testbroker::SIDE_BUY, 2, close_ - 100);
  // Takes the push of the entry, so that the next one read is that of the amendment.
  ASSERT_TRUE(NextPush());
  EXPECT_EQ("fail-next-amendment: the next amendment fails with error 8105", Command("fail-next-amendment 8105"));
  const ReplyView accepted = Amend(order_no, 4, close_ - 50);
  // The reply looks like that of a good amendment and names the order. The failure is told only by
  // the push that follows.
  EXPECT_EQ(order_no, accepted.answer.Get("OrderNo")) << accepted.xml;
  auto failed = NextPush();
  ASSERT_TRUE(failed);
  EXPECT_EQ(2, Value(failed->FillType));
  EXPECT_EQ(8105, Value(failed->ErrNo));
  EXPECT_STREQ("An amendment is pending", failed->ErrDesc);
  EXPECT_EQ(0, Value(failed->AmendRetStatus));
  // 3 stands for a change of both quantity and price, here from 2 to 4 lots and to a price 50
  // higher.
  EXPECT_EQ(3, Value(failed->ActionType));
  EXPECT_EQ(2, Value(failed->FromQty));
  EXPECT_EQ(4, Value(failed->ToQty));
  // The order itself goes on working, as only the amendment has failed.
  EXPECT_EQ(4, Value(failed->Status));
  EXPECT_EQ("2", ListedValues(Detail(order_no), "OrderQty")) << "unchanged";

  // The number is 1, so the failed attempt did not use up a sequence number.
  EXPECT_EQ("1", Amend(order_no, 4, close_ - 50).answer.Get("AmendSeqNo")) << "the next one goes through";
  EXPECT_EQ("4", ListedValues(Detail(order_no), "OrderQty"));
}

TEST_F(OrderListsTest, AnAcceptedAmendmentIsPushedAsAnAmendmentResultWithWhatChanged) {
  const std::string order_no = Create("A1", testbroker::SIDE_BUY, 2, close_ - 100);
  ASSERT_TRUE(NextPush());
  // Each case starts from where the one before left the order, so their sequence must be kept.
  // From 2 lots at close_ - 100, the first changes the price alone (2), the second goes from 2
  // lots to 1 at the same price (1), and the third changes both (3).
  const struct {
    int to_qty;
    double to_price;
    int action;
  } cases[] = {{2, close_ - 99, 2}, {1, close_ - 99, 1}, {3, close_ - 98, 3}};
  for (const auto& c : cases) {
    ASSERT_FALSE(Amend(order_no, c.to_qty, c.to_price).answer.Get("AmendSeqNo").empty());
    // Each accepted amendment brings one push, which is taken here so that the next case reads its
    // own.
    auto amended = NextPush();
    ASSERT_TRUE(amended) << c.action;
    EXPECT_EQ(2, Value(amended->FillType)) << c.action;
    EXPECT_EQ(1, Value(amended->AmendRetStatus)) << c.action;
    EXPECT_EQ(c.action, Value(amended->ActionType));
    EXPECT_EQ(c.to_qty, Value(amended->ToQty)) << c.action;
    // Holds only for a whole closing price, since Amend cuts the price before sending: with a
    // close of 17000.5 it would send 16901 for 16901.5.
    EXPECT_DOUBLE_EQ(c.to_price, Value(amended->ToPrice)) << c.action;
    EXPECT_EQ(4, Value(amended->Status)) << c.action;
  }
}

TEST_F(OrderListsTest, AnIgnoredPushCarriesFillType10AndFillsCarryTheirTime) {
  const std::string order_no = Create("A1", testbroker::SIDE_BUY, 1, close_ - 100);
  ASSERT_TRUE(NextPush());
  // The command pushes an order that has not changed, with a FillType that is neither a fill nor
  // an amendment result. This gives the terminal a push to pass over.
  EXPECT_EQ("push-ignored-order: " + order_no + " pushed with FillType 10", Command("push-ignored-order " + order_no));
  auto ignored = NextPush();
  ASSERT_TRUE(ignored);
  EXPECT_EQ(10, Value(ignored->FillType));
  EXPECT_STREQ(order_no.c_str(), ignored->OrderNo);

  Create("A1", testbroker::SIDE_BUY, 1, close_ * 2);
  // A crossing order is pushed twice, first as added and then as filled. Only the second may carry
  // a fill time.
  auto added = NextPush();
  ASSERT_TRUE(added);
  EXPECT_STREQ("", added->FillExchangeTime) << "not filled yet";
  auto fill = NextPush();
  ASSERT_TRUE(fill);
  EXPECT_EQ(1, Value(fill->FillType));
  EXPECT_EQ(14u, std::strlen(fill->FillExchangeTime)) << fill->FillExchangeTime;
}

// Every date-time of an order, in its pushes, its list rows and its detail, is the digit
// form the terminal reads, and shows the moment it was written: its entry for the input and
// order date-times, its fill for the fill times, the push's own for its stamps.
TEST_F(OrderListsTest, AnOrdersDateTimesAreTheDigitFormOfWhenTheyHappened) {
  // The clock is read before the first order and again after the last push, and each date-time
  // must lie between the two readings.
  const std::string before = ShownNow();
  const std::string resting = Create("A1", testbroker::SIDE_BUY, 1, close_ - 100);
  const std::string crossing = Create("A1", testbroker::SIDE_BUY, 2, close_ + 100);
  ASSERT_FALSE(resting.empty());
  ASSERT_FALSE(crossing.empty());
  std::vector<boost::shared_ptr<OrderPush>> pushes;
  // Three pushes are expected: the entry of the resting order, the entry of the crossing one and
  // its fill. The fill is therefore at index 2.
  for (int n = 0; n < 3; ++n) {
    pushes.push_back(NextPush());
    ASSERT_TRUE(pushes.back()) << n;
  }
  const std::string after = ShownNow();
  EXPECT_EQ(testbroker::FILL_TYPE_FILL, Value(pushes[2]->FillType)) << "the crossing order's fill";
  for (const auto& push : pushes) {
    SCOPED_TRACE(push->OrderNo);
    EXPECT_TRUE(ShowsBetween(push->TimeStamp, before, after));
    EXPECT_TRUE(ShowsBetween(push->InputDate, before, after));
    EXPECT_TRUE(ShowsBetween(push->OrderDate, before, after));
    EXPECT_STREQ(push->InputDate, push->OrderDate) << "the order's date-time is its entry's";
    EXPECT_TRUE(ShowsBetween(push->ReponseTime, before, after));
  }
  EXPECT_TRUE(ShowsBetween(pushes[2]->FillExchangeTime, before, after));

  // The rows are asked for after the closing reading was taken, yet must show times within it. A
  // list that wrote the time of asking would give itself away once the clock had moved on.
  const struct {
    const char* list;
    ReplyView reply;
    std::string order_no;
    bool filled;
  } kRows[] = {
      {"working", Working("A1"), resting, false},
      {"filled", Filled("A1"), crossing, true},
      {"detail", Detail(resting), resting, false},
      {"detail", Detail(crossing), crossing, true},
  };
  for (const auto& row : kRows) {
    SCOPED_TRACE(std::string(row.list) + " " + row.order_no);
    // Each list holds exactly one row, since one order rests and the other is wholly filled, so
    // taking the front row is enough.
    ASSERT_EQ(1u, row.reply.answer.children().size()) << row.reply.xml;
    const testbroker::AnswerElement& listed = row.reply.answer.children().front();
    EXPECT_EQ(row.order_no, listed.Get("OrderNo"));
    EXPECT_TRUE(ShowsBetween(listed.Get("InputDateTime"), before, after));
    EXPECT_TRUE(ShowsBetween(listed.Get("OrderDateTime"), before, after));
    // The fill time is there only for a filled order; a resting one leaves it empty and not zero.
    if (row.filled) {
      EXPECT_TRUE(ShowsBetween(listed.Get("ExeDateTime"), before, after));
    } else {
      EXPECT_EQ("", listed.Get("ExeDateTime"));
    }
  }
}

// What the order request says of the order besides its account, symbol, side, price and
// quantity comes back as it was sent, read by the terminal's push parser: in the order's
// pushes, its row of the working or filled list and its detail.
TEST_F(OrderListsTest, AnOrdersEntryFieldsComeBackAsTheRequestSentThem) {
  // The values differ from field to field where they can, above all in the second case, so that
  // two fields exchanged on the way would be noticed. The flag at the end decides the price, the
  // number of pushes and the list to look in.
  const struct {
    const char* name;
    int ov;
    const char* expiry_date;
    int oi;
    int fifo;
    int open_close;
    int client_info;
    int from;
    const char* comment;
    int t_plus_1;
    int cover_qty;
    bool crosses;
  } kCases[] = {
      {"today, T+1", 3, "", 0, 0, 0, 0, 0, "", 1, 0, false},
      {"to a date", 4, "20240215", 2, 1, 2, 3, 5, "hedge 7", 0, 1, false},
      {"good till cancelled", 5, "", 1, 0, 1, 1, 1, "gtc", 1, 2, false},
      {"fill and kill, filled", 1, "", 0, 1, 1, 0, 0, "at once", 1, 0, true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    tagCLIENT_ORDER_REQUESTCREATE order;
    testsupport::PutText(order.AccountID, "A1");
    order.BuySell = testbroker::SIDE_BUY;
    order.Status = 1;
    order.Qty = 1;
    testsupport::PutText(order.Symbol, symbol_);
    testsupport::PutText(order.Exchange, "HKF");
    // One case has to fill at once, so it is priced above the market; the others rest 100 below.
    testsupport::PutText(order.Price, std::to_string(static_cast<int>(c.crosses ? close_ + 100 : close_ - 100)));
    testsupport::PutText(order.RequestBy, kTrader);
    order.OV = c.ov;
    testsupport::PutText(order.ExpiryDate, c.expiry_date);
    order.OI = c.oi;
    order.FIFO = c.fifo;
    order.OpenClose = c.open_close;
    order.ClientInfo = c.client_info;
    order.From = c.from;
    // The field holds 16-bit characters, so the text is widened one by one, which suits plain
    // ASCII. The ending zero is not copied, so the text ends where the field was already zero.
    for (std::size_t n = 0; c.comment[n] != '\0'; ++n) order.Comment[n] = static_cast<char16_t>(c.comment[n]);
    order.T_Plus_1 = c.t_plus_1;
    order.CoverQty = c.cover_qty;
    ReplyView reply;
    ASSERT_TRUE(client_->WaitForReply(client_->api()->Req_client_order_requestcreate(&order), &reply));
    const std::string order_no = reply.answer.Get("OrderNo");
    ASSERT_FALSE(order_no.empty()) << reply.xml;

    // A filled order has two pushes, its entry and its fill, and a resting one has one. All are
    // taken here, as a push left over would be read by the next case as its own.
    for (int n = 0; n < (c.crosses ? 2 : 1); ++n) {
      auto push = NextPush();
      ASSERT_TRUE(push);
      EXPECT_STREQ(order_no.c_str(), push->OrderNo);
      EXPECT_EQ(c.ov, Value(push->OV));
      EXPECT_STREQ(c.expiry_date, push->ExpiryDate);
      EXPECT_EQ(c.oi, Value(push->OI));
      EXPECT_EQ(c.fifo, Value(push->FIFO));
      EXPECT_EQ(c.open_close, Value(push->OpenClose));
      EXPECT_EQ(c.client_info, Value(push->ClientInfo));
      EXPECT_EQ(c.from, Value(push->From));
      EXPECT_STREQ(c.comment, push->Comment);
      EXPECT_EQ(c.t_plus_1, Value(push->T_Plus_1));
      EXPECT_EQ(c.cover_qty, Value(push->CoverQty));
    }

    // The list depends on whether the order was filled, while the detail is asked for in both
    // cases.
    const ReplyView list = c.crosses ? Filled("A1") : Working("A1");
    const ReplyView detail = Detail(order_no);
    ASSERT_EQ(1u, detail.answer.children().size()) << detail.xml;
    // The orders of earlier cases are still in the working list, so the row is looked up by its
    // number and not by its position.
    const testbroker::AnswerElement* listed = nullptr;
    for (const auto& row : list.answer.children()) {
      if (row.Get("OrderNo") == order_no) listed = &row;
    }
    ASSERT_NE(nullptr, listed) << list.xml;
    // The same checks run on the list row and on the detail, since both must give the entry fields
    // back alike. The pointers stay good because both replies live until the end of the case.
    for (const testbroker::AnswerElement* row : {listed, &detail.answer.children().front()}) {
      EXPECT_EQ(std::to_string(c.ov), row->Get("OV"));
      EXPECT_EQ(c.expiry_date, row->Get("ExpiryDate"));
      EXPECT_EQ(std::to_string(c.fifo), row->Get("FIFO"));
      EXPECT_EQ(std::to_string(c.open_close), row->Get("OpenClose"));
      EXPECT_EQ(std::to_string(c.client_info), row->Get("ClientInfo"));
      EXPECT_EQ(std::to_string(c.from), row->Get("From"));
      EXPECT_EQ(c.comment, row->Get("Comment"));
      EXPECT_EQ(std::to_string(c.t_plus_1), row->Get("T_Plus_1"));
      // In these rows the attribute is called CoveredQty, although the request and the push name
      // the field CoverQty.
      EXPECT_EQ(std::to_string(c.cover_qty), row->Get("CoveredQty"));
    }
  }
}

// Each line is wrong in one way: an argument missing, one too many, a word or number outside the
// allowed ones, or an order that does not exist. The answer must begin with "error" and name the
// command.
TEST_F(OrderListsTest, TheSwitchCommandsRefuseWhatTheyCannotTake) {
  const std::vector<std::pair<std::string, std::string>> kCases = {
      {"hold-order-lists maybe", "error: hold-order-lists: expected on or off"},
      {"hold-answers", "error: hold-answers: expected the step names or off"},
      {"hold-answers CLIENT_NOTICE_LIST off", "error: hold-answers: expected the step names or off"},
      {"fill-list-error", "error: fill-list-error: expected an error number or off"},
      {"fill-list-error 0", "error: fill-list-error: expected an error number or off"},
      {"reject-next-order", "error: reject-next-order: expected the reason"},
      {"fail-next-amendment x", "error: fail-next-amendment: expected an error number"},
      {"fill-next-order-in-parts -2", "error: fill-next-order-in-parts: expected a quantity"},
      {"fill-next-order-in-parts 2 3", "error: fill-next-order-in-parts: expected a quantity"},
      {"push-ignored-order TB99999999", "error: push-ignored-order: no order TB99999999"},
  };
  for (const auto& [line, answer] : kCases) EXPECT_EQ(answer, Command(line)) << line;
  std::string status;
  // An order of three lots that fills whole at once shows that none of the refused lines left a
  // switch behind: it was neither rejected nor filled in parts.
  Create("A1", testbroker::SIDE_BUY, 3, close_ * 2, &status);
  EXPECT_EQ("8", status) << "no refused switch took effect";
}

// The record lists are read for two orders, one that was filled in two parts and never amended,
// and one amended twice.
TEST_F(OrderListsTest, AnOrdersFillsAmendmentsQuoteAndCreditRecordsAreListed) {
  EXPECT_EQ("fill-next-order-in-parts: the next new order fills 1 at a time", Command("fill-next-order-in-parts 1"));
  std::string status;
  const std::string filled = Create("A1", testbroker::SIDE_BUY, 2, close_ * 2, &status);
  EXPECT_EQ("4", status);
  // One lot filled on entry, so a single step completes the order and gives the second fill.
  server().StepPrices();
  ReplyView fills = Records(&CTorviApi::Req_client_order_listexecutions, filled);
  EXPECT_EQ("1 2", ListedValues(fills, "SeqNo")) << fills.xml;
  EXPECT_EQ("1 1", ListedValues(fills, "FillQty"));
  EXPECT_EQ(filled + " " + filled, ListedValues(fills, "OrderNo"));
  EXPECT_EQ(symbol_ + " " + symbol_, ListedValues(fills, "FillSymbol"));
  EXPECT_EQ("1 1", ListedValues(fills, "BuySell"));
  // An order without records of a kind is answered with an empty list, not with an error, which is
  // kept for unknown orders.
  EXPECT_EQ("", ListedValues(Records(&CTorviApi::Req_client_order_listamendment, filled), "SeqNo")) << "never amended";
  EXPECT_EQ("", ListedValues(Records(&CTorviApi::Req_client_order_listmm, filled), "Symbol")) << "no quote";
  EXPECT_EQ("", ListedValues(Records(&CTorviApi::Req_credit_orderdetails_list, filled), "CreditSeqNo")) << "never held";

  const std::string resting = Create("A1", testbroker::SIDE_BUY, 5, close_ - 200);
  // The first amendment changes quantity and price, from 5 to 6 lots and from close_ - 200 to
  // close_ - 210. The second keeps the price and goes from 6 to 7 lots.
  Amend(resting, 6, close_ - 210);
  Amend(resting, 7, close_ - 210);
  const ReplyView amendments = Records(&CTorviApi::Req_client_order_listamendment, resting);
  EXPECT_EQ("1 2", ListedValues(amendments, "SeqNo")) << amendments.xml;
  // The Status of an amendment row is the kind of change, 3 for both and 1 for the quantity alone,
  // the same numbers as ActionType in the pushes.
  EXPECT_EQ("3 1", ListedValues(amendments, "Status")) << "both, then the quantity alone";
  // Each row starts from the result of the one before: 5 to 6, then 6 to 7.
  EXPECT_EQ("5 6", ListedValues(amendments, "OldQty"));
  EXPECT_EQ("6 7", ListedValues(amendments, "Qty"));
  EXPECT_EQ("00000100 00000100", ListedValues(amendments, "StatusFlag")) << "approved";

  EXPECT_EQ("fail-next-answer: the next CLIENT_ORDER_LISTEXECUTIONS is answered with error 8103",
            Command("fail-next-answer CLIENT_ORDER_LISTEXECUTIONS 8103"));
  // The order exists and was listed above, so this error comes from the switch. The same request
  // right after it succeeds again.
  EXPECT_EQ("error 8103", ListedValues(Records(&CTorviApi::Req_client_order_listexecutions, filled), "SeqNo"));
  fills = Records(&CTorviApi::Req_client_order_listexecutions, filled);
  EXPECT_EQ("1 2", ListedValues(fills, "SeqNo")) << "one answer only";
  EXPECT_EQ("error 8103", ListedValues(Records(&CTorviApi::Req_client_order_listexecutions, "TB99999999"), "SeqNo"));
}

}  // namespace
}  // namespace testbroker_test
