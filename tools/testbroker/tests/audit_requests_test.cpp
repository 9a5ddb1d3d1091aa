// The audit trail: the action names, and the entries the broker logs for a logon and an
// order created, amended and cancelled, filtered by user, account, order number, day and
// action.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "broker_fixture_for_testing.h"
#include "testbroker/broker_model.h"
#include "testsupport/record_text_for_testing.h"
#include "testsupport/seed_orders_for_testing.h"
#include "torviapi/requests/ae_cash_voucher_requests.h"
#include "torviapi/requests/order_entry_requests.h"

namespace testbroker_test {
namespace {

// Checks the audit trail by doing each logged thing once and then reading the list back through
// different filters. The fixture logs a trader on and picks a future of the seed; the test
// creates, amends and cancels one order, and Trail asks for the entries. Column flattens one
// column of a reply to a text joined by "|", so that one comparison covers the number of entries,
// their order and their values. An error or an unexpected element turns into a text that matches
// no expected list. The filter checks rely on the entries made before them, so the steps must stay
// in this order.
std::string Column(const ReplyView& reply, const char* column) {
  if (reply.answer.tag() == "ERROR") return "error " + reply.answer.Get("ErrNo");
  // The terminal reads both lists only from an "ANSWER" element.
  if (reply.answer.tag() != "ANSWER") return "answered as " + reply.answer.tag();
  std::string values;
  // A flag and not values.empty(), because the first value may itself be empty: a logon without an
  // order number followed by order N gives "|N", where a test for emptiness would lose the
  // separator.
  bool first = true;
  for (const auto& row : reply.answer.children()) {
    values += (first ? "" : "|") + row.Get(column);
    first = false;
  }
  return values;
}

class AuditRequestsTest : public BrokerTest {
 protected:
  void SetUp() override {
    testbroker::BrokerOptions options;
    options.price_rate = 0;
    trader_ = LogOnTrader(options);
    ASSERT_TRUE(trader_);
    // A futures contract of the seed that trades on its own.
    const testbroker::SeedSymbol* future = testsupport::FirstPlainFuture(seed());
    ASSERT_TRUE(future);
    symbol_ = future->code;
    // Cut to a whole number so that std::to_string gives a price without decimals.
    close_ = static_cast<int>(future->close);
  }

  ReplyView Wait(int reference) { return ReplyTo(*trader_, reference); }

  // An empty text leaves that filter off. For the action, both "" and "ALL" let the other filters
  // decide alone.
  ReplyView Trail(const char* user, const char* account, const std::string& order, const std::string& day,
                  const char* action) {
    tagAUDIT_TRAIL_LIST request;
    testsupport::PutText(request.UserID, user);
    testsupport::PutText(request.AccountID, account);
    testsupport::PutText(request.OrderNo, order);
    testsupport::PutText(request.LogDate, day);
    testsupport::PutText(request.Action, action);
    return Wait(trader_->api()->Req_audit_trail_list(&request));
  }

  std::unique_ptr<TradeClientForTesting> trader_;
  std::string symbol_;
  int close_ = 0;
};

TEST_F(AuditRequestsTest, ALogonAndAnOrderCreatedAmendedAndCancelledAreLoggedAndFiltered) {
  EXPECT_EQ("Logon|Create Order|Amend Order|Cancel Order",
            Column(Wait(trader_->api()->Req_audit_trail_action_list()), "ActionList"));

  tagCLIENT_ORDER_REQUESTCREATE order;
  testsupport::PutText(order.AccountID, "A1");
  order.BuySell = testbroker::SIDE_BUY;
  order.Status = 1;
  order.Qty = 2;
  testsupport::PutText(order.Symbol, symbol_);
  testsupport::PutText(order.Exchange, "HKF");
  testsupport::PutText(order.Price, std::to_string(close_ - 120));
  testsupport::PutText(order.RequestBy, kTrader);
  const std::string order_no = Wait(trader_->api()->Req_client_order_requestcreate(&order)).answer.Get("OrderNo");
  ASSERT_FALSE(order_no.empty());
  ClientOrderRequestAmendField amend;
  testsupport::PutText(amend.OrderNo, order_no);
  testsupport::PutText(amend.AccountID, "A1");
  // Quantity and price change in one request, from 2 to 3 lots and 5 points lower, and the trail
  // must show a single Amend Order for it.
  amend.Status = 3;
  amend.FromQty = 2;
  amend.ToQty = 3;
  testsupport::PutText(amend.FromPrice, std::to_string(close_ - 120));
  testsupport::PutText(amend.ToPrice, std::to_string(close_ - 125));
  ASSERT_EQ(order_no, Wait(trader_->api()->Req_client_order_requestamend(&amend)).answer.Get("OrderNo"));
  ClientOrderRequestCancelField cancel;
  testsupport::PutText(cancel.OrderNo, order_no);
  testsupport::PutText(cancel.AccountID, "A1");
  ASSERT_EQ("1", Wait(trader_->api()->Req_client_order_requestcancel(&cancel)).answer.Get("RetStatus"));

  const ReplyView all = Trail("", "A1", "", "", "ALL");
  ASSERT_EQ("Logon|Create Order|Amend Order|Cancel Order", Column(all, "Action")) << all.xml;
  // The text starts with the separator because the logon, the oldest entry and so the first row,
  // has no order number.
  EXPECT_EQ("|" + order_no + "|" + order_no + "|" + order_no, Column(all, "OrderNo"));
  EXPECT_EQ(std::string(kTrader) + "|" + kTrader + "|" + kTrader + "|" + kTrader, Column(all, "RequestBy"));
  // The first ten characters are the date in the form that LogDate takes. Reading row 0 relies on
  // the ASSERT above, which has shown that there are four rows.
  const std::string day = all.answer.children()[0].Get("UpdateDateTime").substr(0, 10);
  // With the order number as the only filter the logon drops out, as it belongs to no order.
  EXPECT_EQ("Create Order|Amend Order|Cancel Order", Column(Trail("", "", order_no, "", ""), "Action"));
  EXPECT_EQ("Cancel Order", Column(Trail(kTrader, "A1", order_no, "", "Cancel Order"), "Action"));
  EXPECT_EQ("Logon", Column(Trail("", "A1", "", day, "Logon"), "Action"));
  EXPECT_EQ("", Column(Trail("", "A1", "", "2001-01-01", "ALL"), "Action")) << "another day";
  // The account is left empty, so the unknown user alone must empty the list.
  EXPECT_EQ("", Column(Trail("NOBODY", "", "", "", "ALL"), "Action"));
  EXPECT_EQ("", Column(Trail("", "A2", "", "", "ALL"), "Action"));
}

}  // namespace
}  // namespace testbroker_test
