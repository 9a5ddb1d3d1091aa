#include "tls_connection.h"

#include <fcntl.h>
#include <netdb.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <arpa/inet.h>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include "base/logging.h"
#include "win32/urlmon.h"

namespace win32_inet {
namespace {

constexpr int kStepSeconds = 30;
constexpr char kCaFileVariable[] = "KORVANE_TLS_CA_FILE";

// The client context of the trusted CA file: the system's roots are read once, not at
// every download, and again only when the CA file named changes.
// A new connection's TLS state over it; null when the context cannot be made.
SSL* NewClientSsl() {
  static std::mutex lock;
  static SSL_CTX* context = nullptr;
  static std::string context_ca_file;
  const char* variable = std::getenv(kCaFileVariable);
  const std::string ca_file = variable ? variable : "";
  std::lock_guard hold(lock);
  if (context && ca_file == context_ca_file) return SSL_new(context);
  SSL_CTX* made = SSL_CTX_new(TLS_client_method());
  if (!made) return nullptr;
  SSL_CTX_set_min_proto_version(made, TLS1_2_VERSION);
  SSL_CTX_set_options(made, SSL_OP_NO_COMPRESSION);
  SSL_CTX_set_verify(made, SSL_VERIFY_PEER, nullptr);
  if (SSL_CTX_set_default_verify_paths(made) != 1 ||
      (!ca_file.empty() && SSL_CTX_load_verify_locations(made, ca_file.c_str(), nullptr) != 1)) {
    LOG(ERROR) << "the trusted certificates cannot be loaded" << (ca_file.empty() ? "" : " from " + ca_file);
    SSL_CTX_free(made);
    return nullptr;
  }
  // A connection of another thread may still use the previous context: it holds a
  // reference of its own, so this frees it only once that connection ends.
  if (context) SSL_CTX_free(context);
  context = made;
  context_ca_file = ca_file;
  return SSL_new(context);
}

bool IsIpAddress(const std::string& host) {
  unsigned char address[16];
  return inet_pton(AF_INET, host.c_str(), address) == 1 || inet_pton(AF_INET6, host.c_str(), address) == 1;
}

bool WaitFor(int socket, short events) {
  pollfd entry{socket, events, 0};
  return poll(&entry, 1, kStepSeconds * 1000) == 1 && (entry.revents & (events | POLLHUP | POLLERR)) != 0;
}

// A connected socket, or -1; non-blocking connect so that its wait is bounded.
int ConnectTo(const UrlParts& parts) {
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  if (getaddrinfo(parts.host.c_str(), parts.port.c_str(), &hints, &found) != 0) return -1;
  int connected = -1;
  for (addrinfo* address = found; address && connected < 0; address = address->ai_next) {
    const int socket = ::socket(address->ai_family, address->ai_socktype | SOCK_CLOEXEC, address->ai_protocol);
    if (socket < 0) continue;
    const int flags = fcntl(socket, F_GETFL);
    fcntl(socket, F_SETFL, flags | O_NONBLOCK);
    int result = ::connect(socket, address->ai_addr, address->ai_addrlen);
    if (result != 0 && errno == EINPROGRESS && WaitFor(socket, POLLOUT)) {
      int error = 0;
      socklen_t length = sizeof(error);
      result = getsockopt(socket, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0 ? 0 : -1;
    }
    if (result == 0) {
      fcntl(socket, F_SETFL, flags);
      timeval limit{kStepSeconds, 0};
      setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof(limit));
      setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof(limit));
      connected = socket;
    } else {
      close(socket);
    }
  }
  freeaddrinfo(found);
  return connected;
}

}  // namespace

std::unique_ptr<TlsConnection> TlsConnection::Open(const UrlParts& parts, HRESULT* error) {
  *error = INET_E_CANNOT_CONNECT;
  const int socket = ConnectTo(parts);
  if (socket < 0) {
    LOG(ERROR) << "cannot connect to " << parts.host << ":" << parts.port;
    return nullptr;
  }
  SSL* ssl = NewClientSsl();
  if (!ssl) {
    close(socket);
    *error = INET_E_SECURITY_PROBLEM;
    return nullptr;
  }
  std::unique_ptr<TlsConnection> connection(new TlsConnection(socket, ssl));
  X509_VERIFY_PARAM* check = SSL_get0_param(ssl);
  X509_VERIFY_PARAM_set_hostflags(check, X509_CHECK_FLAG_NO_PARTIAL_WILDCARDS);
  const bool ip = IsIpAddress(parts.host);
  const bool bound = ip ? X509_VERIFY_PARAM_set1_ip_asc(check, parts.host.c_str()) == 1
                        : X509_VERIFY_PARAM_set1_host(check, parts.host.c_str(), 0) == 1 &&
                              SSL_set_tlsext_host_name(ssl, parts.host.c_str()) == 1;
  ERR_clear_error();
  if (!bound || SSL_set_fd(ssl, socket) != 1 || SSL_connect(ssl) != 1) {
    const long verified = SSL_get_verify_result(ssl);
    LOG(ERROR) << "the TLS handshake with " << parts.host << ":" << parts.port << " failed"
               << (verified != X509_V_OK ? std::string(": ") + X509_verify_cert_error_string(verified) : "");
    ERR_clear_error();
    *error = INET_E_SECURITY_PROBLEM;
    return nullptr;
  }
  *error = S_OK;
  return connection;
}

TlsConnection::~TlsConnection() {
  SSL_free(ssl_);
  close(socket_);
}

bool TlsConnection::WriteAll(const std::string& bytes) {
  std::size_t written = 0;
  while (written < bytes.size()) {
    const int result = SSL_write(ssl_, bytes.data() + written, static_cast<int>(bytes.size() - written));
    if (result <= 0) {
      ERR_clear_error();
      return false;
    }
    written += static_cast<std::size_t>(result);
  }
  return true;
}

int TlsConnection::Read(char* buffer, int size) {
  const int result = SSL_read(ssl_, buffer, size);
  if (result > 0) return result;
  const int error = SSL_get_error(ssl_, result);
  ERR_clear_error();
  return error == SSL_ERROR_ZERO_RETURN ? 0 : -1;
}

}  // namespace win32_inet
