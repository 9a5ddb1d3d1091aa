// The SOCKS5 test proxy: the terminal's trade session signs on through it, and a client that
// asks for what it does not serve (another method, command or address type, a destination
// off the machine, a closed port) gets the reply code that says so.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/time.h>

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/write.hpp>
#include <string>

#include "broker_fixture_for_testing.h"
#include "testbroker/socks5_proxy.h"

namespace testbroker_test {
namespace {

using boost::asio::ip::tcp;
using testbroker::Socks5Proxy;

std::string Bytes(std::initializer_list<int> values) {
  std::string bytes;
  for (int value : values) bytes.push_back(static_cast<char>(value));
  return bytes;
}

// A request to CONNECT to `host` (a domain name) and `port`.
std::string ConnectRequest(const std::string& host, std::uint16_t port) {
  return Bytes({5, 1, 0, 3, static_cast<int>(host.size())}) + host + Bytes({port >> 8, port & 0xFF});
}

// Sends `bytes` to the proxy and reads `length` bytes of its answer; what came before the
// proxy closed when it closes earlier.
std::string Exchange(std::uint16_t proxy_port, const std::string& bytes, std::size_t length) {
  boost::asio::io_context io;
  tcp::socket socket(io);
  boost::system::error_code error;
  socket.connect(tcp::endpoint(boost::asio::ip::make_address("127.0.0.1"), proxy_port), error);
  if (error) return "not connected";
  timeval limit{};
  limit.tv_sec = testsupport::kWaitLimit.count();
  setsockopt(socket.native_handle(), SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof(limit));
  boost::asio::write(socket, boost::asio::buffer(bytes), error);
  std::string answer(length, '\0');
  answer.resize(boost::asio::read(socket, boost::asio::buffer(answer), error));
  return answer;
}

const std::string kGreeting = Bytes({5, 1, 0});
const std::string kChosen = Bytes({5, 0});

std::string ReplyCode(int code) { return Bytes({5, code, 0, 1, 0, 0, 0, 0, 0, 0}); }

using Socks5ProxyTest = BrokerTest;

TEST_F(Socks5ProxyTest, TheTradeSessionSignsOnThroughTheProxy) {
  broker_.RegisterDevice(kTrader);
  StartBroker();
  Socks5Proxy proxy;
  const SignOn sign_on = SignOn::Verification(kTrader, kTraderPassword).ThroughSocks5(std::to_string(proxy.port()));
  TradeClientForTesting client(trade_port(), sign_on);
  ASSERT_TRUE(client.LogOn());
  std::string greeting;
  ASSERT_TRUE(proxy.WaitForGreeting(&greeting));
  EXPECT_EQ(kGreeting, greeting);
  Socks5Proxy::Request request;
  ASSERT_TRUE(proxy.WaitForRequest(&request));
  EXPECT_EQ("127.0.0.1", request.host);
  EXPECT_EQ(trade_port(), std::to_string(request.port));
}

TEST_F(Socks5ProxyTest, WhatTheProxyDoesNotServeGetsTheReplyThatSaysSo) {
  StartBroker();
  const std::uint16_t broker_port = static_cast<std::uint16_t>(std::stoi(trade_port()));
  // A loopback port that nothing listens on: bound, never listening, and held for the whole
  // test, so that no other listener (the proxy's own among them) can be given it meanwhile.
  boost::asio::io_context io;
  tcp::socket closed(io);
  closed.open(tcp::v4());
  closed.bind(tcp::endpoint(boost::asio::ip::make_address("127.0.0.1"), 0));
  const std::uint16_t closed_port = closed.local_endpoint().port();
  Socks5Proxy proxy;
  // Every answer but the last ends with the proxy closing the connection.
  const struct {
    const char* name;
    std::string sent;
    std::string answer;
  } kCases[] = {
      {"method 0 not offered", Bytes({5, 1, 2}), Bytes({5, 0xFF})},
      {"another version", Bytes({4, 1, 0}), ""},
      {"the BIND command", kGreeting + Bytes({5, 2, 0, 3, 1, 'x', 0, 80}), kChosen + ReplyCode(7)},
      {"an IPv4 address", kGreeting + Bytes({5, 1, 0, 1, 127, 0, 0, 1, 0, 80}), kChosen + ReplyCode(8)},
      {"a destination off the machine", kGreeting + ConnectRequest("192.0.2.1", 80), kChosen + ReplyCode(2)},
      {"a closed port", kGreeting + ConnectRequest("127.0.0.1", closed_port), kChosen + ReplyCode(5)},
      {"the broker", kGreeting + ConnectRequest("localhost", broker_port), kChosen + ReplyCode(0)},
  };
  for (const auto& input : kCases) {
    SCOPED_TRACE(input.name);
    const bool relays = &input == &kCases[std::size(kCases) - 1];
    EXPECT_EQ(input.answer, Exchange(proxy.port(), input.sent, input.answer.size() + (relays ? 0 : 1)));
  }
}

TEST_F(Socks5ProxyTest, ARefusingProxyOffersNoMethod) {
  Socks5Proxy proxy(Socks5Proxy::Behaviour::kRefuseMethods);
  EXPECT_EQ(Bytes({5, 0xFF}), Exchange(proxy.port(), kGreeting, 3));
  std::string greeting;
  ASSERT_TRUE(proxy.WaitForGreeting(&greeting));
  EXPECT_EQ(kGreeting, greeting);
}

}  // namespace
}  // namespace testbroker_test
