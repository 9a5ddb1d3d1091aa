// The TCP client session against loopback servers written with asio in the tests and the
// test broker's SOCKS5 proxy. The server side of each conversation reads like a script: what the session
// sends, what the server answers, what the delegate then sees.
#include "korvane/tcp_client_session.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "korvane/net_errors.h"
#include "korvane/session_configuration.h"
#include "korvane/session_io.h"
#include "loopback_server_for_testing.h"
#include "net_log_for_testing.h"
#include "recording_delegate_for_testing.h"
#include "stalled_listener_for_testing.h"
#include "testbroker/socks5_proxy.h"
#include "torviapi/reference_id.h"

namespace korvane_test {
namespace {

using korvane::net::SessionConfiguration;
using korvane::net::SessionTimings;
using korvane::net::TcpClientSession;
using Kind = RecordingDelegate::Kind;
using Role = RecordingDelegate::Role;

const std::string kSessionCode = "SESSION-CODE-0042";
const std::string kFingerprint = "****0042";

constexpr auto kXml = korvane_common::PACKET_OPTION_XML;
constexpr auto kKLine = korvane_common::PACKET_OPTION_KLINE;
constexpr auto kReport = korvane_common::PACKET_OPTION_REPORT;

std::string SessionReply(const std::string& type, const std::string& body = std::string()) {
  return "<TASKREPLY><MESSAGE Type=\"" + type + "\">" + body + "</MESSAGE></TASKREPLY>";
}

std::string VerifyReply(const std::string& result) {
  return SessionReply("SessionVerifyReply", "<ANSWER Result=\"" + result + "\"/>");
}

std::string SessionHeartBeatReply(const std::string& tag, const std::string& result = "1") {
  return SessionReply("HeartBeatReply", "<" + tag + " Result=\"" + result + "\"/>");
}

std::string Request(const std::string& type, const std::string& attributes = std::string()) {
  return "<TASK><MESSAGE Type=\"" + type + "\" " + attributes + "/></TASK>";
}

bool IsPositiveReference(const std::string& text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos && std::stol(text) > 0;
}

class TcpClientSessionTest : public ::testing::Test {
 protected:
  TcpClientSessionTest() {
    // No heartbeat unless a test asks for one; reconnects without the second's wait.
    timings_.heartbeat_tick = std::chrono::hours(1);
    timings_.reconnect_delay = std::chrono::milliseconds(20);
    korvane::net::SetSessionTimingsForTesting(timings_);
  }
  ~TcpClientSessionTest() override { korvane::net::SetSessionTimingsForTesting(SessionTimings()); }

  void Start(Role role, korvane_common::PacketOption option = kXml, const std::string& host = "127.0.0.1",
             std::string port = std::string()) {
    if (port.empty()) port = server_.port();
    if (!delegate_) delegate_ = std::make_unique<RecordingDelegate>(role);
    session_ = std::make_unique<TcpClientSession>(&configuration_, delegate_.get(), option);
    session_->Bind(host.c_str(), port.c_str());
    session_->Connect(kSessionCode);
  }

  // The next connection, once the session has asked to verify its code.
  std::shared_ptr<PeerConnection> AcceptAskedToVerify(ReceivedMessage* verify = nullptr) {
    std::shared_ptr<PeerConnection> peer = server_.Accept();
    ReceivedMessage message;
    if (!peer || !peer->ReadMessage("SessionVerifyReq", verify ? verify : &message)) return nullptr;
    return peer;
  }

  // The next connection, once its session code is verified and the delegate knows.
  std::shared_ptr<PeerConnection> AcceptVerified() {
    std::shared_ptr<PeerConnection> peer = AcceptAskedToVerify();
    if (!peer) return nullptr;
    peer->SendFrame(kXml, VerifyReply("1"));
    if (!delegate_->WaitFor(Kind::kConnect)) return nullptr;
    return peer;
  }

  // A data-feed session whose heartbeat falls due after two quiet ticks of 5 ms, once its
  // first connection is verified.
  std::shared_ptr<PeerConnection> StartWithQuickHeartBeat() {
    timings_.heartbeat_tick = std::chrono::milliseconds(5);
    korvane::net::SetSessionTimingsForTesting(timings_);
    configuration_.SetHeartBeatInterval(10);
    Start(Role::kDataFeed);
    return AcceptVerified();
  }

  std::string Prefix() const { return "127.0.0.1:" + server_.port() + "]" + kFingerprint + "] "; }

  NetLogForTesting log_;
  SessionTimings timings_;
  TestIoThread server_io_;
  LoopbackListener server_{server_io_};
  SessionConfiguration configuration_;
  std::unique_ptr<RecordingDelegate> delegate_;
  std::unique_ptr<TcpClientSession> session_;
};

TEST_F(TcpClientSessionTest, VerifiesItsSessionCodeBeforeAnyTraffic) {
  Start(Role::kDataFeed);
  ReceivedMessage verify;
  std::shared_ptr<PeerConnection> peer = AcceptAskedToVerify(&verify);
  ASSERT_TRUE(peer);
  EXPECT_EQ(kXml, verify.option);
  EXPECT_EQ(kSessionCode, verify.session);
  EXPECT_TRUE(IsPositiveReference(verify.reference)) << verify.reference;
  EXPECT_EQ("1", verify.product);

  // Before the answer: a stream is dropped silently, other XML as "Unkown Error!".
  peer->SendFrame(kKLine, "early");
  peer->SendFrame(kXml, SessionReply("Quote", "<ANSWER Early=\"1\"/>"));
  peer->SendFrame(kXml, VerifyReply("1"));
  const std::string quote = SessionReply("Quote", "<ANSWER Password=\"hunter2\"/>");
  peer->SendFrame(kKLine, "late");
  peer->SendFrame(kXml, quote);

  RecordingDelegate::Event event;
  ASSERT_TRUE(delegate_->WaitFor(Kind::kConnect));
  ASSERT_TRUE(delegate_->WaitFor(Kind::kReadStream, &event));
  EXPECT_EQ("late", event.text);
  EXPECT_EQ(kKLine, event.option);
  ASSERT_TRUE(delegate_->WaitFor(Kind::kReadXml, &event));
  EXPECT_EQ(quote, event.text);
  EXPECT_EQ(1, delegate_->Count(Kind::kReadStream));
  EXPECT_EQ(1, delegate_->Count(Kind::kReadXml));
  char severity = 0;
  EXPECT_TRUE(log_.WaitForMessage(Prefix() + "Unkown Error!", &severity));
  EXPECT_EQ('E', severity);

  // The caller's own Session attribute is replaced by the session's code.
  session_->SendXml(Request("Subscribe", "Session=\"forged\" Symbol=\"HSI\"").c_str());
  ReceivedMessage sent;
  ASSERT_TRUE(peer->ReadMessage("Subscribe", &sent));
  EXPECT_EQ(kSessionCode, sent.session);
  EXPECT_EQ(kXml, sent.option);

  // The wire carries the secrets; the log does not.
  ASSERT_TRUE(log_.WaitForMessage("Subscribe"));
  const std::string logged = log_.Text();
  EXPECT_EQ(std::string::npos, logged.find(kSessionCode));
  EXPECT_EQ(std::string::npos, logged.find("hunter2"));
  EXPECT_NE(std::string::npos, logged.find("Password=\"******\""));
  EXPECT_NE(std::string::npos, logged.find(Prefix() + "DoConnect"));
}

TEST_F(TcpClientSessionTest, ARejectedSessionCodeEndsTheSession) {
  Start(Role::kDataFeed);
  std::shared_ptr<PeerConnection> peer = server_.Accept();
  ASSERT_TRUE(peer);
  ReceivedMessage verify;
  ASSERT_TRUE(peer->ReadMessage("SessionVerifyReq", &verify));
  peer->SendFrame(kXml, VerifyReply("0"));

  ASSERT_TRUE(delegate_->WaitFor(Kind::kDisconnect));
  char severity = 0;
  EXPECT_TRUE(log_.WaitForMessage(Prefix() + "Invalid [Session Code].", &severity));
  EXPECT_EQ('W', severity);
  // The session ends for good: its I/O thread stops, so nothing is retried.
  EXPECT_TRUE(log_.WaitForMessage("Stop io_service."));
  EXPECT_TRUE(peer->WaitForClose());
  EXPECT_EQ(0, delegate_->Count(Kind::kConnect));
  EXPECT_EQ(0, delegate_->Count(Kind::kError));
}

TEST_F(TcpClientSessionTest, TheReportSessionReadsOption2AsXmlAndKeepsOtherOptions) {
  Start(Role::kReport, kReport);
  std::shared_ptr<PeerConnection> peer = server_.Accept();
  ASSERT_TRUE(peer);
  // No verification: the connection is usable at once.
  ASSERT_TRUE(delegate_->WaitFor(Kind::kConnect));

  const std::string report = SessionReply("ReportReply");
  const std::string heartbeat = SessionHeartBeatReply("ERROR");
  peer->SendFrame(korvane_common::PACKET_OPTION_REPORT_REPLY, report);
  peer->SendFrame(kReport, "%PDF");
  peer->SendFrame(kXml, heartbeat);

  RecordingDelegate::Event event;
  ASSERT_TRUE(delegate_->WaitFor(Kind::kReadXml, &event));
  EXPECT_EQ(report, event.text);
  ASSERT_TRUE(delegate_->WaitFor(Kind::kReadStream, &event));
  EXPECT_EQ("%PDF", event.text);
  EXPECT_EQ(kReport, event.option);
  // Without verification even a refused heartbeat is the delegate's business.
  ASSERT_TRUE(delegate_->WaitFor(Kind::kReadXml, &event));
  EXPECT_EQ(heartbeat, event.text);
  EXPECT_EQ(0, delegate_->Count(Kind::kError));

  session_->SendXml(Request("ReportReq").c_str());
  ReceivedMessage sent;
  ASSERT_TRUE(peer->ReadMessage("ReportReq", &sent));
  EXPECT_EQ(kReport, sent.option);
}

TEST_F(TcpClientSessionTest, LogonType2FramesItsXmlWithOption1) {
  configuration_.SetLogonType(SessionConfiguration::LOGON_TYPE_XML_OPTION_1);
  Start(Role::kDataFeed);
  std::shared_ptr<PeerConnection> peer = server_.Accept();
  ASSERT_TRUE(peer);
  ReceivedMessage verify;
  ASSERT_TRUE(peer->ReadMessage("SessionVerifyReq", &verify));
  EXPECT_EQ(korvane_common::PACKET_OPTION_XML_LOGON_TYPE_2, verify.option);
}

TEST_F(TcpClientSessionTest, ReconnectsAndVerifiesAgainAfterTheServerCloses) {
  Start(Role::kDataFeed);
  std::shared_ptr<PeerConnection> first = AcceptVerified();
  ASSERT_TRUE(first);
  first->Close();

  RecordingDelegate::Event error;
  ASSERT_TRUE(delegate_->WaitFor(Kind::kError, &error));
  EXPECT_EQ(korvane::net::ERR_CONNECTION_FAILED, error.code);
  EXPECT_TRUE(log_.WaitForMessage("AsyncRead Error:"));
  std::shared_ptr<PeerConnection> second = AcceptVerified();
  ASSERT_TRUE(second);

  const std::string quote = SessionReply("Quote");
  second->SendFrame(kXml, quote);
  RecordingDelegate::Event event;
  ASSERT_TRUE(delegate_->WaitFor(Kind::kReadXml, &event));
  EXPECT_EQ(quote, event.text);
}

TEST_F(TcpClientSessionTest, ANameThatDoesNotResolveIsAFailedConnection) {
  Start(Role::kDataFeed, kXml, "no-such-server.invalid", "9");
  RecordingDelegate::Event error;
  ASSERT_TRUE(delegate_->WaitFor(Kind::kError, &error));
  EXPECT_EQ(korvane::net::ERR_CONNECTION_FAILED, error.code);
  char severity = 0;
  EXPECT_TRUE(log_.WaitForMessage("Connect Error:", &severity));
  EXPECT_EQ('W', severity);
  // And it is tried again, like any failed connection.
  EXPECT_TRUE(delegate_->WaitFor(Kind::kError));
}

// A server whose accept queue is full drops the SYN, so the connect never completes on its
// own: the attempt fails at the connect time-out and the session tries again.
TEST_F(TcpClientSessionTest, AConnectThatIsNeverTakenFailsAtTheTimeOutAndIsRetried) {
  timings_.connect_timeout = std::chrono::milliseconds(100);
  korvane::net::SetSessionTimingsForTesting(timings_);
  StalledListenerForTesting stalled(StalledListenerForTesting::Mode::kFullBacklog);
  ASSERT_TRUE(stalled.ok());
  Start(Role::kDataFeed, kXml, "127.0.0.1", stalled.port());
  for (int attempt = 0; attempt < 2; ++attempt) {
    SCOPED_TRACE(attempt);
    RecordingDelegate::Event error;
    ASSERT_TRUE(delegate_->WaitFor(Kind::kError, &error));
    EXPECT_EQ(korvane::net::ERR_CONNECTION_FAILED, error.code);
  }
  char severity = 0;
  EXPECT_TRUE(log_.WaitForMessage("Connect time-out", &severity));
  EXPECT_EQ('W', severity);
  EXPECT_EQ(0, delegate_->Count(Kind::kConnect));
}

TEST_F(TcpClientSessionTest, ConnectsThroughASocks5Proxy) {
  testbroker::Socks5Proxy proxy(testbroker::Socks5Proxy::Behaviour::kRelay);
  configuration_.SetProxyService(SessionConfiguration::PROXY_SOCKS5, "127.0.0.1", std::to_string(proxy.port()), "user",
                                 "secret");
  Start(Role::kDataFeed);

  std::string greeting;
  ASSERT_TRUE(proxy.WaitForGreeting(&greeting));
  EXPECT_EQ(std::string("\x05\x01\x00", 3), greeting);
  testbroker::Socks5Proxy::Request request;
  ASSERT_TRUE(proxy.WaitForRequest(&request));
  EXPECT_EQ("127.0.0.1", request.host);
  EXPECT_EQ(server_.port(), std::to_string(request.port));

  std::shared_ptr<PeerConnection> peer = AcceptVerified();
  ASSERT_TRUE(peer);
  const std::string quote = SessionReply("Quote");
  peer->SendFrame(kXml, quote);
  RecordingDelegate::Event event;
  ASSERT_TRUE(delegate_->WaitFor(Kind::kReadXml, &event));
  EXPECT_EQ(quote, event.text);
}

TEST_F(TcpClientSessionTest, AFailingProxyHandshakeIsAFailedConnection) {
  testbroker::Socks5Proxy proxy(testbroker::Socks5Proxy::Behaviour::kRefuseMethods);
  configuration_.SetProxyService(SessionConfiguration::PROXY_SOCKS5, "127.0.0.1", std::to_string(proxy.port()), "", "");
  Start(Role::kDataFeed);

  RecordingDelegate::Event error;
  ASSERT_TRUE(delegate_->WaitFor(Kind::kError, &error));
  EXPECT_EQ(korvane::net::ERR_CONNECTION_FAILED, error.code);
  char severity = 0;
  EXPECT_TRUE(log_.WaitForMessage("Connect Error:net::ERR_SOCKS_CONNECTION_FAILED", &severity));
  EXPECT_EQ('W', severity);
  // A new attempt follows, through the proxy again.
  std::string greeting;
  ASSERT_TRUE(proxy.WaitForGreeting(&greeting));
  ASSERT_TRUE(proxy.WaitForGreeting(&greeting));
  EXPECT_TRUE(delegate_->WaitFor(Kind::kError));
}

TEST_F(TcpClientSessionTest, SendsHeartBeatsWhileQuietAndStopsWhileTheyAreRefused) {
  std::shared_ptr<PeerConnection> peer = StartWithQuickHeartBeat();
  ASSERT_TRUE(peer);

  ReceivedMessage heartbeat;
  ASSERT_TRUE(peer->ReadMessage("HeartBeat", &heartbeat));
  EXPECT_EQ(kSessionCode, heartbeat.session);
  EXPECT_EQ("1", heartbeat.product);
  EXPECT_EQ(kXml, heartbeat.option);

  // A refused heartbeat is reported once; a second refusal changes nothing.
  peer->SendFrame(kXml, SessionHeartBeatReply("error"));
  RecordingDelegate::Event error;
  ASSERT_TRUE(delegate_->WaitFor(Kind::kError, &error));
  EXPECT_EQ(korvane::net::ERR_CONNECTION_FAILED, error.code);
  peer->SendFrame(kXml, SessionHeartBeatReply("ERROR"));
  peer->SendFrame(kXml, SessionReply("Probe"));
  ASSERT_TRUE(delegate_->WaitFor(Kind::kReadXml));
  EXPECT_EQ(1, delegate_->Count(Kind::kError));

  // Heartbeats queued before the refusal was read leave before this marker; after it, forty
  // quiet ticks pass without one.
  session_->SendXml(Request("Marker").c_str());
  ReceivedMessage marker;
  ASSERT_TRUE(peer->ReadMessage("Marker", &marker));
  Packet packet;
  EXPECT_FALSE(peer->ReadPacket(&packet, 40 * timings_.heartbeat_tick)) << "a heartbeat while refused";

  // The good answer resumes the heartbeat: one built from now on carries a later number.
  const int now = CSingleReferenceID::GetReferenceID();
  peer->SendFrame(kXml, SessionHeartBeatReply("answer", "1"));
  do {
    ASSERT_TRUE(peer->ReadMessage("HeartBeat", &heartbeat));
  } while (std::stoi(heartbeat.reference) < now);
}

// While a new connection waits for its verification (or, through a proxy, for the proxy's
// handshake) only the verification may be written: neither the heartbeat tick, which goes on
// from the connection before, nor a caller's stream.
TEST_F(TcpClientSessionTest, NothingButTheVerificationLeavesBeforeTheCodeIsAccepted) {
  std::shared_ptr<PeerConnection> first = StartWithQuickHeartBeat();
  ASSERT_TRUE(first);
  ReceivedMessage heartbeat;
  ASSERT_TRUE(first->ReadMessage("HeartBeat", &heartbeat)) << "the tick runs";
  first->Close();
  ASSERT_TRUE(delegate_->WaitFor(Kind::kError));

  std::shared_ptr<PeerConnection> second = server_.Accept();
  ASSERT_TRUE(second);
  Packet packet;
  ASSERT_TRUE(second->ReadPacket(&packet));
  EXPECT_NE(std::string::npos, std::string(packet->data.get(), packet->size).find("Type=\"SessionVerifyReq\""));
  session_->SendStream("early", 5, kKLine);
  EXPECT_FALSE(second->ReadPacket(&packet, 40 * timings_.heartbeat_tick))
      << "written before the verification was answered: " << std::string(packet->data.get(), packet->size);

  second->SendFrame(kXml, VerifyReply("1"));
  ASSERT_TRUE(delegate_->WaitFor(Kind::kConnect));
  session_->SendStream("late", 4, kKLine);
  do {
    ASSERT_TRUE(second->ReadPacket(&packet));
  } while (packet->option != kKLine);
  EXPECT_EQ("late", std::string(packet->data.get(), packet->size)) << "the early stream was dropped";
}

TEST_F(TcpClientSessionTest, ADecodeFailureDeliversWhatCameBeforeAndReconnects) {
  Start(Role::kDataFeed);
  std::shared_ptr<PeerConnection> first = AcceptVerified();
  ASSERT_TRUE(first);
  const std::string quote = SessionReply("Quote");
  first->Write(FrameBytes(kXml, quote) + "\x03 not a frame at all");

  RecordingDelegate::Event event;
  ASSERT_TRUE(delegate_->WaitFor(Kind::kReadXml, &event));
  EXPECT_EQ(quote, event.text);
  char severity = 0;
  EXPECT_TRUE(log_.WaitForMessage("Decompress Error!", &severity));
  EXPECT_EQ('E', severity);
  // The stream cannot be framed again from where it broke: the session starts afresh.
  ASSERT_TRUE(delegate_->WaitFor(Kind::kError, &event));
  EXPECT_EQ(korvane::net::ERR_CONNECTION_FAILED, event.code);
  EXPECT_TRUE(first->WaitForClose());
  std::shared_ptr<PeerConnection> second = AcceptVerified();
  ASSERT_TRUE(second);
  const std::string next = SessionReply("Next");
  second->SendFrame(kXml, next);
  ASSERT_TRUE(delegate_->WaitFor(Kind::kReadXml, &event));
  EXPECT_EQ(next, event.text);
}

// The server ends its sending side while a long write is still under way; once that write
// has gone out, the broken connection is closed rather than left half-open.
TEST_F(TcpClientSessionTest, AReadFailureDuringAWriteClosesOnceTheWriteEnds) {
  Start(Role::kReport, kReport);
  std::shared_ptr<PeerConnection> peer = server_.Accept();
  ASSERT_TRUE(peer);
  ASSERT_TRUE(delegate_->WaitFor(Kind::kConnect));

  peer->PauseReading();
  // Incompressible, and more than the loopback socket buffers hold.
  std::string payload(16 * 1024 * 1024, '\0');
  // Four bytes of every draw: a draw a byte costs the sanitized build more than the write.
  std::mt19937 random(42);
  for (std::size_t at = 0; at < payload.size(); at += sizeof(std::uint32_t)) {
    const std::uint32_t word = static_cast<std::uint32_t>(random());
    std::memcpy(&payload[at], &word, sizeof(word));
  }
  session_->SendStream(payload.data(), static_cast<unsigned int>(payload.size()), kKLine);
  const auto deadline = std::chrono::steady_clock::now() + kTimeout;
  while (peer->Unread() == 0 && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::yield();
  }
  ASSERT_GT(peer->Unread(), 0u);

  peer->ShutdownSend();
  ASSERT_TRUE(log_.WaitForMessage("AsyncRead Error:"));
  peer->ResumeReading();

  RecordingDelegate::Event error;
  ASSERT_TRUE(delegate_->WaitFor(Kind::kError, &error));
  EXPECT_EQ(korvane::net::ERR_CONNECTION_FAILED, error.code);
  Packet packet;
  ASSERT_TRUE(peer->ReadPacket(&packet));
  EXPECT_EQ(payload, std::string(packet->data.get(), packet->size));
  EXPECT_TRUE(server_.Accept());
}

// A caller's request with the reference its answer will carry.
std::string RequestAwaitingAnswer(int reference) {
  return Request("APIReq", "Reference=\"" + std::to_string(reference) + "\"");
}

// What the session cannot send is told at once as not sent: a document or a stream before the
// verification, and a request after the session ended; a document nobody waits for is not.
TEST_F(TcpClientSessionTest, ARequestTheSessionCannotSendIsToldNotSentAtOnce) {
  Start(Role::kDataFeed);
  ASSERT_TRUE(AcceptAskedToVerify());
  session_->SendXml(Request("DFReq").c_str());
  session_->SendXml(RequestAwaitingAnswer(71).c_str());
  session_->SendStream("early", 5, kKLine, 72);
  RecordingDelegate::Event event;
  for (const char* reference : {"71", "72"}) {
    ASSERT_TRUE(delegate_->WaitFor(Kind::kUnanswered, &event));
    EXPECT_EQ(korvane::net::ERR_SOCKET_NOT_CONNECTED, event.code);
    EXPECT_EQ(reference, event.text);
  }

  session_->Disconnect();
  ASSERT_TRUE(log_.WaitForMessage(Prefix() + "Stop io_service."));
  session_->SendXml(RequestAwaitingAnswer(73).c_str());
  ASSERT_TRUE(delegate_->WaitFor(Kind::kUnanswered, &event));
  EXPECT_EQ(korvane::net::ERR_SOCKET_NOT_CONNECTED, event.code);
  EXPECT_EQ("73", event.text);
  EXPECT_EQ(3, delegate_->Count(Kind::kUnanswered)) << "the subscription waits for no answer";
}

// The requests sent over a connection that is lost before their answers come are told once, as
// the next connection starts, and are not sent again; the answered ones, by document or by
// stream, are not told. The requests of a session its owner drops are told as it ends.
TEST_F(TcpClientSessionTest, RequestsUnansweredWhenTheConnectionEndsAreToldOnceAndNotSentAgain) {
  Start(Role::kDataFeed);
  std::shared_ptr<PeerConnection> first = AcceptVerified();
  ASSERT_TRUE(first);
  session_->SendXml(RequestAwaitingAnswer(81).c_str());
  session_->SendStream("kline", 5, kKLine, 82);
  session_->SendXml(RequestAwaitingAnswer(83).c_str());
  session_->SendXml(RequestAwaitingAnswer(84).c_str());
  Packet packet;
  for (int i = 0; i < 4; ++i) ASSERT_TRUE(first->ReadPacket(&packet));
  first->SendFrame(kXml, "<TASKREPLY><MESSAGE Type=\"APIReqReply\" Reference=\"81\"><ANSWER/></MESSAGE></TASKREPLY>");
  first->SendFrame(kKLine, "answer 82");
  ASSERT_TRUE(delegate_->WaitFor(Kind::kReadXml));
  ASSERT_TRUE(delegate_->WaitFor(Kind::kReadStream));
  EXPECT_EQ(0, delegate_->Count(Kind::kUnanswered)) << "nothing is told while the connection is up";
  first->Close();

  std::shared_ptr<PeerConnection> second = AcceptAskedToVerify();
  ASSERT_TRUE(second);
  RecordingDelegate::Event event;
  ASSERT_TRUE(delegate_->WaitFor(Kind::kUnanswered, &event));
  EXPECT_EQ(korvane::net::ERR_CONNECTION_FAILED, event.code);
  EXPECT_EQ("83,84", event.text);
  second->SendFrame(kXml, VerifyReply("1"));
  ASSERT_TRUE(delegate_->WaitFor(Kind::kConnect));
  session_->SendXml(RequestAwaitingAnswer(85).c_str());
  ReceivedMessage next;
  ASSERT_TRUE(second->ReadMessage("APIReq", &next));
  EXPECT_EQ("85", next.reference) << "nothing of the lost connection was sent again";

  session_.reset();
  ASSERT_TRUE(delegate_->WaitFor(Kind::kUnanswered, &event));
  EXPECT_EQ(korvane::net::ERR_CONNECTION_FAILED, event.code);
  EXPECT_EQ("85", event.text);
  EXPECT_EQ(2, delegate_->Count(Kind::kUnanswered));
}

TEST_F(TcpClientSessionTest, CallsOutOfOrderAreLoggedAndIgnored) {
  // A proxy type the session does not know: no attempt, and it stays connecting.
  configuration_.SetProxyService(static_cast<SessionConfiguration::NetProxyType>(2), "", "", "", "");
  Start(Role::kDataFeed);
  session_->Connect(kSessionCode);
  char severity = 0;
  EXPECT_TRUE(log_.WaitForMessage(Prefix() + "DoConnect Error:0", &severity));
  EXPECT_EQ('W', severity);

  session_->SendXml(Request("Subscribe").c_str());
  EXPECT_TRUE(log_.WaitForMessage(Prefix() + "The socket isn't connect :\n<TASK", &severity));
  EXPECT_EQ('W', severity);
  session_->SendXml("<TASK><MESSAGE></TASK>");
  EXPECT_TRUE(log_.WaitForMessage(Prefix() + "Invalid xml", &severity));
  EXPECT_EQ('E', severity);
  EXPECT_TRUE(delegate_->Events().empty());
}

TEST_F(TcpClientSessionTest, ASessionDestroyedAtOnceLogsItsLifeAndEnds) {
  delegate_ = std::make_unique<RecordingDelegate>(Role::kDataFeed);
  session_ = std::make_unique<TcpClientSession>(&configuration_, delegate_.get(), kXml);
  session_.reset();

  const std::vector<std::string> expected = {"TcpClientSessionImpl construction", "TcpClientSessionImpl destruction ",
                                             "DoDisconnect.", "Stop io_service."};
  EXPECT_EQ(expected, log_.Messages());
  EXPECT_TRUE(delegate_->Events().empty());
}

TEST_F(TcpClientSessionTest, AnExceptionEndsTheIoThreadAndTheSessionCanStillBeDestroyed) {
  delegate_ = std::make_unique<RecordingDelegate>(Role::kReport);
  delegate_->ThrowOnConnect();
  Start(Role::kReport, kReport);
  std::shared_ptr<PeerConnection> peer = server_.Accept();
  ASSERT_TRUE(peer);
  char severity = 0;
  EXPECT_TRUE(log_.WaitForMessage(Prefix() + "catch io_service exception :delegate failed", &severity));
  EXPECT_EQ('E', severity);

  // Nothing runs on the session's I/O thread any more.
  session_->SendXml(Request("ReportReq").c_str());
  session_->Disconnect();
  session_.reset();
  EXPECT_EQ(std::string::npos, log_.Text().find("DoDisconnect."));
}

}  // namespace
}  // namespace korvane_test
