#include "session_connect.h"

#include <memory>

#include <boost/asio/connect.hpp>

#include "korvane/session_configuration.h"
#include "korvane/socks5_connection.h"

namespace korvane {
namespace net {

bool StartSessionConnect(boost::asio::io_context& io, boost::asio::ip::tcp::socket& socket,
                         const SessionConfiguration& configuration, const std::string& host, const std::string& port,
                         std::function<void(const boost::system::error_code&)> on_connect) {
  using boost::asio::ip::tcp;
  SessionConfiguration::NetProxyType proxy_type = SessionConfiguration::PROXY_DIRECT;
  std::string proxy_host, proxy_port, proxy_user, proxy_password;
  configuration.GetProxyService(&proxy_type, &proxy_host, &proxy_port, &proxy_user, &proxy_password);
  switch (proxy_type) {
    case SessionConfiguration::PROXY_DIRECT: {
      boost::system::error_code error;
      tcp::resolver resolver(io);
      tcp::resolver::results_type endpoints = resolver.resolve(host, port, tcp::resolver::address_configured, error);
      if (error) {
        on_connect(error);
        return true;
      }
      boost::asio::async_connect(socket, endpoints,
                                 [on_connect = std::move(on_connect)](const boost::system::error_code& error,
                                                                      const tcp::endpoint&) { on_connect(error); });
      return true;
    }
    case SessionConfiguration::PROXY_SOCKS5:
      std::make_shared<Socks5Connection>(io, proxy_host, proxy_port, proxy_user, proxy_password)
          ->Connect(socket, host, port, std::move(on_connect));
      return true;
  }
  return false;
}

}  // namespace net
}  // namespace korvane
