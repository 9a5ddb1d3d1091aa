// The TLS context of the trade session, and the per-connection binding of a TLS stream to
// the server it is meant to reach.
//
// A handshake made with this context succeeds only when the server's certificate chains
// to a trusted root (the system's default locations, plus the CA file of the setting
// below when it is given) and names the host or IP address the session was bound to.
// TLS 1.2 or later is required and TLS compression is off.
//
// The context is built once, on the thread that constructs the session, and is then only
// used by the session's I/O thread; one context serves every connection of a session.

#ifndef KORVANE_INCLUDE_KORVANE_SSL_CONTEXT_H_
#define KORVANE_INCLUDE_KORVANE_SSL_CONTEXT_H_

#include <memory>
#include <string>

namespace boost {
namespace asio {
namespace ssl {
class context;
}  // namespace ssl
}  // namespace asio
}  // namespace boost

typedef struct ssl_st SSL;

namespace korvane {
namespace net {

class SslContext {
 public:
  // The environment variable that names a PEM file of further trusted CA certificates
  // (the test broker's throw-away CA). Unset or empty: the system's roots only.
  static constexpr const char kTrustedCaFileVariable[] = "KORVANE_TLS_CA_FILE";

  // Trusts the system's roots and the file named by kTrustedCaFileVariable.
  SslContext();
  // Trusts the system's roots and `extra_ca_file` (a PEM file) unless it is empty.
  // Both throw boost::system::system_error: "context" when the context cannot be made,
  // "set_default_verify_paths" when the default roots cannot be loaded, and
  // "load_verify_file" when the extra CA file cannot be read.
  explicit SslContext(const std::string& extra_ca_file);
  SslContext(const SslContext&) = delete;
  SslContext& operator=(const SslContext&) = delete;
  ~SslContext();

  // For the session's TLS streams.
  boost::asio::ssl::context& context();

 private:
  std::unique_ptr<boost::asio::ssl::context> context_;
};

// Prepares one client connection, before its handshake, to reach `host`: an IP address is
// checked against the certificate's IP addresses; a name is sent as the server name
// (SNI) and checked against the certificate's names. False when `host` is empty or
// cannot be set: the caller must then not start the handshake, which would go unchecked.
bool BindSslToServer(SSL* ssl, const std::string& host);

}  // namespace net
}  // namespace korvane

#endif  // KORVANE_INCLUDE_KORVANE_SSL_CONTEXT_H_
