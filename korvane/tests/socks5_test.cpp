// The SOCKS5 connector against a proxy scripted byte by byte in the test.
#include <gtest/gtest.h>

#include <boost/asio/read.hpp>
#include <future>
#include <memory>
#include <string>

#include "korvane/net_errors.h"
#include "korvane/socks5_connection.h"
#include "loopback_server_for_testing.h"
#include "net_log_for_testing.h"

namespace korvane_test {
namespace {

using boost::asio::ip::tcp;
using korvane::net::Socks5Connection;

// Version 5, one method offered, method 0 (no authentication). The explicit length keeps the final
// zero byte, at which a plain C string would end.
const std::string kGreeting("\x05\x01\x00", 3);
const std::string kAcceptNoAuthentication("\x05\x00", 2);
// Bytes the proxy sends after its reply: the start of the destination's stream, which
// the connector must leave unread.
const std::string kStreamStart = "after the reply";

// Takes ints so that bytes above 0x7F, such as 0xFF, can be listed without a narrowing error where
// char is signed; zero bytes are kept as well.
std::string Bytes(std::initializer_list<int> values) {
  std::string bytes;
  for (int value : values) bytes.push_back(static_cast<char>(value));
  return bytes;
}

// An error value has a meaning only within its category, so both are compared.
bool IsSocksFailure(const boost::system::error_code& error) {
  return error.category() == korvane::net::SocksCategory() &&
         error.value() == korvane::net::ERR_SOCKS_CONNECTION_FAILED;
}

class Socks5ConnectionTest : public ::testing::Test {
 protected:
  // A handshake still waiting for the proxy ends here, before the test's objects go.
  void TearDown() override {
    // The socket is closed on the I/O thread because the handshake's handlers use it there.
    client_io_.Run([&] {
      boost::system::error_code ignored;
      if (socket_) socket_->close(ignored);
    });
    // One more pass through the I/O thread gives the handlers cancelled by the close their turn
    // while the fixture's members still exist.
    client_io_.Run([] {});
  }

  // Starts the handshake on the client's I/O thread, as a session's DoConnect does.
  void Connect(const std::string& host, const std::string& port, const std::string& proxy_host = "127.0.0.1") {
    // The I/O thread owns the promise with the handler: the test, woken by the future, never
    // touches what set_value may still be finishing with.
    auto promise = std::make_shared<std::promise<boost::system::error_code>>();
    // Taken before the handshake starts, and replaced by each call, so a test may connect
    // repeatedly in a loop.
    result_ = promise->get_future();
    client_io_.Run([&] {
      socket_ = std::make_unique<tcp::socket>(client_io_.context());
      // No reference to the connection is kept here, so it has to stay alive through its own
      // pending work. It is given a user and password, yet the greeting expected from it offers
      // only method 0.
      std::make_shared<Socks5Connection>(client_io_.context(), proxy_host, proxy_.port(), "user", "secret")
          ->Connect(*socket_, host, port, [promise](const boost::system::error_code& error) {
            // A second call would throw here and end the test program.
            promise->set_value(error);
          });
    });
  }

  // False means that no result came in time. Taking the result empties the future, so this can
  // succeed once per Connect.
  bool Result(boost::system::error_code* error) {
    if (result_.wait_for(kTimeout) != std::future_status::ready) return false;
    *error = result_.get();
    return true;
  }

  // Accepts the connector's connection and answers its greeting.
  std::shared_ptr<PeerConnection> AcceptGreeting(const std::string& answer) {
    // Null means no connection or a greeting cut short. A complete but wrong greeting is reported
    // and still answered, so the test can go on.
    std::shared_ptr<PeerConnection> peer = proxy_.Accept();
    std::string greeting;
    if (!peer || !peer->ReadRaw(kGreeting.size(), &greeting)) return nullptr;
    EXPECT_EQ(kGreeting, greeting);
    peer->Write(answer);
    return peer;
  }

  // What the client can still read once the proxy has closed.
  std::string UnreadClientBytes() {
    std::string bytes;
    boost::system::error_code ignored;
    // Reads until the end of the stream, which arrives as the ignored error; with the peer still
    // open this would block.
    boost::asio::read(*socket_, boost::asio::dynamic_buffer(bytes), ignored);
    return bytes;
  }

  NetLogForTesting log_;
  TestIoThread proxy_io_;
  LoopbackListener proxy_{proxy_io_};
  // Declared before the socket, so it is destroyed after it: a socket must not outlive its I/O
  // context. The listener and its thread follow the same order.
  TestIoThread client_io_;
  std::unique_ptr<tcp::socket> socket_;
  std::future<boost::system::error_code> result_;
};

TEST_F(Socks5ConnectionTest, SendsTheGreetingThenConnectsByDomainName) {
  const struct {
    const char* port;
    // The port goes out high byte first: 8080 is 0x1F * 256 + 0x90. 40000 lies above the signed
    // 16-bit range, and 0 is sent like any other port.
    std::string port_bytes;
  } cases[] = {{"8080", Bytes({0x1F, 0x90})}, {"40000", Bytes({0x9C, 0x40})}, {"0", Bytes({0, 0})}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.port);
    Connect("abc", c.port);
    std::shared_ptr<PeerConnection> peer = AcceptGreeting(kAcceptNoAuthentication);
    ASSERT_TRUE(peer);
    // Version 5, command 1 (connect), a reserved zero, address type 3 (domain name), then the
    // name's length and the name itself, left for the proxy to resolve.
    const std::string expected = Bytes({5, 1, 0, 3, 3, 'a', 'b', 'c'}) + c.port_bytes;
    std::string request;
    ASSERT_TRUE(peer->ReadRaw(expected.size(), &request));
    EXPECT_EQ(expected, request);
    peer->Write(Bytes({5, 0, 0, 1, 10, 0, 0, 1, 0x1F, 0x90}));
    boost::system::error_code error;
    ASSERT_TRUE(Result(&error));
    EXPECT_FALSE(error) << error.message();
  }
}

TEST_F(Socks5ConnectionTest, AHostOf255CharactersIsSentWithItsLength) {
  // The longest name whose length fits the request's single length byte, 0xFF.
  const std::string host(255, 'h');
  Connect(host, "80");
  std::shared_ptr<PeerConnection> peer = AcceptGreeting(kAcceptNoAuthentication);
  ASSERT_TRUE(peer);
  std::string head;
  ASSERT_TRUE(peer->ReadRaw(5, &head));
  EXPECT_EQ(Bytes({5, 1, 0, 3, 0xFF}), head);
  std::string rest;
  ASSERT_TRUE(peer->ReadRaw(host.size() + 2, &rest));
  EXPECT_EQ(host + Bytes({0, 80}), rest);
}

// A destination the request cannot carry ends the handshake before anything is sent.
TEST_F(Socks5ConnectionTest, RefusesAnUnsendableDestinationBeforeSendingAnything) {
  // A length of 256 does not fit one byte, and 65536 is one past the highest port. The rest are
  // not purely digits, including a sign and a leading space that a lenient number parser would
  // accept.
  const struct {
    std::string host;
    const char* port;
  } cases[] = {
      {std::string(256, 'h'), "80"}, {"abc", ""}, {"abc", "65536"}, {"abc", "80a"}, {"abc", "-1"}, {"abc", " 80"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.host.size() > 10 ? "long host" : std::string("port '") + c.port + "'");
    Connect(c.host, c.port);
    boost::system::error_code error;
    ASSERT_TRUE(Result(&error));
    EXPECT_TRUE(IsSocksFailure(error)) << error.message();
    // The connection to the proxy is made even for these destinations; only the greeting must be
    // absent.
    std::shared_ptr<PeerConnection> peer = proxy_.Accept();
    ASSERT_TRUE(peer);
    // With the client closed, a failed read below proves that nothing was sent, not merely that
    // nothing had arrived yet.
    client_io_.Run([&] { socket_->close(); });
    ASSERT_TRUE(peer->WaitForClose());
    std::string sent;
    EXPECT_FALSE(peer->ReadRaw(1, &sent)) << "sent: " << sent;
  }
  char severity = 0;
  EXPECT_TRUE(log_.WaitForMessage("net::ERR_SOCKS_CONNECTION_FAILED", &severity));
  EXPECT_EQ('W', severity);
}

struct ReplyCase {
  // Becomes part of the test's name, so it must be unique and made of letters and digits.
  const char* name;
  std::string reply;
  // Whether the handshake succeeds; when it does, exactly `reply` has been read.
  bool succeeds;
};

class Socks5ReplyTest : public Socks5ConnectionTest, public ::testing::WithParamInterface<ReplyCase> {};

TEST_P(Socks5ReplyTest, ReadsExactlyTheReplyOrFails) {
  const ReplyCase& c = GetParam();
  Connect("server.test", "443");
  std::shared_ptr<PeerConnection> peer = AcceptGreeting(kAcceptNoAuthentication);
  ASSERT_TRUE(peer);
  std::string request;
  // Five bytes up to and including the name's length, 11 for "server.test" and two for the port.
  ASSERT_TRUE(peer->ReadRaw(5 + 11 + 2, &request));
  // Sent in one write, so the stream's first bytes can already be waiting behind the reply when
  // the connector reads it.
  peer->Write(c.reply + kStreamStart);
  boost::system::error_code error;
  ASSERT_TRUE(Result(&error));
  if (!c.succeeds) {
    EXPECT_TRUE(IsSocksFailure(error)) << error.message();
    return;
  }
  ASSERT_FALSE(error) << error.message();
  // Ends the stream, without which reading the remaining bytes would not return.
  peer->Close();
  EXPECT_EQ(kStreamStart, UnreadClientBytes());
}

// The successful replies differ in length: 10 bytes for IPv4, 16 and 7 for the names, 22 for IPv6.
// With the empty name, a connector that always read 10 bytes would swallow three of the stream.
// Each failing reply has one wrong byte in its header: the reply code, address type, version or
// reserved byte.
INSTANTIATE_TEST_SUITE_P(
    Replies, Socks5ReplyTest,
    ::testing::Values(ReplyCase{"IPv4", Bytes({5, 0, 0, 1, 1, 2, 3, 4, 0, 80}), true},
                      ReplyCase{"DomainName9", Bytes({5, 0, 0, 3, 9}) + "bound.tst" + Bytes({0, 80}), true},
                      ReplyCase{"DomainName0", Bytes({5, 0, 0, 3, 0, 0, 80}), true},
                      ReplyCase{"IPv6", Bytes({5, 0, 0, 4}) + std::string(16, '\x01') + Bytes({0, 80}), true},
                      ReplyCase{"ConnectionRefused", Bytes({5, 5, 0, 1, 0, 0, 0, 0, 0, 0}), false},
                      ReplyCase{"AddressType2", Bytes({5, 0, 0, 2, 0, 0, 0, 0, 0, 0}), false},
                      ReplyCase{"Version4", Bytes({4, 0, 0, 1, 0, 0, 0, 0, 0, 0}), false},
                      ReplyCase{"ReservedByteSet", Bytes({5, 0, 1, 1, 0, 0, 0, 0, 0, 0}), false}),
    [](const ::testing::TestParamInfo<ReplyCase>& info) { return info.param.name; });

TEST_F(Socks5ConnectionTest, AProxyRefusingMethodZeroFails) {
  Connect("abc", "80");
  // 0xFF is the proxy's answer that none of the offered methods is acceptable.
  ASSERT_TRUE(AcceptGreeting(Bytes({5, 0xFF})));
  boost::system::error_code error;
  ASSERT_TRUE(Result(&error));
  EXPECT_TRUE(IsSocksFailure(error)) << error.message();
  EXPECT_EQ("net::ERR_SOCKS_CONNECTION_FAILED", error.message());
}

TEST_F(Socks5ConnectionTest, AProxyClosingAfterTheGreetingGivesTheSocketsError) {
  Connect("abc", "80");
  std::shared_ptr<PeerConnection> peer = proxy_.Accept();
  ASSERT_TRUE(peer);
  std::string greeting;
  ASSERT_TRUE(peer->ReadRaw(kGreeting.size(), &greeting));
  peer->Close();
  boost::system::error_code error;
  ASSERT_TRUE(Result(&error));
  EXPECT_TRUE(error);
  // Only the category is checked, since a close can surface as an end of stream or as a reset. It
  // lets a caller tell a broken connection from a proxy's refusal.
  EXPECT_NE(korvane::net::SocksCategory(), error.category()) << error.message();
}

TEST_F(Socks5ConnectionTest, AProxyNameThatDoesNotResolveIsReported) {
  // The "invalid" top-level domain is reserved and never resolves, so the handshake fails before
  // the listener is reached.
  Connect("abc", "80", "no-such-proxy.invalid");
  boost::system::error_code error;
  ASSERT_TRUE(Result(&error));
  EXPECT_TRUE(error);
  EXPECT_NE(korvane::net::SocksCategory(), error.category()) << error.message();
}

}  // namespace
}  // namespace korvane_test
