// Heartbeat, lost connections, reconnects and closing of the authentication session.
#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <thread>

#include "authentication_session_fixture_for_testing.h"
#include "korvane/net_errors.h"
#include "stalled_listener_for_testing.h"

namespace korvane_test {
namespace {

using AuthenticationReconnectTest = AuthenticationSessionTest;
namespace net = korvane::net;

int CountMessages(const NetLogForTesting& log, const std::string& text) {
  int count = 0;
  for (const std::string& message : log.Messages()) count += message.find(text) != std::string::npos;
  return count;
}

TEST_F(AuthenticationReconnectTest, AQuietConnectionSendsHeartBeatsUntilTheServerRefusesThem) {
  UseHeartBeatTick(std::chrono::milliseconds(10));
  // Two ticks of the interval's five seconds each.
  configuration_.SetHeartBeatInterval(12);
  std::shared_ptr<TlsPeer> peer = LogOn();
  ASSERT_TRUE(peer);
  ReceivedRequest heartbeat;
  ASSERT_TRUE(peer->Receive(&heartbeat));
  EXPECT_EQ("HeartBeat", heartbeat.type);
  EXPECT_EQ("", heartbeat.step);
  EXPECT_EQ(kSessionCode, heartbeat.session);
  EXPECT_EQ("1", heartbeat.product);

  // Refused, in whatever letter case: reported, and no heartbeat leaves any more.
  peer->Send(HeartBeatReply("<Error ErrNo=\"1\"/>"));
  ASSERT_TRUE(delegate_.WaitFor(Kind::kDisconnect));
  const std::vector<Event> events = delegate_.Events();
  ASSERT_GE(events.size(), 2u);
  EXPECT_EQ(Kind::kError, events[events.size() - 2].kind);
  EXPECT_EQ(net::ERR_CONNECTION_FAILED, events[events.size() - 2].code);
  EXPECT_EQ(net::ERR_CONNECTION_FAILED, events.back().code);
  // Heartbeats that left before the refusal was read may still be on their way.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  peer->Discard();
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  session_->SendXml("<TASK><MESSAGE Type=\"APIReq\"><MARKER/></MESSAGE></TASK>");
  ReceivedRequest next;
  ASSERT_TRUE(peer->Receive(&next));
  EXPECT_EQ("MARKER", next.Name()) << "ten quiet ticks without a heartbeat";
  EXPECT_FALSE(peer->closed()) << "a refused heartbeat leaves the connection up";

  // Accepted again: the heartbeat resumes.
  peer->Send(HeartBeatReply("<answer Result=\"1\"/>"));
  ASSERT_TRUE(peer->Receive(&next));
  EXPECT_EQ("HeartBeat", next.Name());
}

TEST_F(AuthenticationReconnectTest, ALostConnectionIsMadeAgainAndTheWholeLogonRepeated) {
  std::shared_ptr<TlsPeer> first = LogOn();
  ASSERT_TRUE(first);
  first->Drop();
  Event lost;
  ASSERT_TRUE(delegate_.WaitFor(Kind::kError, &lost));
  EXPECT_EQ(net::ERR_CONNECTION_FAILED, lost.code);

  std::vector<ReceivedRequest> seen;
  std::shared_ptr<TlsPeer> second = AcceptLogonRequest(&seen);
  ASSERT_TRUE(second);
  EXPECT_EQ("", seen[0].session) << "the logon starts without the old session code";
  ASSERT_TRUE(PlayVerificationLogon(*second, &seen));
  EXPECT_EQ(std::string("R") + kFileVersion, seen[2].Get("VersionNo")) << "a verification after a reconnect is marked";
  ASSERT_TRUE(delegate_.WaitForLogon(net::OK));

  std::vector<Kind> kinds;
  std::vector<int> codes;
  for (const Event& event : delegate_.Events()) {
    kinds.push_back(event.kind);
    codes.push_back(event.code);
  }
  EXPECT_EQ((std::vector<Kind>{Kind::kLogon, Kind::kLogon, Kind::kError, Kind::kLogon, Kind::kLogon}), kinds);
  EXPECT_EQ((std::vector<int>{1, 0, net::ERR_CONNECTION_FAILED, 1, 0}), codes);

  session_->SendXml("<TASK><MESSAGE Type=\"APIReq\"><MARKER/></MESSAGE></TASK>");
  ReceivedRequest marker;
  ASSERT_TRUE(second->ReceiveSkippingHeartBeats(&marker));
  EXPECT_EQ(kSessionCode, marker.session);
}

// A login of several accounts: the user picked A2 at the sign-on. After a reconnect no one is
// there to pick, so the session logs A2 on again by itself; a list that no longer names it
// goes to the delegate's account step as at the sign-on.
TEST_F(AuthenticationReconnectTest, ALogonAfterAReconnectTakesTheAccountPickedBeforeFromSeveral) {
  std::atomic<int> account_steps{0};
  delegate_.on_event = [&](const Event& event) {
    if (event.kind != Kind::kLogon || RootAttribute(event.text, "API") != "E_ACCOUNT_LIST") return;
    ++account_steps;
    session_->HandleAccountSelection(event.text.c_str(), "A2");
  };
  // A verification logon on the next connection whose account list has `rows`; the account
  // it logged on, once it did.
  const auto logon = [this](const std::string& rows) -> std::string {
    std::shared_ptr<TlsPeer> peer = AcceptLogonRequest();
    std::vector<ReceivedRequest> seen;
    if (!peer ||
        !peer->Play({{"SSO_REQUEST_VERIFY", RequestVerifyAnswer()},
                     {"SSO_PIN_VERIFY", VerifyAnswer("SSO_PIN_VERIFY", "1")},
                     {"E_ACCOUNT_LIST", AccountList(2, rows)},
                     {"E_ACCOUNT_LOGON", AccountLogon("1")}},
                    &seen) ||
        seen.back().step != "E_ACCOUNT_LOGON" || !delegate_.WaitForLogon(net::OK)) {
      return "no logon";
    }
    peer->Drop();
    return seen.back().Get("AccountID");
  };
  const std::string two = "<ROW AccountID=\"A1\"/><ROW AccountID=\"A2\"/>";
  StoreDeviceCredentials();
  Start();
  EXPECT_EQ("A2", logon(two));
  EXPECT_EQ(1, account_steps.load());

  ASSERT_TRUE(delegate_.WaitFor(Kind::kError));
  EXPECT_EQ("A2", logon(two));
  EXPECT_EQ(1, account_steps.load()) << "nobody was asked again";

  // The server no longer lists A2: the account step is the delegate's again.
  ASSERT_TRUE(delegate_.WaitFor(Kind::kError));
  EXPECT_EQ("A2", logon("<ROW AccountID=\"A1\"/><ROW AccountID=\"A3\"/>")) << "the delegate's pick";
  EXPECT_EQ(2, account_steps.load());
}

TEST_F(AuthenticationReconnectTest, ACallersDocumentDuringTheLogonAfterAReconnectStaysOutOfTheConversation) {
  std::shared_ptr<TlsPeer> first = LogOn();
  ASSERT_TRUE(first);
  first->Drop();
  ASSERT_TRUE(delegate_.WaitFor(Kind::kError));

  // The new session code is known and the logon is half-way when a caller sends: had the
  // document gone out, the server's answer to it would have been taken for the logon's.
  std::shared_ptr<TlsPeer> second = AcceptLogonRequest();
  ASSERT_TRUE(second);
  ASSERT_TRUE(second->Play({{"SSO_REQUEST_VERIFY", RequestVerifyAnswer()}}));
  session_->SendXml("<TASK><MESSAGE Type=\"APIReq\" Reference=\"41\"><EARLY/></MESSAGE></TASK>");
  char severity = 0;
  EXPECT_TRUE(log_.WaitForMessage("not logged on, dropped: ", &severity));
  EXPECT_EQ('W', severity);
  // Its caller hears at once that no answer will come.
  Event unanswered;
  ASSERT_TRUE(delegate_.WaitFor(Kind::kUnanswered, &unanswered));
  EXPECT_EQ(net::ERR_SOCKET_NOT_CONNECTED, unanswered.code);
  EXPECT_EQ("41", unanswered.text);
  ASSERT_TRUE(second->Play({{"SSO_PIN_VERIFY", VerifyAnswer("SSO_PIN_VERIFY", "1")},
                            {"E_ACCOUNT_LIST", AccountList(1, "<ROW AccountID=\"A1\"/>")},
                            {"E_ACCOUNT_LOGON", AccountLogon("1")}}));
  ASSERT_TRUE(delegate_.WaitForLogon(net::OK));

  session_->SendXml("<TASK><MESSAGE Type=\"APIReq\"><MARKER/></MESSAGE></TASK>");
  ReceivedRequest next;
  ASSERT_TRUE(second->ReceiveSkippingHeartBeats(&next));
  EXPECT_EQ("MARKER", next.Name()) << "the early document was never sent";
}

// A caller's document with its reference, and the server's answer to one.
std::string Request(int reference) {
  return "<TASK><MESSAGE Type=\"APIReq\" Reference=\"" + std::to_string(reference) +
         "\"><CLIENT_ORDER_REQUESTCREATE/></MESSAGE></TASK>";
}
std::string ReplyTo(int reference) {
  return "<TASKREPLY><MESSAGE Type=\"APIReqReply\" Reference=\"" + std::to_string(reference) +
         "\"><ANSWER API=\"CLIENT_ORDER_REQUESTCREATE\"/></MESSAGE></TASKREPLY>";
}

// The documents sent over a connection that is lost before their answers come are told once,
// as the next connection starts; the answered one is not, and none is sent again.
TEST_F(AuthenticationReconnectTest, DocumentsUnansweredWhenTheConnectionIsLostAreToldAndNotSentAgain) {
  std::shared_ptr<TlsPeer> first = LogOn();
  ASSERT_TRUE(first);
  for (int reference : {51, 52, 53}) session_->SendXml(Request(reference).c_str());
  ReceivedRequest received;
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(first->ReceiveSkippingHeartBeats(&received));
  first->Send(ReplyTo(52));
  ASSERT_TRUE(delegate_.WaitFor(Kind::kReadXml));
  EXPECT_EQ(0, delegate_.Count(Kind::kUnanswered)) << "nothing is told while the connection is up";
  first->Drop();

  std::shared_ptr<TlsPeer> second = AcceptLogonRequest();
  ASSERT_TRUE(second);
  Event unanswered;
  ASSERT_TRUE(delegate_.WaitFor(Kind::kUnanswered, &unanswered));
  EXPECT_EQ(net::ERR_CONNECTION_FAILED, unanswered.code);
  EXPECT_EQ("51,53", unanswered.text);
  ASSERT_TRUE(PlayVerificationLogon(*second));
  ASSERT_TRUE(delegate_.WaitForLogon(net::OK));
  session_->SendXml("<TASK><MESSAGE Type=\"APIReq\"><MARKER/></MESSAGE></TASK>");
  ASSERT_TRUE(second->ReceiveSkippingHeartBeats(&received));
  EXPECT_EQ("MARKER", received.Name()) << "nothing of the lost connection was sent again";

  // The new connection's own documents are its own: lost with it, only they are told.
  session_->SendXml(Request(54).c_str());
  ASSERT_TRUE(second->ReceiveSkippingHeartBeats(&received));
  second->Drop();
  ASSERT_TRUE(delegate_.WaitFor(Kind::kUnanswered, &unanswered));
  EXPECT_EQ("54", unanswered.text);
  EXPECT_EQ(2, delegate_.Count(Kind::kUnanswered));
}

TEST_F(AuthenticationReconnectTest, DocumentsUnansweredAtTheFinalCloseAreTold) {
  configuration_.SetReconnectTimeout(0);
  std::shared_ptr<TlsPeer> peer = LogOn();
  ASSERT_TRUE(peer);
  session_->SendXml(Request(61).c_str());
  ReceivedRequest received;
  ASSERT_TRUE(peer->ReceiveSkippingHeartBeats(&received));
  server_.StopListening();
  peer->Drop();
  ASSERT_TRUE(delegate_.WaitFor(Kind::kDisconnect));
  Event unanswered;
  ASSERT_TRUE(delegate_.WaitFor(Kind::kUnanswered, &unanswered));
  EXPECT_EQ(net::ERR_CONNECTION_FAILED, unanswered.code);
  EXPECT_EQ("61", unanswered.text);
  // A document after the final close was never sent.
  session_->SendXml(Request(62).c_str());
  ASSERT_TRUE(delegate_.WaitFor(Kind::kUnanswered, &unanswered));
  EXPECT_EQ(net::ERR_SOCKET_NOT_CONNECTED, unanswered.code);
  EXPECT_EQ("62", unanswered.text);
}

TEST_F(AuthenticationReconnectTest, EachFailedAttemptIsReportedAndRetried) {
  std::shared_ptr<TlsPeer> peer = LogOn();
  ASSERT_TRUE(peer);
  server_.StopListening();
  peer->Drop();
  for (int attempt = 0; attempt < 3; ++attempt) {
    Event failed;
    ASSERT_TRUE(delegate_.WaitFor(Kind::kError, &failed)) << attempt;
    EXPECT_EQ(net::ERR_CONNECTION_FAILED, failed.code);
  }
  EXPECT_EQ(0, delegate_.Count(Kind::kDisconnect)) << "within the reconnect time-out";
  session_.reset();
  EXPECT_EQ(1, delegate_.Count(Kind::kDisconnect));
}

// The broker takes the new connections but never answers their handshake: each attempt
// ends at the connect time-out as a failed connection, and the next one follows.
TEST_F(AuthenticationReconnectTest, AReconnectWhoseHandshakeIsNeverAnsweredFailsAtTheTimeOutAndIsRetried) {
  timings_.connect_timeout = std::chrono::milliseconds(100);
  korvane::net::SetSessionTimingsForTesting(timings_);
  std::shared_ptr<TlsPeer> peer = LogOn();
  ASSERT_TRUE(peer);
  server_.HoldHandshakes();
  peer->Drop();
  Event lost;
  ASSERT_TRUE(delegate_.WaitFor(Kind::kError, &lost));
  EXPECT_EQ(net::ERR_CONNECTION_FAILED, lost.code);
  for (int attempt = 0; attempt < 2; ++attempt) {
    SCOPED_TRACE(attempt);
    Event failed;
    ASSERT_TRUE(delegate_.WaitFor(Kind::kError, &failed));
    EXPECT_EQ(net::ERR_CONNECTION_FAILED, failed.code);
  }
  EXPECT_TRUE(server_.WaitForHeldConnections(2));
  char severity = 0;
  EXPECT_TRUE(log_.WaitForMessage("Connect time-out", &severity));
  EXPECT_EQ('W', severity);
  EXPECT_EQ(0, delegate_.Count(Kind::kDisconnect)) << "within the reconnect time-out";
}

// A server whose accept queue is full drops the SYN: the connect itself never completes.
TEST_F(AuthenticationReconnectTest, AConnectThatIsNeverTakenFailsTheLogonAtTheTimeOut) {
  timings_.connect_timeout = std::chrono::milliseconds(100);
  korvane::net::SetSessionTimingsForTesting(timings_);
  StalledListenerForTesting stalled(StalledListenerForTesting::Mode::kFullBacklog);
  ASSERT_TRUE(stalled.ok());
  AuthenticationClientSession session(&configuration_, &delegate_);
  const std::string port = stalled.port();
  session.Bind("127.0.0.1", port.c_str(), kLogin, kPassword, true, "", "", "");
  session.Connect();
  Event failed;
  ASSERT_TRUE(delegate_.WaitFor(Kind::kLogon, &failed));
  EXPECT_EQ(net::ERR_CONNECTION_FAILED, failed.code);
  EXPECT_TRUE(log_.WaitForMessage("Connect time-out"));
}

TEST_F(AuthenticationReconnectTest, AfterTheReconnectTimeOutTheNextFailureIsFinal) {
  configuration_.SetReconnectTimeout(0);
  std::shared_ptr<TlsPeer> peer = LogOn();
  ASSERT_TRUE(peer);
  server_.StopListening();
  peer->Drop();
  Event closed;
  ASSERT_TRUE(delegate_.WaitFor(Kind::kDisconnect, &closed));
  EXPECT_EQ(net::ERR_CONNECTION_FAILED, closed.code);
  EXPECT_EQ(1, delegate_.Count(Kind::kError)) << "the loss that started the cycle";
  EXPECT_TRUE(log_.WaitForMessage("Reconnect timeout."));
}

// A logon (here the PIN step, which counts as one for the reconnect) that comes in while a
// reconnect time-out has run out but has not been handled yet still ends that time-out: the
// next lost connection is reconnected, not final.
TEST_F(AuthenticationReconnectTest, ALogonBesideAnExpiredTimeOutStillEndsIt) {
  configuration_.SetReconnectTimeout(0);
  std::atomic<bool> hold_next_error{false};
  std::promise<void> held;
  std::promise<void> go;
  std::shared_future<void> go_future = go.get_future().share();
  struct EndSession {
    std::unique_ptr<AuthenticationClientSession>& session;
    std::promise<void>& go;
    bool released = false;
    ~EndSession() {
      if (!released) go.set_value();
      session.reset();
    }
  } end_session{session_, go};
  // Holds the I/O thread in the report of the loss, just after it armed the time-out.
  delegate_.on_event = [&](const Event& event) {
    if (event.kind != Kind::kError || !hold_next_error.exchange(false)) return;
    held.set_value();
    go_future.wait();
  };
  Event pin_step;
  std::shared_ptr<TlsPeer> first = PlayUpToPinChange(&pin_step);
  ASSERT_TRUE(first);
  session_->HandleForceChangePassword(pin_step.text.c_str(), "new-pin-1");
  ReceivedRequest change;
  ASSERT_TRUE(first->Receive(&change));
  ASSERT_EQ("SSO_FORCE_CHANGE_PIN", change.Name());

  hold_next_error = true;
  first->Drop();
  ASSERT_EQ(std::future_status::ready, held.get_future().wait_for(kTimeout));
  // The time-out of zero seconds has run out; the user answers the PIN step meanwhile.
  session_->HandleForceChangePassword(pin_step.text.c_str(), "new-pin-2");
  end_session.released = true;
  go.set_value();

  std::shared_ptr<TlsPeer> second = server_.Accept();
  ASSERT_TRUE(second);
  ReceivedRequest logon;
  ASSERT_TRUE(second->Receive(&logon));
  second->Drop();
  EXPECT_TRUE(server_.Accept()) << "the loss after the logon is reconnected";
  EXPECT_EQ(0, delegate_.Count(Kind::kDisconnect));
}

TEST_F(AuthenticationReconnectTest, StopReconnectMakesTheNextLossFinal) {
  std::shared_ptr<TlsPeer> peer = LogOn();
  ASSERT_TRUE(peer);
  session_->StopReconnect();
  peer->Drop();
  Event closed;
  ASSERT_TRUE(delegate_.WaitFor(Kind::kDisconnect, &closed));
  EXPECT_EQ(net::ERR_CONNECTION_FAILED, closed.code);
  EXPECT_EQ(0, delegate_.Count(Kind::kError));
}

TEST_F(AuthenticationReconnectTest, BeforeTheFirstLogonALossIsFinal) {
  for (const bool reachable : {true, false}) {
    SCOPED_TRACE(reachable ? "lost while logging on" : "server unreachable");
    TradeServerForTesting server;
    if (!reachable) server.StopListening();
    NetLogForTesting log;
    RecordingAuthenticationDelegate delegate;
    AuthenticationClientSession session(&configuration_, &delegate);
    const std::string port = server.port();
    session.Bind("127.0.0.1", port.c_str(), kLogin, kPassword, true, "", "", "");
    session.Connect();
    if (reachable) {
      std::shared_ptr<TlsPeer> peer = server.Accept();
      ASSERT_TRUE(peer);
      ReceivedRequest logon;
      ASSERT_TRUE(peer->Receive(&logon));
      peer->Drop();
    }
    Event failed;
    ASSERT_TRUE(delegate.WaitFor(Kind::kLogon, &failed));
    EXPECT_EQ(net::ERR_CONNECTION_FAILED, failed.code);
    EXPECT_EQ("", failed.session_code);
    EXPECT_EQ("", failed.text);
    // Several reconnect delays: no new attempt is made.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(1, CountMessages(log, "DoConnect"));
    EXPECT_EQ(0, delegate.Count(Kind::kError));
    EXPECT_EQ(0, delegate.Count(Kind::kDisconnect));
  }
}

TEST_F(AuthenticationReconnectTest, DisconnectReportsOnlyAfterALogon) {
  Start(true);
  std::shared_ptr<TlsPeer> peer = server_.Accept();
  ASSERT_TRUE(peer);
  session_->Disconnect();
  EXPECT_TRUE(peer->WaitForClose());
  session_.reset();
  EXPECT_TRUE(delegate_.Events().empty());

  std::shared_ptr<TlsPeer> logged_on = LogOn();
  ASSERT_TRUE(logged_on);
  session_->Disconnect();
  Event closed;
  ASSERT_TRUE(delegate_.WaitFor(Kind::kDisconnect, &closed));
  EXPECT_EQ(net::OK, closed.code);
  EXPECT_TRUE(logged_on->WaitForClose());
}

}  // namespace
}  // namespace korvane_test
