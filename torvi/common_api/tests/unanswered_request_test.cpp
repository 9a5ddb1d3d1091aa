// Requests that no answer will reach, through the module's own sessions against the test
// broker: one made while the session is not logged on (or connected) fails at once as not
// sent; those in flight when the connection is cut fail as lost once it is, and none is sent
// again when the session is back, so that an order lives only where the broker booked it. So
// it goes on the trade session and on the data-feed, K-line and report sessions alike; the
// price subscriptions are no requests and come back with the data feed.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <functional>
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
#include "torviapi/api_kline_request.h"
#include "torviapi/broadcast_manage.h"
#include "torviapi/df_requests.h"
#include "torviapi/error_rsp.h"
#include "torviapi/replies/order_list_replies.h"
#include "torviapi/reply_records.h"
#include "torviapi/report_api.h"
#include "torviapi/requests/order_entry_requests.h"
#include "torviapi/requests/order_list_requests.h"
#include "win32/code_page.h"

namespace {

using testsupport::PumpUntil;

// The outcome of a handle sent without waiting: the error number it was answered with (0 for
// a reply), once it was answered.
class Outcome {
 public:
  template <class Handle>
  void Send(const boost::shared_ptr<Handle>& handle) {
    Watch(handle);
    handle->Request();
  }
  // The handle's answer is recorded; the caller sends it.
  void Watch(const boost::shared_ptr<CAPITrait>& handle) {
    handle->m_pVistor = this;
    handle->m_fnCallback = [this](const boost::shared_ptr<CAPITrait>& answered, boost::function<void()>*) {
      std::lock_guard<std::mutex> hold(lock_);
      errors_.push_back(answered->m_pRspError ? answered->m_pRspError->ErrNo : 0);
    };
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

  // While the trade session cannot send: an order and a list of A1's orders fail at once as
  // not sent. Then `back` lets the session log on again, and nothing of it went out by
  // itself: the broker booked no order and heard only the list asked for afterwards.
  void ExpectNotSentAndNothingSentLater(const std::function<void()>& back) {
    const int asked = Received("CLIENT_ORDERS_LISTUNFILL");
    Outcome order;
    order.Send(CAPI_client_order_requestcreate_field::CreateInstance(WorkingBuy()));
    Outcome list;
    list.Send(UnfilledListOfA1());
    ASSERT_TRUE(PumpUntil([&] { return order.Answered() && list.Answered(); })) << "the callers never heard";
    EXPECT_EQ(std::vector<int>{kReplyErrNotSent}, order.errors());
    EXPECT_EQ(std::vector<int>{kReplyErrNotSent}, list.errors());

    back();
    ASSERT_TRUE(TradeIs(ServerConnectStatus::STATUS_CONNECTED));
    auto listed = testsupport::Answered(UnfilledListOfA1());
    const auto* rows = testsupport::ReplyOf<tagCLIENT_ORDER_LISTHISTORY_RSP>(listed);
    ASSERT_NE(nullptr, rows);
    EXPECT_EQ(0, rows->TotalItem);
    EXPECT_EQ(0, Received("CLIENT_ORDER_REQUESTCREATE"));
    EXPECT_EQ(asked + 1, Received("CLIENT_ORDERS_LISTUNFILL"));
    EXPECT_EQ(std::vector<int>{kReplyErrNotSent}, order.errors()) << "answered once";
  }

  testsupport::LogCaptureForTesting log_;
};

TEST_F(UnansweredRequestTest, ARequestWhileTheSessionIsNotLoggedOnFailsAtOnceAsNotSent) {
  broker_.server().RunControlLine("refuse-trade-connections on");
  broker_.server().DropConnections();
  ASSERT_TRUE(TradeIs(ServerConnectStatus::STATUS_DISCONNECTED));
  ExpectNotSentAndNothingSentLater([&] { broker_.server().RunControlLine("refuse-trade-connections off"); });
}

// The connection is back and the session is logging on again (the broker holds the answer to
// the account's logon): the session has a session code and a connection, but a request now
// would be taken for a step of the logon; it fails at once as not sent, and none goes out once
// the logon completes.
TEST_F(UnansweredRequestTest, ARequestWhileTheSessionLogsOnAgainFailsAtOnceAsNotSent) {
  ASSERT_EQ("hold-answers: the answers are held of E_ACCOUNT_LOGON",
            broker_.server().RunControlLine("hold-answers E_ACCOUNT_LOGON"));
  const int logons = Received("E_ACCOUNT_LOGON");
  broker_.server().DropConnections();
  ASSERT_TRUE(PumpUntil([&] { return Received("E_ACCOUNT_LOGON") == logons + 1; })) << "no logon again";
  ExpectNotSentAndNothingSentLater([&] { broker_.server().RunControlLine("hold-answers off"); });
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

// The data-feed, K-line and report sessions: a broker whose feed and market-data ports can be
// refused and dropped, trader02 signed on with every session up.
class UnansweredFeedRequestTest : public BrokerSessionTest {
 protected:
  ~UnansweredFeedRequestTest() override {
    if (module_) delegate()->GetBroadcastManageInstance()->UnregisterVistorBroadcast(&prices_);
  }

  void StartSignedOn(testbroker::BrokerOptions options = testbroker::BrokerOptions()) {
    Start(options);
    ASSERT_TRUE(SignOn());
    ASSERT_TRUE(PumpUntil([&] { return AllServersConnected(status()); }));
    // The report session has no status of its own: both market-data connections are up.
    ASSERT_TRUE(PumpUntil([&] { return log_.CountBrokerAccepted("market-data") == 2; }));
  }
  bool Is(ServerConnectStatus::ServerType server, ServerConnectStatus::ServerStatus wanted) {
    return PumpUntil([&] { return StatusOf(status(), server) == wanted; });
  }
  // The feed and market-data ports take no connection until `Reopen`.
  void CutFeedsAndRefuse() {
    broker_.server().RunControlLine("refuse-feed-connections on");
    broker_.server().RunControlLine("drop-data-feed");
    broker_.server().RunControlLine("drop-market-data");
  }
  void Reopen() { broker_.server().RunControlLine("refuse-feed-connections off"); }

  // A pane's price subscription: each registration the broker takes is answered with a quote.
  void SubscribePrices() {
    delegate()->GetBroadcastManageInstance()->RegSymbolPriceInfoPrice(
        RegSymbolInfoWarp("HSIF4", "HKF"), &prices_,
        [this](const boost::shared_ptr<BasePushRespond>&, boost::function<void()>*) { ++prices_; });
  }

  static boost::shared_ptr<CAPI_client_symbol_queryprice_field> PriceQuery() {
    tagCLIENT_SYMBOL_QUERYPRICE query;
    testsupport::PutText(query.Symbol, "HSIF4");
    testsupport::PutText(query.Exchange, "HKF");
    auto handle = CAPI_client_symbol_queryprice_field::CreateInstance();
    handle->SetData(query);
    return handle;
  }
  static void SendKLineRequest(Outcome& outcome) {
    auto handle = CAPIKLineRequest::CreateInstance();
    outcome.Watch(handle);
    handle->Request("HSIF4", static_cast<_RVK_KLineType>(7), 20240101, 20240131);
  }

  testsupport::LogCaptureForTesting log_;
  std::atomic<int> prices_{0};
};

TEST_F(UnansweredFeedRequestTest, APriceRequestTheDataFeedCannotAnswerFailsAndTheSubscriptionsComeBack) {
  StartSignedOn();
  SubscribePrices();
  ASSERT_TRUE(PumpUntil([&] { return prices_ == 1; }));

  // In flight at the cut: lost, and not asked again once the feed is back.
  broker_.server().RunControlLine("hold-answers CLIENT_SYMBOL_QUERYPRICE");
  Outcome held;
  held.Send(PriceQuery());
  ASSERT_TRUE(PumpUntil([&] { return log_.CountBrokerRequests("CLIENT_SYMBOL_QUERYPRICE") == 1; }));
  FlushUi();
  EXPECT_FALSE(held.Answered());
  broker_.server().RunControlLine("drop-data-feed");
  ASSERT_TRUE(PumpUntil([&] { return held.Answered(); })) << "the caller never heard";
  EXPECT_EQ(std::vector<int>{kReplyErrConnectionLost}, held.errors());
  broker_.server().RunControlLine("hold-answers off");
  ASSERT_TRUE(PumpUntil([&] { return prices_ == 2; })) << "the subscription came back with the feed";

  // While the feed is down: not sent, at once; the subscription waits for the feed.
  CutFeedsAndRefuse();
  ASSERT_TRUE(Is(ServerConnectStatus::SERVER_DATA_FEED, ServerConnectStatus::STATUS_DISCONNECTED));
  Outcome unsent;
  unsent.Send(PriceQuery());
  ASSERT_TRUE(PumpUntil([&] { return unsent.Answered(); })) << "the caller never heard";
  EXPECT_EQ(std::vector<int>{kReplyErrNotSent}, unsent.errors());
  Reopen();
  ASSERT_TRUE(PumpUntil([&] { return prices_ == 3; })) << "the subscription came back with the feed";
  auto answered = testsupport::Answered(PriceQuery());
  ASSERT_TRUE(answered);
  EXPECT_EQ(nullptr, answered->m_pRspError);
  EXPECT_EQ(2, log_.CountBrokerRequests("CLIENT_SYMBOL_QUERYPRICE")) << "nothing was sent again by itself";
  EXPECT_EQ(1u, held.errors().size());
}

// The K-line session, like the report session, needs no verification: a request while the
// market-data server cannot be reached may leave in the moment a refused connection is open,
// and is then lost rather than not sent. Either way it fails, once, and is not sent again.
TEST_F(UnansweredFeedRequestTest, AKLineRequestTheMarketDataServerCannotAnswerFails) {
  testbroker::BrokerOptions options;
  options.kline_fault = testbroker::KLineFault::kNoAnswer;
  StartSignedOn(options);
  Outcome held;
  SendKLineRequest(held);
  ASSERT_TRUE(log_.WaitForText("K-line request left unanswered"));
  FlushUi();
  EXPECT_FALSE(held.Answered());
  broker_.server().RunControlLine("drop-market-data");
  ASSERT_TRUE(PumpUntil([&] { return held.Answered(); })) << "the caller never heard";
  EXPECT_EQ(std::vector<int>{kReplyErrConnectionLost}, held.errors());

  CutFeedsAndRefuse();
  ASSERT_TRUE(Is(ServerConnectStatus::SERVER_MARKET_DATA, ServerConnectStatus::STATUS_DISCONNECTED));
  Outcome unsent;
  SendKLineRequest(unsent);
  ASSERT_TRUE(PumpUntil([&] { return unsent.Answered(); })) << "the caller never heard";
  ASSERT_EQ(1u, unsent.errors().size());
  EXPECT_TRUE(unsent.errors()[0] == kReplyErrNotSent || unsent.errors()[0] == kReplyErrConnectionLost)
      << unsent.errors()[0];
  Reopen();
  ASSERT_TRUE(Is(ServerConnectStatus::SERVER_MARKET_DATA, ServerConnectStatus::STATUS_CONNECTED));
  EXPECT_EQ(1, Occurrences(log_.Text(), "K-line request left unanswered")) << "nothing was sent again by itself";
}

// A list and a download whose answers the cut takes fail as lost; a request while the report
// server cannot be reached fails too. The report session needs no verification, so such a
// request may leave in the moment a refused connection is open: then it is lost.
TEST_F(UnansweredFeedRequestTest, AReportRequestTheReportServerCannotAnswerFails) {
  StartSignedOn();
  const std::string downloads = environment_.folder().Native("reports");
  std::filesystem::create_directories(downloads);
  delegate()->GetReportApiPtr()->set_download_report_file_directory(win32::Utf8ToUtf16(downloads).c_str());

  broker_.server().RunControlLine("hold-answers REPORT_LIST REQUEST_DWONLOAD_REPORT_PDF");
  Outcome list;
  list.Send(CAPI_report_list::CreateInstance());
  Outcome download;
  auto pdf = CAPI_request_download_report_pdf::CreateInstance();
  testsupport::PutText(pdf->GetData().ReportNo, "R0002");
  download.Send(pdf);
  ASSERT_TRUE(PumpUntil([&] { return log_.CountBrokerRequests("REQUEST_DWONLOAD_REPORT_PDF") == 1; }));
  ASSERT_EQ(1, log_.CountBrokerRequests("REPORT_LIST"));
  FlushUi();
  EXPECT_FALSE(list.Answered() || download.Answered());
  broker_.server().RunControlLine("drop-market-data");
  ASSERT_TRUE(PumpUntil([&] { return list.Answered() && download.Answered(); })) << "the callers never heard";
  EXPECT_EQ(std::vector<int>{kReplyErrConnectionLost}, list.errors());
  EXPECT_EQ(std::vector<int>{kReplyErrConnectionLost}, download.errors());
  broker_.server().RunControlLine("hold-answers off");

  CutFeedsAndRefuse();
  ASSERT_TRUE(Is(ServerConnectStatus::SERVER_MARKET_DATA, ServerConnectStatus::STATUS_DISCONNECTED));
  Outcome unsent;
  unsent.Send(CAPI_report_list::CreateInstance());
  ASSERT_TRUE(PumpUntil([&] { return unsent.Answered(); })) << "the caller never heard";
  ASSERT_EQ(1u, unsent.errors().size());
  EXPECT_TRUE(unsent.errors()[0] == kReplyErrNotSent || unsent.errors()[0] == kReplyErrConnectionLost)
      << unsent.errors()[0];
  Reopen();
  EXPECT_EQ(1, log_.CountBrokerRequests("REQUEST_DWONLOAD_REPORT_PDF")) << "nothing was sent again by itself";
}

}  // namespace
