// The fault injection switches against the terminal's own sessions: a dropped connection
// and a malformed frame each lead to a reconnect and a fresh logon, a delayed reply still
// arrives in order, the drop timer ends connections of every port, refused trade
// connections leave the logged-on session alone, the data feed and the market-data port drop
// alone, and refused feed connections leave the trade port served.
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <thread>

#include "broker_fixture_for_testing.h"
#include "korvane/net_errors.h"
#include "market_data_clients_for_testing.h"
#include "raw_connection_for_testing.h"
#include "torviapi/df_requests.h"
#include "torviapi/requests/margin_notice_requests.h"

namespace testbroker_test {
namespace {

using FaultsTest = BrokerTest;
using korvane::net::AuthenticationClientSession;

// The probe these tests share: an ANSWER to it shows that the session is logged on and served. The
// number returned is the reference that the reply carries, which WaitForReply takes to find it.
int NoticeRequest(TradeClientForTesting& client) {
  client_notice_list_field request;
  std::strncpy(request.AccountID, "A1", sizeof(request.AccountID) - 1);
  return client.api()->Req_client_notice_list(&request);
}

TEST_F(FaultsTest, TheSessionReconnectsAndLogsOnAgainAfterADroppedConnection) {
  std::unique_ptr<TradeClientForTesting> client = LogOnTrader();
  ASSERT_TRUE(client);
  server().DropConnections();
  SessionEvent lost;
  // The loss has to be seen before the logon is awaited, so that the test knows the session
  // noticed the drop. The same client then carries on; no new one is made.
  ASSERT_TRUE(client->events().WaitFor([](const SessionEvent& e) { return e.kind == SessionEvent::kError; }, &lost));
  EXPECT_EQ(korvane::net::ERR_CONNECTION_FAILED, lost.code);
  ASSERT_TRUE(client->LogOn()) << "the whole logon runs again on the new connection";
  ReplyView reply;
  ASSERT_TRUE(client->WaitForReply(NoticeRequest(*client), &reply));
  EXPECT_EQ("ANSWER", reply.answer.tag());
}

// trader01 holds five accounts and picked S1 at the sign-on: after a dropped connection the
// session logs S1 on again by itself, as no one is there to answer an account list.
TEST_F(FaultsTest, AfterADroppedConnectionTheAccountPickedAmongSeveralIsLoggedOnAgain) {
  std::unique_ptr<TradeClientForTesting> client = LogOn(kTrader, kTraderPassword, "S1");
  ASSERT_TRUE(client);
  server().DropConnections();
  ASSERT_TRUE(client->events().WaitFor([](const SessionEvent& e) { return e.kind == SessionEvent::kError; }));
  SessionEvent logon;
  ASSERT_TRUE(client->WaitForAnyLogon(&logon));
  // Logon events that are neither OK nor negative are steps on the way and are passed over. An
  // account list or a negative code fails the test, and so does a wait that brings no further
  // event.
  while (logon.code != korvane::net::OK) {
    ASSERT_EQ(std::string::npos, logon.text.find("E_ACCOUNT_LIST")) << "the account list was handed on: " << logon.text;
    ASSERT_GE(logon.code, 0) << logon.text;
    ASSERT_TRUE(client->WaitForAnyLogon(&logon));
  }
  EXPECT_NE(std::string::npos, logon.text.find("AccountID=\"S1\"")) << logon.text;
  ReplyView reply;
  ASSERT_TRUE(client->WaitForReply(NoticeRequest(*client), &reply));
  EXPECT_EQ("ANSWER", reply.answer.tag()) << "the session is logged on again";
}

TEST_F(FaultsTest, TheDataFeedSessionReconnectsWithTheSameSessionCode) {
  std::unique_ptr<TradeClientForTesting> trader = LogOnTrader();
  ASSERT_TRUE(trader);
  // One cursor runs through ConnectFeed and both waits, so the connect awaited after the error is
  // a later one and not the feed's first.
  std::size_t cursor = 0;
  std::unique_ptr<DataFeedClientForTesting> feed = ConnectFeed(*trader, &cursor);
  ASSERT_TRUE(feed);
  server().DropConnections();
  ASSERT_TRUE(feed->WaitFor(FeedEvent::kError, nullptr, &cursor));
  // The code stays good until its logoff, whatever became of the trade connection.
  ASSERT_TRUE(feed->WaitFor(FeedEvent::kConnect, nullptr, &cursor));
  tagCLIENT_SYMBOL_QUERYPRICE query;
  std::strncpy(query.Symbol, "HSIF4", sizeof(query.Symbol) - 1);
  FeedEvent reply;
  // A price reply on the new connection shows that it is served, not merely open.
  ASSERT_TRUE(feed->WaitForReply(feed->api()->Req_client_symbol_queryprice(&query), &reply));
  EXPECT_TRUE(reply.reply);
}

TEST_F(FaultsTest, AMalformedFrameInPlaceOfAReplyMakesTheSessionReconnect) {
  testbroker::BrokerOptions options;
  // The logon takes five replies (logon request, verification request, PIN, account list,
  // account logon); the sixth is the first request's.
  options.malformed_frame_after = 6;
  std::unique_ptr<TradeClientForTesting> client = LogOnTrader(options);
  ASSERT_TRUE(client);
  // The reference is dropped on purpose: the malformed frame takes the place of this reply, so
  // only the session's error can be awaited.
  NoticeRequest(*client);
  SessionEvent lost;
  ASSERT_TRUE(client->events().WaitFor([](const SessionEvent& e) { return e.kind == SessionEvent::kError; }, &lost));
  EXPECT_TRUE(client->LogOn());
}

TEST_F(FaultsTest, DelayedRepliesKeepTheirOrder) {
  testbroker::BrokerOptions options;
  options.reply_delay_ms = 30;
  std::unique_ptr<TradeClientForTesting> client = LogOnTrader(options);
  ASSERT_TRUE(client);
  // Taken before the first request goes out, so the time until the second reply must cover at
  // least one whole delay of 30 ms.
  const auto sent = std::chrono::steady_clock::now();
  const int first = NoticeRequest(*client);
  const int second = NoticeRequest(*client);
  ReplyView reply;
  // Waiting for the second reply alone is enough: if order is kept, the first is already among the
  // events when the snapshot is taken.
  ASSERT_TRUE(client->WaitForReply(second, &reply));
  EXPECT_GE(std::chrono::steady_clock::now() - sent, std::chrono::milliseconds(30));
  std::size_t first_at = 0;
  std::size_t second_at = 0;
  const std::vector<SessionEvent> events = client->events().Snapshot();
  // The position in the event list stands for the order of arrival: replies found at 12 and 13
  // pass, the reverse fails. Events that are not XML or do not parse as replies are skipped.
  for (std::size_t i = 0; i < events.size(); ++i) {
    ReplyView view;
    if (events[i].kind != SessionEvent::kXml || !ParseReply(events[i].text, &view)) continue;
    if (view.reference == std::to_string(first)) first_at = i;
    if (view.reference == std::to_string(second)) second_at = i;
  }
  EXPECT_LT(first_at, second_at);
}

TEST_F(FaultsTest, TheDropTimerEndsConnectionsOfEveryPort) {
  testbroker::BrokerOptions options;
  // 50 milliseconds. The test sends no request on the raw connections below, so the close it waits
  // for does not depend on any traffic.
  options.drop_after_seconds = 0.05;
  StartBroker(options);
  const struct {
    const char* name;
    std::string port;
    bool tls;
  } kPorts[] = {{"trade port", trade_port(), true},
                {"data-feed port", data_feed_port(), false},
                {"market-data port", market_data_port(), false}};
  for (const auto& port : kPorts) {
    SCOPED_TRACE(port.name);
    RawConnection raw(port.port, port.tls);
    ASSERT_TRUE(raw.connected());
    EXPECT_TRUE(raw.WaitForClose());
  }
}

// No trade event after the logon: the trade connection stayed up.
void ExpectTradeSessionUndisturbed(TradeClientForTesting& client) {
  ReplyView reply;
  ASSERT_TRUE(client.WaitForReply(NoticeRequest(client), &reply));
  EXPECT_EQ("ANSWER", reply.answer.tag());
  // The whole snapshot is searched, not just the events since the fault, so this suits only a
  // client whose trade connection has not been lost earlier in the test.
  for (const SessionEvent& event : client.events().Snapshot()) {
    EXPECT_NE(SessionEvent::kError, event.kind);
    EXPECT_NE(SessionEvent::kDisconnect, event.kind);
  }
}

TEST_F(FaultsTest, RefusedTradeConnectionsLeaveTheLoggedOnSessionServed) {
  std::unique_ptr<TradeClientForTesting> client = LogOnTrader();
  ASSERT_TRUE(client);
  EXPECT_EQ("refuse-trade-connections: new trade connections are closed at once",
            server().RunControlLine("refuse-trade-connections on"));
  EXPECT_FALSE(RawConnection(trade_port(), true).connected()) << "closed before the TLS handshake";
  ExpectTradeSessionUndisturbed(*client);
  server().RunControlLine("refuse-trade-connections off");
  EXPECT_TRUE(RawConnection(trade_port(), true).connected());
}

TEST_F(FaultsTest, ABrokerStartedRefusingTradeConnectionsFailsEveryLogonUntilSwitchedBack) {
  // A broker that does not know the device refuses the logon as well, with another code.
  // Registering beforehand leaves the closed connection as the only reason for the failure, and
  // lets the last logon succeed.
  broker_.RegisterDevice(kTrader);
  testbroker::BrokerOptions options;
  options.refuse_trade_connections = true;
  StartBroker(options);
  std::unique_ptr<TradeClientForTesting> refused = Connect(kTrader, kTraderPassword);
  SessionEvent failed;
  ASSERT_TRUE(refused->WaitForRefusal(&failed));
  EXPECT_EQ(korvane::net::ERR_CONNECTION_FAILED, failed.code);
  // The refused client goes before the switch is turned back, because sessions reconnect by
  // themselves and it could otherwise log on beside the new client.
  refused.reset();
  server().RunControlLine("refuse-trade-connections off");
  EXPECT_TRUE(Connect(kTrader, kTraderPassword)->LogOn());
}

TEST_F(FaultsTest, DroppingTheDataFeedLeavesTheTradeSessionUp) {
  std::unique_ptr<TradeClientForTesting> trader = LogOnTrader();
  ASSERT_TRUE(trader);
  std::size_t cursor = 0;
  std::unique_ptr<DataFeedClientForTesting> feed = ConnectFeed(*trader, &cursor);
  ASSERT_TRUE(feed);
  EXPECT_EQ("drop-data-feed: every data-feed connection dropped", server().RunControlLine("drop-data-feed"));
  ASSERT_TRUE(feed->WaitFor(FeedEvent::kError, nullptr, &cursor));
  ASSERT_TRUE(feed->WaitFor(FeedEvent::kConnect, nullptr, &cursor)) << "the feed comes back on its own";
  ExpectTradeSessionUndisturbed(*trader);
}

TEST_F(FaultsTest, TheDataFeedDropTimerEndsFeedConnectionsOnly) {
  testbroker::BrokerOptions options;
  // Only the feed's timer is set; drop_after_seconds, which ends connections of every port, stays
  // at its default, so the trade session has no timer of its own here.
  options.drop_data_feed_after_seconds = 0.05;
  std::unique_ptr<TradeClientForTesting> trader = LogOnTrader(options);
  ASSERT_TRUE(trader);
  std::size_t cursor = 0;
  std::unique_ptr<DataFeedClientForTesting> feed = ConnectFeed(*trader, &cursor);
  ASSERT_TRUE(feed);
  ASSERT_TRUE(feed->WaitFor(FeedEvent::kError, nullptr, &cursor));
  // The trade connection is older than the timer by now, and still up.
  ExpectTradeSessionUndisturbed(*trader);
}

TEST_F(FaultsTest, DroppingTheMarketDataPortLeavesTheDataFeedAndTradeSessionsUp) {
  std::unique_ptr<TradeClientForTesting> trader = LogOnTrader();
  ASSERT_TRUE(trader);
  std::string code;
  // The report client signs on with the code that the trade session was given, so the trader must
  // be logged on first.
  ASSERT_TRUE(trader->WaitForSessionCode(&code));
  std::size_t cursor = 0;
  std::unique_ptr<DataFeedClientForTesting> feed = ConnectFeed(*trader, &cursor);
  ASSERT_TRUE(feed);
  ReportClient report(market_data_port(), code);
  ASSERT_TRUE(report.WaitForConnect());
  // The client is connected once its side is; the broker drops only what it has accepted.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (log_.CountBrokerAccepted("market-data") < 1 && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  ASSERT_EQ(1, log_.CountBrokerAccepted("market-data")) << "the broker never took the report connection";
  EXPECT_EQ("drop-market-data: every market-data connection dropped", server().RunControlLine("drop-market-data"));
  ASSERT_TRUE(report.events().WaitFor([](const FeedEvent& e) { return e.kind == FeedEvent::kError; }));
  ExpectTradeSessionUndisturbed(*trader);
  tagCLIENT_SYMBOL_QUERYPRICE query;
  std::strncpy(query.Symbol, "HSIF4", sizeof(query.Symbol) - 1);
  FeedEvent reply;
  // The feed connected before the drop must answer this itself. The loop after it then checks that
  // no error came at any time, as a feed that had reconnected could answer too.
  ASSERT_TRUE(feed->WaitForReply(feed->api()->Req_client_symbol_queryprice(&query), &reply));
  for (const FeedEvent& event : feed->events().Snapshot()) EXPECT_NE(FeedEvent::kError, event.kind);
}

TEST_F(FaultsTest, RefusedFeedConnectionsAreClosedAtOnceUntilSwitchedBack) {
  std::unique_ptr<TradeClientForTesting> trader = LogOnTrader();
  ASSERT_TRUE(trader);
  EXPECT_EQ("refuse-feed-connections: new data-feed and market-data connections are closed at once",
            server().RunControlLine("refuse-feed-connections on"));
  for (const std::string& port : {data_feed_port(), market_data_port()}) {
    SCOPED_TRACE(port);
    RawConnection raw(port, false);
    // Without TLS the connection can open before the broker closes it, so the refusal shows only
    // as the close that follows. On the trade port the handshake never completes, and connected()
    // is already false.
    ASSERT_TRUE(raw.connected());
    EXPECT_TRUE(raw.WaitForClose());
  }
  // This session was logged on before the switch, which concerns the two feed ports only, so it
  // must see no error or disconnect.
  ExpectTradeSessionUndisturbed(*trader);
  EXPECT_EQ("refuse-feed-connections: feed connections accepted",
            server().RunControlLine("refuse-feed-connections off"));
  std::size_t cursor = 0;
  // A fresh feed sign-on from the same trade session must work again, which shows that the refusal
  // left the session's code usable.
  EXPECT_TRUE(ConnectFeed(*trader, &cursor));
}

}  // namespace
}  // namespace testbroker_test
