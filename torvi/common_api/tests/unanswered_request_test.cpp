// Requests that no answer will reach, through the module's own trade session against the test
// broker: one made while the session is not logged on fails at once as not sent; those in
// flight when the connection is cut fail as lost once it is, and none is sent again when the
// session is back, so that an order lives only where the broker booked it.
#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "broker_session_fixture.h"
#include "testsupport/handle_answer_for_testing.h"
#include "testsupport/log_capture_for_testing.h"
#include "testsupport/pump_for_testing.h"
#include "testsupport/record_text_for_testing.h"
#include "torviapi/api_handles.h"
#include "torviapi/error_rsp.h"
#include "torviapi/replies/order_list_replies.h"
#include "torviapi/reply_records.h"
#include "torviapi/requests/order_entry_requests.h"
#include "torviapi/requests/order_list_requests.h"

namespace {

using testsupport::PumpUntil;

// The outcome of a handle sent without waiting: the error number it was answered with (0 for
// a reply), once it was answered.
class Outcome {
 public:
  template <class Handle>
  void Send(const boost::shared_ptr<Handle>& handle) {
    handle->m_pVistor = this;
    handle->m_fnCallback = [this](const boost::shared_ptr<CAPITrait>& answered, boost::function<void()>*) {
      std::lock_guard<std::mutex> hold(lock_);
      errors_.push_back(answered->m_pRspError ? answered->m_pRspError->ErrNo : 0);
    };
    handle->Request();
  }
  bool Answered() const {
    std::lock_guard<std::mutex> hold(lock_);
    return !errors_.empty();
  }
  std::vector<int> errors() const {
    std::lock_guard<std::mutex> hold(lock_);
    return errors_;
  }

 private:
  mutable std::mutex lock_;
  std::vector<int> errors_;
};

tagCLIENT_ORDER_REQUESTCREATE WorkingBuy() {
  tagCLIENT_ORDER_REQUESTCREATE order;
  testsupport::PutText(order.AccountID, "A1");
  testsupport::PutText(order.Symbol, "HSIF4");
  testsupport::PutText(order.Exchange, "HKF");
  testsupport::PutText(order.Price, "15000");
  order.BuySell = 1;
  order.Status = 1;
  order.Qty = 2;
  order.Warning = 3;
  return order;
}

boost::shared_ptr<CAPI_client_orders_listunfill_field> UnfilledListOfA1() {
  auto list = CAPI_client_orders_listunfill_field::CreateInstance();
  testsupport::PutText(list->GetData().AccountID, "A1");
  return list;
}

class UnansweredRequestTest : public BrokerSessionTest {
 protected:
  void SetUp() override {
    Start();
    ASSERT_TRUE(SignOn());
  }
  bool TradeIs(ServerConnectStatus::ServerStatus wanted) {
    return PumpUntil([&] { return StatusOf(status(), ServerConnectStatus::SERVER_TRADE) == wanted; });
  }
  // The broker's receipts of requests of `api`.
  int Received(const std::string& api) const { return log_.CountBrokerRequests(api); }

  testsupport::LogCaptureForTesting log_;
};

TEST_F(UnansweredRequestTest, ARequestWhileTheSessionIsNotLoggedOnFailsAtOnceAsNotSent) {
  broker_.server().RunControlLine("refuse-trade-connections on");
  broker_.server().DropConnections();
  ASSERT_TRUE(TradeIs(ServerConnectStatus::STATUS_DISCONNECTED));
  const int asked = Received("CLIENT_ORDERS_LISTUNFILL");

  Outcome order;
  order.Send(CAPI_client_order_requestcreate_field::CreateInstance(WorkingBuy()));
  Outcome list;
  list.Send(UnfilledListOfA1());
  ASSERT_TRUE(PumpUntil([&] { return order.Answered() && list.Answered(); })) << "the callers never heard";
  EXPECT_EQ(std::vector<int>{kReplyErrNotSent}, order.errors());
  EXPECT_EQ(std::vector<int>{kReplyErrNotSent}, list.errors());

  // Back: nothing of it went out by itself, and the broker booked no order.
  broker_.server().RunControlLine("refuse-trade-connections off");
  ASSERT_TRUE(TradeIs(ServerConnectStatus::STATUS_CONNECTED));
  auto listed = testsupport::Answered(UnfilledListOfA1());
  const auto* rows = testsupport::ReplyOf<tagCLIENT_ORDER_LISTHISTORY_RSP>(listed);
  ASSERT_NE(nullptr, rows);
  EXPECT_EQ(0, rows->TotalItem);
  EXPECT_EQ(0, Received("CLIENT_ORDER_REQUESTCREATE"));
  EXPECT_EQ(asked + 1, Received("CLIENT_ORDERS_LISTUNFILL"));
  EXPECT_EQ(std::vector<int>{kReplyErrNotSent}, order.errors()) << "answered once";
}

// The broker books the order but its answer is held, and the connection is cut: the caller
// hears that the answer was lost, the order is not sent again, and the unfilled list after the
// new logon shows the one order the broker has.
TEST_F(UnansweredRequestTest, RequestsInFlightAtACutFailAsLostAndNoOrderIsSentAgain) {
  ASSERT_EQ("hold-answers: the answers are held of CLIENT_ORDERS_LISTFILL CLIENT_ORDER_REQUESTCREATE",
            broker_.server().RunControlLine("hold-answers CLIENT_ORDER_REQUESTCREATE CLIENT_ORDERS_LISTFILL"));
  Outcome order;
  order.Send(CAPI_client_order_requestcreate_field::CreateInstance(WorkingBuy()));
  Outcome fills;
  auto fill_list = CAPI_client_orders_listfill_field::CreateInstance();
  testsupport::PutText(fill_list->GetData().AccountID, "A1");
  fills.Send(fill_list);
  ASSERT_TRUE(PumpUntil([&] { return Received("CLIENT_ORDERS_LISTFILL") == 1; }));
  ASSERT_EQ(1, Received("CLIENT_ORDER_REQUESTCREATE"));
  FlushUi();
  EXPECT_FALSE(order.Answered());

  // The held answers go with the connection.
  broker_.server().DropConnections();
  ASSERT_TRUE(PumpUntil([&] { return order.Answered() && fills.Answered(); })) << "the callers never heard";
  EXPECT_EQ(std::vector<int>{kReplyErrConnectionLost}, order.errors());
  EXPECT_EQ(std::vector<int>{kReplyErrConnectionLost}, fills.errors());

  broker_.server().RunControlLine("hold-answers off");
  ASSERT_TRUE(TradeIs(ServerConnectStatus::STATUS_CONNECTED));
  auto listed = testsupport::Answered(UnfilledListOfA1());
  const auto* rows = testsupport::ReplyOf<tagCLIENT_ORDER_LISTHISTORY_RSP>(listed);
  ASSERT_NE(nullptr, rows);
  ASSERT_EQ(1, rows->TotalItem) << "the order the broker booked";
  EXPECT_EQ(2, rows->Items[0].Qty);
  EXPECT_EQ(1, Received("CLIENT_ORDER_REQUESTCREATE")) << "not sent again";
  EXPECT_EQ(1, Received("CLIENT_ORDERS_LISTFILL"));
  EXPECT_EQ(1u, order.errors().size());
}

}  // namespace
