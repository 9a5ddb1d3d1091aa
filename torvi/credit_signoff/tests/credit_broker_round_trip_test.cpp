// The credit approval requester against the test broker through the real sessions: signed on
// as ae01, it hears trader02's held orders by push (those over ae01's credit limit only when
// a quantity check within the lot limit holds them), gathers one's margin figures, approves
// one and rejects another, finds both in today's history, and gives a refused decision back.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include <boost/make_shared.hpp>

#include "common_api/module_messages.h"
#include "common_api/safe_close.h"
#include "credit_signoff/credit_order_detail_item.h"
#include "credit_signoff/credit_order_item.h"
#include "credit_signoff/credit_signoff_mode.h"
#include "kit_testing/ui_test_host.h"
#include "testsupport/broker_for_testing.h"
#include "testsupport/client_module_for_testing.h"
#include "testsupport/pump_for_testing.h"
#include "testsupport/record_text_for_testing.h"
#include "testsupport/reply_view_for_testing.h"
#include "testsupport/terminal_environment_for_testing.h"
#include "testsupport/trade_client_for_testing.h"
#include "torviapi/requests/order_entry_requests.h"
#include "torviapi/requests/order_list_requests.h"

namespace {

using Row = boost::shared_ptr<CAECreditOrderItem>;

// Requests and pushes are answered through the message loop, so the tests wait by pumping until a
// recorded list or row shows up. The mode's handlers only append to lists_ and pushed_; nothing
// merges a later push into an earlier row unless a test does so itself.
class CreditBrokerRoundTripTest : public kit_testing::UiTest {
 protected:
  // A failed ASSERT returns from here at once, which can leave mode_ and trader_ null. The
  // handlers are set before a test can send a request, so the first list and the first push are
  // already recorded.
  void SetUp() override {
    broker_.RegisterDevice(testsupport::kSecondTrader);
    ASSERT_TRUE(testsupport::StartStillMarketAndSignOnExecutive(broker_, &module_));
    mode_ = std::make_unique<CCreditSignoffMode>();
    mode_->SetCreditOrderListHandler(
        [this](const boost::shared_ptr<CAECreditOrderList>& list) { lists_.push_back(list); });
    mode_->SetCreditOrderPushHandler([this](const Row& row) { pushed_.push_back(row); });
    trader_ = broker_.Connect(testsupport::kSecondTrader, testsupport::kSecondTraderPassword);
    ASSERT_TRUE(trader_->LogOn("B1"));
  }

  void TearDown() override {
    // mode_ is null when the sign-on in SetUp failed; there is then no window to close.
    if (mode_) {
      bool closed = false;
      // The callback reports the end of the close, so the loop is pumped until it has run. Only
      // then is mode_ destroyed, and it goes before module_.
      SafeCloseWindow2({mode_.get()}, [&closed] { closed = true; });
      EXPECT_TRUE(testsupport::PumpUntil([&] { return closed; }));
    }
    mode_.reset();
    module_.reset();
    kit_testing::UiTest::TearDown();
  }

  // Applies to orders placed after the call; the reason given here is the text that the credit
  // limit rule later reads. A second call changes the reason for new orders, while those already
  // held keep theirs.
  void Hold(const std::string& reason) {
    EXPECT_EQ("credit-check: orders of B1 for 1 or more are held for credit",
              broker_.server().RunControlLine("credit-check B1 1 hold " + reason));
  }

  // trader02 buys one HSIH4 lot of 50 at the price, far below the market.
  std::string Order(int price) {
    // The checks below are EXPECTs because an ASSERT cannot be used in a function that returns a
    // value. After a failure the caller goes on with whatever order number the reply holds.
    tagCLIENT_ORDER_REQUESTCREATE order;
    testsupport::PutText(order.AccountID, "B1");
    order.BuySell = 1;
    order.Status = 1;
    order.Qty = 1;
    testsupport::PutText(order.Symbol, "HSIH4");
    testsupport::PutText(order.Exchange, "HKF");
    testsupport::PutText(order.Price, std::to_string(price));
    testsupport::PutText(order.RequestBy, testsupport::kSecondTrader);
    testsupport::ReplyView reply;
    EXPECT_TRUE(trader_->WaitForReply(trader_->api()->Req_client_order_requestcreate(&order), &reply));
    // 9 is the status of an order held for credit, so an order that slipped past the hold is
    // reported here and not only by a later wait that runs out.
    EXPECT_EQ("9", reply.answer.Get("OrderStatus")) << reply.xml;
    return reply.answer.Get("OrderNo");
  }

  // Searches from the newest push back, so a repeated push of the same number and status gives the
  // latest row. The row is shared with pushed_, not copied: marking or updating it also changes
  // the recorded one. Gives a null row when nothing matches.
  Row Pushed(const std::string& order_no, int status) {
    const CString wanted(std::u16string(order_no.begin(), order_no.end()).c_str());
    for (auto it = pushed_.rbegin(); it != pushed_.rend(); ++it) {
      if ((*it)->GetOrderNo() == wanted && (*it)->GetOrderStatus() == status) return *it;
    }
    return Row();
  }

  // Searches pushed_ anew at each turn of the pump, so a push that came before the call counts as
  // well.
  bool WaitPushed(const std::string& order_no, int status) {
    return testsupport::PumpUntil([&] { return Pushed(order_no, status) != nullptr; });
  }

  // The order's status in trader02's working list.
  std::string StatusOf(const std::string& order_no) {
    tagCLIENT_ORDERS_LISTUNFILL request;
    testsupport::PutText(request.AccountID, "B1");
    testsupport::ReplyView list;
    EXPECT_TRUE(trader_->WaitForReply(trader_->api()->Req_client_orders_listunfill(&request), &list));
    for (const auto& row : list.answer.children()) {
      if (row.Get("OrderNo") == order_no) return row.Get("Status");
    }
    return "not listed";
  }

  // Members are destroyed in reverse order, so the trader's connection ends before the broker it
  // talks to, and the environment outlasts them all.
  testsupport::TerminalEnvironmentForTesting environment_;
  testsupport::BrokerForTesting broker_;
  std::unique_ptr<testsupport::ClientModuleForTesting> module_;
  std::unique_ptr<CCreditSignoffMode> mode_;
  std::unique_ptr<testsupport::TradeClientForTesting> trader_;
  std::vector<boost::shared_ptr<CAECreditOrderList>> lists_;
  std::vector<Row> pushed_;
};

TEST_F(CreditBrokerRoundTripTest, HeldOrdersAreHeardDecidedAndFoundInTheHistory) {
  // Registered before the first order is placed, so that no push can be missed.
  mode_->RegisterCreditOrderPush();
  mode_->RequestPendingCreditOrders("");
  // Each reply adds one list, so the size tells which reply has come. The requests are awaited one
  // at a time to keep the indexes below tied to their requests.
  ASSERT_TRUE(testsupport::PumpUntil([&] { return lists_.size() == 1; }));
  EXPECT_TRUE(lists_[0]->empty()) << "nothing is held yet";

  Hold("CID:3,C:-25000,L:100000,M:150000");
  const std::string below = Order(9000);   // 450000
  const std::string above = Order(10100);  // 505000: over ae01's 500000
  const std::string at = Order(10000);     // 500000
  // Waits for the order placed last. The missing push of `above` says something only once a later
  // order's push has arrived.
  ASSERT_TRUE(WaitPushed(at, 9));
  ASSERT_TRUE(Pushed(below, 9));
  EXPECT_FALSE(Pushed(above, 9)) << "over the credit limit without a quantity check";
  // With CID 4 the quantity decides and the amount no longer counts: C:1 is within 200 lots, so
  // 510000 passes although 505000 did not under CID 3.
  Hold("CID:4,C:1,L:200");
  const std::string lots = Order(10200);  // 510000, but 1 lot within ae01's 200
  ASSERT_TRUE(WaitPushed(lots, 9));

  const Row row = Pushed(below, 9);
  EXPECT_EQ(row->GetAccountName(), CString(u"Lee Siu Ming"));
  EXPECT_EQ(row->GetRequestBy(), CString(u"TRADER02"));
  // Taken from C:-25000 in the hold reason, with the sign dropped.
  EXPECT_EQ(row->GetMarginText(), CString(u"25000")) << "at the symbol's 0 decimals";
  EXPECT_EQ(row->GetCreditStatus(), CAECreditOrderItem::kCreditPending);
  EXPECT_EQ(row->GetCreditOrderAction(), CAECreditOrderItem::kActionNewOrder);

  mode_->RequestPendingCreditOrders("");
  ASSERT_TRUE(testsupport::PumpUntil([&] { return lists_.size() == 2; }));
  std::vector<CString> listed;
  for (const Row& each : *lists_[1]) listed.push_back(each->GetOrderNo());
  // Four orders are held, but `above` is left out: its reason still has CID 3 and its 505000 is
  // over the limit.
  EXPECT_EQ(listed.size(), 3u) << "the list keeps rows by the same rule";

  // The margin figures of the held order's account.
  boost::shared_ptr<CCreditOrderDetailItem> detail;
  // The detail gets a clone, so `row` stays the object that is decided and updated further down.
  mode_->RequestCreditOrderDetail(row->Clone(),
                                  [&detail](const boost::shared_ptr<CCreditOrderDetailItem>& d) { detail = d; });
  ASSERT_TRUE(testsupport::PumpUntil([&] { return detail != nullptr; }));
  // A pushed row has -1 here until an account type is set; EO maps to 1.
  EXPECT_EQ(detail->GetOrderItem()->GetMarginAccountType(), 1) << "B1's first account kind, EO";
  EXPECT_EQ(detail->GetHandlingAEName(), CString(u"Cheung Siu Fung"));
  EXPECT_FALSE(detail->GetCreditReasonText().IsEmpty());
  EXPECT_FALSE(detail->GetBuyingPowerStr().IsEmpty());
  EXPECT_EQ(detail->GetRequestBy(), CString(u"TRADER02"));

  // Approve one with a reason, reject another.
  int failures = 0;
  // Counts the calls and leaves the closure unset. It has to stay at 0 through both decisions.
  const auto onFailure = [&failures](boost::function<void()>*) { ++failures; };
  ASSERT_EQ(row->MarkHandling(), 1);
  mode_->HandleCreditOrder(row, CCreditSignoffMode::kApprove, u"AE01", u"called the client", onFailure);
  ASSERT_TRUE(WaitPushed(below, 4)) << "the decision's push";
  // The decision arrives as a new row in pushed_, so the held row learns of it only through this
  // update.
  row->UpdateByCreditOrderPush(Pushed(below, 4));
  EXPECT_EQ(row->GetCreditStatus(), CAECreditOrderItem::kCreditApproved);
  EXPECT_EQ(row->GetAppRejBy(), CString(u"AE01"));
  // Asked over the trader's own connection, which shows that the broker changed the order and not
  // just the approver's rows.
  EXPECT_EQ(StatusOf(below), "4") << "working in trader02's book";
  // This row is not marked first; the decision is sent all the same, and its outcome is read from
  // the new push with status 6.
  mode_->HandleCreditOrder(Pushed(at, 9), CCreditSignoffMode::kReject, u"AE01", u"", onFailure);
  ASSERT_TRUE(WaitPushed(at, 6));
  EXPECT_EQ(Pushed(at, 6)->GetCreditStatus(), CAECreditOrderItem::kCreditRejected);
  EXPECT_EQ(StatusOf(at), "6");
  EXPECT_EQ(failures, 0);

  // Both are today's history; the days around it keep a decision just before midnight in.
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // tm_year counts from 1900 and tm_mon from 0, hence the two additions. The time is local
  // midnight.
  const COleDateTime today(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, 0, 0, 0);
  const COleDateTimeSpan day(1, 0, 0, 0);
  ASSERT_TRUE(mode_->RequestCreditOrderHistory(u"", today - day, today + day));
  ASSERT_TRUE(testsupport::PumpUntil([&] { return lists_.size() == 3; }));
  // `lots` is still undecided and so is not in the history. The checks by index rely on the
  // approved order being listed before the rejected one.
  ASSERT_EQ(lists_[2]->size(), 2u);
  EXPECT_EQ((*lists_[2])[0]->GetCreditStatus(), CAECreditOrderItem::kCreditApproved);
  EXPECT_EQ((*lists_[2])[0]->GetAppRejComment(), CString(u"called the client"));
  EXPECT_EQ((*lists_[2])[1]->GetCreditStatus(), CAECreditOrderItem::kCreditRejected);

  // A refused decision gives the row back and the main frame the broker's error.
  ASSERT_EQ("fail-next-answer: the next CREDIT_ORDER_REQUESTHANDLE is answered with error 8302",
            broker_.server().RunControlLine("fail-next-answer CREDIT_ORDER_REQUESTHANDLE 8302"));
  const Row last = Pushed(lots, 9);
  ASSERT_EQ(last->MarkHandling(), 1);
  // The handler does not undo the mark itself but stores the undo in the closure it is given, to
  // be run later. `last` is captured by value, so the row stays alive until then.
  mode_->HandleCreditOrder(last, CCreditSignoffMode::kApprove, u"AE01", u"",
                           [last](boost::function<void()>* closure) { *closure = [last] { last->UnmarkHandling(); }; });
  const testsupport::WindowMessageForTesting error{kWmApiError, 8302, 0};
  // Looks through all recorded messages, since others may have reached the main window before or
  // after the error.
  EXPECT_TRUE(testsupport::PumpUntil([&] {
    const auto& messages = module_->main_window().messages();
    return std::find(messages.begin(), messages.end(), error) != messages.end();
  }));
  EXPECT_TRUE(testsupport::PumpUntil([&] { return last->GetOrderStatus() == 9; })) << "pending again";
  // The refusal changed nothing at the broker either: the order is still held.
  EXPECT_EQ(StatusOf(lots), "9");
}

}  // namespace
