// The SOCKS5 proxy's replies as they reach the connector: a proxy on a loopback port
// answers the connector's greeting and request with the input's bytes, then closes its
// side. The connector must call its handler once; it may succeed only on a greeting reply
// that accepts no authentication and a reply that grants the connection, and must then
// have read exactly that reply, so that the session's own traffic starts with the byte
// after it.
#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/write.hpp>
#include <memory>
#include <optional>
#include <string>

#include "fuzz_support.h"
#include "korvane/socks5_connection.h"

namespace {

using boost::asio::ip::tcp;

// The length of the greeting reply and the connection reply at the start of `reply`, when
// they grant the connection; none otherwise.
std::optional<size_t> GrantedLength(std::string_view reply) {
  constexpr size_t kGreeting = 2;
  constexpr size_t kHead = 4;
  constexpr size_t kPort = 2;
  if (reply.size() < kGreeting + kHead + 1 || reply[0] != 5 || reply[1] != 0) return std::nullopt;
  const std::string_view granted = reply.substr(kGreeting);
  if (granted[0] != 5 || granted[1] != 0 || granted[2] != 0) return std::nullopt;
  size_t address = 0;
  switch (granted[3]) {
    case 1:
      address = 4;
      break;
    case 3:
      address = 1 + static_cast<unsigned char>(granted[4]);
      break;
    case 4:
      address = 16;
      break;
    default:
      return std::nullopt;
  }
  const size_t length = kGreeting + kHead + address + kPort;
  if (reply.size() < length) return std::nullopt;
  return length;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  fuzz::ScratchFolder();
  const std::string_view reply(reinterpret_cast<const char*>(data), size);
  boost::asio::io_context io;
  tcp::acceptor proxy(io, tcp::endpoint(boost::asio::ip::address_v4::loopback(), 0));
  tcp::socket socket(io);
  auto connector = std::make_shared<korvane::net::Socks5Connection>(
      io, "127.0.0.1", std::to_string(proxy.local_endpoint().port()), "user", "password");
  int calls = 0;
  boost::system::error_code result;
  connector->Connect(socket, "trade.example.com", "17001", [&](const boost::system::error_code& error) {
    ++calls;
    result = error;
  });
  connector.reset();

  // The kernel completes the connection; the connector's steps run in io.run() below.
  tcp::socket accepted = proxy.accept();
  boost::asio::write(accepted, boost::asio::buffer(reply.data(), reply.size()));
  accepted.shutdown(tcp::socket::shutdown_send);
  io.run();
  FUZZ_CHECK(calls == 1);

  const std::optional<size_t> granted = GrantedLength(reply);
  FUZZ_CHECK(!result == granted.has_value());
  if (!result) {
    std::string rest;
    boost::system::error_code end;
    char buffer[4096];
    for (;;) {
      const size_t read = socket.read_some(boost::asio::buffer(buffer), end);
      rest.append(buffer, read);
      if (end) break;
    }
    FUZZ_CHECK(rest == reply.substr(*granted));
  }
  return 0;
}
