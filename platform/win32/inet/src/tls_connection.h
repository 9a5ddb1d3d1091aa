// One TLS client connection to an address's host, with the certificate and host checks of
// urlmon.h. Blocking, with a 30-second limit on each step.

#ifndef PLATFORM_WIN32_INET_SRC_TLS_CONNECTION_H_
#define PLATFORM_WIN32_INET_SRC_TLS_CONNECTION_H_

#include <memory>
#include <string>

#include "url_parts.h"
#include "win32/types.h"

typedef struct ssl_st SSL;

namespace win32_inet {

class TlsConnection {
 public:
  // Null with `error` set (INET_E_CANNOT_CONNECT or INET_E_SECURITY_PROBLEM) when the
  // connection or its checked handshake cannot be made.
  static std::unique_ptr<TlsConnection> Open(const UrlParts& parts, HRESULT* error);
  TlsConnection(const TlsConnection&) = delete;
  TlsConnection& operator=(const TlsConnection&) = delete;
  ~TlsConnection();

  bool WriteAll(const std::string& bytes);
  // The bytes read (> 0); 0 once the server closed with TLS's close notice; -1 on an error,
  // a time-out or a close without the notice (a cut connection).
  int Read(char* buffer, int size);

 private:
  TlsConnection(int socket, SSL* ssl) : socket_(socket), ssl_(ssl) {}

  int socket_;
  SSL* ssl_;
};

}  // namespace win32_inet

#endif  // PLATFORM_WIN32_INET_SRC_TLS_CONNECTION_H_
