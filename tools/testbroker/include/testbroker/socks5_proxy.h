// A SOCKS5 proxy (RFC 1928) on 127.0.0.1 and an ephemeral port, for the tests of every suite
// that need the terminal's proxy road: it takes method 0 (no authentication) and CONNECT by
// domain name, then relays both ways. A destination must resolve to a loopback address; the
// proxy refuses any other, so that it never reaches beyond the machine. Refusing, it answers
// every greeting with "no acceptable method".
//
// Everything network-facing runs on one I/O thread of its own; the calls below may come
// from any other thread.

#ifndef TOOLS_TESTBROKER_INCLUDE_TESTBROKER_SOCKS5_PROXY_H_
#define TOOLS_TESTBROKER_INCLUDE_TESTBROKER_SOCKS5_PROXY_H_

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

namespace testbroker {

class Socks5Proxy {
 public:
  enum class Behaviour { kRelay, kRefuseMethods };
  // The destination of a CONNECT request.
  struct Request {
    std::string host;
    std::uint16_t port = 0;
  };

  // Listens at once; throws std::runtime_error when it cannot.
  explicit Socks5Proxy(Behaviour behaviour = Behaviour::kRelay);
  Socks5Proxy(const Socks5Proxy&) = delete;
  Socks5Proxy& operator=(const Socks5Proxy&) = delete;
  // Closes the port and every tunnel.
  ~Socks5Proxy();

  std::uint16_t port() const;
  // The next greeting the proxy read (05 01 00 is the only one the terminal sends) and the
  // next request's destination, in the order they came; false when none comes in `limit`.
  bool WaitForGreeting(std::string* greeting, std::chrono::milliseconds limit = std::chrono::seconds(10));
  bool WaitForRequest(Request* request, std::chrono::milliseconds limit = std::chrono::seconds(10));

 private:
  class Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace testbroker

#endif  // TOOLS_TESTBROKER_INCLUDE_TESTBROKER_SOCKS5_PROXY_H_
