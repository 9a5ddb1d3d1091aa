// The data-feed, K-line and report sessions against the test broker, connected by a logon
// of the module's own trade session: the subscriptions that return with every data-feed
// connection and the one 3126 each, a refused code, the report session's own rules, and
// the SOCKS5 proxy.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <string>
#include <vector>

#include "broker_session_fixture.h"
#include "common_api/comm_data.h"
#include "common_api/module_messages.h"
#include "config_store/config_data.h"
#include "sessions/torvispidfsingle.h"
#include "sessions/torvispireport.h"
#include "testbroker/socks5_proxy.h"
#include "testsupport/context_delegate_for_testing.h"
#include "testsupport/log_capture_for_testing.h"
#include "testsupport/pump_for_testing.h"
#include "threads/sent_message_wait.h"
#include "torviapi/broadcast_manage.h"
#include "torviapi/report_api.h"
#include "win32/code_page.h"
#include "win32/tchar.h"

namespace {

using testsupport::MakeClosure;
using testsupport::PumpUntil;

// The one symbol that the price tests subscribe to, so a quote counted in prices_ answers a
// registration of this code.
constexpr char kSymbol[] = "HSIF4";

class SecondarySessionsTest : public BrokerSessionTest {
 protected:
  // The callback captures `this` and counts into prices_, so it is unregistered before either goes
  // away. The key is the address SubscribePrices passed. With no module there is no broadcast
  // manager to ask.
  ~SecondarySessionsTest() override {
    if (module_) delegate()->GetBroadcastManageInstance()->UnregisterVistorBroadcast(&prices_);
  }

  // A pane's price subscription: each server registration is answered with the quote.
  void SubscribePrices() {
    // The address of prices_ serves as the subscriber's key and has to be the same one at
    // unregistration. The callback ignores both arguments and just counts, so prices_ equals the
    // number of quotes delivered.
    delegate()->GetBroadcastManageInstance()->RegSymbolPriceInfoPrice(
        RegSymbolInfoWarp(kSymbol, "HKF"), &prices_,
        [this](const boost::shared_ptr<BasePushRespond>&, boost::function<void()>*) { ++prices_; });
  }

  bool DataFeedConnected() {
    return StatusOf(status(), ServerConnectStatus::SERVER_DATA_FEED) == ServerConnectStatus::STATUS_CONNECTED;
  }

  // Returns after the call has run on the REQUEST thread, which lets callers capture locals by
  // reference and read them on the next line. A failed assertion here leaves this helper, not the
  // test that called it.
  void OnRequestThread(const std::function<void()>& call) {
    ASSERT_TRUE(common_api::RunOnThreadServingSentMessages(TorviProcessThread::REQUEST, MakeClosure(call)));
  }

  // Atomic because the count may be raised on one thread while the test's wait reads it on
  // another.
  std::atomic<int> prices_{0};
};

TEST_F(SecondarySessionsTest, EachDataFeedConnectionSendsTheSubscriptionsAgainAndPosts3126Once) {
  for (const bool with_window : {true, false}) {
    SCOPED_TRACE(with_window ? "with a net-event window" : "without one");
    // The module of the previous round goes first and the counter is cleared after it, so a late
    // quote of that round cannot count in this one.
    module_.reset();
    prices_ = 0;
    Start(testbroker::BrokerOptions(), with_window);
    ASSERT_TRUE(SignOn());
    ASSERT_TRUE(PumpUntil([&] { return DataFeedConnected(); }));
    SubscribePrices();
    ASSERT_TRUE(PumpUntil([&] { return prices_ == 1; }));

    // Each drop adds one quote to the one of the first subscription: the count is 2 after the
    // first drop and 3 after the second. The wait for the connected status gives the next drop a
    // connection to cut.
    for (int drop = 1; drop <= 2; ++drop) {
      broker_.server().RunControlLine("drop-data-feed");
      ASSERT_TRUE(PumpUntil([&] { return prices_ == 1 + drop; })) << "after drop " << drop;
      ASSERT_TRUE(PumpUntil([&] { return DataFeedConnected(); }));
    }
    // Messages posted to the main window are counted once they have been delivered, hence the
    // flush before the count.
    FlushUi();
    // Three is the first connection plus two reconnections. Without a net-event window the
    // connections still come and register, as the next line shows, but nothing is posted.
    EXPECT_EQ(with_window ? 3 : 0, main_window().CountOf(kWmDataFeedConnected));
    EXPECT_EQ(3, prices_.load()) << "one registration for each connection";
  }
}

TEST_F(SecondarySessionsTest, ARefusedCodeShowsTheFeedDisconnectedAndNeitherRegistersNorPosts) {
  Start();
  ASSERT_TRUE(SignOn());
  ASSERT_TRUE(PumpUntil([&] { return AllServersConnected(status()); }));
  SubscribePrices();
  ASSERT_TRUE(PumpUntil([&] { return prices_ == 1; }));
  FlushUi();
  // The baseline: one connection has posted one message and brought one quote. Both numbers must
  // be unchanged after the refused code.
  ASSERT_EQ(1, main_window().CountOf(kWmDataFeedConnected));

  OnRequestThread([this] { delegate()->data_feed_session_for_testing()->ConnectServer("no-such-code"); });
  ASSERT_TRUE(PumpUntil([&] { return !DataFeedConnected(); }));
  FlushUi();
  EXPECT_EQ(1, main_window().CountOf(kWmDataFeedConnected));
  EXPECT_EQ(1, prices_.load());
  // The refusal touches the data feed's entry alone; the market-data entry keeps its connection.
  EXPECT_EQ(ServerConnectStatus::STATUS_CONNECTED, StatusOf(status(), ServerConnectStatus::SERVER_MARKET_DATA));
}

TEST_F(SecondarySessionsTest, TheReportSessionConnectsOnlyToAnAddressAndReadsOptionTwoAsXml) {
  Start();
  CTorviSpiReport& report = *delegate()->report_session_for_testing();
  const struct {
    const char16_t* host;
    unsigned port;
  } kNoServer[] = {{u"127.0.0.1", 0}, {u"", 17003}};
  // Port 0 with a good host, and an empty host with a good port, are each enough to make Connect
  // return 0 without a connection.
  for (const auto& server : kNoServer) {
    CCommData::GetInstance()->SetRpSrvInfo(server.host, server.port);
    // Starts at -1, a value the expectation rejects, so the 0 below proves that Connect ran and
    // returned it.
    int connected = -1;
    OnRequestThread([&] { connected = report.Connect("code"); });
    EXPECT_EQ(0, connected);
  }
  EXPECT_EQ(0, report.IsConnect());
  EXPECT_EQ(0, report.isLogin());
  EXPECT_EQ(0, report.RequestDisconnect()) << "the report API always disconnects";

  // Option 2 comes back as 9 and the others as themselves, so 2 and 9 both end as 9 while 0, 1, 3
  // and 12 pass through.
  for (int option : {0, 1, 2, 3, 9, 12}) {
    korvane_common::PacketOption effective{};
    ASSERT_TRUE(report.HackMessageOption(static_cast<korvane_common::PacketOption>(option), &effective));
    EXPECT_EQ(option == 2 ? 9 : option, static_cast<int>(effective)) << option;
  }
}

TEST_F(SecondarySessionsTest, TheReportSessionIsAnsweredUnderTheTradeLogonsCode) {
  testsupport::LogCaptureForTesting log;
  Start();
  ASSERT_TRUE(SignOn());
  // The K-line and the report session connect to the same broker port, so two acceptances there
  // mean that the report session is up and can carry the request.
  ASSERT_TRUE(PumpUntil([&] { return log.CountBrokerAccepted("market-data") == 2; }));
  delegate()->GetReportApiPtr()->api_request_report_class_list();
  EXPECT_TRUE(log.WaitForText("Monthly Reports"));
  EXPECT_EQ(0, Occurrences(log.Text(), "without the code of a live logon")) << log.Text();
}

TEST_F(SecondarySessionsTest, BehindTheProxyTheDataFeedAndKLineSessionsUseItAndTheReportSessionDoesNot) {
  testsupport::LogCaptureForTesting log;
  Start();
  testbroker::Socks5Proxy proxy;
  SetSignOnThrough(proxy);
  ASSERT_TRUE(module_->LogOnTo(7));
  ASSERT_TRUE(PumpUntil([&] { return AllServersConnected(status()); }));
  // Both sessions of the market-data port have been accepted.
  ASSERT_TRUE(PumpUntil([&] { return log.CountBrokerAccepted("market-data") == 2; }));

  std::vector<std::string> ports;
  testbroker::Socks5Proxy::Request request;
  while (proxy.WaitForRequest(&request, std::chrono::milliseconds(500))) ports.push_back(std::to_string(request.port));
  // The sessions may reach the proxy in any order, so both lists are sorted. They sort as text,
  // which is harmless because both sides do it alike.
  std::sort(ports.begin(), ports.end());
  // The market-data port is expected once although two sessions connect to it: the K-line session
  // comes through the proxy, the report session directly.
  std::vector<std::string> expected = {broker_.trade_port(), broker_.data_feed_port(), broker_.market_data_port()};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(expected, ports) << "one tunnel each for the trade, data-feed and K-line sessions";
  // The proxy setting lives in a process-wide object and the proxy ends with this test, so it is
  // switched off for the tests that follow.
  CConfigData::GetInstance()->SetProxyUseStatus(0);
}

}  // namespace
