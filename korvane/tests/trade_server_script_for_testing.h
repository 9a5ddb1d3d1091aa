// A scripted trade server for the authentication session's tests: TLS on 127.0.0.1 and an
// ephemeral port, with a certificate for "localhost" and 127.0.0.1 signed by a throw-away
// CA made once per test process. The session trusts that CA through the CA file setting
// (SslContext::kTrustedCaFileVariable), which TrustTestCaForSessions sets.
//
// The server's side of a conversation reads like a script: each step names what the
// client must send (its step element, or the MESSAGE type when it has none) and what the
// server answers.

#ifndef KORVANE_TESTS_TRADE_SERVER_SCRIPT_FOR_TESTING_H_
#define KORVANE_TESTS_TRADE_SERVER_SCRIPT_FOR_TESTING_H_

#include <gtest/gtest.h>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "korvane/authentication_client_session.h"
#include "korvane/packet_codec.h"
#include "loopback_server_for_testing.h"

namespace korvane_test {

// The PEM file of the test CA; made on first use, removed when the process ends.
const std::string& TestCaFile();
// Makes sessions constructed from now on trust the test CA.
void TrustTestCaForSessions();

// One request the client sent, read as a TASK/MESSAGE envelope.
struct ReceivedRequest {
  std::string xml;
  // Attributes of MESSAGE.
  std::string type;
  std::string session;
  std::string reference;
  std::string product;
  // The step element under MESSAGE, empty when there is none, with its attributes in
  // document order.
  std::string step;
  std::vector<std::pair<std::string, std::string>> attributes;

  // The step attribute's value, "" when absent.
  std::string Get(const std::string& name) const;
  bool Has(const std::string& name) const;
  // The step name, or the MESSAGE type for a request without a step.
  std::string Name() const { return step.empty() ? type : step; }
};

// "client sends `expect`, server answers `reply`"; an empty reply answers nothing.
struct ScriptStep {
  std::string expect;
  std::string reply;
};

class TlsPeer : public std::enable_shared_from_this<TlsPeer> {
 public:
  using Stream = boost::asio::ssl::stream<boost::asio::ip::tcp::socket>;
  explicit TlsPeer(Stream stream);

  // The next XML request, whatever it is; false when none comes.
  bool Receive(ReceivedRequest* request);
  // The next request that is not a heartbeat.
  bool ReceiveSkippingHeartBeats(ReceivedRequest* request);
  // Plays the steps in order; heartbeats in between are skipped. The requests seen go to
  // `seen` when given.
  ::testing::AssertionResult Play(const std::vector<ScriptStep>& steps, std::vector<ReceivedRequest>* seen = nullptr);

  // Forgets what has arrived and not been received yet.
  void Discard();

  void Send(const std::string& xml, korvane_common::PacketOption option = korvane_common::PACKET_OPTION_XML);
  void SendBytes(std::string bytes);
  // Drops the connection without the TLS close exchange, as a broken line would.
  void Drop();
  // True once the client has closed the connection.
  bool WaitForClose();
  bool closed();

 private:
  friend class TradeServerForTesting;
  void Start();
  void StartReading();

  Stream stream_;
  char buffer_[65536];
  std::mutex lock_;
  std::condition_variable changed_;
  korvane::net::PacketCodec codec_;
  std::deque<Packet> packets_;
  bool closed_ = false;
};

class TradeServerForTesting {
 public:
  TradeServerForTesting();
  TradeServerForTesting(const TradeServerForTesting&) = delete;
  TradeServerForTesting& operator=(const TradeServerForTesting&) = delete;
  ~TradeServerForTesting();

  std::string port() const { return std::to_string(port_); }
  // The next connection whose TLS handshake succeeded; null when none comes.
  std::shared_ptr<TlsPeer> Accept();
  // Refuses every further connection.
  void StopListening();
  // Connections taken from now on are kept open but never read: their TLS handshake is
  // never answered.
  void HoldHandshakes();
  // Waits until `count` connections in all were held so; false when they do not come.
  bool WaitForHeldConnections(std::size_t count);

 private:
  void StartAccept();

  TestIoThread io_;
  boost::asio::ssl::context context_;
  boost::asio::ip::tcp::acceptor acceptor_;
  std::uint16_t port_ = 0;
  std::mutex lock_;
  std::condition_variable changed_;
  std::deque<std::shared_ptr<TlsPeer>> accepted_;
  std::vector<std::weak_ptr<TlsPeer>> peers_;
  bool holding_ = false;
  std::vector<boost::asio::ip::tcp::socket> held_;
  std::size_t held_count_ = 0;
};

// Replies of the trade server.
std::string LogonReqReply(const std::string& session_code);
// An APIReqReply whose child is `element`.
std::string ApiReply(const std::string& element);
// An <ANSWER API="api" .../> element with the attributes given (already quoted text) and
// an optional body.
std::string Answer(const std::string& api, const std::string& attributes, const std::string& body = std::string());
std::string ErrorElement(const std::string& api, const std::string& error_number);
std::string HeartBeatReply(const std::string& element);

// A delegate that records every call of the session, for tests to wait on.
class RecordingAuthenticationDelegate : public korvane::net::AuthenticationClientSession::Delegate {
 public:
  enum class Kind { kLogon, kReadXml, kReadStream, kError, kDisconnect, kUnanswered };
  struct Event {
    Kind kind;
    int code = 0;
    std::string session_code;
    // The XML, the stream's bytes, or the unanswered references joined by ",".
    std::string text;
    unsigned int option = 0;
  };

  // Waits for the next call of `kind` not yet taken, and takes it; false when none comes.
  bool WaitFor(Kind kind, Event* event = nullptr);
  // The next HandleLogon with `code`, taking the logon calls before it.
  bool WaitForLogon(int code, Event* event = nullptr);
  int Count(Kind kind) const;
  std::vector<Event> Events() const;

  // Runs on the session's thread after each call has been recorded, outside the delegate's
  // lock, so that a test can act (or hold the session) at that point. Set it before the
  // session starts.
  std::function<void(const Event&)> on_event;

  void HandleLogon(korvane::net::Error code, const std::string& session_code, const std::string& xml) override;
  void HandleSend(unsigned int) override {}
  void HandleReadStream(unsigned int option, const char* data, unsigned int length) override;
  void HandleReadXml(const std::string& xml) override;
  void HandleError(korvane::net::Error code) override;
  void HandleDisconnect(korvane::net::Error code) override;
  void HandleUnanswered(korvane::net::Error code, const std::vector<int>& references) override;

 private:
  void Record(Event event);

  mutable std::mutex lock_;
  std::condition_variable changed_;
  std::vector<Event> events_;
  std::vector<bool> taken_;
};

}  // namespace korvane_test

#endif  // KORVANE_TESTS_TRADE_SERVER_SCRIPT_FOR_TESTING_H_
