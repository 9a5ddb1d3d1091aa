// The split requests: a filled order's fills, a split of one fill among other accounts kept
// waiting (refused whole for an unknown account or a total above the fill), the handling
// AE's list of waiting splits with the pushes of each change, and its approval or rejection
// of one, which a second handling refuses, and the history of the handled splits.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "broker_fixture_for_testing.h"
#include "testbroker/broker_model.h"
#include "testsupport/record_text_for_testing.h"
#include "testsupport/seed_orders_for_testing.h"
#include "torviapi/requests/ae_cash_voucher_requests.h"
#include "torviapi/requests/order_entry_requests.h"
#include "torviapi/requests/order_list_requests.h"
#include "torviapi/requests/trigger_split_requests.h"

namespace testbroker_test {
namespace {

// Drives split requests through two sessions on one test broker: a trader who has an order filled
// in parts and asks to split a fill, and the AE who handles what is waiting. The helpers send one
// request each and return the broker's reply, and the tests chain them: an order number leads to
// its fills, a fill's trade number to its splits, a split's sequence number to its handling. The
// broker keeps fills and splits between calls, so the steps of a test depend on their order and
// later expectations count on what earlier requests left.
class SplitRequestsTest : public BrokerTest {
 protected:
  void SetUp() override {
    // Registered before the trader logs on, so that the AE can sign on later in the test from a
    // known device.
    broker_.RegisterDevice(kAeUser);
    testbroker::BrokerOptions options;
    // With a rate of 0 the price steps are left to the test, which makes them with StepPrices.
    options.price_rate = 0;
    trader_ = LogOnTrader(options);
    ASSERT_TRUE(trader_);
    // A futures contract of the seed that trades on its own.
    const testbroker::SeedSymbol* future = testsupport::FirstPlainFuture(seed());
    ASSERT_TRUE(future);
    symbol_ = future->code;
    close_ = future->close;
  }

  // The request is sent while the arguments are evaluated; the reference it returns is what picks
  // its reply out of the client's traffic.
  ReplyView Wait(TradeClientForTesting& client, int reference) { return ReplyTo(client, reference); }

  // An order of A1 for 5 that fills 3, then 2.
  std::string FilledInParts() {
    // Has to come before the order, since it applies to the next new one. With 3 at a time, an
    // order for 5 fills 3 and then the remaining 2.
    EXPECT_EQ("fill-next-order-in-parts: the next new order fills 3 at a time",
              server().RunControlLine("fill-next-order-in-parts 3"));
    tagCLIENT_ORDER_REQUESTCREATE order;
    testsupport::PutText(order.AccountID, "A1");
    order.BuySell = testbroker::SIDE_BUY;
    order.Status = 1;
    order.Qty = 5;
    testsupport::PutText(order.Symbol, symbol_);
    testsupport::PutText(order.Exchange, "HKF");
    // Bids twice the closing price, cut to a whole number, so that the buy lies well above the
    // market and can fill: a close of 100.5 gives 201.
    testsupport::PutText(order.Price, std::to_string(static_cast<int>(close_ * 2)));
    testsupport::PutText(order.RequestBy, kTrader);
    // Waits for the reply before prices are stepped, so that the broker already has the order when
    // the step comes.
    const ReplyView created = Wait(*trader_, trader_->api()->Req_client_order_requestcreate(&order));
    server().StepPrices();
    return created.answer.Get("OrderNo");
  }

  ReplyView Fills(const std::string& order_no) {
    tagCLIENT_ORDER_LISTEXECUTIONS request;
    testsupport::PutText(request.OrderNo, order_no);
    return Wait(*trader_, trader_->api()->Req_client_order_listexecutions(&request));
  }

  ReplyView Splits(const std::string& order_no, const std::string& trade_no) {
    tagCLIENT_ORDERFILL_SPLIT_LIST request;
    testsupport::PutText(request.OrderNo, order_no);
    testsupport::PutText(request.TradeNo, trade_no);
    return Wait(*trader_, trader_->api()->Req_client_orderfill_split_list(&request));
  }

  ReplyView Split(const std::string& order_no, const std::string& trade_no,
                  const std::vector<std::pair<const char*, int>>& rows) {
    // The request holds a pointer to these rows, not the rows themselves, so the block must live
    // until the call below has taken them. RowCount must match its size.
    std::vector<tagCLIENT_ORDERFILL_REQUESTSPLIT_ROW> block(rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
      testsupport::PutText(block[i].ToAccountID, rows[i].first);
      block[i].SplitQty = rows[i].second;
    }
    tagCLIENT_ORDERFILL_REQUESTSPLIT request;
    testsupport::PutText(request.AccountID, "A1");
    testsupport::PutText(request.OrderNo, order_no);
    testsupport::PutText(request.TradeNo, trade_no);
    testsupport::PutText(request.RequestBy, kTrader);
    testsupport::PutText(request.Exchange, "HKF");
    request.RowCount = static_cast<int>(block.size());
    request.Rows = block.data();
    return Wait(*trader_, trader_->api()->Req_client_orderfill_requestsplit(&request));
  }

  std::unique_ptr<TradeClientForTesting> trader_;
  std::string symbol_;
  double close_ = 0;
};

// Follows one fill of 3 from request to history. The quantities add up from step to step, so a
// request inserted in the middle changes what the later lines expect.
TEST_F(SplitRequestsTest, AFillIsSplitWaitingForItsAeWhoApprovesOrRejectsEachSplitOnce) {
  const std::string order_no = FilledInParts();
  const ReplyView fills = Fills(order_no);
  ASSERT_EQ("3 2", ListedValues(fills, "FillQty")) << fills.xml;
  EXPECT_EQ("0 0", ListedValues(fills, "SplitQty"));
  const std::string first = fills.answer.children()[0].Get("TradeNo");
  EXPECT_EQ("", ListedValues(Splits(order_no, first), "SeqNo"));

  // The AE signs on before the first split is asked for, so that its session is there when the
  // broker pushes the change.
  std::unique_ptr<TradeClientForTesting> ae = Connect(kAeUser, kAePassword);
  ASSERT_TRUE(ae->LogOn("AB01"));
  SessionEvent record;
  ASSERT_TRUE(ae->WaitForLogonRecord(&record));

  EXPECT_EQ("error 8102", ListedValues(Split(order_no, first, {{"NOSUCH", 1}}), "SeqNo")) << "an unknown account";
  // 2 and 2 make 4, more than the 3 filled. Neither row may be kept, which the next request
  // proves: it needs the whole 3 and its splits are numbered from 1.
  EXPECT_EQ("error 8102", ListedValues(Split(order_no, first, {{"A2", 2}, {"A3", 2}}), "SeqNo")) << "4 of a fill of 3";
  const ReplyView split = Split(order_no, first, {{"A2", 2}, {"A3", 1}});
  EXPECT_EQ("1", split.answer.Get("RetStatus")) << split.xml;
  EXPECT_EQ("1 2", ListedValues(Splits(order_no, first), "SeqNo"));
  EXPECT_EQ("3 3", ListedValues(Splits(order_no, first), "SplitStatus"));
  // Splits count against the fill as soon as they are waiting, not first on approval: 2 + 1 = 3 of
  // the first fill, none of the second.
  EXPECT_EQ("3 0", ListedValues(Fills(order_no), "SplitQty"));
  EXPECT_EQ("error 8102", ListedValues(Split(order_no, first, {{"A2", 1}}), "SeqNo")) << "nothing of the fill is left";

  ReplyView push;
  ASSERT_TRUE(ae->WaitForDocument("DFReqReply", "CREDIT_ORDER_PUSH", &push));
  EXPECT_EQ("5", push.answer.Get("FillType"));
  EXPECT_EQ("3", push.answer.Get("SplitActStatus"));

  // Status 3 asks for the waiting splits. The same request is sent again after the handling, when
  // it must list nothing.
  tagAE_ORDERFILL_SPLIT_LIST waiting;
  waiting.SplitStatus = 3;
  const ReplyView listed = Wait(*ae, ae->api()->Req_ae_orderfill_split_list(&waiting));
  EXPECT_EQ("A2 A3", ListedValues(listed, "ToAccountID")) << listed.xml;
  EXPECT_EQ("2 1", ListedValues(listed, "SplitQty"));

  // Handles one split of the order as the AE. Status 1 approves and 2 rejects.
  auto handle = [&](int seq, int status) {
    tagSPLIT_ORDER_REQUESTHANDLE request;
    testsupport::PutText(request.OrderNo, order_no);
    testsupport::PutText(request.RequestBy, kAeId);
    testsupport::PutText(request.Exchange, "HKF");
    request.SplitSeqNo = seq;
    request.SplitStatus = status;
    return Wait(*ae, ae->api()->Req_split_order_requesthandle(&request));
  };
  EXPECT_EQ("1", handle(1, 1).answer.Get("RetStatus"));
  EXPECT_EQ("1", handle(2, 2).answer.Get("RetStatus"));
  // Split 2 was rejected just before, and a later approval must not overturn that. The field name
  // "x" is arbitrary, because an error reply is listed as its number.
  EXPECT_EQ("error 8104", ListedValues(handle(2, 1), "x")) << "handled already";
  EXPECT_EQ("1 2", ListedValues(Splits(order_no, first), "SplitStatus"));
  // Of the 3 that were taken, the rejected 1 is free again and the approved 2 stay.
  EXPECT_EQ("2 0", ListedValues(Fills(order_no), "SplitQty")) << "the rejected split gives its quantity back";
  EXPECT_EQ("", ListedValues(Wait(*ae, ae->api()->Req_ae_orderfill_split_list(&waiting)), "ToAccountID"));

  // The history: the handled splits by the day they were handled and who asked for them.
  auto history = [&](const std::string& from, const std::string& to, const char* by) {
    tagSPLIT_ORDER_HISTORY_LIST request;
    testsupport::PutText(request.VoucherDateFrom, from);
    testsupport::PutText(request.VoucherDateTo, to);
    testsupport::PutText(request.RequestBy, by);
    return Wait(*ae, ae->api()->Req_split_order_history_list(&request));
  };
  // Empty filters leave the list unrestricted, so both handled splits come back, whatever their
  // outcome.
  const ReplyView handled = history("", "", "");
  EXPECT_EQ("1 2", ListedValues(handled, "SplitStatus")) << handled.xml;
  EXPECT_EQ("A2 A3", ListedValues(handled, "ToAccountID"));
  EXPECT_EQ(std::string(kAeId) + " " + kAeId, ListedValues(handled, "AppRejBy"));
  // day_of indexes the rows by number, so there must be two before it is called.
  ASSERT_EQ(handled.answer.children().size(), 2u);
  // The days the two were handled on, as the request names days.
  auto day_of = [&](int row) {
    const std::string stamp = handled.answer.children()[static_cast<size_t>(row)].Get("AppRejDateTime");
    // Cuts the date out of a stamp that begins with year, month and day without separators:
    // 20240105 becomes 2024-01-05.
    return stamp.substr(0, 4) + "-" + stamp.substr(4, 2) + "-" + stamp.substr(6, 2);
  };
  const std::string day = day_of(0);
  // Taken from the second row rather than assumed equal to the first, because midnight may pass
  // between the two handlings.
  const std::string last_day = day_of(1);
  EXPECT_EQ("1 2", ListedValues(history(day, last_day, ""), "SplitStatus"));
  // The filter goes by who asked for the split, the trader here, and not by the AE who handled it.
  EXPECT_EQ("1 2", ListedValues(history(day, last_day, kTrader), "SplitStatus"));
  EXPECT_EQ("", ListedValues(history(day, last_day, "NOBODY"), "SplitStatus"));
  EXPECT_EQ("", ListedValues(history("2001-01-01", "2001-01-31", ""), "SplitStatus")) << "handled on another day";
  // For a client the history is an empty list, not an error, unlike the attempt to handle a split
  // below.
  EXPECT_EQ("", ListedValues(Wait(*trader_,
                                  [&] {
                                    tagSPLIT_ORDER_HISTORY_LIST request;
                                    return trader_->api()->Req_split_order_history_list(&request);
                                  }()),
                             "SplitStatus"))
      << "a client handles no splits";
  // Split 1 is already handled, yet the answer is 8103 and not 8104: who is asking counts before
  // the state of the split.
  EXPECT_EQ("error 8103", ListedValues(Wait(*trader_,
                                            [&] {
                                              tagSPLIT_ORDER_REQUESTHANDLE request;
                                              testsupport::PutText(request.OrderNo, order_no);
                                              request.SplitSeqNo = 1;
                                              request.SplitStatus = 1;
                                              return trader_->api()->Req_split_order_requesthandle(&request);
                                            }()),
                                       "x"))
      << "a client is not the handling AE";
}

// Sends the same split twice. The first must fail with the number set by the control line and
// leave no split behind; the second must be accepted, which shows that the failure was used up.
TEST_F(SplitRequestsTest, TheNextAnswerOfANamedStepFailsOnceAndChangesNothing) {
  const std::string order_no = FilledInParts();
  const std::string first = Fills(order_no).answer.children()[0].Get("TradeNo");
  EXPECT_EQ("fail-next-answer: the next CLIENT_ORDERFILL_REQUESTSPLIT is answered with error 8888",
            server().RunControlLine("fail-next-answer CLIENT_ORDERFILL_REQUESTSPLIT 8888"));
  EXPECT_EQ("error 8888", ListedValues(Split(order_no, first, {{"A2", 1}}), "SeqNo"));
  EXPECT_EQ("", ListedValues(Splits(order_no, first), "SeqNo")) << "nothing kept";
  EXPECT_EQ("1", Split(order_no, first, {{"A2", 1}}).answer.Get("RetStatus")) << "once";
  // The step and the number are missing, then the number alone, then the number is not numeric.
  // One message answers all three.
  for (const char* line : {"fail-next-answer", "fail-next-answer STEP", "fail-next-answer STEP x"}) {
    EXPECT_EQ(std::string("error: fail-next-answer: expected a step name and an error number"),
              server().RunControlLine(line))
        << line;
  }
}

}  // namespace
}  // namespace testbroker_test
