// Connects a session's TCP socket to a server through a SOCKS5 proxy (RFC 1928), so that
// the socket then carries the session's traffic as if it were connected directly.
//
// The connector offers only method 0 (no authentication) and always names the
// destination as a domain name; the proxy user and password it is given are kept but
// never sent. Every failure of the handshake itself reaches the handler as an error of
// SocksCategory() with the value ERR_SOCKS_CONNECTION_FAILED (-120); a failed resolve,
// connect, read or write reaches it as the resolver's or socket's own error.
//
// One object serves one connection attempt. Create it with std::make_shared: Connect
// keeps the object alive through its completion handlers until the session's handler has
// run. Everything runs on the session's I/O thread; the connector has no lock.

#ifndef KORVANE_INCLUDE_KORVANE_SOCKS5_CONNECTION_H_
#define KORVANE_INCLUDE_KORVANE_SOCKS5_CONNECTION_H_

#include <array>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/system/error_code.hpp>
#include <functional>
#include <memory>
#include <string>

namespace korvane {
namespace net {

class Socks5Connection : public std::enable_shared_from_this<Socks5Connection> {
 public:
  using Handler = std::function<void(const boost::system::error_code&)>;

  // The longest destination host name the request can carry (its length is one byte).
  static constexpr std::size_t kMaxHostLength = 255;

  Socks5Connection(boost::asio::io_context& io_context, const std::string& proxy_host, const std::string& proxy_port,
                   const std::string& proxy_user, const std::string& proxy_password);
  Socks5Connection(const Socks5Connection&) = delete;
  Socks5Connection& operator=(const Socks5Connection&) = delete;
  ~Socks5Connection();

  // I/O thread. Resolves the proxy (address families the computer has configured only),
  // connects `socket` to it and asks it to connect to `host`:`port`, where `port` is a
  // decimal number from 0 to 65535. Calls `handler` exactly once, on the I/O thread and
  // never from inside Connect: with no error when the proxy has connected the socket to
  // the destination. `socket` must stay alive until then.
  void Connect(boost::asio::ip::tcp::socket& socket, const std::string& host, const std::string& port, Handler handler);

 private:
  class IOOperation;

  boost::asio::io_context& io_context_;
  const std::string proxy_host_;
  const std::string proxy_port_;
  const std::string proxy_user_;
  const std::string proxy_password_;
  // The greeting, and later the request.
  std::string write_buffer_;
  // Every reply is read into it from its start.
  std::array<unsigned char, 1024> read_buffer_;
};

}  // namespace net
}  // namespace korvane

#endif  // KORVANE_INCLUDE_KORVANE_SOCKS5_CONNECTION_H_
