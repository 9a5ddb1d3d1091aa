// The first step of every session's connection attempt: the TCP connection to the server,
// made directly or through the SOCKS5 proxy the session's configuration names.

#ifndef KORVANE_SRC_SESSION_CONNECT_H_
#define KORVANE_SRC_SESSION_CONNECT_H_

#include <functional>
#include <string>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/system/error_code.hpp>

namespace korvane {
namespace net {

class SessionConfiguration;

// Starts connecting `socket` to host:port, on the I/O thread that runs `io`. `on_connect`
// gets the outcome; a name that does not resolve is reported through it like any other
// failed connection (then before this returns). Returns false, and makes no attempt, when
// the configuration names a proxy type the sessions do not speak.
bool StartSessionConnect(boost::asio::io_context& io, boost::asio::ip::tcp::socket& socket,
                         const SessionConfiguration& configuration, const std::string& host, const std::string& port,
                         std::function<void(const boost::system::error_code&)> on_connect);

}  // namespace net
}  // namespace korvane

#endif  // KORVANE_SRC_SESSION_CONNECT_H_
